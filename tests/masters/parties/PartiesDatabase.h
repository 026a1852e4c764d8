#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QVariantMap>

// An enterprise database with customers and suppliers, their addresses and files (numbered
// by the database), the lookup tables their models read, a sales and a purchase quote
// table that refer to them, the default search definitions and the search texts kept
// for them.
class PartiesDatabase : public EnterpriseTables {
public:
    PartiesDatabase();
    // Tests hold the accounting stand-in through this type too.
    virtual ~PartiesDatabase() = default;

    // A customer with the required columns filled and the given ones.
    void AddCustomer(const QString& code, const QVariantMap& values = {});
    void AddSupplier(const QString& code, const QVariantMap& values = {});
    void AddCustomerFile(const QString& code, const QString& name);
    void AddSupplierFile(const QString& code, const QString& name);
    void AddCustAddress(const QString& code);
    void AddSalesQuote(const QString& customer);
    void AddPurchaseQuote(const QString& supplier);
    void AddAgent(const QString& code, bool isGroup);
    void AddSchema(const QString& code, const QString& applyTo);
    // Every delete of a customer row fails from now on.
    void RefuseCustomerDeletes();
    QString Stored(const QString& sql, const QVariantMap& params = {});
};
