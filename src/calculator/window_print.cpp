// The print button of the calculator window: the parts list of this window.
#include "calculator/calculatorwindow.h"
#include "calculator/printcommand.h"

namespace calc {

void CalculatorWindow::PushButtonDrucken_Action() { printPartsListOf(*this); }

}  // namespace calc
