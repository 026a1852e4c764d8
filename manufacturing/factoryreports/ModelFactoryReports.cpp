#include "ModelFactoryReports.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.ReportQueryData.h"
#include "DB_EnterpriseViews.h"
#include "OrderLineDeployment.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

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

QString TFactoryReportsModel::DocumentCondition(const QString& AAlias) const {
    return FReportType == TFactoryReportType::frtBatch
               ? QStringLiteral("WHERE %1.ID_BATCH = :prmID_BATCH").arg(AAlias)
               : QStringLiteral("WHERE %1.ID_ORD_MNF = :prmID_ORD_MNF").arg(AAlias);
}

QVariantMap TFactoryReportsModel::StationParams() const {
    QVariantMap params = ConditionParams();
    if (!FCD_MNF_STATION.isEmpty()) params.insert(PrmStation, FCD_MNF_STATION);
    return params;
}

QString TFactoryReportsModel::StationCondition(const QString& AAlias) const {
    return FCD_MNF_STATION.isEmpty()
               ? QStringLiteral("AND %1.CD_MNF_STATION IS NULL").arg(AAlias)
               : QStringLiteral("AND %1.CD_MNF_STATION = :prmCD_MNF_STATION").arg(AAlias);
}

std::shared_ptr<TMemoryDataset>
TFactoryReportsModel::ReportDataset(const QString& ATable, const QStringList& ASql,
                                    const std::function<bool(const TQuery&)>& AKeep) const {
    auto query = DBController().GetQuery(ASql);
    query->SetParams(StationParams());
    query->Open();
    auto dataset = DatasetFromQuery(GetLocalizedTableName(ATable), *query, AKeep);
    dataset->SetKeyName(ATable);
    return dataset;
}

QStringList TFactoryReportsModel::ColumnsUsedBy(const QByteArray& ATemplate) {
    // A field follows its dataset's name and a point, bare or in double quotes (written
    // as &quot; inside an attribute).
    static const QRegularExpression field(QStringLiteral("\\.\\s*(?:\"|&quot;)?([A-Za-z_][A-Za-z0-9_]*)"));
    QSet<QString> named;
    const QString text = QString::fromUtf8(ATemplate);
    for (auto match = field.globalMatch(text); match.hasNext();)
        named.insert(match.next().captured(1).toUpper());
    QStringList used;
    for (const QString& column : ViewColumnNames(DeploysView()))
        if (named.contains(column)) used << column;
    return used;
}

TReportDataRegistry TFactoryReportsModel::ReportData(const QStringList& AColumns) const {
    TReportDataRegistry registry;
    if (FReportType == TFactoryReportType::frtNone) return registry;
    // The rows are linked by order, line and number; the rest only as asked.
    static const QStringList links{QStringLiteral("ID_ORD_MNF"), QStringLiteral("LN_ORD_MNF"),
                                   QStringLiteral("LN_PARENT"), QStringLiteral("LN_COMPOSITION")};
    const auto columns = [&AColumns](const QString& AAlias) {
        QStringList list;
        for (const QString& column : ViewColumnNames(DeploysView()))
            if (AColumns.isEmpty() || links.contains(column) ||
                AColumns.contains(column, Qt::CaseInsensitive))
                list << AAlias + u'.' + column;
        return list.join(QStringLiteral(", "));
    };
    // The orders in their numbers' order, each order's rows as its tree was stored.
    auto deploys =
        ReportDataset(QStringLiteral("DEPLOYS"),
                      {QStringLiteral("SELECT ") + columns(QStringLiteral("D")),
                       QStringLiteral("FROM DEPLOYS D JOIN ORDERS_MNF O ON O.ID_ORD_MNF = D.ID_ORD_MNF"),
                       DocumentCondition(QStringLiteral("D")), StationCondition(QStringLiteral("D")),
                       QStringLiteral("ORDER BY O.CD_SERIES, O.NM_ORD_MNF, D.LN_ORD_MNF, D.LN_COMPOSITION")});
    // A part's sub-components made at the same station. The rows under the station's parts
    // are picked here: a subquery per row would cost the database a search of the station's
    // rows for each.
    const auto key = [](const QVariant& AOrder, const QVariant& ALine, const QVariant& ANumber) {
        return AOrder.toString() + QChar(0x1f) + ALine.toString() + QChar(0x1f) + ANumber.toString();
    };
    QSet<QString> parts;
    const int order = deploys->FieldIndex(QStringLiteral("ID_ORD_MNF"));
    const int line = deploys->FieldIndex(QStringLiteral("LN_ORD_MNF"));
    const int number = deploys->FieldIndex(QStringLiteral("LN_COMPOSITION"));
    // Both select the view's columns: a column has the same place in either.
    const int parent = deploys->FieldIndex(QStringLiteral("LN_PARENT"));
    for (int row = 0; row < deploys->RowCount(); ++row)
        parts.insert(key(deploys->Value(row, order), deploys->Value(row, line), deploys->Value(row, number)));
    auto nextLevel = ReportDataset(
        QStringLiteral("NEXT_LEVEL"),
        {QStringLiteral("SELECT ") + columns(QStringLiteral("N")), QStringLiteral("FROM DEPLOYS N"),
         DocumentCondition(QStringLiteral("N")), StationCondition(QStringLiteral("N")),
         QStringLiteral("AND N.LN_PARENT <> -1"),
         QStringLiteral("ORDER BY N.ID_ORD_MNF, N.LN_ORD_MNF, N.LN_PARENT, N.LN_COMPOSITION")},
        [&](const TQuery& AQuery) {
            return parts.contains(key(AQuery.Value(order), AQuery.Value(line), AQuery.Value(parent)));
        });
    nextLevel->SetMasterLink(
        {deploys->KeyName(),
         {QStringLiteral("ID_ORD_MNF"), QStringLiteral("LN_ORD_MNF"), QStringLiteral("LN_COMPOSITION")},
         {QStringLiteral("ID_ORD_MNF"), QStringLiteral("LN_ORD_MNF"), QStringLiteral("LN_PARENT")}});
    // The number and customer of each row's order.
    auto orders = ReportDataset(
        QStringLiteral("ORDERS_MNF"),
        {QStringLiteral("SELECT O.ID_ORD_MNF, O.CD_SERIES, O.NM_ORD_MNF, O.DTE_ORD_MNF, O.DTE_ESTIMATED,"),
         QStringLiteral("  O.CD_CUSTOMER, O.DS_CUSTOMER, O.CITY FROM ORDERS_MNF O"),
         DocumentCondition(QStringLiteral("O")), QStringLiteral("ORDER BY O.CD_SERIES, O.NM_ORD_MNF")});
    orders->SetMasterLink(
        {deploys->KeyName(), {QStringLiteral("ID_ORD_MNF")}, {QStringLiteral("ID_ORD_MNF")}});
    registry.Add(std::move(deploys));
    registry.Add(std::move(nextLevel));
    registry.Add(std::move(orders));
    return registry;
}

std::vector<TChangedLine> TFactoryReportsModel::ChangedLines() const {
    if (FReportType == TFactoryReportType::frtNone) return {};
    return LineDeployment::Stored(
        DBController(), {DocumentCondition(QStringLiteral("C")), StationCondition(QStringLiteral("C"))},
        StationParams());
}

std::vector<TUnmeasurablePiece> TFactoryReportsModel::UnmeasurablePieces(TLanguageLocation ALanguage) const {
    if (FReportType == TFactoryReportType::frtNone) return {};
    return PieceMeasures::Stored(
        DBController(), ALanguage,
        {DocumentCondition(QStringLiteral("C")), StationCondition(QStringLiteral("C"))}, StationParams());
}
