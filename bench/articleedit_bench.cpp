// The article edit dialog: a right click in the articles list that creates
// the dialog and fills it from the row (the cabinet's description wrapped),
// and a right click that refills the open dialog. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QContextMenuEvent>

#include "business/articleeditdialog.h"
#include "business/articleswindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// A copy of the template with one customer and two cabinets.
const testing_support::TemplateCopy& articles() {
    static const testing_support::TemplateCopy copy(
        QStringLiteral(ZENRECH_TEMPLATE_DIR "/KundenkarteiInstall.sqlite"),
        QStringLiteral(
            "INSERT INTO Kundenkartei (Kundenname, Email) VALUES ('Muster AG' || char(13) || 'Bern', 'info@muster.ch');"
            "INSERT INTO Artikel (KundenkarteiID, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum, Moebelnr, Status, Info) "
            "VALUES (1, 10001, 'Orvik Möbel 4breit(750/750/750/750), 6hoch(350/350/350/350/250/250), 350mm tief, "
            "3 Klapptüren, 2 Ausziehtüren, 4 Hängeregister, 1 Einschubtüre mit Schloss, 2 Einlegerahmen', "
            "1, 4870, 4870, '01.05.2023', 17, 'offen', 'Lieferung im Mai');"
            "INSERT INTO Artikel (KundenkarteiID, Bezeichnung, Anzahl, à, Preis, Moebelnr) "
            "VALUES (1, 'Orvik Möbel 2breit(750/500), 3hoch(350/350/250), 350mm tief, 2 Klapptüren', 2, 1240, 2480, 18);"));
    return copy;
}

business::Artikel* articlesWindow(benchmark::State& state) {
    if (!articles().ok()) {
        state.SkipWithError("no database copy");
        return nullptr;
    }
    shell::globals().KundenDatenbankPfad = articles().path();
    business::Artikel* w = business::Artikel::Instanz();
    w->KundenkarteiID = 1;
    w->ÖffneDatenbank();
    if (w->ListboxArtikel()->rowCount() != 2) {
        state.SkipWithError("the articles did not load");
        return nullptr;
    }
    return w;
}

void rightClick(business::Artikel* w, int row) {
    platform::EditableList* list = w->ListboxArtikel();
    list->setSelectedRow(row);
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
}

void closeDialog() {
    if (business::WindowArtikel* d = business::WindowArtikel::existing()) d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A right click with no dialog open: the dialog built, opened and filled.
void openAndFill(benchmark::State& state) {
    business::Artikel* w = articlesWindow(state);
    if (!w) return;
    for (auto _ : state) {
        state.PauseTiming();
        closeDialog();
        state.ResumeTiming();
        rightClick(w, 0);
        if (!business::WindowArtikel::existing()) return state.SkipWithError("no dialog");
    }
    closeDialog();
}

// A right click on another row while the dialog is open.
void refill(benchmark::State& state) {
    business::Artikel* w = articlesWindow(state);
    if (!w) return;
    int row = 0;
    for (auto _ : state) {
        rightClick(w, row);
        row = 1 - row;
    }
    closeDialog();
}

}  // namespace

BENCHMARK(openAndFill)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(refill)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv); }
