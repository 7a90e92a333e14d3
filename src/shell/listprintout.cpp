#include "shell/listprintout.h"

#include <QFont>

#include <algorithm>

#include "platform/fonts.h"
#include "platform/page.h"
#include "platform/printflow.h"
#include "shell/globals.h"

namespace shell {

namespace {

QFont printFont(double points, bool bold) {
    QFont font(platform::kDefaultFontName);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(false);
    return font;
}

QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void drawHead(platform::Page& page, const ListPrintLayout& layout, bool first) {
    page.setFont(printFont(8.5, true));
    const QLineF rule = first || layout.laterRule.isNull() ? layout.firstRule : layout.laterRule;
    page.drawLine(rule.x1(), rule.y1(), rule.x2(), rule.y2());
    // a heading that the one before reaches (or comes within a point of)
    // starts 4 after it
    double end = -4;  // where the heading before ends
    for (const ListPrintColumn& column : layout.columns) {
        const QString& text = first || column.laterHeading.isEmpty() ? column.heading : column.laterHeading;
        if (text.isEmpty()) continue;
        const double x = end + 1 > column.headingX ? end + 4 : column.headingX;
        page.drawText(x, layout.headingY, text);
        end = x + page.textWidth(text);
    }
}

// One cell of a row as it prints: where, in which lines.
struct PrintedCell {
    double x = 0;
    QStringList lines;
};

// The cells of a row in the current font: each wraps from its x up to 4
// before the next column (the last one up to the printable edge). A column
// that follows its neighbour starts 4 after that one's text when that is
// further right, and its neighbour leaves it room on the line.
std::vector<PrintedCell> layOutRow(const platform::Page& page, const ListPrintLayout& layout, const QStringList& cells) {
    const std::size_t n = layout.columns.size();
    std::vector<QString> texts(n);
    for (std::size_t c = 0; c < n; ++c) texts[c] = qsizetype(c) < cells.size() ? oneLine(cells[qsizetype(c)]) : QString();
    const double limit = page.textLimit();

    std::vector<PrintedCell> row(n);
    double previousEnd = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const ListPrintColumn& column = layout.columns[c];
        double x = column.cellX;
        if (column.afterPrevious && c > 0 && !texts[c - 1].isEmpty()) x = std::max(x, previousEnd + 4);
        double right = limit;
        if (c + 1 < n) {
            const ListPrintColumn& next = layout.columns[c + 1];
            right = next.cellX - 4;
            if (next.afterPrevious) right = std::max(right, limit - 4 - page.textWidth(texts[c + 1]));
        }
        row[c].x = x;
        row[c].lines = page.wrapText(texts[c], std::max(right - x, 1.0));
        double widest = 0;
        for (const QString& line : row[c].lines) widest = std::max(widest, page.textWidth(line));
        previousEnd = x + widest;
    }
    return row;
}

}  // namespace

QString listPrintDate(const QDate& date) {
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString listTitle(const QString& name, const QDate& date) { return name + QStringLiteral("  ") + listPrintDate(date); }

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

    // k counts the lines of the page: a row takes as many as its tallest cell
    int k = 0;
    for (const QStringList& cells : rows) {
        page.setFont(printFont(8, true));
        const std::vector<PrintedCell> row = layOutRow(page, layout, cells);
        int lines = 1;
        for (const PrintedCell& cell : row) lines = std::max(lines, int(cell.lines.size()));
        if (k > 0 && k + lines - 1 > capacity) {
            // the whole row goes to the next page
            page.newPage();
            k = 0;
            drawHead(page, layout, false);
            page.setFont(printFont(8, true));
        }
        const double h = page.textHeight();
        const double y = layout.firstRowY + k * h;
        for (const PrintedCell& cell : row) {
            for (int i = 0; i < cell.lines.size(); ++i) {
                if (!cell.lines[i].isEmpty()) page.drawText(cell.x, y + i * h, cell.lines[i]);
            }
        }
        k += lines;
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
    job.folderConfirmed = &g.DokumentenOrdnerBestätigt;
    job.docName = layout.title;
    job.draw = [&](platform::Page& page) {
        drawListPrintout(page, layout, rows);
        return true;
    };
    job.failureText = QStringLiteral("Die Liste konnte nicht gedruckt werden.");
    return platform::printDocument(job).printed;
}

}  // namespace shell
