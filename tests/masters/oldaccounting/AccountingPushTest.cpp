#include "AccountingDatabase.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"
#include "DMOldAccConnection.h"
#include "ModelCustomers.h"
#include "ModelOldAccConnection.h"
#include "ModelSuppliers.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

class AccountingPush : public ::testing::Test {
protected:
    std::unique_ptr<TCustomerOrm> Customer(const QString& code) {
        return TCustomersModel(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true)
            .LoadCustomer(code);
    }

    std::unique_ptr<TSupplierOrm> Supplier(const QString& code) {
        TSuppliersModel model(FDB.DB(), TDisplayFormats(), true);
        return model.GetCurrent(code);
    }

    QString PushCustomer(const QString& code, const QString& prefix = QStringLiteral("4310")) {
        return SyncronizeCustomerWithAccounting(FDB.DB(), TDisplayFormats(), *Customer(code), prefix);
    }

    QString StoredAccounting(const QString& code) {
        return FDB.Stored(QStringLiteral("SELECT ACCOUNTING FROM CUSTOMERS WHERE CD_CUSTOMER = :c"),
                          {{QStringLiteral("c"), code}});
    }

    AccountingDatabase FDB;
};

TEST(CutText, KeepsWholeCharactersWithinCharactersAndBytes) {
    const QString enye = QString::fromUtf8("Ñ");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes, two UTF-16 units
    struct TCase {
        QString Text;
        int Chars;
        int Bytes;
        QString Expected;
    } cases[] = {
        {QStringLiteral("ABCDE"), 3, 0, QStringLiteral("ABC")},
        {QStringLiteral("ABC"), 10, 10, QStringLiteral("ABC")},
        {QStringLiteral("AB") + enye, 3, 3, QStringLiteral("AB")},
        {QStringLiteral("AB") + enye, 3, 4, QStringLiteral("AB") + enye},
        {QStringLiteral("A") + emoji + QStringLiteral("B"), 2, 0, QStringLiteral("A") + emoji},
        {QStringLiteral("A") + emoji, 5, 4, QStringLiteral("A")},
        {QString(), 5, 5, QString()},
    };
    for (const TCase& c : cases) {
        const QString cut = CutText(c.Text, c.Chars, c.Bytes);
        EXPECT_EQ(cut, c.Expected) << c.Text.toStdString();
        if (c.Bytes > 0) {
            EXPECT_LE(cut.toUtf8().size(), c.Bytes);
        }
    }
}

// Each engine locks the party's row its own way.
TEST(AccountingPushStatements, ThePartyRowIsLockedOnEachEngine) {
    EXPECT_EQ(DMOldAccConnection::LockParty(TDBType::dbtFirebird, "CUSTOMERS", "CD_CUSTOMER").join(' '),
              QStringLiteral("SELECT CD_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = :prmKEY WITH LOCK"));
    EXPECT_EQ(DMOldAccConnection::LockParty(TDBType::dbtMSSQL, "SUPPLIERS", "CD_SUPPLIER").join(' '),
              QStringLiteral(
                  "SELECT CD_SUPPLIER FROM SUPPLIERS WITH (UPDLOCK, ROWLOCK) WHERE CD_SUPPLIER = :prmKEY"));
}

// Insert, then update of the same subaccount: the code trimmed, only set values written.
TEST_F(AccountingPush, InsertsThenUpdatesTheSubaccountOfTheCustomer) {
    FDB.AddCustomer(QStringLiteral(" K7 "), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Muebles Sur")},
                                             {QStringLiteral("ID_FISCAL"), QStringLiteral("B12345678")},
                                             {QStringLiteral("CITY"), QStringLiteral("Sevilla")},
                                             {QStringLiteral("PHONE_1"), QStringLiteral("954000001")},
                                             {QStringLiteral("PHONE_2"), QStringLiteral("954000002")}});
    EXPECT_EQ(PushCustomer(QStringLiteral(" K7 ")), QStringLiteral("4310K7"));
    EXPECT_EQ(StoredAccounting(QStringLiteral(" K7 ")), QStringLiteral("4310K7"));
    EXPECT_EQ(FDB.SubAccountCount(), 1);
    const QString code = QStringLiteral("4310K7");
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("DESCRIPCION")), QStringLiteral("Muebles Sur"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("NIF")), QStringLiteral("B12345678"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("POBLACION")), QStringLiteral("Sevilla"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("TELEFONO")), QStringLiteral("954000001"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("FAX")), QStringLiteral("954000002"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("DIRECCION")), QString());

    // The accounting application's own values stay.
    FDB.ExecAccounting(QStringLiteral("UPDATE SUBCTAS SET ABREVIATURA = 'MSUR', SUMADB = 12.5"));
    FDB.Exec(QStringLiteral("UPDATE CUSTOMERS SET DS_CUSTOMER = 'Muebles del Sur', PHONE_2 = NULL"));
    EXPECT_EQ(PushCustomer(QStringLiteral(" K7 "), QStringLiteral("9999")), code);
    EXPECT_EQ(FDB.SubAccountCount(), 1);
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("DESCRIPCION")), QStringLiteral("Muebles del Sur"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("FAX")), QStringLiteral("954000002"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("ABREVIATURA")), QStringLiteral("MSUR"));
    EXPECT_EQ(FDB.SubAccount(code, QStringLiteral("SUMADB")).toDouble(), 12.5);
}

// A set ACCOUNTING is kept whatever the prefix, and found without its blanks.
TEST_F(AccountingPush, AStoredSubaccountCodeIsUsedWithoutItsBlanks) {
    FDB.AddCustomer(QStringLiteral("C1"), {{QStringLiteral("ACCOUNTING"), QStringLiteral(" 43001 ")},
                                           {QStringLiteral("DS_CUSTOMER"), QStringLiteral("New name")}});
    FDB.ExecAccounting(
        QStringLiteral("INSERT INTO SUBCTAS (SUBCUENTA, DESCRIPCION) VALUES ('43001', 'Old')"));
    EXPECT_EQ(PushCustomer(QStringLiteral("C1")), QStringLiteral("43001"));
    EXPECT_EQ(FDB.SubAccountCount(), 1);
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("43001"), QStringLiteral("DESCRIPCION")),
              QStringLiteral("New name"));
    EXPECT_EQ(StoredAccounting(QStringLiteral("C1")), QStringLiteral("43001"));
}

// Columns without a character set hold bytes: a text is cut on a character boundary.
TEST_F(AccountingPush, LongTextsAreCutToWholeCharactersWithinTheColumn) {
    const QString name = QString::fromUtf8("Ñ") + QString(99, QLatin1Char('a'));
    const QString name80 =
        QString(79, QLatin1Char('b')) + QString::fromUtf8("Ñ") + QString(20, QLatin1Char('c'));
    FDB.AddCustomer(QStringLiteral("C1"), {{QStringLiteral("ADDR_LINE_1"), QString(100, QLatin1Char('d'))}});
    FDB.AddCustomer(QStringLiteral("C2"));
    // The names as a screen may hold them, longer than the customer's column.
    for (const auto& [code, text] :
         {std::pair{QStringLiteral("C1"), name}, std::pair{QStringLiteral("C2"), name80}}) {
        auto customer = Customer(code);
        customer->Edit();
        customer->Field(QStringLiteral("DS_CUSTOMER")).SetAsString(text);
        customer->Post();
        SyncronizeCustomerWithAccounting(FDB.DB(), TDisplayFormats(), *customer, QStringLiteral("4310"));
    }
    const QString stored = FDB.SubAccount(QStringLiteral("4310C1"), QStringLiteral("DESCRIPCION"));
    EXPECT_EQ(stored, name.left(79));
    EXPECT_LE(FDB.SubAccountBytes(QStringLiteral("4310C1"), QStringLiteral("DESCRIPCION")), 80);
    EXPECT_FALSE(stored.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("4310C1"), QStringLiteral("DIRECCION")),
              QString(35, QLatin1Char('d')));
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("4310C2"), QStringLiteral("DESCRIPCION")),
              QString(79, QLatin1Char('b')));
}

TEST_F(AccountingPush, TheSupplierTakesItsOwnPrefixAndName) {
    FDB.AddSupplier(QStringLiteral("S1"), {{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Maderas Norte")}});
    EXPECT_EQ(SyncronizeSupplierWithAccounting(FDB.DB(), TDisplayFormats(), *Supplier(QStringLiteral("S1")),
                                               QStringLiteral("4000")),
              QStringLiteral("4000S1"));
    EXPECT_EQ(FDB.SubAccount(QStringLiteral("4000S1"), QStringLiteral("DESCRIPCION")),
              QStringLiteral("Maderas Norte"));
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT ACCOUNTING FROM SUPPLIERS WHERE CD_SUPPLIER = 'S1'")),
              QStringLiteral("4000S1"));
}

// A refused push writes on neither side.
TEST_F(AccountingPush, RefusedPushesWriteNothing) {
    FDB.AddCustomer(QStringLiteral("C1"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Stored name")}});
    FDB.AddCustomer(QStringLiteral("LONGCODE12"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Long")}});
    auto unstored = Customer(QStringLiteral("C1"));
    unstored->Edit();
    unstored->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C9"));
    unstored->Post();
    EXPECT_EQ(MessageOf([&] {
                  SyncronizeCustomerWithAccounting(FDB.DB(), TDisplayFormats(), *unstored,
                                                   QStringLiteral("4310"));
              }),
              QStringLiteral("The code \"C9\" is not stored: save it before the accounting push."));
    EXPECT_EQ(MessageOf([&] { PushCustomer(QStringLiteral("LONGCODE12")); }),
              QStringLiteral("The subaccount \"4310LONGCODE12\" does not fit in 10 characters."));
    // Ten characters, eleven bytes in a column without a character set.
    FDB.Exec(QStringLiteral("UPDATE CUSTOMERS SET ACCOUNTING = :a WHERE CD_CUSTOMER = 'C1'"),
             {{QStringLiteral("a"), QString::fromUtf8("43100000Ñ1")}});
    EXPECT_EQ(MessageOf([&] { PushCustomer(QStringLiteral("C1")); }),
              QString::fromUtf8("The subaccount \"43100000Ñ1\" does not fit in 10 characters."));
    EXPECT_EQ(FDB.SubAccountCount(), 0);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE ACCOUNTING IS NOT NULL")), 1);
}

// A link that cannot be used says why, and the customer's ACCOUNTING stays.
TEST_F(AccountingPush, AnUnusableLinkRaisesAndKeepsTheCustomer) {
    FDB.AddCustomer(QStringLiteral("C1"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Stored name")}});
    const auto fails = [this](const QVariantMap& link) {
        FDB.SetLink(link);
        const QString message = MessageOf([this] { PushCustomer(QStringLiteral("C1")); });
        FDB.SetLink({{QStringLiteral("DATA_FOLDER"), FDB.AccountingFolder()},
                     {QStringLiteral("SERVERNAME"), QVariant()},
                     {QStringLiteral("ACCT_DB_0_NAME"), AccountingDatabase::AccountingFile},
                     {QStringLiteral("INI_ADDRESS"), QVariant()}});
        return message;
    };
    const QString missing =
        fails({{QStringLiteral("DATA_FOLDER"), FDB.AccountingFolder() + QStringLiteral("/gone")}});
    EXPECT_TRUE(missing.startsWith(QStringLiteral("The accounting database "))) << missing.toStdString();
    EXPECT_EQ(fails({{QStringLiteral("SERVERNAME"), QStringLiteral("127.0.0.1/1")}}),
              QStringLiteral("The accounting server 127.0.0.1/1 does not answer."));
    EXPECT_EQ(fails({{QStringLiteral("ACCT_DB_0_NAME"), QVariant()}}),
              QStringLiteral("The accounting connection names no accounting database."));
    EXPECT_EQ(fails({{QStringLiteral("ACCT_DB_0_NAME"), QStringLiteral("..")}}),
              QStringLiteral("\"..\" is not a valid accounting database name."));
    EXPECT_EQ(fails({{QStringLiteral("INI_ADDRESS"), QStringLiteral("c:\\conta.ini")}}),
              QStringLiteral("This is disconected since we repair this, that now is not with INI Files."));
    FDB.RemoveLink();
    EXPECT_EQ(MessageOf([this] { PushCustomer(QStringLiteral("C1")); }),
              QStringLiteral("The accounting connection is not configured."));
    EXPECT_EQ(StoredAccounting(QStringLiteral("C1")), QString());
    EXPECT_EQ(FDB.SubAccountCount(), 0);
}

// A file name in the settings never leaves the data folder.
TEST_F(AccountingPush, TheDatabaseNameIsTakenWithoutItsFolder) {
    FDB.AddCustomer(QStringLiteral("C1"));
    FDB.SetLink({{QStringLiteral("ACCT_DB_0_NAME"),
                  QStringLiteral("../elsewhere/") + AccountingDatabase::AccountingFile}});
    EXPECT_EQ(PushCustomer(QStringLiteral("C1")), QStringLiteral("4310C1"));
    EXPECT_EQ(FDB.SubAccountCount(), 1);
}

// The account of the link is a setting; its password is stored encrypted with the
// installation's key.
TEST_F(AccountingPush, TheLoginIsStoredEncrypted) {
    TOldAccConnectionModel::SetAccountingLogin(QStringLiteral("SYSDBA"), QStringLiteral("s3cret-pw"));
    QFile file(InstallationSettings::SettingsFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("s3cret-pw"));
    EXPECT_FALSE(text.contains(EncodePassword(QStringLiteral("s3cret-pw")).toLatin1()));
    EXPECT_TRUE(StoredSecret::IsEncrypted(
        InstallationSettings::Text(QStringLiteral("OldAccounting/Password"), QString())));
    EXPECT_EQ(StoredSecret::ReadSetting(QStringLiteral("OldAccounting/Password")),
              QStringLiteral("s3cret-pw"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // The embedded engine takes any password; the push still runs with the new login.
    FDB.AddCustomer(QStringLiteral("C1"));
    EXPECT_EQ(PushCustomer(QStringLiteral("C1")), QStringLiteral("4310C1"));
}

} // namespace
