// Printing the difference list: a picture of the window on one page, after
// the page setup and the printer dialog.
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "difference/printout.h"
#include "listdriver.h"
#include "platform/page.h"

namespace {

using namespace list_driver;
using testing_support::fakeUi;
using Item = platform::RecordingPage::Item;

// One page size and the rectangle the picture must fill on it, both in the units of the page.
struct PageCase {
    QSizeF page;
    QRectF target;
};

TEST(ListPrintout, ThePictureTakes830By572PointsAtTheTopLeftOrLessWithOneRatio) {
    // The picture is about 2.19 times as wide as high, the expected rectangle about 1.45 times. So
    // the fixed area decides the shape on paper, and the picture is stretched into it without
    // keeping its own proportions.
    QImage picture(1523, 697, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // The smaller quotient wins, so that both sides fit: 595 / 830 is about 0.717 and 420 / 572
    // about 0.734. The width decides, and the target becomes 595 by roughly 410 points.
    const double a5 = std::min(595.0 / 830, 420.0 / 572);
    const PageCase cases[] = {
        {{842, 595}, {0, 0, 830, 572}},          // A4 landscape, no margins
        {{830, 572}, {0, 0, 830, 572}},          // just large enough
        {{595, 420}, {0, 0, 830 * a5, 572 * a5}},  // A5 landscape: height and width shrink alike
    };
    for (const PageCase& c : cases) {
        platform::RecordingPage page(c.page);
        diff::drawWindowPicture(page, picture);
        // The assertion ends the test on an empty list, since front() on the next line needs an
        // item.
        ASSERT_EQ(page.items().size(), 1u);
        const Item& item = page.items().front();
        EXPECT_EQ(item.kind, platform::RecordingPage::Kind::Image);
        EXPECT_EQ(page.pageCount(), 1);
        EXPECT_NEAR(item.rect.left(), c.target.left(), 1e-9);
        EXPECT_NEAR(item.rect.top(), c.target.top(), 1e-9);
        EXPECT_NEAR(item.rect.width(), c.target.width(), 1e-9) << c.page.width();
        EXPECT_NEAR(item.rect.height(), c.target.height(), 1e-9) << c.page.width();
    }
}

class Printing : public ListTest {};

TEST_F(Printing, DruckenPrintsTheWindowOnOnePageAfterBothDialogs) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    bool landscape = false;
    // Returning true stands for OK. The orientation is read when the dialog opens, so it shows
    // what the program had set by then; the flag starts as false, so it also proves that this
    // handler ran.
    fakeUi().onPageSetupDialog = [&landscape](QPrinter* printer) {
        landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
        return true;
    };
    // The print goes to a PDF in the temporary folder, where the test can read it back.
    fakeUi().onPrintDialog = [&pdf](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    list->pushButton(QStringLiteral("PushButton1"))->click();
    EXPECT_EQ(fakeUi().pageSetupDialogs, 1);
    EXPECT_EQ(fakeUi().printDialogs, 1);
    EXPECT_TRUE(landscape) << "the page setup opens with landscape preset";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The character after "/Page" is part of each pattern, because a bare "/Type /Page" would also
    // match the "/Type /Pages" node of the page tree and count one too many.
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "), 1);
    EXPECT_TRUE(content.contains("/Subtype /Image"));
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

TEST_F(Printing, ThePrintedPictureCarriesNoDarkBand) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    const QImage picture = diff::windowPicture(*list->centralWidget());
    // The loop below goes by the picture's own size, so the size is settled first; an empty
    // picture would leave darkest at 255 and pass.
    ASSERT_EQ(picture.size(), QSize(1523, 697));
    // Above the header's first controls and down the left margin only the
    // backdrop shows: light grey at the darkest, no band to print.
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // What remains is the top 28 rows over the full width and the left 25 columns over the
            // full height: (300, 10) and (10, 400) are read, (30, 30) is skipped.
            if (y >= 28 && x >= 25) continue;
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        }
    }
    EXPECT_GE(darkest, 200);
}

TEST_F(Printing, EitherDialogCancelledPrintsNothingAndEscapeOpensThePageSetup) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    // The page setup cancelled: no printer dialog.
    list->pushButton(QStringLiteral("PushButton1"))->click();
    // This test has installed no handler yet, and it relies on the fake dialog then answering as
    // cancelled.
    EXPECT_EQ(fakeUi().pageSetupDialogs, 1);
    EXPECT_EQ(fakeUi().printDialogs, 0);
    // The printer dialog cancelled: nothing printed, nothing said.
    fakeUi().onPageSetupDialog = [](QPrinter*) { return true; };
    list->pushButton(QStringLiteral("PushButton1"))->click();
    EXPECT_EQ(fakeUi().printDialogs, 1);

    // Escape is pressed from inside a count field, so the key must work while a text field has the
    // focus.
    list->textField(QStringLiteral("TextFieldAnzahl750erRest"))->setFocus(Qt::MouseFocusReason);
    window_driver::pressKey(Qt::Key_Escape);
    // Two clicks and one Escape make three.
    EXPECT_EQ(fakeUi().pageSetupDialogs, 3);
    EXPECT_TRUE(fakeUi().messages.isEmpty());
}

TEST_F(Printing, APrinterThatTakesNoPageIsReported) {
    fakeUi().onPageSetupDialog = [](QPrinter*) { return true; };
    fakeUi().onPrintDialog = [](QPrinter* printer) {
        // The output goes into a folder that does not exist, so the failure comes only once
        // printing starts, after both dialogs were accepted.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QStringLiteral("/no/such/folder/liste.pdf"));
        return true;
    };
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    list->pushButton(QStringLiteral("PushButton1"))->click();
    ASSERT_EQ(fakeUi().messages.size(), 1);
    // Only the beginning is compared, which leaves the rest of the message free.
    EXPECT_TRUE(fakeUi().messages[0].startsWith(
        QStringLiteral(" Fehler \r Die Datei „/no/such/folder/liste.pdf“ kann nicht geschrieben werden.")))
        << fakeUi().messages[0].toStdString();
}

}  // namespace
