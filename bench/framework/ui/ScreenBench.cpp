// Screens: switching the mode of a form with 200 registered controls, and
// opening and closing a module screen through the controllers manager (with
// what is left behind afterwards: controllers, timers, widgets).
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "ExampleScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

QWidget* NewControl(int i, QWidget* parent) {
    switch (i % 4) {
    case 0:
        return new QPushButton(QStringLiteral("Button %1").arg(i), parent);
    case 1:
        return new QLineEdit(parent);
    case 2:
        return new QComboBox(parent);
    default:
        return new QCheckBox(parent);
    }
}

void BM_SwitchFormModeWith200Controls(benchmark::State& state) {
    TFormCustomView form;
    auto* layout = new QGridLayout(form.Body());
    for (int i = 0; i < 200; ++i) {
        QWidget* control = NewControl(i, form.Body());
        layout->addWidget(control, i / 10, i % 10);
        form.ModeListAdd(control, i % 3 == 0 ? TMode::fmView : TMode::fmEdit);
    }
    form.show();
    QCoreApplication::processEvents();
    bool editing = false;
    for (auto _ : state) {
        editing = !editing;
        form.SetFormMode(editing ? TMode::fmEdit : TMode::fmView);
    }
    state.SetLabel("one switch per iteration");
}
BENCHMARK(BM_SwitchFormModeWith200Controls)->Unit(benchmark::kMillisecond);

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenAndCloseAModule(benchmark::State& state) {
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterExampleControllers();
    const TControllerClass codes = TControllerClass::Named(QStringLiteral("TCodesController"));
    TSetup setup;
    TControllersManager manager;
    FlushDeletes();
    const auto widgetsBefore = QApplication::allWidgets().size();
    const int timersBefore = TClock::SystemTimerCount();
    for (auto _ : state) {
        manager.Instantiate(codes, setup, false);
        manager.Controllers(0).CloseView();
        FlushDeletes();
    }
    state.counters["controllers_left"] = manager.Count();
    state.counters["timers_left"] = TClock::SystemTimerCount() - timersBefore;
    state.counters["widgets_left"] = static_cast<double>(QApplication::allWidgets().size() - widgetsBefore);
}
BENCHMARK(BM_OpenAndCloseAModule)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
