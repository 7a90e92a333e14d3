/*
 * Supplies the printing tests with a filled-in calculator state, a small price source and a reader
 * for printed rows. One cabinet is described twice: calculatedCabinet writes the labels as
 * literals on top of freshWindow, while calculatedTexts takes only its grid, runs the real
 * calculation and returns the texts that run sets. lookupOf turns a price map into the callback
 * form of a price lookup and can log the questions. rowsOf works at the other end and rebuilds
 * table rows from loose texts on a recorded page, going by colour and position.
 */
#include "partslistfixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cabinet/calculation.h"
#include "cabinet/pricing.h"

namespace partslist_fixture {

calc::PartsListInput freshWindow() {
    calc::PartsListInput in;
    for (const QString& name : calc::partsListTextNames()) {
        // Names with none of the three prefixes get no text from this loop.
        if (name.startsWith("LabelAnzahl")) in.texts[name] = "0";
        else if (name.startsWith("LabelPreis")) in.texts[name] = "0.00";
        else if (name.startsWith("TextField")) in.texts[name] = "0";
    }
    // These lines have to follow the loop, whose prefix rules give "0" to any count name: a window
    // starts with one cabinet, and its height and width labels are blank rather than zero.
    in.texts["TextFieldAnzahlMöbel"] = "1";
    in.texts["LabelAnzahlHöhe"] = "";
    in.texts["LabelAnzahlBreite"] = "";
    in.texts["LabelProzentAnzeige"] = "0.00";
    // a few name labels as the layout captions them
    in.texts["LabelKugeln"] = "Kugeln";
    in.texts["LabelBleche305_350A"] = "350x350A";
    in.texts["LabelSchlitzrohr750"] = "Schlitzrohr 750";
    in.PopupMenuPreise = calc::kMitPreisen;
    in.MwStProzent = "8.1";
    return in;
}

calc::PartsListInput calculatedCabinet() {
    calc::PartsListInput in = freshWindow();
    // Labels missing from this table keep their value from freshWindow. LabelProzentAnzeige is 50
    // percent of the total, 3'456.70 / 2 = 1'728.35, the same percentage calculatedTexts enters.
    const QMap<QString, QString> labels = {
        {"LabelAnzahl750er", "8"},
        {"LabelPreis750er", "160.02"},
        {"LabelAnzahl500er", "8"},
        {"LabelPreis500er", "121.07"},
        {"LabelAnzahl350er", "24"},
        {"LabelPreis350er", "1'037.76"},
        {"LabelAnzahl250er", "6"},
        {"LabelPreis250er", "58.37"},
        {"LabelAnzahlKugeln", "24"},
        {"LabelPreisKugeln", "181.62"},
        {"LabelAnzahlNivelierfüsse", "6"},
        {"LabelPreisNivelierfüsse", "32.43"},
        {"LabelAnzahl750_350", "3"},
        {"LabelPreis750_350", "142.70"},
        {"LabelAnzahl750_250", "2"},
        {"LabelPreis750_250", "81.52"},
        {"LabelAnzahl500_350", "3"},
        {"LabelPreis500_350", "111.89"},
        {"LabelAnzahl500_250", "1"},
        {"LabelPreis500_250", "31.13"},
        {"LabelAnzahl350_350A", "4"},
        {"LabelPreis350_350A", "103.77"},
        {"LabelAnzahl350_250A", "2"},
        {"LabelPreis350_250A", "43.24"},
        {"TextFieldAnzahlSchlitzrohr750", "2"},
        {"LabelPreisSchlitzrohr750", "64.86"},
        {"LabelAnzahlKlapptüren750_350", "1"},
        {"LabelAnzahlAusziehtüren750_350Schlossgriff", "1"},
        {"LabelAnzahlAusziehtüren750_250", "1"},
        {"LabelAnzahlEinschubtüren500_350", "1"},
        {"LabelAnzahlAusziehtüren500_250", "1"},
        {"LabelAnzahlEinlegerahmen500_250", "1"},
        {"TextFieldAnzahlZwischentablar750_350", "1"},
        {"LabelPreisZwischentablar750_350", "45.30"},
        {"LabelAnzahlHöhe", "1060 mm"},
        {"LabelAnzahlBreite", "1290 mm"},
        {"LabelPreisTotal", "3'456.70"},
        {"LabelProzentAnzeige", "1'728.35"},
    };
    for (auto it = labels.begin(); it != labels.end(); ++it) in.texts[it.key()] = it.value();

    // The print tests expect a PDF named after this customer and the furniture number below,
    // "Müller Möbel AG 42.pdf", so changing either one breaks them.
    in.TextFieldKundenname = "Müller Möbel AG";
    in.TextFieldAdresse = "Bahnhofstrasse 12";
    in.TextFieldPostleitzahl = "8001";
    in.TextFieldOrt = "Zürich";
    in.TextFieldTelefon = "+41 (0)44 123 45 67";
    in.TextFieldDatum = "19.12.2026";
    in.TextFieldMoebelnummer = "42";
    in.ComboBoxFarbe = "Enzianblau";
    in.FirmenName = "Orvik Möbel GmbH";
    in.FirmenEmail = "info@orvik.ch";
    in.FirmenTelefon = "+41 (0)44 000 00 00";
    in.FirmenMobile = "+41 (0)79 000 00 00";
    in.FirmenWebSeite = "www.orvik.ch";

    calc::GridTexts& g = in.grid;
    g.columnWidth(1) = "750er";
    g.columnWidth(2) = "500er";
    g.rowHeight(1) = "350er";
    g.rowHeight(2) = "350er";
    g.rowHeight(3) = "250er";
    // The first index is the row, the second the column. cell(1, 2) therefore sits in the 500er
    // column and a 350er row, which agrees with the label LabelAnzahlEinschubtüren500_350 above.
    g.cell(1, 1) = "Klapptüre";
    g.cell(1, 2) = "Einschubtüre";
    g.cell(2, 1) = "Ausziehtüre $";
    g.cell(2, 2) = "leer";
    g.cell(3, 1) = "Ausziehtüre";
    g.cell(3, 2) = "Einlegerahmen";
    // 1 stands for levelling feet; the castor check boxes set 2 or 3 instead.
    in.Füsse = 1;
    return in;
}

QList<QPair<QString, QString>> calculatedTexts(const QString& priceListPath) {
    calc::CalculationInput in;
    // Only the grid is taken over. The accessories and the percentage are entered separately below
    // and have to match the three texts that open the result.
    in.grid = calculatedCabinet().grid;
    in.field(calc::InputField::Schlitzrohr750) = "2";
    in.field(calc::InputField::Zwischentablar750_350) = "1";
    in.field(calc::InputField::ProzentEingabe) = "50";
    db::PriceList prices(priceListPath);
    const calc::CalculationRun run = calc::runCalculation(in, prices);
    // EXPECT is used because ASSERT needs a function returning void. After a failure the function
    // still returns the texts it has.
    EXPECT_TRUE(run.last && run.last->completed);
    EXPECT_TRUE(prices.errorReport().isEmpty()) << prices.errorReport().toStdString();
    QList<QPair<QString, QString>> texts = {{"TextFieldAnzahlSchlitzrohr750", "2"},
                                            {"TextFieldAnzahlZwischentablar750_350", "1"},
                                            {"TextFieldProzentEingabe", "50"}};
    for (const calc::RunStep& step : run.steps) {
        // Steps with another action are skipped. The order is kept, so if a name is set twice, a
        // caller applying the list in sequence ends with the later text.
        if (step.action == calc::RunStep::Action::SetTexts) texts += step.texts;
    }
    return texts;
}

QMap<int, double> samplePrices() {
    // The PrintCommand tests store these in their price database. Removing an article the list
    // asks for makes printing report it as missing.
    return {{14262, 10},  {11140, 8.5}, {16785, 30}, {16786, 25}, {16791, 100}, {16792, 80},
            {16794, 70},  {16795, 60},  {15020, 120}, {11366, 40}, {15019, 12}, {15426, 100},
            {15430, 35},  {15427, 11},  {14998, 9},   {14999, 7},  {15024, 15}, {15234, 20}};
}

db::NetPriceLookup lookupOf(const QMap<int, double>& prices, std::vector<int>* asked) {
    // The map is captured by value, so the lookup may outlive the argument. The log is captured as
    // a bare pointer and has to outlive the lookup.
    return [prices, asked](int article) -> std::optional<double> {
        // Logged before the search, so articles without a price show up in the log too.
        if (asked) asked->push_back(article);
        if (!prices.contains(article)) return std::nullopt;
        return prices.value(article);
    };
}

namespace {
bool near(double a, double b) { return std::abs(a - b) < 0.01; }
}  // namespace

std::vector<PrintedRow> rowsOf(const platform::RecordingPage& page) {
    const auto texts = page.texts();
    std::vector<PrintedRow> rows;
    for (const auto& t : texts) {
        const double x = t.position.x();
        const double y = t.position.y();
        // The list head takes more room on page 1: black text at x 30 and y 100 is skipped there
        // but counts as a row on page 2.
        const double top = t.page == 1 ? 115 : 55;
        if (t.color != QColor(0, 0, 0) || !(near(x, 30) || near(x, 340)) || y < top || y >= 795) continue;
        PrintedRow row;
        row.page = t.page;
        row.name = t.text;
        row.y = y;
        row.nameX = x;
        row.size = t.font.pointSizeF();
        for (const auto& o : texts) {
            if (o.page != t.page || !near(o.position.y(), y)) continue;
            // Counts and prices are matched by their right edge, since their left edge moves with
            // the width of the text. For names at x 30 the edges are 175 and 215, for names at x
            // 340 they are 485 and 525, which keeps two rows at the same height apart.
            const double end = o.position.x() + o.width;
            if (o.color == QColor(128, 128, 128) && near(end, x + 145)) {
                row.count = o.text;
                row.countEnd = end;
            }
            if (o.color == QColor(140, 140, 255) && near(end, x + 185)) {
                row.price = o.text;
                row.priceEnd = end;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace partslist_fixture
