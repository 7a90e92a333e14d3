#include "calculator/partslist.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "app/companyfooter.h"
#include "app/globals.h"
#include "app/pictures.h"
#include "core/fieldrules.h"
#include "core/numbers.h"
#include "db/database.h"
#include "platform/fonts.h"
#include "platform/page.h"

namespace calc {

namespace {

// --- Page geometry (points) -------------------------------------------------

constexpr int kNameColumn = 30;
constexpr int kCountColumn = 175;
constexpr int kPriceColumn = 215;
constexpr int kColumnShift = 310;       // from the left to the right column
constexpr int kCountHeadOffset = 120;   // "Anzahl" right of "Bezeichnung"
constexpr int kPriceHeadOffset = 168;   // "Preis"
constexpr int kFirstRow = 120;
constexpr int kRowStep = 9;
constexpr int kCustomerX = 340;
// No row baseline lies below this: the footer line is at 800.
constexpr int kLowestRow = 790;
// Head line of a continuation page; its rows start 12 below it.
constexpr int kContinuationHead = 50;

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kDarkBlue(0, 0, 168);
const QColor kLightBlue(140, 140, 255);
const QColor kGreen(2, 162, 15);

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
    QString source;
    bool perCabinet = false;
};

enum class CountKind {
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

enum class PriceKind { Label, Fixed, PriceList };

struct Row {
    QString name;       // the printed name, or the layout caption of nameLabel
    QString nameLabel;  // when set, its caption is the printed name
    CountKind count = CountKind::Caption;
    std::vector<Term> terms;
    int factor = 1;
    bool testedWithoutCabinets = false;
    PriceKind price = PriceKind::Label;
    QString priceLabel;
    FixedPrice fixed = FixedPrice::Griffset;
    int pairFactor = 1;
    std::vector<int> articles;
};

Row labelRow(const QString& name, const QString& nameLabel, const QString& countSource, const QString& priceLabel) {
    Row row;
    row.name = name;
    row.nameLabel = nameLabel;
    row.count = CountKind::Caption;
    row.terms = {{countSource}};
    row.price = PriceKind::Label;
    row.priceLabel = priceLabel;
    return row;
}

Row fixedRow(const QString& name, std::vector<Term> terms, FixedPrice fixed, int factor = 1, int pairFactor = 1) {
    Row row;
    row.name = name;
    row.count = CountKind::Sum;
    row.terms = std::move(terms);
    row.factor = factor;
    row.price = PriceKind::Fixed;
    row.fixed = fixed;
    row.pairFactor = pairFactor;
    return row;
}

Row priceListRow(const QString& name, std::vector<Term> terms, std::vector<int> articles, int factor = 1) {
    Row row;
    row.name = name;
    row.count = CountKind::Sum;
    row.terms = std::move(terms);
    row.factor = factor;
    row.price = PriceKind::PriceList;
    row.articles = std::move(articles);
    return row;
}

Row fieldRow(const QString& name, const QString& nameLabel, std::vector<QString> fields, bool testedWithoutCabinets) {
    Row row;
    row.name = name;
    row.nameLabel = nameLabel;
    row.count = CountKind::FieldNumbers;
    for (const QString& f : fields) row.terms.push_back({f, true});
    row.testedWithoutCabinets = testedWithoutCabinets;
    return row;
}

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

std::vector<Term> labels(std::initializer_list<QString> names) {
    std::vector<Term> out;
    for (const QString& n : names) out.push_back({n});
    return out;
}

std::vector<Term> concat(std::initializer_list<std::vector<Term>> parts) {
    std::vector<Term> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

QString flap(const QString& size) { return QStringLiteral("LabelAnzahlKlapptüren") + size; }
QString flapLock(const QString& size) { return flap(size) + QStringLiteral("Schlossgriff"); }
QString pullOut(const QString& size) { return QStringLiteral("LabelAnzahlAusziehtüren") + size; }
QString pullOutLock(const QString& size) { return pullOut(size) + QStringLiteral("Schlossgriff"); }
QString sliding(const QString& size) { return QStringLiteral("LabelAnzahlEinschubtüren") + size; }
QString slidingLock(const QString& size) { return sliding(size) + QStringLiteral("Schlossgriff"); }
QString inlay(const QString& size) { return QStringLiteral("LabelAnzahlEinlegerahmen") + size; }

const QStringList kDoorSizes = {QStringLiteral("750_350"), QStringLiteral("750_250"), QStringLiteral("500_350"),
                                QStringLiteral("500_250")};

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
        rows.push_back(withPriceLabel(fieldRow("Schlitzrohr " + length, "LabelSchlitzrohr" + length,
                                               {"TextFieldAnzahlSchlitzrohr" + length}, true),
                                      "LabelPreisSchlitzrohr" + length));
    }
    return rows;
}

// Fronts and door fittings.
std::vector<Row> doorRows() {
    const auto front = [](const QString& s) {
        return labels({flap(s), flapLock(s), pullOut(s), pullOutLock(s)});
    };
    const auto allFlap = overSizes(flap);
    const auto allFlapLock = overSizes(flapLock);
    const auto allPullOut = overSizes(pullOut);
    const auto allPullOutLock = overSizes(pullOutLock);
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
    const std::vector<Term> extra750 = {{"TextFieldAnzahlAusziehtablar750_350", true}};
    const std::vector<Term> extra500 = {{"TextFieldAnzahlAusziehtablar500_350", true}};
    const auto pullOuts = concat({fronts750, extra750, fronts500, extra500});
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
    const auto allDoors = labels({sliding("750_350"), sliding("500_350"), slidingLock("750_350"), slidingLock("500_350")});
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
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        for (auto part : {frameRows(), doorRows(), shelfRows(), wallRows()}) out.insert(out.end(), part.begin(), part.end());
        return out;
    }();
    return rows;
}

// --- Printing -----------------------------------------------------------------

QFont pageFont(double size, bool bold, bool underline = false) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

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

class ListPrinter {
public:
    ListPrinter(platform::Page& page, const PartsListInput& in, const db::NetPriceLookup& prices)
        : page_(page), in_(in), prices_(prices) {
        withPrices_ = in.PopupMenuPreise == kMitPreisen;
        cabinets_ = core::CDbl(in.text(kMöbel));
        vat_ = core::Val(in.MwStProzent);
    }

    PartsListResult run() {
        // page set-up
        page_.setFont(pageFont(7, false));
        page_.setColor(kBlack);
        lineCount_ = lineCountOf(page_);
        rowPos_ = kFirstRow;
        rowLimit_ = rowLimitForHeight(in_.text(QStringLiteral("LabelAnzahlHöhe")));

        drawFrame();
        const auto& rows = allRows();
        for (std::size_t i = 0; i < rows.size(); ++i) printRow(rows[i], i + 1 == rows.size());
        drawTotals();
        drawCabinetSketch(page_, in_, lineCount_);
        result_.pages = page_.pageNumber();
        return result_;
    }

private:
    // The whole part of 672 / the text height of the page's current font.
    static int lineCountOf(const platform::Page& page) {
        const double h = page.textHeight();
        return h > 0 ? int(672.0 / h) : 0;
    }

    // Letterhead, list head, date, furniture number, colour, customer block,
    // number of pieces and footer.
    void drawFrame() {
        double h = 30;
        const int x0 = kNameColumn;

        page_.setFont(pageFont(8, true));
        if (QImage* logo = app::pictures::Logotest6()) page_.drawImage(QRectF(92.5, 8, 360, 140), *logo, QRectF(0, 0, 640, 250));

        page_.setFont(pageFont(8, true));
        page_.setColor(kDarkBlue);
        drawHeads(x0, h + 75);

        const QStringList nameLines = customerNameLines();
        const int lineCountOfName = nameLines.size();

        page_.setColor(kBlack);
        page_.drawText(kCustomerX, h + 75, in_.TextFieldDatum);
        page_.drawText(x0 + 440, h + 75, QStringLiteral("Möbelnr.  ") + in_.TextFieldMoebelnummer);
        page_.drawText(x0 + 440, h + 99, in_.ComboBoxFarbe);
        h -= 48;

        page_.setColor(kGrey);
        setSize(page_, 9);
        if (!core::firstLine(in_.TextFieldKundenname).trimmed().isEmpty())
            page_.drawText(kCustomerX, h + 150, QStringLiteral("Lieferadresse"));

        page_.setFont(pageFont(8, false));
        const QString town = in_.TextFieldPostleitzahl + QLatin1Char(' ') + in_.TextFieldOrt;
        if (lineCountOfName == 1) {
            page_.drawText(kCustomerX, h + 170, nameLines.join(QLatin1Char('\n')));
            page_.drawText(kCustomerX, h + 181, in_.TextFieldAdresse);
            page_.drawText(kCustomerX, h + 192, town);
            page_.drawText(kCustomerX, h + 203, in_.TextFieldTelefon);
            secondHead_ = int(h + 227);
        } else if (lineCountOfName >= 2) {
            // Names of more than two lines push the address down by their
            // further lines.
            const int extra = int(std::ceil((lineCountOfName - 2) * page_.textHeight()));
            page_.drawText(kCustomerX, h + 170, nameLines.join(QLatin1Char('\n')));
            h -= 3;
            page_.drawText(kCustomerX, h + 192 + extra, in_.TextFieldAdresse);
            page_.drawText(kCustomerX, h + 201 + extra, town);
            page_.drawText(kCustomerX, h + 210 + extra, in_.TextFieldTelefon);
            secondHead_ = int(h + 238 + extra);
        }

        page_.setColor(kBlack);
        h += 24;
        setBold(page_, true);
        const double piecesY = lineCountOfName <= 1 ? h + 111 : h + 114;
        page_.drawText(x0 + 440, piecesY, QStringLiteral("Anzahl Möbel"));
        page_.drawText(x0 + 490, piecesY, in_.text(kMöbel));
        setBold(page_, false);

        drawFooter();
    }

    QStringList customerNameLines() const {
        QString name = in_.TextFieldKundenname;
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
        const app::CompanyFooter footer{in_.FirmenName, in_.FirmenEmail, in_.FirmenTelefon, in_.FirmenMobile,
                                        in_.FirmenWebSeite};
        app::drawCompanyFooter(page_, footer, {pageFont(8, false), pageFont(12, false), 545});
    }

    // --- rows ---

    double termValue(const Term& t, bool asNumber) const {
        const QString text = in_.text(t.source);
        const double v = asNumber ? core::CDbl(text) : core::Val(text);
        return t.perCabinet ? v * cabinets_ : v;
    }

    double sumOfTerms(const Row& row, bool asNumber) const {
        double sum = 0;
        for (const Term& t : row.terms) sum += termValue(t, asNumber);
        return sum;
    }

    struct RowValues {
        double test = 0;
        double count = 0;  // the count that prices the row
        QString countText;
    };

    RowValues valuesOf(const Row& row) const {
        RowValues v;
        switch (row.count) {
        case CountKind::Caption:
            v.countText = in_.text(row.terms.front().source);
            v.test = core::Val(v.countText);
            v.count = v.test;
            break;
        case CountKind::Sum:
            v.test = row.factor * sumOfTerms(row, false);
            v.count = v.test;
            v.countText = core::formatPlain(v.count);
            break;
        case CountKind::FieldNumbers:
            if (row.testedWithoutCabinets) {
                v.test = 0;
                for (const Term& t : row.terms) v.test += core::Val(in_.text(t.source));
            } else {
                v.test = sumOfTerms(row, false);
            }
            v.count = v.test;
            v.countText = core::formatPlain(sumOfTerms(row, true));
            break;
        }
        return v;
    }

    QString nameOf(const Row& row) const {
        const QString caption = row.nameLabel.isEmpty() ? QString() : in_.text(row.nameLabel);
        return caption.isEmpty() ? row.name : caption;
    }

    QString priceTextOf(const Row& row, double count) {
        switch (row.price) {
        case PriceKind::Label: return core::formatAmount(core::CDbl(in_.text(row.priceLabel)));
        case PriceKind::Fixed:
            // a pair factor multiplies the net amount before VAT is added
            return core::formatAmount(((count * fixedNetPrice(row.fixed)) * row.pairFactor / 100.0) * (100.0 + vat_));
        case PriceKind::PriceList: {
            double amount = 0;
            for (int article : row.articles) {
                if (const auto net = netPrice(article)) amount += amountWithVat(count, *net, vat_);
            }
            return core::formatAmount(amount);
        }
        }
        return QString();
    }

    std::optional<double> netPrice(int article) {
        std::optional<double> net;
        try {
            if (prices_) net = prices_(article);
        } catch (const db::Error& e) {
            if (result_.databaseError.isEmpty()) result_.databaseError = e.message();
        } catch (const std::exception& e) {
            if (result_.databaseError.isEmpty()) result_.databaseError = QString::fromLocal8Bit(e.what());
        }
        if (!net && !result_.unpricedArticles.contains(article)) result_.unpricedArticles << article;
        return net;
    }

    void printRow(const Row& row, bool last) {
        const RowValues v = valuesOf(row);
        if (v.test > 0) {
            if (second_ && rowPos_ > kLowestRow) continuePage();
            page_.setColor(kBlack);
            page_.drawText(nameColumn_, rowPos_, nameOf(row));
            page_.setColor(kGrey);
            page_.drawTextRightAligned(countColumn_, rowPos_, v.countText);
            page_.setColor(kBlack);
            if (withPrices_) {
                page_.setColor(kLightBlue);
                page_.drawTextRightAligned(priceColumn_, rowPos_, priceTextOf(row, v.count));
                page_.setColor(kBlack);
            }
        } else {
            rowPos_ -= kRowStep;
        }
        if (last) return;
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
        rowPos_ = kContinuationHead + 12;
    }

    // --- totals ---

    void drawTotals() {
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
    const db::NetPriceLookup& prices_;
    PartsListResult result_;
    bool withPrices_ = false;
    double cabinets_ = 0;
    double vat_ = 0;
    int lineCount_ = 0;
    int rowPos_ = kFirstRow;
    int rowLimit_ = 0;
    int nameColumn_ = kNameColumn;
    int countColumn_ = kCountColumn;
    int priceColumn_ = kPriceColumn;
    bool second_ = false;
    int secondHead_ = 156;
};

// --- Sketch -------------------------------------------------------------------

}  // namespace

// --- Public -------------------------------------------------------------------

const QStringList& partsListTextNames() {
    static const QStringList names = [] {
        QStringList out;
        const auto add = [&out](const QString& n) {
            if (!n.isEmpty() && !out.contains(n)) out << n;
        };
        for (const Row& row : allRows()) {
            add(row.nameLabel);
            for (const Term& t : row.terms) add(t.source);
            add(row.priceLabel);
        }
        for (const char* n : {"TextFieldAnzahlMöbel", "LabelAnzahlHöhe", "LabelAnzahlBreite", "LabelPreisTotal",
                              "LabelProzentAnzeige"})
            add(QString::fromUtf8(n));
        return out;
    }();
    return names;
}

const QList<FixedPriceEntry>& fixedPrices() { return kFixedPrices; }

double fixedNetPrice(FixedPrice article) {
    for (const FixedPriceEntry& e : kFixedPrices) {
        if (e.article == article) return e.netPrice;
    }
    return 0;
}

double amountWithVat(double count, double netUnitPrice, double vatPercent) {
    return ((count * netUnitPrice) / 100.0) * (100.0 + vatPercent);
}

double containedVat(double gross, double vatPercent) {
    if (100.0 + vatPercent == 0) return 0;
    return gross * vatPercent / (100.0 + vatPercent);
}

int rowLimitForHeight(const QString& heightCaption) {
    const int limit = int((813.0 - core::Val(heightCaption) / 6.46) / 2.0 + 210.0 - 24.0);
    // a row of the left column never runs past the footer
    return std::min(limit, kLowestRow - kRowStep + 1);
}

PartsListResult drawPartsList(platform::Page& page, const PartsListInput& input, const db::NetPriceLookup& prices) {
    ListPrinter printer(page, input, prices);
    return printer.run();
}

void drawCabinetSketch(platform::Page& page, const PartsListInput& in, int lineCount,
                       const drawing::AfterCell& afterCell) {
    auto& g = app::globals();
    drawing::ExtentsRef extents{g.SummeBreite, g.SummeHöhe, g.LetzteZellenBreite, g.LetzteZellenHöhe};
    const drawing::FrontScope scope(extents);
    page.setColor(QColor(0, 0, 0));
    if (core::Val(in.text(QStringLiteral("LabelPreisTotal"))) <= 0) return;

    const drawing::CabinetFront front{in.grid, in.flags, in.Füsse};
    // the list prints its own window's cabinet: that window places it
    drawing::Placement placement;
    placement.window =
        drawing::OuterDimensions{in.text(QStringLiteral("LabelAnzahlBreite")), in.text(QStringLiteral("LabelAnzahlHöhe"))};
    const auto top = std::int64_t(lineCount - double(drawing::frontHeight(in.grid, drawing::Medium::Print)) / 2.0 + 75);
    page.paint([&](QPainter& painter) {
        drawing::drawFront(painter, drawing::Medium::Print, front, placement, top, extents, afterCell);
    });
}

}  // namespace calc
