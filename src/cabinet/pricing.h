// Prices of a calculation: the price of one piece of every article kind from
// the price list table "Preisliste", the line price of each kind with VAT,
// the total and the percentage amount.
//
// Amounts are CHF including VAT, kept unrounded; they are rounded only when
// shown (core::formatAmount).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "db/pricing.h"

namespace calc {

// One article of a priced kind: its number and how often it goes into one
// piece (2 for two per piece, -1 for a price that is subtracted).
struct ArticlePart {
    int article;
    int factor;
};

// One line price: the price label it is shown in, what is counted and the
// articles one piece is made of, in the order they are added up.
struct PriceLine {
    QString priceLabel;  // "LabelPreisKlapptüren750_350"
    // The count of the line: the name of the count label or castor count
    // field ("LabelAnzahlKlapptüren750_350"), for the four shelf kinds the
    // shelf name ("Zwischentablar750_350"), for slotted tubes the slotted-tube
    // field ("TextFieldAnzahlSchlitzrohr750").
    QString countName;
    bool slottedTube = false;
    std::vector<ArticlePart> parts;
};

constexpr int kPriceLineCount = 53;

// The 53 lines in the order they are priced.
const std::vector<PriceLine>& priceLines();

// The distinct article numbers of all lines, ascending.
std::vector<int> pricedArticleNumbers();

// The price labels in the order the totals write them.
const QStringList& priceLabelOrder();

// The price of one piece of the line: the articles added up from left to
// right, each times its factor. nullopt when one of them has no price.
std::optional<double> piecePrice(const PriceLine& line, db::PriceLookup& prices);

// ((count × piece price) ÷ 100) × (100 + VAT percent), in this order.
double linePrice(double count, double piecePrice, double vatPercent);

// What the prices of one pass are computed from.
struct PricingInput {
    // The count of a line by its countName (not asked for slotted tubes).
    std::function<std::int64_t(const QString& countName)> count;
    QString anzahlMöbel;      // TextFieldAnzahlMöbel
    QString mwStProzent;      // the VAT setting
    QString prozentEingabe;   // TextFieldProzentEingabe
    QString schlitzrohr750;   // TextFieldAnzahlSchlitzrohr750 ...
    QString schlitzrohr500;
    QString schlitzrohr350;
};

struct LinePrices {
    std::array<double, kPriceLineCount> amounts{};  // in the order of priceLines()
    double total = 0;
    double percentage = 0;  // (total ÷ 100) × the percentage asked for

    double amount(const QString& priceLabel) const;
    // Every price label, then LabelPreisTotal and LabelProzentAnzeige, with
    // their captions ("###,##0.00"), in the order the totals write them.
    QList<QPair<QString, QString>> labelTexts() const;
};

// A line whose articles cannot all be priced is priced 0; the lookup's
// errorReport() then tells which.
LinePrices computeLinePrices(const PricingInput& input, db::PriceLookup& prices);

}  // namespace calc
