/*
 * Prints a list as a table with a title, column headings and one line per row, continuing on new
 * pages. printList wraps the drawing in a print job, and drawListPrintout does the layout with
 * positions from ListPrintLayout. Row spacing comes from the text height of the page's current
 * font, so the order of setFont calls matters.
 */
#include "app/listprintout.h"

#include <QFont>

#include "app/globals.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "platform/printflow.h"

namespace app {

namespace {

QFont printFont(double points, bool bold) {
    QFont font(platform::kDefaultFontName);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(false);
    return font;
}

QString oneLine(QString text) {
    // The pair has to go first; replacing single characters before it would turn one line break
    // into two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void drawHead(platform::Page& page, const ListPrintLayout& layout, bool first) {
    page.setFont(printFont(8.5, true));
    // Later pages fall back to the first page's rule when laterRule is null, and below to the
    // first heading when laterHeading is empty.
    const QLineF rule = first || layout.laterRule.isNull() ? layout.firstRule : layout.laterRule;
    page.drawLine(rule.x1(), rule.y1(), rule.x2(), rule.y2());
    for (const ListPrintColumn& column : layout.columns) {
        const QString& text = first || column.laterHeading.isEmpty() ? column.heading : column.laterHeading;
        if (!text.isEmpty()) page.drawText(column.headingX, layout.headingY, text);
    }
}

}  // namespace

QString listPrintDate(const QDate& date) {
    // Day and month carry no leading zeros: 5 March 2024 becomes "5.3.2024".
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString listTitle(const QString& name, const QDate& date) { return name + QStringLiteral("  ") + listPrintDate(date); }

// Measures in the regular 8 point font and leaves it set on the page. A text height of 10 gives
// 67, and a height of zero gives 0 instead of a division by zero.
int listPageCapacity(platform::Page& page) {
    page.setFont(printFont(8, false));
    const double h0 = page.textHeight();
    return h0 > 0 ? int(672 / h0) : 0;
}

void drawListPrintout(platform::Page& page, const ListPrintLayout& layout, const std::vector<QStringList>& rows) {
    page.setColor(Qt::black);
    const int capacity = listPageCapacity(page);

    page.setFont(printFont(16, true));
    page.drawText(layout.titleAt.x(), layout.titleAt.y(), layout.title);
    drawHead(page, layout, true);

    int k = 0;
    for (const QStringList& cells : rows) {
        // Set again for every row because drawHead leaves its 8.5 point font behind, which would
        // change the height used for y.
        page.setFont(printFont(8, true));
        const double y = layout.firstRowY + k * page.textHeight();
        for (std::size_t c = 0; c < layout.columns.size(); ++c) {
            // A row may have fewer cells than there are columns; the missing ones stay blank.
            const QString text = qsizetype(c) < cells.size() ? oneLine(cells[qsizetype(c)]) : QString();
            if (!text.isEmpty()) page.drawText(layout.columns[c].cellX, y, text);
        }
        ++k;
        if (k > capacity) {
            page.newPage();
            k = 0;
            drawHead(page, layout, false);
        }
    }
}

bool printList(QWidget* window, const ListPrintLayout& layout, const std::vector<QStringList>& rows) {
    Globals& g = globals();
    platform::PrintJob job;
    job.window = window;
    job.documentsFolder = g.DokumentePfad;
    // Passed as a pointer, so the job works on the module-wide confirmation and not on a copy.
    job.folderConfirmed = &g.DokumentenOrdnerBestätigt;
    job.docName = layout.title;
    // Captures layout and rows by reference, so the job must not outlive this call.
    job.draw = [&](platform::Page& page) {
        drawListPrintout(page, layout, rows);
        return true;
    };
    job.failureText = QStringLiteral("Die Liste konnte nicht gedruckt werden.");
    return platform::printDocument(job).printed;
}

}  // namespace app
