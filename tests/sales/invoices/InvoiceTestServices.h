#pragma once

// The receivables planner, the accounting link and the print settings of the tests of
// the invoice screen and the invoice issuing tool.
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "InvoiceReceivables.h"
#include "ORMParameters.h"
#include "SalesBookEntry.h"
#include "TestDatabase.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

// Two receivables per invoice with a payment form; none, with the planner's message,
// without one. Refuses an invoice that has them already.
class TTwoInstalments final : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup& ASetup, const QString& AIdInvoice,
                                                   const TShowMessageEvent& AShowMessage) override {
        TDBController& db = *ASetup.DBController();
        auto form =
            BoundQuery(db, QStringLiteral("SELECT CD_PAYMENT_FORM FROM INVOICES_SLS WHERE ID_INV_SLS = :id"),
                       {{"id", AIdInvoice}});
        form->Open();
        if (form->AsString(QStringLiteral("CD_PAYMENT_FORM")).trimmed().isEmpty()) {
            AShowMessage(QStringLiteral("No existe ninguna Forma de Pago asociada"));
            return {};
        }
        auto made =
            BoundQuery(db, QStringLiteral("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = :id"),
                       {{"id", AIdInvoice}});
        made->Open();
        if (made->Value(0).toInt() > 0)
            throw Exception(QStringLiteral("La factura ya tiene eventos de cobro."));
        QList<TIdDocument> receivables;
        for (int instalment = 1; instalment <= 2; ++instalment) {
            TIdDocument receivable;
            receivable.ID_DOC_ORIGIN = AIdInvoice;
            receivable.ID_DOC_TARGET = AIdInvoice + QStringLiteral("-%1").arg(instalment);
            ExecOn(db,
                   QStringLiteral("INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, ID_INV_SLS) VALUES (:e, :i)"),
                   {{"e", receivable.ID_DOC_TARGET}, {"i", AIdInvoice}});
            receivables << receivable;
        }
        return receivables;
    }
    QString GetDS_DUE_DATES(TSetup&, const QString&, const QDateTime&, const QString&,
                            const TShowMessageEvent&) override {
        return {};
    }
};

// The accounting of the tests: DIARIO rows of two lines per entry, on its own connection.
struct TTestAccounting {
    TestDatabase Db{QStringLiteral("ACCOUNTING")};
    bool Reachable = true;
    bool CommitFails = false;

    TTestAccounting() {
        Db.Exec(QStringLiteral("CREATE TABLE DIARIO (ID_DIARIO INTEGER NOT NULL PRIMARY KEY, ASIENTO INTEGER "
                               "NOT NULL, CONCEPTO VARCHAR(60))"));
    }
    QStringList Rows() {
        return Db.Column(QStringLiteral(
            "SELECT ID_DIARIO || ' ' || ASIENTO || ' ' || CONCEPTO FROM DIARIO ORDER BY ID_DIARIO"));
    }
};

class TTestBookEntry final : public ISalesBookEntry {
public:
    explicit TTestBookEntry(TTestAccounting& AAccounting) : FAccounting(AAccounting) {}

    void SetShowMessage(TShowMessageEvent) override {}
    bool ConnectToAccounting() override {
        if (!FAccounting.Reachable) return false;
        FDB = FAccounting.Db.OpenController();
        return true;
    }
    bool BookEntryPreviouslyExists(int AJournalId) override {
        return Value(QStringLiteral("SELECT COUNT(*) FROM DIARIO WHERE ID_DIARIO = :id"), AJournalId) > 0;
    }
    int DeleteCurrentBookEntryFor(int AJournalId) override {
        const int entry =
            Value(QStringLiteral("SELECT COALESCE(MAX(ASIENTO), -1) FROM DIARIO WHERE ID_DIARIO = :id"),
                  AJournalId);
        ExecOn(*FDB, QStringLiteral("DELETE FROM DIARIO WHERE ASIENTO = :id"), {{"id", entry}});
        return entry;
    }
    QString GenerateSalesBookEntry(const TInvoiceSlsOrm& AInvoice, int AEntryNumber) override {
        const int entry = AEntryNumber == -1
                              ? Value(QStringLiteral("SELECT COALESCE(MAX(ASIENTO), 0) + 1 FROM "
                                                     "DIARIO WHERE ASIENTO > :id"),
                                      0)
                              : AEntryNumber;
        const int first = Value(QStringLiteral("SELECT COALESCE(MAX(ID_DIARIO), 0) + 1 FROM DIARIO WHERE "
                                               "ID_DIARIO > :id"),
                                0);
        const QString text = AInvoice.Field(QStringLiteral("CD_SERIES")).AsString().trimmed() + u'-' +
                             AInvoice.Field(QStringLiteral("NM_INV_SLS")).AsString();
        for (int line = 0; line < 2; ++line)
            ExecOn(*FDB,
                   QStringLiteral("INSERT INTO DIARIO (ID_DIARIO, ASIENTO, CONCEPTO) VALUES (:i, :a, :c)"),
                   {{"i", first + line}, {"a", entry}, {"c", text}});
        return QString::number(first);
    }
    void StartAccountingTransaction() override { FDB->StartTransaction(); }
    void CommitAccounting() override {
        if (FAccounting.CommitFails) {
            FDB->Rollback();
            throw Exception(QStringLiteral("The accounting could not commit."));
        }
        FDB->Commit();
    }
    void RollbackAccounting() override { FDB->Rollback(); }
    void StartSavepoint() override { FDB->ExecuteDirect(QStringLiteral("SAVEPOINT TEST_ENTRY")); }
    void ReleaseSavepoint() override {
        FDB->ExecuteDirect(QStringLiteral("RELEASE SAVEPOINT TEST_ENTRY ONLY"));
    }
    void RollbackToSavepoint() override {
        FDB->ExecuteDirect(QStringLiteral("ROLLBACK TO SAVEPOINT TEST_ENTRY"));
    }

private:
    int Value(const QString& ASql, int AId) {
        auto query = BoundQuery(*FDB, ASql, {{"id", AId}});
        query->Open();
        return query->Value(0).toInt();
    }

    TTestAccounting& FAccounting;
    std::unique_ptr<TDBController> FDB;
};

// The user's print settings of invoices, as the running configuration holds them.
inline void UsePrintSettings(TSetup& ASetup, const QString& AReport, int ACopies) {
    AppConfig = std::make_unique<TConfiguration>(ASetup);
    auto config = std::make_unique<TConfigUserOrm>(ASetup.DisplayFormats());
    config->New();
    config->Field(QStringLiteral("INV_SLS_SHOW_REPORTS")).SetAsString(QStringLiteral("N"));
    config->Field(QStringLiteral("INV_SLS_CD_REPORT")).SetAsString(AReport);
    config->Field(QStringLiteral("INV_SLS_NM_COPIES")).SetAsInteger(ACopies);
    AppConfig->AssignExternalConfigUser(std::move(config));
}

// A design of one page per copy that names itself and the invoice it printed.
inline QByteArray OnePageTemplate(const char* AName) {
    return QStringLiteral(R"(<CorvelanReport version="1" name="%1">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">Design %1 of [INVOICES_SLS.ID_INV_SLS]</Text>
  </PageHeader>
</CorvelanReport>
)")
        .arg(QLatin1String(AName))
        .toUtf8();
}

// The invoice workflow's states in course, ready and accepted, the receivables reduced to
// what the screens and the test planner use of them, and customer C1 with an account.
template <class TDb> void PrepareInvoiceWorkflow(TDb& ADb) {
    for (const auto& [state, step] :
         QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"READY", 2}, {"ACCEPTED", 3}})
        ADb.Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('INV_SLS', :s, :n)",
                 {{"s", state}, {"n", step}});
    ADb.DB().ExecuteDirect(QStringLiteral("DROP TABLE EVENTS_COLLECTION"));
    ADb.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE EVENTS_COLLECTION (ID_EVT_COL VARCHAR(32), ID_INV_SLS VARCHAR(32))"));
    ADb.Exec("UPDATE CUSTOMERS SET ACCOUNTING = '4300000001' WHERE CD_CUSTOMER = 'C1'");
}
