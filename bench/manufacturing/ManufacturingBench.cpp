// The colours screen opened on 2,000 colours with pictures and a search over them, and the
// drawable kinds the drawing asks for a user without rows (completed on the way).
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerColors.h"
#include "Corvelan.CustomView.h"
#include "ItemsDatabase.h"
#include "ManufacturingControllers.h"
#include "MastersScreens.h"
#include "ModelDrawableTypes.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int Colours = 2000;

// A photo of a finish as a colour keeps it: a PNG of 160 by 120 pixels.
QByteArray FinishPicture(int ANumber) {
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 160, 120);
    gradient.setColorAt(0, QColor::fromHsv(ANumber % 360, 120, 200));
    gradient.setColorAt(1, Qt::darkGray);
    painter.fillRect(image.rect(), gradient);
    for (int line = 0; line < 120; line += 6)
        painter.drawLine(0, line, 160, (line * 7 + ANumber) % 120);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct TColours {
    TColours() {
        db.Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        auto insert =
            db.DB().GetQuery({QStringLiteral("INSERT INTO COLORS (CD_COLOR, DS_COLOR, HAS_ORIENTATION, "
                                             "ALPHA_COLOR, IMG_PHOTO) VALUES (:c, :d, 'N', :a, :p)")});
        TTransaction transaction(db.DB());
        for (int number = 0; number < Colours; ++number) {
            insert->SetParam(QStringLiteral("c"),
                             QString::number(number, 36).toUpper().rightJustified(3, u'0'));
            insert->SetParam(QStringLiteral("d"), QStringLiteral("NORTH FINISH %1").arg(number));
            insert->SetParam(QStringLiteral("a"),
                             QStringLiteral("#FF%1").arg(number * 2711 % 0xFFFFFF, 6, 16, QLatin1Char('0')));
            insert->SetParam(QStringLiteral("p"), FinishPicture(number));
            insert->ExecSQL();
        }
        transaction.Commit();
        setup = AdminSetup(*system, db.OpenController());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    ItemsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TColours& Data() {
    static TColours colours;
    return colours;
}

// Opening includes the first search and drawing the rows the list shows.
void ColoursScreenOpensOn2000ColoursWithPictures(benchmark::State& state) {
    TColours& data = Data();
    int rows = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TColorsController&>(
            OpenScreen(manager, *data.setup, QStringLiteral("TColorsController")));
        screen.View()->repaint();
        rows = screen.ListCount();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(ColoursScreenOpensOn2000ColoursWithPictures)->Unit(benchmark::kMillisecond)->Iterations(10);

void ASearchOver2000ColoursListsItsRows(benchmark::State& state) {
    TColours& data = Data();
    TControllersManager manager;
    auto& screen = static_cast<TColorsController&>(
        OpenScreen(manager, *data.setup, QStringLiteral("TColorsController")));
    TColorsView* view = screen.ColorsView();
    int found = 0;
    for (auto _ : state) {
        view->EditSearch->setText(QStringLiteral("north 171"));
        view->ImageRefresh->click();
        view->repaint();
        found = screen.ListCount();
    }
    state.counters["rows"] = found;
    view->close();
    FlushDeletes();
}
BENCHMARK(ASearchOver2000ColoursListsItsRows)->Unit(benchmark::kMillisecond)->Iterations(20);

void DrawableKindsOfANewUserCompletedOnTheWay(benchmark::State& state) {
    TColours& data = Data();
    // Numbered on over repetitions: the users of the earlier ones stay in the database.
    static int user = 0;
    size_t kinds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString code = QStringLiteral("NEW%1").arg(++user);
        data.db.Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), code}});
        TDrawableTypesModel model(*data.setup->DBController(), TDisplayFormats(), false);
        model.SetUser(code);
        state.ResumeTiming();
        kinds = model.GetDrawableTypes().size();
    }
    state.counters["kinds"] = double(kinds);
}
BENCHMARK(DrawableKindsOfANewUserCompletedOnTheWay)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterManufacturingControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
