// The accessory windows over the largest cabinet, 6 rows by 4 columns of
// empty compartments and doors in both widths and heights: the layout pass
// of every kind, as a plain function and in the window, and the opening of a
// window up to its first paint into an image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "accessories/accessorykind.h"
#include "accessories/accessorywindow.h"
#include "accessories/boxlayout.h"
#include "calculator/calculatorwindow.h"
#include "support/benchmain.h"

namespace {

calc::GridTexts largestCabinet() {
    calc::GridTexts g;
    const QStringList contents{"leer", "leer", "Klapptüre", "leer", "Hängeregister", "leer"};
    for (int r = 1; r <= calc::kRows; ++r) {
        g.rowHeight(r) = r % 3 == 0 ? QStringLiteral("250er") : QStringLiteral("350er");
        for (int c = 1; c <= calc::kColumns; ++c) g.cell(r, c) = contents[(r + c) % contents.size()];
    }
    for (int c = 1; c <= calc::kColumns; ++c) g.columnWidth(c) = c % 2 ? QStringLiteral("750er") : QStringLiteral("500er");
    return g;
}

const accessories::AccessoryKind& kindAt(std::int64_t index) { return accessories::accessoryKinds()[std::size_t(index)]; }

void setKindLabel(benchmark::State& state) { state.SetLabel(kindAt(state.range(0)).fieldName); }

void layoutPass(benchmark::State& state) {
    const accessories::AccessoryKind& kind = kindAt(state.range(0));
    drawing::CabinetFront front;
    front.grid = largestCabinet();
    for (auto _ : state) {
        auto boxes = accessories::layoutBoxes(kind, front, 156, 73);
        benchmark::DoNotOptimize(boxes);
    }
    setKindLabel(state);
}

calc::CalculatorWindow* calculatorWithLargestCabinet() {
    calc::CalculatorWindow* w = calc::CalculatorWindow::instance(calc::Role::Soll);
    w->setGridTexts(largestCabinet());
    return w;
}

// The window's pass: reading the cabinet, hiding and placing its boxes.
void windowLayoutPass(benchmark::State& state) {
    const accessories::AccessoryKind& kind = kindAt(state.range(0));
    calc::CalculatorWindow* w = calculatorWithLargestCabinet();
    accessories::AccessoryWindow* a = accessories::AccessoryWindow::show(kind, *w, true);
    for (auto _ : state) a->layOutBoxes();
    delete a;
    setKindLabel(state);
}

// From the request to the first picture: the window built, opened (boxes
// loaded, laid out) and its canvas painted into an image.
void openingWithFirstPaint(benchmark::State& state) {
    const accessories::AccessoryKind& kind = kindAt(state.range(0));
    calc::CalculatorWindow* w = calculatorWithLargestCabinet();
    QImage image(739, 546, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        accessories::AccessoryWindow* a = accessories::AccessoryWindow::show(kind, *w, true);
        a->canvas()->render(&image);
        state.PauseTiming();
        delete a;
        state.ResumeTiming();
    }
    setKindLabel(state);
}

void allKinds(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < accessories::accessoryKinds().size(); ++i) b->Arg(std::int64_t(i));
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(layoutPass)->Apply(allKinds);
BENCHMARK(windowLayoutPass)->Apply(allKinds);
BENCHMARK(openingWithFirstPaint)->Apply(allKinds);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
