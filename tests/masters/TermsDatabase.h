#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QStringList>

// An enterprise database with discounts, payment forms and currencies, their keys, the tables that
// refer to them and the tables searches, reports and layouts need; no row.
class TermsDatabase {
public:
    TermsDatabase();

    TDBController& DB() { return FTables.DB(); }
    // A second, open connection.
    std::unique_ptr<TDBController> NewController() const { return FTables.NewController(); }
    void Exec(const QString& sql, const QVariantMap& params = {}) { FTables.Exec(sql, params); }
    qint64 Count(const QString& sql, const QVariantMap& params = {}) { return FTables.Count(sql, params); }
    QStringList Column(const QString& sql, const QVariantMap& params = {}) {
        return FTables.Column(sql, params);
    }
    void Insert(const QString& table, const QVariantMap& values) { FTables.Insert(table, values); }

    // The default search definitions of the registered list queries ("DISCOUNTS" among them).
    void WriteDefaultSearchs();
    void AddDiscount(const QString& code, const QString& name, const QString& percentage);
    void AddPaymentForm(const QString& code, const QString& name, const QVariant& payments,
                        const QVariant& firstPayment = {}, const QVariant& rate = {});
    void AddCurrency(const QString& code, const QString& name, const QString& change,
                     const QVariant& updated = {});

private:
    EnterpriseTables FTables;
};
