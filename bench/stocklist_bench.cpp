// The stock list window on a stock table of 100,000 rows: loading every row
// into the list ("zurück"), one search keystroke, and one booking (the
// booking alone, and the press of "gekauft" with the reload after it).
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>

#include "catalogue/stockbooking.h"
#include "catalogue/stocklistwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

constexpr int kRows = 100000;

// A copy of the template with 100,000 more stock rows of varied article
// numbers, texts and colours.
const testing_support::TemplateCopy& bigStock() {
    static const testing_support::TemplateCopy stock(
        QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite"),
        QStringLiteral(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
            "INSERT INTO Lagerliste (Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl) "
            "SELECT printf('%05d.%02d', 20000 + x % 70000, 22 + x % 14), "
            "'Teil ' || ((x * 7919) % 100003) || ', ' || (250 + x % 4 * 250) || ' mm', "
            "(x % 9000) / 100.0, (x % 9000) / 100.0 * 1.081, "
            "CASE x % 3 WHEN 0 THEN 'Reinweiss' WHEN 1 THEN 'Grün' ELSE 'Beige' END, x % 50 FROM n;")
            .arg(kRows));
    return stock;
}

catalogue::WindowLagerListe* openWindow(benchmark::State& state) {
    if (!bigStock().ok()) {
        state.SkipWithError("no stock copy");
        return nullptr;
    }
    shell::globals().PreislistePfad = bigStock().path();
    auto* window = catalogue::WindowLagerListe::Instanz();
    window->PushButtonZurück()->click();
    if (window->ListboxLagerListe()->rowCount() != kRows + 133) {
        state.SkipWithError("the stock list did not load");
        return nullptr;
    }
    return window;
}

// The window's opening: its connection, the copy of the table read, the
// list filled.
void openAndLoad(benchmark::State& state) {
    if (!bigStock().ok()) return state.SkipWithError("no stock copy");
    shell::globals().PreislistePfad = bigStock().path();
    for (auto _ : state) {
        if (auto* open = catalogue::WindowLagerListe::existing()) {
            state.PauseTiming();
            delete open;
            state.ResumeTiming();
        }
        auto* window = catalogue::WindowLagerListe::Instanz();
        if (window->ListboxLagerListe()->rowCount() != kRows + 133) return state.SkipWithError("not loaded");
    }
}

// "zurück" after a search: every row again, from the copy.
void showAllAgain(benchmark::State& state) {
    auto* window = openWindow(state);
    if (!window) return;
    for (auto _ : state) window->PushButtonZurück()->click();
}

// A key that leaves the text as it is (End) still searches: each run
// searches the same text.
void searchKeystroke(benchmark::State& state, const char* text) {
    auto* window = openWindow(state);
    if (!window) return;
    QLineEdit* field = window->TextFieldSuchen();
    field->setText(QString::fromUtf8(text));
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    }
    field->clear();
}

void bookingAlone(benchmark::State& state) {
    if (!bigStock().ok()) return state.SkipWithError("no stock copy");
    db::Database database = db::Database::openExisting(bigStock().path());
    const auto count = [](const catalogue::BookingEntry&) { return QStringLiteral("3"); };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            catalogue::bookStock(database, catalogue::BookingSign::Gekauft, QStringLiteral("Reinweiss"), count));
}

void pressGekauft(benchmark::State& state) {
    auto* window = openWindow(state);
    if (!window) return;
    for (auto _ : state) {
        window->PushButtonGekauft()->setEnabled(true);
        window->PushButtonGekauft()->click();
    }
}

}  // namespace

BENCHMARK(openAndLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(showAllAgain)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, few_rows, "Teil 12")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, every_row, "Teil")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(bookingAlone)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(pressGekauft)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
