/*
 * Exports the difference list as up to two sets of lines in one transfer file. The colour and the
 * folder are checked first, then the window is recalculated and a modal dialog is run, and only
 * after that are the count fields read. The dialog step and the line building share the set names,
 * signs, tick flags and cancel flag through the shell globals.
 */
#include "export/differenceexport.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <memory>

#include "difference/differenzliste.h"
#include "export/differencerows.h"
#include "export/setname.h"
#include "export/setnamedialog.h"
#include "export/setnamedifferenzliste.h"
#include "export/setpicture.h"
#include "export/transferfile.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace orderexport {

namespace {

const QString kColourBox = QStringLiteral("ComboBoxFarbe");

// The pictures of the last calculator export: they belong to no set of the
// difference list.
void removeSetPictures(QWidget* window) {
    const QString jpg = orderProgramFolder() + QStringLiteral("/TempImage.jpg");
    for (const QString& path : {setPicturePath(), jpg}) {
        // A missing file counts as done; a failed deletion is reported and the loop goes on to the
        // other picture.
        if (!QFile::exists(path) || QFile::remove(path)) continue;
        platform::messageBox(window,
                             platform::fehler(QStringLiteral("Die Datei „%1“ kann nicht gelöscht werden.").arg(path)));
    }
}

void runExport(diff::Differenzliste& window) {
    shell::Globals& g = shell::globals();

    const ColourCheck colour = checkColour(window.text(kColourBox));
    if (!colour.ok()) {
        platform::messageBox(&window, colour.message);
        window.comboBox(kColourBox)->setFocus();
        return;
    }
    QString message;
    if (!orderProgramFolderExists(&message)) {
        platform::messageBox(&window, message);
        return;
    }

    // Has to come after the checks, so that a refusal leaves the window's figures alone, and
    // before the lines are built, since they read its fields.
    window.pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
    g.SetNameRest = QStringLiteral("Material Rest");
    g.SetNameFehlt = QStringLiteral("Material Fehlt");

    std::unique_ptr<WindowSetNameDifferenzliste> dialog(WindowSetNameDifferenzliste::instance(&window));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    dialog.reset();
    if (g.SetNameAbgebrochen) {
        // The flag is global and would otherwise still be set when the next export reads it.
        g.SetNameAbgebrochen = false;
        return;
    }

    // Holds the window by reference, which is enough because the lines are built before this
    // function returns.
    const auto text = [&window](const QString& name) { return window.text(name); };
    QStringList lines;
    if (g.ExportRest) {
        lines << differenceSetLines(DifferenceSet::Rest, {text, colour.colour, g.RestPlus,
                                                          window.text(QStringLiteral("TextFieldProzenteingabeRest")),
                                                          g.SetNameRest});
    }
    if (g.ExportFehlt) {
        lines << differenceSetLines(DifferenceSet::Fehlt, {text, colour.colour, g.FehltPlus,
                                                           window.text(QStringLiteral("TextFieldProzenteingabeFehlt")),
                                                           g.SetNameFehlt});
    }
    QString error;
    // Both sets go out in a single call, Rest before Fehlt; with neither ticked the list is empty
    // and the call is still made.
    if (!writeTransferFile(lines, &error)) {
        platform::messageBox(&window, platform::fehler(error));
        return;
    }
    // Reached only once the file is written, so a cancelled or failed export keeps the pictures.
    removeSetPictures(&window);
}

}  // namespace

void exportDifferenceList(diff::Differenzliste& window) {
    showingExportErrors(&window, [&window] { runExport(window); });
}

}  // namespace orderexport
