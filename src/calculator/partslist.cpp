/*
 * Prints the parts list of one cabinet through a page object. drawPartsList hands the input to a
 * ListPrinter, whose run draws the frame, then the rows, the totals and last the sketch. These
 * steps share a current baseline, three column positions and the page's font, so their order
 * matters: the frame decides where the right column starts, and the totals go on from where the
 * rows ended. The sketch takes no position from the rows; it works on the extents in the shell's
 * globals and shrinks when it would reach the footer.
 */
#include "calculator/partslist.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/fieldrules.h"
#include "core/numbers.h"
#include "db/database.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "shell/companyfooter.h"
#include "shell/globals.h"
#include "shell/pictures.h"

namespace calc {

namespace {

// --- Page geometry (points) -------------------------------------------------

constexpr int kNameColumn = 30;
// Right edge of the count figures, which are drawn right-aligned; kPriceColumn is the same for the
// prices.
constexpr int kCountColumn = 175;
constexpr int kPriceColumn = 215;
// Puts the right column's names at 30 + 310 = 340, the x of the customer block above them.
constexpr int kColumnShift = 310;       // from the left to the right column
constexpr int kCountHeadOffset = 120;   // "Anzahl" right of "Bezeichnung"
constexpr int kPriceHeadOffset = 168;   // "Preis"
// Baseline of the first row, 15 below the list head that drawFrame puts at 30 + 75 = 105.
constexpr int kFirstRow = 120;
constexpr int kRowStep = 9;
constexpr int kCustomerX = 340;
// No row baseline lies below this: the footer line is at 800.
constexpr int kLowestRow = 790;
// Head line of a continuation page; its rows start 12 below it.
constexpr int kContinuationHead = 50;
// The sketch and its labels end 6 above the footer's rule at 800.
constexpr double kSketchFloor = 800 - 6;

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kDarkBlue(0, 0, 168);
const QColor kLightBlue(140, 140, 255);
const QColor kGreen(2, 162, 15);

const QString kMöbel = QStringLiteral("TextFieldAnzahlMöbel");

// --- Printing -----------------------------------------------------------------

QFont pageFont(double size, bool bold, bool underline = false) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// Changes the size only; weight and underline stay as the page has them.
void setSize(platform::Page& page, double size) {
    QFont f = page.font();
    f.setPointSizeF(size);
    page.setFont(f);
}

void setBold(platform::Page& page, bool bold) {
    QFont f = page.font();
    f.setBold(bold);
    page.setFont(f);
}

// Carries the position on the page from step to step and is good for one run. It keeps references
// to the page and the input, so both must outlive it, as they do in drawPartsList.
class ListPrinter {
public:
    ListPrinter(platform::Page& page, const PartsListInput& in, const db::NetPriceLookup& prices)
        : page_(page), in_(in), rows_(in.texts, in.MwStProzent), prices_(prices) {
        // Any other entry, an empty one included, leaves out the price column and asks for no
        // price.
        withPrices_ = in.PopupMenuPreise == kMitPreisen;
    }

    PartsListResult run() {
        // page set-up
        page_.setFont(pageFont(7, false));
        page_.setColor(kBlack);
        // Taken while the font still has 7 points, because drawFrame changes it and the sketch's
        // place on the page depends on this count: a text height of 8 gives 672 / 8 = 84.
        lineCount_ = lineCountOf(page_);
        rowPos_ = kFirstRow;
        rowLimit_ = rowLimitForHeight(in_.text(QStringLiteral("LabelAnzahlHöhe")));

        drawFrame();
        // The last index is marked so that rowPos_ does not step on past it; drawTotals measures
        // its gap from there.
        for (int i = 0; i < kPartsRowCount; ++i) printRow(i, i + 1 == kPartsRowCount);
        drawTotals();
        result_.sketchScale = drawCabinetSketch(page_, in_, lineCount_);
        // Read after the rows, since it is their price look-ups that these two reports are about;
        // the page number likewise waits until no new page can follow.
        result_.unpricedArticles = prices_.unpricedArticles();
        result_.databaseError = prices_.databaseError();
        result_.pages = page_.pageNumber();
        return result_;
    }

private:
    // The whole part of 672 / the text height of the page's current font.
    static int lineCountOf(const platform::Page& page) {
        const double h = page.textHeight();
        // A font without a height gives 0 instead of a division by zero.
        return h > 0 ? int(672.0 / h) : 0;
    }

    // Letterhead, list head, date, furniture number, colour, customer block,
    // number of pieces and footer.
    void drawFrame() {
        // The y values below hang on h, which shifts between the blocks: 30 for the heads, -18 for
        // the customer block, then 6 or 3 for the number of pieces. A change to one shift moves
        // everything after it.
        double h = 30;
        const int x0 = kNameColumn;

        page_.setFont(pageFont(8, true));
        if (QImage* logo = shell::pictures::Logotest6()) page_.drawImage(QRectF(92.5, 8, 360, 140), *logo, QRectF(0, 0, 640, 250));

        page_.setFont(pageFont(8, true));
        page_.setColor(kDarkBlue);
        drawHeads(x0, h + 75);

        const QStringList nameLines = customerNameLines();
        const int lineCountOfName = nameLines.size();

        page_.setColor(kBlack);
        const double headRoom = page_.textLimit() - (x0 + 440);
        page_.drawText(kCustomerX, h + 75, in_.TextFieldDatum);
        page_.drawWrappedText(x0 + 440, h + 75, QStringLiteral("Möbelnr.  ") + in_.TextFieldMoebelnummer, headRoom,
                              page_.textHeight());
        page_.drawWrappedText(x0 + 440, h + 99, in_.ComboBoxFarbe, headRoom, page_.textHeight());
        h -= 48;

        page_.setColor(kGrey);
        setSize(page_, 9);
        // Only this caption depends on the name; the lines of the block are drawn in either case.
        if (!core::firstLine(in_.TextFieldKundenname).trimmed().isEmpty())
            page_.drawText(kCustomerX, h + 150, QStringLiteral("Lieferadresse"));

        // Each line wraps inside the page; a wrapped line pushes the lines
        // below it, and the right column's head, down by its pitch.
        page_.setFont(pageFont(8, false));
        const double room = page_.textLimit() - kCustomerX;
        const QString town = in_.TextFieldPostleitzahl + QLatin1Char(' ') + in_.TextFieldOrt;
        // Returns the y after the last text with wrapped lines counted, from which the caller sees
        // how far the block ran.
        const auto drawLines = [&](double y, const QStringList& texts, double pitch) {
            for (const QString& text : texts) y += pitch * page_.drawWrappedText(kCustomerX, y, text, room, pitch);
            return y;
        };
        if (lineCountOfName == 1) {
            const double end = drawLines(h + 170, {nameLines.front(), in_.TextFieldAdresse, town, in_.TextFieldTelefon}, 11);
            // Four unwrapped lines end at h + 170 + 4 * 11 = h + 214, and the head then stands at
            // -18 + 227 = 209. A longer block moves it by the excess: one text wrapped onto two
            // lines ends 11 lower and gives 220.
            secondHead_ = int(h + 227 + (end - (h + 214)));
        } else if (lineCountOfName >= 2) {
            // The name's lines one line height apart; names of more than two
            // lines push the address down by their further lines.
            const double pitch = page_.textHeight();
            // Counts printed lines, not lines of the name, so a wrapped one takes the room it
            // needs.
            int drawn = 0;
            for (const QString& line : nameLines)
                drawn += page_.drawWrappedText(kCustomerX, h + 170 + drawn * pitch, line, room, pitch);
            // Two printed lines are the normal case and add nothing, which puts the right column's
            // head at -21 + 238 = 217. Three lines at a pitch of 9.5 add 9.5, rounded up to 10,
            // and the head moves to 227.
            const int extra = int(std::ceil((drawn - 2) * pitch));
            h -= 3;
            const double end = drawLines(h + 192 + extra, {in_.TextFieldAdresse, town, in_.TextFieldTelefon}, 9);
            secondHead_ = int(h + 238 + extra + (end - (h + 219 + extra)));
        }

        page_.setColor(kBlack);
        h += 24;
        setBold(page_, true);
        // Both cases end at 117: 6 + 111 for one line and 3 + 114 for several, as that branch took
        // 3 off h.
        const double piecesY = lineCountOfName <= 1 ? h + 111 : h + 114;
        const QString pieces = QStringLiteral("Anzahl Möbel");
        page_.drawText(x0 + 440, piecesY, pieces);
        page_.drawText(page_.valueX(x0 + 440, pieces, x0 + 490), piecesY, in_.text(kMöbel));
        setBold(page_, false);

        drawFooter();
    }

    QStringList customerNameLines() const {
        QString name = in_.TextFieldKundenname;
        // The pair goes first, or "A\r\nB" would count as two breaks with an empty line between.
        // The split keeps empty parts, so even an empty name yields one line and nameLines.front()
        // exists.
        name.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        name.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return name.split(QLatin1Char('\r'));
    }

    void drawHeads(double x, double y) {
        page_.drawText(x, y, QStringLiteral("Bezeichnung"));
        page_.drawText(x + kCountHeadOffset, y, QStringLiteral("Anzahl"));
        if (withPrices_) page_.drawText(x + kPriceHeadOffset, y, QStringLiteral("Preis"));
    }

    // The company line at the foot of the page; leaves size 8, plain, black.
    // The items are spaced by their widths in the measuring font, a default
    // font at 12 points, not by the font they are printed in.
    void drawFooter() {
        const shell::CompanyFooter footer{in_.FirmenName, in_.FirmenEmail, in_.FirmenTelefon, in_.FirmenMobile,
                                        in_.FirmenWebSeite};
        shell::drawCompanyFooter(page_, footer, {pageFont(8, false), pageFont(12, false), 545});
    }

    // --- rows ---

    void printRow(int index, bool last) {
        const PartsLine line = rows_.line(index);
        if (line.holds) {
            // Asked only for a row that prints, so empty rows at the end open no page. The left
            // column needs no such test, as rowLimitForHeight keeps its rows above the footer.
            if (second_ && rowPos_ > kLowestRow) continuePage();
            page_.setColor(kBlack);
            page_.drawText(nameColumn_, rowPos_, line.name);
            page_.setColor(kGrey);
            page_.drawTextRightAligned(countColumn_, rowPos_, line.countText);
            page_.setColor(kBlack);
            if (withPrices_) {
                page_.setColor(kLightBlue);
                page_.drawTextRightAligned(priceColumn_, rowPos_, rows_.priceText(index, line, prices_));
                page_.setColor(kBlack);
            }
        } else {
            // Takes back the step already made for this row; the step below makes it again, so a
            // row that does not print leaves no gap.
            rowPos_ -= kRowStep;
        }
        if (last) return;
        // Tested after printing, so the row that reaches the limit still stands in the left
        // column: with a limit of 437 the rows run 120, 129 and on to 435 and 444, and then the
        // column breaks.
        if (rowPos_ >= rowLimit_ && !second_) {
            columnBreak();
        } else {
            rowPos_ += kRowStep;
        }
    }

    void shiftColumns() {
        nameColumn_ += kColumnShift;
        countColumn_ += kColumnShift;
        priceColumn_ += kColumnShift;
    }

    // Moves on to the right column of the same page, under the customer block. second_ then stays
    // true for the rest of the run, so this happens once and further overflow goes to
    // continuePage.
    void columnBreak() {
        shiftColumns();
        page_.setFont(pageFont(8, true));
        page_.setColor(kDarkBlue);
        drawHeads(nameColumn_, secondHead_);
        page_.setColor(kBlack);
        page_.setFont(pageFont(7, false));
        rowPos_ = secondHead_ + 12;
        second_ = true;
    }

    // Rows that would run past the footer go on a new page, under the list
    // head, in the left column.
    void continuePage() {
        // Kept because the footer and the head change the font, while the rows or totals that
        // follow go on in the one they had.
        const QFont font = page_.font();
        page_.newPage();
        drawFooter();
        nameColumn_ = kNameColumn;
        countColumn_ = kCountColumn;
        priceColumn_ = kPriceColumn;
        page_.setFont(pageFont(8, true));
        page_.setColor(kDarkBlue);
        drawHeads(nameColumn_, kContinuationHead);
        page_.setColor(kBlack);
        page_.setFont(font);
        // With second_ still true the page is filled in this one column down to 790: the rows
        // stand at 62, 71 and on to 62 + 80 * 9 = 782, and the next one opens another page.
        rowPos_ = kContinuationHead + 12;
    }

    // --- totals ---

    void drawTotals() {
        // Totals that do not fit under the left column go beside its last rows. With a limit of
        // 437 and the last row at 405, 405 + 36 = 441 reaches the limit, so the first line stands
        // at 369 in the right column; otherwise it stands 18 below the last row.
        if (!second_) {
            if (rowPos_ + 36 >= rowLimit_) {
                shiftColumns();
                rowPos_ -= 36;
            } else {
                rowPos_ += 18;
            }
        } else {
            // below the rows of the right column, on a new page when the
            // four lines would not fit above the footer
            rowPos_ += 18;
            // The fourth line stands 8 + 16 + 8 = 32 below the first: starting at 758 it ends at
            // 790 and fits, starting at 759 it needs a new page.
            if (rowPos_ + 32 > kLowestRow) {
                continuePage();
            }
        }
        const bool percent = in_.PopupMenuPreise == kMitPreisen || in_.PopupMenuPreise == kNurProzentpreise;
        const QString percentCaption = in_.text(QStringLiteral("LabelProzentAnzeige"));
        const QString totalCaption = in_.text(QStringLiteral("LabelPreisTotal"));
        const double vatPercent = core::CDbl(in_.MwStProzent);

        setSize(page_, 8);
        if (percent) totalLine(QStringLiteral("Prozentpreis"), percentCaption, kGreen);
        // The steps are made whether or not a line prints, so each line keeps its place in every
        // price mode. "nur Prozentpreise" leaves the lower two blank, "ohne Preise" all four.
        rowPos_ += 8;
        page_.setColor(kBlack);
        if (percent)
            totalLine(QStringLiteral("MwSt. Prozentpreis"),
                      core::formatAmount(containedVat(core::CDbl(percentCaption), vatPercent)), kGreen);
        rowPos_ += 16;
        page_.setFont(pageFont(8, false));
        if (withPrices_) totalLine(QStringLiteral("Neupreis"), totalCaption, kLightBlue);
        rowPos_ += 8;
        if (withPrices_)
            totalLine(QStringLiteral("MwSt. Neupreis"),
                      core::formatAmount(containedVat(core::CDbl(totalCaption), vatPercent)), kLightBlue);
        page_.setFont(pageFont(7, false));
        rowPos_ += 8;
    }

    void totalLine(const QString& name, const QString& figure, const QColor& colour) {
        page_.setColor(kGrey);
        page_.drawText(nameColumn_, rowPos_, name);
        page_.setColor(colour);
        page_.drawTextRightAligned(priceColumn_, rowPos_, figure);
        page_.setColor(kBlack);
    }

    platform::Page& page_;
    const PartsListInput& in_;
    PartsRows rows_;
    RowPrices prices_;
    PartsListResult result_;
    bool withPrices_ = false;
    int lineCount_ = 0;
    int rowPos_ = kFirstRow;
    int rowLimit_ = 0;
    int nameColumn_ = kNameColumn;
    int countColumn_ = kCountColumn;
    int priceColumn_ = kPriceColumn;
    bool second_ = false;
    // Holds only until drawFrame works out the head's baseline from the length of the customer
    // block.
    int secondHead_ = 156;
};

// --- Sketch -------------------------------------------------------------------

}  // namespace

// --- Public -------------------------------------------------------------------

const QStringList& partsListTextNames() {
    // Built once, on the first call. The check below keeps a name that the rows already list from
    // appearing twice. A further text read from the input has to be added here, since
    // printRequestFor copies just these names and any other reads as empty.
    static const QStringList names = [] {
        QStringList out = partsRowTextNames();
        for (const char* n : {"TextFieldAnzahlMöbel", "LabelAnzahlHöhe", "LabelAnzahlBreite", "LabelPreisTotal",
                              "LabelProzentAnzeige"}) {
            const QString name = QString::fromUtf8(n);
            if (!out.contains(name)) out << name;
        }
        return out;
    }();
    return names;
}

int rowLimitForHeight(const QString& heightCaption) {
    // A taller cabinet ends the column higher: 2000 gives (813 - 309.6) / 2 + 186 = 437.7, cut to
    // 437, and 0 gives 592. The cap is 790 - 9 + 1 = 782, since a row at 781 may still be followed
    // by one at 790.
    const int limit = int((813.0 - core::Val(heightCaption) / 6.46) / 2.0 + 210.0 - 24.0);
    // a row of the left column never runs past the footer
    return std::min(limit, kLowestRow - kRowStep + 1);
}

PartsListResult drawPartsList(platform::Page& page, const PartsListInput& input, const db::NetPriceLookup& prices) {
    ListPrinter printer(page, input, prices);
    return printer.run();
}

double drawCabinetSketch(platform::Page& page, const PartsListInput& in, int lineCount,
                         const drawing::AfterCell& afterCell) {
    auto& g = shell::globals();
    drawing::ExtentsRef extents{g.SummeBreite, g.SummeHöhe, g.LetzteZellenBreite, g.LetzteZellenHöhe};
    // Stands before the early return, so that the extents are left in the same state when nothing
    // is drawn.
    const drawing::FrontScope scope(extents);
    page.setColor(QColor(0, 0, 0));
    if (core::Val(in.text(QStringLiteral("LabelPreisTotal"))) <= 0) return 1;

    const drawing::CabinetFront front{in.grid, in.flags, in.Füsse};
    // the list prints its own window's cabinet: that window places it
    drawing::Placement placement;
    placement.window =
        drawing::OuterDimensions{in.text(QStringLiteral("LabelAnzahlBreite")), in.text(QStringLiteral("LabelAnzahlHöhe"))};
    // The taller the front, the higher it starts: a line count of 84 and a front height of 200
    // give 84 - 100 + 75 = 59.
    const auto top = std::int64_t(lineCount - double(drawing::frontHeight(in.grid, drawing::Medium::Print)) / 2.0 + 75);
    const auto sketch = [&](QPainter& painter, drawing::ExtentsRef running, const drawing::AfterCell& after) {
        drawing::drawFront(painter, drawing::Medium::Print, front, placement, top, running, after);
    };

    // Measured first, on a copy of the running extents: a sketch whose
    // labels would come closer to the footer than its floor is scaled down
    // about the cabinet's top-left corner until they end there.
    drawing::RunningExtents probe{g.SummeBreite, g.SummeHöhe, g.LetzteZellenBreite, g.LetzteZellenHöhe};
    // Without afterCell, so that the caller's function sees each cell once, in the real drawing,
    // and not in the measuring too.
    const QRectF bounds = page.paintBounds([&](QPainter& painter) { sketch(painter, probe.ref(), {}); });
    const drawing::CellPosition corner = drawing::placeOnPage(0, top, placement);
    double scale = 1;
    // With the corner at 194 and the bottom at 944 the factor is (794 - 194) / (944 - 194) = 0.8.
    // The corner must lie above the floor, or the factor would be zero or negative; empty bounds
    // leave it at 1.
    if (!bounds.isNull() && bounds.bottom() > kSketchFloor && corner.y < kSketchFloor)
        scale = (kSketchFloor - double(corner.y)) / (bounds.bottom() - double(corner.y));
    page.paint([&](QPainter& painter) {
        if (scale < 1) {
            // The two shifts around the scaling keep the corner where it is: at 0.8 a point at 944
            // lands on 194 + 0.8 * 750 = 794.
            painter.translate(double(corner.x), double(corner.y));
            painter.scale(scale, scale);
            painter.translate(-double(corner.x), -double(corner.y));
        }
        sketch(painter, extents, afterCell);
    });
    return scale;
}

}  // namespace calc
