/*
 * Maps a role to its text name and derives the window class name from it, where Ist stands without
 * a suffix.
 */
#include "cabinet/role.h"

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

}  // namespace calc
