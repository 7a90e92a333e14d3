// What the calculation tells about the cabinet as a whole, beside its bill of
// materials: the outer dimensions, the warning against pull-out doors and
// hanging files in row 5, and the description in words and numbers that the
// exports and the customer articles take over.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

#include "cabinet/cabinet.h"

namespace calc {

// Whole-text comparison without regard to letter case, the way every cell and
// selector text is compared in the calculation.
bool sameText(QStringView text, QStringView expected);

// Outer dimensions in millimetres.
struct Dimensions {
    std::int64_t height = 0;
    std::int64_t width = 0;
    std::int64_t depth = 0;

    // "990 mm": the captions of LabelAnzahlHöhe, LabelAnzahlBreite, LabelAnzahlTiefe.
    static QString text(std::int64_t millimetres);
    // The three labels with their captions, in the order they are written.
    QList<QPair<QString, QString>> labelTexts() const;

    bool operator==(const Dimensions&) const = default;
};

// Height: 40, plus row 1 (350 or 250, 40 more with castors of either kind),
// plus every row 2 to 6 whose height is chosen and that holds a cell. Width:
// 23, plus column 1, plus every column 2 to 4 whose width is chosen and whose
// bottom cell exists. Depth: always 373.
Dimensions outerDimensions(const GridTexts& grid, bool castorsSoft, bool castorsHard);

// The warnings against pull-out doors and hanging files in row 5, in the order
// they are shown (each after a beep): at most one per content "Ausziehtüre",
// "Ausziehtüre $", "Hängeregister", "Hängeregister $". None when row 5 has no
// height.
QStringList heightWarnings(const GridTexts& grid);

// The cabinet in words and numbers.
struct CabinetDescription {
    std::int64_t MöbelSpaltenAnzahl = 0;  // number of the last chosen column width
    std::int64_t MöbelZeilenAnzahl = 0;   // number of the last chosen row height
    QString MöbelBreitenText;             // "(750/500)"
    QString MöbelHöhenText;               // "(350/350/250)", lowest row first
    QString MöbelInhaltText;              // ", 2 Klapptüren, ..." and never less than ", "

    // The content counters of the calculator window: cells with the plain
    // content and (ending in 1) with its lockable " $" variant.
    std::int64_t AnzahlKlapptüre = 0;
    std::int64_t AnzahlKlapptüre1 = 0;
    std::int64_t AnzahlEinschubtüre = 0;
    std::int64_t AnzahlEinschubtüre1 = 0;
    std::int64_t AnzahlAusziehtüre = 0;
    std::int64_t AnzahlAusziehtüre1 = 0;
    std::int64_t AnzahlHängeregister = 0;
    std::int64_t AnzahlHängeregister1 = 0;
    std::int64_t AnzahlEinlegerahmen = 0;
    std::int64_t AnzahlEinlegerahmen1 = 0;

    bool operator==(const CabinetDescription&) const = default;
};

// The shelf fields and castor count fields the description reads (texts as
// the fields show them).
struct DescriptionFields {
    QString zwischentablar750_350;
    QString zwischentablar500_350;
    QString ausziehtablar750_350;
    QString ausziehtablar500_350;
    QString lenkrolleWeich;
    QString lenkrolleHart;
};

CabinetDescription describeCabinet(const GridTexts& grid, const DescriptionFields& fields);

}  // namespace calc
