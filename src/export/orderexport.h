// The export of a calculator window to the order program: the window's bill
// of materials for one cabinet, under a set name the user confirms in the
// set name dialog of the window's role, as "Transfer.csv" in the order
// program's folder. The calculator window's export button asks for it
// (CalculatorWindow::exportRequested); the application connects the two.
#pragma once

#include "export/transferrows.h"

namespace calc {
class CalculatorWindow;
}

namespace orderexport {

// Runs the export of the window, in this order:
//   1. checks: a colour of the colour table ("Bitte Farbe auswählen" and the
//      focus to ComboBoxFarbe otherwise), the order program's folder, a
//      whole furniture number; a refusal changes nothing;
//   2. the window recalculated for one cabinet, the proposed set name;
//   3. the set name dialog of the role, modal within the window (its opening
//      reserves the next furniture number);
//   4. "Abbrechen": the furniture number file back to the window's number;
//      "OK": the transfer file written whole (a failure shows " Fehler " and
//      the reason, keeps the old file and puts the furniture number back);
//   5. the window's own cabinet count back and recalculated, isExoport
//      False: on every way out once step 2 has begun.
// Errors are shown over the window; none leaves the function.
void exportToOrderProgram(calc::CalculatorWindow& window);

// What the rows read from the window: the texts of the sources, the colour
// as listed, the percent text and SetNameRest.
TransferInput transferInputOf(const calc::CalculatorWindow& window, const QString& colour);

}  // namespace orderexport
