/*
 * Prices a calculation from a table of 53 lines that is built once and kept in static storage.
 * computeLinePrices takes a line's articles, adds up their prices through the lookup, multiplies
 * by the count from the input and adds VAT. Amounts are stored by position in that table, while
 * the total and the captions go through a second order of labels, which lineIndex leads back to
 * the positions. Rearranging the table therefore also touches the numbers written into
 * makeLabelOrder.
 */
#include "cabinet/pricing.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <algorithm>
#include <set>
#include <utility>

#include "core/numbers.h"

namespace calc {

// ---------------------------------------------------------------- the lines

namespace {

// The parts shared by several door kinds.
std::vector<ArticlePart> join(std::initializer_list<std::vector<ArticlePart>> groups) {
    std::vector<ArticlePart> out;
    for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
}

// These lists are filled during static initialisation, and makeLines copies them into the table on
// the first call of priceLines(). That first call must not come from another file's static
// initialiser, where the lists could still be empty.
const std::vector<ArticlePart> kFlapFittings{{18444, 2}, {18450, 2}, {18472, 1}};
const std::vector<ArticlePart> kPullOutFittings{{18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}, {18475, 1}};
// The same articles as kPullOutFittings without 18475, which goes only into the pull-out doors.
const std::vector<ArticlePart> kShelfRunners{{18453, 1}, {18454, 1}, {14108, 1}, {14109, 1}, {18477, 1}};
const std::vector<ArticlePart> kSlidingGuides{{14998, 1}, {14999, 1}};
constexpr ArticlePart kHandle{14131, 1};
constexpr ArticlePart kLockHandle{14262, 1};
constexpr ArticlePart kLockFixing{15355, 1};

// A flap door of the front: plain or lockable.
std::vector<ArticlePart> flapDoor(int front, bool lockable) {
    // For front 14263 the plain door gives 14263 and 14131 once, 18444 and 18450 twice and 18472
    // once. The lockable one has 14262 in place of 14131 and 15355 at the end.
    if (!lockable) return join({{{front, 1}, kHandle}, kFlapFittings});
    return join({{{front, 1}, kLockHandle}, kFlapFittings, {kLockFixing}});
}

// A pull-out door: a front, its handle and the pull-out shelf of its width.
std::vector<ArticlePart> pullOutDoor(int front, int shelf, bool lockable) {
    const std::vector<ArticlePart> shelfPart{{shelf, 1}};
    if (!lockable) return join({{{front, 1}, kHandle}, shelfPart, kPullOutFittings});
    return join({{{front, 1}, kLockHandle}, shelfPart, kPullOutFittings, {kLockFixing}});
}

// A sliding door: door, two lifters, guides, handle set, shelf, accessories.
// The lockable one keeps every part, takes 14190 off and adds the lock handle.
std::vector<ArticlePart> slidingDoor(int door, int lifter, int shelf, bool lockable) {
    if (!lockable)
        return join({{{door, 1}, {lifter, 2}}, kSlidingGuides, {{15024, 1}, {shelf, 1}, {15234, 1}}});
    // 14190 is not among the parts before it: the factor -1 lowers the piece price by its list
    // price, and without a price for 14190 the whole door stays unpriced. The order differs from
    // the plain door's; it decides the last bits of the floating-point sum, so keep it when
    // editing.
    return join({{{door, 1}, {lifter, 2}}, kSlidingGuides, {{shelf, 1}, {15234, 1}, {15024, 1}, {14190, -1}, kLockHandle}});
}

// The suffix ends both names: "750_350" with the prefix "LabelAnzahl" gives LabelPreis750_350 and
// LabelAnzahl750_350. An empty prefix leaves the bare suffix as the count name, which the four
// shelf kinds use.
PriceLine line(const char16_t* suffix, const char16_t* countPrefix, std::vector<ArticlePart> parts) {
    const QString s = QString::fromUtf16(suffix);
    return {QStringLiteral("LabelPreis") + s, QString::fromUtf16(countPrefix) + s, false, std::move(parts)};
}

PriceLine single(const char16_t* suffix, int article) { return line(suffix, u"LabelAnzahl", {{article, 1}}); }

// The true sends computeLinePrices to the text fields of the input instead of its count function.
// The field is picked there by the ending of the count name, so the length has to stay last in it.
PriceLine slotted(const char16_t* length, int article) {
    const QString s = QStringLiteral("Schlitzrohr") + QString::fromUtf16(length);
    return {QStringLiteral("LabelPreis") + s, QStringLiteral("TextFieldAnzahl") + s, true, {{article, 1}}};
}

// Positions matter here: LinePrices::amounts is indexed by them, and makeLabelOrder picks lines by
// number. The number of lines must equal kPriceLineCount, because amounts has exactly that many
// places and computeLinePrices writes by line index without a check.
std::vector<PriceLine> makeLines() {
    constexpr int kFront750_350 = 14263, kFront750_250 = 14264, kFront500_350 = 14266, kFront500_250 = 16655;
    constexpr int kShelf750 = 11103, kShelf500 = 13518;
    return {
        single(u"750er", 10741),
        single(u"500er", 10738),
        single(u"350er", 10736),
        single(u"250er", 10734),
        single(u"Konnektoren", 12451),
        single(u"Kugeln", 10751),
        single(u"Nivelierfüsse", 15167),
        line(u"LenkrolleWeich", u"TextFieldAnzahl", {{10762, 1}}),
        line(u"LenkrolleHart", u"TextFieldAnzahl", {{10761, 1}}),
        line(u"LenkrolleWeichArr", u"TextFieldAnzahl", {{12067, 1}}),
        line(u"LenkrolleHartArr", u"TextFieldAnzahl", {{12066, 1}}),
        single(u"750_350", 11207),
        single(u"750_350ver", 11360),
        single(u"750_250", 11213),
        single(u"500_350", 11208),
        single(u"500_350ver", 13607),
        single(u"500_250", 11214),
        single(u"350_350A", 11211),
        single(u"350_350I", 11212),
        single(u"350_250A", 11217),
        single(u"350_250I", 11218),
        line(u"Klapptüren750_350", u"LabelAnzahl", flapDoor(kFront750_350, false)),
        line(u"Klapptüren750_350Schlossgriff", u"LabelAnzahl", flapDoor(kFront750_350, true)),
        line(u"Einschubtüren750_350", u"LabelAnzahl", slidingDoor(15020, 15019, 11366, false)),
        line(u"Einschubtüren750_350Schlossgriff", u"LabelAnzahl", slidingDoor(15020, 15019, 11366, true)),
        line(u"Einschubtüren500_350", u"LabelAnzahl", slidingDoor(15426, 15427, 15430, false)),
        line(u"Einschubtüren500_350Schlossgriff", u"LabelAnzahl", slidingDoor(15426, 15427, 15430, true)),
        line(u"Klapptüren750_250", u"LabelAnzahl", flapDoor(kFront750_250, false)),
        line(u"Klapptüren750_250Schlossgriff", u"LabelAnzahl", flapDoor(kFront750_250, true)),
        line(u"Klapptüren500_350", u"LabelAnzahl", flapDoor(kFront500_350, false)),
        line(u"Klapptüren500_350Schlossgriff", u"LabelAnzahl", flapDoor(kFront500_350, true)),
        line(u"Klapptüren500_250", u"LabelAnzahl", flapDoor(kFront500_250, false)),
        line(u"Klapptüren500_250Schlossgriff", u"LabelAnzahl", flapDoor(kFront500_250, true)),
        line(u"Ausziehtüren750_350", u"LabelAnzahl", pullOutDoor(kFront750_350, kShelf750, false)),
        line(u"Ausziehtüren750_350Schlossgriff", u"LabelAnzahl", pullOutDoor(kFront750_350, kShelf750, true)),
        line(u"Ausziehtüren750_250", u"LabelAnzahl", pullOutDoor(kFront750_250, kShelf750, false)),
        line(u"Ausziehtüren750_250Schlossgriff", u"LabelAnzahl", pullOutDoor(kFront750_250, kShelf750, true)),
        line(u"Ausziehtüren500_350", u"LabelAnzahl", pullOutDoor(kFront500_350, kShelf500, false)),
        line(u"Ausziehtüren500_350Schlossgriff", u"LabelAnzahl", pullOutDoor(kFront500_350, kShelf500, true)),
        line(u"Ausziehtüren500_250", u"LabelAnzahl", pullOutDoor(kFront500_250, kShelf500, false)),
        line(u"Ausziehtüren500_250Schlossgriff", u"LabelAnzahl", pullOutDoor(kFront500_250, kShelf500, true)),
        single(u"Hängeregister", 10853),
        line(u"Einlegerahmen750_350", u"LabelAnzahl", {{16785, 2}, {16791, 2}}),
        line(u"Einlegerahmen750_250", u"LabelAnzahl", {{16786, 2}, {16792, 2}}),
        line(u"Einlegerahmen500_350", u"LabelAnzahl", {{16785, 2}, {16794, 2}}),
        line(u"Einlegerahmen500_250", u"LabelAnzahl", {{16786, 2}, {16795, 2}}),
        line(u"Zwischentablar750_350", u"", {{11139, 1}, {11140, 1}}),
        line(u"Zwischentablar500_350", u"", {{16651, 1}, {11140, 1}}),
        line(u"Ausziehtablar750_350", u"", join({{{kShelf750, 1}}, kShelfRunners})),
        line(u"Ausziehtablar500_350", u"", join({{{kShelf500, 1}}, kShelfRunners})),
        slotted(u"750", 12488),
        slotted(u"500", 12487),
        slotted(u"350", 12485),
    };
}

QStringList makeLabelOrder() {
    // Single parts and panels as priced, then the doors grouped by kind, the
    // inlay frames, hanging files, shelves and slotted tubes.
    const auto& lines = priceLines();
    // The groups add up to 21 + 12 + 8 + 4 + 1 + 7 = 53 labels, one for each line.
    // computeLinePrices sums over this list, so a label left out would be missing from the total
    // and one listed twice would count twice.
    QStringList order;
    for (int i = 0; i <= 20; ++i) order << lines[i].priceLabel;
    for (const char16_t* suffix :
         {u"Klapptüren750_350", u"Klapptüren750_350Schlossgriff", u"Klapptüren750_250", u"Klapptüren750_250Schlossgriff",
          u"Klapptüren500_350", u"Klapptüren500_350Schlossgriff", u"Klapptüren500_250", u"Klapptüren500_250Schlossgriff",
          u"Einschubtüren750_350", u"Einschubtüren750_350Schlossgriff", u"Einschubtüren500_350",
          u"Einschubtüren500_350Schlossgriff"})
        order << QStringLiteral("LabelPreis") + QString::fromUtf16(suffix);
    for (int i = 33; i <= 40; ++i) order << lines[i].priceLabel;  // pull-out doors
    for (int i = 42; i <= 45; ++i) order << lines[i].priceLabel;  // inlay frames
    order << lines[41].priceLabel;                                // hanging files
    for (int i = 46; i < kPriceLineCount; ++i) order << lines[i].priceLabel;
    return order;
}

// The hash is built from priceLines() on the first call and kept. A label that no line carries
// gives -1, which amount() turns into 0.
int lineIndex(const QString& priceLabel) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& lines = priceLines();
        for (int i = 0; i < int(lines.size()); ++i) h.insert(lines[i].priceLabel, i);
        return h;
    }();
    return index.value(priceLabel, -1);
}

}  // namespace

const std::vector<PriceLine>& priceLines() {
    static const std::vector<PriceLine> lines = makeLines();
    return lines;
}

// The set both sorts and drops repeats: 14131, part of every plain flap and pull-out door, comes
// out once.
std::vector<int> pricedArticleNumbers() {
    std::set<int> numbers;
    for (const auto& l : priceLines())
        for (const auto& p : l.parts) numbers.insert(p.article);
    return {numbers.begin(), numbers.end()};
}

const QStringList& priceLabelOrder() {
    static const QStringList order = makeLabelOrder();
    return order;
}

// One unpriced article makes the whole result nullopt, so a partial sum never gets out. Factors
// are plain multipliers: an article at 10 taken twice and one at 4 taken -1 times give 16.
std::optional<double> piecePrice(const PriceLine& line, db::PriceLookup& prices) {
    double sum = 0;
    bool complete = true;
    for (const auto& part : line.parts) {
        // every part is asked for, so that one report names all that are missing
        const auto p = prices.piecePrice(part.article);
        if (!p) {
            complete = false;
            continue;
        }
        sum += part.factor == 1 ? *p : part.factor * *p;
    }
    if (!complete) return std::nullopt;
    return sum;
}

// For 2 pieces at 50 and 8 percent VAT: 100 / 100 = 1, times 108 = 108. Regrouping the factors is
// equal on paper but can change the last bits of the double and so a rounded cent.
double linePrice(double count, double piecePrice, double vatPercent) {
    return ((count * piecePrice) / 100) * (100 + vatPercent);
}

// 0.0 stands both for an unknown label and for a line that could not be priced; callers cannot
// tell the two apart here.
double LinePrices::amount(const QString& priceLabel) const {
    const int i = lineIndex(priceLabel);
    return i < 0 ? 0.0 : amounts[std::size_t(i)];
}

// Rounding is done per caption, so the shown amounts need not add up to the shown total: two
// amounts of 1.004 appear as 1.00 each, their total of 2.008 as 2.01.
QList<QPair<QString, QString>> LinePrices::labelTexts() const {
    QList<QPair<QString, QString>> texts;
    for (const auto& label : priceLabelOrder()) texts.append({label, core::formatAmount(amount(label))});
    texts.append({QStringLiteral("LabelPreisTotal"), core::formatAmount(total)});
    texts.append({QStringLiteral("LabelProzentAnzeige"), core::formatAmount(percentage)});
    return texts;
}

// Fills the amounts first and sums them afterwards in label order. The count is read only once a
// piece price was found, so input.count is not called for an unpriced line; it must be set, since
// calling an empty std::function throws.
LinePrices computeLinePrices(const PricingInput& input, db::PriceLookup& prices) {
    LinePrices out;
    const auto& lines = priceLines();
    const double vat = core::Val(input.mwStProzent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const auto piece = piecePrice(l, prices);
        if (!piece) continue;  // stays 0; the lookup reports it
        if (l.slottedTube) {
            // The 350 field is the fallback: a slotted line with any other ending would take its
            // count from there.
            const QString& field = l.countName.endsWith(QLatin1String("750"))   ? input.schlitzrohr750
                                   : l.countName.endsWith(QLatin1String("500")) ? input.schlitzrohr500
                                                                                : input.schlitzrohr350;
            // slotted tubes per cabinet times cabinets, not cut to whole pieces
            const double count = core::Val(field) * core::Val(input.anzahlMöbel);
            // With 1.5 tubes per cabinet and 3 cabinets, 4.5 tubes are priced.
            out.amounts[i] = linePrice(count, *piece, vat);
        } else {
            out.amounts[i] = linePrice(double(input.count(l.countName)), *piece, vat);
        }
    }
    for (const auto& label : priceLabelOrder()) out.total += out.amount(label);
    // A total of 200 and an entry of 10 give 20. The total already contains VAT, so this amount
    // does too.
    out.percentage = (out.total / 100) * core::Val(input.prozentEingabe);
    return out;
}

}  // namespace calc
