// The calculator window: one cabinet, in one of four roles.
#pragma once

#include <QMainWindow>
#include <QString>

namespace calc {

enum class Role { Ist, Soll, Ist2, Soll2 };

QString roleName(Role role);         // "Ist", "Soll", "Ist2", "Soll2"
QString windowClassName(Role role);  // "Orvik_Zenrech_350", "Orvik_Zenrech_350Soll", ...

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The open window of the role, or a new one (not shown).
    static CalculatorWindow* instance(Role role);
    // The open window of the role, or nullptr.
    static CalculatorWindow* existing(Role role);

    Role role() const { return role_; }

private:
    explicit CalculatorWindow(Role role);
    Role role_;
};

}  // namespace calc
