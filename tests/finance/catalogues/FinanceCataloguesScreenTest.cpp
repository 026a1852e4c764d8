#include "ControllerBanksEnterprise.h"
#include "ControllerEventTypes.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "FinanceControllers.h"
#include "MastersScreens.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewBanksEnterprise.h"
#include "ViewEventTypes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

bool CodeEditable(QLineEdit* AEdit) {
    return AEdit->isEnabled() && !AEdit->isReadOnly();
}

} // namespace

// The event types and enterprise banks screens, driven by keys and buttons on a copy of an
// enterprise database.
class FinanceCataloguesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterFinanceControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        TExceptionGuard::SetHandler({});
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void aDuplicateEventTypeIsCaughtBeforeAnyInsert() {
        AddEventType("CHQ");
        auto& screen = Open<TEventTypesController>("TEventTypesController");
        TEventTypesView* view = screen.EventTypesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Event Types"));
        QVERIFY(screen.LocateCode(QStringLiteral("CHQ")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(CodeEditable(view->EditCD_EVENT_TYPE));
        QTest::keyClick(view->EditCD_EVENT_TYPE, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);

        QTest::keyClick(view->GridMain, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_EVENT_TYPE, QStringLiteral("CHQ"));
        QTest::keyClick(view->EditCD_EVENT_TYPE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        Retype(view->EditCD_EVENT_TYPE, QStringLiteral("CH/Q"));
        QTest::keyClick(view->EditCD_EVENT_TYPE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: /"));

        Retype(view->EditCD_EVENT_TYPE, QStringLiteral("TRF"));
        QTest::keyClick(view->EditCD_EVENT_TYPE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_EVENT_TYPE FROM EVENT_TYPES ORDER BY 1")),
                 (QStringList{"CHQ", "TRF"}));
        view->close();
    }

    void aCodeAReceivableHoldsIsLockedAndNotDeleted() {
        AddEventType("CHQ");
        AddEventType("PAY");
        AddEvent("EVENTS_COLLECTION", "EVT_COL", "CD_CUSTOMER", "CHQ");
        const TTestMessages messages;
        auto& screen = Open<TEventTypesController>("TEventTypesController");
        TEventTypesView* view = screen.EventTypesView();
        QVERIFY(screen.LocateCode(QStringLiteral("CHQ")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(!CodeEditable(view->EditCD_EVENT_TYPE));
        QTest::keyClick(view->EditCD_EVENT_TYPE, Qt::Key_Escape);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code CHQ exists in the table EVENTS_COLLECTION. Not deletable."));
        QVERIFY(messages->Asked().empty());
        view->close();
    }

    void aCodeOnlyAPaymentEventHoldsIsRefusedByTheDatabase() {
        AddEventType("PAY");
        AddEvent("EVENTS_PAYMENT", "EVT_PAY", "CD_SUPPLIER", "PAY");
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        auto& screen = Open<TEventTypesController>("TEventTypesController");
        TEventTypesView* view = screen.EventTypesView();
        QVERIFY(screen.LocateCode(QStringLiteral("PAY")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT CD_EVENT_TYPE FROM EVENT_TYPES WHERE CD_EVENT_TYPE = 'PAY'")),
            QStringList{"PAY"});
        view->close();
    }

    void theSearchComparesTheStoredCodeWithTheUpperCasedText() {
        AddEventType("CHQ");
        AddEventType("low");
        auto& screen = Open<TEventTypesController>("TEventTypesController");
        TEventTypesView* view = screen.EventTypesView();
        QCOMPARE(screen.ListCount(), 2);
        const QList<std::pair<QString, int>> cases{{"chq", 1}, {"CH", 1}, {"low", 0}, {"", 2}};
        for (const auto& [text, rows] : cases) {
            view->EditSearch->setText(text);
            QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
            QVERIFY2(screen.ListCount() == rows, qPrintable(text));
        }
        view->close();
    }

    void aBankNeedsItsNameAndTakesAnyIbanAndItsNotes() {
        auto& screen = Open<TBanksEnterpriseController>("TBanksEnterpriseController");
        TBanksEnterpriseView* view = screen.BanksView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Banks Enterprise"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_BANK, QStringLiteral("B1"));
        QTest::keyClick(view->EditCD_BANK, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->focusWidget(), view->EditDS_BANK);
        QCOMPARE(view->Mode(), TMode::fmEdit);

        const QString iban = QStringLiteral("XX00 not an iban at all, forty chars!!!!");
        QCOMPARE(iban.size(), 40);
        QTest::keyClicks(view->EditDS_BANK, QStringLiteral("Our bank"));
        QTest::keyClicks(view->EditSWIFT, QStringLiteral("NOTASWIFT123"));
        QTest::keyClicks(view->EditIBAN, iban);
        view->MemoREMARKS->setFocus();
        QTest::keyClicks(view->MemoREMARKS, QStringLiteral("Account for remittances"));
        QTest::keyClick(view->MemoREMARKS, Qt::Key_Tab);
        QTest::keyClick(view->EditCD_BANK, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_BANK || '|' || SWIFT || '|' || IBAN || '|' || "
                                            "CAST(REMARKS AS VARCHAR(100)) FROM BANKS_ENTERPRISE")),
                 QStringList{"Our bank|NOTASWIFT123|" + iban + "|Account for remittances"});
        view->close();
    }

    void aBankARemittanceUsesIsKeptByTheDatabase() {
        FDB->Exec(
            QStringLiteral("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK) VALUES ('B1', 'Our bank')"));
        FDB->Exec(QStringLiteral("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK) VALUES ('B2', 'Another')"));
        FDB->Exec(QStringLiteral("INSERT INTO REMITTANCES_SLS (ID_REM_SLS, CD_BANK, CD_DOC_STATE, TABULATED) "
                                 "SELECT FIRST 1 7, 'B1', CD_DOC_STATE, 'N' FROM DOC_STATES"));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        auto& screen = Open<TBanksEnterpriseController>("TBanksEnterpriseController");
        TBanksEnterpriseView* view = screen.BanksView();
        QVERIFY(screen.LocateCode(QStringLiteral("B1")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(CodeEditable(view->EditCD_BANK));
        QTest::keyClick(view->EditCD_BANK, Qt::Key_Escape);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM BANKS_ENTERPRISE")), 2);
        view->close();
    }

private:
    void AddEventType(const char* ACode) {
        FDB->Exec(QStringLiteral("INSERT INTO EVENT_TYPES (CD_EVENT_TYPE) VALUES (:prmC)"),
                  {{QStringLiteral("prmC"), QLatin1String(ACode)}});
    }

    // An event of a receivable or payment table holding the event type.
    void AddEvent(const char* ATable, const char* ACode, const char* AParty, const char* AType) {
        FDB->Exec(
            QStringLiteral("INSERT INTO %1 (ID_%2, CD_SERIES, NM_%2, DTE_%2, DTE_DUE, CD_DOC_STATE, %3, "
                           "CD_EVENT_TYPE) SELECT FIRST 1 '0000000000000000000000000000000%4', CD_SERIES, 1, "
                           "'2026-01-01', '2026-02-01', (SELECT FIRST 1 CD_DOC_STATE FROM DOC_STATES), 'P1', "
                           ":prmT FROM SERIES")
                .arg(QLatin1String(ATable), QLatin1String(ACode), QLatin1String(AParty),
                     QString::number(++FEvents)),
            {{QStringLiteral("prmT"), QLatin1String(AType)}});
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(ATable))), 1);
    }

    template <class T> T& Open(const char* AClass) {
        return static_cast<T&>(OpenScreen(*FManager, *FSetup, QLatin1String(AClass)));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    int FEvents = 0;
};

QTEST_MAIN(FinanceCataloguesScreenTest)
#include "FinanceCataloguesScreenTest.moc"
