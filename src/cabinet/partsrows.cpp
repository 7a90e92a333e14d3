/*
 * Turns the texts of one calculator window into the 60 rows of the printed parts list. A table of
 * Row records, built once by allRows() from four group functions, states for each row where its
 * name, count and price come from. PartsRows interprets that table: line() yields name and count,
 * and priceText() then needs that same line together with the same index. Prices from the price
 * list are fetched through RowPrices, which remembers failures instead of passing them on, so
 * report() belongs after the priceText() calls. partsRowTextNames() derives from the same table
 * which window texts the rows read.
 */
#include "cabinet/partsrows.h"

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "db/database.h"

namespace calc {

namespace {

// --- Fixed prices -------------------------------------------------------------

const QList<FixedPriceEntry> kFixedPrices = {
    {FixedPrice::Fronten750, "Fronten 750x350 und 750x250", 74.46},
    {FixedPrice::Fronten500, "Fronten 500x350 und 500x250", 67.99},
    {FixedPrice::Griffset, "Griffset", 24.29},
    {FixedPrice::Schlossgriffset, "Schlossgriffset", 44.08},
    {FixedPrice::Scheren, "Scheren", 16.23},
    {FixedPrice::DämpferpaketZuScheren, "Dämpferpaket zu Scheren", 2.34},
    {FixedPrice::BefSetKlapptüren, "Bef. Set. Klapptüren", 24.29},
    {FixedPrice::Ausziehtablar750x350, "Ausziehtablar 750x350", 69.6},
    {FixedPrice::Ausziehtablar500x350, "Ausziehtablar 500x350", 46.97},
    {FixedPrice::TeleskopauszügePaar350, "Teleskopauszüge Paar 350 (je Auszug)", 27.62},
    {FixedPrice::TablarwinkelPaar350, "Tablarwinkel Paar 350 (je Winkel)", 4.41},
    {FixedPrice::BefSetAusziehtablar350, "Bef. Set. Ausziehtablar 350", 19.23},
    {FixedPrice::BefSetAusziehtüre, "Bef. Set. Ausziehtüre", 32.46},
};

// --- Row tables ---------------------------------------------------------------

const QString kMöbel = QStringLiteral("TextFieldAnzahlMöbel");

// One source of a count: a label or field, its value optionally times the
// number of cabinets (for fields that hold a count for one cabinet).
struct Term {
    // The name under which the text is looked up among the window's texts.
    QString source;
    bool perCabinet = false;
};

// Decides how line() obtains two separate things: the text to print and the number that tells
// whether the row holds anything.
enum class CountRule {
    // The source's text is printed unchanged and tested on its leading number.
    Caption,
    // factor × the sum of the terms' leading numbers, printed as plain number
    // text and tested on that.
    Sum,
    // The fields' numbers × the number of cabinets, printed as plain number
    // text; tested on the fields' leading numbers (times the cabinets unless
    // testedWithoutCabinets).
    FieldNumbers,
};

// Where the amount comes from: Label takes a finished amount from a window text, Fixed multiplies
// the count by an entry of kFixedPrices, and PriceList looks up article numbers and adds their
// amounts.
enum class PriceKind { Label, Fixed, PriceList };

// Which fields matter depends on `count` and `price`; the others keep their defaults and are not
// read. `factor` applies to Sum, `testedWithoutCabinets` to FieldNumbers, `fixed` and `pairFactor`
// to Fixed, and `articles` to PriceList.
struct Row {
    QString name;       // the printed name, or the layout caption of nameLabel
    QString nameLabel;  // when set, its caption is the printed name
    CountRule count = CountRule::Caption;
    std::vector<Term> terms;
    int factor = 1;
    bool testedWithoutCabinets = false;
    PriceKind price = PriceKind::Label;
    QString priceLabel;
    // Only a filler until `price` is Fixed; Griffset has no meaning for other rows.
    FixedPrice fixed = FixedPrice::Griffset;
    // Multiplies the amount but not the printed count, whereas `factor` raises the count and
    // through it the amount.
    int pairFactor = 1;
    std::vector<int> articles;
};

// Gives the row exactly one term, which the Caption rule relies on when it reads the first one. An
// empty nameLabel means that the fixed name is printed.
Row labelRow(const QString& name, const QString& nameLabel, const QString& countSource, const QString& priceLabel) {
    Row row;
    row.name = name;
    row.nameLabel = nameLabel;
    row.count = CountRule::Caption;
    row.terms = {{countSource}};
    row.price = PriceKind::Label;
    row.priceLabel = priceLabel;
    return row;
}

Row fixedRow(const QString& name, std::vector<Term> terms, FixedPrice fixed, int factor = 1, int pairFactor = 1) {
    Row row;
    row.name = name;
    row.count = CountRule::Sum;
    row.terms = std::move(terms);
    row.factor = factor;
    row.price = PriceKind::Fixed;
    row.fixed = fixed;
    row.pairFactor = pairFactor;
    return row;
}

// With several articles, each is charged for the full count and the amounts are added up.
Row priceListRow(const QString& name, std::vector<Term> terms, std::vector<int> articles, int factor = 1) {
    Row row;
    row.name = name;
    row.count = CountRule::Sum;
    row.terms = std::move(terms);
    row.factor = factor;
    row.price = PriceKind::PriceList;
    row.articles = std::move(articles);
    return row;
}

// Leaves the price at Label without a label name, so the result has to go through withPriceLabel()
// or withPriceList() before it joins the table.
Row fieldRow(const QString& name, const QString& nameLabel, std::vector<QString> fields, bool testedWithoutCabinets) {
    Row row;
    row.name = name;
    row.nameLabel = nameLabel;
    row.count = CountRule::FieldNumbers;
    for (const QString& f : fields) row.terms.push_back({f, true});
    // A row priced by its count must pass false here, since true keeps the number of cabinets out
    // of the count that priceText() multiplies.
    row.testedWithoutCabinets = testedWithoutCabinets;
    return row;
}

// Works on its own copy of the row and returns it, so it can wrap a fieldRow() call directly
// inside a table.
Row withPriceLabel(Row row, const QString& label) {
    row.price = PriceKind::Label;
    row.priceLabel = label;
    return row;
}

Row withPriceList(Row row, std::vector<int> articles) {
    row.price = PriceKind::PriceList;
    row.articles = std::move(articles);
    return row;
}

// The terms keep perCabinet at false, so these counts enter a sum as they stand and are not
// multiplied by the number of cabinets.
std::vector<Term> labels(std::initializer_list<QString> names) {
    std::vector<Term> out;
    for (const QString& n : names) out.push_back({n});
    return out;
}

// Joins the lists without removing repeats; a source that occurs in two parts would be counted
// twice.
std::vector<Term> concat(std::initializer_list<std::vector<Term>> parts) {
    std::vector<Term> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// These helpers build the names of the count labels. The size goes before the lock suffix:
// flapLock("750_350") gives "LabelAnzahlKlapptüren750_350Schlossgriff". A misspelt part would not
// be noticed at compile time, as the names are plain text.
QString flap(const QString& size) { return QStringLiteral("LabelAnzahlKlapptüren") + size; }
QString flapLock(const QString& size) { return flap(size) + QStringLiteral("Schlossgriff"); }
QString pullOut(const QString& size) { return QStringLiteral("LabelAnzahlAusziehtüren") + size; }
QString pullOutLock(const QString& size) { return pullOut(size) + QStringLiteral("Schlossgriff"); }
QString sliding(const QString& size) { return QStringLiteral("LabelAnzahlEinschubtüren") + size; }
QString slidingLock(const QString& size) { return sliding(size) + QStringLiteral("Schlossgriff"); }
QString inlay(const QString& size) { return QStringLiteral("LabelAnzahlEinlegerahmen") + size; }

const QStringList kDoorSizes = {QStringLiteral("750_350"), QStringLiteral("750_250"), QStringLiteral("500_350"),
                                QStringLiteral("500_250")};

// Takes one of the name helpers above and calls it for the four door sizes, giving four terms.
std::vector<Term> overSizes(QString (*label)(const QString&)) {
    std::vector<Term> out;
    for (const QString& s : kDoorSizes) out.push_back({label(s)});
    return out;
}

// Frame, panels, castors and slotted tubes.
std::vector<Row> frameRows() {
    std::vector<Row> rows = {
        labelRow("Rohr 750", {}, "LabelAnzahl750er", "LabelPreis750er"),
        labelRow("Rohr 500", {}, "LabelAnzahl500er", "LabelPreis500er"),
        labelRow("Rohr 350", {}, "LabelAnzahl350er", "LabelPreis350er"),
        labelRow("Rohr 250", {}, "LabelAnzahl250er", "LabelPreis250er"),
        labelRow("Konnektoren", "LabelKonnektoren", "LabelAnzahlKonnektoren", "LabelPreisKonnektoren"),
        labelRow("Kugeln", "LabelKugeln", "LabelAnzahlKugeln", "LabelPreisKugeln"),
        labelRow("Nivelierfüsse", "LabelNivelierfüsse", "LabelAnzahlNivelierfüsse", "LabelPreisNivelierfüsse"),
        labelRow("750x350", "LabelBleche750_350", "LabelAnzahl750_350", "LabelPreis750_350"),
        labelRow("750x250", "LabelBleche750_250", "LabelAnzahl750_250", "LabelPreis750_250"),
        labelRow("500x350", "LabelBleche500_350", "LabelAnzahl500_350", "LabelPreis500_350"),
        labelRow("500x250", "LabelBleche500_250", "LabelAnzahl500_250", "LabelPreis500_250"),
        // the name label is spelled with 305
        labelRow("350x350A", "LabelBleche305_350A", "LabelAnzahl350_350A", "LabelPreis350_350A"),
        labelRow("350x350I", "LabelBleche350_350I", "LabelAnzahl350_350I", "LabelPreis350_350I"),
        labelRow("350x250A", "LabelBleche350_250A", "LabelAnzahl350_250A", "LabelPreis350_250A"),
        labelRow("350x250I", "LabelBleche350_250I", "LabelAnzahl350_250I", "LabelPreis350_250I"),
        labelRow("750x350 verk.", "LabelBleche750_350ver", "LabelAnzahl750_350ver", "LabelPreis750_350ver"),
        labelRow("500x350 verk.", "LabelBleche500_350ver", "LabelAnzahl500_350ver", "LabelPreis500_350ver"),
        // castors: the count field is printed as it stands, for all cabinets
        labelRow("Lenkrolle weich", "LabelLenkrolleWeich", "TextFieldAnzahlLenkrolleWeich", "LabelPreisLenkrolleWeich"),
        labelRow("Lenkrolle hart", "LabelLenkrolleHart", "TextFieldAnzahlLenkrolleHart", "LabelPreisLenkrolleHart"),
        labelRow("Lenkrolle weich arr.", "LabelLenkrolleWeichArr", "TextFieldAnzahlLenkrolleWeichArr",
                 "LabelPreisLenkrolleWeichArr"),
        labelRow("Lenkrolle hart arr.", "LabelLenkrolleHartArr", "TextFieldAnzahlLenkrolleHartArr",
                 "LabelPreisLenkrolleHartArr"),
    };
    // slotted tubes: a count for one cabinet, printed for all of them
    for (const QString& length : {QStringLiteral("750"), QStringLiteral("500"), QStringLiteral("350")}) {
        // The field is tested without the cabinets but printed with them: 2 in the field and 3
        // cabinets print 6, while the count of the line stays 2. The price is unaffected, as it
        // comes from a label.
        rows.push_back(withPriceLabel(fieldRow("Schlitzrohr " + length, "LabelSchlitzrohr" + length,
                                               {"TextFieldAnzahlSchlitzrohr" + length}, true),
                                      "LabelPreisSchlitzrohr" + length));
    }
    return rows;
}

// Fronts and door fittings.
std::vector<Row> doorRows() {
    // The doors of one size that need a front: flap and pull-out, each with and without a lock.
    const auto front = [](const QString& s) {
        return labels({flap(s), flapLock(s), pullOut(s), pullOutLock(s)});
    };
    const auto allFlap = overSizes(flap);
    const auto allFlapLock = overSizes(flapLock);
    const auto allPullOut = overSizes(pullOut);
    const auto allPullOutLock = overSizes(pullOutLock);
    // Locked and unlocked doors are separate labels, so a row for both kinds has to add both
    // lists. One locked and two unlocked flap doors give (1 + 2) × 2 = 6 for "Scheren". The damper
    // packs need two rows under the same name because a row has a single factor: two doors 350
    // high and one 250 high print 4 and 1.
    return {
        fixedRow("Fronten 750x350", front("750_350"), FixedPrice::Fronten750),
        fixedRow("Fronten 750x250", front("750_250"), FixedPrice::Fronten750),
        fixedRow("Fronten 500x350", front("500_350"), FixedPrice::Fronten500),
        fixedRow("Fronten 500x250", front("500_250"), FixedPrice::Fronten500),
        fixedRow("Griffset", concat({allFlap, allPullOut}), FixedPrice::Griffset),
        fixedRow("Schlossgriffset", concat({allFlapLock, allPullOutLock}), FixedPrice::Schlossgriffset),
        priceListRow("Schloss für Türen, 2 Schlüssel",
                     concat({labels({slidingLock("750_350"), slidingLock("500_350")}), allFlapLock, allPullOutLock}),
                     {14262}),
        // two stays per flap door
        fixedRow("Scheren", concat({allFlapLock, allFlap}), FixedPrice::Scheren, 2),
        // damper packs: two per flap door 350 high, one per flap door 250 high
        fixedRow("Dämpferpaket zu Scheren",
                 labels({flapLock("750_350"), flap("750_350"), flapLock("500_350"), flap("500_350")}),
                 FixedPrice::DämpferpaketZuScheren, 2),
        fixedRow("Dämpferpaket zu Scheren",
                 labels({flapLock("750_250"), flapLock("500_250"), flap("750_250"), flap("500_250")}),
                 FixedPrice::DämpferpaketZuScheren),
        fixedRow("Bef. Set. Klapptüren", concat({allFlapLock, allFlap}), FixedPrice::BefSetKlapptüren),
    };
}

// Pull-out shelves, hanging files and intermediate shelves.
std::vector<Row> shelfRows() {
    const auto fronts750 = labels({pullOut("750_350"), pullOutLock("750_350"), pullOut("750_250"), pullOutLock("750_250")});
    const auto fronts500 = labels({pullOut("500_350"), pullOutLock("500_350"), pullOut("500_250"), pullOutLock("500_250")});
    // This field holds the count for one cabinet, unlike the door labels beside it, so only this
    // term is multiplied by the cabinets. Two fronts, one extra shelf and three cabinets make 2 +
    // 1 × 3 = 5 pull-outs.
    const std::vector<Term> extra750 = {{"TextFieldAnzahlAusziehtablar750_350", true}};
    const std::vector<Term> extra500 = {{"TextFieldAnzahlAusziehtablar500_350", true}};
    const auto pullOuts = concat({fronts750, extra750, fronts500, extra500});
    // For the rows with a pair factor, five pull-outs print as 5 while the net amount is 5 × 27.62
    // × 2 = 276.20 for "Teleskopauszüge Paar 350". The carrier set is priced by its count, so its
    // last argument must stay false for the cabinets to be charged.
    return {
        fixedRow("Ausziehtablar 750x350", concat({fronts750, extra750}), FixedPrice::Ausziehtablar750x350),
        fixedRow("Ausziehtablar 500x350", concat({fronts500, extra500}), FixedPrice::Ausziehtablar500x350),
        // one pair per pull-out; the unit price counts twice per pair
        fixedRow("Teleskopauszüge Paar 350", pullOuts, FixedPrice::TeleskopauszügePaar350, 1, 2),
        fixedRow("Tablarwinkel Paar 350", pullOuts, FixedPrice::TablarwinkelPaar350, 1, 2),
        fixedRow("Bef. Set. Ausziehtablar 350", pullOuts, FixedPrice::BefSetAusziehtablar350),
        // fronts only: the extra shelves bring no door
        fixedRow("Bef. Set. Ausziehtüre", concat({fronts750, fronts500}), FixedPrice::BefSetAusziehtüre),
        labelRow("Hängeregister", "LabelHängeregister", "LabelAnzahlHängeregister", "LabelPreisHängeregister"),
        withPriceLabel(fieldRow("Zwischentablar 750x350", "LabelZwischentablar750_350",
                                {"TextFieldAnzahlZwischentablar750_350"}, false),
                       "LabelPreisZwischentablar750_350"),
        withPriceLabel(fieldRow("Zwischentablar 500x350", "LabelZwischentablar500_350",
                                {"TextFieldAnzahlZwischentablar500_350"}, false),
                       "LabelPreisZwischentablar500_350"),
        // one carrier set per intermediate shelf
        withPriceList(fieldRow("Zwischentablarträgerset", {},
                               {"TextFieldAnzahlZwischentablar750_350", "TextFieldAnzahlZwischentablar500_350"}, false),
                      {11140}),
    };
}

// Walls of the inlay frames and sliding doors.
std::vector<Row> wallRows() {
    const auto doors750 = labels({sliding("750_350"), slidingLock("750_350")});
    const auto doors500 = labels({sliding("500_350"), slidingLock("500_350")});
    // The rows that do not depend on the width count both widths together; one door 750 wide and
    // two 500 wide give 3.
    const auto allDoors = labels({sliding("750_350"), sliding("500_350"), slidingLock("750_350"), slidingLock("500_350")});
    // The factor 2 doubles count and amount alike: three inlay frames 750_350 print 6 for
    // "Stirn-/Rückwand 750x350". The guide-profile row lists two articles, so its amount is the
    // sum of both prices for each door.
    return {
        // every inlay frame brings two side and two front walls
        priceListRow("Seiten-/Zwischenwand 350x350", labels({inlay("750_350"), inlay("500_350")}), {16785}, 2),
        priceListRow("Seiten-/Zwischenwand 350x250", labels({inlay("750_250"), inlay("500_250")}), {16786}, 2),
        priceListRow("Stirn-/Rückwand 750x350", labels({inlay("750_350")}), {16791}, 2),
        priceListRow("Stirn-/Rückwand 750x250", labels({inlay("750_250")}), {16792}, 2),
        priceListRow("Stirn-/Rückwand 500x350", labels({inlay("500_350")}), {16794}, 2),
        priceListRow("Stirn-/Rückwand 500x250", labels({inlay("500_250")}), {16795}, 2),
        // every sliding door brings a shelf, two lifters, a guide-profile pair,
        // a handle set and an accessory set
        priceListRow("Einschubtür ohne Beschläge 750x350", doors750, {15020}),
        priceListRow("Tablar zu Einschubtür 750x350", doors750, {11366}),
        priceListRow("Einschubtür-Heber 750", doors750, {15019}, 2),
        priceListRow("Einschubtür ohne Beschläge 500x350", doors500, {15426}),
        priceListRow("Tablar zu Einschubtür 500x350", doors500, {15430}),
        priceListRow("Einschubtür-Heber 500", doors500, {15427}, 2),
        priceListRow("Führungsprofil Einschubtür Paar", allDoors, {14998, 14999}),
        priceListRow("Griffset zu Einschubtür", allDoors, {15024}),
        priceListRow("Zubehörset für Einschubtür", allDoors, {15234}),
    };
}

// All rows in print order.
const std::vector<Row>& allRows() {
    // Built on the first call. A position in this vector is the index that line() and priceText()
    // take, so reordering rows changes both the print order and what an index means.
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        for (auto part : {frameRows(), doorRows(), shelfRows(), wallRows()}) out.insert(out.end(), part.begin(), part.end());
        // The groups must add up to kPartsRowCount, now 24 + 11 + 10 + 15 = 60. lineCount() runs
        // up to that constant, so a row added to a group needs the constant changed with it.
        if (out.size() != std::size_t(kPartsRowCount)) throw std::logic_error("the parts list has 60 rows");
        return out;
    }();
    return rows;
}

}  // namespace

// --- Public -------------------------------------------------------------------

const QList<FixedPriceEntry>& fixedPrices() { return kFixedPrices; }

// An article without an entry in kFixedPrices yields 0, and its row would then be printed with a
// zero amount; a new FixedPrice value therefore needs its entry there.
double fixedNetPrice(FixedPrice article) {
    for (const FixedPriceEntry& e : kFixedPrices) {
        if (e.article == article) return e.netPrice;
    }
    return 0;
}

// The rate is a percentage, not a fraction: 2 pieces at 74.46 with a rate of 10 give 148.92 / 100
// × 110 = 163.812. Rounding is left to the formatting.
double amountWithVat(double count, double netUnitPrice, double vatPercent) {
    return ((count * netUnitPrice) / 100.0) * (100.0 + vatPercent);
}

// Takes the tax back out of an amount that already includes it: 110 at a rate of 10 contains 110 ×
// 10 / 110 = 10.
double containedVat(double gross, double vatPercent) {
    // A rate of -100 would make the divisor zero.
    if (100.0 + vatPercent == 0) return 0;
    return gross * vatPercent / (100.0 + vatPercent);
}

const QStringList& partsRowTextNames() {
    static const QStringList names = [] {
        QStringList out;
        const auto add = [&out](const QString& n) {
            // Rows without a name or price label bring empty names, and door labels recur in
            // several rows, so both are filtered out. The names keep the order in which they are
            // first met.
            if (!n.isEmpty() && !out.contains(n)) out << n;
        };
        for (const Row& row : allRows()) {
            add(row.nameLabel);
            for (const Term& t : row.terms) add(t.source);
            add(row.priceLabel);
        }
        // The number of cabinets is in no row's terms but is read by the PartsRows constructor, so
        // it has to be added by hand.
        add(kMöbel);
        return out;
    }();
    return names;
}

// --- Prices of the price list ------------------------------------------------

std::optional<double> RowPrices::netPrice(int article) {
    std::optional<double> net;
    try {
        // Without a lookup function the price stays empty, and the article is treated like one
        // that has no price.
        if (lookup_) net = lookup_(article);
    } catch (const db::Error& e) {
        // Only the first error is kept. The exception ends here, so the remaining rows can still
        // be priced and the failure appears in report().
        if (databaseError_.isEmpty()) databaseError_ = e.message();
    } catch (const std::exception& e) {
        if (databaseError_.isEmpty()) databaseError_ = QString::fromLocal8Bit(e.what());
    }
    // Reached after a failed lookup as well as for an article without a price. An article asked
    // for by several rows is noted once.
    if (!net && !unpriced_.contains(article)) unpriced_ << article;
    return net;
}

QString RowPrices::report() const {
    // The database error comes first because a failed lookup also puts its article among the
    // unpriced ones, which would otherwise be reported as missing.
    if (!databaseError_.isEmpty()) return db::errorReportText(databaseError_);
    if (unpriced_.isEmpty()) return {};
    return db::errorReportText(db::missingArticlesText(unpriced_));
}

// --- The rows over one window's texts ----------------------------------------

PartsRows::PartsRows(const QHash<QString, QString>& texts, const QString& mwStProzent)
    : texts_(texts), cabinets_(core::CDbl(texts.value(kMöbel))), vat_(core::Val(mwStProzent)) {}

PartsLine PartsRows::line(int index) const {
    // at() throws for an index outside the table; a negative one turns into a huge unsigned number
    // and is caught the same way.
    const Row& row = allRows().at(std::size_t(index));
    // Reads one term in one of two ways: Val takes the leading number of the text, CDbl reads the
    // text as a number. The cabinets are applied to each term separately because a row can mix
    // counts for one cabinet with counts for all of them.
    const auto value = [&](const Term& t, bool asNumber) {
        const QString source = text(t.source);
        const double v = asNumber ? core::CDbl(source) : core::Val(source);
        return t.perCabinet ? v * cabinets_ : v;
    };
    const auto sum = [&](bool asNumber) {
        double total = 0;
        for (const Term& t : row.terms) total += value(t, asNumber);
        return total;
    };

    PartsLine line;
    switch (row.count) {
    case CountRule::Caption:
        // The text is passed on unchanged, so whatever follows the leading number is still
        // printed.
        line.countText = text(row.terms.front().source);
        line.count = core::Val(line.countText);
        break;
    case CountRule::Sum:
        // The factor is already part of the count, so priceText() must not apply it again.
        line.count = row.factor * sum(false);
        line.countText = core::formatPlain(line.count);
        break;
    case CountRule::FieldNumbers:
        if (row.testedWithoutCabinets) {
            // Adds the bare field numbers, so the row's test does not depend on the number of
            // cabinets.
            line.count = 0;
            for (const Term& t : row.terms) line.count += core::Val(text(t.source));
        } else {
            line.count = sum(false);
        }
        // The printed number is summed anew with CDbl and always includes the cabinets, while the
        // count above was read with Val.
        line.countText = core::formatPlain(sum(true));
        break;
    }
    // A zero or negative count means that the row has nothing to show.
    line.holds = line.count > 0;
    const QString caption = row.nameLabel.isEmpty() ? QString() : text(row.nameLabel);
    // The fixed name steps in both when the row has no name label and when the label's text is
    // empty.
    line.name = caption.isEmpty() ? row.name : caption;
    return line;
}

// `line` has to be what line() returned for the same index, since its count is multiplied by the
// prices of the row at `index`. Lookups that fail are noted in `prices`, which is why it is passed
// as non-const.
QString PartsRows::priceText(int index, const PartsLine& line, RowPrices& prices) const {
    const Row& row = allRows().at(std::size_t(index));
    switch (row.price) {
    // The label already holds the amount for the row, so neither the count nor the VAT is applied,
    // and the text is only brought into the common format.
    case PriceKind::Label: return core::formatAmount(core::CDbl(text(row.priceLabel)));
    case PriceKind::Fixed:
        // a pair factor multiplies the net amount before VAT is added
        return core::formatAmount(((line.count * fixedNetPrice(row.fixed)) * row.pairFactor / 100.0) * (100.0 + vat_));
    case PriceKind::PriceList: {
        double amount = 0;
        for (int article : row.articles) {
            // An article without a price adds nothing here and is named later by report(); the
            // row's other articles still count.
            if (const auto net = prices.netPrice(article)) amount += amountWithVat(line.count, *net, vat_);
        }
        return core::formatAmount(amount);
    }
    }
    return QString();
}

// Evaluates the rows afresh on each call and counts those that hold something. It touches no
// prices, so it needs no price lookup.
int PartsRows::lineCount() const {
    int count = 0;
    for (int i = 0; i < kPartsRowCount; ++i) count += line(i).holds ? 1 : 0;
    return count;
}

}  // namespace calc
