// The plain rules around the set name of an export: the checks before
// anything is written (colour, furniture number), the proposed set name and
// what "OK" makes of the typed one.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace shell {
struct Globals;
}

namespace orderexport {

// The colour of an export: the text of the colour box with blanks at either
// end removed must be one of the fourteen names of the colour table.
struct ColourCheck {
    QString colour;   // the name as the colour table lists it; empty when refused
    QString message;  // the message of a refusal
    bool ok() const { return message.isEmpty(); }
};
ColourCheck checkColour(const QString& colourBoxText);

// The furniture number: a whole number, blanks around it allowed.
std::optional<std::int64_t> furnitureNumber(const QString& fieldText);
// " Fehler " / " Die Möbelnummer „<text>“ ist keine ganze Zahl. "
QString notAFurnitureNumberMessage(const QString& fieldText);
// The furniture number an export reserves: a whole number from 0 to
// 999 999 998, so that the counter can take the number after it. Otherwise
// std::nullopt and in *message " Fehler " / " Die Möbelnummer „<text>“ ist
// keine ganze Zahl. ", or for a whole number outside that range " Die
// Möbelnummer „<text>“ ist keine gültige Nummer. ".
std::optional<std::int64_t> reservableFurnitureNumber(const QString& fieldText, QString* message);

// The proposed set name, from the count and furniture number texts, the
// cabinet description the calculation left in the module values, and the
// colour: "1 Orvik Möbel 17 2breit(750/500), 3hoch(350/350/250), 350mm tief,
// 2 Klapptüren, Lichtgrau", with every ", ," made ",".
QString defaultSetName(const QString& countText, const QString& furnitureNumberText, const shell::Globals& description,
                       const QString& colour);

// The typed name with every carriage return, then every line feed removed;
// everything else, blanks at either end too, stays.
QString withoutLineBreaks(const QString& typed);

// A set name holding ";" would split every line of the transfer file: the
// message that refuses it, or empty when the name is accepted (the empty
// name too).
QString setNameRefusal(const QString& name);

}  // namespace orderexport
