/*
 * Runs the dialog, the file access and the error message of the save and open commands and reports
 * the result as an outcome value, leaving it to the caller to collect the state beforehand or
 * apply it afterwards.
 */
#include "calculator/configdialogs.h"

#include <QStandardPaths>

#include "core/filenames.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/filetypes.h"
#include "shell/globals.h"

namespace calc {

QString configurationFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/Orvik Zenrech/Dateien/");
}

QString suggestedConfigurationPath(const QString& kundenname) {
    // The folder already ends in a slash, so the name is simply appended; no extension is added
    // here.
    return configurationFolder() + core::safeNamePart(kundenname);
}

QString configurationFileFilter() { return shell::fileTypes().Mb350.filter(); }

SaveOutcome saveConfigurationWithDialog(QWidget* parent, const ConfigurationState& state) {
    shell::globals().DokumentenOrdnerBestätigt = false;
    const QString path = platform::ui().saveFile(parent, QStringLiteral("Datei speichern unter"),
                                                 suggestedConfigurationPath(state.TextFieldKundenname),
                                                 configurationFileFilter());
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    const QString error = saveConfigurationFile(path, state);
    // The returned text doubles as the status: empty means the file was written.
    if (error.isEmpty()) return SaveOutcome::Saved;
    platform::messageBox(parent, error);
    return SaveOutcome::Failed;
}

OpenOutcome openConfigurationWithDialog(QWidget* parent) {
    shell::globals().DokumentenOrdnerBestätigt = false;
    OpenOutcome outcome;
    outcome.path = platform::ui().openFile(parent, QStringLiteral("Datei öffnen"), configurationFolder(),
                                           configurationFileFilter());
    // The kind still has its default, Cancelled, and the state is untouched.
    if (outcome.path.isEmpty()) return outcome;
    ConfigurationReadResult result;
    {
        // The block ends the lifetime of the wait cursor object before the message box below can
        // open.
        platform::WaitCursor wait;
        result = loadConfigurationFile(outcome.path);
    }
    if (!result) {
        outcome.kind = OpenOutcome::Kind::Refused;
        platform::beep();
        platform::messageBox(parent, result.error);
        return outcome;
    }
    outcome.kind = OpenOutcome::Kind::Opened;
    // Dereferenced only after the check above has ruled out a refused file.
    outcome.state = std::move(*result.state);
    return outcome;
}

}  // namespace calc
