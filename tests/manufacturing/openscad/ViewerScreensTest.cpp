// The item screen and the configuration editor with the real 3D viewer registered:
// their drawing buttons come on, the editor's tree and the item's picture render
// through OpenSCAD, and a failing render keeps the old picture while the item is saved.
#include "ControllerConfigurationsDrawing.h"
#include "ControllerEmbedOpenSCAD.h"
#include "ControllerItems.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.InstallationSettings.h"
#include "DrawingParameters.h"
#include "ItemsControllers.h"
#include "ManufacturingControllers.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "OpenSCADProgram.h"
#include "OpenSCADRenderer.h"
#include "OpenSCADTrees.h"
#include "RecordingProcesses.h"
#include "RetypeText.h"
#include "TestServices.h"
#include "ViewConfigurations.h"
#include "ViewItems.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

bool Decodes(const QByteArray& APng) {
    return !QImage::fromData(APng, "PNG").isNull();
}

} // namespace

class ViewerScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        RegisterManufacturingControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        if (QStandardPaths::findExecutable(S("openscad")).isEmpty()) QSKIP("openscad is not installed");
        SetOpenSCADProgram(QString());
        FDB = std::make_unique<OpenSCADDatabase>();
        FDB->Add(S("USERS"), {{S("CD_USER"), S("ADMIN")}});
        AddDrawingParameters(*FDB);
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        SetOpenSCADProgram(QString());
    }

    void theEditorDrawsItsTreeWithTheViewerAndTheTreeRenders() {
        auto processes = std::make_unique<TScopedService<TProcessService, TRecordingProcesses>>();
        FDB->AddKindItem(S("CAB"), "01",
                         {{S("DIM_X"), S("600")}, {S("DIM_Y"), S("400")}, {S("DIM_Z"), S("700")}});
        FDB->Add(S("CONFIGURATIONS"), {{S("CD_PARENT"), S("CAB")},
                                       {S("NM_COMPONENT"), 0},
                                       {S("FORMULA_CD_COMPONENT"), S("\"K02\"")},
                                       {S("FORMULA_QTY_QUANTITY"), S("1")},
                                       {S("FORMULA_DIM_X"), S("600")},
                                       {S("FORMULA_DIM_Y"), S("400")},
                                       {S("FORMULA_DIM_Z"), S("19")},
                                       {S("LAYOUT"), S("D")},
                                       {S("ORIENTATION"), S("H")},
                                       {S("DS_PIECE"), S("Top")}});
        auto& editor = dynamic_cast<TConfigurationsDrawingController&>(
            OpenScreen(*FManager, *FSetup, S("TConfigurationsController")));
        QVERIFY(
            editor.ShowConfiguration(*TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("CAB"))));
        TConfigurationsView* view = editor.ConfigurationsView();
        for (const char* name : {"BtnDrawOpenSCAD", "BtnDeclineOpacity", "BtnRaiseOpacity", "BtnWindowSize"})
            QVERIFY2(view->Control<QWidget>(S(name))->isEnabled(), name);
        QVERIFY(view->SwitchAutoDrawing->isEnabled());

        QTest::mouseClick(view->BtnDrawOpenSCAD, Qt::LeftButton);
        auto* viewer = dynamic_cast<TEmbedOpenSCADController*>(editor.OpenSCAD().Viewer());
        QVERIFY(viewer);
        QCOMPARE((*processes)->Requests.size(), size_t(1));
        QCOMPARE((*processes)->Requests[0].Arguments, QStringList{viewer->TempFileName()});
        // The watched file through the real renderer.
        TOpenSCADRenderer renderer(TLanguageLocation::en_GB,
                                   (*processes)->Requests[0].Environment.value(S("OPENSCADPATH")));
        processes.reset();
        QByteArray png;
        try {
            png = renderer.Render(viewer->TempFileName(), false);
        } catch (const Exception& e) {
            QFAIL(qPrintable(e.Message()));
        }
        QVERIFY(Decodes(png));
    }

    void acceptRendersTheBoardsPictureAndAFailedRenderKeepsTheOldOne() {
        FDB->AddKindItem(S("SHELF"), "02",
                         {{S("DIM_X"), S("800")},
                          {S("DIM_Y"), S("300")},
                          {S("DIM_Z"), S("19")},
                          {S("CD_COLOR"), S("OAK")},
                          {S("IMG_DRAW_1"), QByteArray("OLD")}});
        auto& items = dynamic_cast<TItemsController&>(OpenScreen(*FManager, *FSetup, S("TItemsController")));
        items.Locate(S("CD_ITEM"), S("SHELF"), {});
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        auto* produce = view->findChild<QPushButton*>(S("BtnProduceImage"));
        QVERIFY(produce);
        const auto accept = [&](const QString& ADescription) {
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QVERIFY(produce->isEnabled());
            RetypeText(view->Edits.value(S("DS_ITEM")), ADescription);
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmView);
        };
        const auto stored = [&] {
            return TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("SHELF"));
        };

        accept(S("Rendered shelf"));
        const QByteArray rendered = stored()->Field(S("IMG_DRAW_1")).AsBytes();
        QVERIFY2(Decodes(rendered), qPrintable(view->TextMessages()->text()));

        SetOpenSCADProgram(QStandardPaths::findExecutable(S("false")));
        accept(S("Failed shelf"));
        QCOMPARE(stored()->Field(S("DS_ITEM")).AsString(), S("Failed shelf"));
        QCOMPARE(stored()->Field(S("IMG_DRAW_1")).AsBytes(), rendered);
        QVERIFY2(view->TextMessages()->text().startsWith(S("OpenSCAD could not make the picture")),
                 qPrintable(view->TextMessages()->text()));
        view->close();
    }

private:
    QTemporaryDir FHome;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OpenSCADDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ViewerScreensTest)
#include "ViewerScreensTest.moc"
