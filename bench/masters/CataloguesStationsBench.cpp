// The manufacturing catalogs: the catalogues' search page rebuilt over 10,000 rows, a
// five-word search over them, and a 12-megapixel JPEG read as a station's PNG photo.
#include "BenchEnvironment.h"
#include "CataloguesStationsDatabase.h"
#include "ControllerCatalogues.h"
#include "Corvelan.CustomView.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "StationPhoto.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;

struct TCatalogues {
    TCatalogues() {
        db.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        db.DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                           "BEGIN INSERT INTO CATALOGUES (CD_CATALOGUE, DS_CATALOGUE) VALUES "
                           "(LPAD(:I, 6, '0'), 'CATALOGUE NUMBER ' || :I || ' OF THE NORTH "
                           "SHOP'); I = I + 1; END END")
                .arg(Rows));
        setup = AdminSetup(*system, db.NewController());
        TFormCustomView::SetAnimationTimeScale(0);
    }
    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    CataloguesStationsDatabase db;
    std::unique_ptr<TSetup> setup;
};

TCatalogues& Catalogues() {
    static TCatalogues catalogues;
    return catalogues;
}

void SearchPageRebuiltFor10000Catalogues(benchmark::State& state) {
    TControllersManager manager;
    auto& screen = static_cast<TCataloguesController&>(
        OpenScreen(manager, *Catalogues().setup, QStringLiteral("TCataloguesController")));
    for (auto _ : state) {
        screen.CataloguesView()->ImageRefresh->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = screen.ListCount();
    screen.View()->close();
    FlushDeletes();
}
BENCHMARK(SearchPageRebuiltFor10000Catalogues)->Unit(benchmark::kMillisecond)->Iterations(10);

void FiveWordSearchOver10000Catalogues(benchmark::State& state) {
    TCataloguesModel model(*Catalogues().setup->DBController(), TDisplayFormats(), true);
    int found = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("north number 4711 catalogue shop"));
        found = 0;
        for (; !model.Eof(); model.Next())
            ++found;
    }
    state.counters["rows"] = found;
}
BENCHMARK(FiveWordSearchOver10000Catalogues)->Unit(benchmark::kMillisecond)->Iterations(20);

void TwelveMegapixelJpegReadAsPng(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("station.jpg"));
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkYellow);
    gradient.setColorAt(1, Qt::darkBlue);
    painter.fillRect(photo.rect(), gradient);
    for (int line = 0; line < 3000; line += 7)
        painter.drawLine(0, line, 4000, 3000 - line);
    painter.end();
    photo.save(path, "JPG", 90);
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray png;
        ReadPhotoAsPng(path, png);
        size = png.size();
    }
    state.counters["png_bytes"] = double(size);
}
BENCHMARK(TwelveMegapixelJpegReadAsPng)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterMastersControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
