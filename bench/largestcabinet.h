// The largest cabinet the benchmarks run on: 6 rows by 4 columns of mixed
// contents, the top row of lockable flap doors in a 250 row.
#pragma once

#include <QStringList>

#include "cabinet/cabinet.h"

namespace bench_cabinets {

inline calc::GridTexts largestGrid() {
    calc::GridTexts g;
    const QStringList contents{"leer", "Klapptüre", "Ausziehtüre $", "Einlegerahmen", "Hängeregister", "Einschubtüre $"};
    for (int r = 1; r <= calc::kRows; ++r) {
        g.rowHeight(r) = r == 6 ? QStringLiteral("250er") : QStringLiteral("350er");
        for (int c = 1; c <= calc::kColumns; ++c)
            g.cell(r, c) = r == 6 ? QStringLiteral("Klapptüre $") : contents[(r + c) % contents.size()];
    }
    for (int c = 1; c <= calc::kColumns; ++c) g.columnWidth(c) = c % 2 ? QStringLiteral("750er") : QStringLiteral("500er");
    return g;
}

}  // namespace bench_cabinets
