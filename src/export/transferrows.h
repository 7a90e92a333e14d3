// The 70 article rows that a calculator window's export writes into the
// transfer file, as plain code: the texts of the window's count labels and
// count fields in, the lines out. The door fittings are not counted by the
// calculation; the rows derive them with fitting counters that the door rows
// raise and the fitting rows near the end write.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace orderexport {

// The fitting counters of one export, all 0 at its start.
enum class Counter {
    Griffset,
    Schere,
    Dämpferpaket,
    BefestigungssetSchere,
    Schloss,
    BefestigungssetSchlossgriff,
    TeleskopauszugLinks,
    TeleskopauszugRechts,
    TablarwinkelLinks,
    TablarwinkelRechts,
    BefestigungssetAusziehtablar,
    AusziehtürBefestigungsset,
    Ausziehtablar750,  // the pull-out shelves under the pull-out doors 750 mm wide
    Ausziehtablar500,
    None,  // a row whose quantity is no counter
};
inline constexpr int kCounterCount = 14;

struct FittingCounters {
    std::array<std::int64_t, kCounterCount> values{};

    std::int64_t& operator[](Counter c) { return values[std::size_t(c)]; }
    std::int64_t operator[](Counter c) const { return values[std::size_t(c)]; }
};

// What the rows read from the calculator window.
struct TransferInput {
    // Caption or text of every control of transferSourceNames(), by object name.
    QHash<QString, QString> texts;
    QString colour;       // the colour name as the colour table lists it
    QString percentText;  // TextFieldProzentEingabe
    QString setName;
};

// The object names of the count labels and count fields the rows read.
const QStringList& transferSourceNames();

struct TransferRows {
    QStringList lines;         // the article rows in file order, without the header
    FittingCounters counters;  // as they stand after the last row
};

// Rows 1 to 70 in their fixed order; row 33 (the handle of the lockable
// pull-in doors) only when its quantity text does not begin with "-".
TransferRows transferRows(const TransferInput& input);

}  // namespace orderexport
