#pragma once

#include "PartiesDatabase.h"

#include <QTemporaryDir>

#include <memory>

// An enterprise database with customers and suppliers whose accounting link points to a
// stand-in for a database of the older accounting application: a file without a default
// character set (NONE) holding CUENTAS, SUBCTAS, PARAMETROS and DIARIO as the records
// declare them (plus a column NOTAS the link does not know), the generator ASIENTO and a
// trigger giving rows posted with ID_DIARIO -1 their identifier.
class AccountingDatabase : public PartiesDatabase {
public:
    static const QString AccountingFile;

    AccountingDatabase();

    // An open connection on the stand-in.
    TDBController& Accounting() { return *FAccounting; }
    QString AccountingFolder() const { return FAccountingFolder.path(); }
    // The settings row's values (the row with CD_CONTROL = 1).
    void SetLink(const QVariantMap& values);
    void RemoveLink();

    // A SUBCTAS column of a subaccount, as text; empty for none.
    QString SubAccount(const QString& code, const QString& column);
    qint64 SubAccountCount();
    // The number of bytes a SUBCTAS column holds.
    qint64 SubAccountBytes(const QString& code, const QString& column);
    void ExecAccounting(const QString& sql, const QVariantMap& params = {});
    // The first column of the first row of a query on the stand-in; -1 for none or null.
    qint64 AccountingCount(const QString& sql, const QVariantMap& params = {});
    // The PARAMETROS row and the VAT subaccounts 21 % (4770000021), 10 % (4770000010) and
    // 4 % (4770000004); sales on 7000000000.
    void AddBookingSetup();

private:
    QTemporaryDir FAccountingFolder;
    std::unique_ptr<TDBController> FAccounting;
};
