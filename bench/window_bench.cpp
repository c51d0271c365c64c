// A whole run as the user sees it, on Qt's offscreen platform: the texts typed, "Пуск" clicked,
// and the clock stopped once the window has repainted with both results. At N = 2147483647 and
// r = 100 this is the longest run a user can ask for; N = 1000 is there to compare the peak
// memory of the two (/usr/bin/time -v with --benchmark_filter).
#include "platform/widgets/application.h"
#include "platform/widgets/qt/native.h"
#include "ui/unit1.h"

#include <benchmark/benchmark.h>

#include <QTest>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

void WholeRun(benchmark::State& state) {
    Form1->Edit1->SetText("100");
    Form1->Edit2->SetText(std::to_string(state.range(0)));
    for (auto _ : state) {
        Form1->Label1->SetCaption("");
        Form1->Label2->SetCaption("");
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(NativeWidget(*Form1->Button1), Qt::LeftButton);
        QCoreApplication::processEvents(); // the repaint of the picture and both labels
        const auto end = std::chrono::steady_clock::now();
        if (Form1->Label1->Caption().empty() || Form1->Label2->Caption().empty()) {
            state.SkipWithError("the run showed no results");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(WholeRun)
    ->ArgName("N")
    ->Arg(1000)
    ->Arg(2147483647)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    NativeWindow(*Form1)->show();
    if (!QTest::qWaitForWindowExposed(NativeWindow(*Form1)))
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
