// The order list on 100,000 open order rows of 5,000 customers: the list
// loaded (ÖffneDatenbank to the filled list), one search keystroke, a press
// on a date heading, and what SQLite alone takes to deliver the rows (the
// state query with its ORDER BY, and the store's read without one).
// Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "business/orderlistwindow.h"
#include "business/orders.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

constexpr int kRows = 100000;

// A copy of the template with 5,000 customers and 100,000 open order rows
// of three rows an order, whose customers alternate.
const testing_support::TemplateCopy& bigOrders() {
    static const testing_support::TemplateCopy orders(
        QStringLiteral(ZENRECH_TEMPLATE_DIR "/KundenkarteiInstall.sqlite"),
        QStringLiteral(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5000) "
            "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) "
            "SELECT 'Kunde ' || x || ' AG', 'Bahnhofstrasse ' || (x % 200), printf('%04d', 1000 + x % 8999), "
            "CASE x % 3 WHEN 0 THEN 'Zürich' WHEN 1 THEN 'Bern' ELSE 'Basel' END, '+41 (0)79 123 45 67', "
            "'kunde' || x || '@example.ch' FROM n;")
            + QStringLiteral(
                  "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                  "INSERT INTO Artikel (KundenkarteiID, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum, Moebelnr, "
                  "Quittungsnr, Rechnungsnr, Bestelldatum, Lieferdatum, Status, Info) "
                  "SELECT 1 + (x * 7919) % 5000, 10000 + x / 3, "
                  "'Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren ' || x, 1 + x % 3, "
                  "1234.5, (1 + x % 3) * 1234.5, printf('%02d.%02d.%04d', 1 + x % 28, 1 + x % 12, 2015 + x % 10), x, "
                  "30000 + x, 20000 + x, "
                  "printf('%02d.%02d.%04d', 1 + (x * 3) % 28, 1 + (x * 5) % 12, 2015 + (x * 7) % 10), "
                  "printf('%02d.%02d.%04d', 1 + (x * 11) % 28, 1 + (x * 13) % 12, 2016 + (x * 7) % 10), 'offen', "
                  "'Notiz ' || x FROM n;")
                  .arg(kRows));
    return orders;
}

business::Auftragsverwaltung* openWindow(benchmark::State& state) {
    if (!bigOrders().ok()) {
        state.SkipWithError("no order copy");
        return nullptr;
    }
    shell::globals().KundenDatenbankPfad = bigOrders().path();
    // a fresh window: "offen" in the order of the order date
    delete business::Auftragsverwaltung::existing();
    business::Auftragsverwaltung::showAndOpen();
    auto* window = business::Auftragsverwaltung::existing();
    if (window->ListboxArtikel()->rowCount() != kRows) {
        state.SkipWithError("the order list did not load");
        return nullptr;
    }
    return window;
}

// The menu entry's work: a new connection, the rows of "offen" read and
// ordered, the list filled.
void openAndLoad(benchmark::State& state) {
    auto* window = openWindow(state);
    if (!window) return;
    for (auto _ : state) {
        window->ÖffneDatenbank();
        if (window->ListboxArtikel()->rowCount() != kRows) return state.SkipWithError("not loaded");
    }
}

// A key that leaves the text as it is (End) still searches: each run
// searches the same text.
void searchKeystroke(benchmark::State& state, const char* text) {
    auto* window = openWindow(state);
    if (!window) return;
    QLineEdit* field = window->control<QLineEdit>(QStringLiteral("TextFieldSuchen"));
    field->setText(QString::fromUtf8(text));
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    }
    field->clear();
}

// "Lieferdatum" pressed: a new connection, the rows read and sorted.
void pressDateHeading(benchmark::State& state) {
    auto* window = openWindow(state);
    if (!window) return;
    for (auto _ : state) Q_EMIT window->ListboxArtikel()->horizontalHeader()->sectionClicked(business::order_column::Lieferdatum);
}

// SQLite's share: the state query with its ORDER BY, every field stepped
// over as text.
void sqliteStateQuery(benchmark::State& state) {
    if (!bigOrders().ok()) return state.SkipWithError("no order copy");
    db::Database database = db::Database::openExisting(bigOrders().path());
    const business::OrderQuery query = business::OrderQuery::ofState(QStringLiteral("offen"));
    for (auto _ : state) {
        db::Statement select = database.prepare(business::orderQuerySql(query));
        std::size_t bytes = 0;
        while (select.step()) {
            for (int c = 0; c < select.columnCount(); ++c) bytes += std::size_t(select.utf8(c).size());
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// The store's read alone: the rows of the state without an ORDER BY.
void storeLoad(benchmark::State& state) {
    if (!bigOrders().ok()) return state.SkipWithError("no order copy");
    db::Database database = db::Database::openExisting(bigOrders().path());
    business::OrderRows store;
    for (auto _ : state) {
        store.load(database, QStringLiteral("offen"));
        benchmark::DoNotOptimize(store.size());
    }
}

}  // namespace

BENCHMARK(openAndLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, few_rows, "Kunde 12 AG")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, every_row, "Orvik")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, no_row, "Vitrine")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(searchKeystroke, wildcard, "K_nde 12")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(pressDateHeading)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(sqliteStateQuery)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(storeLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
