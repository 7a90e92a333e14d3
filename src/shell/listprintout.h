// The printouts of the list windows (price list, stock list, customer list,
// article list), drawn by one routine from a layout table:
//
//   - font "Frutiger LT 45 Light" in black, whatever the font settings say;
//   - the page capacity n = trunc(672 / h0), h0 the line height at 8 points
//     before bold is switched on; a page holds n + 1 rows;
//   - the title at 16 points, bold, on the first page only; bold stays on
//     for everything after it;
//   - on every page a head: the rule and the headings at 8.5 points (the
//     first page's head and the later pages' head may differ in rule and
//     heading texts);
//   - a heading starts at its x, or, where the heading before it reaches
//     there or to within a point of it, 4 after that heading's end;
//   - rows at 8 points, cell c at the column's cell x, baselines
//     firstRowY + k × h (h the line height at 8 points, bold), k counting
//     the lines of the page from 0; a page holds n + 1 lines, and right
//     after a row that fills them the next page begins with its head, so a
//     list of a whole multiple of n + 1 one-line rows ends with a page that
//     holds only the head;
//   - a cell's text wraps inside its column, up to 4 before the next
//     column's x (the last column up to the printable width less 12), its
//     lines h apart; the row takes the lines of its tallest cell, and a row
//     that would run past the page's last line goes whole to the next page;
//   - a line break inside a cell prints as a blank; nothing is cut.
//
// printList() is the whole print command: the documents-folder question
// while DokumentenOrdnerBestätigt is false (the flag is true afterwards,
// whatever the answer), then the printer dialog; a cancelled dialog prints
// nothing and shows nothing. No file name is proposed, nothing goes on the
// clipboard, the window title stays.
#pragma once

#include <QDate>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace platform {
class Page;
}

namespace shell {

struct ListPrintColumn {
    QString heading;       // on the first page
    double headingX = 0;
    double cellX = 0;
    QString laterHeading = QString();  // on later pages; empty: the same as on the first
    // A value that follows the cell before it: it starts at cellX or 4
    // after the end of that cell's text, whichever is further right.
    bool afterPrevious = false;
};

struct ListPrintLayout {
    QString title;  // the whole title, listTitle() for the usual "<Name>  <date>"
    QPointF titleAt{180, 30};
    QLineF firstRule{10, 85, 530, 85};
    QLineF laterRule;  // null: the same as on the first page
    double headingY = 80;
    double firstRowY = 110;
    std::vector<ListPrintColumn> columns;
};

// Day, month and four-digit year without leading zeros: "5.3.2024".
QString listPrintDate(const QDate& date);
// "<name>  <date>": "Preisliste  5.3.2024".
QString listTitle(const QString& name, const QDate& date);

// The number n of the page capacity (n + 1 rows a page) on that page.
int listPageCapacity(platform::Page& page);

// Draws the printout of the rows (one text per column, missing ones empty).
void drawListPrintout(platform::Page& page, const ListPrintLayout& layout, const std::vector<QStringList>& rows);

// The print command; true when it was printed.
bool printList(QWidget* window, const ListPrintLayout& layout, const std::vector<QStringList>& rows);

}  // namespace shell
