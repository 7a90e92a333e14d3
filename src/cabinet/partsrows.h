// The 60 article rows of a parts list as one table: what each row is called,
// which count it shows, when it is shown and how it is priced. The printed
// parts list, the set picture of an export and its line count all read their
// rows from here, so that the three always agree.
//
// The rows read the captions of a calculator window's count, name and price
// labels and the texts of its count fields by objectName (the texts of
// PartsListInput): a row holds when its count is above 0.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "db/pricing.h"

namespace calc {

inline constexpr int kPartsRowCount = 60;

// Articles that are priced from a fixed net unit price in the code rather
// than from the price list.
enum class FixedPrice {
    Fronten750,
    Fronten500,
    Griffset,
    Schlossgriffset,
    Scheren,
    DämpferpaketZuScheren,
    BefSetKlapptüren,
    Ausziehtablar750x350,
    Ausziehtablar500x350,
    TeleskopauszügePaar350,
    TablarwinkelPaar350,
    BefSetAusziehtablar350,
    BefSetAusziehtüre,
};

struct FixedPriceEntry {
    FixedPrice article;
    const char* name;   // what the article is
    double netPrice;    // per piece, without VAT
};

// The one table of fixed prices.
const QList<FixedPriceEntry>& fixedPrices();
double fixedNetPrice(FixedPrice article);

// The amount of n pieces of a net unit price, VAT added:
// ((n × price) / 100) × (100 + VAT percent).
double amountWithVat(double count, double netUnitPrice, double vatPercent);

// The VAT that a gross amount (VAT included) contains:
// gross × percent / (100 + percent).
double containedVat(double gross, double vatPercent);

// Every objectName the rows read, each once.
const QStringList& partsRowTextNames();

// The price-list prices of one drawing: asks the lookup for each article a
// row needs and remembers what could not be priced.
class RowPrices {
public:
    explicit RowPrices(db::NetPriceLookup lookup) : lookup_(std::move(lookup)) {}

    // The net unit price, or nothing (the article is then listed as
    // unpriced, or the lookup's error kept).
    std::optional<double> netPrice(int article);

    // Price-list articles without a price, in the order first asked for.
    const QList<int>& unpricedArticles() const { return unpriced_; }
    // The first error the lookup threw, if any.
    const QString& databaseError() const { return databaseError_; }
    // "Datenbankfehler: " and the error, or the articles the price list
    // lacks; empty when every price was found.
    QString report() const;

private:
    db::NetPriceLookup lookup_;
    QList<int> unpriced_;
    QString databaseError_;
};

// What one row shows for a cabinet.
struct PartsLine {
    bool holds = false;  // its count is above 0: the row is shown
    QString name;        // the row's name, or the caption of its name label
    QString countText;   // as shown
    double count = 0;    // the count that prices the row
};

// The rows read over the texts of one calculator window.
class PartsRows {
public:
    // The texts by objectName; the VAT percent of the settings.
    PartsRows(const QHash<QString, QString>& texts, const QString& mwStProzent);

    // Row 0..59 in list order.
    PartsLine line(int index) const;
    // The row's line price with VAT, as "###,##0.00": from its price label,
    // from the table of fixed prices or from the price list (asked through
    // `prices`; an article without a price counts 0).
    QString priceText(int index, const PartsLine& line, RowPrices& prices) const;

    // How many rows hold.
    int lineCount() const;

    double vatPercent() const { return vat_; }

private:
    QString text(const QString& name) const { return texts_.value(name); }

    const QHash<QString, QString>& texts_;
    double cabinets_ = 0;
    double vat_ = 0;
};

}  // namespace calc
