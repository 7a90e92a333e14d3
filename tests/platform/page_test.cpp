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

}  // namespace
