// What the clear button of a calculator window ("Löschen") resets, as tables
// of control and property names, and the reading of the furniture number.
//
// The window's clear action walks these tables in its own fixed order; the
// tables hold the same for all four roles. Only the customer header differs:
// the "Ist" window empties it, the role windows keep the customer they took
// over from the "Ist" window when they opened.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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

// A panel deduction field and the count property behind it.
struct DeductionPair {
    QString field;
    QString property;
};

// The eight pairs in the order in which the panel reset puts them back to 0.
const std::vector<DeductionPair>& deductionPairs();

// The fifteen count properties that clearing sets to 0 (before the base kind
// Füsse goes back to 1, levelling feet).
const QStringList& clearedCountProperties();

// The furniture number that clearing shows, read from the counter file.
struct FurnitureNumber {
    enum class Outcome {
        NoPath,      // no counter file is configured: the numbers stay as they are
        Read,        // `text` holds the number
        Unreadable,  // missing, unreadable or no number: `message` tells the user
    };
    Outcome outcome = Outcome::NoPath;
    QString text;
    QString message;
};

// Reads the counter file at the path; the file is never written. A file that
// cannot be read as a number gives a German message for the user and no
// number, so that a wrong number is never shown (and later drawn again).
FurnitureNumber readFurnitureNumber(const QString& counterPath);

}  // namespace calc
