#include "ModelOldAccConnection.h"

#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ReportsServer.h"
#include "Corvelan.TextFormat.h"
#include "DMOldAccConnection.h"
#include "ModelCustomers.h"
#include "ORMCustomer.h"
#include "ORMSupplier.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace {

const int DefaultServerPort = 3050;
const QString UserSetting = QStringLiteral("OldAccounting/User");
const QString& PasswordSetting = StoredSecret::OldAccountingPasswordSetting;
const QString UpdateImpossible = QStringLiteral("Update Imposible!  There is a problem with this operation");

// Party column and the SUBCTAS column it fills; NAME stands for the party's name column.
struct TSubAccountMapping {
    const char* Party;
    const char* SubAccount;
};

const TSubAccountMapping Mapping[] = {
    {"NAME", "DESCRIPCION"},       {"ID_FISCAL", "NIF"},         {"ADDR_LINE_1", "DIRECCION"},
    {"ADDR_LINE_2", "DIRECCION1"}, {"POSTAL_CODE", "CODPOSTAL"}, {"CITY", "POBLACION"},
    {"PHONE_1", "TELEFONO"},       {"PHONE_2", "FAX"},
};

// The settings columns a save writes, DTT_UPDATE apart.
const char* const SettingsTexts[] = {"INI_ADDRESS",    "SERVERNAME",     "DATA_FOLDER",
                                     "ACCT_DB_0_NAME", "CD_SERIES_DB_0", "ACCT_DB_1_NAME",
                                     "CD_SERIES_DB_1", "ACCT_DB_2_NAME", "CD_SERIES_DB_2"};

// Firebird's character sets that keep bytes as they come.
bool WithoutCharacterSet(int ACharsetId) {
    return ACharsetId == 0 || ACharsetId == 1; // NONE, OCTETS
}

int Utf8Length(char32_t ACodePoint) {
    return ACodePoint < 0x80 ? 1 : ACodePoint < 0x800 ? 2 : ACodePoint < 0x10000 ? 3 : 4;
}

QString NextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("cvoldacc_%1").arg(counter.fetchAndAddRelaxed(1));
}

QString AccountingUser() {
    return InstallationSettings::Text(UserSetting, QStringLiteral("SYSDBA"));
}

QString AccountingPassword() {
    return StoredSecret::ReadSetting(PasswordSetting);
}

// A set value of the record: null and blank texts are no value.
QString ValueOf(const TCustomOrm& ARecord, const QString& AField) {
    const TOrmField& field = ARecord.Field(AField);
    return field.IsNull() ? QString() : field.AsString();
}

// A text column's value to store: blank is no value.
QVariant StoredText(const TOrmField& AField) {
    const QString text = AField.AsString();
    return AField.IsNull() || text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

// Each column's value to its parameter ":prm<column>".
void SetColumnParams(TQuery& AQuery, const QVariantMap& AValues) {
    for (auto it = AValues.cbegin(); it != AValues.cend(); ++it)
        AQuery.SetParam(QStringLiteral("prm") + it.key(), it.value());
}

// The settings were saved by someone else since they were read.
class ESettingsChanged : public Exception {
public:
    using Exception::Exception;
};

} // namespace

QString CutText(const QString& AText, int AChars, int ABytes) {
    QString result;
    int chars = 0;
    int bytes = 0;
    for (const char32_t codePoint : AText.toUcs4()) {
        bytes += Utf8Length(codePoint);
        if (chars == AChars || (ABytes > 0 && bytes > ABytes)) break;
        result += QString::fromUcs4(&codePoint, 1);
        ++chars;
    }
    return result;
}

// Connection

TOldAccConnection::TOldAccConnection(const QString& AHost, int APort, const QString& APath,
                                     const QString& AUser, const QString& APlainPassword)
    : FName(NextConnectionName()), FDB(QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), FName)) {
    FDB.setHostName(AHost);
    FDB.setPort(APort);
    FDB.setDatabaseName(APath);
    FDB.setUserName(AUser);
    FDB.setPassword(APlainPassword);
    if (FDB.open()) return;
    const QSqlError error = FDB.lastError();
    const QString text = error.databaseText().trimmed().isEmpty() ? error.text() : error.databaseText();
    FDB = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
    throw EDatabaseError(text.trimmed(), error.nativeErrorCode());
}

TOldAccConnection::~TOldAccConnection() {
    Rollback();
    EndConnectionWork(FDB);
    if (FDB.isOpen()) FDB.close();
    FDB = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
}

std::unique_ptr<TQuery> TOldAccConnection::GetQuery(const QStringList& ASQL) const {
    return CreateQuery(FDB, ASQL);
}

void TOldAccConnection::StartTransaction() {
    if (FInTransaction)
        throw Exception(QStringLiteral("A transaction is already active on the accounting connection."));
    StartConnectionTransaction(FDB, TDBType::dbtFirebird);
    FInTransaction = true;
}

void TOldAccConnection::Commit() {
    if (!FInTransaction) return;
    QSqlError refusal;
    if (!CommitConnection(FDB, TDBType::dbtFirebird, refusal)) {
        Rollback();
        ThrowDatabaseError(refusal, QStringLiteral("commit"));
    }
    FInTransaction = false;
}

void TOldAccConnection::Rollback() {
    if (!FInTransaction) return;
    FInTransaction = false;
    RollbackConnection(FDB, TDBType::dbtFirebird);
}

// Parties

const TAccountingParty& CustomerParty() {
    static const TAccountingParty party{QStringLiteral("CUSTOMERS"), QStringLiteral("CD_CUSTOMER"),
                                        QStringLiteral("DS_CUSTOMER")};
    return party;
}

const TAccountingParty& SupplierParty() {
    static const TAccountingParty party{QStringLiteral("SUPPLIERS"), QStringLiteral("CD_SUPPLIER"),
                                        QStringLiteral("DS_SUPPLIER")};
    return party;
}

// Model: the settings

TOldAccConnectionModel::TOldAccConnectionModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FTexts(TLanguageLocation::en_GB),
      FSettings(ADBController.GetQuery(DMOldAccConnection::QConnectOldAccounting())) {
    if (AInitialize) DoInitialize();
}

TOldAccConnectionModel::~TOldAccConnectionModel() = default;

void TOldAccConnectionModel::DoInitialize() {
    ReadSettings();
    if (!FSettings->Eof()) {
        const QString ini = FSettings->AsString(QStringLiteral("INI_ADDRESS"));
        if (!ini.trimmed().isEmpty()) SetPropertyValues(ini);
    }
}

void TOldAccConnectionModel::ReadSettings() {
    TDBCustomModel::DoInitialize();
    FTexts.ChangeLanguage(DBLanguage());
    Refresh();
    FServerName = FSettings->Eof() ? QString() : FSettings->AsString(QStringLiteral("SERVERNAME")).trimmed();
    FDataFolder = FSettings->Eof() ? QString() : FSettings->AsString(QStringLiteral("DATA_FOLDER")).trimmed();
}

void TOldAccConnectionModel::SetPropertyValues(const QString&) {
    throw Exception(
        QStringLiteral("This is disconected since we repair this, that now is not with INI Files."));
}

bool TOldAccConnectionModel::TableIsEmpty() const {
    return !FSettings->Active() || FSettings->Eof();
}

std::unique_ptr<TConnectOldAccountingOrm> TOldAccConnectionModel::GetCurrent() const {
    auto record = std::make_unique<TConnectOldAccountingOrm>(DisplayFormats());
    if (!TableIsEmpty()) CopyRow(*FSettings, *record);
    return record;
}

void TOldAccConnectionModel::Refresh() {
    FSettings->Open();
}

void TOldAccConnectionModel::Save(const TConnectOldAccountingOrm& ARecord) {
    try {
        TTransaction transaction(DBController());
        auto stored =
            DBController().GetQuery(DMOldAccConnection::LockConnectOldAccounting(DBController().DBType()));
        stored->Open();
        if (stored->Eof()) throw EcvModelRecordNotFound();
        if (stored->Value(QStringLiteral("DTT_UPDATE")).toDateTime() != ARecord.FDTT_UPDATE->AsDateTime())
            throw ESettingsChanged(FTexts.TextSettingsChanged);
        stored->Close();
        auto save = DBController().GetQuery(DMOldAccConnection::SaveConnectOldAccounting());
        for (const char* column : SettingsTexts)
            save->SetParam(QStringLiteral("prm") + QLatin1String(column),
                           StoredText(ARecord.Field(QLatin1String(column))));
        save->SetParam(QStringLiteral("prmDTT_UPDATE"), TClock::Current().Now());
        save->ExecSQL();
        transaction.Commit();
    } catch (const ESettingsChanged& changed) {
        throw EcvModelUpdateImpossible(changed.Message());
    } catch (const Exception& failure) {
        throw EcvModelUpdateImpossible(UpdateImpossible, failure.Message());
    }
}

QString TOldAccConnectionModel::DatabaseFileName(const QString& AName) const {
    const QString file = QFileInfo(AName.trimmed()).fileName();
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        throw Exception(FormatText(FTexts.TextInvalidDatabaseName, {AName}));
    return file;
}

std::unique_ptr<TOldAccConnection>
TOldAccConnectionModel::GetConnectionToAccountingEnterprise(const QString& AFileName) const {
    // A name read from the settings never leaves the data folder.
    const QString path = QDir(FDataFolder).filePath(DatabaseFileName(AFileName));
    // The client would wait for a silent server far longer than a user does.
    const QString host = FServerName.section(QLatin1Char('/'), 0, 0);
    const int port =
        FServerName.contains(QLatin1Char('/')) ? FServerName.section(QLatin1Char('/'), 1).toInt() : -1;
    const int timeout =
        1000 * InstallationSettings::Integer(QStringLiteral("OldAccounting/ConnectTimeoutSeconds"), 3);
    if (!host.isEmpty() && !HostAnswers(host, port > 0 ? port : DefaultServerPort, timeout))
        throw Exception(FormatText(FTexts.TextServerSilent, {FServerName}));
    try {
        return std::make_unique<TOldAccConnection>(host, port > 0 ? port : -1, path, AccountingUser(),
                                                   AccountingPassword());
    } catch (const EDatabaseError& failure) {
        const QString where = FServerName.isEmpty() ? path : FServerName + QLatin1Char(':') + path;
        throw EDatabaseError(FormatText(FTexts.TextCannotConnect, {where, failure.Message()}),
                             failure.NativeCode());
    }
}

std::unique_ptr<TOldAccConnection> TOldAccConnectionModel::GetConnectionToAccountingEnterprise() const {
    if (TableIsEmpty()) throw Exception(FTexts.TextNotConfigured);
    const QString name = FSettings->AsString(QStringLiteral("ACCT_DB_0_NAME")).trimmed();
    if (name.isEmpty()) throw Exception(FTexts.TextNoDatabase);
    return GetConnectionToAccountingEnterprise(name);
}

// Model: the statements on the accounting connection

void TOldAccConnectionModel::SetAccounting(std::unique_ptr<TOldAccConnection> AConnection) {
    FAccounting = std::move(AConnection);
    FTables.clear();
    ForgetTransaction();
    if (FAccounting) DoInitializeOlderAccounting();
}

void TOldAccConnectionModel::DoInitializeOlderAccounting() {
    FTables.clear();
    ReadColumns();
    if (!FTables.value(OldAccountingTables::SubCuentas().Name).Limits.contains(QStringLiteral("SUBCUENTA")))
        throw Exception(FTexts.TextNoSubAccounts);
}

void TOldAccConnectionModel::ReadColumns() {
    auto columns = Connection().GetQuery(DMOldAccConnection::AccountingColumns());
    for (columns->Open(); !columns->Eof(); columns->Next()) {
        const int chars = static_cast<int>(columns->AsInteger(QStringLiteral("CHARS")));
        const bool raw = WithoutCharacterSet(static_cast<int>(columns->AsInteger(QStringLiteral("CHARSET"))));
        FTables[columns->AsString(QStringLiteral("TABLE_NAME"))].Limits.insert(
            columns->AsString(QStringLiteral("COLUMN_NAME")),
            {chars, raw ? static_cast<int>(columns->AsInteger(QStringLiteral("BYTES"))) : 0});
    }
    for (const TOldAccountingTable* table : OldAccountingTables::All()) {
        auto found = FTables.find(table->Name);
        if (found == FTables.end()) continue;
        for (const TOldAccountingColumn& column : table->Columns)
            if (found->Limits.contains(column.Name)) found->Columns << column.Name;
    }
}

TOldAccConnection& TOldAccConnectionModel::Connection() const {
    if (!FAccounting) throw Exception(FTexts.TextNotConfigured);
    return *FAccounting;
}

const TOldAccConnectionModel::TTableOnConnection&
TOldAccConnectionModel::OnConnection(const TOldAccountingTable& ATable) const {
    Connection();
    const auto found = FTables.constFind(ATable.Name);
    if (found == FTables.cend() || !found->Columns.contains(ATable.Key))
        throw Exception(FormatText(FTexts.TextNoTable, {ATable.Name}));
    return *found;
}

QString TOldAccConnectionModel::Fit(const TOldAccountingTable& ATable, const QString& AColumn,
                                    const QString& AText) const {
    const TColumnLimit limit = FTables.value(ATable.Name).Limits.value(AColumn);
    return limit.Chars > 0 ? CutText(AText, limit.Chars, limit.Bytes) : AText;
}

QVariantMap TOldAccConnectionModel::RecordValues(const TOldAccountingTable& ATable,
                                                 const TCustomOrm& ARecord) const {
    QVariantMap values;
    for (const QString& column : OnConnection(ATable).Columns) {
        const TOrmField& field = ARecord.Field(column);
        if (field.IsNull())
            values.insert(column, QVariant());
        else if (IsTextKind(field.Kind()))
            values.insert(column, Fit(ATable, column, field.AsString()));
        else
            values.insert(column, field.SQLValue());
    }
    return values;
}

void TOldAccConnectionModel::SetKey(TQuery& AQuery, const TOldAccountingTable& ATable, const QString& AColumn,
                                    const QString& ACode) const {
    // A code longer than its column matches no row; the engine would refuse it.
    const int width = FTables.value(ATable.Name).Limits.value(AColumn).Chars;
    if (width > 0)
        AQuery.SetKeyParam(QStringLiteral("prm") + AColumn, ACode, width);
    else
        AQuery.SetParam(QStringLiteral("prm") + AColumn, ACode);
}

bool TOldAccConnectionModel::KeyExists(const TOldAccountingTable& ATable, const QString& ACode) const {
    auto query = Connection().GetQuery(DMOldAccConnection::Exists(ATable));
    SetKey(*query, ATable, ATable.Key, ACode);
    query->Open();
    return !query->Eof() && !query->IsNull(ATable.Key);
}

void TOldAccConnectionModel::ReadRow(const TOldAccountingTable& ATable, const QString& ACode,
                                     TCustomOrm& ARecord) const {
    auto query = Connection().GetQuery(DMOldAccConnection::SelectByKey(ATable, OnConnection(ATable).Columns));
    SetKey(*query, ATable, ATable.Key, ACode);
    if (!ReadRecord(*query, ARecord)) throw EcvModelRecordNotFound();
}

void TOldAccConnectionModel::UpdateRow(const TOldAccountingTable& ATable, const TCustomOrm& ANew,
                                       const TCustomOrm& AOld) {
    const QString code = AOld.Field(ATable.Key).AsString();
    if (!KeyExists(ATable, code)) throw EcvModelRecordNotFound();
    auto update = Connection().GetQuery(DMOldAccConnection::Update(ATable, OnConnection(ATable).Columns));
    SetColumnParams(*update, RecordValues(ATable, ANew));
    update->SetParam(QStringLiteral("prmOLD_") + ATable.Key, code);
    try {
        update->ExecSQL();
    } catch (const Exception& failure) {
        throw EcvModelUpdateImpossible(UpdateImpossible, failure.Message());
    }
}

void TOldAccConnectionModel::InsertRow(const TOldAccountingTable& ATable, const TCustomOrm& ARecord) {
    auto insert = Connection().GetQuery(DMOldAccConnection::Insert(ATable, OnConnection(ATable).Columns));
    SetColumnParams(*insert, RecordValues(ATable, ARecord));
    insert->ExecSQL();
}

std::unique_ptr<TOldSubCuentaOrm> TOldAccConnectionModel::GetOldSubAccount(const QString& ACode) const {
    auto record = std::make_unique<TOldSubCuentaOrm>(DisplayFormats());
    ReadRow(TOldSubCuentaOrm::Table(), ACode, *record);
    return record;
}

void TOldAccConnectionModel::UpdateOldSubAccount(const TOldSubCuentaOrm& ANew, const TOldSubCuentaOrm& AOld) {
    UpdateRow(TOldSubCuentaOrm::Table(), ANew, AOld);
}

void TOldAccConnectionModel::InsertOldSubAccount(const TOldSubCuentaOrm& ARecord) {
    InsertRow(TOldSubCuentaOrm::Table(), ARecord);
}

bool TOldAccConnectionModel::ExistsOldSubAccount(const TOldSubCuentaOrm& ARecord) const {
    return SubAccountExists(ARecord.Field(TOldSubCuentaOrm::Table().Key).AsString());
}

std::unique_ptr<TOldCuentaOrm> TOldAccConnectionModel::GetOldAccount(const QString& ACode) const {
    auto record = std::make_unique<TOldCuentaOrm>(DisplayFormats());
    ReadRow(TOldCuentaOrm::Table(), ACode, *record);
    return record;
}

void TOldAccConnectionModel::UpdateOldAccount(const TOldCuentaOrm& ANew, const TOldCuentaOrm& AOld) {
    UpdateRow(TOldCuentaOrm::Table(), ANew, AOld);
}

void TOldAccConnectionModel::InsertOldAccount(const TOldCuentaOrm& ARecord) {
    InsertRow(TOldCuentaOrm::Table(), ARecord);
}

bool TOldAccConnectionModel::ExistsOldAccount(const QString& ACode) const {
    OnConnection(TOldCuentaOrm::Table());
    return KeyExists(TOldCuentaOrm::Table(), ACode.trimmed());
}

bool TOldAccConnectionModel::ExistsOldAccount(const TOldCuentaOrm& ARecord) const {
    return ExistsOldAccount(ARecord.Field(TOldCuentaOrm::Table().Key).AsString());
}

// Model: the push of parties

bool TOldAccConnectionModel::SubAccountExists(const QString& ACode) const {
    return KeyExists(OldAccountingTables::SubCuentas(), ACode.trimmed());
}

QString TOldAccConnectionModel::SubAccountCode(const TCustomOrm& ARecord) const {
    return ValueOf(ARecord, QStringLiteral("ACCOUNTING")).trimmed();
}

QVariantMap TOldAccConnectionModel::SubAccountValues(const TCustomOrm& ARecord,
                                                     const QString& ANameField) const {
    QVariantMap values;
    for (const TSubAccountMapping& pair : Mapping) {
        const QString party = qstrcmp(pair.Party, "NAME") == 0 ? ANameField : QLatin1String(pair.Party);
        const QString value = ValueOf(ARecord, party);
        if (value.trimmed().isEmpty()) continue;
        const QString column = QLatin1String(pair.SubAccount);
        values.insert(column, Fit(OldAccountingTables::SubCuentas(), column, value));
    }
    return values;
}

void TOldAccConnectionModel::UpdateSubAccount(const TCustomOrm& ARecord, const QString& ANameField,
                                              const QString& ACode) {
    const QString code = ACode.trimmed();
    if (!SubAccountExists(code)) throw EcvModelRecordNotFound();
    WriteSubAccount(ARecord, ANameField, code);
}

void TOldAccConnectionModel::WriteSubAccount(const TCustomOrm& ARecord, const QString& ANameField,
                                             const QString& ACode) {
    const QString code = ACode.trimmed();
    const QVariantMap values = SubAccountValues(ARecord, ANameField);
    if (values.isEmpty()) return;
    auto update =
        Connection().GetQuery(DMOldAccConnection::Update(OldAccountingTables::SubCuentas(), values.keys()));
    SetColumnParams(*update, values);
    update->SetParam(QStringLiteral("prmOLD_SUBCUENTA"), code);
    update->ExecSQL();
}

void TOldAccConnectionModel::InsertSubAccount(const TCustomOrm& ARecord, const QString& ANameField,
                                              const QString& ACode) {
    QVariantMap values = SubAccountValues(ARecord, ANameField);
    values.insert(QStringLiteral("SUBCUENTA"), ACode.trimmed());
    auto insert =
        Connection().GetQuery(DMOldAccConnection::Insert(OldAccountingTables::SubCuentas(), values.keys()));
    SetColumnParams(*insert, values);
    insert->ExecSQL();
}

void TOldAccConnectionModel::UpdateCustomerInAccounting(const TCustomerOrm& ACustomer) {
    UpdateSubAccount(ACustomer, CustomerParty().NameField, SubAccountCode(ACustomer));
}

void TOldAccConnectionModel::UpdateSupplierInAccounting(const TSupplierOrm& ASupplier) {
    UpdateSubAccount(ASupplier, SupplierParty().NameField, SubAccountCode(ASupplier));
}

void TOldAccConnectionModel::InsertCustomerInAccounting(const TCustomerOrm& ACustomer) {
    InsertSubAccount(ACustomer, CustomerParty().NameField, SubAccountCode(ACustomer));
}

void TOldAccConnectionModel::InsertSupplierInAccounting(const TSupplierOrm& ASupplier) {
    InsertSubAccount(ASupplier, SupplierParty().NameField, SubAccountCode(ASupplier));
}

QString TOldAccConnectionModel::PartyAccountCode(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                                                 const QString& APrefix) const {
    const QString code = SubAccountCode(ARecord);
    return code.isEmpty() ? APrefix.trimmed() + ValueOf(ARecord, AParty.KeyField).trimmed() : code;
}

QString TOldAccConnectionModel::SyncronizeParty(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                                                const QString& APrefix) {
    Connection();
    const QString key = ValueOf(ARecord, AParty.KeyField);
    const QString code = PartyAccountCode(AParty, ARecord, APrefix);
    // A code cut to fit could name another party's subaccount.
    const TColumnLimit limit =
        FTables.value(OldAccountingTables::SubCuentas().Name).Limits.value(QStringLiteral("SUBCUENTA"));
    const int width = std::min(ARecord.Field(QStringLiteral("ACCOUNTING")).Size(), limit.Chars);
    if (CutText(code, width, limit.Bytes) != code)
        throw Exception(FormatText(FTexts.TextAccountTooLong, {code, QString::number(width)}));

    TTransaction transaction(DBController());
    auto party = DBController().GetQuery(
        DMOldAccConnection::LockParty(DBController().DBType(), AParty.Table, AParty.KeyField));
    party->SetParam(QStringLiteral("prmKEY"), key);
    party->Open();
    if (key.isEmpty() || party->Eof())
        throw EcvModelRecordNotFound(FormatText(FTexts.TextPartyNotStored, {key}));
    party->Close();

    if (SubAccountExists(code))
        WriteSubAccount(ARecord, AParty.NameField, code);
    else
        InsertSubAccount(ARecord, AParty.NameField, code);

    auto write = DBController().GetQuery(DMOldAccConnection::WriteAccounting(AParty.Table, AParty.KeyField));
    write->SetParam(QStringLiteral("prmACCOUNTING"), code);
    write->SetParam(QStringLiteral("prmKEY"), key);
    write->ExecSQL();
    transaction.Commit();
    if (InAccountingTransaction()) FPushedParties.insert(key, code);
    return code;
}

std::optional<QString> TOldAccConnectionModel::PushedInTransaction(const QString& AKey) const {
    const auto found = FPushedParties.constFind(AKey);
    if (!InAccountingTransaction() || found == FPushedParties.constEnd()) return std::nullopt;
    return *found;
}

int TOldAccConnectionModel::SyncronizeCustomers(TCustomersModel& ACustomers, const QString& APrefix,
                                                const std::function<bool(const TCustomOrm&)>& AStep) {
    // One commit per party would make most of the run's time.
    const int batch = 100;
    int pushed = 0;
    bool stop = false;
    ACustomers.First();
    while (!stop && !ACustomers.Eof()) {
        TTransaction enterprise(DBController());
        StartAccountingTransaction();
        // A failed push writes nothing that needs undoing: what went before is kept.
        const auto keep = [&] {
            CommitAccounting();
            enterprise.Commit();
        };
        try {
            for (int inBatch = 0; !stop && inBatch < batch && !ACustomers.Eof();
                 ++inBatch, ACustomers.Next()) {
                const std::unique_ptr<TCustomOrm> record = ACustomers.GetCurrent();
                SyncronizeParty(CustomerParty(), *record, APrefix);
                ++pushed;
                stop = AStep && !AStep(*record);
            }
        } catch (...) {
            try {
                keep();
            } catch (const Exception&) {
                RollbackAccounting();
            }
            throw;
        }
        try {
            keep();
        } catch (...) {
            RollbackAccounting();
            throw;
        }
    }
    return pushed;
}

// Model: the journal

std::unique_ptr<TOldParametrosOrm> TOldAccConnectionModel::GetOldParametros(bool ALock) const {
    const TOldAccountingTable& table = TOldParametrosOrm::Table();
    const QStringList& columns = OnConnection(table).Columns;
    auto query = Connection().GetQuery(ALock ? DMOldAccConnection::LockFirstParametros(columns)
                                             : DMOldAccConnection::Select(table, columns));
    auto record = std::make_unique<TOldParametrosOrm>(DisplayFormats());
    if (!ReadRecord(*query, *record)) throw Exception(FTexts.TextNoParameters);
    if (ALock && InAccountingTransaction()) FJournalLocked = true;
    return record;
}

TVATType TOldAccConnectionModel::GetVATType(const QString& ACode) const {
    auto query = Connection().GetQuery(DMOldAccConnection::VATType());
    SetKey(*query, OldAccountingTables::SubCuentas(), QStringLiteral("SUBCUENTA"), ACode);
    query->Open();
    const QVariant vat = query->Eof() ? QVariant() : query->Value(QStringLiteral("IVA"));
    const QVariant surcharge = query->Eof() ? QVariant() : query->Value(QStringLiteral("RECARGO"));
    if (vat.isNull())
        ShowMessage(QStringLiteral("La cuenta contable ") + ACode +
                    QStringLiteral(" debe tener informado el porcentaje de IVA"));
    if (surcharge.isNull())
        ShowMessage(QStringLiteral("La cuenta contable ") + ACode +
                    QStringLiteral(" debe tener informado el porcentaje de RECARGO de EQUIVALENCIA"));
    TVATType type;
    type.PRC_VAT = RoundToCents(TFixed::FromDouble(vat.toDouble()));
    type.PRC_CHRG = RoundToCents(TFixed::FromDouble(surcharge.toDouble()));
    return type;
}

int TOldAccConnectionModel::GetNextBookEntryNumber() const {
    auto query = Connection().GetQuery(DMOldAccConnection::MaxBookEntry());
    query->Open();
    return query->IsNull(QStringLiteral("CURRENTMAX"))
               ? 1
               : static_cast<int>(query->AsInteger(QStringLiteral("CURRENTMAX"))) + 1;
}

void TOldAccConnectionModel::UpdateGenerator(int AEntryNumber) {
    if (InAccountingTransaction() && !FGeneratorBefore) {
        auto current = Connection().GetQuery(DMOldAccConnection::BookEntryGenerator());
        current->Open();
        FGeneratorBefore = current->AsInteger(QStringLiteral("CURRENT_VALUE"));
    }
    Connection().GetQuery(DMOldAccConnection::SetBookEntryGenerator(AEntryNumber))->ExecSQL();
}

QString TOldAccConnectionModel::SaveBookEntry(TBookEntryLines& ALines, int AEntryNumber) {
    const TOldAccountingTable& table = TOldDiarioOrm::Table();
    auto insert = Connection().GetQuery(DMOldAccConnection::Insert(table, OnConnection(table).Columns));
    const bool assigned = AEntryNumber <= 0;
    int entry = AEntryNumber;
    if (assigned) {
        entry = NextNewEntry();
    } else {
        auto replaced = Connection().GetQuery(DMOldAccConnection::DeleteBookEntry());
        replaced->SetParam(QStringLiteral("prmASIENTO"), entry);
        replaced->ExecSQL();
    }
    try {
        for (const std::unique_ptr<TOldDiarioOrm>& line : ALines) {
            line->Edit();
            line->Field(QStringLiteral("ASIENTO")).SetAsInteger(entry);
            line->Post();
            SetColumnParams(*insert, RecordValues(table, *line));
            insert->ExecSQL();
        }
    } catch (...) {
        // Rows of the entry may stay in the transaction: the next number is read again.
        FNextEntry.reset();
        throw;
    }
    if (FNextEntry && entry >= *FNextEntry) FNextEntry = entry + 1;
    if (assigned) UpdateGenerator(entry);
    auto first = Connection().GetQuery(DMOldAccConnection::FirstJournalOfBookEntry());
    first->SetParam(QStringLiteral("prmASIENTO"), entry);
    first->Open();
    return first->Eof() ? QStringLiteral("0") : first->AsString(QStringLiteral("ID_DIARIO"));
}

bool TOldAccConnectionModel::BookEntryPreviouslyExists(int AJournalId) const {
    auto query = Connection().GetQuery(DMOldAccConnection::JournalExists());
    query->SetParam(QStringLiteral("prmID_DIARIO"), AJournalId);
    query->Open();
    return !query->Eof();
}

std::optional<qint64> TOldAccConnectionModel::BookEntryOf(int AJournalId) const {
    auto query = Connection().GetQuery(DMOldAccConnection::BookEntryOfJournal());
    query->SetParam(QStringLiteral("prmID_DIARIO"), AJournalId);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("ASIENTO"))) return std::nullopt;
    return query->AsInteger(QStringLiteral("ASIENTO"));
}

int TOldAccConnectionModel::DeleteCurrentBookEntryFor(int AJournalId) {
    const std::optional<qint64> entry = BookEntryOf(AJournalId);
    if (!entry) return -1;
    auto remove = Connection().GetQuery(DMOldAccConnection::DeleteBookEntry());
    remove->SetParam(QStringLiteral("prmASIENTO"), *entry);
    remove->ExecSQL();
    return static_cast<int>(*entry);
}

QString TOldAccConnectionModel::GetBookEntryFor(int AJournalId) const {
    const std::optional<qint64> entry = BookEntryOf(AJournalId);
    return entry ? QString::number(*entry) : QString();
}

int TOldAccConnectionModel::NextNewEntry() {
    if (!InAccountingTransaction() || !FJournalLocked) return GetNextBookEntryNumber();
    if (!FNextEntry) FNextEntry = GetNextBookEntryNumber();
    return *FNextEntry;
}

void TOldAccConnectionModel::ForgetTransaction() {
    FGeneratorBefore.reset();
    FJournalLocked = false;
    FNextEntry.reset();
    FPushedParties.clear();
    FSavepoint.reset();
}

void TOldAccConnectionModel::StartAccountingSavepoint() {
    if (!InAccountingTransaction())
        throw Exception(QStringLiteral("A savepoint needs a running transaction."));
    Connection().GetQuery({QStringLiteral("SAVEPOINT BOOK_ENTRY")})->ExecSQL();
    FSavepoint = TAtSavepoint{FNextEntry, FPushedParties};
}

void TOldAccConnectionModel::ReleaseAccountingSavepoint() {
    if (!FSavepoint) return;
    Connection().GetQuery({QStringLiteral("RELEASE SAVEPOINT BOOK_ENTRY ONLY")})->ExecSQL();
    FSavepoint.reset();
}

void TOldAccConnectionModel::RollbackToAccountingSavepoint() {
    if (!FSavepoint) return;
    Connection().GetQuery({QStringLiteral("ROLLBACK TO SAVEPOINT BOOK_ENTRY")})->ExecSQL();
    FNextEntry = FSavepoint->NextEntry;
    FPushedParties = FSavepoint->PushedParties;
    FSavepoint.reset();
}

void TOldAccConnectionModel::StartAccountingTransaction() {
    Connection().StartTransaction();
    ForgetTransaction();
}

void TOldAccConnectionModel::CommitAccounting() {
    try {
        Connection().Commit();
    } catch (...) {
        // The engine rolled the transaction back, the generator's new value aside.
        if (FGeneratorBefore)
            Connection().GetQuery(DMOldAccConnection::SetBookEntryGenerator(*FGeneratorBefore))->ExecSQL();
        ForgetTransaction();
        throw;
    }
    ForgetTransaction();
}

void TOldAccConnectionModel::RollbackAccounting() {
    if (!InAccountingTransaction()) return;
    // Set back while the transaction still holds the lock that serialises the entries.
    if (FGeneratorBefore) {
        try {
            Connection().GetQuery(DMOldAccConnection::SetBookEntryGenerator(*FGeneratorBefore))->ExecSQL();
        } catch (const Exception&) {
            // The roll-back below undoes what the transaction could.
        }
    }
    ForgetTransaction();
    Connection().Rollback();
}

void TOldAccConnectionModel::SetAccountingLogin(const QString& AUser, const QString& APlainPassword) {
    InstallationSettings::SetText(UserSetting, AUser);
    StoredSecret::WriteSetting(PasswordSetting, APlainPassword);
}

// The push of one party

namespace {

QString Syncronize(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                   const TAccountingParty& AParty, const TCustomOrm& ARecord, const QString& APrefix) {
    TOldAccConnectionModel model(ADBController, ADisplayFormats, true);
    model.SetAccounting(model.GetConnectionToAccountingEnterprise());
    return model.SyncronizeParty(AParty, ARecord, APrefix);
}

} // namespace

QString SyncronizeCustomerWithAccounting(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         const TCustomerOrm& ACustomer, const QString& APrefix) {
    return Syncronize(ADBController, ADisplayFormats, CustomerParty(), ACustomer, APrefix);
}

QString SyncronizeSupplierWithAccounting(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         const TSupplierOrm& ASupplier, const QString& APrefix) {
    return Syncronize(ADBController, ADisplayFormats, SupplierParty(), ASupplier, APrefix);
}
