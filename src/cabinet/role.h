// The four roles of a cabinet: the existing one ("Ist"), the wanted one
// ("Soll") and a second pair of both ("Ist2", "Soll2"), each in a calculator
// window of its own.
#pragma once

#include <QString>
#include <array>

namespace calc {

enum class Role { Ist, Soll, Ist2, Soll2 };
inline constexpr std::array<Role, 4> kRoles = {Role::Ist, Role::Soll, Role::Ist2, Role::Soll2};

QString roleName(Role role);  // "Ist", "Soll", "Ist2", "Soll2"
// The class name of the role's calculator window, as the module values name
// windows: "Orvik_Zenrech_350", "Orvik_Zenrech_350Soll", ...
QString windowClassName(Role role);

}  // namespace calc
