#include "calculator/printcommand.h"
#include "calculator/switching.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/globals.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "db/database.h"
#include "platform/page.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"

namespace calc {

namespace {

// Sets a value for the life of the object and puts the old one back.
template <typename T>
class Restore {
public:
    Restore(T& target, T value) : target_(target), old_(target) { target_ = std::move(value); }
    ~Restore() { target_ = old_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& target_;
    T old_;
};

// Shows the proposed name in the window title and puts the old title back.
class TitleShowing {
public:
    TitleShowing(QWidget* window, const QString& title) : window_(window) {
        if (!window_) return;
        saved_ = window_->windowTitle();
        window_->setWindowTitle(title);
    }
    ~TitleShowing() {
        if (window_) window_->setWindowTitle(saved_);
    }
    TitleShowing(const TitleShowing&) = delete;
    TitleShowing& operator=(const TitleShowing&) = delete;

private:
    QWidget* window_;
    QString saved_;
};

QString printErrorText(const QString& detail) {
    return platform::joinMessageLines({QStringLiteral(" Fehler "), QLatin1Char(' ') + detail + QLatin1Char(' ')});
}

QString unpricedText(const QList<int>& articles) {
    QStringList numbers;
    for (int a : articles) numbers << QString::number(a);
    return QStringLiteral("Kein Preis in der Preisliste für Artikelnummer ") + numbers.join(QStringLiteral(", "));
}

// Replaces the file at `target` with the one at `source` in one step.
bool replaceFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return !error;
}

struct JobResult {
    bool printed = false;
    QString error;  // for the user
    PartsListResult list;
};

// Prints the page. A PDF is first written beside its target and only then
// put in its place, so an earlier PDF of the same name survives a failed job.
JobResult runJob(QPrinter& printer, const PrintRequest& request, const db::NetPriceLookup& prices) {
    JobResult job;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString target = printer.outputFileName();
    std::unique_ptr<QTemporaryFile> temporary;
    if (toFile) {
        temporary = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.Stueckliste-XXXXXX.pdf"));
        if (!temporary->open()) {
            job.error = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(target));
            return job;
        }
        temporary->close();
        printer.setOutputFileName(temporary->fileName());
    }

    bool finished = false;
    {
        platform::PainterPage page(&printer);
        if (!page.isActive()) {
            job.error = QStringLiteral("Der Drucker konnte nicht gestartet werden.");
            return job;
        }
        job.list = drawPartsList(page, request.list, prices);
        finished = page.finish();
    }
    if (!finished) {
        job.error = QStringLiteral("Die Stückliste konnte nicht gedruckt werden.");
        return job;
    }
    if (toFile) {
        if (!replaceFile(temporary->fileName(), target)) {
            job.error = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(target));
            return job;
        }
        printer.setOutputFileName(target);
    }
    job.printed = true;
    return job;
}

}  // namespace

QString proposedPdfPath(const QString& documentsFolder, const QString& customerName, const QString& furnitureNumber) {
    // the show button opens the file by the same rule
    return core::partsListPath(documentsFolder, core::firstLine(customerName), furnitureNumber);
}

PrintOutcome printPartsList(const PrintRequest& request) {
    PrintOutcome outcome;
    auto& g = app::globals();
    QWidget* window = request.window;

    try {
        db::Database prices;
        try {
            prices = db::Database::openExisting(g.PreislistePfad);
        } catch (const db::Error& e) {
            platform::messageBox(window, db::errorReportText(e.message()));
            return outcome;
        }
        outcome.started = true;

        Restore<bool> open(openFlag(app::globals(), request.role), true);
        g.AufrufendesFenster = windowClassName(request.role);

        const QString documents = g.DokumentePfad;
        outcome.TextFieldKunde = core::firstLine(request.list.TextFieldKundenname);
        outcome.pdfPath = proposedPdfPath(documents, request.list.TextFieldKundenname, request.list.TextFieldMoebelnummer);
        const QString baseName = outcome.pdfPath.chopped(4);
        TitleShowing title(window, baseName);

        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(outcome.pdfPath);

        if (!g.DokumentenOrdnerBestätigt) {
            platform::ui().selectFolder(window, QStringLiteral("Dokumenten Ordner auswählen"), documents);
            g.DokumentenOrdnerBestätigt = true;
        }

        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QFileInfo(outcome.pdfPath).completeBaseName());
        if (!documents.isEmpty()) printer.setOutputFileName(outcome.pdfPath);
        if (!platform::ui().printDialog(window, &printer)) return outcome;

        JobResult job;
        {
            platform::WaitCursor wait;
            job = runJob(printer, request, db::priceListLookup(prices));
        }
        outcome.printed = job.printed;
        if (!job.error.isEmpty()) platform::messageBox(window, printErrorText(job.error));
        if (!job.list.unpricedArticles.isEmpty() || !job.list.databaseError.isEmpty()) {
            const QString detail = job.list.databaseError.isEmpty() ? unpricedText(job.list.unpricedArticles)
                                                                   : job.list.databaseError;
            platform::messageBox(window, db::errorReportText(detail));
        }

        // The show button goes to the printing window when its PDF is there;
        // every other open calculator window then hides its own.
        const bool found = QFileInfo::exists(outcome.pdfPath) && core::isInsideFolder(outcome.pdfPath, documents);
        if (found) {
            for (Role r : kRoles) {
                if (openFlag(app::globals(), r)) outcome.showButton[std::size_t(r)] = false;
            }
        }
        outcome.showButton[std::size_t(request.role)] = found;
    } catch (const std::exception& e) {
        platform::messageBox(window, printErrorText(QString::fromLocal8Bit(e.what())));
    }
    return outcome;
}

PrintRequest printRequestFor(CalculatorWindow& window) {
    const auto& g = app::globals();
    PrintRequest request;
    request.role = window.role();
    request.window = &window;
    PartsListInput& in = request.list;
    for (const QString& name : partsListTextNames()) {
        if (window.control(name)) in.texts.insert(name, window.text(name));
    }
    in.TextFieldKundenname = window.customerName();
    in.TextFieldAdresse = window.text(QStringLiteral("TextFieldAdresse"));
    in.TextFieldPostleitzahl = window.text(QStringLiteral("TextFieldPostleitzahl"));
    in.TextFieldOrt = window.text(QStringLiteral("TextFieldOrt"));
    in.TextFieldTelefon = window.text(QStringLiteral("TextFieldTelefon"));
    in.TextFieldDatum = window.text(QStringLiteral("TextFieldDatum"));
    in.TextFieldMoebelnummer = window.text(QStringLiteral("TextFieldMoebelnummer"));
    in.ComboBoxFarbe = window.text(QStringLiteral("ComboBoxFarbe"));
    in.PopupMenuPreise = window.text(QStringLiteral("PopupMenuPreise"));
    in.MwStProzent = g.MwStProzent;
    in.FirmenName = g.FirmaName;
    in.FirmenEmail = g.FirmaEmail;
    in.FirmenTelefon = g.FirmaTelefon;
    in.FirmenMobile = g.FirmaMobile;
    in.FirmenWebSeite = g.FirmaWebSeite;
    in.grid = window.gridTexts();
    in.flags = window.flags();
    in.Füsse = window.Füsse;
    return request;
}

void applyPrintOutcome(CalculatorWindow& window, const PrintOutcome& outcome) {
    if (!outcome.started) return;
    if (window.control(QStringLiteral("TextFieldKunde"))) window.setText(QStringLiteral("TextFieldKunde"), outcome.TextFieldKunde);
    for (Role role : kRoles) {
        const std::optional<bool> show = outcome.showButton[std::size_t(role)];
        if (!show) continue;
        CalculatorWindow* w = role == window.role() ? &window : CalculatorWindow::existing(role);
        if (!w) continue;
        if (QAbstractButton* button = w->imageButton(QStringLiteral("BevelButtonShow"))) {
            button->setVisible(*show);
            button->setEnabled(*show);
        }
        w->isView = *show;
    }
}

void printPartsListOf(CalculatorWindow& window) { applyPrintOutcome(window, printPartsList(printRequestFor(window))); }

}  // namespace calc
