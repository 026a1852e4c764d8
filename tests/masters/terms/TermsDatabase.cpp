#include "TermsDatabase.h"

#include "MastersListQueries.h"
#include "ModelToolsSearchs.h"

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"),       QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),           QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),           QStringLiteral("SEARCHS"),
    QStringLiteral("DISCOUNTS"),     QStringLiteral("PAYMENT_FORMS"),     QStringLiteral("CUSTOMERS"),
    QStringLiteral("SUPPLIERS"),     QStringLiteral("DISC_DOC_CUSTOMER"), QStringLiteral("DISC_DOC_SUPPLIER"),
    QStringLiteral("CURRENCIES"),    QStringLiteral("PARAMETERS")};

// The documents that only refer to a payment form or a currency here.
const QStringList PaymentFormReferrers{
    QStringLiteral("DELIVERYN_SLS"), QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_SLS"),
    QStringLiteral("INVOICES_PRS"),  QStringLiteral("ORDERS_SLS"),    QStringLiteral("ORDERS_PRS"),
    QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),   QStringLiteral("AGENTS"),
    QStringLiteral("ORDERS_MNF"),    QStringLiteral("TRANSPORTS")};

} // namespace

TermsDatabase::TermsDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    for (const QString& table : PaymentFormReferrers)
        Exec(QStringLiteral("CREATE TABLE %1 (CD_PAYMENT_FORM VARCHAR(3), CD_CURRENCY VARCHAR(3))")
                 .arg(table));
    Exec(QStringLiteral("ALTER TABLE DISCOUNTS ADD CONSTRAINT PK_DISCOUNTS PRIMARY KEY (CD_DISCOUNT)"));
    Exec(QStringLiteral(
        "ALTER TABLE PAYMENT_FORMS ADD CONSTRAINT PK_PAYMENT_FORM PRIMARY KEY (CD_PAYMENT_FORM)"));
    Exec(QStringLiteral("ALTER TABLE CUSTOMERS ADD CONSTRAINT FK_CUSTOMERS_PP_DISCOUNT FOREIGN KEY "
                        "(CD_DISCOUNT_PP) REFERENCES DISCOUNTS (CD_DISCOUNT)"));
    Exec(QStringLiteral("ALTER TABLE AGENTS ADD CONSTRAINT FK_AGENTS_PAYMENT_FORM FOREIGN KEY "
                        "(CD_PAYMENT_FORM) REFERENCES PAYMENT_FORMS (CD_PAYMENT_FORM)"));
}

void TermsDatabase::WriteDefaultSearchs() {
    RegisterMastersListQueries();
    Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
}

void TermsDatabase::AddDiscount(const QString& code, const QString& name, const QString& percentage) {
    Exec(QStringLiteral("INSERT INTO DISCOUNTS (CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, "
                        "FINANCIAL) VALUES (:c, :d, :p, 'N', 'N')"),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), name}, {QStringLiteral("p"), percentage}});
}

void TermsDatabase::AddPaymentForm(const QString& code, const QString& name, const QVariant& payments,
                                   const QVariant& firstPayment, const QVariant& rate) {
    Exec(QStringLiteral("INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, "
                        "FIRST_PAYMENT, RATE_OF_PAYMENT, PROMPT_PAYMENT, REMITTANCES) "
                        "VALUES (:c, :d, :q, :f, :r, 'N', 'N')"),
         {{QStringLiteral("c"), code},
          {QStringLiteral("d"), name},
          {QStringLiteral("q"), payments},
          {QStringLiteral("f"), firstPayment},
          {QStringLiteral("r"), rate}});
}

void TermsDatabase::AddCurrency(const QString& code, const QString& name, const QString& change,
                                const QVariant& updated) {
    Exec(QStringLiteral(
             "INSERT INTO CURRENCIES (CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, "
             "FACTOR, SHORT_CURRENCY) VALUES (:c, :d, :x, 2, :u, 1, :c)"),
         {{QStringLiteral("c"), code},
          {QStringLiteral("d"), name},
          {QStringLiteral("x"), change},
          {QStringLiteral("u"), updated}});
}
