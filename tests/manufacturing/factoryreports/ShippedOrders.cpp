#include "ShippedOrders.h"

#include "CalcsDocuments.h"
#include "ControllerSeries.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "ModelItems.h"
#include "ModelOrdersMnf.h"

#include <QDateTime>

namespace ShippedOrders {

std::unique_ptr<TOrderMnfOrm> Store(TSetup& ASetup, const QStringList& AProducts) {
    TDBController& db = *ASetup.DBController();
    const TDisplayFormats& formats = ASetup.DisplayFormats();
    TOrdersMnfModel model(db, formats, true);
    TSeriesController series(ASetup);
    auto order = std::make_unique<TOrderMnfOrm>(formats);
    order->DisableCalcs();
    order->New();
    const std::pair<const char*, const char*> values[] = {
        {"CD_SERIES", "OM1"},     {"CD_DOC_STATE", "IN_COURSE"},
        {"CD_CUSTOMER", "C1"},    {"DS_CUSTOMER", "Cliente"},
        {"PRICE_TYPE", "N"},      {"VAT_REGIME", "N"},
        {"ACCOUNT_BLOCKED", "N"}, {"IS_URGENT", "N"},
        {"IS_CLAIM", "N"},        {"SURCHARGE", "N"},
        {"IS_EXPORT", "N"},       {"WITHHOLDING_PAYED", "N"}};
    for (const auto& [column, value] : values)
        order->Field(QLatin1String(column)).SetAsString(QLatin1String(value));
    const QString id = TfwTools::GetNewDocID();
    order->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(id);
    order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(1);
    order->Field(QStringLiteral("DTE_ORD_MNF")).SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    TItemsModel items(db, formats, true);
    for (const QString& product : AProducts) {
        auto line = std::make_unique<TLinOrdMnfOrm>(formats);
        line->New();
        line->LineState = rsNew;
        TOrdersMnfModel::SetDefaultLineValues(*line, id);
        line->DisableCalcs();
        model.SetDataToLine(*order, *items.GetCurrent(product), *line);
        line->Field(QStringLiteral("QTY_QUANTITY")).SetAsInteger(1);
        model.DeployComposition(*line);
        line->SetSaveDeploy(true);
        line->EnableCalcs();
        TCalcsDocuments::CalcLinOrderManufacturing(*line, order->Field(QStringLiteral("PRICE_TYPE")),
                                                   order->Field(QStringLiteral("PRI_POINT_VALUE")));
        line->Post();
        order->AddLine(std::move(line));
    }
    order->EnableCalcs();
    TCalcsDocuments::CalcDocOrderManufacturing(*order);
    order->Post();
    model.SaveDocument(series, *order, TNumbering::nmFix, true);
    return order;
}

} // namespace ShippedOrders
