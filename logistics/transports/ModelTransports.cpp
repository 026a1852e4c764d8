#include "ModelTransports.h"

#include "Corvelan.ListQueries.h"
#include "DMTransports.h"

namespace {

const QString Code = QStringLiteral("CD_TRANSPORT");

// The tables that name a carrier, asked in this order before a delete.
const QStringList References{
    QStringLiteral("DELIVERYN_SLS"), QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_SLS"),
    QStringLiteral("INVOICES_PRS"),  QStringLiteral("ORDERS_SLS"),    QStringLiteral("ORDERS_MNF"),
    QStringLiteral("ORDERS_PRS"),    QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),
    QStringLiteral("CUSTOMERS"),     QStringLiteral("SUPPLIERS"),     QStringLiteral("SHIPMENTS")};

} // namespace

TTransportsModel::TTransportsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMTransports::Statements(), Code),
      FCurrencies(ADBController.GetQuery(DMTransports::QCurrencies)) {
    SetQualifiedNames(true);
    OrderBy() << TOrderField{Code, ftWideString};
    // The key is kept while the carrier's own files name it; its delete removes them.
    SetCodeFixingTables({DMTransports::Files.Table});
    if (AInitialize) DoInitialize();
}

TTransportsModel::~TTransportsModel() = default;

void TTransportsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("TRANSPORTS"));
    DBIntegrity()->AddRefOrigin(QStringLiteral("TRANSPORTS"), {Code});
    for (const QString& table : References)
        DBIntegrity()->AddReference(table, {Code});
    FCurrencies->Open();
    Refresh();
}

void TTransportsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("TRANSPORTS"), MainQuery());
    ConfigureReporting(QStringLiteral("CURRENCIES"), *FCurrencies);
}

std::unique_ptr<TCustomOrm> TTransportsModel::NewRecord() const {
    return std::make_unique<TTransportOrm>(DisplayFormats());
}

std::unique_ptr<TTransportOrm> TTransportsModel::GetCurrent() const {
    auto record = std::make_unique<TTransportOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

void TTransportsModel::Delete(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            TTransaction transaction(DBController());
            auto files = DBController().GetQuery(DMTransports::DeleteFilesOfTransport);
            files->SetParam(QStringLiteral("prmCD_TRANSPORT"), ARecord.Field(Code).AsString());
            files->ExecSQL();
            DeleteRecord(SQL().Delete, ARecord);
            transaction.Commit();
        },
        FailureTexts().Delete);
}

void TTransportsModel::RefreshCurrencies() {
    FCurrencies->Close();
    FCurrencies->Open();
}

TAttachedFiles TTransportsModel::FilesOf(const QString& ACode) const {
    TAttachedFiles files(DBController(), DMTransports::Files);
    files.SetOwner(ACode);
    return files;
}

void RegisterTransportsListQuery() {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : OrmColumns(TransportColumns()))
        fields << TListQueryField{column.Name, column.Kind};
    RegisterListQuery({QStringLiteral("TRANSPORTS"), {}, DMTransports::QTransports(), fields});
}
