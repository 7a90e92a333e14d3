// The save and open commands of a calculator window: the file dialogs in
// the configuration folder around the configuration file's reading and
// writing (cabinet/configfile.h).
//
// Saving, in the window (the save command):
//   1. read the controls and properties into a ConfigurationState;
//   2. saveConfigurationWithDialog(window, state) clears
//      DokumentenOrdnerBestätigt, asks for the path and writes the file
//      atomically; a failure shows " Fehler " with the reason and leaves an
//      earlier file of that name intact. Nothing else changes.
//
// Opening, in the window (the open command):
//   1. read the controls and properties into a ConfigurationState (current);
//   2. openConfigurationWithDialog(window) clears DokumentenOrdnerBestätigt,
//      asks for the file, reads and checks all of it. Refused: it has shown
//      " Fehler " with the reason; stop here, the window stays exactly as it
//      was (no calculation either). Cancelled: go to step 8.
//   3. wait cursor on;
//   4. apply openedState(current, read) to the controls and properties in the
//      order of the table (colour, count fields, selectors, cells, labels,
//      percentage input, flags, counts, Füsse, then the two castor check
//      boxes) without running the cell, selector, colour or check-box handlers;
//      the customer header stays as it was (openedState keeps it);
//   5. enable the 21 controls of inputControlNames(), in that order;
//      shell::globals().LöschenAktiv = false;
//      BevelButtonShow hidden, then disabled;
//      PushButtonDrucken, PopupMenuPreise and BevelButtonExport untouched;
//   6. furniture numbers: when furnitureNumberLine(MoebelnummerPfad) gives a
//      line, it becomes the text of the "Ist" window's TextFieldMoebelnummer
//      when IstOffen; then each open role window (Ist2, Soll, Soll2 in that
//      order, tested by their open flags only) copies the "Ist" window's
//      current number. No window is opened for this;
//   7. wait cursor off;
//   8. focus TextFieldKundenname, then press AusrechnenButton.
#pragma once

#include <QString>

#include "cabinet/configfile.h"

class QWidget;

namespace calc {

// "<documents>/Orvik Zenrech/Dateien/" (neither tested nor created).
QString configurationFolder();

// The path the save dialog proposes: the folder and the customer name made
// safe as a file name part (no "/", "\", NUL, CR or LF can leave the folder).
QString suggestedConfigurationPath(const QString& kundenname);

// Filter of the file dialogs: only configuration files (the "mb350" file type).
QString configurationFileFilter();

// The file part of the two menu commands, through platform::ui(). Both clear
// DokumentenOrdnerBestätigt before the dialog, also when it is cancelled.

enum class SaveOutcome { Cancelled, Saved, Failed };

// Shows the save dialog (prompt "Datei speichern unter") in the
// configuration folder with the suggested name, writes the file, and shows
// the message when that fails.
SaveOutcome saveConfigurationWithDialog(QWidget* parent, const ConfigurationState& state);

struct OpenOutcome {
    enum class Kind { Cancelled, Refused, Opened };
    Kind kind = Kind::Cancelled;
    ConfigurationState state;  // Opened: the file's state (apply openedState())
    QString path;
};

// Shows the open dialog (prompt "Datei öffnen") in the configuration folder,
// reads and checks the chosen file, and on refusal beeps and shows the
// " Fehler " message.
OpenOutcome openConfigurationWithDialog(QWidget* parent);

}  // namespace calc
