// The calculation of a calculator window as plain code: from the grid, the
// input fields and the castor boxes to the bill of materials of every article
// kind, the grid check with its messages, the prices, the totals, the inner
// side-panel flags, the outer dimensions and the cabinet description.
//
// calculatePass() computes one pass; runCalculation() runs the two passes of
// the calculate button and returns, in order, everything the window has to
// do: texts to set, beeps, messages, the clear button, flags, description.
// The window only reads its controls into a CalculationInput and plays the
// steps back.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cabinet/cabinet.h"
#include "cabinet/cabinetinfo.h"
#include "cabinet/pricing.h"

namespace calc {

// The text fields the calculation reads, by the control they come from.
enum class InputField {
    AnzahlMöbel,                // TextFieldAnzahlMöbel: number of identical cabinets
    ProzentEingabe,             // TextFieldProzentEingabe: percentage of the total
    Abzug750_350Ist,            // TextFieldAbzug750_350Ist: panels to deduct per cabinet ...
    Abzug750_250,               // TextFieldAbzug750_250
    Abzug500_350,               // TextFieldAbzug500_350
    Abzug500_250,               // TextFieldAbzug500_250
    Abzug350_350A,              // TextFieldAbzug350_350A
    Abzug350_350I,              // TextFieldAbzug350_350I
    Abzug350_250A,              // TextFieldAbzug350_250A
    Abzug350_250I,              // TextFieldAbzug350_250I
    Zwischentablar750_350,      // TextFieldAnzahlZwischentablar750_350: shelves per cabinet ...
    Zwischentablar500_350,      // TextFieldAnzahlZwischentablar500_350
    Ausziehtablar750_350,       // TextFieldAnzahlAusziehtablar750_350
    Ausziehtablar500_350,       // TextFieldAnzahlAusziehtablar500_350
    Schlitzrohr750,             // TextFieldAnzahlSchlitzrohr750: slotted tubes per cabinet ...
    Schlitzrohr500,             // TextFieldAnzahlSchlitzrohr500
    Schlitzrohr350,             // TextFieldAnzahlSchlitzrohr350
};
constexpr int kInputFieldCount = 17;

// The objectName of the field's control ("TextFieldAbzug750_350Ist").
QString inputFieldName(InputField field);

// The 21 accessory inputs in the order a calculation enables them.
const QStringList& accessoryInputNames();

struct CalculationInput {
    GridTexts grid;                       // the 34 combo boxes
    PanelFlags flags;                     // the window's position flags
    std::array<QString, kInputFieldCount> fields;  // texts by InputField
    bool lenkrolleWeich = false;          // CheckBoxLenkrolleWeich
    bool lenkrolleHart = false;           // CheckBoxLenkrolleHart
    QString mwStProzent = QStringLiteral("8.1");  // shell::globals().MwStProzent
    QString totalCaption;                 // LabelPreisTotal before the press
    QString prozentCaption;               // LabelProzentAnzeige before the press
    bool isExoport = false;               // the window's property: an export is running
    bool löschenAktiv = false;            // shell::globals().LöschenAktiv

    // A fresh window: one cabinet, every accessory field "0", no percentage.
    CalculationInput();

    QString& field(InputField f) { return fields[std::size_t(f)]; }
    const QString& field(InputField f) const { return fields[std::size_t(f)]; }
};

// The article kinds that are counted, in the order the counts are formed.
enum class CountKind {
    Rohr750, Rohr500, Rohr350, Rohr250, Konnektoren, Kugeln, Nivelierfüsse,
    LenkrolleWeich, LenkrolleHart, LenkrolleWeichArr, LenkrolleHartArr,
    Blech750_350, Blech750_350ver, Blech750_250, Blech500_350, Blech500_350ver, Blech500_250,
    Seite350_350A, Seite350_350I, Seite350_250A, Seite350_250I,
    Klapptüren750_350, Klapptüren750_350S, Klapptüren750_250, Klapptüren750_250S,
    Klapptüren500_350, Klapptüren500_350S, Klapptüren500_250, Klapptüren500_250S,
    Einschubtüren750_350, Einschubtüren750_350S, Einschubtüren500_350, Einschubtüren500_350S,
    Ausziehtüren750_350, Ausziehtüren750_350S, Ausziehtüren750_250, Ausziehtüren750_250S,
    Ausziehtüren500_350, Ausziehtüren500_350S, Ausziehtüren500_250, Ausziehtüren500_250S,
    Hängeregister,
    Zwischentablar750_350, Zwischentablar500_350, Ausziehtablar750_350, Ausziehtablar500_350,
    Einlegerahmen750_350, Einlegerahmen750_250, Einlegerahmen500_350, Einlegerahmen500_250,
};
constexpr int kCountKindCount = 50;

// The count label or castor count field of the kind ("LabelAnzahl750er",
// "TextFieldAnzahlLenkrolleWeich"); for the four shelf kinds, which have no
// control, the shelf name ("Zwischentablar750_350").
QString countName(CountKind kind);
// Whether the kind is shown in a count label or castor count field.
bool hasCountControl(CountKind kind);
std::optional<CountKind> countKindFromName(const QString& name);

using KindCounts = std::array<std::int64_t, kCountKindCount>;

// What one cabinet of the grid needs of every kind before the number of
// cabinets, deductions, slotted tubes and shelves are applied: the sums of
// the contributions of all cells, rows and columns. Shelves and connectors
// have none.
KindCounts cabinetContributions(const GridTexts& grid, bool castorsSoft, bool castorsHard);

// The outcome of the grid check.
struct GridCheck {
    // The height warnings shown (each after a beep) before a later check
    // could fail; empty when a structure check failed.
    QStringList warnings;
    bool passed = true;
    QString message;            // the error message box text when not passed
    bool firstCellRejected = false;  // cell (1, 1) holds no valid content
    bool resetZwischentablar500 = false;  // the passing path sets that field to "0"
};

// The structure, content, castor, value and shelf checks, in their order;
// the first failing one decides. (The dimensions come before it, see
// outerDimensions.)
GridCheck checkGrid(const CalculationInput& input);

struct CalculationResult {
    Dimensions dimensions;   // shown even when the check fails
    GridCheck check;
    bool completed = false;  // the check passed and everything below was computed

    KindCounts counts{};
    QStringList deductionMessages;  // one per over-deducted panel kind, in order
    LinePrices prices;
    bool innerFlagsWritten = false;  // both inner deduction fields read "0"
    PanelFlags flags;                // the input's flags with the inner side-panel flags set
    CabinetDescription description;
    // The text TextFieldAnzahlZwischentablar500_350 shows after the pass.
    QString zwischentablar500;

    std::int64_t count(CountKind kind) const { return counts[std::size_t(kind)]; }
    // By countName(); 0 for an unknown name.
    std::int64_t count(const QString& name) const;

    // The 42 count labels and 4 castor count fields with their texts, in order.
    QList<QPair<QString, QString>> countTexts() const;
    // Count texts, then the price labels, LabelPreisTotal, LabelProzentAnzeige.
    QList<QPair<QString, QString>> labelTexts() const;
    // The 18 inner side-panel flags Box2_1_i ... Box4_6_i as written (empty
    // when they are left as they were).
    std::vector<std::pair<FlagId, bool>> innerFlags() const;
};

// One pass of the calculation with the input as it stands (the number of
// cabinets is the text of InputField::AnzahlMöbel).
CalculationResult calculatePass(const CalculationInput& input, db::PriceLookup& prices);

// One thing the window does, in the order of the run.
struct RunStep {
    enum class Action {
        SetTexts,               // by objectName, in order: a label's caption, a text field's text
        EnableAccessoryInputs,  // Enabled = true on accessoryInputNames(), in order
        Beep,
        Message,                // modal message box with the text
        PressClear,             // Push on PushButtonLöschen (the clear action)
        FocusFirstCell,         // SetFocus on combobox1Hoch1breit
        SetInnerFlags,          // the window's Box2_1_i ... Box4_6_i
        SetDescription,         // applyDescription() and the window's content counters
        HideShowButton,         // BevelButtonShow invisible, then disabled; isView = false
    };
    Action action;
    QList<QPair<QString, QString>> texts;    // SetTexts
    QString message;                         // Message
    std::vector<std::pair<FlagId, bool>> flags;  // SetInnerFlags
    CabinetDescription description;          // SetDescription
};

struct CalculationRun {
    // False when cell (1, 1) is empty: the button does nothing at all.
    bool started = false;
    std::vector<RunStep> steps;
    // The last pass computed (pass 1 of a full run; pass 0 of an early end).
    std::optional<CalculationResult> last;
};

// The two passes of the calculate button: pass 0 with the number of cabinets
// "0", pass 1 with the number typed; an early end when the grid check fails.
// A price list error is reported once per run, after the first price lookup.
CalculationRun runCalculation(const CalculationInput& input, db::PriceLookup& prices);

}  // namespace calc
