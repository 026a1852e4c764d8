#include "ModelFactoryReports.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.ReportQueryData.h"

#include <QHash>

#include <cmath>

namespace {

const QString PrmOrder = QStringLiteral("prmID_ORD_MNF");
const QString PrmBatch = QStringLiteral("prmID_BATCH");
const QString PrmStation = QStringLiteral("prmCD_MNF_STATION");

} // namespace

const QString TFactoryReportsModel::NoDocument = QStringLiteral("000-000");

TFactoryReportsModel::TFactoryReportsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy() << TOrderField{QStringLiteral("CD_MNF_STATION"), ftWideString};
    if (Initialize) DoInitialize();
}

TFactoryReportsModel::~TFactoryReportsModel() = default;

void TFactoryReportsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
}

void TFactoryReportsModel::SetID_ORD_MNF(const QString& AId) {
    FReportType = TFactoryReportType::frtOrder;
    FID_BATCH = NoDocument;
    FID_ORD_MNF = AId;
}

void TFactoryReportsModel::SetID_BATCH(const QString& AId) {
    FReportType = TFactoryReportType::frtBatch;
    FID_ORD_MNF = NoDocument;
    FID_BATCH = AId;
}

QString TFactoryReportsModel::Condition() const {
    switch (FReportType) {
    case TFactoryReportType::frtOrder:
        return QStringLiteral("WHERE C.ID_ORD_MNF = :prmID_ORD_MNF");
    case TFactoryReportType::frtBatch:
        return QStringLiteral("WHERE C.ID_BATCH = :prmID_BATCH");
    case TFactoryReportType::frtNone:
        break;
    }
    return QString();
}

QVariantMap TFactoryReportsModel::ConditionParams() const {
    switch (FReportType) {
    case TFactoryReportType::frtOrder:
        return {{PrmOrder, FID_ORD_MNF}};
    case TFactoryReportType::frtBatch:
        return {{PrmBatch, FID_BATCH}};
    case TFactoryReportType::frtNone:
        break;
    }
    return {};
}

qint64 TFactoryReportsModel::RoundHalfEven(const QVariant& AValue) {
    if (AValue.isNull()) return 0;
    const qint64 thousandths = std::llround(AValue.toDouble() * 1000.0);
    const qint64 sign = thousandths < 0 ? -1 : 1;
    const qint64 magnitude = thousandths * sign;
    qint64 whole = magnitude / 1000;
    const qint64 rest = magnitude % 1000;
    if (rest > 500 || (rest == 500 && whole % 2 == 1)) ++whole;
    return whole * sign;
}

void TFactoryReportsModel::Refresh() {
    FStations.clear();
    FCursor = 0;
    const QString condition = Condition();
    const QVariantMap params = ConditionParams();

    // The distinct codes with their sums first, in one grouped query: the photo column
    // cannot take part in a DISTINCT. The rows are grouped on an expression of the code, so
    // the engine sorts the rows that the order's or batch's index finds, read in storage order,
    // instead of walking the station index over every row of the table.
    const bool counted = FReportType != TFactoryReportType::frtNone;
    auto codes = DBController().GetQuery(
        {QStringLiteral("SELECT C.CD_MNF_STATION || '' CD_MNF_STATION, SUM(C.QTY_QUANTITY) QUANTITY"),
         QStringLiteral("FROM CMP_ORD_MNF C"), condition, QStringLiteral("GROUP BY 1 ORDER BY 1")});
    codes->SetParams(params);
    for (codes->Open(); !codes->Eof(); codes->Next()) {
        TFactoryStation station;
        station.Code = codes->AsString(QStringLiteral("CD_MNF_STATION")).trimmed();
        // Rows without a station are no station's pieces: their tile counts 0.
        if (counted)
            station.Pieces =
                station.Code.isEmpty() ? 0 : RoundHalfEven(codes->Value(QStringLiteral("QUANTITY")));
        FStations.push_back(std::move(station));
    }
    if (FStations.empty()) return;

    // Then the station rows (a short table), matched by code.
    QHash<QString, TFactoryStation*> byCode;
    for (auto& station : FStations)
        byCode.insert(station.Code, &station);
    auto rows = DBController().GetQuery(
        {QStringLiteral("SELECT CD_MNF_STATION, DS_MNF_STATION, ACTIVE, IMG_PHOTO FROM MNF_STATIONS")});
    for (rows->Open(); !rows->Eof(); rows->Next()) {
        TFactoryStation* station = byCode.value(rows->AsString(QStringLiteral("CD_MNF_STATION")).trimmed());
        if (!station) continue;
        station->Name = rows->AsString(QStringLiteral("DS_MNF_STATION"));
        station->Active = rows->AsString(QStringLiteral("ACTIVE"));
        station->Photo = rows->Value(QStringLiteral("IMG_PHOTO")).toByteArray();
    }
}

void TFactoryReportsModel::Next() {
    if (!Eof()) ++FCursor;
}

const TFactoryStation& TFactoryReportsModel::Current() const {
    return FStations.at(FCursor);
}

std::unique_ptr<TMnfStationOrm> TFactoryReportsModel::GetCurrentStation() const {
    const TFactoryStation& station = Current();
    auto record = std::make_unique<TMnfStationOrm>(DisplayFormats());
    record->New();
    record->FCD_MNF_STATION->SetAsString(station.Code);
    record->FDS_MNF_STATION->SetAsString(station.Name);
    record->FACTIVE->SetAsString(station.Active);
    record->FIMG_PHOTO->SetAsBytes(station.Photo);
    record->Post();
    return record;
}

int TFactoryReportsModel::GetPiecesQuantity(const QString& AStation) const {
    const QString code = AStation.trimmed();
    if (FReportType == TFactoryReportType::frtNone || code.isEmpty()) return 0;
    auto query =
        DBController().GetQuery({QStringLiteral("SELECT SUM(C.QTY_QUANTITY) QUANTITY FROM CMP_ORD_MNF C"),
                                 Condition(), QStringLiteral("AND C.CD_MNF_STATION = :prmCD_MNF_STATION")});
    query->SetParams(ConditionParams());
    query->SetParam(PrmStation, code);
    query->Open();
    return int(query->Eof() ? 0 : RoundHalfEven(query->Value(QStringLiteral("QUANTITY"))));
}

std::vector<std::pair<QString, qint64>> TFactoryReportsModel::ItemTypes(const QString& AStation) const {
    const QString code = AStation.trimmed();
    QStringList sql{QStringLiteral("SELECT C.CD_ITEM_TYPE, SUM(C.QTY_QUANTITY) QUANTITY FROM CMP_ORD_MNF C"),
                    Condition().isEmpty() ? QStringLiteral("WHERE 1 = 1") : Condition(),
                    code.isEmpty() ? QStringLiteral("AND C.CD_MNF_STATION IS NULL")
                                   : QStringLiteral("AND C.CD_MNF_STATION = :prmCD_MNF_STATION"),
                    QStringLiteral("GROUP BY C.CD_ITEM_TYPE ORDER BY C.CD_ITEM_TYPE")};
    auto query = DBController().GetQuery(sql);
    query->SetParams(ConditionParams());
    if (!code.isEmpty()) query->SetParam(PrmStation, code);
    std::vector<std::pair<QString, qint64>> types;
    for (query->Open(); !query->Eof(); query->Next())
        types.emplace_back(query->AsString(QStringLiteral("CD_ITEM_TYPE")).trimmed(),
                           RoundHalfEven(query->Value(QStringLiteral("QUANTITY"))));
    return types;
}

TReportDataRegistry TFactoryReportsModel::ReportData() const {
    TReportDataRegistry registry;
    if (FReportType == TFactoryReportType::frtNone) return registry;
    QStringList sql{
        QStringLiteral("SELECT C.*, B.NM_BATCH, B.UID_BATCH, B.DS_BATCH, B.DTE_START BATCH_DTE_START,"),
        QStringLiteral("  B.COLOR_CODE BATCH_COLOR_CODE, B.DTE_FINISHED BATCH_DTE_FINISHED,"),
        QStringLiteral("  B.CD_DOC_STATE BATCH_CD_DOC_STATE"),
        QStringLiteral("FROM CMP_ORD_MNF C LEFT JOIN BATCHES B ON B.ID_BATCH = C.ID_BATCH")};
    QVariantMap params;
    if (FReportType == TFactoryReportType::frtBatch) {
        sql << QStringLiteral(
            "WHERE B.NM_BATCH = (SELECT NM_BATCH FROM BATCHES WHERE ID_BATCH = :prmID_BATCH)");
        params.insert(PrmBatch, FID_BATCH);
    } else {
        sql << QStringLiteral("WHERE C.ID_ORD_MNF = :prmID_ORD_MNF");
        params.insert(PrmOrder, FID_ORD_MNF);
    }
    if (FCD_MNF_STATION.isEmpty()) {
        sql << QStringLiteral("AND C.CD_MNF_STATION IS NULL");
    } else {
        sql << QStringLiteral("AND C.CD_MNF_STATION = :prmCD_MNF_STATION");
        params.insert(PrmStation, FCD_MNF_STATION);
    }
    sql << QStringLiteral("ORDER BY C.ID_ORD_MNF, C.LN_ORD_MNF, C.LN_COMPOSITION");
    auto query = DBController().GetQuery(sql);
    query->SetParams(params);
    query->Open();
    auto dataset = DatasetFromQuery(QStringLiteral("DEPLOYS"), *query);
    dataset->SetKeyName(QStringLiteral("DEPLOYS"));
    registry.Add(std::move(dataset));
    return registry;
}
