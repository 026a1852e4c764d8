#pragma once

#include "EnterpriseTables.h"

#include <QString>
#include <QStringList>

// An enterprise database with discounts, payment forms and currencies, their keys, the tables that
// refer to them and the tables searches, reports and layouts need; no row.
class TermsDatabase : public EnterpriseTables {
public:
    TermsDatabase();

    // The default search definitions of the registered list queries ("DISCOUNTS" among them).
    void WriteDefaultSearchs();
    void AddDiscount(const QString& code, const QString& name, const QString& percentage);
    void AddPaymentForm(const QString& code, const QString& name, const QVariant& payments,
                        const QVariant& firstPayment = {}, const QVariant& rate = {});
    void AddCurrency(const QString& code, const QString& name, const QString& change,
                     const QVariant& updated = {});
};
