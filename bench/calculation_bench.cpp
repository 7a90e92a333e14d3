// The calculate button's work for the largest cabinet: 6 rows by 4 columns
// of mixed contents, both passes, priced from a copy of the template price
// list (opened anew for every run, as the button does).
#include <benchmark/benchmark.h>

#include "cabinet/calculation.h"
#include "largestcabinet.h"
#include "support/templatecopy.h"

namespace {

calc::CalculationInput largestCabinet() {
    calc::CalculationInput in;
    in.grid = bench_cabinets::largestGrid();
    in.field(calc::InputField::AnzahlMöbel) = QStringLiteral("2");
    in.field(calc::InputField::ProzentEingabe) = QStringLiteral("80");
    in.field(calc::InputField::Zwischentablar750_350) = QStringLiteral("2");
    in.field(calc::InputField::Schlitzrohr350) = QStringLiteral("1");
    in.lenkrolleWeich = true;
    return in;
}

void fullCalculation(benchmark::State& state) {
    const testing_support::TemplateCopy copy(QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite"));
    if (!copy.ok()) {
        state.SkipWithError("template price list missing");
        return;
    }
    const calc::CalculationInput input = largestCabinet();
    for (auto _ : state) {
        db::PriceList prices(copy.path());
        auto run = calc::runCalculation(input, prices);
        benchmark::DoNotOptimize(run);
        if (!run.last || !run.last->completed) {
            state.SkipWithError("the cabinet did not pass the grid check");
            return;
        }
    }
}

}  // namespace

BENCHMARK(fullCalculation)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
