#pragma once

#include "Corvelan.DBCustomModel.h"
#include "IntlOldAccConnection.h"
#include "ORMConnectOldAccounting.h"

#include <QHash>
#include <QSqlDatabase>

#include <memory>

class TCustomerOrm;
class TSupplierOrm;

// An open connection to a database of the older accounting application, under a name
// of its own; closed and removed with the object. An empty host opens the file on this
// machine.
class TOldAccConnection {
public:
    // Raises the engine's text when the database cannot be opened.
    TOldAccConnection(const QString& AHost, int APort, const QString& APath, const QString& AUser,
                      const QString& APlainPassword);
    ~TOldAccConnection();
    TOldAccConnection(const TOldAccConnection&) = delete;
    TOldAccConnection& operator=(const TOldAccConnection&) = delete;

    const QSqlDatabase& Database() const { return FDB; }
    std::unique_ptr<TQuery> GetQuery(const QStringList& ASQL) const;

private:
    QString FName;
    QSqlDatabase FDB;
};

// What the push needs of a party's table.
struct TAccountingParty {
    QString Table;     // CUSTOMERS
    QString KeyField;  // CD_CUSTOMER
    QString NameField; // DS_CUSTOMER
};
const TAccountingParty& CustomerParty();
const TAccountingParty& SupplierParty();

// The link to the older accounting application: its settings row in the enterprise
// database, connections to its accounting databases and the push of customers and
// suppliers into their subaccounts (SUBCTAS).
//
// The account of the connection is an installation setting: "OldAccounting/User"
// ("SYSDBA") and "OldAccounting/Password", stored encoded (EncodePassword). A server
// (SERVERNAME "host" or "host/port") must answer within "OldAccounting/ConnectTimeoutSeconds" (3).
class TOldAccConnectionModel : public TDBCustomModel {
public:
    TOldAccConnectionModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize);
    ~TOldAccConnectionModel() override;

    // Reads the settings row; a set INI_ADDRESS is refused.
    void DoInitialize() override;
    void InitializeReports() override {}

    bool TableIsEmpty() const;
    std::unique_ptr<TConnectOldAccountingOrm> GetCurrent() const;
    void Refresh();
    const QString& ServerName() const { return FServerName; }
    const QString& DataFolder() const { return FDataFolder; }

    // A new open connection to the accounting database of that file name in the data
    // folder of the settings; without a name, the first one of the settings.
    std::unique_ptr<TOldAccConnection> GetConnectionToAccountingEnterprise(const QString& AFileName) const;
    std::unique_ptr<TOldAccConnection> GetConnectionToAccountingEnterprise() const;
    // Takes the connection the subaccount operations run on and reads SUBCTAS's columns.
    void SetAccounting(std::unique_ptr<TOldAccConnection> AConnection);
    TOldAccConnection* Accounting() const { return FAccounting.get(); }

    // The code is compared without surrounding blanks.
    bool CustomerExistsInAccounting(const QString& ACode) const { return SubAccountExists(ACode); }
    bool SupplierExistsInAccounting(const QString& ACode) const { return SubAccountExists(ACode); }
    // The subaccount of the party's ACCOUNTING takes the party's values that are set;
    // "Record not found!" when there is none.
    void UpdateCustomerInAccounting(const TCustomerOrm& ACustomer);
    void UpdateSupplierInAccounting(const TSupplierOrm& ASupplier);
    void InsertCustomerInAccounting(const TCustomerOrm& ACustomer);
    void InsertSupplierInAccounting(const TSupplierOrm& ASupplier);

    // Pushes a stored party into its subaccount (inserted or updated) and stores the
    // subaccount code, APrefix and the code when ACCOUNTING is empty, in the party's row;
    // returns that code. The party's row is found by its code and locked before the
    // accounting database is written; only ACCOUNTING is written back.
    QString SyncronizeParty(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                            const QString& APrefix);

    // Writes the account of the connection into the installation settings.
    static void SetAccountingLogin(const QString& AUser, const QString& APlainPassword);

private:
    struct TColumnLimit {
        int Chars = 0;
        int Bytes = 0; // a byte limit only for columns without a character set
    };

    TOldAccConnection& Connection() const;
    bool SubAccountExists(const QString& ACode) const;
    void UpdateSubAccount(const TCustomOrm& ARecord, const QString& ANameField, const QString& ACode);
    void InsertSubAccount(const TCustomOrm& ARecord, const QString& ANameField, const QString& ACode);
    // The mapped SUBCTAS columns that take a set value of the party, cut to their widths.
    QVariantMap SubAccountValues(const TCustomOrm& ARecord, const QString& ANameField) const;
    QString SubAccountCode(const TCustomOrm& ARecord) const;
    QString Fit(const QString& AColumn, const QString& AText) const;
    void ReadSubAccountLimits();

    TIntlOldAccConnection FTexts;
    std::unique_ptr<TQuery> FSettings;
    QString FServerName;
    QString FDataFolder;
    std::unique_ptr<TOldAccConnection> FAccounting;
    QHash<QString, TColumnLimit> FLimits;
};

// Cuts a text to its first AChars characters and, when ABytes is above 0, to as many
// whole characters as fit in ABytes bytes of UTF-8.
QString CutText(const QString& AText, int AChars, int ABytes);

// The push of one party on the enterprise connection: a model on the settings, the
// first accounting database, the push; everything is released afterwards.
QString SyncronizeCustomerWithAccounting(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         const TCustomerOrm& ACustomer, const QString& APrefix);
QString SyncronizeSupplierWithAccounting(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         const TSupplierOrm& ASupplier, const QString& APrefix);
