// Pictures through OpenSCAD's console renderer, run for real under xvfb-run: what
// counts as a picture, and failures, programs that cannot render and time-outs, which
// leave the field as it was.
#include "ControllerEmbedOpenSCAD.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.InstallationSettings.h"
#include "DrawingParameters.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "OpenSCADProgram.h"
#include "OpenSCADRenderer.h"
#include "OpenSCADTrees.h"
#include "ReportStoreFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After Qt's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

const QByteArray OldPicture("old picture");

bool Decodes(const QByteArray& APng) {
    return !QImage::fromData(APng, "PNG").isNull();
}

} // namespace

class OpenSCADPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TControllerClass::Register<TEmbedOpenSCADController>(S("TEmbedOpenSCADController"));
        FSystem = CreateSystemDatabase();
        FDB = std::make_unique<OpenSCADDatabase>();
        FDB->Add(S("USERS"), {{S("CD_USER"), S("ADMIN")}});
        AddDrawingParameters(*FDB);
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
    }

    void init() {
        if (QStandardPaths::findExecutable(S("openscad")).isEmpty()) QSKIP("openscad is not installed");
        SetOpenSCADProgram(QString());
        FItem = TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("K02"));
        FItem->Edit();
        FItem->Field(S("IMG_DRAW_1")).SetAsBytes(OldPicture);
    }

    void aBoardWithAHoleRendersToAPicture() {
        TEmbedOpenSCADController pictures(*FSetup);
        pictures.OptionsItems();
        auto root = Part(S("CAB-1"), {{S("DIM_X"), S("600")}, {S("DIM_Y"), S("400")}, {S("DIM_Z"), S("19")}});
        TComponentOrm& board = Add(*root, Part(S("K02"), {{S("DIM_X"), S("600")},
                                                          {S("DIM_Y"), S("400")},
                                                          {S("DIM_Z"), S("19")},
                                                          {S("LAYOUT"), S("D")},
                                                          {S("ORIENTATION"), S("H")},
                                                          {S("CD_COLOR"), S("OAK")}}));
        Add(board, Part(S("K52"), {{S("DIM_X"), S("30")},
                                   {S("DIM_Y"), S("30")},
                                   {S("DIM_Z"), S("19")},
                                   {S("POS_X_1"), S("100")},
                                   {S("POS_Y_1"), S("100")},
                                   {S("LAYOUT"), S("D")}}));
        Render([&] { pictures.SetImageTo(*root, Picture()); });
        QVERIFY(Decodes(Picture().AsBytes()));
    }

    void theItemsOwnDrawingsRenderToPictures_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("board") << 0;
        QTest::newRow("script") << 1;
        QTest::newRow("stl") << 2;
    }
    void theItemsOwnDrawingsRenderToPictures() {
        QFETCH(int, kind);
        TEmbedOpenSCADController pictures(*FSetup);
        pictures.OptionsConfigTop();
        auto item = Part(S("K02"), {{S("DIM_X"), S("600")},
                                    {S("DIM_Y"), S("400")},
                                    {S("DIM_Z"), S("19")},
                                    {S("CD_COLOR"), S("OAK")}});
        Render([&] {
            if (kind == 0)
                pictures.SetBoardImageTo(*item, TCSGObject::csgBoardOneSide, Picture());
            else if (kind == 1)
                pictures.SetScriptImageTo(*item, {S("module ModK02() { cube([DIM_X, DIM_Y, DIM_Z]); }")},
                                          Picture());
            else
                pictures.SetSTLImageTo(*item, S(Stl), Picture());
        });
        QVERIFY(Decodes(Picture().AsBytes()));
    }

    void aScriptWithoutTheItemsModuleIsRefusedBeforeRendering() {
        TEmbedOpenSCADController pictures(*FSetup);
        auto item = Part(S("K02"));
        try {
            pictures.SetScriptImageTo(*item, {S("module Other() { cube(1); }")}, Picture());
            QFAIL("no refusal");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), S("The module name shall be equal to Item Code"));
        }
        QCOMPARE(Picture().AsBytes(), OldPicture);
    }

    // Each fails, the field keeps its picture and the message says why.
    void failedRendersKeepThePicture_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("said");
        QTest::newRow("script error") << QString() << S("module ModK02() { cube([1, 2; }")
                                      << S("OpenSCAD could not make the picture: ");
        QTest::newRow("program fails")
            << QStandardPaths::findExecutable(S("false")) << S("module ModK02() { cube(1); }")
            << S("OpenSCAD could not make the picture: ");
        // Reported at its start, or by xvfb-run that could not run it.
        QTest::newRow("no such program")
            << S("/nonexistent/openscad") << S("module ModK02() { cube(1); }") << S("OpenSCAD could not ");
    }
    void failedRendersKeepThePicture() {
        QFETCH(QString, program);
        QFETCH(QString, script);
        QFETCH(QString, said);
        SetOpenSCADProgram(program);
        TEmbedOpenSCADController pictures(*FSetup);
        auto item = Part(S("K02"));
        const QString failure = Failure([&] { pictures.SetScriptImageTo(*item, {script}, Picture()); });
        QVERIFY2(failure.startsWith(said), qPrintable(failure));
        QCOMPARE(Picture().AsBytes(), OldPicture);
    }

    // OpenSCAD ends these with 0, leaving out what it did not find: refused, the picture kept.
    void incompleteRendersAreRefusedWithTheirCause_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown module")
            << S("module ModK02() { NoSuchModule(DIM_X); }")
            << S("OpenSCAD does not know the module \"NoSuchModule\" that the drawing calls: no picture was "
                 "stored.");
        QTest::newRow("nothing drawn")
            << S("module ModK02() { }")
            << S("OpenSCAD made a picture with nothing drawn on it: no picture was stored.");
    }
    void incompleteRendersAreRefusedWithTheirCause() {
        QFETCH(QString, script);
        QFETCH(QString, said);
        TEmbedOpenSCADController pictures(*FSetup);
        pictures.OptionsConfigTop();
        auto item = Part(S("K02"), {{S("DIM_X"), S("600")}, {S("DIM_Y"), S("400")}, {S("DIM_Z"), S("19")}});
        QCOMPARE(Failure([&] { pictures.SetScriptImageTo(*item, {script}, Picture()); }), said);
        QCOMPARE(Picture().AsBytes(), OldPicture);
    }

    void aRenderWithoutTheModuleLibraryNamesItAndGivesNoPicture() {
        QTemporaryDir folder;
        const QString script = ReportStoreFixture::WriteFile(
            folder.path(), S("board.scad"), "use <CorvelanLibrary.scad>;\nCorvelanBox(600, 400, 19);\n");
        const QString missing = QDir(folder.path()).filePath(S("libraries"));
        for (const auto& [libraries, said] :
             {std::pair{missing,
                        S("OpenSCAD did not find the library \"CorvelanLibrary.scad\" in the folder ") +
                            missing + S(": no picture was stored.")},
              std::pair{TOpenSCADRenderer::LibrariesFolder(QString()), QString()}}) {
            TOpenSCADRenderer renderer(TLanguageLocation::en_GB, libraries);
            QByteArray picture;
            QCOMPARE(Failure([&] { picture = renderer.Render(script, false); }), said);
            QCOMPARE(Decodes(picture), said.isEmpty());
        }
        // In the user's language.
        TOpenSCADRenderer spanish(TLanguageLocation::es_ES, missing);
        QVERIFY(Failure([&] {
                    spanish.Render(script, false);
                }).startsWith(S("OpenSCAD no encontró la biblioteca \"CorvelanLibrary.scad\"")));
    }

    void aRendererPastItsTimeOutIsEndedAndReported() {
        QTemporaryDir folder;
        SetOpenSCADProgram(SlowRenderer(folder));
        TEmbedOpenSCADController pictures(*FSetup);
        pictures.SetRenderTimeout(2000);
        auto item = Part(S("K02"));
        QElapsedTimer elapsed;
        elapsed.start();
        const QString failure =
            Failure([&] { pictures.SetBoardImageTo(*item, TCSGObject::csgRawboard, Picture()); });
        QVERIFY2(elapsed.elapsed() < 15000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(failure, S("OpenSCAD had not finished the picture after 2 seconds and was stopped."));
        QCOMPARE(Picture().AsBytes(), OldPicture);
    }

    void cancelInTheProgressWindowEndsTheRender() {
        QTemporaryDir folder;
        SetOpenSCADProgram(SlowRenderer(folder));
        TEmbedOpenSCADController pictures(*FSetup);
        auto item = Part(S("K02"));
        // The user presses Cancel once the window shows.
        QTimer cancel;
        cancel.setInterval(100);
        connect(&cancel, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* button = window->findChild<QPushButton*>(S("BtnCancel"));
                    button && window->isVisible() && button->isVisible())
                    button->click();
        });
        cancel.start();
        QElapsedTimer elapsed;
        elapsed.start();
        const QString failure =
            Failure([&] { pictures.SetBoardImageTo(*item, TCSGObject::csgRawboard, Picture()); });
        QVERIFY2(elapsed.elapsed() < 15000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(failure, S("The picture was cancelled."));
        QCOMPARE(Picture().AsBytes(), OldPicture);
    }

    // Run under xvfb-run (the test manufacturing_openscad_window_tests): the real OpenSCAD
    // window is found, stripped and moved to the left of the option window.
    void theRealOpenSCADWindowIsPlacedLeftOfTheOptionWindow() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("no X display");
        TControllersManager manager;
        TEmbedOpenSCADController& viewer = OpenViewer(manager);
        DrawBoard(viewer, {600, 400}, {});
        QWidget* form = viewer.View();
        const QRect frame = form->frameGeometry();
        const QRect expected(frame.left() - viewer.OpenSCADEmbedWidth(), frame.top(),
                             viewer.OpenSCADEmbedWidth(), frame.height());
        QTRY_COMPARE_WITH_TIMEOUT(TForeignWindowService::Current().Geometry(viewer.OpenSCADWindow()),
                                  expected, 5000);
        QCOMPARE(viewer.RunningProcesses(), 1);
        viewer.CloseView();
        FlushDeletes();
    }

    // Started on a big cabinet whose only board lies in its far corner, the real OpenSCAD
    // shows the board large at once: it opens on the parts drawn, neither on its own small
    // view around the origin nor on the cabinet's box.
    void theRealOpenSCADOpensOnTheWholeModel() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("no X display");
        TControllersManager manager;
        TEmbedOpenSCADController& viewer = OpenViewer(manager);
        viewer.SetOpenSCADEmbedWidth(600);
        DrawBoard(viewer, {2000, 1600}, {1400, 1200});
        const double share = DrawnShareOnceDrawn(viewer.OpenSCADWindow(), 0.15);
        QVERIFY2(share > 0.15, qPrintable(QString::number(share)));
        viewer.CloseView();
        FlushDeletes();
    }

private:
    // The viewer with its option window at the right of a 1600-pixel screen.
    TEmbedOpenSCADController& OpenViewer(TControllersManager& AManager) {
        auto& viewer = dynamic_cast<TEmbedOpenSCADController&>(AManager.Controllers(
            AManager.Instantiate(TControllerClass::Named(S("TEmbedOpenSCADController")), *FSetup, true)));
        viewer.View()->move(900, 80);
        viewer.View()->resize(190, 600);
        return viewer;
    }
    // A board of 600 x 400 lying at APosition in a cabinet of ASize, 19 high, drawn.
    static void DrawBoard(TEmbedOpenSCADController& AViewer, QPoint ASize, QPoint APosition) {
        const auto number = [](int AValue) { return QString::number(AValue); };
        auto root =
            Part(S("CAB-1"),
                 {{S("DIM_X"), number(ASize.x())}, {S("DIM_Y"), number(ASize.y())}, {S("DIM_Z"), S("19")}});
        Add(*root, Part(S("K02"), {{S("DIM_X"), S("600")},
                                   {S("DIM_Y"), S("400")},
                                   {S("DIM_Z"), S("19")},
                                   {S("POS_X_1"), number(APosition.x())},
                                   {S("POS_Y_1"), number(APosition.y())},
                                   {S("LAYOUT"), S("D")},
                                   {S("ORIENTATION"), S("H")}}));
        AViewer.ShowDraw(*root);
        QVERIFY2(AViewer.OpenSCADWindow() != 0, qPrintable(AViewer.LastStatus()));
    }

    // The share the drawing covers, looked at until it covers more than AEnough, or until
    // OpenSCAD has plainly finished drawing less: the picture unchanged for five seconds.
    static double DrawnShareOnceDrawn(TForeignWindowService::TWindow AWindow, double AEnough) {
        QDeadlineTimer deadline(60000);
        QElapsedTimer unchanged;
        unchanged.start();
        double share = 0;
        double before = -1;
        while (!deadline.hasExpired()) {
            share = DrawnShare(AWindow);
            if (share > AEnough) break;
            if (share != before) {
                before = share;
                unchanged.restart();
            } else if (share > 0 && unchanged.elapsed() > 5000) {
                break;
            }
            QTest::qWait(100);
        }
        return share;
    }

    // The share of the window's place on the screen that the drawing covers: the pixels
    // that differ from the most frequent one, OpenSCAD's background (its axes are thin).
    static double DrawnShare(TForeignWindowService::TWindow AWindow) {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return 0;
        const Window root = DefaultRootWindow(display);
        XWindowAttributes screen;
        XGetWindowAttributes(display, root, &screen);
        const QRect place = TForeignWindowService::Current().Geometry(AWindow).intersected(
            QRect(0, 0, screen.width, screen.height));
        XImage* image = place.isEmpty()
                            ? nullptr
                            : XGetImage(display, root, place.x(), place.y(), unsigned(place.width()),
                                        unsigned(place.height()), AllPlanes, ZPixmap);
        QList<QColor> pixels;
        QHash<QRgb, int> counts;
        for (int y = 0; image && y < place.height(); y += 2)
            for (int x = 0; x < place.width(); x += 2) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const QColor colour(int((pixel & image->red_mask) >> 16),
                                    int((pixel & image->green_mask) >> 8), int(pixel & image->blue_mask));
                pixels << colour;
                ++counts[colour.rgb()];
            }
        if (image) XDestroyImage(image);
        XCloseDisplay(display);
        if (pixels.isEmpty()) return 0;
        QRgb background = 0;
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            if (count.value() > counts.value(background)) background = count.key();
        const QColor ground(background);
        const auto differs = [&ground](const QColor& AColour) {
            return std::abs(AColour.red() - ground.red()) + std::abs(AColour.green() - ground.green()) +
                       std::abs(AColour.blue() - ground.blue()) >
                   60;
        };
        return double(std::count_if(pixels.cbegin(), pixels.cend(), differs)) / double(pixels.size());
    }

    static constexpr const char* Stl =
        "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 10 0 0\n"
        "vertex 0 10 0\nendloop\nendfacet\nendsolid t\n";

    TOrmField& Picture() { return FItem->Field(S("IMG_DRAW_1")); }
    // A renderer that never ends on its own.
    static QString SlowRenderer(const QTemporaryDir& AFolder) {
        const QString stub = QDir(AFolder.path()).filePath(S("slow-openscad"));
        QFile file(stub);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nsleep 60\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return stub;
    }
    template <class F> static void Render(F&& ABody) {
        const QString failure = Failure(std::forward<F>(ABody));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    template <class F> static QString Failure(F&& ABody) {
        try {
            ABody();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OpenSCADDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TItemOrm> FItem;
};

QTEST_MAIN(OpenSCADPicturesTest)
#include "OpenSCADPicturesTest.moc"
