// Every kind of printed page, filled with the longest real data, stays
// readable: no two texts stand over each other, none passes the printable
// width less 12 points or leaves the paper, and every word of the data is
// printed on some page.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "business/articles.h"
#include "business/customers.h"
#include "business/documentpage.h"
#include "business/orderdocument.h"
#include "calculator/partslist.h"
#include "catalogue/pricelist.h"
#include "catalogue/stocklist.h"
#include "db/database.h"
#include "db/pricing.h"
#include "export/setpicturedrawing.h"
#include "longdata.h"
#include "platform/page.h"
#include "shell/listprintout.h"
#include "support/fakeui.h"

namespace {

using platform::RecordingPage;

// The printable area of A4 in the printer dialog's PDF printer.
const QSizeF kPrinterPage(575, 822);

// draw may run twice for a case, once into the recording page and once into a picture, so it must
// give the same result each time and own or copy what it captures.
struct PageCase {
    std::string name;
    std::function<void(platform::Page&)> draw;
    QStringList texts;  // whose every word must be printed
    // In points, 72 to the inch; render() relies on that when it scales to pixels.
    QSizeF size = kPrinterPage;
};

// The database is opened into the caller's variable, which keeps it open for as long as the caller
// uses the lookup. A local one would be closed on return.
db::NetPriceLookup templatePrices(db::Database& database) {
    database = db::Database::openExisting(testing_support::templateDir() + "/LagerlisteInstall.sqlite");
    return db::priceListLookup(database);
}

// Gives page and corners to one decimal, enough to find the text on the paper when a check fails.
QString describe(const RecordingPage::TextBox& t) {
    return QStringLiteral("\"%1\" page %2 at (%3, %4)–(%5, %6)")
        .arg(t.text)
        .arg(t.page)
        .arg(t.box.left(), 0, 'f', 1)
        .arg(t.box.top(), 0, 'f', 1)
        .arg(t.box.right(), 0, 'f', 1)
        .arg(t.box.bottom(), 0, 'f', 1);
}

// Checks each box against the page edges and against the boxes after it, so a pair is reported
// once, then looks for the words. The ASSERT leaves this function alone; the calling test goes on
// to the next case.
void expectReadable(const RecordingPage& page, const PageCase& c) {
    const std::vector<RecordingPage::TextBox> boxes = page.textBoxes();
    ASSERT_FALSE(boxes.empty()) << c.name;
    // For the printer page this is 575 - 12 = 563.
    const double limit = page.size().width() - 12;
    QString printed;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const RecordingPage::TextBox& a = boxes[i];
        // Boxes are joined in order with nothing between them, so a long word broken over two
        // neighbouring boxes, such as an e-mail address, is still found whole. This comes before
        // the width check so that no box is left out of the word search.
        printed += a.text;
        // A box without width shows nothing, so it can neither leave the page nor cover another
        // text.
        if (a.box.width() <= 0) continue;
        EXPECT_LE(a.box.right(), limit + 1e-6) << c.name << ": " << describe(a).toStdString();
        EXPECT_GE(a.box.left(), -1e-6) << c.name << ": " << describe(a).toStdString();
        EXPECT_GE(a.box.top(), -1e-6) << c.name << ": " << describe(a).toStdString();
        EXPECT_LE(a.box.bottom(), page.size().height() + 1e-6) << c.name << ": " << describe(a).toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const RecordingPage::TextBox& b = boxes[j];
            // Coordinates start again on each page, so boxes of different pages may share them
            // without touching.
            if (b.page != a.page || b.box.width() <= 0) continue;
            // a text printed twice on its own place reads as once
            if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() < 0.01) continue;
            const QRectF both = a.box.intersected(b.box);
            // Lines set closely may share an edge; an overlap counts from more than 0.01 points in
            // both directions.
            if (both.width() > 0.01 && both.height() > 0.01)
                ADD_FAILURE() << c.name << ": " << describe(a).toStdString() << " over " << describe(b).toStdString();
        }
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& text : c.texts) {
        // Searched by word because wrapping may break a text at any blank. A carriage return
        // counts as a blank too.
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
            EXPECT_TRUE(printed.contains(word)) << c.name << ": \"" << word.toStdString() << "\" is missing";
    }
}

std::vector<PageCase> pageCases() {
    using namespace longdata;
    // Calls to longdata return equal values each time, so the texts expected here match what the
    // lambdas draw later.
    const shell::Globals g = company();
    const QStringList footer = {g.FirmaName, g.FirmaEmail, g.FirmaTelefon, g.FirmaWebSeite};
    std::vector<PageCase> cases;

    QStringList partsListTexts = footer;
    partsListTexts << kNameLine1 << kNameLine2 << kNameLine3 << kAddress << kPostcode << kTown << kPhone << kColour
                   << "Anzahl Möbel";
    cases.push_back({"parts list",
                     [](platform::Page& page) {
                         // The database lives inside the lambda and is opened anew for each
                         // drawing, so no connection is shared between cases.
                         db::Database database;
                         calc::drawPartsList(page, cabinet(), templatePrices(database));
                     },
                     partsListTexts});

    for (const char* kind : {"Offerte", "Rechnung inkl. MwSt.", "Rechnung exkl. MwSt.", "Quittung inkl. MwSt.",
                             "Quittung exkl. MwSt."}) {
        cases.push_back({std::string("articles window: ") + kind,
                         [kind](platform::Page& page) { business::drawDocument(page, articlesDocument(kind)); },
                         documentTexts(true)});
        cases.push_back({std::string("order list: ") + kind,
                         [kind](platform::Page& page) { business::drawOrderDocument(page, orderDocument(kind)); },
                         documentTexts(false)});
    }

    // Layout and rows are copied into the lambda, which outlives this call. Every cell of every
    // row becomes a text to look for.
    const auto listCase = [](std::string name, shell::ListPrintLayout layout, std::vector<QStringList> rows) {
        QStringList texts;
        for (const QStringList& row : rows) texts << row;
        return PageCase{std::move(name),
                        [layout, rows](platform::Page& page) { shell::drawListPrintout(page, layout, rows); }, texts};
    };
    cases.push_back(listCase("price list", catalogue::priceListPrintout(kToday), priceListRows()));
    cases.push_back(listCase("stock list", catalogue::stockPrintLayout(kToday), stockRows()));
    cases.push_back(listCase("customer list", business::customerListLayout(kToday), customerRows()));
    cases.push_back(listCase("article list", business::articleListLayout(kToday), articleRows()));

    const calc::PartsListInput set = cabinet();
    drawing::Placement placement;
    placement.SetNameBildAktiv = true;
    placement.ZeichenZusatzY = orderexport::kZeichenZusatzY;
    // The size comes from the label texts cabinet() wrote, the same ones the drawing shows.
    placement.window = drawing::OuterDimensions{set.text("LabelAnzahlBreite"), set.text("LabelAnzahlHöhe")};
    // Counted before the case is made, because the page height at its end depends on the number of
    // parts lines.
    const int lines = calc::PartsRows(set.texts, set.MwStProzent).lineCount();
    cases.push_back({"set picture",
                     [set, placement](platform::Page& page) {
                         db::Database database;
                         calc::RowPrices prices(templatePrices(database));
                         // Prices and extents are created for each drawing, so a second run starts
                         // from the same state as the first.
                         drawing::RunningExtents extents;
                         orderexport::drawSetPicture(page, set, placement, &prices, extents.ref());
                     },
                     {"Anzahl", "Preis", "Neupreis", set.text("LabelPreisTotal")},
                     QSizeF(orderexport::kCanvasWidth - orderexport::kPictureWidthLess,
                            orderexport::setPictureHeight(set.grid, lines, set.PopupMenuPreise))});
    return cases;
}

// With ZENRECH_RENDER_DIR set, the first page of each case is also saved
// there as a picture, to look at.
void render(const PageCase& c) {
    const QString folder = qEnvironmentVariable("ZENRECH_RENDER_DIR");
    if (folder.isEmpty()) return;
    const double dpi = 144;
    // 144 dpi is twice the 72 points of an inch, so the printer page of 575 × 822 becomes 1150 ×
    // 1644 pixels.
    QImage image((c.size * dpi / 72).toSize(), QImage::Format_RGB32);
    // QImage wants dots per metre: 144 / 0.0254 is about 5669. The painter takes its scale from
    // the device's resolution.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    {
        // The block ends the page, and with it the painting on the image, before the image is
        // saved.
        platform::PainterPage page(&image);
        c.draw(page);
    }
    QDir().mkpath(folder);
    QString name = QString::fromStdString(c.name);
    // Each run of other characters becomes one hyphen, so "order list: Offerte" is saved as
    // "order-list-Offerte.png". Case names must still differ after this, or one picture replaces
    // another.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

TEST(ReadablePages, NoTextOverAnotherNoneOffThePaperNothingLost) {
    for (const PageCase& c : pageCases()) {
        RecordingPage page(c.size);
        // Recorded first and checked before rendering; the picture is made even when a check has
        // failed, which is when it helps most.
        c.draw(page);
        expectReadable(page, c);
        render(c);
    }
}

}  // namespace
