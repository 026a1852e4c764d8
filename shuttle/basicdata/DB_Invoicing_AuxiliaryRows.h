#pragma once

// The ready-made rows of the optional catalogues of an enterprise database, in Spanish
// and in English: each row holds the key first, then the other columns in their order.

#include <QList>
#include <QStringList>
#include <QVariant>

struct TAuxiliaryCatalogue {
    const char* Table;
    QStringList Columns; // the key column first
    QList<QVariantList> Spanish;
    QList<QVariantList> English;

    const QList<QVariantList>& Rows(bool ASpanish) const { return ASpanish ? Spanish : English; }
};

namespace InvoicingAuxiliaryRows {

// The update date of every currency row.
QDate CurrencyUpdateDate();

const TAuxiliaryCatalogue& Currencies();
const TAuxiliaryCatalogue& Activities();
const TAuxiliaryCatalogue& AddressTypes();
const TAuxiliaryCatalogue& SupplierTypes();
const TAuxiliaryCatalogue& CustomerTypes();
const TAuxiliaryCatalogue& Discounts();
const TAuxiliaryCatalogue& Zones();
const TAuxiliaryCatalogue& Routes();
const TAuxiliaryCatalogue& Categories();
const TAuxiliaryCatalogue& ContractTypes();
// The code is the only column.
const TAuxiliaryCatalogue& EventTypes();

// The payment forms: code, description, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT,
// PRC_DOWN_PAYMENT, PRC_FINANCING, REMITTANCES, comma-separated; "NULL" leaves a column unset.
const QStringList& PaymentForms(bool ASpanish);

// The purchase and the sales price schema of the language.
struct TSchemaRow {
    QString Code;
    QString Description;
    QString ApplyTo;
};
QList<TSchemaRow> PriceSchemas(bool ASpanish);

} // namespace InvoicingAuxiliaryRows
