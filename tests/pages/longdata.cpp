/*
 * Builds the fixtures for the page tests from one cabinet grid, one customer and one company. The
 * grid goes through the real calculation on the template price list, and the texts its steps set
 * become the input of the parts list; the same grid also yields the description used in the
 * document and article rows. Each function returns a fresh value and keeps no state, so callers
 * may change what they get. The quantities, prices and texts repeated between functions have to
 * agree, since the tests look for them word by word on the printed pages.
 */
#include "longdata.h"

#include <gtest/gtest.h>

#include "business/articles.h"
#include "business/documentkinds.h"
#include "business/documents.h"
#include "business/orderdocument.h"
#include "cabinet/cabinetinfo.h"
#include "cabinet/calculation.h"
#include "db/pricing.h"
#include "support/fakeui.h"

namespace longdata {

namespace {

// Each kind of cell other than "leer" occurs both plain and with " $", so the calculation and the
// description meet both forms.
calc::GridTexts grid() {
    calc::GridTexts g;
    // Columns and rows of the grid count from 1, unlike the array below.
    for (int c = 1; c <= calc::kColumns; ++c) g.columnWidth(c) = "750er";
    for (int r = 1; r <= calc::kRows; ++r) g.rowHeight(r) = "350er";
    // no pull-outs or hanging files in the rows too high for them
    const char* cells[calc::kRows][calc::kColumns] = {
        {"Ausziehtüre", "Hängeregister", "Ausziehtüre $", "Einschubtüre"},
        {"Ausziehtüre", "Hängeregister $", "Ausziehtüre", "leer"},
        {"Klapptüre", "Einlegerahmen", "Klapptüre $", "Einschubtüre $"},
        {"leer", "Einlegerahmen $", "Klapptüre", "leer"},
        {"Klapptüre", "leer", "Klapptüre", "Klapptüre $"},
        {"leer", "Klapptüre", "leer", "Klapptüre"},
    };
    for (int r = 1; r <= calc::kRows; ++r) {
        // cell(1, 3) takes cells[0][2], "Ausziehtüre $". The array has the size of the grid
        // constants, so a smaller grid would no longer compile with these texts.
        for (int c = 1; c <= calc::kColumns; ++c) g.cell(r, c) = QString::fromUtf8(cells[r - 1][c - 1]);
    }
    return g;
}

}  // namespace

QString customerName() { return kNameLine1 + "\r" + kNameLine2 + "\r" + kNameLine3; }

shell::Globals company() {
    shell::Globals g;
    g.FirmaName = QStringLiteral("Tamsel Stahlmöbel Vertriebs AG");
    g.FirmaVorname = QStringLiteral("Hans-Peter");
    g.FirmaNachname = QStringLiteral("Tamsel-Brunner");
    g.FirmaAdresse = QStringLiteral("Industriestrasse 7, Gewerbezentrum Nord, Halle 3");
    g.FirmaPostleitzahl = QStringLiteral("8952");
    g.FirmaOrt = QStringLiteral("Schlieren");
    g.FirmaMwStNr = QStringLiteral("CHE-123.456.789 MWST");
    g.FirmaIBAN = QStringLiteral("CH93 0076 2011 6238 5295 7");
    g.FirmaEmail = kCompanyEmail;
    g.FirmaTelefon = QStringLiteral("+41 (0)44 730 12 34");
    g.FirmaMobile = QStringLiteral("+41 (0)79 123 45 67");
    g.FirmaWebSeite = QStringLiteral("www.tamsel-stahlmoebel.ch");
    g.MwStProzent = QStringLiteral("8.1");
    return g;
}

// Plays the part of the calculator window: run the calculation, start from the texts of an empty
// window, lay the calculated texts over them, then add the fields a user fills in. The order
// matters, because later assignments replace earlier ones under the same name.
calc::PartsListInput cabinet() {
    calc::CalculationInput in;
    in.grid = grid();
    in.field(calc::InputField::Zwischentablar750_350) = "4";
    in.field(calc::InputField::ProzentEingabe) = "60";
    db::PriceList prices(testing_support::templateDir() + "/LagerlisteInstall.sqlite");
    const calc::CalculationRun run = calc::runCalculation(in, prices);
    // last is tested before it is read. These are EXPECT checks because gtest's ASSERT needs a
    // function returning void; a failure is reported and the function still returns a list.
    EXPECT_TRUE(run.last && run.last->completed);
    EXPECT_TRUE(prices.errorReport().isEmpty()) << prices.errorReport().toStdString();

    calc::PartsListInput list;
    for (const QString& name : calc::partsListTextNames()) {
        // "LabelPreis" has to be tested before "Label", since each such name also begins with
        // "Label" and would otherwise start empty instead of "0.00". Names with neither beginning
        // start at "0".
        list.texts[name] = name.startsWith("LabelPreis") ? "0.00" : name.startsWith("Label") ? "" : "0";
    }
    list.texts["TextFieldAnzahlMöbel"] = "1";
    // The same 4 shelves as in the calculation's input above and in cabinetDescription(); change
    // all three together.
    list.texts["TextFieldAnzahlZwischentablar750_350"] = "4";
    // Steps are replayed in order, so a label set twice ends with its last text. Steps with
    // another action carry nothing for the list and are passed over.
    for (const calc::RunStep& step : run.steps) {
        if (step.action != calc::RunStep::Action::SetTexts) continue;
        for (const auto& [name, text] : step.texts) list.texts[name] = text;
    }
    const calc::Dimensions outer = calc::outerDimensions(in.grid, false, false);
    // The outer dimensions are worked out apart from the run and written after its steps, so these
    // values stand.
    list.texts["LabelAnzahlHöhe"] = calc::Dimensions::text(outer.height);
    list.texts["LabelAnzahlBreite"] = calc::Dimensions::text(outer.width);

    list.TextFieldKundenname = customerName();
    list.TextFieldAdresse = kAddress;
    list.TextFieldPostleitzahl = kPostcode;
    list.TextFieldOrt = kTown;
    list.TextFieldTelefon = kPhone;
    list.TextFieldDatum = "14.05.2025";
    list.TextFieldMoebelnummer = "10427";
    list.ComboBoxFarbe = kColour;
    list.PopupMenuPreise = calc::kMitPreisen;
    const shell::Globals g = company();
    list.MwStProzent = g.MwStProzent;
    list.FirmenName = g.FirmaName;
    list.FirmenEmail = g.FirmaEmail;
    list.FirmenTelefon = g.FirmaTelefon;
    list.FirmenMobile = g.FirmaMobile;
    list.FirmenWebSeite = g.FirmaWebSeite;
    // The list gets the very grid that was calculated, so what is drawn matches the labels.
    list.grid = in.grid;
    list.Füsse = 1;
    return list;
}

// Describes a newly built grid() instead of calling cabinet(), so no price list has to be opened
// for a description.
QString cabinetDescription() {
    calc::DescriptionFields fields;
    fields.zwischentablar750_350 = "4";
    const calc::CabinetDescription d = calc::describeCabinet(grid(), fields);
    return business::cabinetDescription(d.MöbelSpaltenAnzahl, d.MöbelBreitenText, d.MöbelZeilenAnzahl,
                                        d.MöbelHöhenText, d.MöbelInhaltText);
}

// Prices are raw numbers, "2480.5" and not "2'480.50"; the document formats them. The amounts fit
// together: 2 × 2480.5 = 4961. The invoice test needs exactly two rows with the first row's date,
// as it measures the description's height between them.
std::vector<business::DocumentRow> documentRows() {
    return {{"12.05.2025", cabinetDescription(), "2", "2480.5", "4961"},
            {"12.05.2025", "Lenkrollen weich, Satz zu vier Stück mit Feststellbremse", "1", "96", "96"},
            {"13.05.2025", "Lieferung und Montage vor Ort, zwei Monteure", "1", "180", "180"}};
}

// The kind must be a name findDocumentKind knows, because its result is dereferenced at once.
business::DocumentData articlesDocument(const char* kind) {
    const business::DocumentKind* k = business::findDocumentKind(QString::fromUtf8(kind));
    business::ArticleSelection selection;
    // One ID for each of the three rows of documentRows().
    selection.ids = {1, 2, 3};
    selection.rows = documentRows();
    selection.customerId = 7;
    selection.customer = {customerName(), kAddress, kPostcode, kTown};
    // The title is made from the filled selection and then goes into the data, so the selection
    // must be complete by here.
    const business::DocumentTitle title = business::documentTitle(*k, selection, 20417, kToday);
    business::DocumentData d = business::documentData(*k, selection, title, kToday, company());
    return d;
}

business::DocumentData orderDocument(const char* kind) {
    business::OrderDocumentSource source;
    source.articleId = 1;
    source.rows = documentRows();
    // Two name lines joined by hand, since customerName() would bring the third.
    source.customer = {kNameLine1 + "\r" + kNameLine2, kAddress, kPostcode, kTown};
    return business::orderDocumentData(business::findDocumentKind(QString::fromUtf8(kind)), source, "30218", kToday,
                                       company());
}

// The IBAN and the mobile number are left out, so the page tests do not ask for them. The third
// name line is expected just where the document was given it.
QStringList documentTexts(bool threeNameLines) {
    const shell::Globals g = company();
    QStringList texts = {kNameLine1, kNameLine2, kAddress, kPostcode, kTown,
                         g.FirmaName, g.FirmaVorname, g.FirmaNachname, g.FirmaAdresse, g.FirmaPostleitzahl,
                         g.FirmaOrt, g.FirmaMwStNr, g.FirmaEmail, g.FirmaTelefon, g.FirmaWebSeite};
    if (threeNameLines) texts << kNameLine3;
    // Unit and line prices are skipped here because the pages show them formatted; a search for
    // "2480.5" would miss "2'480.50".
    for (const business::DocumentRow& row : documentRows()) texts << row.Datum << row.Bezeichnung << row.Anzahl;
    // The last amount is the sum of the three line prices, 4961 + 96 + 180 = 5237.
    texts << "2'480.50" << "4'961.00" << "5'237.00";
    return texts;
}

// The fourth column is the third with 8.1 percent added and rounded to two places: 12.00 × 1.081 =
// 12.972 becomes "12.97".
std::vector<QStringList> priceListRows() {
    return {{"15020", "Einschubtüre 750x350 abschliessbar, mit zwei Schlüsseln und Dämpfung", "118.50", "128.10"},
            {"14262", "Schloss für Türen, 2 Schlüssel", "12.00", "12.97"},
            {"11366", "Einschubtür-Heber 750 mit Dämpfung und Montagematerial", "1240.00", "1340.44"}};
}

// The last column covers 0, two digits and three digits.
std::vector<QStringList> stockRows() {
    return {{"15020", "Einschubtüre 750x350 abschliessbar, mit zwei Schlüsseln", "118.50", "128.10", kColour, "10"},
            {"16791", "Klapptüre 750x350", "100.00", "108.10", "Enzianblau", "0"},
            {"16792", "Ausziehtüre 500x250 mit Schlossgriff", "1080.00", "1167.48", kColour, "125"}};
}

// A name of three lines stands directly above a short entry, so a tall row that did not push the
// next one down would show as an overlap.
std::vector<QStringList> customerRows() {
    return {{customerName(), kAddress, kPostcode, kTown, kPhone, kCustomerEmail},
            {"Beispiel AG", "Bahnhofstrasse 1", "3000", "Bern", "031 123 45 67", "info@beispiel.ch"}};
}

// The second row has an empty cell, which the page must cope with and which adds no word to look
// for.
std::vector<QStringList> articleRows() {
    return {{cabinetDescription(), "2", "4961.00", "12.05.2025", "Lieferung Montag früh, Hinterhaus", "offen"},
            {"Lenkrollen weich, Satz zu vier Stück", "1", "96.00", "12.05.2025", "", "pendent"}};
}

}  // namespace longdata
