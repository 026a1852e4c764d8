// The settlement wizard as a user meets it, on a copy of the whole enterprise database:
// the pending invoices of an agent range, period and series, the default period, the
// checks of the selection, the source kind, the agents button and the drops.
#include "ControllerSettlCommWizard.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.QuerySelectors.h"
#include "DocumentsControllers.h"
#include "FinanceControllers.h"
#include "RecordDrops.h"
#include "SettlementsDatabase.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewSettlCommWizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// A clock standing on one moment; its timers are the manual clock's.
class TDayClock : public TManualClock {
public:
    explicit TDayClock(const QDateTime& ANow) : FNow(ANow) {}
    QDateTime Now() const override { return FNow; }

private:
    QDateTime FNow;
};
using TTestDay = TScopedService<TClock, TDayClock>;

QDateTime At(int AYear, int AMonth, int ADay, int AHour = 0, int AMinute = 0) {
    return QDateTime(QDate(AYear, AMonth, ADay), QTime(AHour, AMinute));
}

void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
}

// The rows of an in-memory table as "column=value" texts of the columns named.
QStringList Rows(const TMemTable& ATable, const QStringList& AColumns) {
    QStringList rows;
    for (int row = 0; row < ATable.RowCount(); ++row) {
        QStringList cells;
        for (const QString& column : AColumns)
            cells << ATable.Text(row, ATable.ColumnOf(column));
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class SettlCommWizardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettlementsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;

    TSettlCommWizardController& Open() {
        FSetup = FDB->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        const int index = FManager->Instantiate(
            TControllerClass::Named(TSettlCommWizardController::ClassName), *FSetup, true);
        return static_cast<TSettlCommWizardController&>(FManager->Controllers(index));
    }

    // The range Y..Y, the series FV and the period typed, then F9.
    static void Select(TSettlCommWizardController& AWizard, const QString& ASince, const QString& AUntil) {
        TSettlCommWizardView* view = AWizard.WizardView();
        AWizard.SetAgentSince(QStringLiteral("Y"));
        AWizard.SetAgentUntil(QStringLiteral("Y"));
        AWizard.SetSeries(QStringLiteral("FV"));
        Type(view->EditDTE_INV_SINCE, ASince);
        Type(view->EditDTE_INV_UNTIL, AUntil);
        QTest::keyClick(view->EditDTE_INV_UNTIL, Qt::Key_F9);
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        RegisterFinanceControllers();
    }

    void init() {
        FDB = std::make_unique<SettlementsDatabase>();
        FDB->AddAgent(QStringLiteral("Y"), 5);
        FDB->AddInvoiceSeries(QStringLiteral("FV"));
        FDB->AddLoggedUser();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    // A settlement line naming an invoice hides it; a line without invoice hides nothing.
    void invoicesNamedByASettlementLineAreNotPending() {
        FDB->AddInvoice(QStringLiteral("I-80"), 1, At(2026, 2, 3), QStringLiteral("Y"), QStringLiteral("C1"),
                        QStringLiteral("80.00"));
        FDB->AddInvoice(QStringLiteral("I-45"), 2, At(2026, 2, 4), QStringLiteral("Y"), QStringLiteral("C2"),
                        QStringLiteral("45.25"));
        {
            auto setup = FDB->NewSetup();
            TSeriesController series(*setup);
            TSettlCommissionsModel model(*setup->DBController(), TDisplayFormats(), true);
            auto settlement = NewSettlement(model, series, QStringLiteral("S1"), {10, 20});
            model.SaveDocument(series, *settlement, TNumbering::nmFix, true);
        }
        FDB->Exec(QStringLiteral("UPDATE LIN_STT_CMM SET ID_INV_SLS = 'I-80' WHERE LN_STT_CMM = 1"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM LIN_STT_CMM WHERE ID_INV_SLS IS NULL")), 1);

        TSettlCommWizardController& wizard = Open();
        Select(wizard, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"));
        QCOMPARE(wizard.WizardView()->StatusText(), QString());
        QCOMPARE(Rows(wizard.Model().Agents(), {QStringLiteral("CD_AGENT"), QStringLiteral("DS_AGENT"),
                                                QStringLiteral("IS_GROUP"), QStringLiteral("IMP_SUM_NET")}),
                 QStringList{QStringLiteral("Y|Agent Y|N|45.25")});
        QCOMPARE(
            Rows(wizard.Model().DocsToPay(), {QStringLiteral("CD_AGENT"), QStringLiteral("ID_INV_SLS"),
                                              QStringLiteral("CD_CUSTOMER"), QStringLiteral("IMP_BASE")}),
            QStringList{QStringLiteral("Y|I-45|C2|45.25")});
        QCOMPARE(wizard.WizardView()->LiveGrid->model()->rowCount(), 1);
        QVERIFY(wizard.WizardView()->BtnSelect->isEnabled());
        wizard.CloseView();
    }

    // Invoices stored with a net of 3,886.065 and -1,234.565 show 3.886,07 and -1.234,57: the
    // agent's sum adds up those, as the invoices' rows show them.
    void theAgentsSumAddsUpTheNetsAsTheInvoicesShowThem() {
        int number = 0;
        for (const char* net : {"3886.065", "3886.065", "-1234.565"}) {
            ++number;
            FDB->AddInvoice(QStringLiteral("I-%1").arg(number), number, At(2026, 2, 3 + number),
                            QStringLiteral("Y"), QStringLiteral("C1"), QLatin1String(net));
        }
        TSettlCommWizardController& wizard = Open();
        Select(wizard, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"));
        QCOMPARE(Rows(wizard.Model().Agents(), {QStringLiteral("IMP_SUM_NET")}),
                 QStringList{QStringLiteral("6537.57")});
        wizard.CloseView();
    }

    // The period counts by day; the default one is the previous calendar month.
    void thePeriodRunsByWholeDays() {
        FDB->AddInvoice(QStringLiteral("LAST"), 1, At(2026, 2, 28, 23, 30), QStringLiteral("Y"),
                        QStringLiteral("C1"), QStringLiteral("10"));
        FDB->AddInvoice(QStringLiteral("NEXT"), 2, At(2026, 3, 1), QStringLiteral("Y"), QStringLiteral("C1"),
                        QStringLiteral("20"));
        FDB->AddInvoice(QStringLiteral("FIRST"), 3, At(2026, 2, 1), QStringLiteral("Y"), QStringLiteral("C1"),
                        QStringLiteral("30"));
        TTestDay day(At(2026, 3, 10, 9, 15));
        TSettlCommWizardController& wizard = Open();
        TSettlCommWizardView* view = wizard.WizardView();
        QCOMPARE(view->EditDTE_INV_SINCE->text(), QStringLiteral("01/02/2026"));
        QCOMPARE(view->EditDTE_INV_UNTIL->text(), QStringLiteral("28/02/2026"));
        QCOMPARE(wizard.Filter().Field(QStringLiteral("DTE_INV_UNTIL")).AsDateTime(), At(2026, 2, 28));
        Select(wizard, view->EditDTE_INV_SINCE->text(), view->EditDTE_INV_UNTIL->text());
        QCOMPARE(Rows(wizard.Model().DocsToPay(), {QStringLiteral("ID_INV_SLS")}),
                 (QStringList{QStringLiteral("FIRST"), QStringLiteral("LAST")}));
        // "Fecha" puts back the default after a typed period.
        Type(view->EditDTE_INV_SINCE, QStringLiteral("15/01/2026"));
        QTest::mouseClick(view->BtnDate, Qt::LeftButton);
        QCOMPARE(view->EditDTE_INV_SINCE->text(), QStringLiteral("01/02/2026"));
        wizard.CloseView();

        const QList<std::tuple<QDate, QDate, QDate>> months{
            {QDate(2026, 3, 10), QDate(2026, 2, 1), QDate(2026, 2, 28)},
            {QDate(2025, 1, 15), QDate(2024, 12, 1), QDate(2024, 12, 31)},
            {QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
            {QDate(2026, 8, 1), QDate(2026, 7, 1), QDate(2026, 7, 31)}};
        for (const auto& [today, first, last] : months) {
            const auto [since, until] = TSettlCommWizardController::PreviousMonth(today);
            QCOMPARE(since, QDateTime(first, QTime(0, 0)));
            QCOMPARE(until, QDateTime(last, QTime(0, 0)));
        }
    }

    // The first missing value is told; nothing is read and the last result stays.
    void anIncompleteSelectionIsToldAndReadsNothing() {
        FDB->AddInvoice(QStringLiteral("I-1"), 1, At(2026, 2, 3), QStringLiteral("Y"), QStringLiteral("C1"),
                        QStringLiteral("12.50"));
        TSettlCommWizardController& wizard = Open();
        TSettlCommWizardView* view = wizard.WizardView();
        Select(wizard, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"));
        QCOMPARE(wizard.Model().Agents().RowCount(), 1);

        wizard.SetAgentUntil(QString());
        QTest::keyClick(view->BtnSelect, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe seleccionar al menos un agente"));
        wizard.SetAgentUntil(QStringLiteral("Y"));
        view->EditDTE_INV_SINCE->clear();
        QTest::keyClick(view->BtnSelect, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe indicar una fecha Inicial"));
        Type(view->EditDTE_INV_SINCE, QStringLiteral("01/02/2026"));
        view->EditDTE_INV_UNTIL->clear();
        QTest::keyClick(view->BtnSelect, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe indicar una fecha límite"));
        Type(view->EditDTE_INV_UNTIL, QStringLiteral("28/02/2026"));
        FDB->AddInvoice(QStringLiteral("I-2"), 2, At(2026, 2, 5), QStringLiteral("Y"), QStringLiteral("C1"),
                        QStringLiteral("7.50"));
        wizard.SetSeries(QString());
        QTest::keyClick(view->BtnSelect, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe indicar la SERIE"));
        QCOMPARE(Rows(wizard.Model().Agents(), {QStringLiteral("IMP_SUM_NET")}),
                 QStringList{QStringLiteral("12.5")});
        QVERIFY(view->BtnSelect->isEnabled());
        wizard.CloseView();
    }

    // The source kind names the label and the series screen; the selectors keep listing
    // sales-invoice series.
    void theSourceKindChoosesTheLabelAndTheSeriesScreen() {
        FDB->AddInvoiceSeries(QStringLiteral("FX"));
        FDB->Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                                 "VALUES ('AL9', 'DLN_SLS', 'Albaranes', 'N', 'Y')"));
        FDB->Exec(QStringLiteral("UPDATE PARAMETERS SET DOC_COMMISSIONS = 'dln_sls'"));
        TSettlCommWizardController& wizard = Open();
        TSettlCommWizardView* view = wizard.WizardView();
        QCOMPARE(view->LabelSourceKind->text(), QStringLiteral("Albaranes de Venta"));
        QCOMPARE(view->LabelSource->text(), QStringLiteral("Origen de las liquidaciones:"));
        QStringList listed;
        for (int i = 0; i < view->ComboCD_SERIES->count(); ++i)
            listed << view->ComboCD_SERIES->itemData(i).toString();
        QVERIFY(listed.contains(QStringLiteral("FV")) && listed.contains(QStringLiteral("FX")));
        QVERIFY(!listed.contains(QStringLiteral("AL9")));
        QTest::mouseClick(view->BtnListSeries, Qt::LeftButton);
        QVERIFY(FManager->Search(QStringLiteral("TSeriesDlnSlsController")) >= 0);
        QCOMPARE(FManager->Search(QStringLiteral("TSeriesInvSlsController")), -1);
        wizard.CloseView();

        const QList<std::tuple<const char*, const char*, const char*>> kinds{
            {"ORD_SLS", "Pedidos de Venta", "TSeriesOrdSlsController"},
            {"Ord_Mnf", "Pedidos de Manufacturing", "TSeriesOrdMnfController"},
            {"inv_sls", "Facturas de Venta", "TSeriesInvSlsController"}};
        for (const auto& [kind, caption, screen] : kinds) {
            QCOMPARE(TSettlCommWizardController::SourceCaption(QLatin1String(kind)),
                     QString::fromUtf8(caption));
            QCOMPARE(TSettlCommWizardController::SeriesScreen(QLatin1String(kind)), QLatin1String(screen));
        }
    }

    void anUnknownSourceKindOpensNoWindow() {
        FDB->Exec(QStringLiteral("UPDATE PARAMETERS SET DOC_COMMISSIONS = 'BDG_SLS'"));
        FSetup = FDB->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        try {
            FManager->Instantiate(TControllerClass::Named(TSettlCommWizardController::ClassName), *FSetup,
                                  true);
            QFAIL("the wizard opened");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(),
                     QStringLiteral("Tipo de documento incorrecto en Setup.Parameters.DOC_COMMISSIONS"));
        }
        QCOMPARE(FManager->Count(), 0);
    }

    // "Agentes" takes the first and the last active agent; agents and series are dropped
    // only on their own selectors.
    void theAgentsButtonAndDropsFillTheSelection() {
        FDB->AddAgent(QStringLiteral("B"), 1);
        FDB->AddAgent(QStringLiteral("Z"), 1);
        FDB->Exec(QStringLiteral("UPDATE AGENTS SET ACTIVE = 'N' WHERE CD_AGENT = 'Z'"));
        TSettlCommWizardController& wizard = Open();
        TSettlCommWizardView* view = wizard.WizardView();
        QTest::mouseClick(view->BtnAgents, Qt::LeftButton);
        QCOMPARE(wizard.Filter().Field(QStringLiteral("CD_AGENT_SINCE")).AsString(), QStringLiteral("A1"));
        QCOMPARE(wizard.Filter().Field(QStringLiteral("CD_AGENT_UNTIL")).AsString(), QStringLiteral("Y"));
        QCOMPARE(view->ComboDS_AGENT_UNTIL->currentText(), QStringLiteral("Agent Y"));

        QVERIFY(DropRecord(view->ComboDS_AGENT_SINCE, QStringLiteral("TAgentOrm"), QStringLiteral("B")));
        QCOMPARE(wizard.Filter().Field(QStringLiteral("CD_AGENT_SINCE")).AsString(), QStringLiteral("B"));
        QCOMPARE(view->ComboCD_AGENT_SINCE->currentText(), QStringLiteral("B"));
        QVERIFY(!DropRecord(view->ComboCD_AGENT_UNTIL, QStringLiteral("TSeriesOrm"), QStringLiteral("FV")));
        QVERIFY(!DropRecord(view->ComboCD_SERIES, QStringLiteral("TAgentOrm"), QStringLiteral("B")));
        QVERIFY(DropRecord(view->ComboCD_SERIES, QStringLiteral("TSeriesOrm"), QStringLiteral("FV")));
        QCOMPARE(QuerySelectors::Value(view->ComboDS_SERIES), QStringLiteral("FV"));
        QCOMPARE(wizard.Filter().Field(QStringLiteral("CD_SERIES")).AsString(), QStringLiteral("FV"));

        // A name chosen in its selector sets the code beside it.
        view->ComboDS_AGENT_UNTIL->setCurrentIndex(view->ComboDS_AGENT_UNTIL->findData(QStringLiteral("B")));
        QCOMPARE(view->ComboCD_AGENT_UNTIL->currentText(), QStringLiteral("B"));
        QCOMPARE(wizard.Filter().Field(QStringLiteral("CD_AGENT_UNTIL")).AsString(), QStringLiteral("B"));
        wizard.CloseView();
    }
};

QTEST_MAIN(SettlCommWizardTest)
#include "SettlCommWizardTest.moc"
