#include "calculator/calculatorwindow.h"

#include <QPointer>
#include <array>

namespace calc {

QString roleName(Role role) {
    switch (role) {
    case Role::Ist: return QStringLiteral("Ist");
    case Role::Soll: return QStringLiteral("Soll");
    case Role::Ist2: return QStringLiteral("Ist2");
    case Role::Soll2: return QStringLiteral("Soll2");
    }
    return QString();
}

QString windowClassName(Role role) {
    return role == Role::Ist ? QStringLiteral("Orvik_Zenrech_350") : QStringLiteral("Orvik_Zenrech_350") + roleName(role);
}

namespace {
std::array<QPointer<CalculatorWindow>, 4>& openWindows() {
    static std::array<QPointer<CalculatorWindow>, 4> windows;
    return windows;
}
}  // namespace

CalculatorWindow* CalculatorWindow::instance(Role role) {
    auto& slot = openWindows()[int(role)];
    if (!slot) slot = new CalculatorWindow(role);
    return slot;
}

CalculatorWindow* CalculatorWindow::existing(Role role) { return openWindows()[int(role)]; }

CalculatorWindow::CalculatorWindow(Role role) : role_(role) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(windowClassName(role));
    setWindowTitle(QStringLiteral("Orvik Zenrech 350 leicht ") + roleName(role));
}

}  // namespace calc
