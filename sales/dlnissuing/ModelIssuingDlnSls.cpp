#include "ModelIssuingDlnSls.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.Setup.h"
#include "DMIssuingDlnSls.h"
#include "DocumentTypes.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString TextOf(const TMemRow& ARow, int AColumn) {
    const auto* text = std::get_if<QString>(&ARow[static_cast<size_t>(AColumn)]);
    return text ? *text : QString();
}

} // namespace

QString TIssuingDlnSlsModel::TDocState::Text() const {
    return Description + QStringLiteral(" (") + QString::number(HowMany) + u')';
}

TIssuingDlnSlsModel::TIssuingDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy().clear();
    if (AInitialize) DoInitialize();
}

TIssuingDlnSlsModel::~TIssuingDlnSlsModel() = default;

void TIssuingDlnSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("ISSUING_DLN_SLS"));
    RefreshCustomers();
    RefreshPaymentForms();
    RefreshAgents();
    RefreshDocStates();
    RefreshSeries();
}

TIssuingDlnSlsModel::TRows TIssuingDlnSlsModel::ReadRows(const QStringList& ASQL,
                                                         const QVariantMap& AParams) const {
    std::unique_ptr<TQuery> query = DBController().GetQuery(ASQL);
    query->SetParams(AParams);
    query->Open();
    TRows rows;
    for (; !query->Eof(); query->Next())
        rows << QPair<QString, QString>{query->Value(0).toString().trimmed(), query->Value(1).toString()};
    return rows;
}

void TIssuingDlnSlsModel::RefreshDocStates() {
    std::unique_ptr<TQuery> query = DBController().GetQuery(DMIssuingDlnSls::DocStates());
    query->SetParam(QStringLiteral("prmCD_DOC_TYPE"), DocumentTypes::DlnSls);
    query->Open();
    FDocStates.clear();
    for (; !query->Eof(); query->Next())
        FDocStates << TDocState{query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
                                query->AsString(QStringLiteral("DS_DOC_STATE")),
                                query->AsInteger(QStringLiteral("HOW_MANY"))};
}

void TIssuingDlnSlsModel::RefreshSeries() {
    FSeries = ReadRows(DMIssuingDlnSls::Series(), {{QStringLiteral("prmDOCUMENT"), DocumentTypes::DlnSls}});
}

void TIssuingDlnSlsModel::RefreshAgents() {
    FAgents = ReadRows(DMIssuingDlnSls::Agents());
}

void TIssuingDlnSlsModel::RefreshCustomers() {
    FCustomers = ReadRows(DMIssuingDlnSls::Customers());
}

void TIssuingDlnSlsModel::RefreshPaymentForms() {
    FPaymentForms = ReadRows(DMIssuingDlnSls::PaymentForms());
}

QString TIssuingDlnSlsModel::GetSelectedCD_DOC_STATE(int AIndex) const {
    const qsizetype index = AIndex < 0 ? 0 : AIndex;
    return index < FDocStates.size() ? FDocStates.at(index).Code : QString();
}

TIssuingDlnSlsList TIssuingDlnSlsModel::GetDocuments(const TFilterIssuingDlnSlsOrm& AFilter, TSetup& ASetup,
                                                     TControllersManager& AManager) {
    // A cancelled selection does not empty the next ones.
    FCanceled = false;
    const DMIssuingDlnSls::TStatement select = DMIssuingDlnSls::Documents(AFilter);
    TLargeProcessMonitorScope progress(AManager, ASetup, ProgressTitle, 1);
    // A joined window gets its own cancel handler back afterwards.
    TLargeProcessCancelEvent outer =
        std::exchange(progress->FOnCancel, [this](TLargeProcessMonitorController&) { OnCancelProcess(); });
    const auto restore = qScopeGuard([&progress, &outer] {
        if (progress.Monitor()) progress->FOnCancel = std::move(outer);
    });
    // The bar's end is the count of the selection itself, so that it fills when the last
    // note is read. The count and the rows are read in the connection's read-only reading,
    // which writes nothing at its end.
    progress->FMax = std::max(1, static_cast<int>(CountOf(AFilter)));
    std::unique_ptr<TQuery> query = DBController().GetQuery(select.SQL);
    query->SetParams(select.Params);
    query->Open();
    // The values side by side in one table: the rows are only shown and worked on, never
    // stored, and a note's record is made only when a batch works on it.
    auto shape = std::make_shared<const TIssuingDlnSlsOrm>(ASetup.DisplayFormats());
    const TMemDataSet& fields = shape->DataSet();
    std::shared_ptr<TMemTable> table = TIssuingDlnSlsList::NewTable(*shape);
    TMemRowReader reader(*query, TIssuingDlnSlsList::SourcesOf(*query, *shape));
    const int customer = shape->Field(QStringLiteral("CD_CUSTOMER")).Index();
    const int name = shape->Field(QStringLiteral("DS_CUSTOMER")).Index();
    std::vector<TMemRow> rows;
    rows.reserve(static_cast<size_t>(progress->FMax));
    while (!query->Eof() && !FCanceled) {
        TMemRow& row = rows.emplace_back(static_cast<size_t>(fields.FieldCount()));
        reader.Read(row);
        // The note's text only where it is seen: a label set per row costs more than the row.
        if (progress.Monitor() && progress->Showing())
            progress->StepUp(TextOf(row, customer) + QStringLiteral(" :") + TextOf(row, name));
        else if (progress.Monitor())
            progress->StepUp();
        query->Next();
    }
    query->Release();
    if (FCanceled) return {};
    table->AppendRows(std::move(rows));
    std::vector<int> order = SeriesAndNumberOrder(*table);
    return TIssuingDlnSlsList(std::move(shape), std::move(table), std::move(order));
}

qint64 TIssuingDlnSlsModel::CountOf(const TFilterIssuingDlnSlsOrm& AFilter) const {
    const DMIssuingDlnSls::TStatement count = DMIssuingDlnSls::CountDocuments(AFilter);
    std::unique_ptr<TQuery> query = DBController().GetQuery(count.SQL);
    query->SetParams(count.Params);
    query->Open();
    const qint64 notes = query->AsInteger(QStringLiteral("HOW_MANY"));
    query->Release();
    return notes;
}

std::vector<int> TIssuingDlnSlsModel::SeriesAndNumberOrder(const TMemTable& ANotes) {
    const int series = ANotes.ColumnOf(QStringLiteral("CD_SERIES"));
    const int number = ANotes.ColumnOf(QStringLiteral("NM_DLN_SLS"));
    // The notes hold few series: each is ranked once, as the engine compares them (its
    // UTF-8 bytes, trailing blanks aside), and the rows are sorted by numbers alone.
    QHash<QString, int> seen;
    std::vector<QByteArray> codes;
    struct TKey {
        int Series;
        qint64 Number;
        int Row;
    };
    std::vector<TKey> keys;
    keys.reserve(static_cast<size_t>(ANotes.RowCount()));
    for (int row = 0; row < ANotes.RowCount(); ++row) {
        const QString text = ANotes.Text(row, series);
        auto code = seen.constFind(text);
        if (code == seen.constEnd()) {
            QByteArray bytes = text.toUtf8();
            while (bytes.endsWith(' '))
                bytes.chop(1);
            codes.push_back(std::move(bytes));
            code = seen.insert(text, static_cast<int>(codes.size()) - 1);
        }
        keys.push_back({*code, ANotes.Number(row, number).value_or(0), row});
    }
    std::vector<int> byCode(codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
        byCode[i] = static_cast<int>(i);
    std::sort(byCode.begin(), byCode.end(),
              [&codes](int A, int B) { return codes[size_t(A)] < codes[size_t(B)]; });
    std::vector<int> rank(codes.size());
    for (size_t i = 0; i < byCode.size(); ++i)
        // Codes equal once trimmed share a rank.
        rank[size_t(byCode[i])] = i > 0 && codes[size_t(byCode[i])] == codes[size_t(byCode[i - 1])]
                                      ? rank[size_t(byCode[i - 1])]
                                      : static_cast<int>(i);
    for (TKey& key : keys)
        key.Series = rank[size_t(key.Series)];
    std::sort(keys.begin(), keys.end(), [](const TKey& A, const TKey& B) {
        if (A.Series != B.Series) return A.Series < B.Series;
        return A.Number != B.Number ? A.Number < B.Number : A.Row < B.Row;
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const TKey& key : keys)
        order.push_back(key.Row);
    return order;
}
