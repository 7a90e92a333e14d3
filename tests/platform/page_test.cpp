#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/page.h"

namespace {

using platform::RecordingPage;

QFont font(double points, bool bold = false) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A white image of an A4 page at the given resolution.
QImage pageImage(int dpi) {
    QImage image(qRound(595.0 * dpi / 72), qRound(842.0 * dpi / 72), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle of non-white pixels, in pixels.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(RecordingPage, KeepsTextsWithPositionFontAndColour) {
    RecordingPage page;
    page.setFont(font(8, true));
    page.setColor(QColor(0, 0, 168));
    page.drawText(30, 105, "Bezeichnung");
    page.setFont(font(7));
    page.setColor(Qt::black);
    page.drawTextRightAligned(175, 120, "12");

    ASSERT_EQ(page.texts().size(), 2u);
    const auto* head = page.findText("Bezeichnung");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->position, QPointF(30, 105));
    EXPECT_EQ(head->font.pointSizeF(), 8);
    EXPECT_TRUE(head->font.bold());
    EXPECT_EQ(head->color, QColor(0, 0, 168));
    const auto* count = page.findText("12");
    ASSERT_NE(count, nullptr);
    EXPECT_GT(count->width, 0);
    EXPECT_NEAR(count->position.x() + count->width, 175, 1e-9);
    EXPECT_EQ(count->font.pointSizeF(), 7);
}

TEST(RecordingPage, LineBreaksStartLinesOneLineHeightLower) {
    for (const QString& separator : {QString("\r"), QString("\n"), QString("\r\n")}) {
        RecordingPage page;
        page.setFont(font(8));
        page.drawText(340, 152, "Beispiel AG" + separator + "Einkauf");
        const auto texts = page.texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Beispiel AG");
        EXPECT_EQ(texts[1].text, "Einkauf");
        EXPECT_EQ(texts[1].position.x(), 340);
        EXPECT_NEAR(texts[1].position.y() - 152, page.textHeight(), 1e-9);
    }
}

TEST(RecordingPage, NewPageNumbersTheItems) {
    RecordingPage page;
    page.drawLine(37, 800, 527, 800);
    EXPECT_TRUE(page.newPage());
    page.fillRect(QRectF(1, 2, 3, 4));
    ASSERT_EQ(page.items().size(), 2u);
    EXPECT_EQ(page.items()[0].page, 1);
    EXPECT_EQ(page.items()[0].line, QLineF(37, 800, 527, 800));
    EXPECT_EQ(page.items()[1].page, 2);
    EXPECT_EQ(page.pageCount(), 2);
}

// Texts must end where they are meant to on every device: the recording page
// and real devices of any resolution measure alike.
TEST(PainterPage, MeasuresLikeTheRecordingPageAtEveryResolution) {
    RecordingPage recording;
    recording.setFont(font(8));
    const double expected = recording.textWidth("Seiten-/Zwischenwand 350x350");
    const double expectedHeight = recording.textHeight();
    EXPECT_GT(expected, 50);

    QTemporaryDir dir;
    for (int dpi : {72, 300, 1200}) {
        QPdfWriter writer(dir.filePath(QString("m%1.pdf").arg(dpi)));
        writer.setResolution(dpi);
        platform::PainterPage page(&writer);
        ASSERT_TRUE(page.isActive());
        page.setFont(font(8));
        EXPECT_NEAR(page.textWidth("Seiten-/Zwischenwand 350x350"), expected, 0.05) << dpi;
        EXPECT_NEAR(page.textHeight(), expectedHeight, 0.05) << dpi;
    }
    QImage image = pageImage(144);
    platform::PainterPage page(&image);
    page.setFont(font(8));
    EXPECT_NEAR(page.textWidth("Seiten-/Zwischenwand 350x350"), expected, 0.05);
}

// What finish() says about a device stays its answer: a page that could not
// begin is never reported finished, however often it is asked.
TEST(PainterPage, FinishTellsWhetherTheDeviceTookEverything) {
    QImage image = pageImage(72);
    platform::PainterPage good(&image);
    EXPECT_TRUE(good.isActive());
    EXPECT_FALSE(good.newPage());  // a picture has one page; that is no fault of it
    EXPECT_TRUE(good.finish());
    EXPECT_TRUE(good.finish());

    QImage none;
    platform::PainterPage bad(&none);
    EXPECT_FALSE(bad.isActive());
    EXPECT_FALSE(bad.finish());
    EXPECT_FALSE(bad.finish());
}

TEST(PainterPage, DrawsInPointsScaledToTheDevice) {
    QImage image = pageImage(144);  // 2 pixels per point
    {
        platform::PainterPage page(&image);
        EXPECT_NEAR(page.size().width(), 595, 0.5);
        EXPECT_NEAR(page.size().height(), 842, 0.5);
        page.setColor(Qt::black);
        page.fillRect(QRectF(10, 20, 30, 40));
        EXPECT_TRUE(page.finish());
    }
    EXPECT_EQ(inkBounds(image), QRect(20, 40, 60, 80));
}

TEST(PainterPage, TextSitsOnItsBaseline) {
    QImage image = pageImage(144);
    double width = 0;
    {
        platform::PainterPage page(&image);
        page.setFont(font(20));
        page.drawText(100, 200, "HHH");
        width = page.textWidth("HHH");
    }
    const QRect ink = inkBounds(image);
    // capitals stand on the baseline (y 200 pt = 400 px) and start at x 100
    EXPECT_NEAR(ink.bottom() + 1, 400, 2);
    EXPECT_LT(ink.top(), 400 - 20);  // taller than half the size
    EXPECT_NEAR(ink.left(), 200, 6);
    EXPECT_NEAR(ink.right(), 200 + 2 * width, 8);
}

TEST(PainterPage, FreePaintingUsesPoints) {
    QImage image = pageImage(144);
    {
        platform::PainterPage page(&image);
        page.paint([](QPainter& p) { p.fillRect(QRectF(100, 100, 10, 5), Qt::black); });
    }
    EXPECT_EQ(inkBounds(image), QRect(200, 200, 20, 10));

    // a font made for the painter prints as large as the page's own
    QImage a = pageImage(144);
    QImage b = pageImage(144);
    {
        platform::PainterPage page(&a);
        page.setFont(font(10));
        page.drawText(50, 100, "Höhe 350");
    }
    {
        platform::PainterPage page(&b);
        page.paint([&page](QPainter& p) {
            p.setFont(page.painterFont(font(10)));
            p.drawText(QPointF(50, 100), "Höhe 350");
        });
    }
    EXPECT_EQ(inkBounds(a), inkBounds(b));
}

TEST(PainterPage, PdfGetsEveryPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zwei.pdf");
    {
        QPdfWriter writer(path);
        platform::PainterPage page(&writer);
        page.drawText(30, 120, "Seite eins");
        EXPECT_TRUE(page.newPage());
        EXPECT_EQ(page.pageNumber(), 2);
        page.drawText(30, 120, "Seite zwei");
        EXPECT_TRUE(page.finish());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));

    QImage image = pageImage(72);
    platform::PainterPage single(&image);
    EXPECT_FALSE(single.newPage());  // a picture has one page only
    EXPECT_EQ(single.pageNumber(), 1);
}

// ---- Measuring and wrapping ------------------------------------------------

// Widths by characters, so that the cases can be read: every character is
// one point wide.
double characters(const QString& text) { return double(text.size()); }

TEST(WrapLines, BreaksAtBlanksAfterHyphensAndInsideWordsTooLong) {
    struct Case {
        const char* text;
        double width;
        QStringList lines;
    };
    const Case cases[] = {
        {"", 10, {""}},
        {"kurz", 10, {"kurz"}},
        {"passt genau", 11, {"passt genau"}},
        {"drei Wörter hier", 11, {"drei Wörter", "hier"}},
        {"zwei  Blanks dazwischen", 12, {"zwei  Blanks", "dazwischen"}},  // blanks inside a line stay
        {"Müller-Lüdenscheidt AG", 12, {"Müller-", "Lüdenscheidt", "AG"}},
        {"-3.00 CHF", 5, {"-3.00", "CHF"}},  // a leading minus is no break
        {"annemarie.broennimann@x.ch", 10, {"annemarie.", "broenniman", "n@x.ch"}},
        {"ab Wortungeheuer", 6, {"ab", "Wortun", "geheue", "r"}},
        {"    (Netto CHF 12.00)", 14, {"    (Netto CHF", "12.00)"}},  // the text's own indent stays
        {"Zeile\reins\r\nzwei\nist", 10, {"Zeile", "eins", "zwei", "ist"}},
        {"Schrank\n\nTüren", 10, {"Schrank", "", "Türen"}},
        {"Ende  ", 3, {"End", "e"}},
        {"x", 0.5, {"x"}},  // at least one character a line
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::wrapLines(QString::fromUtf8(c.text), c.width, characters), c.lines) << c.text;
}

TEST(WrapLines, NeverPartsALetterFromItsAccent) {
    const QString decomposed = QStringLiteral("U\u0308berla\u0308nge");  // Ü and ä as letter and mark
    const QStringList lines = platform::wrapLines(decomposed, 3, characters);
    EXPECT_EQ(lines.join(QString()), decomposed);
    for (const QString& line : lines) EXPECT_FALSE(line.front().category() == QChar::Mark_NonSpacing) << line.toStdString();
}

TEST(Page, MeasuresAndWrapsInTheFontATextPrintsIn) {
    RecordingPage page;
    page.setFont(font(8));
    const QString text = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
    const double at8 = page.textWidth(text);
    EXPECT_NEAR(page.textWidth(text, font(16)), 2 * at8, 1);
    EXPECT_EQ(page.font().pointSizeF(), 8);  // measuring in another font leaves the page's own

    // the page's wrap is wrapLines() with the page's widths, and it is what drawWrappedText prints
    const QStringList lines = page.wrapText(text, 100);
    EXPECT_EQ(lines, platform::wrapLines(text, 100, [&](const QString& l) { return page.textWidth(l); }));
    EXPECT_GE(lines.size(), 3);
    EXPECT_EQ(page.wrapText(text, 100, font(16)).size() > lines.size(), true);
    EXPECT_EQ(page.drawWrappedText(340, 180, text, 100, 11), lines.size());
    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), std::size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(texts[std::size_t(i)].text, lines[i]);
        EXPECT_EQ(texts[std::size_t(i)].position, QPointF(340, 180 + 11 * i));
        EXPECT_LE(texts[std::size_t(i)].width, 100);
    }
    EXPECT_EQ(page.drawWrappedText(340, 300, QString(), 100, 11), 1);
}

TEST(Page, AValueStartsAtItsPlaceOrFourAfterItsLabel) {
    RecordingPage page;
    page.setFont(font(8, true));
    const double label = page.textWidth(QStringLiteral("Anzahl Möbel"));
    EXPECT_EQ(page.valueX(470, QStringLiteral("Anzahl Möbel"), 470 + label + 10), 470 + label + 10);
    EXPECT_NEAR(page.valueX(470, QStringLiteral("Anzahl Möbel"), 470 + label), 470 + label + 4, 1e-9);
    EXPECT_EQ(page.textLimit(), 595 - 12);
    EXPECT_EQ(RecordingPage(QSizeF(575, 822)).textLimit(), 563);
}

TEST(RecordingPage, TextBoxesHoldTheInkOfPageTextsAndOfFreeDrawings) {
    RecordingPage page;
    page.setFont(font(10));
    page.drawText(100, 200, "  Höhe  ");
    page.paint([&page](QPainter& p) {
        p.setFont(page.painterFont(font(10)));
        p.translate(50, 0);
        p.scale(0.5, 0.5);
        p.drawText(QPointF(100, 600), "750");
    });
    const auto boxes = page.textBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const auto& text = boxes[0].box;
    // the blanks take no room; the ink stands on the baseline, the capital's top above it
    EXPECT_NEAR(text.left(), 100 + page.textWidth("  "), 1e-9);
    EXPECT_NEAR(text.width(), page.textWidth(QStringLiteral("Höhe")), 1e-9);
    EXPECT_GT(text.top(), 200 - 10);
    EXPECT_LT(text.top(), 200 - 6);
    EXPECT_NEAR(text.bottom(), 200, 0.25);
    // the painted one in page points: moved and scaled as it was drawn
    EXPECT_EQ(boxes[1].text, "750");
    const auto& painted = boxes[1].box;
    EXPECT_NEAR(painted.left(), 50 + 50, 0.5);
    EXPECT_NEAR(painted.bottom(), 300, 0.3);
    EXPECT_NEAR(painted.width(), page.textWidth("750") / 2, 0.5);
}

TEST(Page, PaintBoundsCoverLinesAndLabelsWithoutDrawing) {
    RecordingPage page;
    page.setFont(font(10));
    const auto drawing = [&page](QPainter& p) {
        p.drawLine(QPointF(100, 100), QPointF(220, 100));
        QFont f = page.painterFont(font(10));
        f.setPixelSize(10);
        p.setFont(f);
        p.drawText(QPointF(150, 180), "750");
    };
    const QRectF bounds = page.paintBounds(drawing);
    EXPECT_TRUE(page.items().empty());
    EXPECT_NEAR(bounds.left(), 99.5, 0.01);  // half the pen
    EXPECT_NEAR(bounds.right(), 220.5, 0.01);
    EXPECT_NEAR(bounds.top(), 99.5, 0.01);
    EXPECT_NEAR(bounds.bottom(), 180, 0.25);  // the digits end on their baseline
    EXPECT_TRUE(page.paintBounds([](QPainter&) {}).isNull());
}

}  // namespace
