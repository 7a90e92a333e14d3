/*
 * Exports the calculator's cabinet to the order program, calculated for a count of one. After the
 * checks, the window is recalculated, the set name dialog runs and the window's fields are
 * collected into transfer rows. ExportScope puts the window back on each way out, while the
 * furniture number is given back separately on cancel or a failed write. The set name and the
 * cancel flag travel through the shell globals.
 */
#include "export/orderexport.h"

#include <QComboBox>
#include <QPointer>
#include <memory>
#include <optional>

#include "calculator/calculatorwindow.h"
#include "core/counterfile.h"
#include "export/setname.h"
#include "export/setnamedialog.h"
#include "export/transferfile.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace orderexport {

namespace {

const QString kCount = QStringLiteral("TextFieldAnzahlMöbel");

// The window's state during an export: isExoport True from the start; once
// the window has been recalculated for one cabinet, its own count comes back
// with a recalculation on every way out, then isExoport is False again.
class ExportScope {
public:
    explicit ExportScope(calc::CalculatorWindow& window) : window_(&window) { window.isExoport = true; }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;
    ~ExportScope() {
        restoreCount();
        if (window_) window_->isExoport = false;
    }

    // Meant for one call per scope: a second would save the "1" over the user's count. The flag is
    // set before Push, so the count is restored even if Push throws.
    void calculateOneCabinet() {
        shell::globals().ExportGesicherterText = window_->text(kCount);
        window_->setText(kCount, QStringLiteral("1"));
        countChanged_ = true;
        window_->Push();
    }

    // Clearing the flag first makes a second call do nothing, so runExport can restore early and
    // the destructor can still call this.
    void restoreCount() {
        if (!countChanged_ || !window_) return;
        countChanged_ = false;
        window_->setText(kCount, shell::globals().ExportGesicherterText);
        window_->Push();
    }

private:
    // Turns null if the window is destroyed while the dialog is open, and the clean-up then leaves
    // it alone.
    QPointer<calc::CalculatorWindow> window_;
    bool countChanged_ = false;
};

// Puts the furniture number file back to the window's number (the dialog's
// opening had reserved the next one); a failure is shown.
void giveBackFurnitureNumber(calc::CalculatorWindow& window, std::int64_t number) {
    const QString path = shell::globals().MoebelnummerPfad;
    if (path.isEmpty()) return;
    QString error;
    if (!core::writeCounterFile(path, number, &error)) platform::messageBox(&window, platform::fehler(error));
}

void runExport(calc::CalculatorWindow& window) {
    shell::Globals& g = shell::globals();
    ExportScope scope(window);

    const ColourCheck colour = checkColour(window.text(QStringLiteral("ComboBoxFarbe")));
    if (!colour.ok()) {
        platform::messageBox(&window, colour.message);
        window.comboBox(QStringLiteral("ComboBoxFarbe"))->setFocus();
        return;
    }
    QString message;
    if (!orderProgramFolderExists(&message)) {
        platform::messageBox(&window, message);
        return;
    }
    const QString numberText = window.text(QStringLiteral("TextFieldMoebelnummer"));
    // Parsed before anything changes, because this is the value written back to the number file if
    // the export is dropped.
    const std::optional<std::int64_t> number = reservableFurnitureNumber(numberText, &message);
    if (!number) {
        platform::messageBox(&window, message);
        return;
    }

    scope.calculateOneCabinet();
    // Follows calculateOneCabinet, so the count is read after it was set to 1.
    g.SetNameRest = defaultSetName(window.text(kCount), numberText, g, colour.colour);

    std::unique_ptr<SetNameDialog> dialog;
    try {
        dialog.reset(SetNameDialog::instance(window.role()));
    } catch (const ExportError& e) {
        // Nothing reserved: the furniture number file is as it was.
        platform::messageBox(&window, e.message());
        return;
    }
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    dialog.reset();

    if (g.SetNameAbgebrochen) {
        g.SetNameAbgebrochen = false;
        scope.restoreCount();
        giveBackFurnitureNumber(window, *number);
        return;
    }

    // Has to run while the window still shows the figures for one cabinet, so the count is not
    // restored before this point.
    const TransferRows rows = transferRows(transferInputOf(window, colour.colour));
    QString error;
    // On success the number file is left as it is, and the scope's destructor brings the count
    // back.
    if (!writeTransferFile(rows.lines, &error)) {
        platform::messageBox(&window, platform::fehler(error));
        scope.restoreCount();
        giveBackFurnitureNumber(window, *number);
    }
}

}  // namespace

TransferInput transferInputOf(const calc::CalculatorWindow& window, const QString& colour) {
    TransferInput input;
    for (const QString& name : transferSourceNames()) {
        // A missing control throws instead of letting the export go on with that field's text
        // absent.
        if (!window.control(name)) throw ExportError(platform::fehler(QStringLiteral("Das Feld \"%1\" fehlt im Rechnerfenster.").arg(name)));
        input.texts.insert(name, window.text(name));
    }
    input.colour = colour;
    input.percentText = window.text(QStringLiteral("TextFieldProzentEingabe"));
    // Read from the globals here, after the dialog has closed, and not passed in by the caller.
    input.setName = shell::globals().SetNameRest;
    return input;
}

void exportToOrderProgram(calc::CalculatorWindow& window) {
    showingExportErrors(&window, [&window] { runExport(window); });
}

}  // namespace orderexport
