#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Fixed.h"
#include "IntlOldAccConnection.h"
#include "ORMConnectOldAccounting.h"
#include "ORMOldAccounting.h"

#include <QHash>
#include <QSqlDatabase>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCustomerOrm;
class TCustomersModel;
class TSupplierOrm;

// An open connection to a database of the older accounting application, under a name
// of its own; closed and removed with the object (a transaction still open is rolled
// back). An empty host opens the file on this machine.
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

    // One explicit transaction at a time; statements prepared within it are kept for it.
    void StartTransaction();
    // A refused commit is rolled back before the refusal is raised.
    void Commit();
    void Rollback();
    bool InTransaction() const { return FInTransaction; }

private:
    QString FName;
    QSqlDatabase FDB;
    bool FInTransaction = false;
};

// What the push needs of a party's table.
struct TAccountingParty {
    QString Table;     // CUSTOMERS
    QString KeyField;  // CD_CUSTOMER
    QString NameField; // DS_CUSTOMER
};
const TAccountingParty& CustomerParty();
const TAccountingParty& SupplierParty();

// One VAT type of the accounting company: the percentages of its subaccount, rounded to
// two decimals, with the subaccount and the concept the journal lines take.
struct TVATType {
    TFixed PRC_VAT;
    TFixed PRC_CHRG;
    QString SUBACCOUNT;
    QString CONCEPT;
};

// The lines of one journal entry, in the order of their line numbers.
using TBookEntryLines = std::vector<std::unique_ptr<TOldDiarioOrm>>;

// The link to the older accounting application: its settings row in the enterprise
// database, connections to its accounting databases, the push of customers and
// suppliers into their subaccounts (SUBCTAS), the accounts and subaccounts as records
// and the journal (DIARIO) of the accounting company.
//
// The account of the connection is an installation setting: "OldAccounting/User"
// ("SYSDBA") and "OldAccounting/Password", stored encoded (EncodePassword). A server
// (SERVERNAME "host" or "host/port") must answer within "OldAccounting/ConnectTimeoutSeconds" (3).
//
// The tables of the accounting database are read and written by explicit statements on
// the connection held; nothing stays open between two operations. A journal entry is
// one transaction on that connection (StartAccountingTransaction ... CommitAccounting).
class TOldAccConnectionModel : public TDBCustomModel {
public:
    TOldAccConnectionModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize);
    ~TOldAccConnectionModel() override;

    // Reads the settings row; a set INI_ADDRESS is refused (SetPropertyValues).
    void DoInitialize() override;
    // The same without the refusal: for the screen that lets the user empty INI_ADDRESS.
    void ReadSettings();
    void InitializeReports() override {}
    const TIntlOldAccConnection& Texts() const { return FTexts; }

    bool TableIsEmpty() const;
    std::unique_ptr<TConnectOldAccountingOrm> GetCurrent() const;
    void Refresh();
    const QString& ServerName() const { return FServerName; }
    const QString& DataFolder() const { return FDataFolder; }
    // Writes the record over the settings row, DTT_UPDATE the moment of the save; refused
    // when another user saved the row since the record's DTT_UPDATE.
    void Save(const TConnectOldAccountingOrm& ARecord);
    // Configuration through an INI file is not supported: always raises.
    [[noreturn]] static void SetPropertyValues(const QString& AIniFileName);
    // The accounting databases the control database offers (cdsDBS_AVAILABLE, column
    // DB_NAME); no control database is read, so the list stays empty.
    const QStringList& DBsAvailable() const { return FDBsAvailable; }
    // The file name a database name stands for: its base name; "", "." and ".." are refused.
    QString DatabaseFileName(const QString& AName) const;

    // A new open connection to the accounting database of that file name in the data
    // folder of the settings; without a name, the first one of the settings.
    std::unique_ptr<TOldAccConnection> GetConnectionToAccountingEnterprise(const QString& AFileName) const;
    std::unique_ptr<TOldAccConnection> GetConnectionToAccountingEnterprise() const;
    // Takes the connection every operation on the accounting database runs on (the one
    // held is closed) and prepares the statements on it (DoInitializeOlderAccounting).
    void SetAccounting(std::unique_ptr<TOldAccConnection> AConnection);
    TOldAccConnection* Accounting() const { return FAccounting.get(); }
    // Reads which of the records' columns the connection's tables have, and their widths;
    // the statements name only those columns. A database without SUBCTAS is refused.
    void DoInitializeOlderAccounting();

    // The code is compared without surrounding blanks.
    bool CustomerExistsInAccounting(const QString& ACode) const { return SubAccountExists(ACode); }
    bool SupplierExistsInAccounting(const QString& ACode) const { return SubAccountExists(ACode); }
    // The subaccount of the party's ACCOUNTING takes the party's values that are set;
    // "Record not found!" when there is none.
    void UpdateCustomerInAccounting(const TCustomerOrm& ACustomer);
    void UpdateSupplierInAccounting(const TSupplierOrm& ASupplier);
    void InsertCustomerInAccounting(const TCustomerOrm& ACustomer);
    void InsertSupplierInAccounting(const TSupplierOrm& ASupplier);

    // The subaccount code of a party: its ACCOUNTING without blanks, or APrefix and the
    // party's code when ACCOUNTING is empty.
    QString PartyAccountCode(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                             const QString& APrefix) const;
    // Pushes a stored party into its subaccount (inserted or updated) and stores its
    // PartyAccountCode in the party's row; returns that code. The party's row is found by
    // its code and locked before the accounting database is written; only ACCOUNTING is
    // written back. Within an accounting transaction the code is kept for the party's key
    // (PushedInTransaction) until the transaction ends.
    QString SyncronizeParty(const TAccountingParty& AParty, const TCustomOrm& ARecord,
                            const QString& APrefix);
    // The account code the running accounting transaction pushed that party's key to; none
    // outside a transaction or before the party's push.
    std::optional<QString> PushedInTransaction(const QString& AKey) const;
    // Pushes every customer of the list from its first row, both databases committed
    // every hundred customers and at a failure, so that those pushed before stay pushed.
    // AStep follows each push; false stops the run. Returns the customers pushed.
    int SyncronizeCustomers(TCustomersModel& ACustomers, const QString& APrefix,
                            const std::function<bool(const TCustomOrm&)>& AStep = {});

    // Subaccounts and accounts as records. Get: the row of exactly that code, "Record not
    // found!" without one; the caller owns it. Update: every column of the new record over
    // the row of the old record's code ("Record not found!" without one, "Update
    // Imposible!  There is a problem with this operation" when refused). Insert: every
    // column; a refusal passes on.
    std::unique_ptr<TOldSubCuentaOrm> GetOldSubAccount(const QString& ACode) const;
    void UpdateOldSubAccount(const TOldSubCuentaOrm& ANew, const TOldSubCuentaOrm& AOld);
    void InsertOldSubAccount(const TOldSubCuentaOrm& ARecord);
    bool ExistsOldSubAccount(const QString& ACode) const { return SubAccountExists(ACode); }
    bool ExistsOldSubAccount(const TOldSubCuentaOrm& ARecord) const;
    std::unique_ptr<TOldCuentaOrm> GetOldAccount(const QString& ACode) const;
    void UpdateOldAccount(const TOldCuentaOrm& ANew, const TOldCuentaOrm& AOld);
    void InsertOldAccount(const TOldCuentaOrm& ARecord);
    bool ExistsOldAccount(const QString& ACode) const;
    bool ExistsOldAccount(const TOldCuentaOrm& ARecord) const;

    // The journal. GetOldParametros: the first row of PARAMETROS, owned by the caller;
    // ALock keeps it locked for the transaction, which serialises the entries: while it holds
    // the lock, the entries it writes count on from the highest number read once.
    std::unique_ptr<TOldParametrosOrm> GetOldParametros(bool ALock = false) const;
    // The percentages of a VAT subaccount (0 when missing, which is reported).
    TVATType GetVATType(const QString& ACode) const;
    // MAX(ASIENTO) + 1; 1 for an empty journal.
    int GetNextBookEntryNumber() const;
    // Sets the generator ASIENTO; a roll-back of the accounting transaction sets it back.
    void UpdateGenerator(int AEntryNumber);
    // Writes the lines as one entry, inside the accounting transaction: under AEntryNumber
    // (its rows before are replaced) or, for -1, under the next number, to which the
    // generator is set. Returns the ID_DIARIO of the first line as text.
    QString SaveBookEntry(TBookEntryLines& ALines, int AEntryNumber);
    bool BookEntryPreviouslyExists(int AJournalId) const;
    // Deletes every row of the entry of that row and returns its number; -1, deleting
    // nothing, when no row has the identifier.
    int DeleteCurrentBookEntryFor(int AJournalId);
    // The entry number of that row as text; empty when no row has it.
    QString GetBookEntryFor(int AJournalId) const;

    // The transaction on the accounting connection.
    void StartAccountingTransaction();
    void CommitAccounting();
    // Also sets the generator back when the transaction changed it.
    void RollbackAccounting();
    // One savepoint at a time inside the accounting transaction: the rollback to it undoes
    // what was written after it, and the numbers and pushes the transaction counts on.
    void StartAccountingSavepoint();
    void ReleaseAccountingSavepoint();
    void RollbackToAccountingSavepoint();
    bool InAccountingTransaction() const { return FAccounting && FAccounting->InTransaction(); }

    // Writes the account of the connection into the installation settings.
    static void SetAccountingLogin(const QString& AUser, const QString& APlainPassword);

private:
    struct TColumnLimit {
        int Chars = 0;
        int Bytes = 0; // a byte limit only for columns without a character set
    };
    // What the connection's database has of one of the link's tables.
    struct TTableOnConnection {
        QStringList Columns; // the record's columns the table has, in order
        QHash<QString, TColumnLimit> Limits;
    };

    TOldAccConnection& Connection() const;
    const TTableOnConnection& OnConnection(const TOldAccountingTable& ATable) const;
    bool SubAccountExists(const QString& ACode) const;
    bool KeyExists(const TOldAccountingTable& ATable, const QString& ACode) const;
    void SetKey(TQuery& AQuery, const TOldAccountingTable& ATable, const QString& AColumn,
                const QString& ACode) const;
    void UpdateSubAccount(const TCustomOrm& ARecord, const QString& ANameField, const QString& ACode);
    // The update of a subaccount known to exist.
    void WriteSubAccount(const TCustomOrm& ARecord, const QString& ANameField, const QString& ACode);
    void InsertSubAccount(const TCustomOrm& ARecord, const QString& ANameField, const QString& ACode);
    // The mapped SUBCTAS columns that take a set value of the party, cut to their widths.
    QVariantMap SubAccountValues(const TCustomOrm& ARecord, const QString& ANameField) const;
    QString SubAccountCode(const TCustomOrm& ARecord) const;
    QString Fit(const TOldAccountingTable& ATable, const QString& AColumn, const QString& AText) const;
    // Every column the table has of the record, texts cut to their widths.
    QVariantMap RecordValues(const TOldAccountingTable& ATable, const TCustomOrm& ARecord) const;
    void ReadRow(const TOldAccountingTable& ATable, const QString& ACode, TCustomOrm& ARecord) const;
    void UpdateRow(const TOldAccountingTable& ATable, const TCustomOrm& ANew, const TCustomOrm& AOld);
    void InsertRow(const TOldAccountingTable& ATable, const TCustomOrm& ARecord);
    void ReadColumns();
    // A journal identifier's entry number; none when no row has it.
    std::optional<qint64> BookEntryOf(int AJournalId) const;

    TIntlOldAccConnection FTexts;
    std::unique_ptr<TQuery> FSettings;
    QString FServerName;
    QString FDataFolder;
    QStringList FDBsAvailable;
    std::unique_ptr<TOldAccConnection> FAccounting;
    QHash<QString, TTableOnConnection> FTables;
    // The number a new entry of the running accounting transaction takes: MAX(ASIENTO) + 1
    // read once under the journal's lock, then counted on by each entry written.
    int NextNewEntry();
    // What the running accounting transaction learnt, forgotten when it ends.
    void ForgetTransaction();

    // The generator's value before this transaction changed it.
    std::optional<qint64> FGeneratorBefore;
    // PARAMETROS' first row is locked by the running transaction.
    mutable bool FJournalLocked = false;
    std::optional<int> FNextEntry;
    // The account codes of the parties pushed in the running transaction, by party key.
    QHash<QString, QString> FPushedParties;
    // What the savepoint set last finds again when rolled back to.
    struct TAtSavepoint {
        std::optional<int> NextEntry;
        QHash<QString, QString> PushedParties;
    };
    std::optional<TAtSavepoint> FSavepoint;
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
