// The print command of a calculator window: proposes the PDF name (window
// title and clipboard), lets the user confirm the documents folder when a
// configuration file was saved or opened since, shows the printer dialog,
// prints the parts list and tells the window which show buttons to offer.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "calculator/calculatorwindow.h"
#include "calculator/partslist.h"

class QWidget;

namespace calc {

// The PDF proposed for a parts list: partsListPath() of the first line of the
// customer name, the one rule that the show button opens the file by: the
// documents folder, the first line and the furniture number joined by a
// blank (none when the line is blank), ".pdf". Both parts are made safe for
// a file name, so the path always stays inside the documents folder.
// ("/Dok/", "Müller Möbel AG", "42") -> "/Dok/Müller Möbel AG 42.pdf";
// ("/Dok/", "", "42") -> "/Dok/42.pdf".
QString proposedPdfPath(const QString& documentsFolder, const QString& customerName, const QString& furnitureNumber);

struct PrintRequest {
    Role role = Role::Ist;
    // The printing calculator window: parent of the dialogs; its title shows
    // the proposed PDF name while the printer dialog is open.
    QWidget* window = nullptr;
    // What the page prints, read from the window's controls. Its
    // TextFieldKundenname and TextFieldMoebelnummer also make the PDF name.
    PartsListInput list;
};

struct PrintOutcome {
    // False when the price database could not be opened: the user was told
    // and nothing else happened.
    bool started = false;
    // The user chose to print and the page went to the printer or the PDF.
    bool printed = false;
    // The first customer line, for TextFieldKunde.
    QString TextFieldKunde;
    // The proposed PDF (also on the clipboard).
    QString pdfPath;
    // Per role (index int(Role)): whether that window's BevelButtonShow is
    // visible and enabled, and its isView; nothing = leave it as it is.
    std::array<std::optional<bool>, 4> showButton;
};

// Runs the whole command for the window of the request. Reads and sets the
// module-wide values DokumentePfad, PreislistePfad,
// DokumentenOrdnerBestätigt, AufrufendesFenster and the open flags (each
// open flag is the same afterwards as before). A cancelled printer dialog
// prints nothing, keeps an earlier PDF and changes no show button; so does a
// job that fails, after its message. Shows its own messages; throws nothing.
PrintOutcome printPartsList(const PrintRequest& request);

// The request for the window's print button: its controls, its cabinet and
// the settings (MwStProzent, company data).
PrintRequest printRequestFor(CalculatorWindow& window);

// Puts the outcome into the windows: TextFieldKunde of the printing window,
// and BevelButtonShow (visible and enabled) with isView of every open
// calculator window the outcome names.
void applyPrintOutcome(CalculatorWindow& window, const PrintOutcome& outcome);

// What PushButtonDrucken_Action does: the whole print of the window.
void printPartsListOf(CalculatorWindow& window);

}  // namespace calc
