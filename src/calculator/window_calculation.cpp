// The calculate button of the calculator window: the controls are read into
// a CalculationInput, the two passes run as plain code, and the window plays
// back what the run asks for, step by step and in order.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <exception>
#include <stdexcept>

#include "cabinet/cabinetinfo.h"
#include "cabinet/calculation.h"
#include "cabinet/pricing.h"
#include "calculator/calculatorwindow.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace calc {

namespace {

// The control the run reads or writes; a name the window does not know is a
// fault of the program, never something to pass over.
bool ticked(const CalculatorWindow& window, const QString& name) {
    // A control of another kind counts as not ticked: qobject_cast gives null for it and the
    // result is false.
    auto* box = qobject_cast<QCheckBox*>(window.requireControl(name));
    return box && box->isChecked();
}

// Gathers what the run needs from the window and the globals before anything is calculated. The
// run works on this copy alone, so the steps played afterwards cannot alter its input.
CalculationInput readInput(const CalculatorWindow& window) {
    const shell::Globals& g = shell::globals();
    CalculationInput input;
    input.grid = window.gridTexts();
    input.flags = window.flags();
    for (int f = 0; f < kInputFieldCount; ++f) input.field(InputField(f)) = window.text(inputFieldName(InputField(f)));
    input.lenkrolleWeich = ticked(window, QStringLiteral("CheckBoxLenkrolleWeich"));
    input.lenkrolleHart = ticked(window, QStringLiteral("CheckBoxLenkrolleHart"));
    input.mwStProzent = g.MwStProzent;
    input.totalCaption = window.text(QStringLiteral("LabelPreisTotal"));
    input.prozentCaption = window.text(QStringLiteral("LabelProzentAnzeige"));
    input.isExoport = window.isExoport;
    input.löschenAktiv = g.LöschenAktiv;
    return input;
}

// The description is kept in two places, the shared globals and the window's own counts. The
// button's run and MöbelInfo both come through here, which keeps the two in step; a further count
// in the window needs its line here as well.
void setDescription(CalculatorWindow& window, const CabinetDescription& d) {
    shell::applyDescription(d, shell::globals());
    window.AnzahlKlapptüre = d.AnzahlKlapptüre;
    window.AnzahlKlapptüre1 = d.AnzahlKlapptüre1;
    window.AnzahlEinschubtüre = d.AnzahlEinschubtüre;
    window.AnzahlEinschubtüre1 = d.AnzahlEinschubtüre1;
    window.AnzahlAusziehtüre = d.AnzahlAusziehtüre;
    window.AnzahlAusziehtüre1 = d.AnzahlAusziehtüre1;
    window.AnzahlHängeregister = d.AnzahlHängeregister;
    window.AnzahlHängeregister1 = d.AnzahlHängeregister1;
    window.AnzahlEinlegerahmen = d.AnzahlEinlegerahmen;
    window.AnzahlEinlegerahmen1 = d.AnzahlEinlegerahmen1;
}

// Carries out one step of a run that is already calculated. Nothing is decided here: which steps
// come, and in which order, is settled by runCalculation.
void play(CalculatorWindow& window, const RunStep& step) {
    using Action = RunStep::Action;
    switch (step.action) {
    case Action::SetTexts:
        for (const auto& [name, text] : step.texts) {
            // Asked for before the text is set, so that a name the window does not know comes to
            // light here.
            window.requireControl(name);
            window.setText(name, text);
        }
        break;
    case Action::EnableAccessoryInputs:
        for (const QString& name : accessoryInputNames()) window.requireControl(name)->setEnabled(true);
        break;
    case Action::Beep: platform::beep(); break;
    case Action::Message: platform::messageBox(&window, step.message); break;
    case Action::PressClear: window.PushButtonLöschen_Action(); break;
    case Action::FocusFirstCell: window.comboBox(cellName(1, 1))->setFocus(); break;
    case Action::SetInnerFlags:
        // Sets just the flags the step names; the others keep their values.
        for (const auto& [id, value] : step.flags) window.setFlag(id, value);
        break;
    case Action::SetDescription: setDescription(window, step.description); break;
    // Visibility, enabling and isView change together, as they do in applyPrintOutcome, which can
    // offer the button again after a print.
    case Action::HideShowButton: {
        QWidget* show = window.requireControl(QStringLiteral("BevelButtonShow"));
        show->setVisible(false);
        show->setEnabled(false);
        window.isView = false;
        break;
    }
    }
}

}  // namespace

// Reads, calculates, then plays. The run is complete before its first step touches the window, so
// an exception while reading, opening the price list or calculating leaves the window as it was.
// An exception during a step ends the playback, and the steps before it stay in effect.
void CalculatorWindow::AusrechnenButton_Action() {
    try {
        const CalculationInput input = readInput(*this);
        // Opened anew for each press, so a changed PreislistePfad counts from the next calculation
        // on.
        db::PriceList prices(shell::globals().PreislistePfad);
        const CalculationRun run = runCalculation(input, prices);
        for (const RunStep& step : run.steps) play(*this, step);
    } catch (const std::exception& e) {
        // Reported here because Qt does not support exceptions that pass through its event loop.
        platform::messageBox(this, platform::fehler(QString::fromUtf8(e.what())));
    } catch (...) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Die Berechnung wurde unerwartet abgebrochen.")));
    }
}

// The three parts of the run that other windows call on their own.

void CalculatorWindow::Massen() {
    // Works from the grid and the two castor boxes alone; no price list is needed, and the
    // captions are written at once instead of being played as steps.
    const Dimensions d = outerDimensions(gridTexts(), ticked(*this, QStringLiteral("CheckBoxLenkrolleWeich")),
                                         ticked(*this, QStringLiteral("CheckBoxLenkrolleHart")));
    for (const auto& [name, caption] : d.labelTexts()) setText(name, caption);
}

void CalculatorWindow::WarnungAusziehtüren5Hoch() {
    // One beep and one message for each warning, in the order heightWarnings gives them; an empty
    // list stays silent.
    for (const QString& warning : heightWarnings(gridTexts())) {
        platform::beep();
        platform::messageBox(this, warning);
    }
}

void CalculatorWindow::MöbelInfo() {
    // The counts are handed over as the texts of their fields, without conversion, so reading them
    // as numbers is left to describeCabinet.
    DescriptionFields fields;
    fields.zwischentablar750_350 = text(QStringLiteral("TextFieldAnzahlZwischentablar750_350"));
    fields.zwischentablar500_350 = text(QStringLiteral("TextFieldAnzahlZwischentablar500_350"));
    fields.ausziehtablar750_350 = text(QStringLiteral("TextFieldAnzahlAusziehtablar750_350"));
    fields.ausziehtablar500_350 = text(QStringLiteral("TextFieldAnzahlAusziehtablar500_350"));
    fields.lenkrolleWeich = text(QStringLiteral("TextFieldAnzahlLenkrolleWeich"));
    fields.lenkrolleHart = text(QStringLiteral("TextFieldAnzahlLenkrolleHart"));
    setDescription(*this, describeCabinet(gridTexts(), fields));
}

}  // namespace calc
