#include "ModelOldAccConnection.h"

#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.ReportsServer.h"
#include "Corvelan.TextFormat.h"
#include "DMOldAccConnection.h"
#include "ORMCustomer.h"
#include "ORMSupplier.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>

namespace {

const int DefaultServerPort = 3050;
const QString UserSetting = QStringLiteral("OldAccounting/User");
const QString PasswordSetting = QStringLiteral("OldAccounting/Password");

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
    return DecodePassword(
        InstallationSettings::Text(PasswordSetting, EncodePassword(QStringLiteral("plovanite"))));
}

// A set value of the record: null and blank texts are no value.
QString ValueOf(const TCustomOrm& ARecord, const QString& AField) {
    const TOrmField& field = ARecord.Field(AField);
    return field.IsNull() ? QString() : field.AsString();
}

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
    if (FDB.isOpen()) FDB.close();
    FDB = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
}

std::unique_ptr<TQuery> TOldAccConnection::GetQuery(const QStringList& ASQL) const {
    return CreateQuery(FDB, ASQL);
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

// Model

TOldAccConnectionModel::TOldAccConnectionModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FTexts(TLanguageLocation::en_GB),
      FSettings(ADBController.GetQuery(DMOldAccConnection::QConnectOldAccounting())) {
    if (AInitialize) DoInitialize();
}

TOldAccConnectionModel::~TOldAccConnectionModel() = default;

void TOldAccConnectionModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FTexts.ChangeLanguage(DBLanguage());
    Refresh();
    if (!FSettings->Eof() && !FSettings->AsString(QStringLiteral("INI_ADDRESS")).trimmed().isEmpty())
        throw Exception(
            QStringLiteral("This is disconected since we repair this, that now is not with INI Files."));
    FServerName = FSettings->Eof() ? QString() : FSettings->AsString(QStringLiteral("SERVERNAME")).trimmed();
    FDataFolder = FSettings->Eof() ? QString() : FSettings->AsString(QStringLiteral("DATA_FOLDER")).trimmed();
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

std::unique_ptr<TOldAccConnection>
TOldAccConnectionModel::GetConnectionToAccountingEnterprise(const QString& AFileName) const {
    // A name read from the settings never leaves the data folder.
    const QString file = QFileInfo(AFileName.trimmed()).fileName();
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        throw Exception(FormatText(FTexts.TextInvalidDatabaseName, {AFileName}));
    const QString path = QDir(FDataFolder).filePath(file);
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

void TOldAccConnectionModel::SetAccounting(std::unique_ptr<TOldAccConnection> AConnection) {
    FAccounting = std::move(AConnection);
    FLimits.clear();
    if (FAccounting) ReadSubAccountLimits();
}

void TOldAccConnectionModel::ReadSubAccountLimits() {
    auto columns = Connection().GetQuery(DMOldAccConnection::SubAccountColumns());
    for (columns->Open(); !columns->Eof(); columns->Next()) {
        const int chars = static_cast<int>(columns->AsInteger(QStringLiteral("CHARS")));
        const bool raw = WithoutCharacterSet(static_cast<int>(columns->AsInteger(QStringLiteral("CHARSET"))));
        FLimits.insert(columns->AsString(QStringLiteral("COLUMN_NAME")),
                       {chars, raw ? static_cast<int>(columns->AsInteger(QStringLiteral("BYTES"))) : 0});
    }
    if (!FLimits.contains(QStringLiteral("SUBCUENTA"))) throw Exception(FTexts.TextNoSubAccounts);
}

TOldAccConnection& TOldAccConnectionModel::Connection() const {
    if (!FAccounting) throw Exception(FTexts.TextNotConfigured);
    return *FAccounting;
}

QString TOldAccConnectionModel::Fit(const QString& AColumn, const QString& AText) const {
    const auto limit = FLimits.constFind(AColumn);
    if (limit == FLimits.cend()) return AText;
    return CutText(AText, limit->Chars, limit->Bytes);
}

bool TOldAccConnectionModel::SubAccountExists(const QString& ACode) const {
    auto query = Connection().GetQuery(DMOldAccConnection::SubAccountExists());
    query->SetParam(QStringLiteral("prmSUBCUENTA"), ACode.trimmed());
    query->Open();
    return !query->Eof() && !query->IsNull(QStringLiteral("SUBCUENTA"));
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
        values.insert(column, Fit(column, value));
    }
    return values;
}

void TOldAccConnectionModel::UpdateSubAccount(const TCustomOrm& ARecord, const QString& ANameField,
                                              const QString& ACode) {
    const QString code = ACode.trimmed();
    if (!SubAccountExists(code)) throw EcvModelRecordNotFound();
    const QVariantMap values = SubAccountValues(ARecord, ANameField);
    if (values.isEmpty()) return;
    auto update = Connection().GetQuery(DMOldAccConnection::UpdateSubAccount(values.keys()));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        update->SetParam(QStringLiteral("prm") + it.key(), it.value());
    update->SetParam(QStringLiteral("prmSUBCUENTA"), code);
    update->ExecSQL();
}

void TOldAccConnectionModel::InsertSubAccount(const TCustomOrm& ARecord, const QString& ANameField,
                                              const QString& ACode) {
    const QVariantMap values = SubAccountValues(ARecord, ANameField);
    auto insert = Connection().GetQuery(DMOldAccConnection::InsertSubAccount(values.keys()));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert->SetParam(QStringLiteral("prm") + it.key(), it.value());
    insert->SetParam(QStringLiteral("prmSUBCUENTA"), ACode.trimmed());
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

QString TOldAccConnectionModel::SyncronizeParty(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                                                const QString& APrefix) {
    Connection();
    const QString key = ValueOf(ARecord, AParty.KeyField);
    QString code = SubAccountCode(ARecord);
    if (code.isEmpty()) code = APrefix.trimmed() + key.trimmed();
    // A code cut to fit could name another party's subaccount.
    const TColumnLimit limit = FLimits.value(QStringLiteral("SUBCUENTA"));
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
        UpdateSubAccount(ARecord, AParty.NameField, code);
    else
        InsertSubAccount(ARecord, AParty.NameField, code);

    auto write = DBController().GetQuery(DMOldAccConnection::WriteAccounting(AParty.Table, AParty.KeyField));
    write->SetParam(QStringLiteral("prmACCOUNTING"), code);
    write->SetParam(QStringLiteral("prmKEY"), key);
    write->ExecSQL();
    transaction.Commit();
    return code;
}

void TOldAccConnectionModel::SetAccountingLogin(const QString& AUser, const QString& APlainPassword) {
    const QString file = InstallationSettings::SettingsFileName();
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(UserSetting, AUser);
        settings.setValue(PasswordSetting, EncodePassword(APlainPassword));
        settings.sync();
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
