#include "ModelIssuingDlnSls.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.Setup.h"
#include "DMIssuingDlnSls.h"
#include "DocumentTypes.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <vector>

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
    const DMIssuingDlnSls::TStatement count = DMIssuingDlnSls::CountDocuments(AFilter);
    const DMIssuingDlnSls::TStatement select = DMIssuingDlnSls::Documents(AFilter);
    TLargeProcessMonitorScope progress(AManager, ASetup, ProgressTitle, 1);
    // A joined window gets its own cancel handler back afterwards.
    TLargeProcessCancelEvent outer =
        std::exchange(progress->FOnCancel, [this](TLargeProcessMonitorController&) { OnCancelProcess(); });
    const auto restore = qScopeGuard([&progress, &outer] {
        if (progress.Monitor()) progress->FOnCancel = std::move(outer);
    });
    // The count and the rows in one engine transaction: each of its own costs two page
    // writes that wait for the disk.
    TTransaction reading(DBController());
    std::unique_ptr<TQuery> query = DBController().GetQuery(count.SQL);
    query->SetParams(count.Params);
    query->Open();
    progress->FMax = std::max(1, static_cast<int>(query->AsInteger(QStringLiteral("HOW_MANY"))));
    query->Close();

    query->SetSQL(select.SQL);
    query->SetParams(select.Params);
    query->Open();
    TIssuingDlnSlsList notes;
    // Every row a copy of one empty record, its fields set by position: the rows are only
    // shown and worked on, never stored.
    const TIssuingDlnSlsOrm empty(ASetup.DisplayFormats());
    const TColumnMap columns = ColumnMap(*query, empty);
    const int customer = empty.Field(QStringLiteral("CD_CUSTOMER")).Index();
    const int name = empty.Field(QStringLiteral("DS_CUSTOMER")).Index();
    while (!query->Eof() && !FCanceled) {
        std::unique_ptr<TIssuingDlnSlsOrm> note = empty.CopyOfRecord();
        const TMemDataSet& fields = note->DataSet();
        note->New();
        try {
            LetOrm(*query, *note, columns);
            note->Post();
        } catch (...) {
            note->Cancel();
            throw;
        }
        const QString step =
            fields.Field(customer).AsString() + QStringLiteral(" :") + fields.Field(name).AsString();
        notes.push_back(std::move(note));
        if (progress.Monitor()) progress->StepUp(step);
        query->Next();
    }
    query->Release();
    reading.Commit();
    if (FCanceled) notes.clear();
    SortBySeriesAndNumber(notes);
    return notes;
}

void TIssuingDlnSlsModel::SortBySeriesAndNumber(TIssuingDlnSlsList& ANotes) {
    if (ANotes.empty()) return;
    // As the engine compares the columns: the series' UTF-8 bytes, trailing blanks aside.
    struct TKey {
        QByteArray Series;
        qint64 Number;
        size_t Row;
    };
    const int series = ANotes.front()->Field(QStringLiteral("CD_SERIES")).Index();
    const int number = ANotes.front()->Field(QStringLiteral("NM_DLN_SLS")).Index();
    std::vector<TKey> keys;
    keys.reserve(ANotes.size());
    for (size_t row = 0; row < ANotes.size(); ++row) {
        const TMemDataSet& fields = ANotes[row]->DataSet();
        QByteArray code = fields.Field(series).AsString().toUtf8();
        while (code.endsWith(' '))
            code.chop(1);
        keys.push_back({std::move(code), fields.Field(number).AsInteger(), row});
    }
    std::sort(keys.begin(), keys.end(), [](const TKey& A, const TKey& B) {
        if (const int order = A.Series.compare(B.Series); order != 0) return order < 0;
        return A.Number != B.Number ? A.Number < B.Number : A.Row < B.Row;
    });
    TIssuingDlnSlsList sorted;
    sorted.reserve(ANotes.size());
    for (const TKey& key : keys)
        sorted.push_back(std::move(ANotes[key.Row]));
    ANotes = std::move(sorted);
}
