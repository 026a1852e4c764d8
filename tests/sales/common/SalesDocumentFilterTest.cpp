// The filter and order-by panels of the sales-document lists over the quote list, on
// a copy of the documents template, driven as a user would.
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ExceptionGuard.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsSls.h"
#include "TestDialogs.h"
#include "ViewFilterDocsSls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

// The catalogues the panel lists, which the documents template leaves out.
void AddCatalogues(DocumentsDatabase& ADb) {
    const QList<QPair<const char*, const char*>> catalogues{
        {"CUSTOMERS", "CUSTOMER"},           {"AGENTS", "AGENT"},        {"ZONES", "ZONE"},
        {"CUSTOMER_TYPES", "CUSTOMER_TYPE"}, {"ROUTES", "ROUTE"},        {"TRANSPORTS", "TRANSPORT"},
        {"PAYMENT_FORMS", "PAYMENT_FORM"},   {"ACTIVITIES", "ACTIVITY"}, {"CURRENCIES", "CURRENCY"}};
    for (const auto& [table, name] : catalogues)
        ADb.Exec(QStringLiteral("CREATE TABLE %1 (CD_%2 VARCHAR(15), DS_%2 VARCHAR(50))")
                     .arg(QLatin1String(table), QLatin1String(name)));
    ADb.Exec("INSERT INTO CUSTOMERS VALUES ('C1', 'First customer')");
    ADb.Exec("INSERT INTO CUSTOMERS VALUES ('C2', 'Second customer')");
}

} // namespace

class SalesDocumentFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        // Series A: 99, 100, 150; series B: 100, 120 — with dates, references and customers.
        const QList<std::tuple<const char*, const char*, int, const char*, const char*, const char*>> quotes{
            {"Q1", "A", 99, "2026-02-28 23:59:00", "A1", "C1"},
            {"Q2", "A", 100, "2026-03-01 14:30:00", "A", "C2"},
            {"Q3", "A", 150, "2026-03-05 00:00:00", "O'Neil", "C1"},
            {"Q4", "B", 100, "2026-02-01 09:00:00", "B7", "C1"},
            {"Q5", "B", 120, "2026-03-02 10:00:00", "AB", "C2"}};
        for (const auto& [id, series, number, date, reference, customer] : quotes) {
            FDb->AddQuote(QLatin1String(id), QLatin1String(series), number);
            FDb->Exec("UPDATE BUDGETS_SLS SET DTE_BDG_SLS = CAST(:d AS TIMESTAMP), HIS_DOCUMENT = :r, "
                      "CD_CUSTOMER = :c WHERE ID_BDG_SLS = :id",
                      {{"d", QLatin1String(date)},
                       {"r", QString::fromUtf8(reference)},
                       {"c", QLatin1String(customer)},
                       {"id", QLatin1String(id)}});
        }
        FModel = std::make_unique<TBudgetsSlsModel>(FDb->DB(), Formats, true);
    }

    void cleanup() {
        FModel.reset();
        FDb.reset();
    }

    // Each criterion is one AND-joined comparison with a bound value, in its fixed order.
    void conditionsNameTheListColumnsAndBindTheValues() {
        QCOMPARE(FModel->GetFilterText(), QString());
        auto filter = std::make_unique<TFilterDocsSlsOrm>(Formats);
        filter->New();
        filter->FNM_DOC_SINCE->SetAsInteger(100);
        filter->FCD_SERIES->SetAsString(QStringLiteral("A"));
        filter->FHIS_DOCUMENT->SetAsString(QStringLiteral("A%"));
        filter->FCD_BANK->SetAsString(QStringLiteral("BK"));
        filter->Post();
        FModel->SetFilter(std::move(filter));
        QCOMPARE(FModel->GetFilterText(), QStringLiteral("AND (B.CD_SERIES = :prmCD_SERIES)\n"
                                                         "AND (B.NM_BDG_SLS >= :prmNM_DOC_SINCE)\n"
                                                         "AND (B.HIS_DOCUMENT LIKE :prmHIS_DOCUMENT)"));
        QCOMPARE(Listed(), QStringList({"Q2"}));
        FModel->SetFilter(nullptr);
        QCOMPARE(Listed(), QStringList({"Q1", "Q2", "Q3", "Q4", "Q5"}));

        // With a search text the conditions follow the text's own.
        FModel->SetStringOfValues(QStringLiteral("UPPER(COALESCE(B.HIS_DOCUMENT, ''))"));
        auto series = std::make_unique<TFilterDocsSlsOrm>(Formats);
        series->New();
        series->FCD_SERIES->SetAsString(QStringLiteral("A"));
        series->Post();
        FModel->SetFilter(std::move(series));
        QCOMPARE(Listed(QStringLiteral("a")), QStringList({"Q1", "Q2"}));
        FModel->SetFilter(nullptr);
        QCOMPARE(Listed(), QStringList({"Q1", "Q2", "Q3", "Q4", "Q5"}));
    }

    void eachCriterionListsWhatItSays_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("number in every series")
            << "NM_DOC_SINCE" << QVariant(100) << QStringList{"Q2", "Q3", "Q4", "Q5"};
        QTest::newRow("date with a time: the whole day")
            << "DTE_SINCE" << QVariant(QDateTime(QDate(2026, 3, 1), QTime(18, 0)))
            << QStringList{"Q2", "Q3", "Q5"};
        QTest::newRow("reference pattern")
            << "HIS_DOCUMENT" << QVariant("A%") << QStringList{"Q1", "Q2", "Q5"};
        QTest::newRow("reference exactly") << "HIS_DOCUMENT" << QVariant("A") << QStringList{"Q2"};
        QTest::newRow("reference with an apostrophe")
            << "HIS_DOCUMENT" << QVariant("O'Neil") << QStringList{"Q3"};
        QTest::newRow("state, joined under the same name")
            << "CD_DOC_STATE" << QVariant("READY") << QStringList{"Q1", "Q2", "Q3", "Q4", "Q5"};
        QTest::newRow("customer") << "CD_CUSTOMER" << QVariant("C2") << QStringList{"Q2", "Q5"};
    }

    void eachCriterionListsWhatItSays() {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QStringList, listed);
        auto filter = std::make_unique<TFilterDocsSlsOrm>(Formats);
        filter->New();
        filter->Field(column).SetAsVariant(value);
        filter->Post();
        FModel->SetFilter(std::move(filter));
        QCOMPARE(Listed(), listed);
    }

    // The panel: the lists, the input boxes with their refusals, the summary, the
    // criteria applied when it is hidden and not before.
    void panelAppliesItsCriteriaWhenHidden() {
        AddCatalogues(*FDb);
        FDb->Exec("UPDATE SERIES SET PRIORITY = 2 WHERE CD_SERIES = 'A'");
        FDb->Exec("UPDATE SERIES SET PRIORITY = 1, ACTIVE = 'N' WHERE CD_SERIES = 'M'");
        FDb->Exec("UPDATE SERIES SET PRIORITY = 0 WHERE CD_SERIES = 'B'");
        QWidget screen;
        auto* panel =
            new TFilterDocsSlsPanel(Formats, FModel->FilterLookups(), TLanguageLocation::es_ES, &screen);
        QStringList messages;
        int applied = 0;
        panel->SetOnShowMessage([&messages](const QString& AText) { messages << AText; });
        panel->SetOnApply([this, &applied](std::unique_ptr<TFilterDocsSlsOrm> AFilter) {
            ++applied;
            FModel->SetFilter(std::move(AFilter));
        });
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QCOMPARE(Items(panel->CodeCombo(QStringLiteral("SERIES"))), QStringList({"B", "A"}));
        QCOMPARE(Items(panel->ComboBoxFilterDS_DOC_STATE), QStringList({"In course", "Ready", "Accepted"}));
        QCOMPARE(Items(panel->DescriptionCombo(QStringLiteral("CUSTOMER"))),
                 QStringList({"First customer", "Second customer"}));

        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("01/03/2026"));
        dialogs->AnswerText(QStringLiteral("31/02/2026"));
        dialogs->AnswerText(QString());
        dialogs->AnswerText(std::nullopt);
        for (int click = 0; click < 4; ++click)
            QTest::mouseClick(panel->EditFilterDTE_SINCE, Qt::LeftButton);
        QCOMPARE(dialogs->Asked, QStringList(4, QStringLiteral("Fecha Documento")));
        QCOMPARE(messages, QStringList(2, QStringLiteral("No se introdujo una fecha válida")));
        QCOMPARE(panel->EditFilterDTE_SINCE->text(), QStringLiteral("01/03/2026"));
        // Not a number: a message, no failure, and the criterion stays as it was.
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        dialogs->AnswerText(QStringLiteral("ten"));
        QTest::mouseClick(panel->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        TExceptionGuard::SetHandler({});
        QVERIFY(failures.isEmpty());
        QCOMPARE(messages.back(), QStringLiteral("«ten» no es un número válido."));
        QVERIFY(panel->Criteria().FNM_DOC_SINCE->IsNull());
        dialogs->AnswerText(QStringLiteral("100"));
        QTest::mouseClick(panel->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        panel->ComboBoxFilterDS_DOC_STATE->setCurrentIndex(1);
        panel->DescriptionCombo(QStringLiteral("CUSTOMER"))->setCurrentIndex(1);
        QCOMPARE(panel->CodeCombo(QStringLiteral("CUSTOMER"))->currentText(), QStringLiteral("C2"));
        QCOMPARE(applied, 0);

        QTest::mouseClick(panel->BtnRollupFilter, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(applied, 1);
        QCOMPARE(panel->TextFilter->text(),
                 QStringLiteral(" | Fecha >= 01/03/2026 | Estado = Ready | Cliente = C2 | Número >= 100 | "));
        QCOMPARE(Listed(), QStringList({"Q2", "Q5"}));

        // Cleared without hiding: the list stays; hidden: the criterion is gone.
        panel->show();
        QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("BtnClearFilterCustomers")),
                          Qt::LeftButton);
        QCOMPARE(panel->CodeCombo(QStringLiteral("CUSTOMER"))->currentIndex(), -1);
        QCOMPARE(Listed(), QStringList({"Q2", "Q5"}));
        for (const char* button : {"BtnClearFilterDTE_SINCE", "BtnClearFilterState"})
            QTest::mouseClick(panel->findChild<QToolButton*>(QLatin1String(button)), Qt::LeftButton);
        panel->hide();
        QCOMPARE(panel->TextFilter->text(), QStringLiteral(" | Número >= 100 | "));
        QCOMPARE(Listed(), QStringList({"Q2", "Q3", "Q4", "Q5"}));

        // Closing the window does not apply the panel again.
        panel->show();
        screen.close();
        QCOMPARE(applied, 2);
    }

    void orderByPanelSortsAndSays() {
        QWidget screen;
        auto* panel =
            new TOrderByDocsSlsPanel(QStringLiteral("NM_BDG_SLS"), QStringLiteral("DTE_BDG_SLS"), &screen);
        QStringList messages;
        panel->SetOnShowMessage([&messages](const QString& AText) { messages << AText; });
        panel->SetOnApply([this](const QList<TOrderField>& AOrder) { FModel->OrderBy() = AOrder; });
        screen.show();
        QTest::mouseClick(panel->RadioBtnOrderByDTE_DOCUMENT, Qt::LeftButton);
        QTest::mouseClick(panel->BtnRollupOrderBy, Qt::LeftButton);
        QCOMPARE(messages, QStringList{"Ordenado por Fecha del Documento"});
        QCOMPARE(panel->TextOrderBy->text(), QStringLiteral("Fecha"));
        QCOMPARE(Listed(), QStringList({"Q4", "Q1", "Q2", "Q5", "Q3"}));

        panel->show();
        panel->RadioBtnOrderByDTE_DOCUMENT->setAutoExclusive(false);
        panel->RadioBtnOrderByDTE_DOCUMENT->setChecked(false);
        panel->hide();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(panel->TextOrderBy->text(), QStringLiteral("Fecha"));
        QVERIFY(FModel->OrderBy().isEmpty());
        QCOMPARE(Listed().size(), 5);
    }

private:
    QStringList Listed(const QString& AText = QString()) {
        FModel->ExecuteSearch(AText);
        QStringList ids;
        for (TQuery& list = FModel->List(); !list.Eof(); list.Next())
            ids << list.AsString(QStringLiteral("ID_BDG_SLS")).trimmed();
        if (!FModel->OrderBy().isEmpty() &&
            FModel->OrderBy().front().FieldName == QLatin1String("DTE_BDG_SLS"))
            return ids;
        ids.sort();
        return ids;
    }

    static QStringList Items(const QComboBox* ACombo) {
        QStringList items;
        for (int index = 0; index < ACombo->count(); ++index)
            items << ACombo->itemText(index);
        return items;
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TBudgetsSlsModel> FModel;
};

QTEST_MAIN(SalesDocumentFilterTest)
#include "SalesDocumentFilterTest.moc"
