// The export of the largest cabinet (6 rows by 4 columns) from the real
// calculator window under the offscreen platform: both recalculations, the
// set name dialog (accepted as soon as it shows) with its set picture, the
// furniture number file and the transfer file; the opening of the set name
// dialog alone (the picture of the priced cabinet saved); and the difference
// list's two sets written from the open list. HOME and the XDG folders point
// into a temporary folder, so no user's files are touched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/application.h"
#include "calculator/calculatorwindow.h"
#include "difference/differenzliste.h"
#include "export/differencerows.h"
#include "export/setnamedialog.h"
#include "export/setpicture.h"
#include "export/transferfile.h"
#include "largestcabinet.h"
#include "platform/ui.h"
#include "shell/globals.h"
#include "support/benchmain.h"
#include "support/templatecopy.h"

namespace {

// Answers nothing and counts the error messages that would have been shown
// (the row-5 warning of this cabinet is no error).
class SilentUi : public platform::UserInterface {
public:
    int messages = 0;
    QString last;
    void messageBox(QWidget*, const QString& text) override {
        if (!text.contains(QStringLiteral("Fehler"))) return;
        ++messages;
        last = text;
    }
    platform::Button messageDialog(QWidget*, const platform::MessageDialogSpec&) override {
        ++messages;
        return platform::Button::Cancel;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString selectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    bool launch(const QUrl&) override { return false; }
    void beep() override {}
};

SilentUi& silentUi() {
    static SilentUi ui;
    return ui;
}

// The files of one benchmark run: a copy of the price list, and a folder
// for the furniture number file.
struct ExportFiles {
    testing_support::TemplateCopy prices{QStringLiteral(ZENRECH_TEMPLATE_DIR "/LagerlisteInstall.sqlite")};
    QTemporaryDir dir;
};

// The price list, the furniture number file and the order program's
// folder of `files`; the largest cabinet calculated in the "Ist" window, two
// cabinets at 80 percent, "mit Preisen".
calc::CalculatorWindow* largestCabinetWindow(benchmark::State& state, const ExportFiles& files) {
    if (!files.prices.ok()) {
        state.SkipWithError("template price list missing");
        return nullptr;
    }
    shell::Globals& g = shell::globals();
    g.PreislistePfad = files.prices.path();
    g.MoebelnummerPfad = files.dir.filePath(QStringLiteral("Möbelnummer"));
    QFile counter(g.MoebelnummerPfad);
    if (!counter.open(QIODevice::WriteOnly) || counter.write("42\n") != 3) {
        state.SkipWithError("counter file");
        return nullptr;
    }
    counter.close();
    QDir().mkpath(orderexport::orderProgramFolder());

    app::connectCalculatorRequests();
    calc::CalculatorWindow* window = calc::CalculatorWindow::instance(calc::Role::Ist);
    window->show();
    window->setGridTexts(bench_cabinets::largestGrid());
    window->setText(QStringLiteral("TextFieldAnzahlMöbel"), QStringLiteral("2"));
    window->setText(QStringLiteral("TextFieldProzentEingabe"), QStringLiteral("80"));
    window->setText(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Lichtgrau"));
    window->Push();
    return window;
}

void closeWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void exportLargestCabinet(benchmark::State& state) {
    const ExportFiles files;
    calc::CalculatorWindow* window = largestCabinetWindow(state, files);
    if (!window) return;

    // Accepts the dialog as soon as the export shows it.
    QTimer accept;
    accept.setInterval(0);
    QObject::connect(&accept, &QTimer::timeout, [] {
        orderexport::SetNameDialog* dialog = orderexport::SetNameDialog::existing(calc::Role::Ist);
        if (dialog && dialog->isVisible()) dialog->PushButtonOK()->click();
    });
    accept.start();

    QAbstractButton* button = window->imageButton(QStringLiteral("BevelButtonExport"));
    for (auto _ : state) {
        QFile::remove(orderexport::transferFilePath());
        button->click();
        if (!QFile::exists(orderexport::transferFilePath()) || silentUi().messages > 0) {
            state.SkipWithError(("the export wrote no transfer file: " + silentUi().last).toStdString().c_str());
            break;
        }
    }
    accept.stop();
    closeWindows();
}

// The opening of the set name dialog over the largest priced cabinet: the
// boxes from the flags, the canvas sized, the picture drawn and saved, the
// furniture number written; then the dialog is dropped again.
void openSetNameDialog(benchmark::State& state) {
    const ExportFiles files;
    calc::CalculatorWindow* window = largestCabinetWindow(state, files);
    if (!window) return;
    shell::globals().SetNameRest = QStringLiteral("Bench");
    for (auto _ : state) {
        QFile::remove(orderexport::setPicturePath());
        std::unique_ptr<orderexport::SetNameDialog> dialog(orderexport::SetNameDialog::instance(calc::Role::Ist));
        if (!QFile::exists(orderexport::setPicturePath()) || silentUi().messages > 0) {
            state.SkipWithError(("no picture: " + silentUi().last).toStdString().c_str());
            break;
        }
        state.PauseTiming();
        dialog.reset();
        shell::globals().SetNameBildAktiv = false;
        state.ResumeTiming();
    }
    closeWindows();
}

// Both sets of the difference list, 124 lines read from the open list's
// fields, written as the transfer file.
void writeDifferenceSets(benchmark::State& state) {
    const ExportFiles files;
    if (!largestCabinetWindow(state, files)) return;
    diff::Differenzliste* list = diff::Differenzliste::instance();
    list->show();
    const auto text = [list](const QString& name) { return list->text(name); };
    for (auto _ : state) {
        const shell::Globals& g = shell::globals();
        QStringList lines = orderexport::differenceSetLines(
            orderexport::DifferenceSet::Rest,
            {text, QStringLiteral("Lichtgrau"), g.RestPlus, list->text(QStringLiteral("TextFieldProzenteingabeRest")),
             QStringLiteral("Material Rest")});
        lines << orderexport::differenceSetLines(
            orderexport::DifferenceSet::Fehlt,
            {text, QStringLiteral("Lichtgrau"), g.FehltPlus, list->text(QStringLiteral("TextFieldProzenteingabeFehlt")),
             QStringLiteral("Material Fehlt")});
        QString error;
        if (lines.size() != 124 || !orderexport::writeTransferFile(lines, &error)) {
            state.SkipWithError(("not written: " + error).toStdString().c_str());
            break;
        }
    }
    closeWindows();
}

}  // namespace

BENCHMARK(exportLargestCabinet)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(openSetNameDialog)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(writeDifferenceSets)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv, &silentUi()); }
