/*
 * Draws the set picture onto a page from top to bottom: the parts list, the price summary, then
 * the cabinet front. One painter object lives for one call and carries a y cursor and the column
 * positions through these steps, so each step starts from where the one before ended and their
 * order is fixed. While the front is drawn, a callback after each cell works out where that cell's
 * panel boxes go. Two free functions derive the canvas height and the list's column change from
 * the row count and the price mode.
 */
#include "export/setpicturedrawing.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <cmath>

#include "core/numbers.h"
#include "platform/fonts.h"
#include "platform/page.h"

namespace orderexport {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kHeader(0, 0, 168);
const QColor kPrice(140, 140, 255);
const QColor kPercent(2, 162, 15);

const QString kLeer = QStringLiteral("leer");

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An empty compartment, or no cell at all.
bool emptyOrBlank(const QString& cell) { return sameText(cell, kLeer) || cell == calc::kBlank; }

QFont listFont(bool bold) {
    QFont font(platform::kDefaultFontName);
    font.setPointSizeF(kSchriftgrösse);
    font.setBold(bold);
    font.setUnderline(false);
    return font;
}

// The panel boxes of one drawn cell, by the extents its drawing left.
void layOutBoxes(const drawing::CellVisit& cell, const drawing::RunningExtents& e, const calc::GridTexts& grid,
                 std::vector<PlacedSetBox>& boxes) {
    if (cell.Breite != 750) return;  // a 500 column moves no box
    const bool empty = sameText(cell.Inhalt, kLeer);
    const bool high = cell.Höhe == 350;
    // The two deductions put a bottom box at the same height for both cell heights: with h = 73,
    // 430 - 206 - 73 - 9 is 142, and with h = 52, 430 - 227 - 52 - 9 is 142 too, each plus
    // SummeHöhe.
    const std::int64_t base = high ? kBoxAbzugY350 : kBoxAbzugY250;
    const std::int64_t h = e.LetzteZellenHöhe;
    // The middle of the cell, less 10: with SummeBreite and LetzteZellenBreite both 150 this is 60
    // + 75 - 10 = 125.
    const int left = int(std::trunc(double(e.SummeBreite + kBoxBasisX - e.LetzteZellenBreite)
                                    + double(e.LetzteZellenBreite) / 2.0 - 10.0));
    const auto place = [&](const char* part, std::int64_t top) {
        boxes.push_back({QStringLiteral("CheckBox%1_%2_%3").arg(cell.column).arg(cell.row).arg(QLatin1String(part)),
                         left, int(top)});
    };
    const auto middleTop = [&] {
        // Half a cell height above the bottom box; it is called for 350 cells alone, hence the
        // fixed deduction.
        return std::int64_t(std::trunc(double(kBoxBasisY - kBoxAbzugY350 + e.SummeHöhe - h) - double(h) / 2.0 - 9.0));
    };
    if (empty) {
        // Rows count from the bottom, so row + 1 is the cell above. A filled cell above means no
        // top box, and testing for the top row first avoids looking up a row beyond it.
        if (cell.row == calc::kRows || emptyOrBlank(grid.cell(cell.row + 1, cell.column)))
            place("o", kBoxBasisY - base + e.SummeHöhe - h - h - 9);
        if (high) place("m", middleTop());
        if (cell.row == 1) place("u", kBoxBasisY - base + e.SummeHöhe - h - 9);
    } else if (cell.row == 1 && high) {
        place("m", middleTop());
    }
}

class SetPicturePainter {
public:
    SetPicturePainter(platform::Page& page, const calc::PartsListInput& in, calc::RowPrices* prices)
        : page_(page), in_(in), rows_(in.texts, in.MwStProzent), prices_(prices) {}

    SetPictureResult run(const drawing::Placement& placement, drawing::ExtentsRef extents) {
        SetPictureResult result;
        result.lineCount = rows_.lineCount();
        if (prices_) {
            drawList(result.lineCount);
            drawSummary();
        }
        result.listEnd = y_;
        result.cabinetTop = cabinetTop();
        result.boxes = drawCabinet(placement, result.cabinetTop, extents);
        return result;
    }

private:
    const QString& mode() const { return in_.PopupMenuPreise; }
    bool withPrices() const { return mode() == calc::kMitPreisen; }

    void drawRight(double x, const QString& text, const QColor& colour) {
        page_.setColor(colour);
        page_.drawTextRightAligned(x, y_, text);
        page_.setColor(kBlack);
    }

    void drawHeader() {
        page_.setFont(listFont(true));
        page_.setColor(kHeader);
        page_.drawText(bezeichnungX_, kKopfY, QStringLiteral("Bezeichnung"));
        page_.drawText(bezeichnungX_ + kAnzahlKopfVersatz, kKopfY, QStringLiteral("Anzahl"));
        if (withPrices()) page_.drawText(bezeichnungX_ + kPreisKopfVersatz, kKopfY, QStringLiteral("Preis"));
        page_.setColor(kBlack);
        page_.setFont(listFont(false));
    }

    void drawList(int lineCount) {
        page_.setFont(listFont(false));
        page_.setColor(kBlack);
        y_ = kErsteZeileY;
        switchY_ = columnSwitchY(lineCount, mode());
        versatz_ = kSpaltenVersatzStart + (mode() == calc::kOhnePreise ? kSpaltenVersatzOhnePreise
                                                                        : kSpaltenVersatzMitPreisen);
        drawHeader();
        for (int i = 0; i < calc::kPartsRowCount; ++i) {
            drawRow(i);
            if (i + 1 < calc::kPartsRowCount) advance();
        }
    }

    void drawRow(int index) {
        const calc::PartsLine line = rows_.line(index);
        // Hidden rows leave no gap: after a row at 40 the cursor is at 55, a hidden row takes it
        // back to 40, and the next advance leads to 55 again.
        if (!line.holds) {
            // a row that is not shown takes back the advance made for it
            y_ -= kZeilenAbstand;
            return;
        }
        page_.setColor(kBlack);
        page_.drawText(bezeichnungX_, y_, line.name);
        drawRight(anzahlRechtsX_, line.countText, kGrey);
        if (withPrices()) drawRight(preisRechtsX_, rows_.priceText(index, line, *prices_), kPrice);
    }

    // The line advance, with the one switch to the second column.
    void advance() {
        // The row that reaches switchY_ still stands in the first column: with 20 rows “ohne
        // Preise” switchY_ is 165, the tenth row at 40 + 9 × 15 = 175 reaches it, and the eleventh
        // opens the second column.
        if (switchY_ <= y_ && !switched_) {
            bezeichnungX_ += versatz_;
            anzahlRechtsX_ += versatz_;
            preisRechtsX_ += versatz_;
            drawHeader();
            y_ = kKopfY + 19;
            switched_ = true;
        } else {
            y_ += kZeilenAbstand;
        }
    }

    // The percent price and the new price, each with the VAT it contains,
    // below the last row in its column.
    void drawSummary() {
        const bool priced = withPrices() || mode() == calc::kNurProzentpreise;
        const double vat = core::CDbl(in_.MwStProzent);
        const QString percent = in_.text(QStringLiteral("LabelProzentAnzeige"));
        const QString total = in_.text(QStringLiteral("LabelPreisTotal"));
        const auto caption = [this](const QString& text) {
            page_.setColor(kGrey);
            page_.drawText(bezeichnungX_, y_, text);
            page_.setColor(kBlack);
        };

        page_.setFont(listFont(false));
        // The steps down are taken even where nothing is drawn, and cabinetTop() counts on their
        // sums: 75 “ohne Preise”, 90 with percent prices alone, and 105 or 120 “mit Preisen”.
        y_ += priced ? 30 : 15;
        if (priced) {
            caption(QStringLiteral("Prozentpreis"));
            drawRight(preisRechtsX_, percent, kPercent);
        }
        y_ += 15;
        if (priced) {
            caption(QStringLiteral("MwSt. Prozentpreis"));
            drawRight(preisRechtsX_, core::formatAmount(calc::containedVat(core::CDbl(percent), vat)), kPercent);
        }
        y_ += 15;
        if (withPrices()) {
            y_ += 15;
            caption(QStringLiteral("Neupreis"));
            drawRight(preisRechtsX_, total, kPrice);
        }
        y_ += 15;
        if (withPrices()) {
            caption(QStringLiteral("MwSt. Neupreis"));
            drawRight(preisRechtsX_, core::formatAmount(calc::containedVat(core::CDbl(total), vat)), kPrice);
            // Applies when the summary ends above the column change: with 20 rows “mit Preisen”
            // switchY_ is 220 and the second column's last row is at 129, so y_ is 219 here and 15
            // more are added.
            if (y_ < switchY_) y_ += 15;
        }
        y_ += 15;
    }

    std::int64_t cabinetTop() const {
        // Takes back part of the summary's steps: the front starts 75 - 45 = 30 below the list's
        // end “ohne Preise”, and 90 - 30 = 60 below it with percent prices alone.
        if (mode() == calc::kOhnePreise) return y_ - 45;
        if (withPrices()) return y_;
        return y_ - 30;
    }

    std::vector<PlacedSetBox> drawCabinet(const drawing::Placement& placement, std::int64_t top,
                                          drawing::ExtentsRef extents) {
        std::vector<PlacedSetBox> boxes;
        const drawing::CabinetFront front{in_.grid, in_.flags, in_.Füsse};
        // Boxes are laid out during the drawing because the running extents fit a cell only right
        // after it.
        const drawing::AfterCell afterCell = [&](const drawing::CellVisit& cell, const drawing::RunningExtents& e) {
            layOutBoxes(cell, e, front.grid, boxes);
        };
        page_.setColor(kBlack);
        page_.paint([&](QPainter& painter) {
            // the front's one-pixel lines stay sharp, as on the screen
            painter.setRenderHint(QPainter::Antialiasing, false);
            drawing::drawFront(painter, drawing::Medium::Screen, front, placement, top, extents, afterCell);
        });
        return boxes;
    }

    platform::Page& page_;
    const calc::PartsListInput& in_;
    calc::PartsRows rows_;
    calc::RowPrices* prices_;

    // These three move together by versatz_ at the column change, so the summary lands in the
    // column the list ended in.
    int bezeichnungX_ = kBezeichnungX;
    int anzahlRechtsX_ = kAnzahlRechtsX;
    int preisRechtsX_ = kPreisRechtsX;
    bool switched_ = false;
    int versatz_ = kSpaltenVersatzStart;
    int switchY_ = 0;
    int y_ = 0;
};

}  // namespace

int setPictureHeight(const calc::GridTexts& grid, int lineCount, const QString& priceMode) {
    const int allowance = priceMode == calc::kOhnePreise ? 110 : priceMode == calc::kMitPreisen ? 134 : 122;
    // Dividing by 2.0 keeps the half line: a front of 365 with 5 rows “ohne Preise” gives 365 +
    // 37.5 + 110 = 512.5, cut to 512.
    const double height = double(drawing::frontHeight(grid, drawing::Medium::Screen)) + lineCount / 2.0 * 15
                          + allowance;
    return int(std::trunc(height));
}

int columnSwitchY(int lineCount, const QString& priceMode) {
    const double half = lineCount / 2.0;
    if (priceMode == calc::kOhnePreise) return int(std::trunc((half + 1) * 15));
    if (priceMode == calc::kMitPreisen) return int(std::trunc((half + 3) * 15 + 25));
    return int(std::trunc((half + 1) * 15 + 25));
}

SetPictureResult drawSetPicture(platform::Page& page, const calc::PartsListInput& input,
                                const drawing::Placement& placement, calc::RowPrices* prices,
                                drawing::ExtentsRef extents) {
    SetPicturePainter painter(page, input, prices);
    return painter.run(placement, extents);
}

}  // namespace orderexport
