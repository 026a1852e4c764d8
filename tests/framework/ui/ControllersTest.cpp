#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.GuardedApplication.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "DestroyedWindow.h"
#include "ExampleScreen.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <map>

namespace {

// A module screen that counts what its buttons do.
class TKeysController : public TModuleController {
    Q_OBJECT

public:
    using TModuleController::TModuleController;

    std::map<QString, int> Clicks;
    QLineEdit* Edit = nullptr;
    std::function<void()> OnReport;
    std::function<void(const QString&)> OnSearch;

protected:
    TFormModuleView* CreateModuleView() override {
        auto* view = new TFormModuleView;
        Edit = new QLineEdit(view->EditFields);
        return view;
    }
    void RegisterControls() override { View()->ModeListAdd(Edit, TMode::fmEdit); }
    void Search(const QString& AText) override {
        if (OnSearch) OnSearch(AText);
    }
    void OnClick_New() override { ++Clicks[QStringLiteral("New")]; }
    void OnClick_Modify() override { ++Clicks[QStringLiteral("Modify")]; }
    void OnClick_Delete() override { ++Clicks[QStringLiteral("Delete")]; }
    void OnClick_Accept() override { ++Clicks[QStringLiteral("Accept")]; }
    void OnClick_Cancel() override { ++Clicks[QStringLiteral("Cancel")]; }
    void OnClick_Report() override {
        ++Clicks[QStringLiteral("Report")];
        if (OnReport) OnReport();
    }
};

int LiveFailingControllers = 0;

// Fails in its constructor or in Run, after its screen was made and shown.
class TFailingController : public TKeysController {
    Q_OBJECT

public:
    TFailingController(TSetup& ASetup, bool inConstructor) : TKeysController(ASetup) {
        if (inConstructor) throw Exception(QStringLiteral("Constructor failed"));
        ++LiveFailingControllers;
    }
    ~TFailingController() override { --LiveFailingControllers; }

    void Run() override {
        TKeysController::Run();
        throw Exception(QStringLiteral("Run failed"));
    }
};

// Hears its field losing the focus and tells whether that came once its own part was
// gone (the window hides as the screen is freed).
class TFocusedFieldController : public TKeysController {
    Q_OBJECT

public:
    using TKeysController::TKeysController;
    ~TFocusedFieldController() override { Gone = true; }

    static inline bool Gone = false;
    static inline int HeardWhenGone = 0;

    void Run() override {
        TKeysController::Run();
        connect(Edit, &QLineEdit::editingFinished, this, [] {
            if (Gone) ++HeardWhenGone;
        });
    }
};

// A controller without a screen whose listener fails.
class TDeafController : public TCustomController {
    Q_OBJECT

public:
    using TCustomController::TCustomController;
    void MessageListener(int, int) override { throw Exception(QStringLiteral("Not listening")); }
};

// Posted to an object whose event handler fails.
class TFailingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw Exception(QStringLiteral("Event failed"));
        return QObject::event(e);
    }
};

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TControllerClass Codes() {
    return TControllerClass::Named(QStringLiteral("TCodesController"));
}

TControllerClass Keys() {
    return TControllerClass::Named(QStringLiteral("TKeysController"));
}

template <class T> T& ControllerAt(TControllersManager& manager, int index) {
    return dynamic_cast<T&>(manager.Controllers(index));
}

int OpenForms() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TFormCustomView*>(widget)) ++count;
    return count;
}

// Collects the failures routed to the application-wide handler.
class TCollectedFailures {
public:
    TCollectedFailures() {
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Reports.push_back(report); });
    }
    ~TCollectedFailures() { TExceptionGuard::SetHandler(nullptr); }
    std::vector<TFailureReport> Reports;
};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class ControllersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterExampleControllers();
        TControllerClass::Register<TKeysController>(QStringLiteral("TKeysController"));
        TControllerClass::Register<TDeafController>(QStringLiteral("TDeafController"));
        TControllerClass::Register<TFocusedFieldController>(QStringLiteral("TFocusedFieldController"));
        TControllerClass::Register<TCodesController>(QStringLiteral("TMenuGraphicInvController"));
        TControllerClass::RegisterFactory(QStringLiteral("TFailsConstructing"), [](TSetup& setup) {
            return std::make_unique<TFailingController>(setup, true);
        });
        TControllerClass::RegisterFactory(QStringLiteral("TFailsRunning"), [](TSetup& setup) {
            return std::make_unique<TFailingController>(setup, false);
        });
    }

    void cleanup() {
        FlushDeletes();
        QCOMPARE(OpenForms(), 0);
    }

    void anUnknownClassIsRefused() {
        QVERIFY(!TControllerClass::IsRegistered(QStringLiteral("TNowhereController")));
        try {
            TControllerClass::Named(QStringLiteral("TNowhereController"));
            QFAIL("no failure");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), QStringLiteral("No screen is registered as \"TNowhereController\"."));
        }
    }

    void openingTwiceBringsTheFirstToFrontUnlessShift() {
        TSetup setup;
        TControllersManager manager;
        QCOMPARE(manager.Instantiate(Codes(), setup, false), 0);
        auto& first = ControllerAt<TCodesController>(manager, 0);
        QCOMPARE(first.ClassName(), QStringLiteral("TCodesController"));
        QCOMPARE(first.CallerManager(), &manager);

        QCOMPARE(manager.Instantiate(Codes(), setup, false), 0);
        QCOMPARE(manager.Count(), 1);
        QCOMPARE(first.BringToFrontCalls, 1);

        QCOMPARE(manager.Instantiate(Codes(), setup, true), 1);
        QCOMPARE(manager.Count(), 2);
        auto& second = ControllerAt<TCodesController>(manager, 1);
        QVERIFY(second.View() != first.View());

        QCOMPARE(manager.Instantiate(Codes(), setup, false), 0);
        QCOMPARE(first.BringToFrontCalls, 2);
        QCOMPARE(second.BringToFrontCalls, 0);
        QCOMPARE(manager.Search(Codes()), 0);
        QCOMPARE(manager.Search(QStringLiteral("TKeysController")), -1);
    }

    void reopeningAPickerReplacesItsHookAndReferences() {
        TSetup setup;
        TControllersManager manager;
        QObject caller;
        QStringList calls;
        const TConfirmSearchEvent hookA(&caller, [&](TCustomController&, TCustomOrm*) { calls << "A"; });
        const TConfirmSearchEvent hookB(&caller, [&](TCustomController&, TCustomOrm*) { calls << "B"; });

        manager.Instantiate(Codes(), hookA, QStringLiteral("C001"), QStringLiteral("S001"), setup, false);
        auto& picker = ControllerAt<TCodesController>(manager, 0);
        QVERIFY(picker.RefChanged());
        QCOMPARE(picker.ReferenceA(), QStringLiteral("C001"));
        picker.SetRefChanged(false);

        manager.Instantiate(Codes(), hookB, QStringLiteral("C001"), QStringLiteral("S001"), setup, false);
        QVERIFY(!picker.RefChanged());
        picker.HookMethod().Call(picker, nullptr);
        QCOMPARE(calls, QStringList{"B"});

        manager.Instantiate(Codes(), hookB, QStringLiteral("C002"), QStringLiteral("S001"), setup, false);
        QVERIFY(picker.RefChanged());
        QCOMPARE(picker.ReferenceA(), QStringLiteral("C002"));

        manager.Instantiate(Codes(), hookB, QStringLiteral("C003"), QStringLiteral("S003"), setup, true);
        QCOMPARE(ControllerAt<TCodesController>(manager, 1).ReferenceA(), QString());
        QCOMPARE(ControllerAt<TCodesController>(manager, 1).ReferenceB(), QString());
    }

    void openingOnARowLocatesIt() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), QStringLiteral("CD_CODE"), QStringLiteral("RED"), {}, setup, false);
        QTableView* grid = ControllerAt<TCodesController>(manager, 0).CodesView()->GridMain;
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("RED"));

        manager.Instantiate(Codes(), QStringLiteral("CD_CODE"), QStringLiteral("GRN"), {}, setup, false);
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("GRN"));
    }

    void aBroadcastReachesEveryLiveControllerAndTheSender() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        manager.Instantiate(Codes(), setup, true);
        auto& first = ControllerAt<TCodesController>(manager, 0);
        auto& sender = ControllerAt<TCodesController>(manager, 1);
        TCodesView* view = sender.CodesView();

        view->Pages->setCurrentWidget(view->EditPage);
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->EditCode, QStringLiteral("YLW"));
        QTest::keyClicks(view->EditDescription, QStringLiteral("Yellow"));
        QTest::keyClick(view->EditDescription, Qt::Key_F9);

        using TMessages = std::vector<std::pair<int, int>>;
        const TMessages changed{{TCodesController::ModuleID, TControllersManager::MsgRowChanged}};
        QVERIFY(first.Messages == changed);
        QVERIFY(sender.Messages == changed);
        QCOMPARE(first.Model().Searches(), 2);
        QVERIFY(view->IsSearchPageShown());
    }

    void aLanguageChangeSetsTheTextsAgain() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        TCodesView* view = ControllerAt<TCodesController>(manager, 0).CodesView();
        QCOMPARE(view->BtnNew->text(), QStringLiteral("New"));

        setup.SetLanguage(TLanguageLocation::es_ES);
        manager.BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->BtnNew->text(), QStringLiteral("Nuevo"));
        QCOMPARE(view->BtnConfirm->text(), TIntlCommon(TLanguageLocation::es_ES).BtnOK);
    }

    void aFailingListenerIsReportedAndTheOthersStillListen() {
        TCollectedFailures failures;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(TControllerClass::Named(QStringLiteral("TDeafController")), setup, false);
        manager.Instantiate(Codes(), setup, false);
        manager.BroadcastMessage(7, TControllersManager::MsgRowChanged);
        QCOMPARE(failures.Reports.size(), size_t(1));
        QCOMPARE(failures.Reports[0].Message, QStringLiteral("Not listening"));
        QCOMPARE(failures.Reports[0].Sender, QStringLiteral("TDeafController"));
        QCOMPARE(ControllerAt<TCodesController>(manager, 1).Messages.size(), size_t(1));
    }

    void aControllerThatFailsToOpenIsRemovedAndFreed_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("failure");
        QTest::newRow("in its constructor") << "TFailsConstructing"
                                            << "Constructor failed";
        QTest::newRow("in Run") << "TFailsRunning"
                                << "Run failed";
    }

    void aControllerThatFailsToOpenIsRemovedAndFreed() {
        QFETCH(QString, className);
        QFETCH(QString, failure);
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        try {
            manager.Instantiate(TControllerClass::Named(className), setup, false);
            QFAIL("no failure");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), failure);
        }
        QCOMPARE(manager.Count(), 1);
        QCOMPARE(manager.Search(className), -1);
        QCOMPARE(LiveFailingControllers, 0);
        FlushDeletes();
        QCOMPARE(OpenForms(), 1);
    }

    void closingTheLastScreenTellsTheMainWindow() {
        TSetup setup;
        TControllersManager manager;
        QStringList lastClosed;
        manager.SetOnClosedLastForm([&](const QString& className) { lastClosed << className; });
        manager.Instantiate(Codes(), setup, false);
        manager.Instantiate(Codes(), setup, true);
        QPointer<TCustomController> first = &manager.Controllers(0);
        QPointer<TFormCustomView> firstView = ControllerAt<TCodesController>(manager, 0).View();

        first->CloseView();
        QCOMPARE(manager.Count(), 1);
        QVERIFY(lastClosed.isEmpty());
        FlushDeletes();
        QVERIFY(!first);
        QVERIFY(!firstView);

        manager.Controllers(0).CloseView();
        QCOMPARE(manager.Count(), 0);
        QCOMPARE(lastClosed, QStringList{"TCodesController"});

        manager.Instantiate(TControllerClass::Named(QStringLiteral("TMenuGraphicInvController")), setup,
                            false);
        manager.Controllers(0).CloseView();
        QCOMPARE(manager.Count(), 0);
        QCOMPARE(lastClosed.size(), 1);
    }

    // The window system destroyed a screen's window without asking it to close (as
    // "xdotool windowclose" does): the screen is freed and opens again; a screen being
    // edited comes back in a new window, its entries kept.
    void aWindowDestroyedWithoutAskingClosesItsScreen() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        QPointer<TCodesView> gone = ControllerAt<TCodesController>(manager, 0).CodesView();
        DestroyNativeWindow(*gone);
        QTRY_COMPARE(manager.Count(), 0);
        FlushDeletes();
        QVERIFY(!gone);

        manager.Instantiate(Codes(), setup, false);
        TCodesView* view = ControllerAt<TCodesController>(manager, 0).CodesView();
        QVERIFY(view->isVisible());
        view->SetFormMode(TMode::fmEdit);
        const WId first = view->winId();
        DestroyNativeWindow(*view);
        QTRY_VERIFY(view->internalWinId() != first && view->isVisible());
        QCOMPARE(manager.Count(), 1);
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));
        view->SetFormMode(TMode::fmView);
        manager.Controllers(0).CloseView();
        QCOMPARE(manager.Count(), 0);
    }

    void aScreenBeingEditedStaysOpen() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        TCodesView* view = ControllerAt<TCodesController>(manager, 0).CodesView();
        view->SetFormMode(TMode::fmEdit);
        manager.Controllers(0).CloseView();
        QCOMPARE(manager.Count(), 1);
        QVERIFY(view->isVisible());
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));
        view->SetFormMode(TMode::fmView);
    }

    void threeKeysWithin400msRunOneSearch() {
        TTestClock clock;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        auto& codes = ControllerAt<TCodesController>(manager, 0);
        QTableView* grid = codes.CodesView()->GridMain;
        QCOMPARE(codes.Model().Searches(), 1);

        QTest::keyClick(grid, Qt::Key_R);
        clock->Advance(100);
        QTest::keyClick(grid, Qt::Key_E);
        clock->Advance(399);
        QTest::keyClick(grid, Qt::Key_D);
        clock->Advance(399);
        QCOMPARE(codes.Model().Searches(), 1);
        clock->Advance(1);
        QCOMPARE(codes.Model().Searches(), 2);
        QCOMPARE(codes.Model().LastSearch(), QStringLiteral("red"));
        clock->Advance(2000);
        QCOMPARE(codes.Model().Searches(), 2);
        QVERIFY(!codes.SearchTimerActive());
    }

    void aSearchRunsUnderTheWaitCursorPutBackOnEveryWayOut() {
        TTestClock clock;
        TCollectedFailures failures;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Keys(), setup, false);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        auto& keys = ControllerAt<TKeysController>(manager, 0);
        QList<Qt::CursorShape> shapes;
        keys.OnSearch = [&](const QString& text) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
            if (text == u"fail") throw Exception(QStringLiteral("Search failed"));
        };
        QLineEdit* box = keys.ModuleView()->EditSearch;
        for (const QString& text : {QStringLiteral("oak"), QStringLiteral("fail")}) {
            box->clear();
            QTest::keyClicks(box, text);
            clock->Advance(400);
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        }
        QCOMPARE(shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
        QCOMPARE(failures.Reports.size(), size_t(1));
    }

    void keysTypedIntoTheList_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("searches");

        QTest::newRow("backspace over a full selection") << "abc" << true << Qt::Key_Backspace << ""
                                                         << "" << true;
        QTest::newRow("backspace") << "abc" << false << Qt::Key_Backspace << ""
                                   << "ab" << true;
        QTest::newRow("letter over a full selection") << "abc" << true << Qt::Key_X << "x"
                                                      << "x" << true;
        QTest::newRow("letter") << "ab" << false << Qt::Key_C << "c"
                                << "abc" << true;
        QTest::newRow("wildcard") << "ab" << false << Qt::Key_Percent << "%"
                                  << "ab%" << true;
        QTest::newRow("Spanish letter") << "ca" << false << Qt::Key_unknown << "ñ"
                                        << "cañ" << true;
        QTest::newRow("blank box") << "  " << false << Qt::Key_A << "a"
                                   << "a" << true;
        // Every character typed is kept: the value is bound, and only the wildcards count.
        QTest::newRow("number sign") << "ab" << false << Qt::Key_NumberSign << "#"
                                     << "ab#" << true;
        QTest::newRow("apostrophe") << "O" << false << Qt::Key_Apostrophe << "'"
                                    << "O'" << true;
        QTest::newRow("hyphen") << "Saint" << false << Qt::Key_Minus << "-"
                                << "Saint-" << true;
        QTest::newRow("semicolon") << "a" << false << Qt::Key_Semicolon << ";"
                                   << "a;" << true;
        QTest::newRow("accented capital") << "" << false << Qt::Key_unknown << "Á"
                                          << "Á" << true;
        QTest::newRow("tab") << "ab" << false << Qt::Key_Tab << "\t"
                             << "ab" << false;
        QTest::newRow("arrow") << "ab" << false << Qt::Key_Down << ""
                               << "ab" << false;
    }

    void keysTypedIntoTheList() {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(Qt::Key, key);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, searches);
        TTestClock clock;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        auto& codes = ControllerAt<TCodesController>(manager, 0);
        QLineEdit* search = codes.CodesView()->EditSearch;
        search->setText(before);
        if (selectAll) search->selectAll();

        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(codes.CodesView()->GridMain, &press);

        QCOMPARE(search->text(), after);
        QCOMPARE(codes.SearchTimerActive(), searches);
    }

    void keysTypedIntoTheSearchBoxGoBackToTheList() {
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        TCodesView* view = ControllerAt<TCodesController>(manager, 0).CodesView();
        QVERIFY(QTest::qWaitForWindowActive(view));
        view->EditSearch->setFocus();
        QTest::keyClick(view->EditSearch, Qt::Key_B);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("b"));
        QTRY_VERIFY(view->GridMain->hasFocus());
    }

    void keysActOnlyWhileTheirButtonIsEnabled_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("editPage");
        QTest::addColumn<TMode>("mode");
        QTest::addColumn<bool>("hideDelete");
        QTest::addColumn<QString>("clicked");

        QTest::newRow("F2 browsing") << Qt::Key_F2 << true << TMode::fmView << false << "Delete";
        QTest::newRow("F3 browsing") << Qt::Key_F3 << true << TMode::fmView << false << "Modify";
        QTest::newRow("F4 browsing") << Qt::Key_F4 << true << TMode::fmView << false << "New";
        QTest::newRow("F8 browsing") << Qt::Key_F8 << true << TMode::fmView << false << "Report";
        QTest::newRow("F9 browsing") << Qt::Key_F9 << true << TMode::fmView << false << "";
        QTest::newRow("Esc browsing") << Qt::Key_Escape << true << TMode::fmView << false << "";
        QTest::newRow("F9 editing") << Qt::Key_F9 << true << TMode::fmEdit << false << "Accept";
        QTest::newRow("Esc editing") << Qt::Key_Escape << true << TMode::fmEdit << false << "Cancel";
        QTest::newRow("F4 editing") << Qt::Key_F4 << true << TMode::fmEdit << false << "";
        QTest::newRow("F2 with Delete hidden") << Qt::Key_F2 << true << TMode::fmView << true << "";
        QTest::newRow("F2 on the search page") << Qt::Key_F2 << false << TMode::fmView << false << "";
        QTest::newRow("Enter without a picker") << Qt::Key_Return << false << TMode::fmView << false << "";
    }

    void keysActOnlyWhileTheirButtonIsEnabled() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, editPage);
        QFETCH(TMode, mode);
        QFETCH(bool, hideDelete);
        QFETCH(QString, clicked);
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Keys(), setup, false);
        auto& keys = ControllerAt<TKeysController>(manager, 0);
        auto* view = static_cast<TFormModuleView*>(keys.View());
        if (editPage) view->Pages->setCurrentWidget(view->EditPage);
        view->SetFormMode(mode);
        if (hideDelete) view->HideComponent(view->BtnDelete);

        QTest::keyClick(editPage ? static_cast<QWidget*>(keys.Edit) : view->GridMain, key);

        std::map<QString, int> expected;
        if (!clicked.isEmpty()) expected[clicked] = 1;
        QCOMPARE(keys.Clicks, expected);
        view->SetFormMode(TMode::fmView);
    }

    void enterOnTheSearchPageConfirmsAPicker() {
        TTestMessages messages;
        TSetup setup;
        TControllersManager manager;
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&](TCustomController& sender, TCustomOrm* record) {
            QCOMPARE(sender.ClassName(), QStringLiteral("TCodesController"));
            chosen << record->Field(QStringLiteral("CD_CODE")).AsString();
        });
        manager.Instantiate(Codes(), setup, false);
        TCodesView* view = ControllerAt<TCodesController>(manager, 0).CodesView();
        QVERIFY(view->BtnConfirm->isHidden());

        manager.Instantiate(Codes(), hook, setup, false);
        QVERIFY(!view->BtnConfirm->isHidden());
        QTest::keyClick(view->GridMain, Qt::Key_Down);
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"GRN"});

        caller.reset();
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, QStringLiteral("The linked window no longer exists."));
    }

    void f1OpensTheModuleHelpPage() {
        TTestXPlatform desktop;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Codes(), setup, false);
        QTest::keyClick(ControllerAt<TCodesController>(manager, 0).CodesView()->GridMain, Qt::Key_F1);
        QCOMPARE(desktop->Opened,
                 QStringList{(setup.GetRootHelpPath() + "help_en/Categories.html").toLower()});
        QVERIFY(desktop->Opened[0].endsWith(QStringLiteral("help_en/categories.html")));
    }

    void failuresInHandlersReachTheApplicationHandler() {
        TCollectedFailures failures;
        TSetup setup;
        TControllersManager manager;
        manager.Instantiate(Keys(), setup, false);
        auto& keys = ControllerAt<TKeysController>(manager, 0);
        auto* view = static_cast<TFormModuleView*>(keys.View());
        view->Pages->setCurrentWidget(view->EditPage);

        keys.OnReport = [] { throw Exception(QStringLiteral("Printer missing")); };
        QTest::keyClick(keys.Edit, Qt::Key_F8);
        keys.OnReport = [] { throw ESilentAbort(); };
        QTest::keyClick(keys.Edit, Qt::Key_F8);
        QCOMPARE(keys.Clicks[QStringLiteral("Report")], 2);

        TFailingObject target;
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&target, QEvent::User);

        QCOMPARE(failures.Reports.size(), size_t(2));
        QCOMPARE(failures.Reports[0].ClassName, QStringLiteral("Exception"));
        QCOMPARE(failures.Reports[0].Message, QStringLiteral("Printer missing"));
        QCOMPARE(failures.Reports[0].Sender, QStringLiteral("TKeysController"));
        QCOMPARE(failures.Reports[1].Message, QStringLiteral("Event failed"));
        QCOMPARE(failures.Reports[1].Sender, QStringLiteral("QObject"));
    }

    void gridColumnHelpers() {
        TSetup setup;
        TDeafController controller(setup);
        QStandardItemModel rows(2, 2);
        QTableView grid;
        grid.setModel(&rows);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        controller.SetLinkMainGrid(&grid);

        controller.SetColumnData(1, QStringLiteral("DS_CODE"), QStringLiteral("Description"), 150, true);
        QCOMPARE(rows.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Description"));
        QCOMPARE(rows.headerData(1, Qt::Horizontal, TCustomController::ColumnMemberRole).toString(),
                 QStringLiteral("DS_CODE"));
        QCOMPARE(grid.columnWidth(1), 150);
        grid.edit(rows.index(0, 1));
        QVERIFY(!grid.viewport()->findChild<QLineEdit*>());
        grid.edit(rows.index(0, 0));
        QVERIFY(grid.viewport()->findChild<QLineEdit*>());

        int clicks = 0;
        QMenu menu;
        menu.addAction(QStringLiteral("Open"));
        controller.SetColumnMenu(1, &grid, &menu, [&clicks] { ++clicks; });
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(rows.index(1, 0)).center());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(rows.index(1, 1)).center());
        QCOMPARE(clicks, 1);
        emit grid.customContextMenuRequested(grid.visualRect(rows.index(1, 1)).center());
        QTRY_VERIFY(menu.isVisible());
        menu.close();
    }

    // A screen freed while one of its fields has the focus (in edit mode, so the window
    // stays until the manager goes): the field losing the focus as the window hides
    // reaches none of the screen's handlers, whose parts are freed by then.
    void aFieldLosingTheFocusAsItsScreenIsFreedReachesNoHandler() {
        TSetup setup;
        auto manager = std::make_unique<TControllersManager>();
        manager->Instantiate(TControllerClass::Named(QStringLiteral("TFocusedFieldController")), setup,
                             false);
        auto& screen = ControllerAt<TFocusedFieldController>(*manager, 0);
        TFormCustomView* view = screen.View();
        view->SetFormMode(TMode::fmEdit);
        QApplication::setActiveWindow(view);
        screen.Edit->setFocus();
        QTRY_VERIFY(screen.Edit->hasFocus());
        QTest::keyClicks(screen.Edit, QStringLiteral("A"));
        TFocusedFieldController::Gone = false;
        TFocusedFieldController::HeardWhenGone = 0;
        manager.reset();
        QVERIFY(TFocusedFieldController::Gone);
        QCOMPARE(TFocusedFieldController::HeardWhenGone, 0);
        FlushDeletes();
    }

    void theManagerFreesEveryScreenStillOpen() {
        TSetup setup;
        auto manager = std::make_unique<TControllersManager>();
        manager->Instantiate(Codes(), setup, false);
        manager->Instantiate(Keys(), setup, false);
        QPointer<TCustomController> codes = &manager->Controllers(0);
        QCOMPARE(OpenForms(), 2);
        manager.reset();
        QVERIFY(!codes);
        FlushDeletes();
        QCOMPARE(OpenForms(), 0);
    }
};

int main(int argc, char** argv) {
    TGuardedApplication app(argc, argv);
    ControllersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControllersTest.moc"
