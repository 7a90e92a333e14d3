/*
 * Strings appear as UTF-8 in double quotes without escaping, and the list and rectangle printers
 * build on the string, point and size printers, so a value looks the same alone or nested.
 */
#include "support/qtprinters.h"

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << '}';
}

void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }

void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }

void PrintTo(const QRect& rect, std::ostream* os) {
    PrintTo(rect.topLeft(), os);
    *os << ' ';
    PrintTo(rect.size(), os);
}
