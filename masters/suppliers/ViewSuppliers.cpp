#include "ViewSuppliers.h"

#include <QFormLayout>

TSuppliersView::TSuppliersView(QWidget* AOwner) : TTradePartyView(AOwner, QStringLiteral("TSupplierOrm")) {
    BeginGeneral(QStringLiteral("CD_SUPPLIER"), QStringLiteral("DS_SUPPLIER"));
    AddEdits(GeneralLayout, {"PHONE_1", "PHONE_2", "PHONE_3", "WEB_ADDRESS", "EMAIL"});
    AddAccounting();
    AddGeneralLookups();
    AddCheck(GeneralLayout, QStringLiteral("FREIGHT_TYPE"));
    BeginEconomic();
    AddPaymentMonthsAndDays();
    EndEconomic();
    BuildFreeFields();
    AddDocuments();
}
