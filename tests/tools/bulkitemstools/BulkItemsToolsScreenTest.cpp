// The formula and script replacement tool on an embedded enterprise database, driven by
// its radio buttons, boxes, buttons and keys as a user would, and opened from the menu.
#include "BulkComponentsDatabase.h"
#include "ControllerBulkItemsTools.h"
#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "MainMenus.h"
#include "MastersScreens.h"
#include "ProfileFixture.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewBulkItemsTools.h"
#include "ViewLargeProcessMonitor.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

class BulkItemsToolsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        RegisterToolsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<BulkComponentsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->AddRow(QStringLiteral("P1"), 3,
                    {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("ANCHO/2+ancho_total")}});
        FDB->AddRow(QStringLiteral("P2"), 2,
                    {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("ancho - 4")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FScreen && FScreen->View()) FScreen->CloseView();
        FScreen = nullptr;
        FMenus.reset();
        FWindow.reset();
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void opensWithItsTextsAndNoColumnChosen() {
        TBulkItemsToolsView* view = Open();
        // The common caption's "&&" reads as one '&' in the title.
        QCOMPARE(view->windowTitle(), QStringLiteral("Items & Configurations Tools"));
        QCOMPARE(view->TextTitle->text(), QStringLiteral("Items & Configurations Tools"));
        QCOMPARE(view->RadioButtons->buttons().size(), 22);
        QVERIFY(!view->RadioButtons->checkedButton());
        QVERIFY(!view->RadioButton(QStringLiteral("ROT_X_1")));
        QCOMPARE(view->LabelCD_PARENT->text(), QStringLiteral("CD_PARENT"));
        QCOMPARE(view->LabelCurrentFormula->text(), QStringLiteral("Current Formula"));
        QCOMPARE(view->BtnChangeOnDB->text(), QStringLiteral("Change on DB"));
        QCOMPARE(view->GroupBoxWhichFormula->title(), QStringLiteral("Which Formula?"));

        // Message 2 follows the user's language; the radio buttons and CD_PARENT stay.
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Herramientas de Artículos y Configuraciones"));
        QCOMPARE(view->BtnChangeOnDB->text(), QStringLiteral("Actualizar DB"));
        QCOMPARE(view->LabelCurrentFormula->text(), QStringLiteral("Formula Actual"));
        QCOMPARE(view->GroupBoxChangeAFormula->title(), QStringLiteral("Cambiar una Fórmula"));
        QCOMPARE(view->RadioButton(QStringLiteral("SCRIPT_FINAL"))->text(), QStringLiteral("SCRIPT_FINAL"));
        QCOMPARE(view->LabelCD_PARENT->text(), QStringLiteral("CD_PARENT"));
    }

    void aShownCaptionReadsItsAmpersandsAsAMenuDoes() {
        const std::pair<const char*, const char*> cases[] = {{"Items && Tools", "Items & Tools"},
                                                             {"&Save", "Save"},
                                                             {"A &&& B", "A & B"},
                                                             {"End&", "End"},
                                                             {"", ""}};
        for (const auto& [caption, shown] : cases)
            QCOMPARE(ShownCaption(QString::fromUtf8(caption)), QString::fromUtf8(shown));
    }

    void nothingIsReadWithoutAColumnOrACurrentText() {
        TBulkItemsToolsView* view = Open();
        QTest::keyClicks(view->EditCurrentText, QStringLiteral("ancho"));
        QTest::mouseClick(view->BtnSimulation, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Select a formula, please"));
        QCOMPARE(Entries(view->MemoCur), QStringList());

        Choose(view, "DIM_Y");
        view->EditCurrentText->setText(QStringLiteral("   "));
        QTest::mouseClick(view->BtnChangeOnDB, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Type the current text, please"));
        QCOMPARE(Entries(view->MemoCD_PARENT), QStringList());
        QCOMPARE(Stored("P2", 2), QStringLiteral("ancho - 4"));
    }

    // F5 shows the change, Esc discards it, F9 writes it; the row whose word stands inside
    // a longer word keeps it.
    void simulationThenChangeOnDBByKeys() {
        TBulkItemsToolsView* view = Open();
        Choose(view, "DIM_Y");
        QTest::keyClicks(view->EditCurrentText, QStringLiteral(" ancho "));
        QTest::keyClicks(view->EditNewText, QStringLiteral("W "));
        QTest::keyClick(view->EditNewText, Qt::Key_F5);
        QCOMPARE(Rows(view),
                 (QStringList{"P1 | ANCHO/2+ancho_total | W/2+ancho_total", "P2 | ancho - 4 | W - 4"}));
        QCOMPARE(FScreen->SelFormula(), QStringLiteral("FORMULA_DIM_Y"));
        QCOMPARE(Stored("P1", 3), QStringLiteral("ANCHO/2+ancho_total"));
        // A second run shows its own result alone.
        QTest::mouseClick(view->BtnSimulation, Qt::LeftButton);
        QCOMPARE(Entries(view->MemoNew).size(), 2);

        QTest::keyClick(view->EditNewText, Qt::Key_Escape);
        for (QListWidget* list : {view->MemoCD_PARENT, view->MemoCur, view->MemoNew})
            QCOMPARE(list->count(), 0);
        QCOMPARE(FScreen->SelFormula(), QString());

        QTest::keyClick(view->EditNewText, Qt::Key_F9);
        QCOMPARE(Stored("P1", 3), QStringLiteral("W/2+ancho_total"));
        QCOMPARE(Stored("P2", 2), QStringLiteral("W - 4"));
        QCOMPARE(Entries(view->MemoCur), QStringList());
        QVERIFY(view->GroupBoxChangeAFormula->isEnabled());
        QCOMPARE(FManager->Search(QStringLiteral("TLargeProcessMonitorController")), -1);
    }

    void theNewTextIsWrittenAsTyped() {
        TBulkItemsToolsView* view = Open();
        Choose(view, "DIM_Y");
        view->EditCurrentText->setText(QStringLiteral("ancho"));
        view->EditNewText->setText(QStringLiteral("\\1"));
        QTest::mouseClick(view->BtnChangeOnDB, Qt::LeftButton);
        QCOMPARE(Stored("P2", 2), QStringLiteral("\\1 - 4"));
    }

    void anInvalidCurrentTextIsReportedAndNothingWritten() {
        TBulkItemsToolsView* view = Open();
        FDB->AddRow(QStringLiteral("P2"), 3, {{QStringLiteral("FORMULA_DIM_Y"), QStringLiteral("f(L")}});
        Choose(view, "DIM_Y");
        view->EditCurrentText->setText(QStringLiteral("("));
        TTestMessages messages;
        QTest::mouseClick(view->BtnChangeOnDB, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QVERIFY(messages->Asked()[0].Text.startsWith(
            QStringLiteral("The current text is not a valid expression: ")));
        QCOMPARE(Stored("P2", 3), QStringLiteral("f(L"));
        QCOMPARE(Entries(view->MemoCur), QStringList());
    }

    void aCancelInTheProgressWindowWritesNothing() {
        TBulkItemsToolsView* view = Open();
        Choose(view, "DIM_Y");
        view->EditCurrentText->setText(QStringLiteral("ancho"));
        view->EditNewText->setText(QStringLiteral("W"));
        bool cancelled = false;
        QTimer::singleShot(0, this, [&] {
            const int monitor = FManager->Search(QStringLiteral("TLargeProcessMonitorController"));
            QVERIFY(monitor >= 0);
            auto& progress = static_cast<TLargeProcessMonitorController&>(FManager->Controllers(monitor));
            QCOMPARE(progress.Title(), QStringLiteral("Changing the configurations"));
            QVERIFY(!view->GroupBoxChangeAFormula->isEnabled());
            progress.MonitorView()->BtnCancel->click();
            cancelled = true;
        });
        QTest::mouseClick(view->BtnChangeOnDB, Qt::LeftButton);
        QVERIFY(cancelled);
        QCOMPARE(view->StatusText(), QStringLiteral("Cancelled: no configuration was changed"));
        QCOMPARE(Stored("P1", 3), QStringLiteral("ANCHO/2+ancho_total"));
        QCOMPARE(Stored("P2", 2), QStringLiteral("ancho - 4"));
        QVERIFY(view->GroupBoxChangeAFormula->isEnabled());
    }

    void helpOpensTheModulesPage() {
        TBulkItemsToolsView* view = Open();
        TTestXPlatform desktop;
        QTest::keyClick(view->EditCurrentText, Qt::Key_F1);
        QTest::mouseClick(view->ImageHelp, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 2);
        QVERIFY(desktop->Opened[0].contains(QStringLiteral("bulk_item_tools")));
    }

    void theMenuItemOpensItForAProfileHoldingTheOption() {
        BuildMenus("Y");
        QAction* item = FMenus->Item(QStringLiteral("MenuItemBulkItemsTools"));
        QVERIFY(item && item->isVisible() && item->isEnabled());
        item->trigger();
        QCOMPARE(FManager->Count(), 1);
        FScreen = dynamic_cast<TBulkItemsToolsController*>(&FManager->Controllers(0));
        QVERIFY(FScreen);
        QVERIFY(FScreen->View()->isVisible());

        FScreen->CloseView();
        FScreen = nullptr;
        FlushDeletes();
        BuildMenus("N");
        QVERIFY(!FMenus->Item(QStringLiteral("MenuItemBulkItemsTools"))->isVisible());
    }

private:
    TBulkItemsToolsView* Open() {
        FScreen = &static_cast<TBulkItemsToolsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBulkItemsToolsController")));
        return FScreen->BulkItemsToolsView();
    }

    static void Choose(TBulkItemsToolsView* AView, const char* ACaption) {
        QRadioButton* button = AView->RadioButton(QLatin1String(ACaption));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(button->isChecked());
    }

    static QStringList Entries(const QListWidget* AList) {
        QStringList entries;
        for (int row = 0; row < AList->count(); ++row)
            entries << AList->item(row)->text();
        return entries;
    }

    // One line per simulated row, sorted: parent | current | new.
    static QStringList Rows(const TBulkItemsToolsView* AView) {
        const QStringList parents = Entries(AView->MemoCD_PARENT);
        const QStringList current = Entries(AView->MemoCur);
        const QStringList replaced = Entries(AView->MemoNew);
        QStringList rows;
        for (int row = 0; row < parents.size(); ++row)
            rows << QStringLiteral("%1 | %2 | %3")
                        .arg(parents.value(row), current.value(row), replaced.value(row));
        rows.sort();
        return rows;
    }

    QString Stored(const char* AParent, int ANumber) {
        return FDB->Stored(QLatin1String(AParent), ANumber, QStringLiteral("FORMULA_DIM_Y"));
    }

    void BuildMenus(const char* AEnabled) {
        FMenus.reset();
        FWindow.reset();
        TOptionList profile;
        for (const char* option : {"MenuManufacturing", "MenuItemsManufacturing"})
            profile.push_back(ProfileFixture::Option(option, "Y", "Y"));
        profile.push_back(ProfileFixture::Option("BulkItemsTools", AEnabled, AEnabled));
        FSetup->SetApplication(QStringLiteral("INVOICING"));
        FSetup->SetProfileOptions(std::move(profile));
        FManager->SetOptionStatus([this](const QString& AOption, TMode ADefault) {
            return GetOptionStatus(FSetup->ProfileOptions(), AOption, ADefault);
        });
        FWindow = std::make_unique<QMainWindow>();
        FMenus = std::make_unique<TMainMenus>(*FWindow, *FSetup, *FManager, TMainMenuHooks{});
        FMenus->ConfigureMenus();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<BulkComponentsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    std::unique_ptr<QMainWindow> FWindow;
    std::unique_ptr<TMainMenus> FMenus;
    TBulkItemsToolsController* FScreen = nullptr;
};

QTEST_MAIN(BulkItemsToolsScreenTest)
#include "BulkItemsToolsScreenTest.moc"
