// The invoice of an order of 500 articles whose descriptions wrap over
// two or three lines of the order list's text area: the order's rows and
// its customer read, every description measured, the pages laid out and
// written as a PDF.
#include <benchmark/benchmark.h>

#include <QPdfWriter>

#include "business/orderdocument.h"
#include "db/database.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// Used both to fill the order and to check that it was read back whole, so the two counts cannot
// drift apart.
constexpr int kArticles = 500;

// A copy of the template with one customer's order of 500 articles.
class OrderDatabase {
public:
    // ready_ turns true only after COMMIT. If the template could not be copied it stays false, and
    // the benchmark is skipped.
    OrderDatabase() : copy_(QStringLiteral(ZENRECH_TEMPLATE_DIR "/KundenkarteiInstall.sqlite")) {
        if (!copy_.ok()) return;
        db::Database db = db::Database::openExisting(copy_.path());
        // One transaction spans all the inserts, since SQLite would otherwise commit each of the
        // 500 rows by itself.
        db.exec(QStringLiteral("BEGIN;"));
        db.exec(QStringLiteral("INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort) VALUES "
                               "('Beispiel AG\rz.H. Frau Muster', 'Bahnhofstrasse 1', '3000', 'Bern');"));
        // Read before the first article goes in, because every further insert changes the last row
        // id.
        const std::int64_t customer = db.lastInsertRowId();
        db::Statement article = db.prepare(QStringLiteral(
            "INSERT INTO Artikel (KundenkarteiID, Auftragsnr, Datum, Bezeichnung, Anzahl, à, Preis, Status) "
            "VALUES (?, 10001, '03.05.2024', ?, 2, 125.5, 251, 'offen')"));
        for (int i = 0; i < kArticles; ++i) {
            // The number is filled in before the text is repeated: article 0 gets one copy with 1,
            // article 1 two copies with 2. The trailing space keeps the copies apart.
            const QString description =
                QStringLiteral("Orvik Möbel %1 hoch 3 breit mit 3 Hängeregister, 3 Klappen weiss schwarz rot, "
                               "Rollen weich, Sockel und Abdeckplatte in Anthrazitgrau ")
                    .arg(1 + i % 6)
                    .repeated(1 + i % 2);
            article.bindAll({qlonglong(customer), description});
            article.run();
            // SQLite accepts new values only on a reset statement, so the next bindAll depends on
            // this.
            article.reset();
            // One article's ID is enough to ask for the order: the benchmark passes this one and
            // expects all 500 rows back.
            if (i == 0) first_ = db.lastInsertRowId();
        }
        db.exec(QStringLiteral("COMMIT;"));
        ready_ = true;
    }
    bool ready() const { return ready_; }
    QString path() const { return copy_.path(); }
    QString pdf() const { return copy_.path() + QStringLiteral(".pdf"); }
    std::int64_t firstArticle() const { return first_; }

private:
    testing_support::TemplateCopy copy_;
    std::int64_t first_ = 0;
    bool ready_ = false;
};

void orderInvoiceOf500Rows(benchmark::State& state) {
    // Built on the first call, ahead of the timed loop, and then shared by the repetitions.
    static OrderDatabase database;
    if (!database.ready()) {
        state.SkipWithError("the order database could not be made");
        return;
    }
    shell::globals().MwStProzent = QStringLiteral("8.1");
    db::Database db = db::Database::openExisting(database.path());
    const business::DocumentKind* kind = business::findDocumentKind(QStringLiteral("Rechnung exkl. MwSt."));
    const QString pdf = database.pdf();
    int pages = 0;
    for (auto _ : state) {
        const std::optional<business::OrderDocumentSource> source =
            business::readOrderDocumentSource(db, database.firstArticle());
        if (!source || source->rows.size() != std::size_t(kArticles)) {
            state.SkipWithError("the order was not read whole");
            return;
        }
        const business::DocumentData data =
            business::orderDocumentData(kind, *source, QStringLiteral("20001"), QDate(2024, 5, 20), shell::globals());
        QPdfWriter writer(pdf);
        // The resolution determines the coordinates of the device, so it is set before the page
        // starts on the writer.
        writer.setResolution(1200);
        platform::PainterPage page(&writer);
        pages = business::drawOrderDocument(page, data);
        // Finishing stays inside the loop so that its cost is measured too.
        page.finish();
    }
    state.counters["pages"] = pages;
}

}  // namespace

BENCHMARK(orderInvoiceOf500Rows)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
