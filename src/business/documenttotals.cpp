/*
 * Computes a document's totals and draws them downwards from the rule under the rows to the
 * closing sentence. A running baseline y passes from drawTotalsAndClosing through drawTotals and
 * back, so each part stands relative to the one above. closingOffset tells the same distance
 * without drawing.
 */
#include "business/documenttotals.h"

#include "core/numbers.h"
#include "platform/page.h"

namespace business {

namespace {
constexpr double kLeft = 37;
constexpr double kRight = 527;
constexpr double kAmountEnd = 528;
constexpr double kNetNoteX = 173;
}  // namespace

// At 8 percent, an included sum of 108 splits into 8 VAT and 100 net; an added sum of 100 gives 8
// VAT and a total of 108. Nothing is rounded here. The included case divides by vatPercent + 100,
// so -100 is no valid percent.
DocumentTotals documentTotals(VatMode vat, double sum, double vatPercent) {
    DocumentTotals t;
    t.sum = sum;
    if (vat == VatMode::Included) {
        t.vat = sum / (vatPercent + 100) * vatPercent;
        t.net = sum / (vatPercent + 100) * 100;
        t.total = sum;
    } else {
        t.vat = sum / 100 * vatPercent;
        t.net = sum;
        t.total = sum + t.vat;
    }
    return t;
}

// Has to match the steps drawn below: 12 + 5 + 3 + 40 = 60, and for added VAT another 9 + 3 + 12 =
// 24. Change both together.
double closingOffset(VatMode vat) { return vat == VatMode::Included ? 60 : 84; }

namespace {

// The kind's totals from the line y, 12 below the rule; the last line's y.
double drawTotals(platform::Page& page, double y, const DocumentKind& kind, double sum, const QString& vatPercentText) {
    const DocumentTotals t = documentTotals(kind.vat, sum, core::Val(vatPercentText));
    if (kind.vat == VatMode::Included) {
        page.drawTextRightAligned(kAmountEnd, y, core::formatAmount(t.sum));
        const QString vatLine =
            QStringLiteral("Total inkl. ") + vatPercentText + QStringLiteral("% MwSt.  CHF ") + core::formatAmount(t.vat);
        page.drawText(kLeft, y, vatLine);
        // a long VAT line pushes the net note to its right
        page.drawText(page.valueX(kLeft, vatLine, kNetNoteX), y,
                      QStringLiteral("    (Netto CHF ") + core::formatAmount(t.net) + QLatin1Char(')'));
        return y;
    }
    page.drawText(kLeft, y, QStringLiteral("Zwischensumme "));
    page.drawTextRightAligned(kAmountEnd, y, core::formatAmount(t.sum));
    y += 9;
    page.drawText(kLeft, y, vatPercentText + QStringLiteral("% MwSt.  "));
    page.drawTextRightAligned(kAmountEnd, y, core::formatAmount(t.vat));
    y += 3;
    page.drawLine(kLeft, y, kRight, y);
    y += 12;
    page.drawText(kLeft, y, QStringLiteral("Total CHF "));
    page.drawTextRightAligned(kAmountEnd, y, core::formatAmount(t.total));
    return y;
}

}  // namespace

double drawTotalsAndClosing(platform::Page& page, double y, const DocumentKind& kind, double sum,
                            const QString& vatPercentText) {
    return drawTotalsAndClosing(page, y, &kind, sum, vatPercentText);
}

double drawTotalsAndClosing(platform::Page& page, double y, const DocumentKind* kind, double sum,
                            const QString& vatPercentText) {
    page.drawLine(kLeft, y, kRight, y);
    y += 12;
    // Without a kind y stays on the first line's place, so the result is still 60 below the rule.
    if (kind) y = drawTotals(page, y, *kind, sum, vatPercentText);
    y += 5;
    page.drawLine(kLeft, y, kRight, y);
    y += 3;
    page.drawLine(kLeft, y, kRight, y);
    y += 40;
    if (kind) page.drawText(kLeft, y, kind->closing);
    return y;
}

}  // namespace business
