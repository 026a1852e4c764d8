// The 3D viewer with a recording process service and window service in place of
// OpenSCAD: starts, the watched file, OpenSCAD's private settings, the options of each
// context, the opacity buttons and what closing ends.
#include "ControllerEmbedOpenSCAD.h"
#include "Corvelan.ControllersManager.h"
#include "MastersScreens.h"
#include "ModelParamsMnf.h"
#include "ORMParamsMnf.h"
#include "OpenSCADTrees.h"
#include "RecordingProcesses.h"
#include "TestServices.h"
#include "ViewEmbedOpenSCAD.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Finds the window of any file once asked to, and keeps where it was put and what it
// was sent.
class TRecordingWindows : public TForeignWindowService {
public:
    bool Present = true;
    QStringList Looked;
    QList<QRect> Placed;
    QStringList Sent;

    bool Available() const override { return true; }
    TWindow FindByTitle(const QString& AFileName, const QString&) override {
        Looked << AFileName;
        return Present ? 7 : 0;
    }
    TWindow WaitForWindow(const QString& AFileName, const QString& AProgram, int) override {
        return FindByTitle(AFileName, AProgram);
    }
    void RemoveDecoration(TWindow) override { Sent << S("undecorated"); }
    void Place(TWindow, const QRect& AGeometry) override { Placed << AGeometry; }
    QRect Geometry(TWindow) override { return Placed.value(Placed.size() - 1); }
    void Activate(TWindow) override {}
    void SendKeys(TWindow, TKeys AKeys) override {
        Sent << (AKeys == TKeys::ResetView ? S("reset view") : S("view all"));
    }
};

QString Read(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class EmbedOpenSCADTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TControllerClass::Register<TEmbedOpenSCADController>(
            TEmbedOpenSCADController::staticMetaObject.className());
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<OpenSCADDatabase>();
        FDB->Add(S("USERS"), {{S("CD_USER"), S("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FClock = std::make_unique<TScopedService<TClock, TManualClock>>();
        FProcesses = std::make_unique<TScopedService<TProcessService, TRecordingProcesses>>();
        FWindows = std::make_unique<TScopedService<TForeignWindowService, TRecordingWindows>>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FWindows.reset();
        FProcesses.reset();
        FClock.reset();
        FSetup.reset();
        FDB.reset();
    }

    void twoDrawingsStartOpenSCADOnceAndRewriteTheWatchedFile() {
        TEmbedOpenSCADController& viewer = Open();
        viewer.ShowDraw(*Tree("600"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(1));
        const QString file = viewer.TempFileName();
        QVERIFY(QFileInfo(file).fileName().contains(
            QRegularExpression(S("^[0-9A-Za-z]{8}\\.[0-9A-Za-z]{3}\\.scad$"))));
        QVERIFY(Read(file).contains(S("BoardOneSide(600.00")));

        viewer.ShowDraw(*Tree("750"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(1));
        (*FClock)->Advance(TEmbedOpenSCADController::RedrawSpacingMsec);
        QVERIFY(Read(file).contains(S("BoardOneSide(750.00")));
        QCOMPARE(viewer.FileWrites(), 2);
        // Written through a save file: nothing of the write is left beside it.
        const QStringList beside =
            QDir(QFileInfo(file).path()).entryList({QFileInfo(file).fileName() + u'*'});
        QCOMPARE(beside, QStringList{QFileInfo(file).fileName()});

        viewer.SetForceNewOpenSCAD(true);
        viewer.ShowDraw(*Tree("800"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(2));
        QCOMPARE((*FProcesses)->Requests[1].Arguments, QStringList{file});
    }

    // The user closed OpenSCAD: the next drawing opens it again, on the new drawing.
    void aDrawingAfterOpenSCADWasClosedOpensItAgain() {
        TEmbedOpenSCADController& viewer = Open();
        viewer.ShowDraw(*Tree("600"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(1));
        (*FProcesses)->States[0]->Running = false;
        viewer.ShowDraw(*Tree("750"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(2));
        QVERIFY(Read(viewer.TempFileName()).contains(S("BoardOneSide(750.00")));
        QCOMPARE(viewer.RunningProcesses(), 1);
    }

    // A new OpenSCAD opens on the whole model: its first drawing carries the camera of
    // OpenSCAD's view all onto the parts drawn (OpenSCAD keeps its own small view otherwise)
    // and no reset is sent before it has drawn; later drawings leave the camera the user
    // turned.
    void aNewOpenSCADOpensOnTheWholeModel() {
        SaveParameters(
            [](TCustomOrm& AParameters) { AParameters.Field(S("ITEMS_RESET_VIEW")).SetAsString(S("Y")); });
        TEmbedOpenSCADController& viewer = Open();
        viewer.OptionsItems();
        viewer.ShowDraw(*Tree("600"));
        const QString first = Read(viewer.TempFileName());
        // The board of 600 x 400 x 19 on the cabinet's floor: its centre, and its half
        // diagonal over sin 11.25°.
        for (const char* camera :
             {"$vpt = [ 300.00, 200.00, 9.50 ];", "$vpr = [ 55.00, 0.00, 25.00 ];", "$vpd = 1848.79;"})
            QVERIFY2(first.contains(S(camera)), camera);
        (*FClock)->Advance(TEmbedOpenSCADController::ResetViewDelayMsec);
        QVERIFY((*FWindows)->Sent.filter(S("view")).isEmpty());

        viewer.ShowDraw(*Tree("750"));
        (*FClock)->Advance(TEmbedOpenSCADController::ResetViewDelayMsec);
        QVERIFY(!Read(viewer.TempFileName()).contains(S("$vpd")));
        QCOMPARE((*FWindows)->Sent.filter(S("view")), QStringList({S("reset view"), S("view all")}));

        // A root without measures, as a line made by conversion may be, opens on its parts.
        viewer.SetForceNewOpenSCAD(true);
        auto bare = Tree("600");
        bare->Edit();
        for (const char* measure : {"DIM_X", "DIM_Y", "DIM_Z"})
            bare->Field(S(measure)).Clear();
        bare->Post();
        viewer.ShowDraw(*bare);
        QVERIFY(Read(viewer.TempFileName()).contains(S("$vpt = [ 300.00, 200.00, 9.50 ];")));

        // A tree that draws nothing cannot be framed: the keystrokes stand in.
        (*FWindows)->Sent.clear();
        viewer.SetForceNewOpenSCAD(true);
        auto empty = Tree("600");
        empty->Composition().clear();
        viewer.ShowDraw(*empty);
        QVERIFY(!Read(viewer.TempFileName()).contains(S("$vpd")));
        (*FClock)->Advance(TEmbedOpenSCADController::ResetViewDelayMsec);
        QCOMPARE((*FWindows)->Sent.filter(S("view")), QStringList({S("reset view"), S("view all")}));
    }

    void openSCADGetsOurLibraryAndSettingsOfItsOwn() {
        TEmbedOpenSCADController& viewer = Open();
        viewer.ShowDraw(*Tree("600"));
        const TProcessRequest& request = (*FProcesses)->Requests.at(0);
        QCOMPARE(request.Program, S("openscad"));
        QCOMPARE(request.Arguments, QStringList{viewer.TempFileName()});
        QVERIFY(request.Environment.value(S("OPENSCADPATH")).endsWith(S("OpenSCAD/libraries")));
        const QString config = request.Environment.value(S("XDG_CONFIG_HOME"));
        QCOMPARE(config, viewer.ConfigFolder());
        QVERIFY(config != QProcessEnvironment::systemEnvironment().value(S("XDG_CONFIG_HOME")));
        QVERIFY(!config.startsWith(QDir::home().filePath(S(".config"))));
        const QSettings settings(QDir(config).filePath(S("OpenSCAD/OpenSCAD.conf")), QSettings::IniFormat);
        QCOMPARE(settings.value(S("design/autoReload")).toBool(), true);
        QCOMPARE(settings.value(S("view/hideEditor")).toBool(), true);
        QCOMPARE(settings.value(S("view/hide3DViewToolbar")).toBool(), true);
        QCOMPARE(settings.value(S("launcher/showOnStartup")).toBool(), false);
    }

    void redrawsRequestedTogetherAreWrittenOnce() {
        TEmbedOpenSCADController& viewer = Open();
        viewer.ShowDraw(*Tree("600"));
        const int first = viewer.FileWrites();
        // Every check box changed at once, as an Options... call does while a tree is shown.
        viewer.OptionsLineOrders();
        for (QCheckBox* box : viewer.EmbedView()->CheckBoxes)
            box->click();
        for (int i = 0; i < 50; ++i) {
            viewer.StepOpacity(i % 2 == 0, false);
            (*FClock)->Advance(20);
        }
        (*FClock)->Advance(TEmbedOpenSCADController::RedrawSpacingMsec);
        QVERIFY2(viewer.FileWrites() - first <= 3, qPrintable(QString::number(viewer.FileWrites() - first)));
        QVERIFY(viewer.FileWrites() > first);
        QVERIFY(Read(viewer.TempFileName()).contains(S("ShowIdPart         = true")));
    }

    void eachContextReadsItsOwnColumns_data() {
        QTest::addColumn<QString>("prefix");
        for (const QString& prefix : TParamsMnfOrm::Contexts())
            QTest::newRow(qPrintable(prefix)) << prefix;
    }
    void eachContextReadsItsOwnColumns() {
        QFETCH(QString, prefix);
        // Every context its own opacity; only the tested one shows auxiliaries and keeps the view.
        SaveParameters([&](TCustomOrm& AParameters) {
            for (int i = 0; i < TParamsMnfOrm::Contexts().size(); ++i) {
                const QString context = TParamsMnfOrm::Contexts()[i];
                AParameters.Field(context + S("_OPACITY")).SetAsInteger(40 + i);
                AParameters.Field(context + S("_SHOW_AUXILIARIES"))
                    .SetAsString(S(context == prefix ? "Y" : "N"));
                AParameters.Field(context + S("_SHOW_ID_PART")).SetAsString(S(context == prefix ? "N" : "Y"));
                AParameters.Field(context + S("_RESET_VIEW")).SetAsString(S(context == prefix ? "N" : "Y"));
            }
        });
        TEmbedOpenSCADController& viewer = Open();
        viewer.SetWhichDrawing(3);
        const std::map<QString, void (TEmbedOpenSCADController::*)()> options{
            {S("ORDERS"), &TEmbedOpenSCADController::OptionsOrders},
            {S("LIN_ORD"), &TEmbedOpenSCADController::OptionsLineOrders},
            {S("CMP_ORD"), &TEmbedOpenSCADController::OptionsComponentOrders},
            {S("ITEMS"), &TEmbedOpenSCADController::OptionsItems},
            {S("CFG_TOP"), &TEmbedOpenSCADController::OptionsConfigTop},
            {S("CFG_DET"), &TEmbedOpenSCADController::OptionsConfigDetail}};
        (viewer.*options.at(prefix))();
        QCOMPARE(viewer.Opacity(), 40 + int(TParamsMnfOrm::Contexts().indexOf(prefix)));
        QCOMPARE(viewer.Options().ShowAuxiliaryParts, true);
        QCOMPARE(viewer.Options().ShowIdPart, false);
        QCOMPARE(viewer.ResetView(), false);
        QCOMPARE(viewer.WhichDrawing(), 1);
        // The option window follows.
        QCOMPARE(viewer.EmbedView()->CheckBoxes[7]->isChecked(), true);
        QCOMPARE(viewer.EmbedView()->LabelAlpha->text(), QString::number(viewer.Opacity()) + u'%');
    }

    void componentOrdersWithoutTheWindowKeepTheOpacity() {
        SaveParameters(
            [](TCustomOrm& AParameters) { AParameters.Field(S("CMP_ORD_OPACITY")).SetAsInteger(20); });
        TEmbedOpenSCADController pictures(*FSetup);
        pictures.OptionsComponentOrders();
        QCOMPARE(pictures.Opacity(), 90);
        QCOMPARE(pictures.GetViewportInfo(), S("##"));
    }

    void theOpacityButtonsStepAndShowThePercentage() {
        TEmbedOpenSCADController& viewer = Open();
        TEmbedOpenSCADView* view = viewer.EmbedView();
        viewer.SetOpacity(63);
        view->BtnDeclineOpacity->click();
        QCOMPARE(viewer.Opacity(), 60);
        viewer.SetOpacity(63);
        view->BtnRaiseOpacity->click();
        QCOMPARE(viewer.Opacity(), 70);
        QCOMPARE(view->LabelAlpha->text(), S("70%"));
        viewer.SetOpacity(63);
        viewer.StepOpacity(true, true);
        QCOMPARE(viewer.Opacity(), 64);
        QCOMPARE(view->LabelAlpha->text(), S("64%"));
    }

    void theOpenSCADWindowIsGluedToTheLeftOfTheOptionWindow() {
        TEmbedOpenSCADController& viewer = Open();
        TEmbedOpenSCADView* view = viewer.EmbedView();
        view->move(700, 100);
        viewer.ShowDraw(*Tree("600"));
        QVERIFY((*FWindows)->Sent.contains(S("undecorated")));
        const QRect form = view->frameGeometry();
        QCOMPARE((*FWindows)->Placed.last(), QRect(form.left() - 300, form.top(), 300, form.height()));
        view->BtnNarrow->click();
        QCOMPARE((*FWindows)->Placed.last(), QRect(form.left() - 290, form.top(), 290, form.height()));
        viewer.SetOpenSCADEmbedWidth(5);
        viewer.NarrowView(false);
        QCOMPARE(viewer.OpenSCADEmbedWidth(), 0);
    }

    void withoutTheWindowTheViewerSaysSoAndTheTimerRaisesNothing() {
        (*FWindows)->Present = false;
        TEmbedOpenSCADController& viewer = Open();
        viewer.ShowDraw(*Tree("600"));
        QCOMPARE(viewer.EmbedView()->StatusText(), TIntlEmbedOpenSCAD(FSetup->Language()).MsgStandalone);
        (*FClock)->Advance(TEmbedOpenSCADController::ResetViewDelayMsec);
        QVERIFY((*FWindows)->Sent.isEmpty());

        (*FWindows)->Present = true;
        viewer.SendResetViewCommand();
        (*FClock)->Advance(TEmbedOpenSCADController::ResetViewDelayMsec);
        QCOMPARE((*FWindows)->Sent, QStringList({S("reset view"), S("view all")}));
    }

    void aFailingDrawingIsShownInTheStatusArea() {
        TEmbedOpenSCADController& viewer = Open();
        auto root =
            Part(S("CAB-1"), {{S("DIM_X"), S("600")}, {S("DIM_Y"), S("400")}, {S("DIM_Z"), S("700")}});
        // A profile without a script or a model of its own cannot be drawn.
        Add(*root, Part(S("K06"), {{S("DIM_X"), S("10")},
                                   {S("DIM_Y"), S("10")},
                                   {S("DIM_Z"), S("10")},
                                   {S("LAYOUT"), S("D")},
                                   {S("ORIENTATION"), S("H")}}));
        viewer.ShowDraw(*root);
        QVERIFY2(viewer.EmbedView()->StatusText().startsWith(S("The drawing could not be made: ")),
                 qPrintable(viewer.EmbedView()->StatusText()));
    }

    void closingTheViewerEndsOnlyTheProcessItStarted() {
        TEmbedOpenSCADController& first = Open();
        first.ShowDraw(*Tree("600"));
        TEmbedOpenSCADController& second = Open();
        second.ShowDraw(*Tree("600"));
        QCOMPARE((*FProcesses)->States.size(), size_t(2));
        (*FProcesses)->States[0]->IgnoresTerminate = true;

        first.EmbedView()->BtnClose->click();
        FlushDeletes();
        const auto& states = (*FProcesses)->States;
        QCOMPARE(states[0]->Terminated, 1);
        QCOMPARE(states[0]->Killed, 1);
        QVERIFY(!states[0]->Running);
        QCOMPARE(states[1]->Terminated, 0);
        QVERIFY(states[1]->Running);
        QCOMPARE(FManager->Count(), 1);
    }

    void theSavedLayoutKeepsTheOptionsAndOpenSCADsOwnSettings() {
        TEmbedOpenSCADController& first = Open();
        first.EmbedView()->CheckBoxes[2]->setChecked(true);
        first.SetOpacity(70);
        first.EmbedView()->BtnNarrow->click();
        first.ShowDraw(*Tree("600"));
        // OpenSCAD keeps the colour scheme and the window the user chose.
        {
            QSettings own(QDir(first.ConfigFolder()).filePath(S("OpenSCAD/OpenSCAD.conf")),
                          QSettings::IniFormat);
            own.setValue(S("3dview/colorscheme"), S("Sunset"));
            own.setValue(S("window/size"), QSize(640, 480));
            own.setValue(S("window/position"), QPoint(20, 30));
        }
        first.EmbedView()->BtnClose->click();
        FlushDeletes();
        QFile::remove(
            QDir(TEmbedOpenSCADController(*FSetup).ConfigFolder()).filePath(S("OpenSCAD/OpenSCAD.conf")));

        TEmbedOpenSCADController& second = Open();
        QVERIFY(second.EmbedView()->CheckBoxes[2]->isChecked());
        QVERIFY(second.Options().ShowIdPart);
        QCOMPARE(second.Opacity(), 70);
        QCOMPARE(second.OpenSCADEmbedWidth(), 290);
        second.ShowDraw(*Tree("600"));
        const QSettings written(QDir(second.ConfigFolder()).filePath(S("OpenSCAD/OpenSCAD.conf")),
                                QSettings::IniFormat);
        QCOMPARE(written.value(S("3dview/colorscheme")).toString(), S("Sunset"));
        QCOMPARE(written.value(S("window/size")).toSize(), QSize(640, 480));
        QCOMPARE(written.value(S("window/position")).toPoint(), QPoint(20, 30));
    }

    void aProgramThatCannotStartIsReported() {
        TEmbedOpenSCADController& viewer = Open();
        (*FProcesses)->FailNext = true;
        viewer.ShowDraw(*Tree("600"));
        QVERIFY(viewer.EmbedView()->StatusText().startsWith(S("OpenSCAD could not be started: ")));
        // The next drawing tries again.
        viewer.ShowDraw(*Tree("600"));
        QCOMPARE((*FProcesses)->Requests.size(), size_t(2));
        QCOMPARE(viewer.RunningProcesses(), 1);
    }

private:
    TEmbedOpenSCADController& Open() {
        return dynamic_cast<TEmbedOpenSCADController&>(
            OpenScreen(*FManager, *FSetup, S("TEmbedOpenSCADController")));
    }
    // A cabinet holding one board of that width.
    static std::unique_ptr<TComponentOrm> Tree(const char* AWidth) {
        auto root =
            Part(S("CAB-1"), {{S("DIM_X"), S("1000")}, {S("DIM_Y"), S("500")}, {S("DIM_Z"), S("800")}});
        Add(*root, Part(S("K02"), {{S("DIM_X"), S(AWidth)},
                                   {S("DIM_Y"), S("400")},
                                   {S("DIM_Z"), S("19")},
                                   {S("LAYOUT"), S("D")},
                                   {S("ORIENTATION"), S("H")},
                                   {S("CD_COLOR"), S("OAK")}}));
        return root;
    }
    void SaveParameters(const std::function<void(TCustomOrm&)>& AChange) {
        TParamsMnfModel model(FDB->DB(), TDisplayFormats(), true);
        auto parameters = model.GetCurrent();
        parameters->Edit();
        for (const QString& name : TParamsMnfOrm::ColumnNames()) {
            TOrmField& field = parameters->Field(name);
            if (name.endsWith(S("_OPACITY")))
                field.SetAsInteger(100);
            else if (field.IsNull() && field.Size() == 1)
                field.SetAsString(S("N"));
        }
        parameters->Field(S("MESASURES_UNIT_LENGTH")).SetAsString(S("mm"));
        AChange(*parameters);
        parameters->Post();
        model.Save(*parameters, S("ADMIN"));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OpenSCADDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    std::unique_ptr<TScopedService<TClock, TManualClock>> FClock;
    std::unique_ptr<TScopedService<TProcessService, TRecordingProcesses>> FProcesses;
    std::unique_ptr<TScopedService<TForeignWindowService, TRecordingWindows>> FWindows;
};

QTEST_MAIN(EmbedOpenSCADTest)
#include "EmbedOpenSCADTest.moc"
