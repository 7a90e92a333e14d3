// The stored letterhead and signature are drawn into the printout pictures
// when a page first needs them; the pages printed right after the start are
// the ones a start that drew them at once gives.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "app/application.h"
#include "business/documentkinds.h"
#include "business/documentpage.h"
#include "business/documents.h"
#include "calculator/partslist.h"
#include "platform/page.h"
#include "shell/globals.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"
#include "support/fakeui.h"

namespace {

using shell::pictures::Id;
using platform::RecordingPage;

constexpr Id kPrintoutPictures[] = {Id::Logotest6, Id::Logotest61, Id::TolvanUnterschrift, Id::TolvanUnterschrift1};

// A picture with something in every part of it: colour ramps, a few
// transparent stripes, a dark frame.
QImage patterned(QSize size, int seed) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x / 37 + y / 11 + seed) % 5 == 0 ? 0 : 255;
            image.setPixel(x, y, qRgba((x * 7 + seed) % 256, (y * 13) % 256, (x + y + seed * 31) % 256, alpha));
        }
    }
    QPainter painter(&image);
    painter.setPen(QPen(QColor(20, 20, 60), 9));
    painter.drawRect(QRect(QPoint(4, 4), size - QSize(9, 9)));
    return image;
}

// What a page printed right after the start shows.
struct Printout {
    QString name;
    RecordingPage page;
};

class StoredPicturesOnFirstUse : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean() {
        shell::resetGlobals();
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::pictureFolder()).removeRecursively();
        shell::pictures::forgetLoadedPictures();
        testing_support::fakeUi().messages.clear();
    }

    static void store(const QString& name, const QImage& image) {
        QDir().mkpath(shell::pictureFolder());
        ASSERT_TRUE(image.save(shell::pictureFolder() + name, "PNG"));
    }
    static void storeText(const QString& name) {
        QDir().mkpath(shell::pictureFolder());
        QFile file(shell::pictureFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kein Bild");
    }

    // A fresh run's start: the settings, the company data, the pictures.
    static void start() {
        shell::pictures::forgetLoadedPictures();
        app::App application;
        ASSERT_TRUE(application.Event_Open());
    }

    // A parts list, a quote, an invoice and a receipt, as the program prints
    // them.
    static std::vector<Printout> printAll() {
        std::vector<Printout> printed;
        calc::PartsListInput list;
        list.TextFieldKundenname = QStringLiteral("Schreinerei Müller-Lüdenscheidt & Söhne AG");
        list.TextFieldAdresse = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
        list.TextFieldOrt = QStringLiteral("Lüdenscheid");
        printed.push_back({QStringLiteral("Stückliste"), RecordingPage()});
        calc::drawPartsList(printed.back().page, list, [](int) { return std::optional<double>(); });

        business::ArticleSelection selection;
        selection.ids = {1, 2};
        selection.customer = {list.TextFieldKundenname, list.TextFieldAdresse, QStringLiteral("58507"), list.TextFieldOrt};
        selection.rows = {{"03.02.2025", "Schrank 3 x 2, 750er / 500er, Ausziehtüren", "1", "1'250.00", "1'250.00"},
                          {"03.02.2025", "Lenkrollen weich", "4", "12.50", "50.00"}};
        const QDate today(2025, 2, 3);
        for (const char* kindText : {"Offerte", "Rechnung inkl. MwSt.", "Quittung inkl. MwSt."}) {
            const business::DocumentKind* kind = business::findDocumentKind(QString::fromUtf8(kindText));
            EXPECT_NE(kind, nullptr) << kindText;
            if (!kind) continue;
            const business::DocumentTitle title = business::documentTitle(*kind, selection, 41, today);
            const business::DocumentData data = business::documentData(*kind, selection, title, today, shell::globals());
            printed.push_back({kind->text, RecordingPage()});
            business::drawDocument(printed.back().page, data);
        }
        return printed;
    }

    // The two recordings draw the same texts at the same places and the same
    // pictures, pixel for pixel.
    static void expectSame(const std::vector<Printout>& expected, const std::vector<Printout>& actual) {
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t p = 0; p < expected.size(); ++p) {
            SCOPED_TRACE(expected[p].name.toStdString());
            const auto& a = expected[p].page.items();
            const auto& b = actual[p].page.items();
            ASSERT_EQ(a.size(), b.size());
            int pictures = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].kind, b[i].kind) << i;
                EXPECT_EQ(a[i].page, b[i].page) << i;
                EXPECT_EQ(a[i].text, b[i].text) << i;
                EXPECT_EQ(a[i].position, b[i].position) << i;
                EXPECT_EQ(a[i].font, b[i].font) << i;
                EXPECT_EQ(a[i].color, b[i].color) << i;
                EXPECT_EQ(a[i].rect, b[i].rect) << i;
                EXPECT_EQ(a[i].source, b[i].source) << i;
                if (a[i].kind != RecordingPage::Kind::Image) continue;
                ++pictures;
                EXPECT_FALSE(a[i].image.isNull()) << i;
                EXPECT_EQ(a[i].image.format(), b[i].image.format()) << i;
                EXPECT_TRUE(a[i].image == b[i].image) << "picture " << i << " differs";
            }
            EXPECT_GE(pictures, 1);  // at least the letterhead
        }
    }

    // The letterhead that the first printout drew.
    static QImage letterheadOf(const std::vector<Printout>& printed) {
        for (const auto& item : printed.front().page.items()) {
            if (item.kind == RecordingPage::Kind::Image) return item.image;
        }
        return QImage();
    }
};

TEST_F(StoredPicturesOnFirstUse, TheStartDecodesNoPrintoutPictureAndAPageDecodesWhatItShows) {
    store(shell::kLetterheadFileName, patterned(shell::kLetterheadSize, 1));
    store(shell::kSignatureFileName, patterned(shell::kSignatureSize, 2));
    start();
    for (const Id id : kPrintoutPictures) EXPECT_FALSE(shell::pictures::isLoaded(id)) << shell::pictures::fileName(id).toStdString();

    // the parts list shows the letterhead only
    calc::PartsListInput list;
    RecordingPage page;
    calc::drawPartsList(page, list, [](int) { return std::optional<double>(); });
    EXPECT_TRUE(shell::pictures::isLoaded(Id::Logotest6));
    EXPECT_FALSE(shell::pictures::isLoaded(Id::TolvanUnterschrift));
    EXPECT_FALSE(shell::pictures::isLoaded(Id::TolvanUnterschrift1));
}

TEST_F(StoredPicturesOnFirstUse, PagesPrintedRightAfterTheStartAreThoseOfAStartThatDrewThePicturesAtOnce) {
    struct Case {
        const char* name;
        bool letterhead;        // "PageHeader.png" is a picture
        bool letterheadText;    // "PageHeader.png" is no picture
        bool signature;         // "Signature.png" is a picture
    };
    const Case cases[] = {
        {"both stored", true, false, true},
        {"letterhead only", true, false, false},
        {"none stored", false, false, false},
        {"letterhead no picture, signature stored", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        const QImage header = patterned(shell::kLetterheadSize, 3);
        if (c.letterhead) store(shell::kLetterheadFileName, header);
        if (c.letterheadText) storeText(shell::kLetterheadFileName);
        if (c.signature) store(shell::kSignatureFileName, patterned(QSize(400, 100), 4));

        // As the start drew them before: at once, from the same files.
        start();
        shell::drawStoredPictures(shell::pictureFolder());
        const std::vector<Printout> atOnce = printAll();

        start();
        const std::vector<Printout> onFirstUse = printAll();
        expectSame(atOnce, onFirstUse);

        // and the letterhead is the stored one
        const QImage letterhead = letterheadOf(onFirstUse);
        ASSERT_EQ(letterhead.size(), shell::kLetterheadSize);
        if (c.letterhead) {
            EXPECT_EQ(letterhead.pixelColor(200, 100), header.pixelColor(200, 100));
            EXPECT_EQ(letterhead.pixelColor(2115, 415), header.pixelColor(2115, 415));
        } else {
            EXPECT_EQ(letterhead.pixelColor(200, 100), shell::pictures::Logotest61()->pixelColor(200, 100));
        }
        EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
    }
}

TEST_F(StoredPicturesOnFirstUse, APictureStoredAfterTheStartWaitsForOk) {
    // What the run started with stays until the settings' OK draws again,
    // whether a page asked for the pictures before or not.
    for (const bool printedBefore : {true, false}) {
        SCOPED_TRACE(printedBefore ? "printed before" : "nothing printed before");
        clean();
        start();
        if (printedBefore) printAll();
        shell::settleStoredPictures();  // as the settings window does when it opens
        const QImage header = patterned(shell::kLetterheadSize, 5);
        store(shell::kLetterheadFileName, header);
        EXPECT_NE(letterheadOf(printAll()).pixelColor(200, 100), header.pixelColor(200, 100));

        shell::drawStoredPictures(shell::pictureFolder());  // OK
        EXPECT_EQ(letterheadOf(printAll()).pixelColor(200, 100), header.pixelColor(200, 100));
    }
}

}  // namespace
