// The workflow service of a document type and its model: the state change with its
// history, the states offered next, the gates of the conversions, the users' rights
// and the editor's writes.
#include "ControllerWorkflows.h"
#include "Corvelan.Clock.h"
#include "DocumentsDatabase.h"
#include "QtPrinters.h"
#include "TestFailures.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class FixedClock : public TClock {
public:
    QDateTime Now() const override { return QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15)); }
    std::unique_ptr<TClockTimer> CreateTimer() override { return nullptr; }
};

class WorkflowsTest : public ::testing::Test {
protected:
    WorkflowsTest() {
        TClock::Set(std::make_shared<FixedClock>());
        Quotes.SetDocumentType("BDG_SLS");
        Db.AddQuote("Q", "A", 1, "READY");
    }
    ~WorkflowsTest() override { TClock::Set(nullptr); }

    QString StateOf(const QString& id) {
        const QStringList states =
            Db.Column("SELECT CD_DOC_STATE FROM BUDGETS_SLS WHERE ID_BDG_SLS = :prmI", {{"prmI", id}});
        return states.value(0);
    }
    QStringList History(const QString& table, const QString& idColumn, const QString& id) {
        return Db.Column(QStringLiteral("SELECT CD_DOC_STATE || ' ' || CD_USER || ' ' || "
                                        "CAST(DTT_CHANGE AS VARCHAR(24)) FROM %1 WHERE %2 = :prmI ORDER BY "
                                        "DTT_CHANGE")
                             .arg(table, idColumn),
                         {{"prmI", id}});
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup("U1");
    TWorkflowsController Quotes{*Setup};
    TWorkflowsModel& Model = Quotes.Model();
};

TEST_F(WorkflowsTest, AStateChangeWritesTheStateAndOneHistoryRowOfTheStateLeft) {
    EXPECT_TRUE(Quotes.ChangeStateTo("READY", "Q", "ACCEPTED"));
    EXPECT_EQ(StateOf("Q"), "ACCEPTED");
    EXPECT_EQ(History("BDG_SLS_STATES", "ID_BDG_SLS", "Q"), QStringList{"READY U1 2024-03-05 10:30:15.0000"});
    EXPECT_TRUE(Quotes.ChangeStateTo("ACCEPTED", "Q", "CONVERTED"));
    EXPECT_EQ(History("BDG_SLS_STATES", "ID_BDG_SLS", "Q").size(), 2);
}

TEST_F(WorkflowsTest, EveryKindWritesItsOwnHeaderAndHistory) {
    Db.Exec("INSERT INTO SETTLE_COMMISSIONS (ID_STT_CMM, CD_SERIES, NM_STT_CMM, DTE_STT_CMM, CD_AGENT, "
            "CD_DOC_STATE, IS_GROUP, WITHHOLDING_PAYED) VALUES ('S', 'S1', 1, CURRENT_TIMESTAMP, 'AG', "
            "'IN_COURSE', 'N', "
            "'N')");
    Model.UpgradeState("STT_CMM", "S", "IN_COURSE", "READY", "U2");
    EXPECT_EQ(Db.Column("SELECT CD_DOC_STATE FROM SETTLE_COMMISSIONS"), QStringList{"READY"});
    EXPECT_EQ(History("STT_CMM_STATES", "ID_STT_CMM", "S"),
              QStringList{"IN_COURSE U2 2024-03-05 10:30:15.0000"});
}

TEST_F(WorkflowsTest, AFailedStateChangeWritesNothing) {
    const QList<std::tuple<const char*, QString, QString, QString, QString>> cases{
        {"unknown type", "BDG", "READY", "ACCEPTED", "U1"},
        {"state read as NULL", "BDG_SLS", "READY", "NULL", "U1"},
        {"history refused", "BDG_SLS", "READY", "ACCEPTED", "A_USER_CODE_TOO_LONG"},
    };
    for (const auto& [name, type, source, target, user] : cases) {
        EXPECT_THROW(Model.UpgradeState(type, "Q", source, target, user), Exception) << name;
        EXPECT_EQ(StateOf("Q"), "READY") << name;
    }
    EXPECT_EQ(MessageOf([&] { Model.UpgradeState("BDG", "Q", "READY", "ACCEPTED", "U1"); }),
              "Error: Don't exists the document type");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BDG_SLS_STATES"), 0);
}

TEST_F(WorkflowsTest, AStateChangedByAnotherUserIsNotOverwritten) {
    auto other = Db.NewSetup("U2");
    TWorkflowsController theirs(*other);
    theirs.SetDocumentType("BDG_SLS");
    ASSERT_TRUE(theirs.ChangeStateTo("READY", "Q", "ANNULLED"));

    QStringList shown;
    Quotes.SetOnShowMessage([&](const QString& text) { shown << text; });
    EXPECT_FALSE(Quotes.ChangeStateTo("READY", "Q", "ACCEPTED"));
    EXPECT_EQ(shown, QStringList{
                         "Another user has changed the document. It is shown again with its current state."});
    EXPECT_EQ(StateOf("Q"), "ANNULLED");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BDG_SLS_STATES"), 1);
    EXPECT_THROW(Model.UpgradeState("BDG_SLS", "NO_SUCH", "READY", "ACCEPTED", "U1"), EcvModelRecordNotFound);
}

TEST_F(WorkflowsTest, AConvertedStateThatIsNotSetChangesNothing) {
    EXPECT_TRUE(Quotes.SetToConvertedState("READY", "Q", Quotes.GetCD_STATE_BDG_SLS_CONVERTED_INVOICE()));
    EXPECT_EQ(StateOf("Q"), "READY");
    EXPECT_TRUE(Quotes.SetToConvertedState("READY", "Q", Quotes.GetCD_STATE_BDG_SLS_CONVERTED_ORDER()));
    EXPECT_EQ(StateOf("Q"), "CONVERTED");
}

TEST_F(WorkflowsTest, TheGatesOfTheConversions) {
    const QList<std::pair<QString, QString>> cases{
        {Quotes.GetCD_STATE_BDG_SLS_READY_FOR_ORDER(), "READY"},
        {Quotes.GetCD_STATE_BDG_SLS_CONVERTED_ORDER(), "CONVERTED"},
        {Quotes.GetCD_STATE_BDG_SLS_READY_FOR_INVOICE(), "ACCEPTED"},
        {Quotes.GetCD_STATE_BDG_SLS_CONVERTED_INVOICE(), "NULL"},
        {Quotes.GetCD_STATE_BDG_SLS_READY_FOR_ORDER_MNF(), "NULL"},
        {Quotes.GetCD_STATE_ORD_MNF_READY_FOR_BATCH(), "READY"},
        {Quotes.GetCD_STATE_ORD_MNF_READY_FOR_DELIVERYN(), "READY"},
        {Quotes.GetCD_STATE_ORD_MNF_INCLUDED_INTO_A_BATCH(), "CONVERTED"},
        {Quotes.GetCD_STATE_ORD_MNF_SENT(), "ANNULLED"},
        {Quotes.GetCD_STATE_INV_SLS_READY_FOR_EVENT(), "NULL"}, // no DOC_TYPES row
    };
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    EXPECT_EQ(MessageOf([&] { Model.GetReadyForState("BDG_SLS", 0); }),
              "Missing parameter in TWorkflowsModel.GetReadyForState function");
    EXPECT_EQ(MessageOf([&] { Model.GetConvertedState("BDG_SLS", 6); }),
              "Missing parameter in TWorkflowsModel.GetConvertedState function");
}

TEST_F(WorkflowsTest, InitialAndNextStates) {
    EXPECT_EQ(Quotes.GetInitialState(), "IN_COURSE");
    Quotes.FeedNextStates("READY");
    EXPECT_EQ(Quotes.NextStates(), (QStringList{"ACCEPTED", "IN_COURSE", "ANNULLED"}));
    Quotes.FeedNextStates("ANNULLED");
    EXPECT_TRUE(Quotes.NextStates().isEmpty());
    EXPECT_EQ(MessageOf([&] { Quotes.FeedNextStates(" "); }),
              "You should consignate the CurrentState property before call FeedNextStates in "
              "DocWorkflowsController");

    TWorkflowsController untyped(*Setup);
    const QString noType =
        "You should consignate the Document property before call FeedNextStates in DocWorkflowsController";
    EXPECT_EQ(MessageOf([&] { untyped.GetInitialState(); }), noType);
    EXPECT_EQ(MessageOf([&] { untyped.FeedNextStates("READY"); }), noType);
    untyped.SetDocumentType("INV_SLS");
    EXPECT_EQ(untyped.GetInitialState(), ""); // no DOC_TYPES row
}

TEST_F(WorkflowsTest, MenuItemsOfTheNextStates) {
    QAction item;
    Quotes.ConfigureMenuItem(item, "READY");
    EXPECT_EQ(item.objectName(), "MenuItemSetStateREADY");
    EXPECT_EQ(item.text(), "Set state Ready");
    EXPECT_EQ(item.data().toString(), "READY");
}

TEST_F(WorkflowsTest, RightsOfTheUserThenOfDefaultThenNone) {
    struct Case {
        const char* User;
        const char* State;
        TWFAction Action;
        bool Allowed;
    };
    const QList<Case> cases{
        {"U1", "READY", TWFAction::waEdit, false},     {"U1", "READY", TWFAction::waClone, true},
        {"U1", "READY", TWFAction::waDelete, true},    {"U2", "READY", TWFAction::waEdit, true},
        {"U2", "READY", TWFAction::waDelete, false},   {"U1", "ACCEPTED", TWFAction::waDelete, true},
        {"U2", "ACCEPTED", TWFAction::waDelete, true}, // no row for anyone: no limit
    };
    for (const Case& c : cases) {
        auto setup = Db.NewSetup(c.User);
        TWorkflowsController service(*setup);
        service.SetDocumentType("BDG_SLS");
        EXPECT_EQ(service.IsAllowed(c.Action, c.State), c.Allowed) << c.User << " " << c.State;
    }
    EXPECT_EQ(MessageOf([&] { Quotes.CheckAllowed(TWFAction::waEdit, "READY"); }),
              "In the state Ready you are not allowed to modify the document.");
    EXPECT_NO_THROW(Quotes.CheckAllowed(TWFAction::waClone, "READY"));
}

TEST_F(WorkflowsTest, RightsAreReadAndChangedForExistingRowsOnly) {
    auto rights = Model.GetCurrenWFConstraint("READY", "U1");
    EXPECT_EQ(rights->FCD_DOC_TYPE->AsString(), "BDG_SLS");
    EXPECT_EQ(rights->FALLOW_EDIT->AsString() + rights->FALLOW_CLONE->AsString() +
                  rights->FALLOW_DELETE->AsString(),
              "NYY");
    Model.UpdateALLOW_EDIT(true, "READY", "U1");
    Model.UpdateALLOW_DELETE(false, "READY", "U1");
    rights = Model.GetCurrenWFConstraint("READY", "U1");
    EXPECT_EQ(rights->FALLOW_EDIT->AsString() + rights->FALLOW_CLONE->AsString() +
                  rights->FALLOW_DELETE->AsString(),
              "YYN");

    Model.UpdateALLOW_CLONE(true, "READY", "U2");
    auto none = Model.GetCurrenWFConstraint("READY", "U2");
    EXPECT_EQ(
        none->FALLOW_EDIT->AsString() + none->FALLOW_CLONE->AsString() + none->FALLOW_DELETE->AsString(), "");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM WF_CONSTRAINTS WHERE CD_USER = 'U2'"), 0);
}

class WorkflowEditorTest : public WorkflowsTest {
protected:
    WorkflowEditorTest() {
        Model.SetCD_DOC_TYPE("BDG_SLS");
        Model.Refresh();
    }

    std::unique_ptr<TWorkflowOrm> NewStep(const QString& type, const QString& state) {
        auto step = std::make_unique<TWorkflowOrm>(TDisplayFormats());
        step->New();
        step->FCD_DOC_TYPE->SetAsString(type);
        step->FCD_DOC_STATE->SetAsString(state);
        step->FNM_STEP->SetAsInteger(TWorkflowOrm::NotStored);
        step->Post();
        return step;
    }
    QStringList Steps() {
        QStringList steps;
        for (Model.Refresh(); !Model.WorkflowEof(); Model.NextWorkflow()) {
            auto step = Model.GetCurrentWorkflow();
            steps << step->FCD_DOC_STATE->AsString() + " " + step->FNM_STEP->AsString();
        }
        return steps;
    }
};

TEST_F(WorkflowEditorTest, TheListsOfTheTypeWithTheNextStatesOfTheCurrentStep) {
    auto type = Model.GetCurrent();
    EXPECT_EQ(type->FINITIAL_STATE->AsString(), "IN_COURSE");
    EXPECT_EQ(type->ReadyFor(2).AsString(), "READY");
    EXPECT_EQ(Steps(), (QStringList{"IN_COURSE 1", "READY 2", "ACCEPTED 3"}));

    Model.LocateWorkflow("READY");
    auto step = Model.GetCurrentWorkflow();
    EXPECT_EQ(step->FDS_DOC_STATE->AsString(), "Ready");
    EXPECT_EQ(step->FDS_DOC_TYPE->AsString(), "Sales quotes");
    QStringList next;
    for (; !Model.WFNextStatesEof(); Model.NextWFNextState())
        next << Model.GetCurrentWFNextState()->FDS_NEXT_STATE->AsString();
    EXPECT_EQ(next, (QStringList{"Accepted", "In course", "Annulled"}));
    Model.LocateWorkflow("ACCEPTED");
    EXPECT_TRUE(Model.WFNextStatesIsEmpty());
    EXPECT_THROW(Model.GetCurrentWFNextState(), EcvModelRecordNotFound);

    QStringList users;
    for (; !Model.UsersEof(); Model.NextUser()) {
        auto user = Model.GetCurrentUser();
        users << user->FCD_USER->AsString();
        EXPECT_EQ(user->FTHE_PASSWORD->AsString(), "-"); // never a password
    }
    users.sort();
    EXPECT_EQ(users, (QStringList{"DEFAULT", "U1", "U2"}));
}

TEST_F(WorkflowEditorTest, NewStepsAreNumberedAfterTheLastAndGetTheirNumber) {
    auto annulled = NewStep("BDG_SLS", "ANNULLED");
    auto converted = NewStep("BDG_SLS", "CONVERTED");
    auto first = NewStep("STT_CMM", "IN_COURSE");
    Model.SaveWorkflow({annulled.get(), converted.get(), first.get()});
    EXPECT_EQ(annulled->FNM_STEP->AsInteger(), 4);
    EXPECT_EQ(converted->FNM_STEP->AsInteger(), 5);
    EXPECT_EQ(first->FNM_STEP->AsInteger(), 1);
    EXPECT_FALSE(Model.StateNotInWorkflow("CONVERTED"));
    EXPECT_TRUE(Model.StateNotInWorkflow("NO_STATE"));

    // The editor's list, reordered: every step takes its place in it.
    std::vector<std::unique_ptr<TWorkflowOrm>> stored;
    for (Model.Refresh(); !Model.WorkflowEof(); Model.NextWorkflow())
        stored.push_back(Model.GetCurrentWorkflow());
    ASSERT_EQ(stored.size(), 5u);
    Model.RenumWorkflow(
        {stored[4].get(), stored[3].get(), stored[0].get(), stored[1].get(), stored[2].get()});
    EXPECT_EQ(Steps(), (QStringList{"CONVERTED 1", "ANNULLED 2", "IN_COURSE 3", "READY 4", "ACCEPTED 5"}));
}

TEST_F(WorkflowEditorTest, NextStatesAreNumberedWithinTheirStateAndDeletedWithIt) {
    auto next = std::make_unique<TWFNextStateOrm>(TDisplayFormats());
    next->New();
    next->FCD_DOC_TYPE->SetAsString("BDG_SLS");
    next->FCD_DOC_STATE->SetAsString("ACCEPTED");
    next->FNEXT_STATE->SetAsString("CONVERTED");
    next->FNM_STATE->SetAsInteger(TWFNextStateOrm::NotStored);
    next->Post();
    EXPECT_TRUE(Model.StateNotInWFNextStates("ACCEPTED", "CONVERTED"));
    Model.SaveWFNextState({next.get()});
    EXPECT_EQ(next->FNM_STATE->AsInteger(), 1);
    EXPECT_FALSE(Model.StateNotInWFNextStates("ACCEPTED", "CONVERTED"));

    Model.DeleteWorkflow("READY");
    EXPECT_EQ(Steps(), (QStringList{"IN_COURSE 1", "ACCEPTED 3"}));
    EXPECT_EQ(Model.GetListOfNextStates("BDG_SLS", "READY"), QStringList());
    EXPECT_EQ(Model.GetListOfNextStates("BDG_SLS", "IN_COURSE"), QStringList{"READY"}); // names READY, stays
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM WF_CONSTRAINTS WHERE CD_DOC_STATE = 'READY'"), 2);
    Model.DeleteWFNextState("IN_COURSE", "READY");
    EXPECT_EQ(Model.GetListOfNextStates("BDG_SLS", "IN_COURSE"), QStringList());
}

TEST_F(WorkflowEditorTest, TheTypeRowIsRewrittenAndNULLIsStoredAsNoState) {
    auto previous = Model.GetCurrent();
    auto edited = previous->Clone();
    edited->Edit();
    edited->FDS_DOC_TYPE->SetAsString("Quotes");
    edited->ReadyFor(2).SetAsString("NULL");
    edited->Converted(3).SetAsString("ANNULLED");
    edited->Post();
    Model.Update(*edited, *previous);
    EXPECT_EQ(Db.Column("SELECT DS_DOC_TYPE FROM DOC_TYPES WHERE CD_DOC_TYPE = 'BDG_SLS'"),
              QStringList{"Quotes"});
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM DOC_TYPES WHERE CD_STATE_READY_FOR_02 IS NULL AND "
                       "CD_STATE_CONVERTED_03 = 'ANNULLED'"),
              1);
    EXPECT_EQ(Quotes.GetCD_STATE_BDG_SLS_READY_FOR_ORDER(), "NULL");
    EXPECT_EQ(Model.GetStateValue("CD_STATE_CONVERTED_03"), "ANNULLED");
    EXPECT_THROW(Model.GetStateValue("INITIAL_STATE FROM DOC_TYPES --"), Exception);
}

} // namespace
