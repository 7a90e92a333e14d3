// The price list window on a large price and stock database: 100,000 price
// rows and 100,000 stock rows. Measures opening the window (connect, read
// and sort the table, fill the list, fonts), one keystroke in the search
// field (a text that leaves a few hundred rows, also as the first key after
// opening, and the empty text, which lists them all) and the VAT pass ("Abgleich": the pass in one
// transaction and the reload).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "catalogue/pricelistwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "silentui.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// The size of both tables. The expected row counts below derive from it, such as 100000 / 333 =
// 300 for the search.
constexpr int kRows = 100000;

using bench::silentUi;

// A copy of the template with 100,000 articles of varied names; every
// 333rd carries the word "Spezial", so searching it leaves 300 rows.
class LargeDatabase {
public:
    LargeDatabase() : copy_(QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite")) {
        if (!copy_.ok()) return;
        db::Database db = db::Database::openExisting(copy_.path());
        // The template's own rows go first, which frees the IDs from 1 up and makes the list's row
        // count exactly kRows. BEGIN then opens the one transaction for all 200,000 inserts.
        db.exec(QStringLiteral("DELETE FROM PreisListe; DELETE FROM LagerListe; BEGIN;"));
        const QStringList kinds{"Metallelement", "Rohr", "Klapptüre", "Einschubtür", "Ausziehtablar", "Connector",
                                "Lenkrolle", "Befestigungsset", "Griffset", "Führungsprofil"};
        db::Statement price = db.prepare(QStringLiteral(
            "INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) VALUES (?, ?, ?, ?, ?)"));
        db::Statement stock = db.prepare(QStringLiteral(
            "INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl) "
            "VALUES (?, ?, ?, ?, ?, ?, 0)"));
        for (int i = 1; i <= kRows; ++i) {
            // Spreads the numbers over 10000 to 99999 out of ID order: row 1 gets 17919, row 12
            // gets 15028. The sequence repeats after 90,000 rows, so row 90001 has the number of
            // row 1. The largest product, 791,900,000, still fits a 32-bit int.
            const QString number = QString::number(10000 + (i * 7919) % 90000);
            // Row 1 becomes "Rohr 375x350 mm1", row 333 "Einschubtür 375x250 mm Spezial". The
            // marked rows carry the word in place of their row number.
            const QString name = QStringLiteral("%1 %2x%3 mm%4")
                                     .arg(kinds[(i * 31) % kinds.size()])
                                     .arg(250 + (i % 4) * 125)
                                     .arg(250 + (i % 3) * 100)
                                     .arg(i % 333 == 0 ? QStringLiteral(" Spezial") : QString::number(i));
            // Runs from 0.5 (row 5000) to 500.4 (row 4999), so no price is zero. The factor 1.081
            // below matches the rate of 8.1 that prepare() sets.
            const double net = (i % 5000) / 10.0 + 0.5;
            price.bindAll({i, number, name, net, net * 1.081});
            price.run();
            price.reset();
            // The stock number is the price list's number with a suffix from .22 to .35: row 1
            // gets 17919.23.
            stock.bindAll({i, number + QStringLiteral(".%1").arg(22 + i % 14), name, net, net * 1.081,
                           QStringLiteral("Reinweiss")});
            stock.run();
            stock.reset();
        }
        db.exec(QStringLiteral("COMMIT;"));
        ready_ = true;
    }
    bool ready() const { return ready_; }
    QString path() const { return copy_.path(); }

private:
    testing_support::TemplateCopy copy_;
    bool ready_ = false;
};

// Filled on the first call and then shared by every benchmark of the program. Nothing restores it
// in between, so what one benchmark writes is there for the next.
LargeDatabase& largeDatabase() {
    static LargeDatabase db;
    return db;
}

// Must run before a window is made, as it sets the VAT rate and the database path in the globals.
// On false the skip reason is already recorded, and the caller only has to return.
bool prepare(benchmark::State& state) {
    shell::globals().MwStProzent = QStringLiteral("8.1");
    return bench::useDatabase(state, largeDatabase().ready(), largeDatabase().path(), shell::globals().PreislistePfad,
                              silentUi());
}

void openWindow(benchmark::State& state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        auto* window = new catalogue::WindowPreisListe();
        benchmark::DoNotOptimize(window);
        // Only the construction is timed; counting the rows and destroying the window happen with
        // the clock stopped.
        state.PauseTiming();
        if (window->ListboxPreisListe()->rowCount() != kRows) state.SkipWithError("not every row was loaded");
        delete window;
        state.ResumeTiming();
    }
}

// The text is set once before the loop. The End key does not change it, so each run repeats the
// same search. sendEvent returns only after the field has handled the key, so the work falls
// inside the iteration.
void searchKeystroke(benchmark::State& state, const QString& text, int expectedRows) {
    if (!prepare(state)) return;
    std::unique_ptr<catalogue::WindowPreisListe> window(new catalogue::WindowPreisListe());
    auto* field = window->control<QLineEdit>(QStringLiteral("TextFieldSuchen"));
    field->setText(text);
    for (auto _ : state) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    }
    if (window->ListboxPreisListe()->rowCount() != expectedRows) state.SkipWithError("unexpected number of rows");
}

// The first keystroke in a freshly opened window.
void firstKeystroke(benchmark::State& state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        // The clock stands still while the window is built and the text set, so only the handling
        // of the key is measured.
        state.PauseTiming();
        std::unique_ptr<catalogue::WindowPreisListe> window(new catalogue::WindowPreisListe());
        auto* field = window->control<QLineEdit>(QStringLiteral("TextFieldSuchen"));
        field->setText(QStringLiteral("spezial"));
        state.ResumeTiming();
        // The key is the last letter of "spezial", as if the word had just been typed to its end.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(field, &release);
        state.PauseTiming();
        // The stored word is "Spezial" with a capital, so the 300 hits also show that the search
        // ignores case.
        if (window->ListboxPreisListe()->rowCount() != kRows / 333) state.SkipWithError("unexpected number of rows");
        window.reset();
        state.ResumeTiming();
    }
}

void searchLeavingAFewHundredRows(benchmark::State& state) { searchKeystroke(state, QStringLiteral("spezial"), kRows / 333); }

void searchWithTheEmptyText(benchmark::State& state) { searchKeystroke(state, QString(), kRows); }

void vatPass(benchmark::State& state) {
    if (!prepare(state)) return;
    std::unique_ptr<catalogue::WindowPreisListe> window(new catalogue::WindowPreisListe());
    auto* button = window->control<QPushButton>(QStringLiteral("PushButtonAbgleich"));
    for (auto _ : state) button->click();
    // Checks only that the list is full again after the last press, not the prices themselves.
    if (window->ListboxPreisListe()->rowCount() != kRows) state.SkipWithError("the list was not loaded again");
}

}  // namespace

// One iteration per repetition: each of the nine samples is a single opening. The two plain
// searches below leave the number of iterations to the library.
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(firstKeystroke)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(searchLeavingAFewHundredRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(searchWithTheEmptyText)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(vatPass)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// Hands over the same object whose messages prepare() looks at, so a message shown in one
// benchmark makes the following ones skip.
int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv, &silentUi()); }
