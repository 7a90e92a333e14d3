// The difference list's counts, computed from the calculator windows by the
// row table (rowtable.h). Plain code: it reads a calculator window through a
// text reader and needs no window of its own, so the stock booking and the
// tests call it as the difference list does.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "difference/rowtable.h"

namespace diff {

// Reads one calculator window: the caption of the label or the text of the
// field of that name ("" for a name the window does not have).
using TextReader = std::function<QString(const QString& controlName)>;

// The four calculator windows in role order: Ist, Soll, Ist2, Soll2.
using RoleReaders = std::array<TextReader, 4>;

// What a row's Rest and Fehlt fields get.
struct Balance {
    QString rest;
    QString fehlt;
};

// The fill of a row in the role whose calculator window `window` reads: the
// text its Ist, Soll, Ist2 or Soll2 field gets when the list opens (the fill
// is the same rule in each of the four roles).
QString fill(const Row& row, const TextReader& window);

// The fill of one field, by its name ("TextFieldAnzahlFronten750_350Ist"),
// from the calculator window of that field's role read through `window`.
// Nothing for a name that is no Ist, Soll, Ist2 or Soll2 field of the list.
std::optional<QString> fillOfField(const QString& fieldName, const TextReader& window);

// A row's balance over the four calculator windows: (Ist + Ist2) − (Soll +
// Soll2), cut toward zero once, times the row's factor, split into what is
// left over and what is missing.
Balance balance(const Row& row, const RoleReaders& windows);

// One field of the list and the text it gets.
struct FieldText {
    QString name;
    QString text;
};

// The 354 texts the list's count fields get when it opens: row by row in
// the table's order, each row's fields in the column order of kColumns.
std::vector<FieldText> openingTexts(const RoleReaders& windows);

}  // namespace diff
