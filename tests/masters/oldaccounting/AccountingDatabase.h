#pragma once

#include "PartiesDatabase.h"

#include <QTemporaryDir>

#include <memory>

// An enterprise database with customers and suppliers whose accounting link points to a
// stand-in for a database of the older accounting application: a file without a default
// character set (NONE) holding SUBCTAS with its 91 columns.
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

private:
    QTemporaryDir FAccountingFolder;
    std::unique_ptr<TDBController> FAccounting;
};
