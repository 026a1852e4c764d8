#include "ViewCurrencies.h"

#include <QLabel>
#include <QLineEdit>

TCurrenciesView::TCurrenciesView(QWidget* AOwner) : TMasterDataView(AOwner) {
    setObjectName(QStringLiteral("CurrenciesView"));
    LabelCode = AddEditor(QStringLiteral("LabelCode"), EditCD_CURRENCY = new QLineEdit,
                          QStringLiteral("EditCD_CURRENCY"));
    LabelDescription = AddEditor(QStringLiteral("LabelDescription"), EditDS_CURRENCY = new QLineEdit,
                                 QStringLiteral("EditDS_CURRENCY"));
    LabelChange = AddEditor(QStringLiteral("LabelChange"), EditDEC_CHANGE = new QLineEdit,
                            QStringLiteral("EditDEC_CHANGE"));
    LabelDecimals = AddEditor(QStringLiteral("LabelDecimals"), EditNM_DECIMALS = new QLineEdit,
                              QStringLiteral("EditNM_DECIMALS"));
    LabelDteUpdate = AddEditor(QStringLiteral("LabelDteUpdate"), EditDTE_UPDATE = new QLineEdit,
                               QStringLiteral("EditDTE_UPDATE"));
    LabelFactor =
        AddEditor(QStringLiteral("LabelFactor"), EditFACTOR = new QLineEdit, QStringLiteral("EditFACTOR"));
    LabelShortCurrency = AddEditor(QStringLiteral("LabelShortCurrency"), EditSHORT_CURRENCY = new QLineEdit,
                                   QStringLiteral("EditSHORT_CURRENCY"));
}
