#include "ReceivablesTestData.h"

#include "Corvelan.ORMUser.h"

std::unique_ptr<TSetup> NewReceivablesSetup(TestDatabase& ADb) {
    auto setup = std::make_unique<TSetup>();
    setup->SetDBController(ADb.OpenController());
    TDisplayFormats formats;
    formats.DateFormat = QStringLiteral("yyyy-mm-dd");
    setup->SetDisplayFormats(formats);
    setup->SetLanguage(TLanguageLocation::es_ES);
    auto logged = std::make_unique<TUserOrm>(setup->DisplayFormats());
    logged->New();
    logged->FCD_USER->SetAsString(QStringLiteral("DEFAULT"));
    logged->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    logged->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    logged->Post();
    setup->SetUserLogged(std::move(logged));
    return setup;
}

void AddTestCustomer(TestDatabase& ADb, const QString& ACode, const QString& AName, const QString& APayDay,
                     const QString& AMonthWithoutPayment) {
    ADb.Exec(
        QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, PWD_VERIFIED, "
            "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
            "GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, "
            "NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, "
            "NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PAYDAY_1, "
            "MONTH_WO_PAYMENT_1) VALUES (:prmC, :prmN, 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'E', 'M', 'N', "
            "'N', 'N', 'N', 'PR', 1, 1, 1, 1, 1, 1, 'N', 'N', 'N', %1, %2)")
            .arg(APayDay, AMonthWithoutPayment),
        {{QStringLiteral("prmC"), ACode}, {QStringLiteral("prmN"), AName}});
}

void AddTestPaymentForm(TestDatabase& ADb, const QString& ACode, const QString& APayments,
                        const QString& AFirst, const QString& ARate, const QString& AFreeDates) {
    ADb.Exec(QStringLiteral("INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, PROMPT_PAYMENT, "
                            "REMITTANCES, QTY_PAYMENTS, FIRST_PAYMENT, RATE_OF_PAYMENT, FREE_DUE_DATES) "
                            "VALUES (:prmC, :prmC, 'N', 'N', %1, %2, %3, %4)")
                 .arg(APayments, AFirst, ARate, AFreeDates),
             {{QStringLiteral("prmC"), ACode}});
}

void AddTestInvoiceSeries(TestDatabase& ADb) {
    ADb.Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, "
                            "CD_SERIES_EVENTS) VALUES ('F1', 'INV_SLS', 'Invoices', 'N', 'Y', 'ES1')"));
}

void AddTestInvoice(TestDatabase& ADb, const QString& AId, const QString& ACustomer, const QString& AForm,
                    const QString& ATotal) {
    ADb.Exec(QStringLiteral(
                 "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_CUSTOMER, "
                 "DS_CUSTOMER, IBAN, ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, "
                 "PRICE_TYPE, CD_PAYMENT_FORM, IMP_TOTAL) VALUES (:prmId, 'F1', "
                 "(SELECT COALESCE(MAX(NM_INV_SLS), 6) + 1 FROM INVOICES_SLS WHERE CD_SERIES = 'F1'), "
                 "'2025-10-20', :prmC, "
                 "(SELECT DS_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = :prmC), 'ES11', 'N', 'N', 'N', "
                 "'IN_COURSE', 'N', 'N', :prmF, %1)")
                 .arg(ATotal),
             {{QStringLiteral("prmId"), AId},
              {QStringLiteral("prmC"), ACustomer},
              {QStringLiteral("prmF"), AForm.isEmpty() ? QVariant() : QVariant(AForm)}});
}
