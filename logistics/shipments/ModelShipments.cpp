#include "ModelShipments.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "DMShipments.h"
#include "DocumentTypes.h"
#include "ModelCounters.h"
#include "ModelWorkflows.h"

#include <functional>

namespace {

const TAttachmentTable ShipmentFiles{QStringLiteral("FILES_SHIPMENT"),   QStringLiteral("ID_FILE_SHIPMENT"),
                                     QStringLiteral("DS_FILE_SHIPMENT"), QStringLiteral("DTE_INSERT"),
                                     QStringLiteral("BLOB_FILE"),        100,
                                     QStringLiteral("ID_SHIPMENT")};

QVariant OrNull(const TOrmField& AField) {
    return AField.IsNull() ? QVariant() : AField.SQLValue();
}

const QString IdShipment = QStringLiteral("ID_SHIPMENT");
const QString PrmIdShipment = QStringLiteral("prmID_SHIPMENT");

} // namespace

TShipmentsModel::TShipmentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 TLanguageLocation ALanguage, bool AInitialize)
    : TOrderGroupsModel(ADBController, ADisplayFormats, DMShipments::Tables(),
                        {TextIncludeFailed, TextExcludeFailed, TextDeleteImpossible}),
      FLanguage(ALanguage), FFiles(ADBController, ShipmentFiles) {
    SetOriginalQuery(DMShipments::Shipments());
    OrderBy() << TOrderField{QStringLiteral("NM_SHIPMENT"), ftInteger};
    if (AInitialize) DoInitialize();
}

TShipmentsModel::~TShipmentsModel() = default;

void TShipmentsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMShipments::SearchedColumns));
    QShipments = DBController().GetQuery(DMShipments::Shipments());
    QShipments->AddSQL(QStringLiteral("ORDER BY SH.NM_SHIPMENT"));
    QShipments->Open();
    ReadFigures();
}

void TShipmentsModel::ReadFigures() {
    FFigures.clear();
    const auto each = [this](const QString& ASql, const std::function<void(const TQuery&, TFigures&)>& ARow) {
        auto query = DBController().GetQuery({ASql});
        for (query->Open(); !query->Eof(); query->Next())
            ARow(*query, FFigures[query->AsString(QStringLiteral("ID_GROUP"))]);
    };
    each(DMOrderGroups::AmountsOfAll(Tables()), [](const TQuery& AQuery, TFigures& AFigures) {
        AFigures.Amount = AQuery.Value(QStringLiteral("IMP_RAW"));
    });
    each(DMOrderGroups::ItemsOfAll(Tables()), [](const TQuery& AQuery, TFigures& AFigures) {
        AFigures.Items = AQuery.Value(QStringLiteral("QTY_ITEMS"));
    });
}

void TShipmentsModel::InitializeReports() {
    if (!QShipments) return;
    QShipmentsStates = DBController().GetQuery(DMOrderGroups::States(Tables()));
    QLinsShipment = DBController().GetQuery(DMShipments::PrintedOrders());
    QTransports = DBController().GetQuery(DMShipments::Transports());
    QDocStates = DBController().GetQuery(DMShipments::DocState());
    QShipmentReport = DBController().GetQuery(DMShipments::PrintedShipment());
    SetReportShipment(FReportShipment, FReportState);
    QTransports->Open();
    QShipmentsReport = DBController().GetQuery(DMShipments::ShipmentsWithFigures());
    QShipmentsReport->AddSQL(QStringLiteral("ORDER BY SH.NM_SHIPMENT"));
    QShipmentsReport->Open();
    ConfigureReporting(QStringLiteral("SHIPMENTS"), *QShipmentsReport);
    ConfigureReporting(QStringLiteral("SHIPMENTS_STATES"), *QShipmentsStates);
    ConfigureReporting(QStringLiteral("LIN_SHIPMENTS"), *QLinsShipment);
    ConfigureReporting(QStringLiteral("TRANSPORTS"), *QTransports);
    ConfigureReporting(QStringLiteral("DOC_STATES"), *QDocStates);
    ConfigureReporting(QStringLiteral("SHIPMENT"), *QShipmentReport);
}

void TShipmentsModel::SetReportShipment(const QString& AIdShipment, const QString& ACdDocState) {
    FReportShipment = AIdShipment;
    FReportState = ACdDocState;
    if (QShipmentReport) {
        QShipmentReport->Close();
        QShipmentReport->SetParam(PrmIdShipment, AIdShipment);
        QShipmentReport->Open();
    }
    for (TQuery* query : {QShipmentsStates.get(), QLinsShipment.get()}) {
        if (!query) continue;
        query->Close();
        query->SetParam(QStringLiteral("prmID_GROUP"), AIdShipment);
        query->Open();
    }
    if (QDocStates) {
        QDocStates->Close();
        QDocStates->SetParam(QStringLiteral("prmCD_DOC_STATE"), ACdDocState);
        QDocStates->Open();
    }
}

bool TShipmentsModel::ExecuteSearch(const QString& AText) {
    QShipments->Close();
    ApplySearchQuery(*QShipments, AText);
    QShipments->Open();
    ReadFigures();
    return true;
}

bool TShipmentsModel::Eof() const {
    return !QShipments || QShipments->Eof();
}

void TShipmentsModel::First() {
    // The list is read forward only: from its first row again.
    QShipments->Close();
    QShipments->Open();
}

void TShipmentsModel::Next() {
    QShipments->Next();
}

std::unique_ptr<TShipmentOrm> TShipmentsModel::ReadShipment(const TQuery& AQuery,
                                                            const TFigures* AFigures) const {
    auto shipment = std::make_unique<TShipmentOrm>(DisplayFormats());
    shipment->Edit();
    CopyRow(AQuery, *shipment);
    WriteInEdit(*shipment, [&] {
        if (AFigures) {
            shipment->Field(QStringLiteral("IMP_RAW")).SetAsVariant(AFigures->Amount);
            shipment->Field(QStringLiteral("QTY_ITEMS")).SetAsVariant(AFigures->Items);
        }
        for (const char* count : {"QTY_PACKAGES", "QTY_PIECES"})
            if (shipment->Field(QLatin1String(count)).IsNull())
                shipment->Field(QLatin1String(count)).SetAsInteger(0);
    });
    return shipment;
}

std::unique_ptr<TShipmentOrm> TShipmentsModel::GetCurrent() const {
    if (Eof()) throw Exception(QStringLiteral("The shipments list has no current row"));
    const auto figures = FFigures.constFind(QShipments->AsString(IdShipment));
    return ReadShipment(*QShipments, figures == FFigures.cend() ? nullptr : &*figures);
}

std::unique_ptr<TShipmentOrm> TShipmentsModel::LoadShipment(const QString& AIdShipment) const {
    auto query = DBController().GetQuery(DMShipments::Shipment());
    query->SetParam(PrmIdShipment, AIdShipment);
    query->Open();
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + AIdShipment);
    return ReadShipment(*query, nullptr);
}

bool TShipmentsModel::Refresh(TShipmentOrm& AShipment) const {
    auto query = DBController().GetQuery(DMShipments::Shipment());
    query->SetParam(PrmIdShipment, AShipment.Field(IdShipment).AsString());
    query->Open();
    if (query->Eof()) return false;
    WriteInEdit(AShipment, [&] { CopyRow(*query, AShipment); });
    return true;
}

void TShipmentsModel::LoadLines(TShipmentOrm& AShipment) const {
    AShipment.Lines.clear();
    auto query = DBController().GetQuery(DMOrderGroups::Orders(Tables()));
    query->SetParam(QStringLiteral("prmID_GROUP"), AShipment.Field(IdShipment).AsString());
    for (query->Open(); !query->Eof(); query->Next()) {
        auto line = std::make_unique<TLinShipmentOrm>(DisplayFormats());
        line->Edit();
        CopyRow(*query, *line);
        line->Post();
        AShipment.AddLine(std::move(line));
    }
}

std::vector<std::unique_ptr<TShipmentStateOrm>> TShipmentsModel::States(const QString& AIdShipment) const {
    std::vector<std::unique_ptr<TShipmentStateOrm>> states;
    auto query = DBController().GetQuery(DMOrderGroups::States(Tables()));
    query->SetParam(QStringLiteral("prmID_GROUP"), AIdShipment);
    for (query->Open(); !query->Eof(); query->Next()) {
        auto state = std::make_unique<TShipmentStateOrm>(DisplayFormats());
        state->Edit();
        CopyRow(*query, *state);
        state->Post();
        states.push_back(std::move(state));
    }
    return states;
}

std::unique_ptr<TShipmentOrm> TShipmentsModel::NewShipment(const QDate& AToday) const {
    auto shipment = std::make_unique<TShipmentOrm>(DisplayFormats());
    shipment->New();
    shipment->Field(IdShipment).SetAsString(TfwTools::GetNewDocID());
    shipment->Field(QStringLiteral("DTE_OUTPUT")).SetAsDateTime(AToday.startOfDay());
    TWorkflowsModel workflow(DBController(), DisplayFormats(), false);
    workflow.SetCD_DOC_TYPE(DocumentTypes::Shipmen);
    workflow.DoInitialize();
    shipment->Field(QStringLiteral("CD_DOC_STATE"))
        .SetAsString(workflow.GetStateValue(QStringLiteral("INITIAL_STATE")));
    shipment->Field(QStringLiteral("NM_SHIPMENT"))
        .SetAsInteger(TCountersModel(DBController(), DisplayFormats(), true).GetNextNM_SHIPMENT());
    shipment->Field(QStringLiteral("QTY_PACKAGES")).SetAsInteger(0);
    shipment->Field(QStringLiteral("QTY_PIECES")).SetAsInteger(0);
    return shipment;
}

void TShipmentsModel::InsertShipment(TShipmentOrm& AShipment) {
    const int proposed = static_cast<int>(AShipment.Field(QStringLiteral("NM_SHIPMENT")).AsInteger());
    TTransaction transaction(DBController());
    TCountersModel counters(DBController(), DisplayFormats(), false);
    const int number = counters.FixNM(TCounterKind::Shipment);
    auto insert = DBController().GetQuery({DMShipments::InsertShipment()});
    insert->SetParams(
        {{PrmIdShipment, AShipment.Field(IdShipment).AsString()},
         {QStringLiteral("prmNM_SHIPMENT"), number},
         {QStringLiteral("prmDS_SHIPMENT"), OrNull(AShipment.Field(QStringLiteral("DS_SHIPMENT")))},
         {QStringLiteral("prmCD_DOC_STATE"), OrNull(AShipment.Field(QStringLiteral("CD_DOC_STATE")))},
         {QStringLiteral("prmDTE_OUTPUT"), OrNull(AShipment.Field(QStringLiteral("DTE_OUTPUT")))},
         {QStringLiteral("prmDTE_CLOSE"), OrNull(AShipment.Field(QStringLiteral("DTE_CLOSE")))},
         {QStringLiteral("prmCD_TRANSPORT"), OrNull(AShipment.Field(QStringLiteral("CD_TRANSPORT")))},
         {QStringLiteral("prmDESTINY"), OrNull(AShipment.Field(QStringLiteral("DESTINY")))},
         {QStringLiteral("prmNOTES"), OrNull(AShipment.Field(QStringLiteral("NOTES")))}});
    insert->ExecSQL();
    insert.reset();
    transaction.Commit();
    WriteInEdit(AShipment, [&] { AShipment.Field(QStringLiteral("NM_SHIPMENT")).SetAsInteger(number); });
    if (AShipment.State() == dsInsert || AShipment.State() == dsEdit) AShipment.Post();
    if (number != proposed) ShowMessage(QString::fromLatin1(TextNumberChanged));
}

void TShipmentsModel::UpdateShipment(const TShipmentOrm& AShipment, const TShipmentOrm& AOld) {
    static const QStringList written{QStringLiteral("DS_SHIPMENT"), QStringLiteral("DTE_OUTPUT"),
                                     QStringLiteral("DTE_CLOSE"),   QStringLiteral("CD_TRANSPORT"),
                                     QStringLiteral("DESTINY"),     QStringLiteral("NOTES")};
    TTransaction transaction(DBController());
    // Only over the columns as they were read: another user's change of them is refused.
    RequireStoredRowUnchanged(QStringLiteral("SHIPMENTS"), AOld, written, {IdShipment});
    auto update = DBController().GetQuery({DMShipments::UpdateShipment()});
    update->SetParam(PrmIdShipment, AOld.Field(IdShipment).AsString());
    for (const QString& column : written)
        update->SetParam(QStringLiteral("prm") + column, OrNull(AShipment.Field(column)));
    update->ExecSQL();
    if (update->RowsAffected() == 0) throw Exception(QStringLiteral("Document not found!"));
    update.reset();
    transaction.Commit();
}

bool TShipmentsModel::OrderMnfInOtherShipment(const QString& AIdOrder, const QString& AIdShipment) const {
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT ID_SHIPMENT FROM ORDERS_MNF WHERE ID_ORD_MNF = "
                                                ":prmID_ORD_MNF AND ID_SHIPMENT IS NOT NULL")});
    query->SetParam(QStringLiteral("prmID_ORD_MNF"), AIdOrder);
    query->Open();
    if (query->Eof()) return false;
    return AIdShipment.isEmpty() || query->AsString(IdShipment) != AIdShipment;
}

std::optional<QString> TShipmentsModel::TransportName(const QString& ACode) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT DS_TRANSPORT FROM TRANSPORTS WHERE CD_TRANSPORT = :prmCD_TRANSPORT")});
    query->SetParam(QStringLiteral("prmCD_TRANSPORT"), ACode);
    query->Open();
    if (query->Eof()) return std::nullopt;
    return query->AsString(QStringLiteral("DS_TRANSPORT"));
}
