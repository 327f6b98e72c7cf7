// A full redraw of a 1920 x 1080 map view in each zoom mode: what every
// display switch, zoom change and jump costs. Our scenario, in the build
// folder's home with its art.
#include <benchmark/benchmark.h>

#include "app/ApplWindow.h"
#include "src/Ai/Control.h"
#include "src/util/Files.h"
#include "view/Draw.h"

#include <QApplication>

#include <memory>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "garvessa-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_MapFullRedraw(benchmark::State& state) {
    App();
    SetHomeDirectory(std::string(GARVESSA_BINARY_DIR) + "/home");
    Control engine;
    std::string error;
    if (!ApplWindow::OpenBattle(engine, "Scenarios/VellCrossing.scn", false, error)) {
        state.SkipWithError(("cannot open our scenario: " + error).c_str());
        return;
    }
    Draw view(&engine);
    view.resize(1920, 1080);
    view.SetZoomMode(static_cast<int>(state.range(0)));
    view.ResetView();
    view.CenterOnHex(Hex(engine.Width() / 2, engine.Height() / 2));
    for (auto _ : state) {
        view.RedrawAll();
        benchmark::DoNotOptimize(view.BackBuffer().constBits());
    }
}
BENCHMARK(BM_MapFullRedraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
