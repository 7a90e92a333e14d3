// What the clear button of a calculator window ("Löschen") resets, as tables
// of control names.
//
// The window's clear action walks these tables in its own fixed order; the
// tables hold the same for all four roles. Only the customer header differs:
// the "Ist" window empties it, the role windows keep the customer they took
// over from the "Ist" window when they opened.
#pragma once

#include <QString>
#include <QStringList>

namespace calc {

// The nineteen accessory count fields: eight panel deductions, four shelves,
// four castors, three slotted tubes. Clearing sets them to "0" in this order
// and disables them; the calculation enables them again.
const QStringList& accessoryCountFields();

// The 42 count labels ("LabelAnzahl" + article) that clearing sets to "0".
const QStringList& articleCountLabels();

// The 53 price labels ("LabelPreis" + article) that clearing sets to "0.00".
const QStringList& articlePriceLabels();

// The outer dimension labels, emptied by clearing.
const QStringList& dimensionLabels();

// The header fields that the "Ist" window's clearing empties, in the order it
// empties them: name, customer, address, postcode, place, phone, then (after
// the number of cabinets) the e-mail address. The role windows empty none.
const QStringList& customerHeaderFields();

// The eight panel deduction fields in the order in which the panel reset
// puts them and their counts back to 0.
const QStringList& deductionFields();

}  // namespace calc
