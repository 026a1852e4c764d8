// The 3D viewer under bursts and renders: 50 redraw requests within one second and the
// file writes they cause, and the longest pause of the event loop while OpenSCAD's
// console renderer makes a picture. Prints its figures.
#include "BenchEnvironment.h"
#include "ControllerEmbedOpenSCAD.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "DrawingParameters.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "OpenSCADTrees.h"
#include "RecordingProcesses.h"
#include "TestServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

std::unique_ptr<TComponentOrm> Cabinet() {
    auto root = Part(QStringLiteral("CAB-1"), {{QStringLiteral("DIM_X"), QStringLiteral("1000")},
                                               {QStringLiteral("DIM_Y"), QStringLiteral("500")},
                                               {QStringLiteral("DIM_Z"), QStringLiteral("800")}});
    for (int i = 0; i < 40; ++i)
        Add(*root, Part(QStringLiteral("K02"), {{QStringLiteral("DIM_X"), QStringLiteral("600")},
                                                {QStringLiteral("DIM_Y"), QStringLiteral("400")},
                                                {QStringLiteral("DIM_Z"), QStringLiteral("19")},
                                                {QStringLiteral("POS_Z_1"), QString::number(i * 20)},
                                                {QStringLiteral("LAYOUT"), QStringLiteral("D")},
                                                {QStringLiteral("ORIENTATION"), QStringLiteral("H")},
                                                {QStringLiteral("CD_COLOR"), QStringLiteral("OAK")}}));
    return root;
}

// 50 check-box changes spread over one second, as a user clicking fast.
int WritesOfABurst(TEmbedOpenSCADController& AViewer) {
    const int before = AViewer.FileWrites();
    int requests = 0;
    QEventLoop loop;
    QTimer clicks;
    clicks.setInterval(20);
    QObject::connect(&clicks, &QTimer::timeout, [&] {
        AViewer.StepOpacity(requests % 2 == 0, false);
        if (++requests == 50) clicks.stop();
    });
    clicks.start();
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return AViewer.FileWrites() - before;
}

// The longest gap between the ticks of a 10 ms timer while a picture renders.
qint64 LongestPauseDuringARender(TEmbedOpenSCADController& APictures, TComponentOrm& ARoot, TOrmField& AField,
                                 qint64& ARenderMsec) {
    QElapsedTimer since;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(10);
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, since.restart()); });
    ticks.start();
    since.start();
    QElapsedTimer render;
    render.start();
    APictures.SetImageTo(ARoot, AField);
    ARenderMsec = render.elapsed();
    longest = std::max(longest, since.elapsed());
    return longest;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    TControllerClass::Register<TEmbedOpenSCADController>(QStringLiteral("TEmbedOpenSCADController"));
    auto system = CreateSystemDatabase();
    OpenSCADDatabase db;
    db.Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
    // Without a new enterprise's drawing parameters every part is drawn fully transparent.
    AddDrawingParameters(db);
    auto setup = AdminSetup(*system, db.OpenController());
    const auto root = Cabinet();
    {
        TScopedService<TProcessService, TRecordingProcesses> processes;
        TControllersManager manager;
        auto& viewer = dynamic_cast<TEmbedOpenSCADController&>(
            OpenScreen(manager, *setup, QStringLiteral("TEmbedOpenSCADController")));
        viewer.ShowDraw(*root);
        std::printf("redraw burst: 50 requests in 1000 ms -> %d file writes (goal: at most 3)\n",
                    WritesOfABurst(viewer));
    }
    FlushDeletes();
    if (QStandardPaths::findExecutable(QStringLiteral("openscad")).isEmpty()) {
        std::printf("render: skipped, openscad is not installed\n");
        return 0;
    }
    TEmbedOpenSCADController pictures(*setup);
    pictures.OptionsItems();
    auto item = TItemsModel(db.DB(), TDisplayFormats(), true).GetCurrent(QStringLiteral("K02"));
    item->Edit();
    qint64 renderMsec = 0;
    qint64 pause = 0;
    try {
        pause =
            LongestPauseDuringARender(pictures, *root, item->Field(QStringLiteral("IMG_DRAW_1")), renderMsec);
    } catch (const Exception& failure) {
        std::printf("render of a 40-board cabinet failed: %s\n", qPrintable(failure.Message()));
        return 1;
    }
    std::printf(
        "render of a 40-board cabinet: %lld ms; longest event-loop pause %lld ms (goal: within 100 ms)\n",
        static_cast<long long>(renderMsec), static_cast<long long>(pause));
    return 0;
}
