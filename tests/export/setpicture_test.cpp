// The set picture drawn on a recording page: its height, the line count it
// shares with the printed parts list, the list in one or two columns, the
// price summary, and the cabinet front with the panel boxes laid out on it.
#include <QMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cabinet/partsrows.h"
#include "export/setpicturedrawing.h"
#include "platform/page.h"

namespace {

using calc::kMitPreisen;
using calc::kNurProzentpreise;
using calc::kOhnePreise;
using orderexport::PlacedSetBox;
using orderexport::SetPictureResult;
using platform::RecordingPage;

// A window before any calculation: every count "0", one cabinet.
calc::PartsListInput freshInput(const QString& mode = kMitPreisen) {
    calc::PartsListInput in;
    // The prefix of a name picks its start text: "LabelPreis" gives "0.00", a count or text field
    // gives "0". A name with another prefix gets no entry from the loop, which is why the percent
    // display is set by hand below.
    for (const QString& name : calc::partsListTextNames()) {
        if (name.startsWith("LabelPreis")) in.texts[name] = "0.00";
        else if (name.startsWith("LabelAnzahl") || name.startsWith("TextField")) in.texts[name] = "0";
    }
    // Has to come after the loop, whose "TextField" branch would put the cabinet count back to
    // "0". With no cabinet a pull-out shelf brings no rows, as the line count cases show.
    in.texts["TextFieldAnzahlMöbel"] = "1";
    in.texts["LabelProzentAnzeige"] = "0.00";
    in.PopupMenuPreise = mode;
    // The expected amounts rest on this rate. Two pieces at 10 net show 2 x 10 x 1.081 = 21.62,
    // and a total of 500.00 contains 500 x 8.1 / 108.1 = 37.47.
    in.MwStProzent = "8.1";
    return in;
}

// Keeps the page, the result and the extents of one drawing together. The tests look at items
// through pointers got from the page, so they hold the Drawn in a local variable for as long as
// they use them.
struct Drawn {
    RecordingPage page{QSizeF(739, 1022)};
    SetPictureResult result;
    drawing::RunningExtents extents;
};

// Draws with a price list of these net prices (none: no database).
std::unique_ptr<Drawn> draw(const calc::PartsListInput& in, const QMap<int, double>* netPrices = nullptr,
                            std::vector<int>* asked = nullptr) {
    auto d = std::make_unique<Drawn>();
    drawing::Placement placement;
    placement.SetNameBildAktiv = true;
    placement.ZeichenZusatzY = orderexport::kZeichenZusatzY;
    std::optional<calc::RowPrices> prices;
    // A null map and an empty one mean different things. Null leaves the optional unset, and the
    // drawing then has no list and no summary, just the front. An empty map still gives the list,
    // but no article has a price.
    if (netPrices) {
        prices.emplace([netPrices, asked](int article) -> std::optional<double> {
            // Noted before the lookup, so articles without a price are recorded too. The order of
            // the entries is the order in which the drawing asks.
            if (asked) asked->push_back(article);
            if (!netPrices->contains(article)) return std::nullopt;
            return netPrices->value(article);
        });
    }
    d->result = orderexport::drawSetPicture(d->page, in, placement, prices ? &*prices : nullptr, d->extents.ref());
    return d;
}

// An empty price list rather than a missing one: passing its address gets the list drawn, with
// each article lookup answered by "no price".
const QMap<int, double> kNoPrices;

// The texts drawn in a colour, in drawing order.
std::vector<RecordingPage::Item> textsIn(const RecordingPage& page, const QColor& colour) {
    // Keeps the drawing order, which the tests rely on when they take the i-th count or amount as
    // belonging to the i-th row. Colours must match exactly.
    std::vector<RecordingPage::Item> out;
    for (const auto& item : page.texts()) {
        if (item.color == colour) out.push_back(item);
    }
    return out;
}

const QColor kBlack(0, 0, 0);
// Shared by the counts in the list and the captions of the summary, so a search by this colour
// alone finds both.
const QColor kGrey(128, 128, 128);
const QColor kHeadColour(0, 0, 168);
const QColor kPrice(140, 140, 255);
const QColor kPercent(2, 162, 15);

// Counts and amounts are aligned to the right, so their x position changes with the text and its
// width. Comparing the right edge keeps the expected numbers free of font metrics.
double rightEnd(const RecordingPage::Item& item) { return item.position.x() + item.width; }

// ---- Height and line count ------------------------------------------------

TEST(SetPictureHeight, FollowsRowsLinesAndPriceMode) {
    struct Case {
        std::vector<const char*> rows;  // from row 1 up
        int lines;
        QString mode;
        int height;
    };
    // Each 350er row adds 73 and a 250er row 52, each line adds 7.5, and the price mode adds 134,
    // 122 or 110. The first case is 73 + 73 + 52 + 7 x 7.5 + 134 = 384.5, cut to 384. Six 350er
    // rows with 60 lines give 438 + 450 + 134 = 1022, exactly the height of the recording page.
    const Case cases[] = {
        {{"350er", "350er", "250er"}, 7, kMitPreisen, 384},  // 384.5 cut
        {{"350er", "350er", "250er"}, 8, kMitPreisen, 392},
        {{}, 0, kOhnePreise, 110},
        {{"350er", "350er", "350er", "350er", "350er", "350er"}, 60, kMitPreisen, 1022},
        {{"350er"}, 0, kNurProzentpreise, 73 + 122},
        {{"350er", " ", "350"}, 0, kOhnePreise, 73 + 110},  // a blank or typed height adds nothing
    };
    for (const Case& c : cases) {
        calc::GridTexts grid;
        // Rows beyond the list of a case are set to a blank, so all six have a defined text and
        // the blank ones add no height.
        for (int row = 1; row <= 6; ++row) grid.rowHeight(row) = row <= int(c.rows.size()) ? c.rows[row - 1] : " ";
        EXPECT_EQ(orderexport::setPictureHeight(grid, c.lines, c.mode), c.height) << c.lines << " " << c.mode.toStdString();
    }
}

TEST(SetPictureLineCount, RowsWhoseCountIsAboveZero) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> texts;
        int lines;
    };
    // One door brings several rows, because its fittings are listed as well. Half a castor still
    // makes a row, since the count need only be above zero; a negative count or a text that is no
    // number makes none. In the last case the two door kinds add up to 2 - 2 = 0, which drops the
    // rows that depend on their sum while three others stay.
    const Case cases[] = {
        {"fresh window", {}, 0},
        {"one lockable flap door 750x350", {{"LabelAnzahlKlapptüren750_350Schlossgriff", "1"}}, 6},
        {"one sliding door", {{"LabelAnzahlEinschubtüren750_350", "1"}}, 6},
        {"one lockable sliding door", {{"LabelAnzahlEinschubtüren750_350Schlossgriff", "1"}}, 7},
        {"one pull-out shelf", {{"TextFieldAnzahlAusziehtablar750_350", "1"}}, 4},
        {"one pull-out shelf, no cabinet", {{"TextFieldAnzahlAusziehtablar750_350", "1"}, {"TextFieldAnzahlMöbel", "0"}}, 0},
        {"slotted tubes count per cabinet", {{"TextFieldAnzahlSchlitzrohr750", "2"}, {"TextFieldAnzahlMöbel", "0"}}, 1},
        {"half a castor", {{"TextFieldAnzahlLenkrolleWeich", "0.5"}}, 1},
        {"negative or no number", {{"TextFieldAnzahlLenkrolleWeich", "-4"}, {"LabelAnzahl750er", "x"}}, 0},
        {"a sum cancelled out", {{"LabelAnzahlKlapptüren750_350", "2"}, {"LabelAnzahlAusziehtüren750_350", "-2"}}, 3},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no count is carried over into the next one.
        calc::PartsListInput in = freshInput();
        for (const auto& [name, text] : c.texts) in.texts[name] = text;
        EXPECT_EQ(calc::PartsRows(in.texts, in.MwStProzent).lineCount(), c.lines) << c.what;
    }
    // Every count above zero: all 60 rows.
    calc::PartsListInput all = freshInput();
    // Sets all count texts, but leaves prices and other texts as they are. The resulting 60 is the
    // most lines the list can have and is the number used in the tallest height case.
    for (const QString& name : calc::partsRowTextNames()) {
        if (name.startsWith("LabelAnzahl") || name.startsWith("TextFieldAnzahl")) all.texts[name] = "1";
    }
    EXPECT_EQ(calc::PartsRows(all.texts, all.MwStProzent).lineCount(), 60);
}

// ---- The list -------------------------------------------------------------

TEST(SetPictureList, ColumnLimitsByLineCountAndMode) {
    // The limit is 7.5 per line plus a start that depends on the mode: 15 without prices, 70 with
    // prices, 40 with percent prices. For 20 lines that is 150 + 15 = 165, 150 + 70 = 220 and 150
    // + 40 = 190.
    EXPECT_EQ(orderexport::columnSwitchY(0, kOhnePreise), 15);
    EXPECT_EQ(orderexport::columnSwitchY(0, kMitPreisen), 70);
    EXPECT_EQ(orderexport::columnSwitchY(0, kNurProzentpreise), 40);
    EXPECT_EQ(orderexport::columnSwitchY(20, kOhnePreise), 165);
    EXPECT_EQ(orderexport::columnSwitchY(20, kMitPreisen), 220);
    EXPECT_EQ(orderexport::columnSwitchY(20, kNurProzentpreise), 190);
    EXPECT_EQ(orderexport::columnSwitchY(7, kMitPreisen), 122);  // 122.5 cut
}

// 20 rows: the first column takes the rows up to the first line at or below
// the limit, the second the rest, one pixel higher up.
TEST(SetPictureList, TwentyRowsBreakIntoTheSecondColumn) {
    struct Case {
        QString mode;
        int firstColumnRows;
        double secondX;
        double secondCountEnd;
    };
    // Rows stand at 40, 55, 70 and so on. Without prices the limit is 165: the ninth row at 160 is
    // above it, the tenth at 175 is past it, so ten rows stay. With prices the thirteenth row
    // lands on the limit of 220 exactly and is the last one; with percent prices the eleventh does
    // so at 190.
    for (const Case& c : {Case{kOhnePreise, 10, 460, 685}, Case{kMitPreisen, 13, 400, 625},
                          Case{kNurProzentpreise, 11, 400, 625}}) {
        calc::PartsListInput in = freshInput(c.mode);
        // Each of these counts makes one row of its own. Door counts are left out on purpose, as
        // they would bring in rows for fittings and spoil the total of 20.
        const char* twenty[] = {"LabelAnzahl750er", "LabelAnzahl500er", "LabelAnzahl350er", "LabelAnzahl250er",
                                "LabelAnzahlKonnektoren", "LabelAnzahlKugeln", "LabelAnzahlNivelierfüsse",
                                "LabelAnzahl750_350", "LabelAnzahl750_250", "LabelAnzahl500_350",
                                "LabelAnzahl500_250", "LabelAnzahl350_350A", "LabelAnzahl350_350I",
                                "LabelAnzahl350_250A", "LabelAnzahl350_250I", "LabelAnzahl750_350ver",
                                "LabelAnzahl500_350ver", "TextFieldAnzahlLenkrolleWeich",
                                "TextFieldAnzahlLenkrolleHart", "TextFieldAnzahlLenkrolleWeichArr"};
        for (const char* name : twenty) in.texts[name] = "12";
        const auto d = draw(in, &kNoPrices);
        EXPECT_EQ(d->result.lineCount, 20);
        const auto counts = textsIn(d->page, kGrey);
        std::vector<RecordingPage::Item> rows;
        // The summary captions are grey as well, so the counts are picked out by their text. No
        // other count differs from "12" here.
        std::copy_if(counts.begin(), counts.end(), std::back_inserter(rows),
                     [](const auto& item) { return item.text == "12"; });
        // Stops here on a wrong number, since the loop below indexes all 20 entries.
        ASSERT_EQ(rows.size(), 20u) << c.mode.toStdString();
        for (int i = 0; i < 20; ++i) {
            const bool first = i < c.firstColumnRows;
            // The second column restarts at 39 instead of 40, so its rows never share a y with
            // those of the first column.
            const double y = first ? 40 + 15 * i : 39 + 15 * (i - c.firstColumnRows);
            EXPECT_EQ(rows[i].position.y(), y) << c.mode.toStdString() << " row " << i;
            EXPECT_EQ(rightEnd(rows[i]), first ? 255 : c.secondCountEnd) << c.mode.toStdString() << " row " << i;
        }
        const auto heads = d->page.findTexts("Bezeichnung");
        ASSERT_EQ(heads.size(), 2u);
        EXPECT_EQ(heads[0].position, QPointF(30, 20));
        EXPECT_EQ(heads[1].position, QPointF(c.secondX, 20));
        EXPECT_EQ(heads[1].color, kHeadColour);
        EXPECT_TRUE(heads[1].font.bold());
        EXPECT_EQ(d->page.findTexts("Anzahl").back().position.x(), c.secondX + 182);
        // the price column ends at 685 too
        const auto prices = d->page.findTexts("Preis");
        ASSERT_EQ(prices.size(), c.mode == kMitPreisen ? 2u : 0u);
        if (c.mode == kMitPreisen) {
            EXPECT_EQ(prices[1].position.x(), 654);
            const auto amounts = textsIn(d->page, kPrice);
            // The twentieth amount belongs to the last row, because the amounts of the rows are
            // drawn before those of the summary. Its right edge is the second column's 400 plus
            // the same 285 that takes the first column from 30 to 315.
            EXPECT_EQ(rightEnd(amounts[19]), 685);
            // The summary stays in the second column; its last line (219)
            // lies above the column limit (220), so one more line follows.
            EXPECT_EQ(d->page.findText("Prozentpreis")->position, QPointF(400, 129 + 30));
            EXPECT_EQ(d->result.listEnd, 129 + 120);
        }
    }
}

TEST(SetPictureList, EmptyListShowsItsHeaderOnceOrTwiceWithoutPrices) {
    // With no lines the column limits are 15, 70 and 40. The heading stands at y 20, which is past
    // the 15 alone, so the mode without prices is the one that goes on to a second column and
    // repeats the heading.
    EXPECT_EQ(draw(freshInput(kOhnePreise), &kNoPrices)->page.findTexts("Bezeichnung").size(), 2u);
    EXPECT_EQ(draw(freshInput(kMitPreisen), &kNoPrices)->page.findTexts("Bezeichnung").size(), 1u);
    EXPECT_EQ(draw(freshInput(kNurProzentpreise), &kNoPrices)->page.findTexts("Bezeichnung").size(), 1u);
}

TEST(SetPictureList, RowsShowTheirCountsAndPricesAtVatEightPointOne) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> texts;
        const char* row;
        const char* count;
        const char* price;
    };
    // The counts show how rows are derived. Fronts add up over the door kinds, 1 + 2 = 3. Each
    // flap door needs two "Scheren", so three doors give 6. One sliding door needs two lifters,
    // and the guide profile counts one pair per sliding door of either width. The tube row takes
    // its amount from the label text unchanged, thousands mark included.
    const Case cases[] = {
        {{{"LabelAnzahlKlapptüren750_350", "1"}, {"LabelAnzahlAusziehtüren750_350Schlossgriff", "2"}},
         "Fronten 750x350", "3", "241.47"},
        {{{"LabelAnzahlKlapptüren750_350", "1"}, {"LabelAnzahlKlapptüren500_250", "2"}}, "Scheren", "6", "105.27"},
        {{{"LabelAnzahlKlapptüren750_350Schlossgriff", "1"}}, "Dämpferpaket zu Scheren", "2", "5.06"},
        {{{"LabelAnzahlKlapptüren750_350Schlossgriff", "1"}}, "Bef. Set. Klapptüren", "1", "26.26"},
        {{{"LabelAnzahlEinschubtüren750_350", "1"}}, "Einschubtür-Heber 750", "2", "21.62"},
        {{{"LabelAnzahlEinschubtüren750_350", "1"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff", "1"}},
         "Führungsprofil Einschubtür Paar", "2", "108.10"},
        {{{"LabelAnzahl750er", "8"}, {"LabelPreis750er", "1'160.02"}}, "Rohr 750", "8", "1'160.02"},
    };
    // Net prices. The lifter row shows 2 x 10 x 1.081 = 21.62. The guide profile pair is made of
    // two articles, so two pairs cost 2 x (30 + 20) x 1.081 = 108.10.
    const QMap<int, double> prices = {{15019, 10}, {14998, 30}, {14999, 20}};
    for (const Case& c : cases) {
        calc::PartsListInput in = freshInput(kMitPreisen);
        for (const auto& [name, text] : c.texts) in.texts[name] = text;
        const auto d = draw(in, &prices);
        const auto* caption = d->page.findText(c.row);
        ASSERT_TRUE(caption) << c.row;
        EXPECT_EQ(caption->color, kBlack) << c.row;
        EXPECT_EQ(caption->position.x(), 30) << c.row;
        EXPECT_EQ(caption->font.pointSizeF(), 12) << c.row;
        std::vector<RecordingPage::Item> onLine;
        for (const auto& item : d->page.texts()) {
            // Collects what stands to the right of the caption on its line. The equal y is enough
            // to keep out the second column, whose rows lie one pixel higher.
            if (item.position.y() == caption->position.y() && item.position.x() > 30) onLine.push_back(item);
        }
        // Exactly the count and then the price; the checks below depend on that order.
        ASSERT_EQ(onLine.size(), 2u) << c.row;
        EXPECT_EQ(onLine[0].text, c.count) << c.row;
        EXPECT_EQ(onLine[0].color, kGrey) << c.row;
        EXPECT_EQ(rightEnd(onLine[0]), 255) << c.row;
        EXPECT_EQ(onLine[1].text, c.price) << c.row;
        EXPECT_EQ(onLine[1].color, kPrice) << c.row;
        EXPECT_EQ(rightEnd(onLine[1]), 315) << c.row;
    }
}

TEST(SetPictureList, PriceListIsAskedInPriceModeMitPreisenOnlyForShownRows) {
    calc::PartsListInput in = freshInput(kOhnePreise);
    in.texts["LabelAnzahlEinschubtüren750_350Schlossgriff"] = "1";
    for (const QString& mode : {kOhnePreise, kNurProzentpreise}) {
        // The same parts are drawn in each mode, so a difference in the questions can come from
        // the mode alone.
        in.PopupMenuPreise = mode;
        std::vector<int> asked;
        const auto d = draw(in, &kNoPrices, &asked);
        EXPECT_TRUE(asked.empty()) << mode.toStdString();
        EXPECT_TRUE(textsIn(d->page, kPrice).empty()) << mode.toStdString();
        // The row itself must still be there, or the empty list of questions would prove nothing.
        EXPECT_TRUE(d->page.findText("Einschubtür-Heber 750")) << mode.toStdString();
    }
    in.PopupMenuPreise = kMitPreisen;
    std::vector<int> asked;
    draw(in, &kNoPrices, &asked);
    // Checks the order and that no article is asked twice, as well as the selection. 14998 and
    // 14999 both belong to the guide profile pair, so one row can ask for more than one article.
    EXPECT_EQ(asked, (std::vector<int>{14262, 15020, 11366, 15019, 14998, 14999, 15024, 15234}));
}

TEST(SetPictureList, ArticlesWithoutAPriceShowZeroAndAreReported) {
    calc::PartsListInput in = freshInput(kMitPreisen);
    in.texts["LabelAnzahlEinschubtüren750_350"] = "1";
    // Built here instead of through draw(), because the report is read after the drawing and
    // draw() lets its price object go when it returns.
    calc::RowPrices prices([](int article) -> std::optional<double> {
        if (article == 15019) return std::nullopt;
        return 10.0;
    });
    RecordingPage page(QSizeF(739, 1022));
    drawing::RunningExtents extents;
    orderexport::drawSetPicture(page, in, {}, &prices, extents.ref());
    const auto* lifter = page.findText("Einschubtür-Heber 750");
    ASSERT_TRUE(lifter);
    const auto amounts = textsIn(page, kPrice);
    // Finds the amount by the line of its caption, since other rows have amounts in the same
    // colour. A missing price must leave "0.00" there rather than a gap.
    const auto zero = std::find_if(amounts.begin(), amounts.end(),
                                   [&](const auto& item) { return item.position.y() == lifter->position.y(); });
    ASSERT_NE(zero, amounts.end());
    EXPECT_EQ(zero->text, "0.00");
    EXPECT_EQ(prices.report(), "Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 15019");
}

// ---- The summary ----------------------------------------------------------

TEST(SetPictureSummary, LinesByModeWithTheVatTheAmountsContain) {
    // The total and the percent price are given as texts and shown unchanged; the two VAT lines
    // are worked out from them. From 1'000.00 this gives 1000 x 8.1 / 108.1 = 74.93.
    calc::PartsListInput in = freshInput();
    in.texts["LabelAnzahl750er"] = "4";  // one row at y 40
    in.texts["LabelPreis750er"] = "80.00";
    in.texts["LabelProzentAnzeige"] = "500.00";
    in.texts["LabelPreisTotal"] = "1'000.00";
    struct Line {
        const char* caption;
        const char* value;
        int dy;
        QColor colour;
    };
    const Line percent[] = {{"Prozentpreis", "500.00", 30, kPercent}, {"MwSt. Prozentpreis", "37.47", 45, kPercent}};
    const Line full[] = {{"Neupreis", "1'000.00", 75, kPrice}, {"MwSt. Neupreis", "74.93", 90, kPrice}};

    for (const QString& mode : {kMitPreisen, kNurProzentpreise, kOhnePreise}) {
        in.PopupMenuPreise = mode;
        const auto d = draw(in, &kNoPrices);
        std::vector<Line> expected;
        // Without prices nothing is added, so the loop below is skipped and the checks for absent
        // captions carry that mode.
        if (mode != kOhnePreise) expected.insert(expected.end(), std::begin(percent), std::end(percent));
        if (mode == kMitPreisen) expected.insert(expected.end(), std::begin(full), std::end(full));
        for (const Line& line : expected) {
            const auto* caption = d->page.findText(line.caption);
            ASSERT_TRUE(caption) << line.caption << " " << mode.toStdString();
            EXPECT_EQ(caption->position, QPointF(30, 40 + line.dy)) << line.caption;
            EXPECT_EQ(caption->color, kGrey) << line.caption;
            const auto* value = d->page.findText(line.value);
            ASSERT_TRUE(value) << line.value;
            EXPECT_EQ(value->position.y(), 40 + line.dy) << line.value;
            EXPECT_EQ(rightEnd(*value), 315) << line.value;
            EXPECT_EQ(value->color, line.colour) << line.value;
        }
        if (mode != kMitPreisen) EXPECT_FALSE(d->page.findText("Neupreis")) << mode.toStdString();
        if (mode == kOhnePreise) EXPECT_FALSE(d->page.findText("Prozentpreis"));
        // Where the list ends and the front begins. "ohne Preise" moved to its
        // second column after the one row (limit 22): the summary begins 15
        // above its first line, 39, since the last row is not shown.
        // With prices, the last line (130) lies below the column limit (77):
        // no extra line after it.
        const std::int64_t end = mode == kMitPreisen ? 40 + 105 : mode == kNurProzentpreise ? 40 + 90 : 24 + 75;
        EXPECT_EQ(d->result.listEnd, end) << mode.toStdString();
        // Modes with a shorter summary pull the front up by a fixed amount: 130 - 30 = 100 with
        // percent prices, 99 - 45 = 54 without prices. With prices it starts right at the end of
        // the list, at 145.
        const std::int64_t top = mode == kMitPreisen ? end : mode == kNurProzentpreise ? end - 30 : end - 45;
        EXPECT_EQ(d->result.cabinetTop, top) << mode.toStdString();
    }
}

// ---- The cabinet ----------------------------------------------------------

calc::PartsListInput cabinetInput(const QString& mode = kMitPreisen) {
    calc::PartsListInput in = freshInput(mode);
    // Blanks out all six rows and four columns, so a test sets just the compartments it is about
    // and the rest add neither size nor boxes.
    for (int row = 1; row <= 6; ++row) {
        in.grid.rowHeight(row) = " ";
        for (int column = 1; column <= 4; ++column) in.grid.cell(row, column) = " ";
    }
    for (int column = 1; column <= 4; ++column) in.grid.columnWidth(column) = " ";
    return in;
}

const PlacedSetBox* findBox(const SetPictureResult& r, const QString& name) {
    // Gives null for a box that was not placed. The pointer leads into the result's own list, so
    // the result has to outlive it.
    const auto it = std::find_if(r.boxes.begin(), r.boxes.end(), [&](const auto& b) { return b.name == name; });
    return it == r.boxes.end() ? nullptr : &*it;
}

TEST(SetPictureCabinet, WithoutAPriceListOnlyTheFrontAtTheTop) {
    struct Case {
        QString mode;
        std::int64_t top;
    };
    // With no list the end counts as 0, which leaves the bare shift of each mode: the same 45 and
    // 30 that are taken off in the summary test.
    for (const Case& c : {Case{kOhnePreise, -45}, Case{kNurProzentpreise, -30}, Case{kMitPreisen, 0}}) {
        calc::PartsListInput in = cabinetInput(c.mode);
        in.grid.rowHeight(1) = "350er";
        in.grid.columnWidth(1) = "750er";
        in.grid.cell(1, 1) = "leer";
        // A part that would make a row if there were a price list; the page must stay without text
        // all the same.
        in.texts["LabelAnzahl750er"] = "4";
        const auto d = draw(in);
        EXPECT_TRUE(d->page.texts().empty()) << c.mode.toStdString();
        EXPECT_EQ(d->result.cabinetTop, c.top) << c.mode.toStdString();
        const auto* u = findBox(d->result, "CheckBox1_1_u");
        ASSERT_TRUE(u);
        EXPECT_EQ(u->top, c.top + 214);
    }
}

TEST(SetPictureCabinet, BoxesOfEmptyCompartmentsOfSevenHundredFiftyColumns) {
    // Column 1 750er, rows 1 to 3 (350er, 250er, 350er) from the bottom:
    // row 3 a door, row 2 empty, row 1 empty; column 2 750er: row 3 empty
    // (its top o box), row 1 a door.
    calc::PartsListInput in = cabinetInput();
    in.grid.rowHeight(1) = "350er";
    in.grid.rowHeight(2) = "250er";
    in.grid.rowHeight(3) = "350er";
    in.grid.columnWidth(1) = "750er";
    in.grid.columnWidth(2) = "750er";
    in.grid.cell(3, 1) = "Klapptüre";
    in.grid.cell(2, 1) = "leer";
    in.grid.cell(1, 1) = "leer";
    in.grid.cell(3, 2) = "leer";
    in.grid.cell(2, 2) = "leer";
    in.grid.cell(1, 2) = "Ausziehtüre";
    const auto d = draw(in);
    // Read from the result, so that the expected places hold wherever the front begins.
    const std::int64_t y0 = d->result.cabinetTop;
    // Rows are numbered from the bottom but drawn from the top, so row 3 comes first. A 350er row
    // moves the next one down by 72, a 250er row by 51.
    const std::int64_t row3 = y0, row2 = y0 + 72, row1 = y0 + 72 + 51;
    const std::vector<PlacedSetBox> expected = {
        // column 1 at x 0: the row 2 cell under a door has no o box, and no m box at 250
        {"CheckBox1_1_o", 128, int(row1 + 141)},
        {"CheckBox1_1_m", 128, int(row1 + 177)},
        {"CheckBox1_1_u", 128, int(row1 + 214)},
        // column 2 155 further: shares its left edge with column 1
        {"CheckBox2_3_o", 155 + 128, int(row3 + 141)},
        {"CheckBox2_3_m", 155 + 128, int(row3 + 177)},
        {"CheckBox2_2_o", 155 + 128, int(row2 + 141)},
        {"CheckBox2_1_m", 155 + 128, int(row1 + 177)},  // a door in a 350 bottom row
    };
    // Compares the order too: column by column, and from top to bottom within each. Row 2 of
    // column 2 has its o box because the compartment above it is empty, whereas a door stands
    // above the same row in column 1.
    EXPECT_EQ(d->result.boxes, expected);
}

TEST(SetPictureCabinet, BottomBoxOfALowRowAndColumnsAfterFiveHundred) {
    calc::PartsListInput in = cabinetInput();
    // A single row is top and bottom at once, so the empty compartment gets both an o and a u box.
    // The u box sits at 193 instead of 214, since a 250er row is 72 - 51 = 21 lower in height.
    in.grid.rowHeight(1) = "250er";
    in.grid.columnWidth(1) = "500er";
    in.grid.columnWidth(2) = "750er";
    in.grid.cell(1, 1) = "leer";
    in.grid.cell(1, 2) = "leer";
    const auto d = draw(in);
    const std::int64_t y0 = d->result.cabinetTop;
    // the 500 column moves no box; column 2 starts 103 to its right
    const std::vector<PlacedSetBox> expected = {
        {"CheckBox2_1_o", 103 + 128, int(y0 + 141)},
        {"CheckBox2_1_u", 103 + 128, int(y0 + 193)},
    };
    EXPECT_EQ(d->result.boxes, expected);
}

TEST(SetPictureCabinet, TheFrontIsDrawnAndTheExtentsEndAtZero) {
    calc::PartsListInput in = cabinetInput();
    in.grid.rowHeight(1) = "350er";
    in.grid.columnWidth(1) = "750er";
    in.grid.cell(1, 1) = "Klapptüre";
    const auto d = draw(in, &kNoPrices);
    const auto painting = std::find_if(d->page.items().begin(), d->page.items().end(), [](const auto& item) {
        return item.kind == RecordingPage::Kind::Painting;
    });
    ASSERT_NE(painting, d->page.items().end());
    // Checks that the front was painted with a real area, not how it looks.
    EXPECT_FALSE(painting->rect.isEmpty());
    // Both running sums have to be back at zero after the drawing, while the size of the last cell
    // stays behind. That size is 156 by 73, one more than the steps of 155 and 72, because
    // neighbouring cells share an edge.
    EXPECT_EQ(d->extents.SummeBreite, 0);
    EXPECT_EQ(d->extents.SummeHöhe, 0);
    EXPECT_EQ(d->extents.LetzteZellenBreite, 156);
    EXPECT_EQ(d->extents.LetzteZellenHöhe, 73);
}

}  // namespace
