#include "AgentsDatabase.h"
#include "ControllerAgents.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartyLookups.h"
#include "RecordDrops.h"
#include "TestServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Stands for the commissions report of a later issue.
class TFakeCommissionsController : public TCustomController {
public:
    explicit TFakeCommissionsController(TSetup& ASetup) : TCustomController(ASetup) {}
    void BringToFront() override {}
    void CloseView() override {}
    void Locate(const QString&, const QVariant&, TLocateOptions) override {}
};

QString SpecialText(TAgentsView* AView, int ARow, int AColumn) {
    return AView->AgentCustFix()->index(ARow, AColumn).data().toString();
}

bool MarkedDeleted(TAgentsView* AView, int ARow) {
    return !AView->AgentCustFix()
                ->index(ARow, TAgentCustFixTable::colDeleted)
                .data(Qt::DecorationRole)
                .isNull();
}

} // namespace

// The agents screen, driven by keys, buttons, drops and typing.
class AgentsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<AgentsDatabase>();
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &FDB->DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->Insert(QStringLiteral("PAYMENT_FORMS"),
                    {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P1")},
                     {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Cash")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_US);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void aNewAgentIsStoredWithItsLookupsAndSpecials() {
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Agents"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->Edits[QStringLiteral("CD_AGENT")], QStringLiteral("N1"));
        view->Edits[QStringLiteral("DS_AGENT")]->setText(QStringLiteral("New one"));
        QVERIFY(DropRecord(Pair(agents, "PaymentForms"), QStringLiteral("TPaymentFormOrm"),
                           QStringLiteral("P1")));
        QVERIFY(
            !DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TSupplierOrm"), QStringLiteral("C1")));
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C2")));
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QCOMPARE(view->StatusText(), QStringLiteral("Customer Previously Introduced"));
        QCOMPARE(view->AgentCustFix()->rowCount(), 2);
        QCOMPARE(SpecialText(view, 0, TAgentCustFixTable::colName), QStringLiteral("Name C2"));
        QTest::keyClicks(view->EditPercentage(0), QStringLiteral("-2.5x"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_AGENT")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_AGENT || CD_PAYMENT_FORM || ACTIVE FROM AGENTS")),
                 QStringList{QStringLiteral("New oneP1Y")});
        QCOMPARE(FDB->Specials(QStringLiteral("N1")), (QStringList{"C1=0.000", "C2=2.500"}));
        QCOMPARE(view->AgentCustFix()->rowCount(), 2);
        QCOMPARE(SpecialText(view, 1, TAgentCustFixTable::colPercentage), QStringLiteral("2.50"));

        // Rows added, changed and marked in an edit are forgotten by Cancel.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C3")));
        view->ListAgentCustFix->setCurrentIndex(view->AgentCustFix()->index(0, 0));
        QTest::mouseClick(view->BtnDeleteAgentCustFix, Qt::LeftButton);
        QVERIFY(MarkedDeleted(view, 0));
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QCOMPARE(view->StatusText(), QStringLiteral("Customer Previously Introduced"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->AgentCustFix()->rowCount(), 2);
        QVERIFY(!MarkedDeleted(view, 0));

        // A row added and marked for deletion in the same edit is not written at all.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(
            DropRecord(view->DropTargetAgentCustFix, QStringLiteral("TCustomerOrm"), QStringLiteral("C3")));
        view->ListAgentCustFix->setCurrentIndex(view->AgentCustFix()->index(2, 0));
        QTest::mouseClick(view->BtnDeleteAgentCustFix, Qt::LeftButton);
        view->ListAgentCustFix->setCurrentIndex(view->AgentCustFix()->index(0, 0));
        QTest::mouseClick(view->BtnDeleteAgentCustFix, Qt::LeftButton);
        view->ShowMessage(QString());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Specials(QStringLiteral("N1")), QStringList{"C2=2.500"});
        agents.OnClick_DeleteAgentCustFix();
        QCOMPARE(view->StatusText(), QStringLiteral("The document must be in edit mode"));
        view->close();
    }

    // The card shows the shown agent's values, the place and the category as one text each;
    // the edit page's check rows show no column names.
    void theCardShowsTheAgentsValues() {
        FDB->AddAgent(QStringLiteral("A1"));
        FDB->Insert(QStringLiteral("CATEGORIES"),
                    {{QStringLiteral("CD_CATEGORY"), QStringLiteral("K1")},
                     {QStringLiteral("DS_CATEGORY"), QStringLiteral("Senior")}});
        FDB->Exec(
            QStringLiteral("UPDATE AGENTS SET POSTAL_CODE = '28001', CITY = 'Madrid', PROVINCE = 'Centro', "
                           "CD_CATEGORY = 'K1' WHERE CD_AGENT = 'A1'"));
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        const auto card = [view](const char* AName) {
            const auto* label = view->CardList->findChild<QLabel*>(QLatin1String(AName));
            return label ? label->text() : QStringLiteral("(none)");
        };
        QCOMPARE(card("CardCD_AGENT"), QStringLiteral("A1"));
        QCOMPARE(card("CardDS_AGENT"), QStringLiteral("Agent A1"));
        QCOMPARE(card("CardCD_CATEGORY"), QStringLiteral("K1 - Senior"));
        QCOMPARE(card("CardPOSTAL_CODE"), QStringLiteral("28001 - Madrid (Centro)"));
        // The check boxes of the edit page carry their own texts, their rows no column names.
        for (const char* field : {"WHATSAPP", "IS_GROUP", "ACTIVE"}) {
            const auto* label = view->findChild<QLabel*>(QStringLiteral("Label") + QLatin1String(field));
            QVERIFY(label);
            QCOMPARE(label->text(), QString());
        }
        QCOMPARE(view->findChild<QCheckBox*>(QStringLiteral("CheckBoxWHATSAPP"))->text(),
                 QStringLiteral("WhatsApp"));
        QCOMPARE(view->findChild<QCheckBox*>(QStringLiteral("CheckBoxIs_Group"))->text(),
                 QStringLiteral("Is a Buying Group"));
        view->close();
    }

    // A long list is read as the grid scrolls; the last row, a row asked for and a move
    // of the list read the rest, and each row shows its own agent.
    void aLongListIsReadAsItIsNeeded() {
        for (int number = 0; number < 600; ++number)
            FDB->AddAgent(QStringLiteral("G%1").arg(number, 3, 10, QLatin1Char('0')));
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        const int first = agents.Rows()->rowCount();
        QVERIFY(first > 0 && first < 600);
        view->GridMain->scrollToBottom();
        QTRY_VERIFY(agents.Rows()->rowCount() > first);

        view->GridMain->scrollToTop();
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(agents.Rows()->rowCount(), first);
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("G599"));
        QCOMPARE(agents.Rows()->rowCount(), 600);
        QTest::mouseClick(view->BtnPrior, Qt::LeftButton);
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("G598"));

        QTest::mouseClick(view->BtnFirst, Qt::LeftButton);
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(agents.Rows()->rowCount(), first);
        QVERIFY(agents.LocateCode(QStringLiteral("G450")));
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("G450"));
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("DS_AGENT")).AsString(),
                 QStringLiteral("Agent G450"));
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("DS_AGENT")).AsString(),
                 QStringLiteral("Agent G451"));
        view->close();
    }

    void aCloneTakesTheSpecialsAndLeavesTheSource() {
        FDB->AddAgent(QStringLiteral("SRC"));
        for (const char* customer : {"C1", "C2", "C3"})
            FDB->AddSpecial(QStringLiteral("SRC"), QLatin1String(customer), QStringLiteral("5"));
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        view->ShowEditPage();
        QCOMPARE(view->AgentCustFix()->rowCount(), 3);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->Edits[QStringLiteral("CD_AGENT")]->text().isEmpty());
        QCOMPARE(view->AgentCustFix()->rowCount(), 3);
        view->Edits[QStringLiteral("CD_AGENT")]->setText(QStringLiteral("CLN"));
        view->EditPercentage(1)->clear();
        QTest::keyClicks(view->EditPercentage(1), QStringLiteral("9"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Specials(QStringLiteral("CLN")), (QStringList{"C1=5.000", "C2=9.000", "C3=5.000"}));
        QCOMPARE(FDB->Specials(QStringLiteral("SRC")), (QStringList{"C1=5.000", "C2=5.000", "C3=5.000"}));
        view->close();
    }

    void aLanguageChangeWhileModifyingKeepsThePendingEdits() {
        FDB->AddAgent(QStringLiteral("A1"));
        FDB->AddAgent(QStringLiteral("A2"));
        FDB->AddSpecial(QStringLiteral("A1"), QStringLiteral("C1"), QStringLiteral("1"));
        FDB->AddSpecial(QStringLiteral("A2"), QStringLiteral("C1"), QStringLiteral("1"));
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        agents.SelectRow(0);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("DS_AGENT")]->setText(QStringLiteral("Renamed"));
        view->EditPercentage(0)->clear();
        QTest::keyClicks(view->EditPercentage(0), QStringLiteral("4"));
        FDB->AddAgent(QStringLiteral("A0"));
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(SpecialText(view, 0, TAgentCustFixTable::colPercentage), QStringLiteral("4.00"));
        QCOMPARE(agents.EditItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("A1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_AGENT FROM AGENTS ORDER BY CD_AGENT")),
                 (QStringList{"Agent A0", "Renamed", "Agent A2"}));
        QCOMPARE(FDB->Specials(QStringLiteral("A1")), QStringList{"C1=4.000"});
        QCOMPARE(FDB->Specials(QStringLiteral("A2")), QStringList{"C1=1.000"});
        view->close();
    }

    void deleteOnTheLookupClearsOnlyWhileEditingAndListsFollowTheirScreens() {
        FDB->AddAgent(QStringLiteral("A1"));
        FDB->Exec(QStringLiteral("UPDATE AGENTS SET CD_PAYMENT_FORM = 'P1'"));
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        view->ShowEditPage();
        TComboPair* payment = Pair(agents, "PaymentForms");
        QCOMPARE(payment->Descriptions->currentText(), QStringLiteral("Cash"));
        QTest::keyClick(payment->Descriptions, Qt::Key_Delete);
        QCOMPARE(payment->Codes->currentText(), QStringLiteral("P1"));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::keyClick(payment->Descriptions, Qt::Key_Delete);
        QVERIFY(agents.EditItem()->Field(QStringLiteral("CD_PAYMENT_FORM")).IsNull());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS WHERE CD_PAYMENT_FORM IS NULL")), 1);

        FDB->Insert(QStringLiteral("PAYMENT_FORMS"),
                    {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P2")},
                     {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Card")}});
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPayment_Forms),
                                   TControllersManager::MsgRowChanged);
        QVERIFY(payment->Codes->findText(QStringLiteral("P2")) >= 0);
        view->close();
    }

    void deleteRemovesSpecialsAndFilesUnlessTheAgentIsUsed() {
        for (const char* code : {"FREE", "USED"}) {
            FDB->AddAgent(QLatin1String(code));
            FDB->AddSpecial(QLatin1String(code), QStringLiteral("C1"), QStringLiteral("1"));
            FDB->AddFile(QLatin1String(code), QStringLiteral("a.txt"));
        }
        FDB->Insert(QStringLiteral("CUSTOMERS"), {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C9")},
                                                  {QStringLiteral("CD_AGENT"), QStringLiteral("USED")}});
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        view->ShowEditPage();
        QCOMPARE(view->PanelFiles->Count(), 1);
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Agents(QStringLiteral("FREE")), 0);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM FILES_AGENT")), 1);
        QCOMPARE(FDB->Specials(QStringLiteral("USED")).size(), 1);
        QCOMPARE(agents.ShowItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("USED"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code USED exists in the table CUSTOMERS. Not deletable."));
        QCOMPARE(FDB->Agents(QStringLiteral("USED")), 1);
        view->close();
    }

    void freeFieldsInUseStandAtTheTop() {
        FDB->AddAgent(QStringLiteral("A1"));
        FDB->Insert(QStringLiteral("FREE_FIELDS"),
                    {{QStringLiteral("CD_FREE_FIELDS"), 1},
                     {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")},
                     {QStringLiteral("AGENT_FIELD_07"), QStringLiteral("Zone")}});
        TAgentsController& agents = Open();
        TAgentsView* view = agents.AgentsView();
        QVERIFY(agents.FreeFieldEnabled(7));
        QVERIFY(view->FreeFieldLabels[0]->isHidden());
        QCOMPARE(view->FreeFieldLabels[6]->text(), QStringLiteral("Zone"));
        QCOMPARE(view->FreeFieldLabels[6]->y(), 10);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->FreeFieldEdits[6]->setText(QStringLiteral("North"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT FREE_FIELD_07 FROM AGENTS")), QStringList{"North"});
        view->close();
    }

    void firstAndLastAndNamesWithoutAWindow() {
        FDB->AddAgent(QStringLiteral("B05"), QStringLiteral("N"));
        FDB->AddAgent(QStringLiteral("B07"));
        FDB->AddAgent(QStringLiteral("B09"), QStringLiteral("N"));
        std::unique_ptr<TAgentOrm> first, last;
        TAgentsController::FirstAndLast(*FSetup, first, last);
        QCOMPARE(first->FCD_AGENT->AsString(), QStringLiteral("B07"));
        QCOMPARE(last->FCD_AGENT->AsString(), QStringLiteral("B07"));
        TAgentsController agents(*FSetup);
        QCOMPARE(agents.GetDS_AGENT(QStringLiteral("B09")), QStringLiteral("Agent B09"));
        QCOMPARE(agents.GetDS_AGENT(QStringLiteral("NOPE")), QString());
    }

    // Registers a class for the rest of the program: kept last.
    void theCommissionsButtonWaitsForTheReportScreen() {
        TAgentsController& agents = Open();
        QVERIFY(!agents.AgentsView()->BtnCommissionsReport->isEnabled());
        agents.AgentsView()->close();
        FlushDeletes();
        TControllerClass::Register<TFakeCommissionsController>(
            QStringLiteral("TReportCommissionsController"));
        TAgentsController& again = Open();
        QVERIFY(again.AgentsView()->BtnCommissionsReport->isEnabled());
        again.AgentsView()->close();
    }

private:
    TAgentsController& Open() {
        return static_cast<TAgentsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TAgentsController")));
    }

    static TComboPair* Pair(TAgentsController& AAgents, const char* AName) {
        return AAgents.Lookups().Find(QLatin1String(AName))->Pair;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<AgentsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(AgentsScreenTest)
#include "AgentsScreenTest.moc"
