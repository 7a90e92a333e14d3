// The stock list on a stock table of 100,000 rows: loading all rows, one
// search keystroke, and one booking of a calculation.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "catalogue/stockbooking.h"
#include "catalogue/stocklist.h"
#include "db/database.h"

namespace {

constexpr int kRows = 100000;

// A copy of the template with 100,000 more stock rows of varied article
// numbers, texts and colours.
class BigStock {
public:
    BigStock() {
        path_ = dir_.filePath(QStringLiteral("Lagerliste.sqlite"));
        if (!QFile::copy(QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite"), path_)) return;
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::Database database = db::Database::openExisting(path_);
        database.exec(QStringLiteral(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
            "INSERT INTO Lagerliste (Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl) "
            "SELECT printf('%05d.%02d', 20000 + x % 70000, 22 + x % 14), "
            "'Teil ' || ((x * 7919) % 100003) || ', ' || (250 + x % 4 * 250) || ' mm', "
            "(x % 9000) / 100.0, (x % 9000) / 100.0 * 1.081, "
            "CASE x % 3 WHEN 0 THEN 'Reinweiss' WHEN 1 THEN 'Grün' ELSE 'Beige' END, x % 50 FROM n;")
                          .arg(kRows));
        ok_ = true;
    }
    bool ok() const { return ok_; }
    db::Database open() const { return db::Database::openExisting(path_); }

private:
    QTemporaryDir dir_;
    QString path_;
    bool ok_ = false;
};

BigStock& bigStock() {
    static BigStock stock;
    return stock;
}

void loadAllRows(benchmark::State& state) {
    if (!bigStock().ok()) return state.SkipWithError("no stock copy");
    db::Database database = bigStock().open();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue::loadStock(database));
}

void searchKeystroke(benchmark::State& state) {
    if (!bigStock().ok()) return state.SkipWithError("no stock copy");
    db::Database database = bigStock().open();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue::searchStock(database, QStringLiteral("Teil 12")));
}

void oneBooking(benchmark::State& state) {
    if (!bigStock().ok()) return state.SkipWithError("no stock copy");
    db::Database database = bigStock().open();
    const auto count = [](const catalogue::BookingEntry&) { return QStringLiteral("3"); };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            catalogue::bookStock(database, catalogue::BookingSign::Gekauft, QStringLiteral("Reinweiss"), count));
}

}  // namespace

BENCHMARK(loadAllRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(oneBooking)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
