// The receivables on a whole enterprise database: the planner writing the instalments
// of an invoice in one transaction (or none of them), the due-dates text, and the model's
// load, save, filter, delete and attached files.
#include "ControllerEventsCreator.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "FinanceSearchTexts.h"
#include "ModelEventsCollection.h"
#include "ModelToolsSearchs.h"
#include "NumbersByHand.h"
#include "ReceivablesTestData.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

QString Failure(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("no failure");
}

class ReceivablesDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Setup = NewReceivablesSetup(Db);
        AddCustomer("C1", "Customer one", "NULL", "NULL");
        AddCustomer("C5", "Pays on the 5th", "5", "12");
        AddForm("P3", "3", "30", "30", "NULL");
        AddForm("PL", "15", "NULL", "NULL", "'1,2,3,4,5,6,7,8,9,10,11,12,13,14,15'");
        AddTestInvoiceSeries(Db);
    }

    void AddCustomer(const QString& ACode, const QString& AName, const QString& APayDay,
                     const QString& AMonth) {
        AddTestCustomer(Db, ACode, AName, APayDay, AMonth);
    }
    void AddForm(const QString& ACode, const QString& APayments, const QString& AFirst, const QString& ARate,
                 const QString& AFree) {
        AddTestPaymentForm(Db, ACode, APayments, AFirst, ARate, AFree);
    }
    void AddInvoice(const QString& AId, const QString& ACustomer, const QString& AForm,
                    const QString& ATotal) {
        AddTestInvoice(Db, AId, ACustomer, AForm, ATotal);
    }

    qint64 Counter(const QString& ASeries) {
        return Db.Count("SELECT COALESCE(COUNTER, 0) FROM SERIES WHERE CD_SERIES = :prmS",
                        {{"prmS", ASeries}});
    }
    qint64 Receivables() { return Db.Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"); }

    EnterpriseCopy Db;
    std::unique_ptr<TSetup> Setup;
};

TEST_F(ReceivablesDatabaseTest, AnInvoiceOfThreeInstalmentsWritesThreeNumberedReceivablesOnce) {
    AddInvoice("I1", "C1", "P3", "100.00");
    const qint64 counter = Counter("ES1");
    QString initial;
    {
        TWorkflowsController workflow(*Setup);
        workflow.SetDocumentType("EVT_COL");
        initial = workflow.GetInitialState();
    }
    ASSERT_FALSE(initial.isEmpty());

    TEventsCreatorController planner(*Setup);
    const QList<TIdDocument> made = planner.InvoiceSlsToEventCollection("I1");
    ASSERT_EQ(made.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const TIdDocument& one = made.at(i);
        EXPECT_EQ(one.NUMBER_TARGET, counter + 1 + i);
        EXPECT_EQ(one.TEXT_TARGET, TIdDocument::DocumentText("ES1", one.NUMBER_TARGET));
        EXPECT_EQ(one.CD_SERIE_TARGET, "ES1");
        EXPECT_EQ(one.TEXT_ORIGIN, "F1/0000007");
        EXPECT_EQ(one.TYPE_ORIGIN, "Factura (vta)");
        EXPECT_EQ(one.TYPE_TARGET, "Evento Cobro");
        EXPECT_EQ(one.DS_DOCUMENT, "(C1)  Customer one");
        EXPECT_EQ(one.MODULE_TARGET, TAppModule::amEventsCollection);
        EXPECT_EQ(one.IMP_TOTAL_TARGET, TFixed::FromInteger(-1));
    }
    EXPECT_EQ(made.at(2).IMP_NET_TARGET.ToString(), "33.3400");
    EXPECT_EQ(Counter("ES1"), counter + 3);
    EXPECT_EQ(Db.Column("SELECT DISTINCT CD_DOC_STATE FROM EVENTS_COLLECTION"), QStringList{initial});
    EXPECT_EQ(
        Db.Column("SELECT SUM(IMP_EVENT) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = 'I1'").value(0).toDouble(),
        100.0);
    EXPECT_EQ(Db.Column("SELECT IBAN FROM EVENTS_COLLECTION").value(0), "ES11");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVT_COL_STATES"), 0);

    // A second run, a double click or another caller, is refused and writes nothing.
    EXPECT_EQ(Failure([&] { planner.InvoiceSlsToEventCollection("I1"); }),
              "La factura ya tiene eventos de cobro.");
    EXPECT_EQ(Receivables(), 3);
    EXPECT_EQ(Counter("ES1"), counter + 3);
}

// An invoice stored with a total of 4,409.385 shows and prints 4.409,39: its receivables add
// up to that, not to a cent less.
TEST_F(ReceivablesDatabaseTest, TheReceivablesAddUpToTheTotalTheInvoiceShows) {
    AddInvoice("I1", "C1", "P3", "4409.385");
    const QList<TIdDocument> made = TEventsCreatorController(*Setup).InvoiceSlsToEventCollection("I1");
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(Db.Column("SELECT IMP_EVENT FROM EVENTS_COLLECTION ORDER BY NM_EVT_COL"),
              (QStringList{"1469.800", "1469.800", "1469.790"}));
    const TFixed total = TFixed::Parse(Db.Column("SELECT IMP_TOTAL FROM INVOICES_SLS").value(0));
    const TFixed receivables =
        TFixed::Parse(Db.Column("SELECT SUM(IMP_EVENT) FROM EVENTS_COLLECTION").value(0));
    EXPECT_EQ(FormatFixed(QStringLiteral("#,##0.00"), total, QLocale(QLocale::Spanish, QLocale::Spain)),
              QStringLiteral("4.409,39"));
    EXPECT_EQ(FormatFixed(QStringLiteral("#,##0.00"), receivables, QLocale(QLocale::Spanish, QLocale::Spain)),
              QStringLiteral("4.409,39"));
    EXPECT_EQ(receivables, RoundToCents(total));
}

TEST_F(ReceivablesDatabaseTest, AFailureOnAnyReceivableWritesNoneAndLeavesTheCounter) {
    AddInvoice("I1", "C1", "P3", "100.00");
    const qint64 counter = Counter("ES1");
    TDBController& db = Db.DB();
    db.ExecuteDirect("CREATE EXCEPTION E_THIRD_RECEIVABLE 'third receivable refused'");
    db.ExecuteDirect(
        "CREATE TRIGGER TR_THIRD_RECEIVABLE FOR EVENTS_COLLECTION BEFORE INSERT AS BEGIN "
        "IF (NEW.ID_INV_SLS = 'I1' AND (SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = 'I1') = 2) "
        "THEN EXCEPTION E_THIRD_RECEIVABLE; END");
    TEventsCreatorController planner(*Setup);
    EXPECT_NE(Failure([&] { planner.InvoiceSlsToEventCollection("I1"); }), "no failure");
    EXPECT_EQ(Receivables(), 0);
    EXPECT_EQ(Counter("ES1"), counter);

    // The caller's transaction: the planner joins it, and its rollback takes everything back.
    AddInvoice("I2", "C1", "P3", "100.00");
    {
        TTransaction caller(*Setup->DBController(), TIsolation::ReadCommitted);
        EXPECT_EQ(planner.InvoiceSlsToEventCollection("I2").size(), 3);
        EXPECT_TRUE(Setup->DBController()->InTransaction());
    }
    EXPECT_EQ(Receivables(), 0);
    EXPECT_EQ(Counter("ES1"), counter);
    EXPECT_EQ(planner.InvoiceSlsToEventCollection("I2").value(0).NUMBER_TARGET, counter + 1);
}

TEST_F(ReceivablesDatabaseTest, WhatStopsThePlannerBeforeAnythingIsWritten) {
    TEventsCreatorController planner(*Setup);
    QStringList messages;
    planner.SetOnShowMessage([&messages](const QString& AText) { messages << AText; });

    AddInvoice("I0", "C1", "", "10.00");
    EXPECT_TRUE(planner.InvoiceSlsToEventCollection("I0").isEmpty());
    EXPECT_EQ(messages, QStringList{"No existe ninguna Forma de Pago asociada"});

    AddForm("PX", "NULL", "NULL", "NULL", "'15,x'");
    AddInvoice("IX", "C1", "PX", "10.00");
    EXPECT_TRUE(Failure([&] {
                    planner.InvoiceSlsToEventCollection("IX");
                }).endsWith(" is not a valid Integer value"));

    AddForm("PZ", "0", "30", "30", "NULL");
    AddInvoice("IZ", "C1", "PZ", "10.00");
    EXPECT_EQ(Failure([&] { planner.InvoiceSlsToEventCollection("IZ"); }), "Debe haber al menos un efecto");

    AddInvoice("I1", "C1", "P3", "10.00");
    Db.Exec("UPDATE SERIES SET CD_SERIES_EVENTS = NULL WHERE CD_SERIES = 'F1'");
    EXPECT_EQ(Failure([&] { planner.InvoiceSlsToEventCollection("I1"); }),
              "No se ha asignado una serie de Eventos para la serie F1.");
    EXPECT_EQ(Failure([&] { planner.InvoiceSlsToEventCollection("NONE"); }),
              "Original document not found! NONE");
    EXPECT_EQ(Receivables(), 0);
}

// One planner serves a whole run: it reads the receivables' state and series once, and
// each invoice still gets its own receivables, numbered on, or its own refusal.
TEST_F(ReceivablesDatabaseTest, ARunPlansEveryInvoiceInTurnOnOnePlanner) {
    AddInvoice("I1", "C1", "P3", "100.00");
    AddInvoice("I0", "C1", "", "10.00");
    AddInvoice("I2", "C5", "P3", "90.00");
    const qint64 counter = Counter("ES1");
    TWorkflowsController workflow(*Setup);
    workflow.SetDocumentType("EVT_COL");
    const QString initial = workflow.GetInitialState();

    TInvoiceReceivablesPlanner receivables;
    const std::unique_ptr<IInvoiceReceivables> run = receivables.ForRun(*Setup);
    ASSERT_TRUE(run);
    QStringList messages;
    const TShowMessageEvent show = [&messages](const QString& AText) { messages << AText; };
    EXPECT_EQ(run->InvoiceSlsToEventCollection(*Setup, "I1", show).size(), 3);
    EXPECT_TRUE(run->InvoiceSlsToEventCollection(*Setup, "I0", show).isEmpty());
    EXPECT_EQ(messages, QStringList{"No existe ninguna Forma de Pago asociada"});
    EXPECT_EQ(Failure([&] { run->InvoiceSlsToEventCollection(*Setup, "I1", show); }),
              "La factura ya tiene eventos de cobro.");
    const QList<TIdDocument> second = run->InvoiceSlsToEventCollection(*Setup, "I2", show);
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second.at(0).NUMBER_TARGET, counter + 4);
    EXPECT_EQ(second.at(0).CD_SERIE_TARGET, "ES1");
    EXPECT_EQ(Counter("ES1"), counter + 6);
    EXPECT_EQ(Receivables(), 6);
    EXPECT_EQ(Db.Column("SELECT DISTINCT CD_DOC_STATE FROM EVENTS_COLLECTION"), QStringList{initial});
    // The second invoice's customer pays on the 5th.
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_INV_SLS = 'I2' "
                       "AND EXTRACT(DAY FROM DTE_DUE) <> 5"),
              0);
    EXPECT_EQ(run->GetDS_DUE_DATES(*Setup, "C5", QDateTime(QDate(2025, 10, 20), QTime()), "P3", {}),
              "2026-01-052026-02-052026-03-05");
}

TEST_F(ReceivablesDatabaseTest, TheDueDatesTextKeepsTheWholeDatesThatFit) {
    TEventsCreatorController planner(*Setup);
    QStringList messages;
    planner.SetOnShowMessage([&messages](const QString& AText) { messages << AText; });
    EXPECT_EQ(planner.GetDS_DUE_DATES("C5", QDate(2025, 10, 20), "P3"), "2026-01-052026-02-052026-03-05");
    EXPECT_TRUE(messages.isEmpty());
    // Nothing is read without a form: an unknown customer does not matter.
    EXPECT_EQ(planner.GetDS_DUE_DATES("NOBODY", QDate(2025, 10, 20), "  "), "");

    const QString text = planner.GetDS_DUE_DATES("C1", QDate(2025, 1, 1), "PL");
    EXPECT_EQ(text.size(), 120);
    EXPECT_TRUE(text.startsWith("2025-01-022025-01-03"));
    EXPECT_TRUE(text.endsWith("2025-01-13"));
    EXPECT_EQ(messages.size(), 1);

    // Through the interface the invoices see.
    TInvoiceReceivablesPlanner receivables;
    EXPECT_EQ(receivables.GetDS_DUE_DATES(*Setup, "C5", QDateTime(QDate(2025, 10, 20), QTime()), "P3", {}),
              "2026-01-052026-02-052026-03-05");
}

class EventsColModelTest : public ReceivablesDatabaseTest {
protected:
    void SetUp() override {
        ReceivablesDatabaseTest::SetUp();
        Db.Exec("INSERT INTO CURRENCIES (CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, FACTOR) "
                "VALUES ('XA1', 'A', 1, 2, 1)");
        Db.Exec("INSERT INTO CURRENCIES (CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, FACTOR) "
                "VALUES ('XB1', 'B', 1, 2, 1)");
        Db.Exec(
            "INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK, IBAN) VALUES ('B1', 'Our bank', 'ES99OURS')");
        Db.Exec(
            "INSERT INTO REMITTANCES_SLS (ID_REM_SLS, CD_DOC_STATE, TABULATED) VALUES (7, 'IN_COURSE', 'N')");
        Model = std::make_unique<TEventsColModel>(*Setup->DBController(), Setup->DisplayFormats(), true);
        Series = std::make_unique<TSeriesController>(*Setup);
    }

    struct TRow {
        const char* Id;
        const char* Series;
        int Number;
        const char* Customer;
        const char* Currency;
        QDateTime Due;
        const char* Iban;
        const char* OurIban;
        int Remittance; // 0: none
    };

    void Add(const TRow& ARow) {
        TEventCollectionOrm receivable(Setup->DisplayFormats());
        receivable.New();
        receivable.Field("ID_EVT_COL").SetAsString(ARow.Id);
        receivable.Field("CD_SERIES").SetAsString(ARow.Series);
        receivable.Field("NM_EVT_COL").SetAsInteger(ARow.Number);
        receivable.Field("DTE_EVT_COL").SetAsDateTime(QDateTime(QDate(2025, 1, 1), QTime()));
        receivable.Field("DTE_DUE").SetAsDateTime(ARow.Due);
        receivable.Field("CD_DOC_STATE").SetAsString("IN_COURSE");
        receivable.Field("CD_CUSTOMER").SetAsString(ARow.Customer);
        receivable.Field("CD_CURRENCY").SetAsString(ARow.Currency);
        receivable.Field("IBAN").SetAsString(ARow.Iban);
        receivable.Field("EMP_IBAN").SetAsString(ARow.OurIban);
        if (ARow.Remittance) receivable.Field("ID_REM_SLS").SetAsInteger(ARow.Remittance);
        receivable.Field("IMP_EVENT").SetAsFixed(TFixed::Parse(u"12.5"));
        receivable.Field("NOTES").SetAsString("Line one\nline two");
        receivable.Post();
        WithNumbersByHand(Model->DBController(), receivable.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { Model->SaveDocument(*Series, receivable, TNumbering::nmKeep, true); });
    }

    QStringList Listed() {
        QStringList ids;
        for (TQuery& list = Model->List(); !list.Eof(); list.Next())
            ids << list.AsString("ID_EVT_COL");
        return ids;
    }

    std::unique_ptr<TEventsColModel> Model;
    std::unique_ptr<TSeriesController> Series;
};

TEST_F(EventsColModelTest, TheFilterNarrowsTheListWithBoundConditions) {
    const QDateTime day(QDate(2025, 3, 10), QTime());
    Add({"R1", "ES2", 1, "C1", "XA1", day, "ES11", "ES99OURS", 7});
    Add({"R2", "ES1", 5, "C1", "XB1", day.addSecs(3600 * 15), "ES22", "ES98OTHER", 0});
    Add({"R3", "ES1", 2, "C5", "XA1", day.addDays(1), "ES11", "ES99OURS", 0});
    Add({"R4", "ES1", 9, "C1", "XA1", day.addDays(-1), "ES33", "", 0});

    struct TCase {
        const char* Name;
        std::function<void(TFilterDocsSlsOrm&)> Set;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"no filter: every one by series and number", nullptr, {"R3", "R2", "R4", "R1"}},
        {"all fields empty", [](TFilterDocsSlsOrm&) {}, {"R3", "R2", "R4", "R1"}},
        {"number since, any series",
         [](TFilterDocsSlsOrm& f) { f.FNM_DOC_SINCE->SetAsInteger(2); },
         {"R3", "R2", "R4"}},
        {"customer and currency",
         [](TFilterDocsSlsOrm& f) {
             f.FCD_CUSTOMER->SetAsString("C1");
             f.FCD_CURRENCY->SetAsString("XA1");
         },
         {"R4", "R1"}},
        {"remittance", [](TFilterDocsSlsOrm& f) { f.FID_REMITTANCE->SetAsInteger(7); }, {"R1"}},
        {"due on that day, whatever the time",
         [day](TFilterDocsSlsOrm& f) { f.FDTE_DUE_SINCE->SetAsDateTime(day.addSecs(60)); },
         {"R2", "R1"}},
        {"the customer's bank account",
         [](TFilterDocsSlsOrm& f) { f.FCD_HIS_BANK->SetAsString("ES11"); },
         {"R3", "R1"}},
        {"the enterprise's bank", [](TFilterDocsSlsOrm& f) { f.FCD_BANK->SetAsString("B1"); }, {"R3", "R1"}},
        {"a value with a quote stays a value",
         [](TFilterDocsSlsOrm& f) { f.FCD_CUSTOMER->SetAsString("C1' OR 'A' = 'A"); },
         {}},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TFilterDocsSlsOrm> filter;
        if (c.Set) {
            filter = std::make_unique<TFilterDocsSlsOrm>(Setup->DisplayFormats());
            filter->Edit();
            c.Set(*filter);
            filter->Post();
        }
        Model->SetFilter(std::move(filter));
        ASSERT_TRUE(Model->ExecuteSearch(QString()));
        EXPECT_EQ(Listed(), c.Expected) << c.Name;
        EXPECT_FALSE(Model->GetFilterText().contains("C1'")) << c.Name;
    }
}

// The free text narrows the list over the default search definition made at start-up,
// read from the columns themselves and then from the texts the database keeps, and
// together with a filter.
TEST_F(EventsColModelTest, TheSearchTextNarrowsTheList) {
    const QDateTime day(QDate(2025, 3, 10), QTime());
    Add({"R1", "ES1", 1, "C1", "XA1", day, "ES11", "", 0});
    Add({"R2", "ES1", 2, "C1", "XA1", day, "ES22", "", 7});
    Add({"R3", "ES1", 3, "C5", "XA1", day, "ES33", "", 0});
    Add({"R4", "ES1", 4, "C5", "XA1", day, "ES44", "", 0});
    const char* const names[][3] = {{"R1", "Maderas del Norte", "Burgos"},
                                    {"R2", "Maderas del Norte", "Soria"},
                                    {"R3", "Muebles Sur", "Burgos"},
                                    {"R4", "Tapizados Ñandú", "León"}};
    for (const auto& name : names)
        Db.Exec(
            "UPDATE EVENTS_COLLECTION SET DS_CUSTOMER = :prmName, CITY = :prmCity WHERE ID_EVT_COL = :prmId",
            {{"prmName", QString::fromUtf8(name[1])},
             {"prmCity", QString::fromUtf8(name[2])},
             {"prmId", QString::fromLatin1(name[0])}});
    RegisterEventsCollectionListQuery();
    ASSERT_TRUE(CheckSearchDefinitionsAtStartUp(Db.DB(), Setup->DisplayFormats()));

    struct TCase {
        const char* Text;
        bool ByRemittance;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"", false, {"R1", "R2", "R3", "R4"}},
        {"norte", false, {"R1", "R2"}},
        {"NORTE burgos", false, {"R1"}},
        {"burgos", false, {"R1", "R3"}},
        {"ñandú", false, {"R4"}},
        {"nobody here", false, {}},
        {"norte", true, {"R2"}},
    };
    for (bool stored : {false, true}) {
        if (stored) SynchronizeFinanceSearchTexts(Db.DB());
        for (const TCase& c : cases) {
            std::unique_ptr<TFilterDocsSlsOrm> filter;
            if (c.ByRemittance) {
                filter = std::make_unique<TFilterDocsSlsOrm>(Setup->DisplayFormats());
                filter->Edit();
                filter->FID_REMITTANCE->SetAsInteger(7);
                filter->Post();
            }
            Model->SetFilter(std::move(filter));
            ASSERT_TRUE(Model->ExecuteSearch(QString::fromUtf8(c.Text)));
            EXPECT_EQ(Listed(), c.Expected) << c.Text << (stored ? " (kept texts)" : "");
        }
    }
}

TEST_F(EventsColModelTest, AReceivableLoadsAndSavesWithoutLinesAndIsRefusedOverAnotherUsersChange) {
    Add({"R1", "ES1", 1, "C1", "XA1", QDateTime(QDate(2025, 3, 10), QTime()), "ES11", "", 0});
    auto loaded = Model->LoadDocument("R1");
    EXPECT_EQ(loaded->LineCount(), 0);
    EXPECT_EQ(loaded->Field("NOTES").AsString(), "Line one\nline two");
    EXPECT_EQ(loaded->Field("IMP_EVENT").AsFixed().ToString(), "12.5000");
    EXPECT_EQ(loaded->FindField("DS_BANK"), nullptr);

    auto other = Model->LoadDocument("R1");
    loaded->Edit();
    loaded->Field("IMP_EVENT").SetAsFixed(TFixed::Parse(u"1.015"));
    loaded->Post();
    Model->UpdateDocument(*Series, *loaded);
    EXPECT_EQ(Db.Column("SELECT IMP_EVENT FROM EVENTS_COLLECTION").value(0), "1.015");

    other->Edit();
    other->Field("NOTES").SetAsString("Lost?");
    other->Post();
    EXPECT_THROW(Model->UpdateDocument(*Series, *other), EcvDocumentChangedByAnotherUser);
    EXPECT_EQ(Model->LoadDocument("R1")->Field("NOTES").AsString(), "Line one\nline two");
    EXPECT_EQ(Failure([&] { Model->LoadDocument("R9"); }), "Original document not found! R9");
}

TEST_F(EventsColModelTest, AReceivableWithAFileIsNotDeletedAndKeepsItsHistory) {
    Add({"R1", "ES1", 1, "C1", "XA1", QDateTime(QDate(2025, 3, 10), QTime()), "ES11", "", 0});
    Add({"R2", "ES1", 2, "C1", "XA1", QDateTime(QDate(2025, 3, 10), QTime()), "ES11", "", 0});
    for (const char* id : {"R1", "R2"})
        Db.Exec("INSERT INTO EVT_COL_STATES (ID_EVT_COL, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                "VALUES (:prmId, '2025-03-11 10:00', 'IN_COURSE', 'DEFAULT')",
                {{"prmId", id}});
    Db.Exec("INSERT INTO FILES_EVT_COL (ID_EVT_COL, DS_FILE_EVT_COL, DTE_INSERT, BLOB_FILE) "
            "VALUES ('R1', 'note.txt', '2025-03-11', 'x')");

    EXPECT_EQ(Failure([&] { Model->DeleteDocument("R1"); }), TEventsColModel::TextDeleteImpossible);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVT_COL_STATES WHERE ID_EVT_COL = 'R1'"), 1);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM FILES_EVT_COL"), 1);
    Model->RefreshEvtColStates("R1");
    ASSERT_FALSE(Model->StatesEOF());
    EXPECT_EQ(Model->GetCurrentState()->Field("NM_EVT_COL").AsInteger(), 1);

    Model->DeleteDocument("R2");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVT_COL_STATES WHERE ID_EVT_COL = 'R2'"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM EVENTS_COLLECTION"), 1);
    EXPECT_EQ(Failure([&] { Model->DeleteDocument("R2"); }), "Record not found!");
}

TEST_F(EventsColModelTest, FilesExportUnderTheirBaseNameAndByteForByte) {
    Add({"R1", "ES1", 1, "C1", "XA1", QDateTime(QDate(2025, 3, 10), QTime()), "ES11", "", 0});
    QTemporaryDir folder;
    QByteArray bytes(3 * 1024 * 1024, '\0');
    QRandomGenerator(107).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString source = QDir(folder.path()).filePath("drawing.bin");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    TAttachedFiles& files = Model->Files();
    files.SetOwner("R1");
    files.Import(source);
    EXPECT_TRUE(files.ExistsPreviously("drawing.bin"));
    Db.Exec("INSERT INTO FILES_EVT_COL (ID_EVT_COL, DS_FILE_EVT_COL, DTE_INSERT, BLOB_FILE) "
            "VALUES ('R1', '../x.pdf', '2025-03-11', 'pdf')");

    QDir out(QDir(folder.path()).filePath("out"));
    ASSERT_TRUE(out.mkpath("."));
    const QString exported = files.Export(out.path(), files.IdOfName("drawing.bin"));
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == bytes);
    EXPECT_EQ(files.Export(out.path(), files.IdOfName("../x.pdf")), out.filePath("x.pdf"));

    // A clone of the receivable takes copies of its files.
    Add({"R2", "ES1", 2, "C1", "XA1", QDateTime(QDate(2025, 3, 10), QTime()), "ES11", "", 0});
    Model->CloneFiles("R1", "R2");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM FILES_EVT_COL WHERE ID_EVT_COL = 'R2'"), 2);
}

TEST_F(EventsColModelTest, ThePickListsAndReportDatasetsOpenOnTheRealTables) {
    for (const char* key :
         {"CUSTOMERS", "AGENTS", "CURRENCIES", "EVENT_TYPES", "BANKS_ENTERPRISE", "DOC_TYPES", "SERIES",
          "FILTER_SERIES", "FILTER_CUSTOMERS", "FILTER_AGENTS", "FILTER_HIS_BANKS", "FILTER_OUR_BANKS",
          "FILTER_EVENT_TYPES", "FILTER_CURRENCIES"})
        EXPECT_TRUE(Model->OpenLookup(key)->Active()) << key;
    Model->RefreshSeries();
    ASSERT_FALSE(Model->SeriesEOF());
    EXPECT_EQ(Model->GetCurrentSerie()->FDOCUMENT->AsString(), "EVT_COL");
    EXPECT_FALSE(Model->FilterDocStates().isEmpty());
    TEventCollectionOrm fresh(Setup->DisplayFormats());
    fresh.New();
    Model->SetDefaultValues(fresh);
    EXPECT_EQ(fresh.Field("CD_SERIES").AsString(), "ES1");

    Model->InitializeReports();
    EXPECT_EQ(Model->ReportDataSets().size(), size_t(9));
    for (const auto& link : Model->ReportDataSets())
        EXPECT_TRUE(link->DataSet && link->DataSet->Active());
    Model->FinalizeReports();
    EXPECT_TRUE(Model->ReportDataSets().empty());
}

} // namespace
