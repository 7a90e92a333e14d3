// Reads the texts back out of a PDF that Qt wrote, with their positions, so
// that printing tests can check the PDF itself and not only what was asked
// of the page. Knows just what Qt's PDF writer produces: an xref table,
// Flate streams, Type0 fonts with a ToUnicode map, one text object per drawn
// text.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

namespace pdftext {

struct Run {
    int page = 1;
    QString text;
    QPointF position;  // left end of the baseline, points from the page's top-left
    double endX = 0;   // where the last glyph ends
    double fontSize = 0;
    QColor color;
};

// Every text run of the file in drawing order; empty with *error set when
// the file cannot be read.
std::vector<Run> readRuns(const QString& path, QString* error = nullptr);

}  // namespace pdftext
