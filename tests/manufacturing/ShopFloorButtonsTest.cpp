// Every button of the shop-floor screens, pressed by the mouse while the enterprise has no
// order, batch or shipment yet, on each page: it acts (a window, a page, a mode, a menu, a
// search run again, a help page) or says why not (in the message line or a box). None does
// nothing.
#include "ControllerListOrdersForBatches.h"
#include "ControllerListOrdersForShipments.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleView.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "LogisticsControllers.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelToolsSearchs.h"
#include "TestServices.h"
#include "TestTemplates.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// What a user sees of the program: a changed part of it tells that a press acted.
struct TSeen {
    QString Status;
    size_t Boxes = 0;
    qsizetype Opened = 0;
    QList<QPointer<QWidget>> Windows;
    TMode Mode = TMode::fmView;
    bool SearchPage = false;
    bool Menu = false;
    QList<bool> Checked;
    int Widgets = 0; // the window's parts shown: a panel opened or closed

    bool operator==(const TSeen&) const = default;
};

QList<QPointer<QWidget>> VisibleWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window)) windows << window;
    return windows;
}

bool MenuShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMenu*>(window)) return true;
    return false;
}

// The buttons a user can press on the window as it is: shown and enabled, not the parts of
// a tab bar, a scroll bar or a grid.
QList<QAbstractButton*> Pressable(QWidget& AWindow) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : AWindow.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&AWindow) || !button->isEnabled()) continue;
        if (qobject_cast<QTabBar*>(button->parentWidget()) ||
            qobject_cast<QScrollBar*>(button->parentWidget()))
            continue;
        // Pressing the chosen one of a group of choices leaves it chosen.
        if (qobject_cast<QRadioButton*>(button) && button->isChecked()) continue;
        // The corner of a grid selects its cells.
        if (qobject_cast<QAbstractItemView*>(button->parentWidget())) continue;
        buttons << button;
    }
    return buttons;
}

} // namespace

class ShopFloorButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterManufacturingControllers();
        RegisterManufacturingListQueries();
        RegisterLogisticsControllers();
        FSystem = CreateSystemDatabase();
        FDB = std::make_unique<EnterpriseCopy>();
        TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        FDB->Exec(S("UPDATE OR INSERT INTO USERS (CD_USER) VALUES ('ADMIN') MATCHING (CD_USER)"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(S("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(S("-"));
        user->FCONFIGURATOR->SetAsString(S("N"));
        user->Post();
        FSetup->SetUserLogged(std::move(user));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
    }

    void cleanupTestCase() {
        FSetup.reset();
        FDB.reset();
    }

    void everyButtonActsOrSaysWhyNot_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("editPage");
        for (const char* screen : {"TOrdersMnfController", "TBatchesController", "TShipmentsController"}) {
            QTest::newRow(screen) << S(screen) << false;
            QTest::newRow(qPrintable(S(screen) + S(" edit page"))) << S(screen) << true;
        }
        for (const char* screen :
             {"TListOrdersForBatchesController", "TListOrdersForShipmentsController",
              "TFactoryReportsController", "TWorkflowBatchesController", "TWorkflowShipmentsController"})
            QTest::newRow(screen) << S(screen) << false;
    }

    void everyButtonActsOrSaysWhyNot() {
        QFETCH(QString, screen);
        QFETCH(bool, editPage);
        QStringList silent;
        int pressed = 0;
        for (int index = 0;; ++index) {
            TTestMessages messages;
            TTestXPlatform desktop;
            auto manager = std::make_unique<TControllersManager>();
            QWidget* window = Show(*manager, screen, editPage);
            QVERIFY(window);
            const QList<QAbstractButton*> buttons = Pressable(*window);
            if (index >= buttons.size()) {
                window->close();
                break;
            }
            QAbstractButton* button = buttons[index];
            const QString name = !button->objectName().isEmpty() ? button->objectName()
                                 : !button->text().isEmpty()
                                     ? button->text()
                                     : S(button->metaObject()->className()) + S(" under ") +
                                           button->parentWidget()->objectName();
            const TSeen before = Seen(*window, buttons, *messages, *desktop);
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++pressed;
            if (Seen(*window, buttons, *messages, *desktop) == before && !Rereads(name)) silent << name;
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (shown->isVisible()) shown->close();
            manager.reset();
            FlushDeletes();
        }
        QVERIFY(pressed > 0);
        QVERIFY2(silent.isEmpty(), qPrintable(S("nothing seen after ") + silent.join(S(", "))));
    }

private:
    QWidget* Show(TControllersManager& AManager, const QString& AScreen, bool AEditPage) {
        TCustomController& controller = OpenScreen(AManager, *FSetup, AScreen);
        auto* screen = dynamic_cast<TViewController*>(&controller);
        TFormCustomView* view = screen ? screen->View() : nullptr;
        if (!view) return nullptr;
        if (auto* pages = qobject_cast<TFormModuleView*>(view); pages && AEditPage) pages->ShowEditPage();
        QCoreApplication::processEvents();
        return view;
    }

    static TSeen Seen(QWidget& AWindow, const QList<QAbstractButton*>& AButtons,
                      const TAnsweringMessages& AMessages, const TRecordingXPlatform& ADesktop) {
        TSeen seen;
        auto* view = qobject_cast<TFormCustomView*>(&AWindow);
        seen.Status = view ? view->StatusText() : QString();
        seen.Boxes = AMessages.Asked().size();
        seen.Opened = ADesktop.Opened.size() + ADesktop.Started.size();
        seen.Windows = VisibleWindows();
        seen.Mode = view ? view->Mode() : TMode::fmView;
        auto* pages = qobject_cast<TFormModuleView*>(&AWindow);
        seen.SearchPage = pages && pages->IsSearchPageShown();
        seen.Menu = MenuShown();
        for (const QAbstractButton* button : AButtons)
            seen.Checked << (button->isCheckable() && button->isChecked());
        for (const QWidget* part : AWindow.findChildren<QWidget*>())
            if (part->isVisibleTo(&AWindow)) ++seen.Widgets;
        return seen;
    }

    // The buttons that read the list again: on an empty enterprise the list stays empty.
    static bool Rereads(const QString& AName) {
        return AName.contains(S("Refresh")) || AName.contains(S("Search")) || AName == S("BtnClearFilter");
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
};

QTEST_MAIN(ShopFloorButtonsTest)
#include "ShopFloorButtonsTest.moc"
