/*
 * Prints the parts list of a calculator window and then sets the show buttons of the open windows.
 * printPartsListOf runs three steps: printRequestFor copies the window's fields and the settings
 * into a plain request, printPartsList prints from it, and applyPrintOutcome writes the result
 * back. Printing changes no button itself; it records for a role whether its button is to be
 * shown, hidden or left alone. While the job runs, the shell's globals count the window as open
 * and name it as the calling one.
 */
#include "calculator/printcommand.h"
#include "calculator/switching.h"
#include "shell/windowrouting.h"

#include <QFileInfo>
#include <QAbstractButton>
#include <QWidget>

#include <exception>

#include "core/fieldrules.h"
#include "core/filenames.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/page.h"
#include "platform/printflow.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace calc {

namespace {

// Sets a value for the life of the object and puts the old one back.
template <typename T>
class Restore {
public:
    // old_ takes its copy in the initialiser list, before the body overwrites the target.
    Restore(T& target, T value) : target_(target), old_(target) { target_ = std::move(value); }
    ~Restore() { target_ = old_; }
    // A copy would put the old value back a second time, perhaps over a newer one.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& target_;
    T old_;
};

}  // namespace

QString proposedPdfPath(const QString& documentsFolder, const QString& customerName, const QString& furnitureNumber) {
    // the show button opens the file by the same rule
    return core::partsListPath(documentsFolder, core::firstLine(customerName), furnitureNumber);
}

PrintOutcome printPartsList(const PrintRequest& request) {
    PrintOutcome outcome;
    auto& g = shell::globals();
    QWidget* window = request.window;

    try {
        db::Database prices;
        try {
            prices = db::Database::openExisting(g.PreislistePfad);
        } catch (const db::Error& e) {
            // Returns with started still false, so applyPrintOutcome leaves all windows as they
            // are.
            platform::messageBox(window, db::errorReportText(e.message()));
            return outcome;
        }
        outcome.started = true;

        // Lasts until the try block is left, by a return or an exception too. The flag also makes
        // the loop over the open windows below include this one.
        Restore<bool> open(openFlag(shell::globals(), request.role), true);
        g.AufrufendesFenster = windowClassName(request.role);
        // The customer file closes before the printer dialog: its search
        // would name the first line of the customer, which stays selected.
        if (auto* calculator = qobject_cast<CalculatorWindow*>(window)) calculator->selectCustomerFirstLine();
        shell::windows::closeKundenkartei();

        const QString documents = g.DokumentePfad;
        outcome.TextFieldKunde = core::firstLine(request.list.TextFieldKundenname);
        outcome.pdfPath = proposedPdfPath(documents, request.list.TextFieldKundenname, request.list.TextFieldMoebelnummer);
        PartsListResult list;
        // The draw function holds list and lookup by reference, so both are declared ahead of the
        // job and live until printDocument is back.
        const db::NetPriceLookup lookup = db::priceListLookup(prices);
        platform::PrintJob job;
        job.window = window;
        // The path without its last four characters, so one ending in ".pdf" loses that ending.
        job.title = outcome.pdfPath.chopped(4);
        job.pdfPath = outcome.pdfPath;
        job.documentsFolder = documents;
        job.folderConfirmed = &g.DokumentenOrdnerBestätigt;
        job.failureText = QStringLiteral("Die Stückliste konnte nicht gedruckt werden.");
        job.draw = [&](platform::Page& page) {
            list = drawPartsList(page, request.list, lookup);
            return true;
        };
        // a job that failed has said why; like a cancelled one it leaves the
        // show buttons as they were
        if (!platform::printDocument(job).printed) return outcome;
        outcome.printed = true;
        // The list is printed by now, with 0.00 where a price was missing, so this only informs.
        // When both reports are filled, the database error is the one shown.
        if (!list.unpricedArticles.isEmpty() || !list.databaseError.isEmpty()) {
            const QString detail = list.databaseError.isEmpty() ? db::missingArticlesText(list.unpricedArticles) : list.databaseError;
            platform::messageBox(window, db::errorReportText(detail));
        }

        // The show button goes to the printing window when its PDF is there;
        // every other open calculator window then hides its own.
        const bool found = QFileInfo::exists(outcome.pdfPath) && core::isInsideFolder(outcome.pdfPath, documents);
        if (found) {
            for (Role r : kRoles) {
                if (openFlag(shell::globals(), r)) outcome.showButton[std::size_t(r)] = false;
            }
        }
        // Comes after the loop, which has set this window's own entry to false as well. Without a
        // PDF only this entry is set, and the other windows keep their buttons.
        outcome.showButton[std::size_t(request.role)] = found;
    } catch (const std::exception& e) {
        platform::messageBox(window, platform::fehler(QString::fromLocal8Bit(e.what())));
    }
    return outcome;
}

PrintRequest printRequestFor(CalculatorWindow& window) {
    const auto& g = shell::globals();
    PrintRequest request;
    request.role = window.role();
    request.window = &window;
    PartsListInput& in = request.list;
    for (const QString& name : partsListTextNames()) {
        // A control the window lacks is left out, not entered as empty, because a missing name
        // label prints its layout caption.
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
        // No value means that the print had nothing to say about this role.
        if (!show) continue;
        // Another role's window may not exist, in which case there is no button to set.
        CalculatorWindow* w = role == window.role() ? &window : CalculatorWindow::existing(role);
        if (!w) continue;
        if (QAbstractButton* button = w->imageButton(QStringLiteral("BevelButtonShow"))) {
            button->setVisible(*show);
            button->setEnabled(*show);
        }
        // Follows the button's state, and is set even where the window has no such button.
        w->isView = *show;
    }
}

void printPartsListOf(CalculatorWindow& window) { applyPrintOutcome(window, printPartsList(printRequestFor(window))); }

}  // namespace calc
