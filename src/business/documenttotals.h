// The totals under the article rows of a quote, invoice or receipt (the
// articles window's documents and the order documents alike), drawn from
// the rule under the rows down to the closing sentence:
//
//   VAT included (quotes, "… inkl. MwSt."), 12 below the rule:
//     "Total inkl. <p>% MwSt.  CHF <vat>" at 37, "    (Netto CHF <net>)"
//     at 173 (or 4 after the end of the line before it, when that is
//     further right), the sum ending at 528;
//   VAT added ("… exkl. MwSt."):
//     "Zwischensumme " with the sum, 9 lower "<p>% MwSt.  " with the VAT,
//     a rule 3 lower, 12 below it "Total CHF " with sum + VAT;
//   then a double rule 5 and 8 below the last line and the closing
//   sentence 48 below it.
//
// Amounts print as "###,##0.00" ("1'234.50"), each rounded only by its own
// format; the percent prints as its text.
#pragma once

#include <QString>

#include "business/documentkinds.h"

namespace platform {
class Page;
}

namespace business {

struct DocumentTotals {
    double sum = 0;    // of the line prices
    double vat = 0;
    double net = 0;    // without VAT
    double total = 0;  // with VAT
};

// Included: vat = sum ÷ (p + 100) × p, net = sum ÷ (p + 100) × 100,
// total = sum. Added: vat = sum ÷ 100 × p, net = sum, total = sum + vat.
DocumentTotals documentTotals(VatMode vat, double sum, double vatPercent);

// How far below the rule under the rows the closing sentence stands.
double closingOffset(VatMode vat);

// Draws the rule under the rows at y, the totals, the double rule and the
// closing sentence in the page's current font; `vatPercentText` is the
// setting's text (its leading number is the percent). Returns the closing
// sentence's baseline.
double drawTotalsAndClosing(platform::Page& page, double y, const DocumentKind& kind, double sum,
                            const QString& vatPercentText);
// The same where the kind may be missing (a kind text that is none of the
// five): then only the rule under the rows and the double rule 17 and 20
// below it are drawn.
double drawTotalsAndClosing(platform::Page& page, double y, const DocumentKind* kind, double sum,
                            const QString& vatPercentText);

}  // namespace business
