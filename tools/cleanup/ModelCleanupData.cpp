#include "ModelCleanupData.h"

#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "DMCleanupData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <vector>

namespace DM = TDataModuleCleanupData;

namespace {

// A key as the engine orders its column: its UTF-8 bytes, trailing blanks aside.
QByteArray OrderKey(const QString& AKey) {
    QByteArray key = AKey.toUtf8();
    while (key.endsWith(' '))
        key.chop(1);
    return key;
}

const QString DeliveryNoteDocument = QStringLiteral("DLN_SLS");

QString ServerIndependentFolder(const TDBController& AEnterprise) {
    const bool local = AEnterprise.DBType() == TDBType::dbtFirebird &&
                       AEnterprise.DBSubtype() != TDBSubtype::dbstFBServer &&
                       !AEnterprise.DataFolder().isEmpty();
    return local ? AEnterprise.DataFolder()
                 : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList Sorted(const QSet<QString>& ASet) {
    QStringList list(ASet.begin(), ASet.end());
    list.sort();
    return list;
}

} // namespace

const QString TCleanupDataModel::InsertImpossibleText =
    QStringLiteral("Insert imposible!  There is a problem with this operation");
const QString TCleanupDataModel::PlaceholderText = QStringLiteral("Created on the import of data");

TCleanupSettings TCleanupSettings::FromInstallation(const TDBController& AEnterprise) {
    TCleanupSettings settings;
    settings.ExternalDBFolder = InstallationSettings::Text(
        QStringLiteral("CleanupData/Folder"),
        QDir(ServerIndependentFolder(AEnterprise)).filePath(QStringLiteral("cleanup")));
    settings.CheckCD_SERIES_INV = InstallationSettings::Text(QStringLiteral("CleanupData/CheckInvoiceSeries"),
                                                             settings.CheckCD_SERIES_INV);
    settings.CheckCD_SERIES_DLN = InstallationSettings::Text(
        QStringLiteral("CleanupData/CheckDeliveryNoteSeries"), settings.CheckCD_SERIES_DLN);
    return settings;
}

// The copies of one export or import: the write statement of each table, prepared once.
struct TCleanupDataModel::TCopy {
    TCancellableProgress* Progress = nullptr;
    struct TInsert {
        QStringList Columns;
        std::unique_ptr<TQuery> Query;
    };
    std::map<QString, TInsert> Inserts;

    void Row(const TCleanupTable& ATable, const TQuery& ASource, TDBController& ATarget) {
        TInsert& insert = Inserts[ATable.Name];
        if (!insert.Query) {
            // The table's columns the source has: an older file may lack some.
            for (const QString& column : ATable.ColumnNames())
                if (ASource.FieldIndex(column) >= 0) insert.Columns << column;
            insert.Query = ATarget.GetQuery({CleanupTables::InsertSQL(ATable.Name, insert.Columns)});
        }
        for (const QString& column : insert.Columns)
            insert.Query->SetParam(column, ASource.Value(column));
        try {
            insert.Query->ExecSQL();
        } catch (const Exception& e) {
            throw EcvModelInsertImpossible(InsertImpossibleText + QLatin1Char('\n') + e.Message(),
                                           e.Message());
        }
    }
};

TCleanupDataModel::TCleanupDataModel(TDBController& AEnterprise, const TDisplayFormats& ADisplayFormats,
                                     bool AInitialize)
    : TCleanupDataModel(AEnterprise, ADisplayFormats, AInitialize,
                        TCleanupSettings::FromInstallation(AEnterprise)) {}

TCleanupDataModel::TCleanupDataModel(TDBController& AEnterprise, const TDisplayFormats& ADisplayFormats,
                                     bool AInitialize, TCleanupSettings ASettings)
    : TDBCustomModel(AEnterprise, ADisplayFormats), FSettings(std::move(ASettings)) {
    if (AInitialize) DoInitialize();
}

TCleanupDataModel::~TCleanupDataModel() {
    DisconnectExternalDatabase();
}

QString TCleanupDataModel::ExternalDBPath() const {
    return QDir(FSettings.ExternalDBFolder).filePath(QFileInfo(FExternalDBFileName).fileName());
}

bool TCleanupDataModel::CheckSeries(TSeriesCrossCheck& AFound) const {
    auto query = DBController().GetQuery(DM::CheckSeries());
    query->SetParam(QStringLiteral("prmCD_SERIES_INV"), FSettings.CheckCD_SERIES_INV);
    query->SetParam(QStringLiteral("prmCD_SERIES_DLN"), FSettings.CheckCD_SERIES_DLN);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("LINE"))) return false;
    AFound.DlnSeries = query->AsString(QStringLiteral("DLN_CD_SERIES"));
    AFound.DlnNumber = query->AsInteger(QStringLiteral("NM_DLN_SLS"));
    AFound.InvSeries = query->AsString(QStringLiteral("INV_CD_SERIES"));
    AFound.InvNumber = query->AsInteger(QStringLiteral("NM_INV_SLS"));
    AFound.Line = query->AsInteger(QStringLiteral("LINE"));
    return true;
}

bool TCleanupDataModel::ExistsCD_SERIES_DLN(const QString& ASeries) const {
    auto query = DBController().GetQuery(DM::ExistsSeries());
    query->SetParam(QStringLiteral("prmDOCUMENT"), DeliveryNoteDocument);
    query->SetKeyParam(QStringLiteral("prmCD_SERIES"), ASeries, 3);
    query->Open();
    return !query->Eof();
}

QString TCleanupDataModel::GetCD_SERIES_INV(const QString& ADlnSeries) const {
    auto query = DBController().GetQuery(DM::InvoiceSeriesOf());
    query->SetParam(QStringLiteral("prmDOCUMENT"), DeliveryNoteDocument);
    query->SetKeyParam(QStringLiteral("prmCD_SERIES"), ADlnSeries, 3);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_SERIES_INVOICES"));
}

void TCleanupDataModel::CreateExternalDatabase() {
    DisconnectExternalDatabase();
    if (!QDir().mkpath(FSettings.ExternalDBFolder))
        throw Exception(QStringLiteral("No se puede crear la carpeta %1").arg(FSettings.ExternalDBFolder));
    CreateFirebirdDatabase(ExternalDBPath(), QStringLiteral("SYSDBA"), QString(), 4096,
                           QStringLiteral("UTF8"));
    // Written through the system's cache and put on the disk once, after the export.
    SetFirebirdForcedWrites(ExternalDBPath(), false, QStringLiteral("SYSDBA"));
}

void TCleanupDataModel::ConnectToExternalDatabase() {
    DisconnectExternalDatabase();
    const QString path = ExternalDBPath();
    if (!QFileInfo::exists(path))
        throw Exception(QStringLiteral("No existe la base de datos externa %1").arg(path));
    const QFileInfo file(path);
    auto target = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    target->SetDataFolder(file.absolutePath());
    target->SetDatabase(file.fileName());
    target->SetUserName(QStringLiteral("SYSDBA"));
    target->OpenConnection();
    FTargetDB = std::move(target);
}

void TCleanupDataModel::DisconnectExternalDatabase() {
    if (FTargetDB) FTargetDB->Disconnect();
    FTargetDB.reset();
}

TDBController& TCleanupDataModel::RequireTarget() const {
    if (!FTargetDB || !FTargetDB->IsConnected())
        throw Exception(QStringLiteral("La base de datos externa no está conectada"));
    return *FTargetDB;
}

void TCleanupDataModel::CreateTargetDataModel() {
    TDBController& target = RequireTarget();
    for (const TCleanupTable& table : CleanupTables::All())
        target.ExecuteDirect(CleanupTables::CreateTableSQL(table));
}

QString TCleanupDataModel::ExportToNewExternalDatabase(const QString& ADlnSeries, const QString& AInvSeries,
                                                       TCancellableProgress* AProgress) {
    DisconnectExternalDatabase();
    const QString path = ExternalDBPath();
    QString backup;
    if (QFileInfo::exists(path)) {
        const QFileInfo file(path);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        backup = file.dir().filePath(
            QStringLiteral("%1-%2.%3").arg(file.completeBaseName(), stamp, file.suffix()));
        for (int n = 2; QFileInfo::exists(backup); ++n)
            backup = file.dir().filePath(
                QStringLiteral("%1-%2-%3.%4").arg(file.completeBaseName(), stamp).arg(n).arg(file.suffix()));
        if (!QFile::rename(path, backup))
            throw Exception(QStringLiteral("No se puede renombrar %1 como %2").arg(path, backup));
    }
    try {
        CreateExternalDatabase();
        ConnectToExternalDatabase();
        CreateTargetDataModel();
        ExportData(ADlnSeries, AInvSeries, AProgress);
        FlushFileToDisk(path);
    } catch (...) {
        DisconnectExternalDatabase();
        QFile::remove(path);
        if (!backup.isEmpty()) QFile::rename(backup, path);
        throw;
    }
    return backup;
}

int TCleanupDataModel::CountHeaders(TDBController& ADB, const QString& ADlnSeries,
                                    const QString& AInvSeries) const {
    int count = 0;
    for (const auto& [kind, series] : {std::pair{CleanupTables::DeliveryNotes(), ADlnSeries},
                                       std::pair{CleanupTables::Invoices(), AInvSeries}}) {
        auto query = ADB.GetQuery(DM::CountHeaders(kind.Header.Name));
        query->SetParam(QStringLiteral("prmCD_SERIES"), series);
        query->Open();
        count += static_cast<int>(query->Value(0).toLongLong());
    }
    return count;
}

void TCleanupDataModel::ExportData(const QString& ADlnSeries, const QString& AInvSeries,
                                   TCancellableProgress* AProgress) {
    TDBController& target = RequireTarget();
    if (AProgress) AProgress->SetMax(CountHeaders(DBController(), ADlnSeries, AInvSeries));
    // The enterprise is read in one transaction: one view of it, each statement prepared once.
    TTransaction reading(DBController());
    TTransaction transaction(target);
    {
        TCopy copy{AProgress, {}};
        CopyKind(CleanupTables::DeliveryNotes(), ADlnSeries, DBController(), target, copy);
        CopyKind(CleanupTables::Invoices(), AInvSeries, DBController(), target, copy);
    }
    transaction.Commit();
}

void TCleanupDataModel::ImportData(const QString& ADlnSeries, const QString& AInvSeries,
                                   TCancellableProgress* AProgress) {
    TDBController& source = RequireTarget();
    if (AProgress) AProgress->SetMax(CountHeaders(source, ADlnSeries, AInvSeries));
    TTransaction reading(source);
    TTransaction transaction(DBController());
    {
        TCopy copy{AProgress, {}};
        ImportKind(CleanupTables::DeliveryNotes(), ADlnSeries, source, copy);
        ImportKind(CleanupTables::Invoices(), AInvSeries, source, copy);
    }
    transaction.Commit();
}

void TCleanupDataModel::CopyKind(const TCleanupKind& AKind, const QString& ASeries, TDBController& ASource,
                                 TDBController& ATarget, TCopy& ACopy) const {
    const TCleanupTable& header = AKind.Header;
    auto headers = ASource.GetQuery(DM::SelectHeaders(header.Name, header.NumberColumn));
    headers->SetParam(QStringLiteral("prmCD_SERIES"), ASeries);
    for (headers->Open(); !headers->Eof(); headers->Next()) {
        const QString id = headers->AsString(header.DocumentKey);
        StepDocument(ACopy, ASeries, *headers, header);
        ACopy.Row(header, *headers, ATarget);
        for (const TCleanupTable* table : {&AKind.States, &AKind.Lines, &AKind.Files})
            CopyRows(*table, id, ASource, ATarget, ACopy);
    }
}

void TCleanupDataModel::StepDocument(TCopy& ACopy, const QString& ASeries, const TQuery& AHeader,
                                     const TCleanupTable& AHeaderTable) {
    if (!ACopy.Progress) return;
    if (ACopy.Progress->CancelRequested()) throw ECleanupCancelled();
    ACopy.Progress->StepUp(QStringLiteral("%1/%2").arg(ASeries, AHeader.AsString(AHeaderTable.NumberColumn)));
}

void TCleanupDataModel::ImportKind(const TCleanupKind& AKind, const QString& ASeries, TDBController& ASource,
                                   TCopy& ACopy) const {
    // The external tables have no index: a document's rows looked up one document at a time
    // would read each table whole for every document. Each table is read once instead, in
    // the order of the document's key, beside the headers read in the same order.
    const TCleanupTable& header = AKind.Header;
    auto headers = ASource.GetQuery(DM::SelectHeadersByKey(header.Name, header.DocumentKey));
    headers->SetParam(QStringLiteral("prmCD_SERIES"), ASeries);
    headers->Open();
    struct TRows {
        const TCleanupTable& Table;
        std::unique_ptr<TQuery> Query;
    };
    std::vector<TRows> documentRows;
    for (const TCleanupTable* table : {&AKind.States, &AKind.Lines, &AKind.Files}) {
        auto rows = ASource.GetQuery(DM::SelectAllByKey(table->Name, table->DocumentKey));
        rows->Open();
        documentRows.push_back({*table, std::move(rows)});
    }
    for (; !headers->Eof(); headers->Next()) {
        const QString id = headers->AsString(header.DocumentKey);
        StepDocument(ACopy, ASeries, *headers, header);
        const bool copied = !ExistsKey(header.Name, header.DocumentKey, id);
        if (copied) {
            EnsurePlaceholders(*headers);
            ACopy.Row(header, *headers, DBController());
        }
        const QByteArray key = OrderKey(id);
        for (TRows& rows : documentRows)
            for (; !rows.Query->Eof(); rows.Query->Next()) {
                const int order = OrderKey(rows.Query->AsString(rows.Table.DocumentKey)).compare(key);
                if (order > 0) break;
                if (order == 0 && copied) ACopy.Row(rows.Table, *rows.Query, DBController());
            }
    }
}

void TCleanupDataModel::CopyRows(const TCleanupTable& ATable, const QString& AId, TDBController& ASource,
                                 TDBController& ATarget, TCopy& ACopy) const {
    auto rows = ASource.GetQuery(DM::SelectOfDocument(ATable.Name, ATable.DocumentKey));
    rows->SetParam(QStringLiteral("prmID"), AId);
    for (rows->Open(); !rows->Eof(); rows->Next())
        ACopy.Row(ATable, *rows, ATarget);
}

bool TCleanupDataModel::ExistsKey(const QString& ATable, const QString& AKey, const QString& AValue) const {
    auto query = DBController().GetQuery({DM::ExistsKey(ATable, AKey)});
    query->SetParam(QStringLiteral("prmKEY"), AValue);
    query->Open();
    return !query->Eof() && !query->IsNull(AKey);
}

// A document without a payment form needs none.
void TCleanupDataModel::EnsurePlaceholders(const TQuery& AHeader) const {
    const QString paymentForm = AHeader.AsString(QStringLiteral("CD_PAYMENT_FORM"));
    if (!paymentForm.isEmpty() &&
        !ExistsKey(QStringLiteral("PAYMENT_FORMS"), QStringLiteral("CD_PAYMENT_FORM"), paymentForm)) {
        auto insert = DBController().GetQuery({DM::InsertPlaceholderPaymentForm()});
        insert->SetParam(QStringLiteral("prmCD_PAYMENT_FORM"), paymentForm);
        insert->SetParam(QStringLiteral("prmDS_PAYMENT_FORM"), PlaceholderText);
        insert->ExecSQL();
    }
    const QString customer = AHeader.AsString(QStringLiteral("CD_CUSTOMER"));
    if (!ExistsKey(QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER"), customer)) {
        auto insert = DBController().GetQuery({DM::InsertPlaceholderCustomer()});
        insert->SetParam(QStringLiteral("prmCD_CUSTOMER"), customer);
        insert->SetParam(QStringLiteral("prmDS_CUSTOMER"), PlaceholderText);
        insert->ExecSQL();
    }
}

QSet<QString> TCleanupDataModel::Ids(TDBController& ADB, const TCleanupTable& AHeader,
                                     const QString& ASeries) const {
    QSet<QString> ids;
    auto query = ADB.GetQuery(DM::SelectIds(AHeader.Name, AHeader.DocumentKey));
    query->SetParam(QStringLiteral("prmCD_SERIES"), ASeries);
    for (query->Open(); !query->Eof(); query->Next())
        ids.insert(query->AsString(AHeader.DocumentKey));
    return ids;
}

TCleanupCounts TCleanupDataModel::CountExported(const QString& ADlnSeries, const QString& AInvSeries) const {
    TDBController& target = RequireTarget();
    TCleanupCounts counts;
    const auto count = [&](const TCleanupTable& AHeader, const QString& ASeries, int& ADeleted, int& AKept) {
        const QSet<QString> stored = Ids(DBController(), AHeader, ASeries);
        const QSet<QString> exported = Ids(target, AHeader, ASeries);
        ADeleted = static_cast<int>(QSet<QString>(stored).intersect(exported).size());
        AKept = static_cast<int>(stored.size()) - ADeleted;
    };
    count(CleanupTables::DeliveryNotes().Header, ADlnSeries, counts.DeliveryNotes, counts.KeptDeliveryNotes);
    count(CleanupTables::Invoices().Header, AInvSeries, counts.Invoices, counts.KeptInvoices);
    return counts;
}

TCleanupCounts TCleanupDataModel::CleanExportedData(const QString& ADlnSeries, const QString& AInvSeries) {
    TDBController& target = RequireTarget();
    TCleanupCounts counts;
    TTransaction transaction(DBController());
    const auto clean = [&](const TCleanupKind& AKind, const QString& ASeries, int& ADeleted, int& AKept) {
        const QSet<QString> stored = Ids(DBController(), AKind.Header, ASeries);
        const QStringList doomed =
            Sorted(QSet<QString>(stored).intersect(Ids(target, AKind.Header, ASeries)));
        ADeleted = static_cast<int>(doomed.size());
        AKept = static_cast<int>(stored.size()) - ADeleted;
        for (const TCleanupTable* table : {&AKind.Files, &AKind.Lines, &AKind.States, &AKind.Header}) {
            auto remove = DBController().GetQuery({DM::DeleteOfDocument(table->Name, table->DocumentKey)});
            for (const QString& id : doomed) {
                remove->SetParam(QStringLiteral("prmID"), id);
                remove->ExecSQL();
            }
        }
    };
    clean(CleanupTables::Invoices(), AInvSeries, counts.Invoices, counts.KeptInvoices);
    clean(CleanupTables::DeliveryNotes(), ADlnSeries, counts.DeliveryNotes, counts.KeptDeliveryNotes);
    transaction.Commit();
    return counts;
}
