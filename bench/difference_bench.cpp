// The difference list: its 354 counts from four calculator windows read as
// maps (the row engine alone), one valuation on the template price list, and
// the whole opening of the window over the four real calculator windows, each
// holding a calculated cabinet (its first activation values it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <initializer_list>

#include "cabinet/gridrules.h"
#include "calculator/calculatorwindow.h"
#include "db/pricing.h"
#include "difference/differenzliste.h"
#include "difference/rowengine.h"
#include "difference/valuation.h"
#include "platform/ui.h"
#include "shell/globals.h"
#include "silentui.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// Counts as a calculated window holds them: every label and count field.
diff::TextReader calculatedWindow(int seed) {
    QHash<QString, QString> texts;
    for (const diff::Row& row : diff::rowTable()) {
        // Every source gets the same count, seed + 3, so seed 1 reads "4" and seed 4 reads "7". A
        // source named by several rows is just overwritten with the same value.
        for (const diff::Term& t : row.fill) texts.insert(QString::fromUtf8(t.source), QString::number(seed + 3));
        for (const diff::Term& t : row.balanceTerms()) texts.insert(QString::fromUtf8(t.source), QString::number(seed + 3));
    }
    texts.insert(QStringLiteral("TextFieldAnzahlMöbel"), QStringLiteral("2"));
    // The map is captured by value because the reader outlives this function. A name that is not
    // in the map reads as an empty string.
    return [texts](const QString& name) { return texts.value(name); };
}

void rowEngineAlone(benchmark::State& state) {
    // The readers are built once outside the loop, so only the row engine's work on them is timed.
    // The different seeds keep the four windows apart.
    const diff::RoleReaders windows = {calculatedWindow(1), calculatedWindow(2), calculatedWindow(3),
                                       calculatedWindow(4)};
    for (auto _ : state) {
        auto texts = diff::openingTexts(windows);
        benchmark::DoNotOptimize(texts);
    }
}

// One press of "Ausrechnen": a new connection to a copy of the template price
// list, both columns valued (62 lookups each; each article is queried once).
void valuation(benchmark::State& state) {
    const testing_support::TemplateCopy copy(QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite"));
    if (!copy.ok()) {
        state.SkipWithError("template price list missing");
        return;
    }
    QHash<QString, QString> fields;
    for (const diff::Row& row : diff::rowTable()) {
        // Each row gets a count in both columns, 3 and 2, so neither column is valued over empty
        // fields.
        fields.insert(diff::fieldName(row, diff::Column::Rest), QStringLiteral("3"));
        fields.insert(diff::fieldName(row, diff::Column::Fehlt), QStringLiteral("2"));
    }
    // The reader holds `fields` by reference, so the map has to stay alive and in place as long as
    // `texts` is used.
    const diff::ValuationTexts texts{[&fields](const QString& name) { return fields.value(name); },
                                     QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("8.1")};
    for (auto _ : state) {
        db::PriceList prices(copy.path());
        if (!prices.usable()) {
            state.SkipWithError("the price list cannot be opened");
            return;
        }
        auto captions = diff::valuate(texts, prices);
        benchmark::DoNotOptimize(captions);
    }
}

// One compartment to fill; row and column count from 1, as in the calls below, and the content is
// UTF-8.
struct Cell {
    int row;
    int column;
    const char* content;
};

// Picks the cabinet as a user does and calculates it.
void build(calc::Role role, const QStringList& widths, const QStringList& heights, std::initializer_list<Cell> cells,
           const char* count) {
    calc::CalculatorWindow& w = *calc::CalculatorWindow::instance(role);
    // The lists count from 0 but the selectors from 1: widths[0] goes to column 1. The cells
    // further down already carry numbers from 1 and are passed on unchanged.
    for (int c = 0; c < widths.size(); ++c) w.chooseEntry(calc::columnSelectorName(c + 1), widths[c]);
    for (int r = 0; r < heights.size(); ++r) w.chooseEntry(calc::rowSelectorName(r + 1), heights[r]);
    for (const Cell& cell : cells) w.chooseEntry(calc::cellName(cell.row, cell.column), QString::fromUtf8(cell.content));
    w.setText(QStringLiteral("TextFieldAnzahlMöbel"), QString::fromUtf8(count));
    // Comes last, since the calculation has to see every size, content and count entered above.
    w.Push();
}

void openingOverCalculatedWindows(benchmark::State& state) {
    const testing_support::TemplateCopy prices(QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite"));
    if (!prices.ok()) {
        state.SkipWithError("template price list missing");
        return;
    }
    shell::globals().PreislistePfad = prices.path();
    shell::globals().MwStProzent = QStringLiteral("8.1");
    bench::SilentUi silent;
    // Installed before the first cabinet is built, so that messages from the four calculations are
    // caught as well.
    platform::setUi(&silent);
    using calc::Role;
    // Both "Ist" windows get the same cabinet of 2 by 2 compartments, counted once; both "Soll"
    // windows get one of 3 columns by 2 rows, counted twice. The two sides therefore hold
    // different material to compare.
    for (Role role : {Role::Ist, Role::Ist2})
        build(role, {"750er", "500er"}, {"350er", "250er"},
              {{1, 1, "Klapptüre"}, {1, 2, "Ausziehtüre $"}, {2, 1, "Einlegerahmen"}, {2, 2, "leer"}}, "1");
    for (Role role : {Role::Soll, Role::Soll2})
        build(role, {"750er", "750er", "500er"}, {"350er", "350er"},
              {{1, 1, "Klapptüre $"}, {1, 2, "Einschubtüre"}, {1, 3, "Hängeregister"}, {2, 1, "Ausziehtüre"},
               {2, 2, "Einschubtüre $"}, {2, 3, "Klapptüre"}},
              "2");
    // Checked before the loop, so that a message found after it can only come from the list. This
    // early return skips the end of the function and must take out the local interface itself.
    if (!silent.messages.isEmpty()) {
        state.SkipWithError("a calculation showed a message");
        platform::setUi(nullptr);
        return;
    }
    for (auto _ : state) {
        diff::Differenzliste* list = diff::Differenzliste::instance();
        list->show();
        // Called directly, so the valuation falls inside the timed part without waiting for the
        // platform to deliver an activation.
        list->Event_Activate();
        state.PauseTiming();
        // Only the first activation values the list, so the window is dropped after each round,
        // with the clock stopped.
        delete list;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!silent.messages.isEmpty()) state.SkipWithError("the list showed a message");
    platform::setUi(nullptr);
}

}  // namespace

BENCHMARK(rowEngineAlone)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(valuation)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(openingOverCalculatedWindows)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
