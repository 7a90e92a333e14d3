/*
 * Decides from plain texts whether an export may start and under what name the set travels. For
 * the colour and the set name an empty message means accepted. The furniture number has to pass a
 * parse and then the counter's range test, and each of them refuses with its own text.
 */
#include "export/setname.h"

#include "core/counterfile.h"
#include "platform/fehler.h"
#include "shell/colours.h"
#include "shell/globals.h"

namespace orderexport {

ColourCheck checkColour(const QString& colourBoxText) {
    const QString name = colourBoxText.trimmed();
    if (name.isEmpty()) return {QString(), QStringLiteral("Bitte Farbe auswählen")};
    const shell::Farbe* colour = shell::findColour(name);
    if (!colour) return {QString(), platform::fehler(QStringLiteral("Unbekannte Farbe: „%1“").arg(name))};
    return {colour->name.toString(), QString()};
}

std::optional<std::int64_t> furnitureNumber(const QString& fieldText) {
    bool ok = false;
    // toLongLong also clears ok for an empty text and for a number beyond 64 bits, so both count
    // as no number.
    const qlonglong value = fieldText.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString notAFurnitureNumberMessage(const QString& fieldText) {
    return platform::fehler(QStringLiteral("Die Möbelnummer „%1“ ist keine ganze Zahl.").arg(fieldText));
}

std::optional<std::int64_t> reservableFurnitureNumber(const QString& fieldText, QString* message) {
    const std::optional<std::int64_t> number = furnitureNumber(fieldText);
    // *message is written only on a refusal, and message itself may be null.
    if (number && core::isCounterValue(*number)) return number;
    if (message)
        *message = number ? platform::fehler(QStringLiteral("Die Möbelnummer „%1“ ist keine gültige Nummer.").arg(fieldText))
                          : notAFurnitureNumberMessage(fieldText);
    return std::nullopt;
}

QString defaultSetName(const QString& countText, const QString& furnitureNumberText, const shell::Globals& d,
                       const QString& colour) {
    QString name = countText + QStringLiteral(" Orvik Möbel ") + furnitureNumberText + QLatin1Char(' ')
                   + QString::number(d.MöbelSpaltenAnzahl) + QStringLiteral("breit") + d.MöbelBreitenText
                   + QStringLiteral(", ") + QString::number(d.MöbelZeilenAnzahl) + QStringLiteral("hoch")
                   + d.MöbelHöhenText + QStringLiteral(", ") + QStringLiteral("350mm tief") + d.MöbelInhaltText;
    // The contents text joins "350mm tief" without a separator, so it has to bring its own. Up to
    // two characters, such as a bare ", ", count as no contents, and the colour follows directly:
    // "350mm tief, Lichtgrau".
    name += d.MöbelInhaltText.size() > 2 ? QStringLiteral(", ") + colour : colour;
    // A contents text that ends in ", " gives "2 Klapptüren, , Lichtgrau", which becomes "2
    // Klapptüren, Lichtgrau" here.
    name.replace(QStringLiteral(", ,"), QStringLiteral(","));
    return name;
}

QString withoutLineBreaks(const QString& typed) {
    QString name = typed;
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    return name;
}

QString setNameRefusal(const QString& name) {
    if (!name.contains(QLatin1Char(';'))) return QString();
    return platform::fehler(QStringLiteral("Der Set-Name darf kein Semikolon enthalten."));
}

}  // namespace orderexport
