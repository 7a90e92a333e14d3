// Saving and opening configuration files in the calculator window: the
// window's state read into a ConfigurationState and put back, and the two
// file menu commands around the file code of configfile.h.
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <stdexcept>
#include <variant>

#include "calculator/calculatorwindow.h"
#include "calculator/configdialogs.h"
#include "calculator/switching.h"
#include "platform/colourswatch.h"
#include "platform/waitcursor.h"
#include "shell/colours.h"
#include "shell/globals.h"

namespace calc {

namespace {

using S = ConfigurationState;
using W = CalculatorWindow;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The window's count properties under the names the file uses for them.
struct CountProperty {
    std::int64_t S::*state;
    std::int64_t W::*window;
};

constexpr CountProperty kCountProperties[] = {
    {&S::AbzugBleche750_350, &W::AbzugBleche750_350},
    {&S::AbzugBleche750_250, &W::AbzugBleche750_250},
    {&S::AbzugBleche500_350, &W::AbzugBleche500_350},
    {&S::AbzugBleche500_250, &W::AbzugBleche500_250},
    {&S::AbzugBleche350_350ol, &W::AbzugBleche350_350ol},
    {&S::AbzugBleche350_250ol, &W::AbzugBleche350_250ol},
    {&S::AbzugBleche350_350ml, &W::AbzugBleche350_350ml},
    {&S::AbzugBleche350_250ml, &W::AbzugBleche350_250ml},
    {&S::AnzahlZwischentablar750_350, &W::AnzahlZwischentablar750_350},
    {&S::AnzahlZwischentablar500_350, &W::AnzahlZwischentablar500_350},
    {&S::AnzahlAusziehtablar750_350, &W::AnzahlAusziehtablar750_350},
    {&S::AnzahlAusziehtablar500_350, &W::AnzahlAusziehtablar500_350},
    {&S::Füsse, &W::Füsse},
    {&S::Schlitzrohre350, &W::Schlitzrohre350},
    {&S::Schlitzrohre500, &W::Schlitzrohre500},
    {&S::Schlitzrohre750, &W::Schlitzrohre750},
};

std::int64_t W::*windowProperty(std::int64_t S::*member) {
    for (const CountProperty& p : kCountProperties) {
        if (p.state == member) return p.window;
    }
    throw std::logic_error("Die Konfiguration nennt eine Anzahl, die das Rechnerfenster nicht kennt.");
}

// A control the file names must exist: a missing one is a fault of the
// program, never a line to pass over.
template <class T>
T* requireControlOf(const CalculatorWindow& window, const QString& name) {
    auto* widget = qobject_cast<T*>(window.requireControl(name));
    if (!widget) throw std::runtime_error("Das Feld \"" + name.toStdString() + "\" hat die falsche Art.");
    return widget;
}

const QString& gridText(const GridTexts& grid, const GridSlot& slot) {
    switch (slot.kind) {
    case GridSlot::Kind::RowHeight: return grid.rowHeight(slot.row);
    case GridSlot::Kind::ColumnWidth: return grid.columnWidth(slot.column);
    case GridSlot::Kind::Cell: break;
    }
    return grid.cell(slot.row, slot.column);
}

// The combo box shows exactly the text: its entry of that text, or the text
// typed in. No handler of the box runs.
void putComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker blocker(combo);
    const int index = combo->findText(text);
    if (index >= 0) combo->setCurrentIndex(index);
    if (combo->currentText() != text) combo->setEditText(text);
}

void putColour(CalculatorWindow& window, const QString& name, const QString& colour) {
    putComboText(requireControlOf<QComboBox>(window, name), colour);
    if (const auto swatch = shell::swatchFor(colour, kBlank)) {
        if (platform::ColourSwatch* rectangle = window.rectangle(QStringLiteral("RectangleFarbe"))) rectangle->setFillColour(*swatch);
    }
}

// The customer header stays the window's own: a field changes only when the
// state holds another text, and then as if the text had been put in.
void putHeaderText(CalculatorWindow& window, const QString& name, const QString& text) {
    window.requireControl(name);
    if (window.text(name) != text) window.setText(name, text);
}

const QString kMoebelnummer = QStringLiteral("TextFieldMoebelnummer");

// The first line of the furniture number counter goes into the "Ist"
// window's field when that window is open; every open role window then takes
// the "Ist" window's current number. Only windows that are open take part.
void refreshFurnitureNumbers() {
    shell::Globals& g = shell::globals();
    const std::optional<QString> line = furnitureNumberLine(g.MoebelnummerPfad);
    if (!line) return;
    CalculatorWindow* ist = CalculatorWindow::existing(Role::Ist);
    if (!ist) return;
    if (openFlag(g, Role::Ist)) ist->setText(kMoebelnummer, *line);
    for (Role role : {Role::Ist2, Role::Soll, Role::Soll2}) {
        if (!openFlag(g, role)) continue;
        if (CalculatorWindow* window = CalculatorWindow::existing(role)) window->setText(kMoebelnummer, ist->text(kMoebelnummer));
    }
}

}  // namespace

ConfigurationState CalculatorWindow::configurationState() const {
    ConfigurationState state;
    for (const ConfigurationLine& line : configurationLines()) {
        std::visit(Overloaded{
                       [&](QString S::*member) {
                           this->requireControl(line.name);
                           state.*member = text(line.name);
                       },
                       [&](std::int64_t S::*member) { state.*member = this->*windowProperty(member); },
                       [&](bool S::*member) { state.*member = requireControlOf<QCheckBox>(*this, line.name)->isChecked(); },
                       [&](const GridSlot&) {},
                       [&](const FlagId&) {},
                   },
                   line.source);
    }
    state.grid = gridTexts();
    state.flags = flags_;
    // The pull-out shelf counts have no line of their own.
    state.AnzahlAusziehtablar750_350 = AnzahlAusziehtablar750_350;
    state.AnzahlAusziehtablar500_350 = AnzahlAusziehtablar500_350;
    return state;
}

void CalculatorWindow::applyConfigurationState(const ConfigurationState& state) {
    for (const ConfigurationLine& line : configurationLines()) {
        std::visit(Overloaded{
                       [&](QString S::*member) {
                           const QString& value = state.*member;
                           if (line.customerHeader) {
                               putHeaderText(*this, line.name, value);
                           } else if (line.form == LineForm::ComboText) {  // the colour box
                               putColour(*this, line.name, value);
                           } else {
                               this->requireControl(line.name);
                               setText(line.name, value);
                           }
                       },
                       [&](std::int64_t S::*member) { this->*windowProperty(member) = state.*member; },
                       [&](bool S::*member) {
                           QCheckBox* box = requireControlOf<QCheckBox>(*this, line.name);
                           const QSignalBlocker blocker(box);
                           box->setChecked(state.*member);
                       },
                       [&](const GridSlot& slot) {
                           putComboText(requireControlOf<QComboBox>(*this, line.name), gridText(state.grid, slot));
                       },
                       [&](const FlagId&) {},
                   },
                   line.source);
    }
    // The flags are plain values, all at once: those with a line and the
    // paired ones without. So are the pull-out shelf counts, which have no
    // line (reading takes them from their fields).
    flags_ = state.flags;
    AnzahlAusziehtablar750_350 = state.AnzahlAusziehtablar750_350;
    AnzahlAusziehtablar500_350 = state.AnzahlAusziehtablar500_350;
    Q_EMIT cabinetChanged();
}

bool CalculatorWindow::_DateiSpeichernUnter_Action() {
    saveConfigurationWithDialog(this, configurationState());
    return true;
}

bool CalculatorWindow::_DateiÖffnen_Action() {
    const OpenOutcome outcome = openConfigurationWithDialog(this);
    // A file that is no configuration has been reported; the window stays
    // exactly as it was.
    if (outcome.kind == OpenOutcome::Kind::Refused) return true;
    if (outcome.kind == OpenOutcome::Kind::Opened) {
        const platform::WaitCursor wait;
        applyConfigurationState(openedState(configurationState(), outcome.state));
        for (const QString& name : inputControlNames()) requireControl(name)->setEnabled(true);
        shell::globals().LöschenAktiv = false;
        QWidget* show = requireControl(QStringLiteral("BevelButtonShow"));
        show->setVisible(false);
        show->setEnabled(false);
        refreshFurnitureNumbers();
    }
    requireControl(QStringLiteral("TextFieldKundenname"))->setFocus();
    Push();
    return true;
}

}  // namespace calc
