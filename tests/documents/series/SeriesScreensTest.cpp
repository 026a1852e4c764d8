// The series screens of receivables and settlements and the series picker frame on an
// enterprise copy, driven with keys and buttons as a user would.
#include "ControllerSelectASerie.h"
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "TestServices.h"
#include "ViewFrameSelectASerie.h"

#include <QCheckBox>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

// A double click on a row as the user makes it: the first click selects it.
void DoubleClick(QAbstractItemView* AList, const QModelIndex& AIndex) {
    QVERIFY(QTest::qWaitForWindowExposed(AList->window()));
    const QPoint at = AList->visualRect(AIndex).center();
    QTest::mouseClick(AList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(AList->viewport(), Qt::LeftButton, {}, at);
}

QString Code(const TSeriesEditorController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_SERIES")).AsString() : QString();
}

} // namespace

class SeriesScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        AddSeries(QStringLiteral("R"), QStringLiteral("EVT_COL"), QStringLiteral("Receivables"),
                  {{"COUNTER", 7}, {"PRIORITY", 3}, {"IS_MANUAL", "Y"}});
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDb.reset();
    }

    void eachKindListsItsOwnSeriesWithItsTexts() {
        TSeriesEditorController& receivables = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = receivables.SeriesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Events Collection"));
        QCOMPARE(receivables.ListCount(), 1);
        QCOMPARE(Code(receivables), QStringLiteral("R"));
        QCOMPARE(view->LabelLastValueAssigned->text(), QStringLiteral("Last value assigned"));
        QCOMPARE(view->CheckBoxIS_MANUAL->text(), QStringLiteral("Manual"));
        QCOMPARE(view->CheckBoxACTIVE->text(), QStringLiteral("Active"));
        QCOMPARE(view->EditCD_SERIES->maxLength(), 3);
        QCOMPARE(view->EditDS_SERIES->maxLength(), 50);
        QCOMPARE(view->EditCOUNTER->text(), QStringLiteral("7"));
        QVERIFY(view->CheckBoxIS_MANUAL->isChecked());
        QVERIFY(view->BtnQuickNew->isVisibleTo(view));
        TMasterRowWidget& row = receivables.RowWidget(0);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textDS_SERIES"))->text(),
                 QStringLiteral("Receivables"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textACTIVE"))->text(), QStringLiteral("Yes"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("BtnOrderByDescriptionCaption"))->text(),
                 QStringLiteral("Name"));
        QCOMPARE(view->BtnConfirm->text(), QStringLiteral("OK"));

        FSetup->SetLanguage(TLanguageLocation::es_AR);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Eventos de Cobro"));
        QCOMPARE(view->LabelLastValueAssigned->text(), QStringLiteral("Último valor Asignado"));
        QCOMPARE(view->LabelPriority->text(), QStringLiteral("Prioridad"));
        QCOMPARE(view->CheckBoxIS_MANUAL->text(), QStringLiteral("Es Manual"));
        QCOMPARE(view->CheckBoxACTIVE->text(), QStringLiteral("Activa"));
        QCOMPARE(view->BtnConfirm->text(), QStringLiteral("OK"));
        QCOMPARE(receivables.RowWidget(0).findChild<QLabel*>(QStringLiteral("textACTIVE"))->text(),
                 QStringLiteral("Si"));
        QCOMPARE(receivables.RowWidget(0).findChild<QLabel*>(QStringLiteral("LabelActive"))->text(),
                 QStringLiteral("Activo"));
        view->close();
        FSetup->SetLanguage(TLanguageLocation::en_GB);

        TSeriesEditorController& settlements = Open(QStringLiteral("TSeriesSttCmmController"));
        QCOMPARE(settlements.SeriesView()->windowTitle(), QStringLiteral("Settlement Commissions"));
        QCOMPARE(settlements.ListCount(), 1);
        QCOMPARE(Code(settlements), QStringLiteral("S1"));
        QVERIFY(!settlements.SeriesView()->BtnQuickNew->isVisibleTo(settlements.SeriesView()));
        QVERIFY(!settlements.SeriesView()->BtnQuickNew->isEnabled());
    }

    void newSeriesStoresItsSevenColumnsAndDuplicatesOfAnyKindAreRefused() {
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        view->EditSearch->setText(QStringLiteral("receiv"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->CheckBoxIS_MANUAL->isChecked());
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        // A code of an invoice series is taken.
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("F1"));
        view->EditDS_SERIES->setText(QStringLiteral("Cash"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        Retype(view->EditCD_SERIES, QStringLiteral("C"));
        view->EditPRIORITY->setText(QStringLiteral("4"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        QCOMPARE(FDb->Column("SELECT DOCUMENT || '|' || DS_SERIES || '|' || PRIORITY || '|' || IS_MANUAL || "
                             "ACTIVE || '|' || COALESCE(COUNTER, 0) FROM SERIES WHERE CD_SERIES = 'C'"),
                 QStringList{"EVT_COL|Cash|4|NY|0"});
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'C' AND VAT_REGIME IS NULL AND "
                            "CD_SERIES_EVENTS IS NULL AND JOURNAL_TYPE IS NULL AND NCOPIES IS NULL"),
                 1);
    }

    void modifyKeepsTheOtherColumnsAndACaseChangeIsNoDuplicate() {
        FDb->Exec("UPDATE SERIES SET VAT_REGIME = 'N', NCOPIES = 2 WHERE CD_SERIES = 'R'");
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(view->EditCD_SERIES->isEnabled());
        Retype(view->EditCD_SERIES, QStringLiteral("r"));
        QTest::keyClick(view->CheckBoxACTIVE, Qt::Key_Space);
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT CD_SERIES || ACTIVE || VAT_REGIME || NCOPIES || COUNTER FROM SERIES WHERE "
                        "DOCUMENT = 'EVT_COL'"),
            QStringList{"rNN27"});
        QCOMPARE(screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("textACTIVE"))->text(),
                 QStringLiteral("No"));
    }

    void cloneKeepsEverythingButTheCode() {
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        view->ShowEditPage();
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditCD_SERIES->text(), QString());
        QCOMPARE(view->focusWidget(), view->EditCD_SERIES);
        QCOMPARE(view->EditDS_SERIES->text(), QStringLiteral("Receivables"));
        QCOMPARE(view->EditCOUNTER->text(), QStringLiteral("7"));
        QCOMPARE(view->EditPRIORITY->text(), QStringLiteral("3"));
        QVERIFY(view->CheckBoxIS_MANUAL->isChecked());
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("R2"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(
            FDb->Column(
                "SELECT DOCUMENT || COUNTER || PRIORITY || IS_MANUAL FROM SERIES WHERE CD_SERIES = 'R2'"),
            QStringList{"EVT_COL73Y"});
    }

    void deletingSelectsTheRowAboveOrReturnsToTheList() {
        for (const char* code : {"E2", "E3", "E4", "E5"})
            AddSeries(QLatin1String(code), QStringLiteral("EVT_COL"), QLatin1String(code));
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        QCOMPARE(screen.ListCount(), 5);
        QVERIFY(screen.LocateCode(QStringLiteral("E4")));
        view->ShowEditPage();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(screen.ListCount(), 4);
        QCOMPARE(Code(screen), QStringLiteral("E3"));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Really you want to delete the selected element?"));
        view->close();

        TSeriesEditorController& settlements = Open(QStringLiteral("TSeriesSttCmmController"));
        settlements.SeriesView()->ShowEditPage();
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(settlements.SeriesView()->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(settlements.ListCount(), 0);
        QVERIFY(settlements.SeriesView()->IsSearchPageShown());
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE DOCUMENT = 'STT_CMM'"), 0);
        QVERIFY(settlements.Model().TableIsEmpty());
        QVERIFY(!TSeriesEvtColModel(*FSetup->DBController(), FSetup->DisplayFormats(), false).TableIsEmpty());
        settlements.SeriesView()->ShowEditPage();
        QTest::keyClick(settlements.SeriesView()->EditDS_SERIES, Qt::Key_F3);
        QCOMPARE(settlements.SeriesView()->StatusText(), QStringLiteral("The table is emtpy."));
    }

    // A receivables series named by an invoice series, and a settlements series named in
    // a user's configuration, stay: deleting says where, modifying keeps the code.
    void aSeriesNamedElsewhereIsInUse() {
        FDb->Exec("UPDATE SERIES SET CD_SERIES_EVENTS = 'R' WHERE CD_SERIES = 'F1'");
        FDb->Exec("INSERT INTO CONFIG_USER (CD_CONFIG_USER, CD_USER, SMTP_CHECKED, CD_SERIES_STT_CMM) VALUES "
                  "(1, 'U1', 'N', 'S1')");
        const QList<QPair<QString, QString>> cases{
            {QStringLiteral("TSeriesEvtColController"), QStringLiteral("R")},
            {QStringLiteral("TSeriesSttCmmController"), QStringLiteral("S1")}};
        const QStringList tables{QStringLiteral("SERIES"), QStringLiteral("CONFIG_USER")};
        for (int index = 0; index < cases.size(); ++index) {
            const auto& [screenClass, code] = cases[index];
            TSeriesEditorController& screen = Open(screenClass);
            TSeriesEditorView* view = screen.SeriesView();
            view->ShowEditPage();
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
            QCOMPARE(view->StatusText(), QStringLiteral("The code %1 exists in the table %2. Not deletable.")
                                             .arg(code, tables[index]));
            QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = :c", {{"c", code}}), 1);
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
            QVERIFY(!view->EditCD_SERIES->isEnabled());
            QVERIFY(view->EditDS_SERIES->isEnabled());
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
            view->close();
            FlushDeletes();
        }
    }

    // The database refuses to delete a series in use (a receivable's foreign key in the
    // enterprise; a trigger here): the plain English text, and the series stays listed.
    void aRefusedDeleteSaysSoAndKeepsTheList() {
        FDb->Exec("CREATE EXCEPTION E_SERIES_IN_USE 'in use'");
        FDb->Exec("CREATE TRIGGER T_SERIES_IN_USE FOR SERIES BEFORE DELETE AS BEGIN "
                  "IF (OLD.CD_SERIES = 'R') THEN EXCEPTION E_SERIES_IN_USE; END");
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        view->ShowEditPage();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(screen.ListCount(), 1);
        QCOMPARE(Code(screen), QStringLiteral("R"));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'R'"), 1);
    }

    void orderingAndSearching() {
        AddSeries(QStringLiteral("A"), QStringLiteral("EVT_COL"), QStringLiteral("Zeta"));
        TSeriesEditorController& screen = Open(QStringLiteral("TSeriesEvtColController"));
        TSeriesEditorView* view = screen.SeriesView();
        QCOMPARE(Code(screen), QStringLiteral("A"));
        ClickCaption(screen, 0, QStringLiteral("BtnOrderByDescription"));
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by Name"));
        QCOMPARE(Code(screen), QStringLiteral("R"));
        for (int row = 0; row < screen.ListCount(); ++row) {
            QVERIFY(screen.RowWidget(row)
                        .findChild<QGraphicsEffect*>(QStringLiteral("EffectDescription"))
                        ->isEnabled());
            QVERIFY(!screen.RowWidget(row)
                         .findChild<QGraphicsEffect*>(QStringLiteral("EffectCode"))
                         ->isEnabled());
        }
        // The counter is searched as text too.
        QTest::keyClicks(view->GridMain, QStringLiteral("7"));
        QTRY_COMPARE(screen.ListCount(), 1);
        view->EditSearch->setText(QStringLiteral("a b c d e f"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Too many words in the text to search!"));
        QCOMPARE(screen.ListCount(), 2);
    }

    void pickerLocatesAndHandsTheSeriesToItsCaller() {
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_SERIES")).AsString();
        });
        AddSeries(QStringLiteral("Q"), QStringLiteral("EVT_COL"), QStringLiteral("Other"));
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TSeriesEvtColController")), hook,
                                  QStringLiteral("CD_SERIES"), QStringLiteral("R"), {}, *FSetup, false);
        auto& screen = static_cast<TSeriesEditorController&>(FManager->Controllers(index));
        TSeriesEditorView* view = screen.SeriesView();
        QVERIFY(view->BtnConfirm->isVisibleTo(view));
        QCOMPARE(Code(screen), QStringLiteral("R"));
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"R"});

        screen.Locate(QStringLiteral("CD_SERIES"), QStringLiteral("XX"), {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F4);
        screen.Locate(QStringLiteral("CD_SERIES"), QStringLiteral("Q"), {});
        QCOMPARE(view->StatusText(),
                 QStringLiteral("To localize a data in the table, the form must not be in edition mode"));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
        screen.Locate(QStringLiteral("CD_SERIES"), QStringLiteral("Q"), {});
        view->ShowSearchPage();
        DoubleClick(view->GridMain, view->GridMain->currentIndex());
        QCOMPARE(chosen, (QStringList{"R", "Q"}));
    }

    // The frame over a document form: the active series of the kind by priority.
    void frameListsTheActiveSeriesByPriorityAndHandsTheChosenCode() {
        AddSeries(QStringLiteral("Z"), QStringLiteral("DLN_PRS"), QStringLiteral("Zed"),
                  {{"PRIORITY", 0}, {"ACTIVE", "N"}});
        AddSeries(QStringLiteral("B"), QStringLiteral("DLN_PRS"), QStringLiteral("Bee"), {{"PRIORITY", 2}});
        AddSeries(QStringLiteral("A"), QStringLiteral("DLN_PRS"), QStringLiteral("Ay"),
                  {{"PRIORITY", 1}, {"IS_MANUAL", "Y"}});
        TSeriesModel series(*FSetup->DBController(), FSetup->DisplayFormats(), true);
        QWidget form;
        auto* root = new QWidget(&form);
        form.show();
        QStringList chosen;
        QPointer<TSelectASerie> picker =
            TSelectASerie::Open(form, *root, series, QStringLiteral("DLN_PRS"),
                                [&chosen](const QString& ACode) { chosen << ACode; });
        TFrameSelectASerieView* frame = picker->Frame();
        QVERIFY(!root->isEnabled());
        QVERIFY(frame->isVisible());
        QAbstractItemModel* rows = frame->TreeView->model();
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("A"));
        QCOMPARE(rows->index(1, 0).data().toString(), QStringLiteral("B"));
        QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("Si"));
        QCOMPARE(rows->index(1, 2).data().toString(), QStringLiteral("No"));
        QCOMPARE(picker->SelectedCode(), QStringLiteral("A"));
        DoubleClick(frame->TreeView, rows->index(1, 1));
        QCOMPARE(chosen, QStringList{"B"});
        QVERIFY(root->isEnabled());
        FlushDeletes();
        QVERIFY(!picker);
        QVERIFY(!form.findChild<TFrameSelectASerieView*>());
    }

    void frameWithoutActiveSeriesOnlyCancels() {
        TSeriesModel series(*FSetup->DBController(), FSetup->DisplayFormats(), true);
        QWidget form;
        auto* root = new QWidget(&form);
        form.show();
        bool called = false;
        QPointer<TSelectASerie> picker = TSelectASerie::Open(form, *root, series, QStringLiteral("ORD_PRS"),
                                                             [&called](const QString&) { called = true; });
        QCOMPARE(picker->Frame()->TreeView->model()->rowCount(), 0);
        QVERIFY2(!picker->Frame()->BtnAcceptSerie->isEnabled(), "nothing to accept");
        picker->Accept();
        FlushDeletes();
        QVERIFY(picker);
        QVERIFY(!called);
        QVERIFY(!root->isEnabled());
        QTest::mouseClick(picker->Frame()->BtnCancelSerie, Qt::LeftButton);
        QVERIFY(root->isEnabled());
        FlushDeletes();
        QVERIFY(!picker);
        QVERIFY(!form.findChild<TFrameSelectASerieView*>());
        QVERIFY(!called);
    }

private:
    TSeriesEditorController& Open(const QString& AClass) {
        const int index = FManager->Instantiate(TControllerClass::Named(AClass), *FSetup, true);
        return static_cast<TSeriesEditorController&>(FManager->Controllers(index));
    }

    void AddSeries(const QString& ACode, const QString& AKind, const QString& ADescription,
                   const QVariantMap& AColumns = {}) {
        QVariantMap values{{"CD_SERIES", ACode},
                           {"DOCUMENT", AKind},
                           {"DS_SERIES", ADescription},
                           {"IS_MANUAL", "N"},
                           {"ACTIVE", "Y"}};
        values.insert(AColumns);
        FDb->Exec(
            QStringLiteral("INSERT INTO SERIES (%1) VALUES (:%2)")
                .arg(values.keys().join(QStringLiteral(", ")), values.keys().join(QStringLiteral(", :"))),
            values);
    }

    static void ClickCaption(TMasterDataController& AController, int ARow, const QString& AButton) {
        QTableView* grid = AController.MasterView()->GridMain;
        auto* button = AController.RowWidget(ARow).findChild<QPushButton*>(AButton);
        QVERIFY(button);
        const QRect rowRect = grid->visualRect(grid->model()->index(ARow, 0));
        const QPoint center = button->mapTo(&AController.RowWidget(ARow), button->rect().center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + center);
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(SeriesScreensTest)
#include "SeriesScreensTest.moc"
