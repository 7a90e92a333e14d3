// The lines that the difference list's export writes for one of its two
// sets, the parts left over ("Rest") and the parts missing ("Fehlt"): one
// line for each of 62 articles, always all of them and in the same order,
// whatever their counts.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace orderexport {

enum class DifferenceSet { Rest, Fehlt };

// What one set's lines are made of.
struct DifferenceSetInput {
    // The text of a field of the difference list, by objectName.
    std::function<QString(const QString& name)> text;
    QString colour;          // the colour name as the colour table lists it
    std::int64_t sign = 1;   // 1 or -1 (RestPlus, FehltPlus)
    QString percentText;     // TextFieldProzenteingabeRest or ...Fehlt
    QString setName;
};

// The count field of each of the 62 articles in the set, in line order
// ("TextFieldAnzahl750erRest", ...); three pairs of articles share a field.
QStringList differenceCountFields(DifferenceSet set);

// The set's 62 lines: the article text (the coloured ones with the colour),
// the count (the field's number × the sign), the Marche of the percent text
// and the set name.
QStringList differenceSetLines(DifferenceSet set, const DifferenceSetInput& input);

}  // namespace orderexport
