// The receipt and invoice lists on 100,000 recorded documents each, and a
// document of 500 articles. Measures opening the receipt list (connect,
// read the table, order it newest first, fill the list, fonts), one
// keystroke in its search field that leaves 800 rows, and a 500-row
// invoice: the articles read with their customer, the page laid out and
// written as a PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPdfWriter>
#include <memory>

#include "business/documentlists.h"
#include "business/documents.h"
#include "db/database.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "silentui.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// Fills one large database and measures the document code against it at three depths.
// largeDatabase() builds it on the first call and keeps it until the process ends, so all
// benchmarks share the same rows. Each benchmark calls prepare() first and stops if that fails.
// The two list benchmarks work through the receipt window, while the invoice benchmark goes past
// the windows: it reads the articles by the ids kept during filling and draws them into a PDF
// beside the database copy.
constexpr int kRows = 100000;
constexpr int kArticles = 500;

using bench::silentUi;

// A copy of the template with 100,000 receipts and invoices over 25 years;
// every 125th customer is "Spezial", so searching it leaves 800 rows. One
// customer has 500 articles.
class LargeDatabase {
public:
    LargeDatabase() : copy_(QStringLiteral(ZENRECH_TEMPLATE_DIR "/KundenkarteiInstall.sqlite")) {
        // A failed copy leaves ready_ false and the article list empty.
        if (!copy_.ok()) return;
        db::Database db = db::Database::openExisting(copy_.path());
        // Everything up to COMMIT is one transaction, which spares SQLite a commit per row.
        db.exec(QStringLiteral("BEGIN;"));
        const QStringList names{"Meier AG", "Müller Möbel", "Schmid & Co", "Keller GmbH", "Weber", "Huber Büro"};
        db::Statement receipt = db.prepare(
            QStringLiteral("INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr, ArtikelID) VALUES (?, ?, ?, 0)"));
        db::Statement invoice = db.prepare(QStringLiteral(
            "INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, ArtikelID, Status) VALUES (?, ?, ?, 0, ?)"));
        for (int i = 1; i <= kRows; ++i) {
            // Days come out as 1, 8, 15 or 22, so the date exists in every month; years run from
            // 2000 to 2024. Row 1 gives "08.06.2003", padded to two digits.
            const QString date = QStringLiteral("%1.%2.%3")
                                     .arg(1 + (i * 7) % 28, 2, 10, QLatin1Char('0'))
                                     .arg(1 + (i * 5) % 12, 2, 10, QLatin1Char('0'))
                                     .arg(2000 + (i * 3) % 25);
            // Row 125 becomes "Spezial 125", while row 1 becomes "Müller Möbel 1" with a second
            // line after the carriage return.
            const QString name = i % 125 == 0 ? QStringLiteral("Spezial %1").arg(i)
                                              : QStringLiteral("%1 %2\rz.H. Frau Muster").arg(names[i % names.size()]).arg(i % 977);
            receipt.bindAll({date, name, 30000 + i});
            receipt.run();
            receipt.reset();
            invoice.bindAll({date, name, 20000 + i, i % 4 == 0 ? QStringLiteral("bezahlt") : QStringLiteral("offen")});
            invoice.run();
            invoice.reset();
        }
        db.exec(QStringLiteral("INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Email) VALUES "
                               "('Muster AG\rz.H. Herr Muster', 'Bahnhofstrasse 1', '3000', 'Bern', 'a@b.ch');"));
        // Read before the articles go in, because each further insert changes the last row id.
        const std::int64_t customer = db.lastInsertRowId();
        db::Statement article = db.prepare(QStringLiteral(
            "INSERT INTO Artikel (KundenkarteiID, Datum, Bezeichnung, Anzahl, à, Preis) VALUES (?, '03.05.2021', ?, 2, 125.5, 251)"));
        for (int i = 0; i < kArticles; ++i) {
            // Only customer and description vary; the amounts are fixed in the statement and
            // agree, 2 times 125.5 being 251.
            article.bindAll({qlonglong(customer), QStringLiteral("Orvik Möbel %1 hoch 3 breit\rmit Türen").arg(i)});
            article.run();
            article.reset();
            articles_.push_back(db.lastInsertRowId());
        }
        db.exec(QStringLiteral("COMMIT;"));
        // Set last, so ready() is true only once all rows are committed.
        ready_ = true;
    }
    bool ready() const { return ready_; }
    QString path() const { return copy_.path(); }
    QString folder() const { return QFileInfo(copy_.path()).absolutePath(); }
    const std::vector<std::int64_t>& articles() const { return articles_; }

private:
    testing_support::TemplateCopy copy_;
    std::vector<std::int64_t> articles_;
    bool ready_ = false;
};

LargeDatabase& largeDatabase() {
    static LargeDatabase db;
    return db;
}

// The first call here also builds the database, which happens before the caller's timed loop.
bool prepare(benchmark::State& state) {
    shell::globals().MwStProzent = QStringLiteral("8.1");
    return bench::useDatabase(state, largeDatabase().ready(), largeDatabase().path(), shell::globals().KundenDatenbankPfad,
                              silentUi());
}

void openReceiptList(benchmark::State& state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        // The constructor alone does the loading; the window is never shown.
        auto* window = new business::Quittungen();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        if (window->listbox()->rowCount() != kRows) state.SkipWithError("not every row was loaded");
        delete window;
        state.ResumeTiming();
    }
}

void searchLeaving800Rows(benchmark::State& state) {
    if (!prepare(state)) return;
    std::unique_ptr<business::Quittungen> window(new business::Quittungen());
    QLineEdit* field = window->searchField();
    // Setting the text sends no key event, so the search is started by the key release in the
    // loop. Each round repeats it on the same full text.
    field->setText(QStringLiteral("spezial"));
    for (auto _ : state) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(field, &release);
    }
    // 100,000 / 125 = 800. The names are stored as "Spezial", so this also expects the search to
    // ignore case.
    if (window->listbox()->rowCount() != kRows / 125) state.SkipWithError("unexpected number of rows");
}

void invoiceOf500Rows(benchmark::State& state) {
    if (!prepare(state)) return;
    // Opened once, so connecting is not part of the measured time.
    db::Database db = db::Database::openExisting(largeDatabase().path());
    const business::DocumentKind& kind = *business::findDocumentKind(QStringLiteral("Rechnung exkl. MwSt."));
    const QString pdf = largeDatabase().folder() + QStringLiteral("/Rechnung.pdf");
    int pages = 0;
    for (auto _ : state) {
        const business::ArticleSelection selection = business::readArticleSelection(db, largeDatabase().articles());
        // A fixed date and number give the same document in every round.
        const QDate today(2024, 3, 5);
        const business::DocumentTitle title = business::documentTitle(kind, selection, 20001, today);
        const business::DocumentData data = business::documentData(kind, selection, title, today, shell::globals());
        QPdfWriter writer(pdf);
        // Set before the page takes over the writer, so the layout works at 1200 dots per inch.
        writer.setResolution(1200);
        platform::PainterPage page(&writer);
        pages = business::drawDocument(page, data);
        // Finished inside the loop, so completing the PDF is timed too; the page is also destroyed
        // before the writer it draws on.
        page.finish();
    }
    state.counters["pages"] = pages;
}

}  // namespace

// One opening per repetition; without the fixed count the library would choose how often to repeat
// this slow step.
BENCHMARK(openReceiptList)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(searchLeaving800Rows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(invoiceOf500Rows)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv, &silentUi()); }
