// The layout of the calculator window as data: one row per control, in the
// order the window creates them (285 rows), with the values in which the
// "Soll", "Ist2" and "Soll2" windows differ from the "Ist" window.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "platform/controlrow.h"

namespace calc {

enum class Role;

using platform::ControlKind;
using platform::ControlRow;
using platform::FontGroup;
using platform::TextAlign;
namespace control_flag = platform::control_flag;

// The "Ist" window's controls in creation order.
std::span<const ControlRow> controlTable();

// The controls of a window of the role, in creation order: the "Ist" rows with
// the role's own positions, widths and states.
std::vector<ControlRow> controlTable(Role role);

// The price modes that PopupMenuPreise lists. The lists of the grid's boxes
// come from entries() in gridrules.h.
QStringList priceModes();  // "mit Preisen", "nur Prozentpreise", "ohne Preise"

}  // namespace calc
