#include "ModelListOrdersForBatches.h"

#include "DMListOrdersForBatches.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
const QString NotSet = QStringLiteral("NULL");

TMemColumn MemColumnOf(const TOrmColumn& AColumn) {
    switch (AColumn.Kind) {
    case ftInteger:
        return {AColumn.Name, TMemColumnKind::Integer, 0, AColumn.Required};
    case ftFMTBcd:
        return {AColumn.Name, TMemColumnKind::Decimal, AColumn.Size, false};
    default:
        return {AColumn.Name, TMemColumnKind::Text, AColumn.Size, false};
    }
}

} // namespace

TListOrdersForBatchesModel::TListOrdersForBatchesModel(TDBController& ADBController,
                                                       const TDisplayFormats& ADisplayFormats,
                                                       const QString& ATargetColumn, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FTargetColumn(ATargetColumn) {
    for (const TOrmColumn& column : OrderForBatchColumns())
        FTable.AddColumn(MemColumnOf(column));
    FCheckMark = FTable.ColumnOf(QStringLiteral("CHECK_MARK"));
    SetQualifiedNames(true);
    // Series and number in the columns' own order: the engine walks their index
    // instead of sorting every wide row.
    SetOrderByOwnCollation(true);
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_ORD_MNF"), ftInteger};
    SetOriginalQuery(DMListOrdersForBatches::ListOrders(FTargetColumn));
    if (AInitialize) DoInitialize();
}

TListOrdersForBatchesModel::~TListOrdersForBatchesModel() = default;

void TListOrdersForBatchesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FTable.Clear();
    SetSearchTableName(QString::fromLatin1(SearchName));
    QSeriesForBatches = DBController().GetQuery(DMListOrdersForBatches::Series());
    QSeriesForBatches->Open();
    QListOrdersForBatches = DBController().GetQuery(OriginalQuery());
}

QString TListOrdersForBatchesModel::Qualified(const QString& AColumn) const {
    if (const QString name = GetQualifiedFieldName(AColumn); !name.isEmpty()) return name;
    return QStringLiteral("O.") + AColumn;
}

QString TListOrdersForBatchesModel::GetFilterText(const TOrderForBatchSearchOrm& ASearch,
                                                  const QString& AReadyState, QVariantMap& AParams) const {
    return Conditions(ASearch, AReadyState, false, AParams);
}

QString TListOrdersForBatchesModel::Conditions(const TOrderForBatchSearchOrm& ASearch,
                                               const QString& AReadyState, bool ALeftOut,
                                               QVariantMap& AParams) const {
    QStringList lines = DMListOrdersForBatches::FixedConditions(FTargetColumn);
    const QString ready = AReadyState.trimmed();
    const QString state = Qualified(QStringLiteral("CD_DOC_STATE"));
    // A ready state that is not set matches no order.
    if (ready.isEmpty() || ready == NotSet) {
        lines << (ALeftOut ? QStringLiteral("AND (1 = 1)") : QStringLiteral("AND (1 = 0)"));
    } else {
        lines << (ALeftOut ? QStringLiteral("AND (%1 IS NULL OR %1 <> :prmREADY_STATE)").arg(state)
                           : QStringLiteral("AND %1 = :prmREADY_STATE").arg(state));
        AParams.insert(QStringLiteral("prmREADY_STATE"), ready);
    }
    const QString series = ASearch.Field(QStringLiteral("CD_SERIES")).AsString().trimmed();
    if (!series.isEmpty()) {
        lines << QStringLiteral("AND %1 = :prmCD_SERIES").arg(Qualified(QStringLiteral("CD_SERIES")));
        AParams.insert(QStringLiteral("prmCD_SERIES"), series);
    }
    for (const char* flag : {"IS_CLAIM", "IS_URGENT", "IS_EXPORT"}) {
        const QString name = QString::fromLatin1(flag);
        const QString value = ASearch.Field(name).AsString();
        if (value != Yes && value != No) continue;
        lines << QStringLiteral("AND %1 = :prm%2").arg(Qualified(name), name);
        AParams.insert(QStringLiteral("prm") + name, value);
    }
    return lines.join(u'\n');
}

bool TListOrdersForBatchesModel::ExecuteSearch(const TOrderForBatchSearchOrm& ASearch, int& ACount) {
    QListOrdersForBatches->Close();
    const QString ready = FGetREADY_STATE ? FGetREADY_STATE() : NotSet;
    QVariantMap params;
    SetFilterText(GetFilterText(ASearch, ready, params));
    ApplySearchQuery(*QListOrdersForBatches,
                     ASearch.Field(QStringLiteral("SEARCH_STRING")).AsString().trimmed());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        QListOrdersForBatches->SetParam(it.key(), it.value());
    FLastStatement = QListOrdersForBatches->SQLText();
    QListOrdersForBatches->Open();
    // The result column each fetched field fills; the mark is the user's.
    std::vector<std::pair<int, int>> copied;
    for (int column = 0; column < FTable.ColumnCount(); ++column)
        if (const int field = QListOrdersForBatches->FieldIndex(FTable.Column(column).Name);
            column != FCheckMark && field >= 0)
            copied.emplace_back(column, field);
    std::vector<TMemRow> rows;
    for (; !QListOrdersForBatches->Eof(); QListOrdersForBatches->Next()) {
        TMemRow row(size_t(FTable.ColumnCount()));
        for (const auto& [column, field] : copied)
            row[size_t(column)] = MemValueOf(FTable.Column(column), QListOrdersForBatches->Value(field));
        row[size_t(FCheckMark)] = No;
        rows.push_back(std::move(row));
    }
    QListOrdersForBatches->Close();
    FTable.Clear();
    ACount = int(rows.size());
    FTable.AppendRows(std::move(rows));
    FTable.First();
    return true;
}

std::vector<TListOrdersForBatchesModel::TLeftOut>
TListOrdersForBatchesModel::LeftOutByState(const TOrderForBatchSearchOrm& ASearch) {
    const QString ready = FGetREADY_STATE ? FGetREADY_STATE() : NotSet;
    FLeftOutReady = ready.trimmed();
    QVariantMap params;
    // The list's own search over a grouped count: no order, no other statement.
    const QStringList listQuery = OriginalQuery();
    const QList<TOrderField> listOrder = OrderBy();
    const QString listFilter = FilterText();
    const auto restore = qScopeGuard([&] {
        SetOriginalQuery(listQuery);
        OrderBy() = listOrder;
        SetFilterText(listFilter);
    });
    SetOriginalQuery(DMListOrdersForBatches::OrdersByState());
    OrderBy().clear();
    SetFilterText(Conditions(ASearch, ready, true, params));
    if (!QLeftOut) QLeftOut = DBController().GetQuery(OriginalQuery());
    ApplySearchQuery(*QLeftOut, ASearch.Field(QStringLiteral("SEARCH_STRING")).AsString().trimmed());
    QLeftOut->AddSQL(DMListOrdersForBatches::GroupByState());
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        QLeftOut->SetParam(it.key(), it.value());
    std::vector<TLeftOut> states;
    for (QLeftOut->Open(); !QLeftOut->Eof(); QLeftOut->Next()) {
        TLeftOut state{QLeftOut->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
                       QLeftOut->AsString(QStringLiteral("DS_DOC_STATE")).trimmed(),
                       int(QLeftOut->AsInteger(QStringLiteral("ORDERS")))};
        if (state.Description.isEmpty()) state.Description = state.State;
        states.push_back(std::move(state));
    }
    QLeftOut->Close();
    std::stable_sort(states.begin(), states.end(),
                     [](const TLeftOut& A, const TLeftOut& B) { return A.Orders > B.Orders; });
    return states;
}

QString TListOrdersForBatchesModel::StateDescription(const QString& AState) const {
    auto query = DBController().GetQuery(DMListOrdersForBatches::StateDescription());
    query->SetParam(QStringLiteral("prmCD_DOC_STATE"), AState.trimmed());
    query->Open();
    const QString description =
        query->Eof() ? QString() : query->AsString(QStringLiteral("DS_DOC_STATE")).trimmed();
    return description.isEmpty() ? AState.trimmed() : description;
}

std::unique_ptr<TOrderForBatchOrm> TListOrdersForBatchesModel::GetCurrent() const {
    auto record = std::make_unique<TOrderForBatchOrm>(DisplayFormats());
    FTable.ReadCurrent(*record);
    return record;
}

void TListOrdersForBatchesModel::UpdateCurrent(const TOrderForBatchOrm& ARecord) {
    FTable.WriteCurrent(ARecord);
}
