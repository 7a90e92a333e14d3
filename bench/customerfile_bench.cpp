// The customer file over 100,000 generated customers: its opening (the
// table read into the window's copy, the search for the "Ist" window's
// customer and the list filled), once with an empty customer name (every
// customer listed) and once with a name, and one key typed into the search
// field that makes it three letters long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "business/customerfile.h"
#include "calculator/calculatorwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "silentui.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// Builds one large customer database per process and drives the real customer window against it.
// customerDatabase() copies and fills the template on its first call and afterwards only hands
// back the path. Both ways of measuring go through setUp() first, which points the global path at
// that copy, installs a silent user interface and gives the "Ist" window its customer name. After
// the timed loop, messages collected by the silent interface turn the run into an error, and the
// interface is taken out again.
constexpr int kCustomers = 100000;

// Fills the customer database at `path` with the generated customers.
bool fillCustomers(const QString& path) {
    const QStringList names = {"Meier", "Müller", "Huber", "Keller", "Weber", "Schneider", "Fischer", "Brunner",
                               "Baumann", "Gerber", "Frei", "Moser", "Zimmermann", "Steiner", "Graf", "Wyss"};
    const QStringList firms = {"AG", "GmbH", "& Co.", "Treuhand", "Architekten", "Immobilien", "", ""};
    const QStringList places = {"Zürich", "Bern", "Basel", "Luzern", "St. Gallen", "Winterthur", "Olten", "Thun"};
    db::Database database = db::Database::openExisting(path);
    // One transaction around all inserts; otherwise SQLite would commit each of the 100,000 rows
    // on its own.
    db::Transaction transaction(database);
    db::Statement insert = database.prepare(QStringLiteral(
        "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kCustomers; ++i) {
        // The surname changes with every row and the firm every 16 rows, so a pair recurs after
        // 128 rows. Row 96 draws an empty firm; trimming drops the trailing space, and the name
        // becomes "Meier 96".
        const QString name = names[i % names.size()] + QLatin1Char(' ') + firms[(i / 16) % firms.size()];
        const QString second = i % 3 == 0 ? QStringLiteral("\rz. H. Herr ") + names[(i / 7) % names.size()] : QString();
        insert.bindText(1, name.trimmed() + QLatin1Char(' ') + QString::number(i) + second)
            .bindText(2, QStringLiteral("Bahnhofstrasse %1").arg(i % 200 + 1))
            .bindText(3, QString::number(1000 + i % 9000))
            .bindText(4, places[(i / 3) % places.size()])
            .bindText(5, QStringLiteral("0%1 %2 %3 %4")
                             .arg(44 + i % 50)
                             .arg(100 + i % 900)
                             .arg(10 + i % 90)
                             .arg(10 + (i / 90) % 90))
            .bindText(6, QStringLiteral("kunde%1@example.ch").arg(i));
        insert.run();
        // SQLite takes new bindings only after a statement that has run is reset.
        insert.reset();
    }
    transaction.commit();
    return true;
}

// A customer database of the template with generated customers, made once;
// empty when it could not be made.
QString customerDatabase() {
    static testing_support::TemplateCopy copy(QStringLiteral(ZENRECH_TEMPLATE_DIR "/KundenkarteiInstall.sqlite"));
    // The short circuit keeps a failed copy from being filled; being static, the fill runs once
    // for all benchmarks, ahead of their timed loops.
    static const bool filled = copy.ok() && fillCustomers(copy.path());
    return filled ? copy.path() : QString();
}

// Returns false before changing any global or installing `silent`, so a caller may then simply
// return. After true, the caller must call setUi(nullptr) before `silent` goes out of scope.
bool setUp(benchmark::State& state, bench::SilentUi& silent, const QString& customerName) {
    const QString path = customerDatabase();
    if (path.isEmpty()) {
        state.SkipWithError("template customer database missing");
        return false;
    }
    shell::globals().KundenDatenbankPfad = path;
    platform::setUi(&silent);
    calc::CalculatorWindow::instance(calc::Role::Ist)->setCustomerName(customerName);
    return true;
}

void opening(benchmark::State& state, const QString& customerName) {
    bench::SilentUi silent;
    if (!setUp(state, silent, customerName)) return;
    std::size_t listed = 0;
    for (auto _ : state) {
        business::Kundenkartei* w = business::Kundenkartei::Instanz();
        w->show();
        QCoreApplication::processEvents();
        // Counting the rows and destroying the window stay out of the measured time.
        state.PauseTiming();
        listed = std::size_t(w->ListboxKundenkartei()->rowCount());
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["listed"] = double(listed);
    if (!silent.messages.isEmpty()) state.SkipWithError(qPrintable(silent.messages.join(QStringLiteral(" | "))));
    platform::setUi(nullptr);
}

void openingEveryCustomer(benchmark::State& state) { opening(state, QString()); }
// 782 generated names begin with "Keller AG": rows 3, 131, 259 and so on, every 128th.
void openingForACustomer(benchmark::State& state) { opening(state, QStringLiteral("Keller AG")); }

void threeLetterKeystroke(benchmark::State& state) {
    bench::SilentUi silent;
    if (!setUp(state, silent, QString())) return;
    business::Kundenkartei* w = business::Kundenkartei::Instanz();
    w->show();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    // Found by object name, so a renamed field has to be renamed here too.
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("TextFieldSuchen"));
    field->setFocus();
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts again from "ke" with the clock stopped; without this the text would
        // grow by one letter per iteration.
        field->setText(QStringLiteral("ke"));
        field->end(false);
        state.ResumeTiming();
        // The press inserts the letter, giving "kel"; the release follows as with a real key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(field, &release);
        QCoreApplication::processEvents();
        listed = std::size_t(w->ListboxKundenkartei()->rowCount());
    }
    state.counters["listed"] = double(listed);
    delete w;
    if (!silent.messages.isEmpty()) state.SkipWithError(qPrintable(silent.messages.join(QStringLiteral(" | "))));
    platform::setUi(nullptr);
}

}  // namespace

BENCHMARK(openingEveryCustomer)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(openingForACustomer)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(threeLetterKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
