/*
 * Checks how the settings window takes in the letterhead and signature pictures: fitting them to
 * the stored size, writing them as PNG, drawing the previews, refusing bad files and passing them
 * on to the printouts. Test pictures are made in a temporary folder, queued as dialog answers and
 * chosen by clicking the window's buttons. The results are then read back from the picture folder
 * on disk and from the window's backdrops. Pictures that must exist when the window opens are
 * saved before open(). The last test starts the application as well and compares recorded pages
 * before and after OK.
 */
#include <QAbstractButton>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>

#include "app/application.h"
#include "business/documentkinds.h"
#include "business/documentpage.h"
#include "business/documents.h"
#include "platform/page.h"
#include "platform/picturefile.h"
#include "settingstesting.h"

namespace {

using settings::PictureKind;
using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;

// Pure PNG round trips keep these colours exactly, so the tests compare them with ==. Pictures
// that went through JPEG need a tolerance instead.
const QColor kRed(200, 0, 0);
const QColor kGrey(0x77, 0x77, 0x77);

// A PNG of a few bytes whose header claims width × height: no picture data.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    // The CRC-32 that PNG uses, bit by bit: it starts with all ones and is inverted at the end. 0u
    // - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit.
    const auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char ch : data) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    // PNG stores its numbers with the highest byte first, whatever the machine's own order.
    const auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i) b[i] = char((v >> (24 - 8 * i)) & 0xFF);
        return b;
    };
    // The explicit length 5 is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    const QByteArray header = QByteArray("IHDR") + be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray data("IDAT");
    const QByteArray end("IEND");
    // A chunk's length counts only its data, while its checksum covers the type name too. So the
    // header is announced with 13 bytes (4 + 4 + 5) although the checksum runs over 17. The
    // checksums have to be right, or a reader could reject the file as damaged before looking at
    // its size.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + header + be32(crc32(header)) + be32(0) + data +
           be32(crc32(data)) + be32(0) + end + be32(crc32(end));
}

// Gives each test a picture folder and a separate temporary folder for the files to choose, so
// that a chosen file and a stored one are different files unless a test passes the stored path
// itself.
class SettingsPictures : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        // QImage::save does not create folders, and several tests save into this one before the
        // window is opened.
        QDir().mkpath(shell::pictureFolder());
    }
    // Saves a one-coloured picture under a new name each time: count goes into the file name, so
    // two pictures in one test never overwrite each other. The ending follows the format, "JPG"
    // giving ".jpg".
    QString picture(QSize size, const char* format = "PNG", QColor colour = kRed) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = chosen.path() + QStringLiteral("/bild%1.%2").arg(++count).arg(QString(format).toLower());
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // The answer has to be queued before the click, since the dialog is answered while click()
    // runs.
    void choose(WindowEinstellungen* w, PictureKind kind, const QString& path) {
        ui().fileDialogAnswers.push_back(path);
        static_cast<QAbstractButton*>(w->control(settings::pictureSpec(kind).button))->click();
    }
    // Reads the file anew at each call, so it shows what is on disk now; the image is null if
    // there is no readable file.
    static QImage stored(PictureKind kind) { return QImage(shell::pictureFolder() + settings::pictureSpec(kind).fileName); }
    static bool clear(const QImage& image, int x, int y) { return image.pixelColor(x, y).alpha() == 0; }

    QTemporaryDir chosen;
    int count = 0;
};

TEST_F(SettingsPictures, ASquareLetterheadIsStoredCentredAndPreviewedWithItsFrame) {
    WindowEinstellungen* w = open();
    choose(w, PictureKind::Letterhead, picture({420, 420}));
    ASSERT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
    const platform::FileDialogRequest& request = ui().fileDialogs.back();
    EXPECT_EQ(request.title, "Briefkopf laden");
    EXPECT_EQ(request.cancelCaption, "Abbrechen");
    EXPECT_EQ(request.folder, shell::pictureFolder() + "Briefkopf/");
    EXPECT_EQ(request.filter, "alle Grafiken (*.png *.jpg *.jpeg)");

    const QImage file = stored(PictureKind::Letterhead);
    ASSERT_EQ(file.size(), QSize(2120, 420));
    // At a height of 420 the square keeps its size, and (2120 - 420) / 2 = 850 columns stay clear
    // on each side. The picture covers columns 850 to 1269, and both borders are checked from
    // inside and outside.
    EXPECT_TRUE(clear(file, 849, 200));
    EXPECT_EQ(file.pixelColor(850, 0), kRed);
    EXPECT_EQ(file.pixelColor(1269, 419), kRed);
    EXPECT_TRUE(clear(file, 1270, 200));

    // 73 × 73 at x 142 of the 355 × 71 preview, over the grey frame's top and
    // left edges; the twin below the window holds the same picture.
    const QImage preview = w->backdrop("CanvasPageHeader");
    ASSERT_EQ(preview.size(), QSize(355, 71));
    EXPECT_EQ(preview.pixelColor(143, 40), kRed);
    EXPECT_EQ(preview.pixelColor(354, 70).alpha(), 0);
    EXPECT_TRUE(clear(preview, 141, 40));
    // These two points lie on the frame but outside the picture, which begins at column 142, so
    // the grey is not covered there.
    EXPECT_EQ(preview.pixelColor(0, 40), kGrey);
    EXPECT_EQ(preview.pixelColor(60, 0), kGrey);
    EXPECT_EQ(w->backdrop("CanvasPageHeader1"), preview);
    w->tabPanel()->setValue(2);
    render(w, "settings-letterhead");
}

// The fit scales the picture to the height and then takes two pixels off the width. For 100 × 100
// stored in 530 × 105 the factor is 1.05, which gives 105 × 105 and so 103 × 105. For the preview
// it is 0.36, giving 36 × 36 and so 34 × 36, of which the canvas shows 34 rows.
TEST_F(SettingsPictures, SignaturesAreFittedFromTheTopLeftTwoPixelsNarrower) {
    struct Case {
        QSize chosen;
        QSize drawnStored;   // in 530 × 105
        QSize drawnPreview;  // in 178 × 34, as far as it lies inside
    };
    const Case cases[] = {
        {{530, 105}, {528, 105}, {178, 34}},
        {{100, 100}, {103, 105}, {34, 34}},
    };
    WindowEinstellungen* w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.width());
        choose(w, PictureKind::Signature, picture(c.chosen));
        const QImage file = stored(PictureKind::Signature);
        ASSERT_EQ(file.size(), QSize(530, 105));
        // The last column and row inside the drawn area. The clear check looks at width + 1,
        // leaving out the column directly at the border: for 103 columns, 102 is red and 104 is
        // clear.
        EXPECT_EQ(file.pixelColor(c.drawnStored.width() - 1, c.drawnStored.height() - 1), kRed);
        if (c.drawnStored.width() < 530) EXPECT_TRUE(clear(file, c.drawnStored.width() + 1, 50));
        const QImage preview = w->backdrop("CanvasSignature");
        ASSERT_EQ(preview.size(), QSize(178, 34));
        EXPECT_EQ(preview.pixelColor(c.drawnPreview.width() - 1, c.drawnPreview.height() - 1), kRed);
        // Skipped when the drawing fills the whole width, because column 179 would lie outside the
        // 178-pixel preview.
        if (c.drawnPreview.width() < 178) EXPECT_TRUE(clear(preview, c.drawnPreview.width() + 1, 10));
        EXPECT_EQ(w->backdrop("CanvasSignature1"), preview);
    }
    EXPECT_EQ(ui().fileDialogs.back().title, "Unterschrift laden");
    EXPECT_EQ(ui().fileDialogs.back().folder, shell::pictureFolder());
    // The fit for 100 × 100: 0.36 for the preview (34 × 36 drawn), 1.05 stored.
    EXPECT_EQ(settings::choicePreviewRect({100, 100}, PictureKind::Signature), QRectF(0, 0, 34, 36));
    EXPECT_EQ(settings::storedRect({100, 100}, PictureKind::Signature), QRectF(0, 0, 103, 105));
}

TEST_F(SettingsPictures, AJpegEndsAsPngAndTheStoredFileCanBeChosenAgain) {
    WindowEinstellungen* w = open();
    // Twice the stored size in both directions, so the fit halves it. The blue itself is not
    // compared, as JPEG does not keep colours exactly.
    choose(w, PictureKind::Signature, picture({1060, 210}, "JPG", QColor(0, 0, 255)));
    const QString target = shell::pictureFolder() + "Signature.png";
    EXPECT_EQ(QImageReader(target).format(), "png");
    EXPECT_EQ(QImage(target).size(), QSize(530, 105));

    // Source and target are the same file here, so it has to be read completely before it is
    // overwritten.
    choose(w, PictureKind::Signature, target);
    EXPECT_TRUE(ui().messages.isEmpty());
    const QImage again(target);
    EXPECT_EQ(again.size(), QSize(530, 105));
    // The first fit fills 528 of the 530 columns. The second squeezes all 530 into 528, so the
    // drawn part shrinks to 528 × 528 / 530, about 526 columns: 525 still has colour, 529 has
    // none.
    EXPECT_TRUE(clear(again, 529, 50));  // fitted once more: two more columns clear
    EXPECT_FALSE(clear(again, 525, 50));
}

// A JPEG whose frame header claims width × height; its picture data is that
// of a small one, so that it can be read only up to its header.
QByteArray jpegClaiming(int width, int height) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(kRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // FF C0 marks the frame header of a baseline JPEG. After the two marker bytes come two bytes
    // of length and one of precision, so the height is at offset 5 and the width at offset 7, each
    // with the high byte first. 8200 is written as 0x20 0x08, 5000 as 0x13 0x88.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // indexOf gives -1 if the marker is missing, and it cannot be at 0, where a JPEG has its start
    // marker.
    EXPECT_GT(frame, 0);
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

// Up to 40 megapixels a letterhead is taken, however much memory its
// decoding needs; above, it is refused from its header.
TEST_F(SettingsPictures, ALetterheadUpToFortyMegapixelsIsTaken) {
    WindowEinstellungen* w = open();
    // At four bytes a pixel this takes 140 MB once decoded, although the one-coloured file itself
    // is small.
    const QString taken = picture({7000, 5000}, "JPG", QColor(0, 90, 0));  // 35 megapixels
    const QString refused = chosen.path() + "/41-megapixel.jpg";
    {
        QFile f(refused);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpegClaiming(8200, 5000));
    }
    // Makes sure that the reader sees the claimed size, 41 million pixels. Otherwise the refusal
    // below could have another cause.
    ASSERT_EQ(QImageReader(refused).size(), QSize(8200, 5000));

    choose(w, PictureKind::Letterhead, taken);
    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
    const QImage file = stored(PictureKind::Letterhead);
    ASSERT_EQ(file.size(), QSize(2120, 420));
    // The middle of the stored picture is checked because 7000 × 5000 fitted to a height of 420 is
    // only 588 columns wide, with clear margins beside it. The tolerance of 4 allows for JPEG's
    // losses.
    EXPECT_LE(std::abs(file.pixelColor(1060, 210).green() - 90), 4);
    const QImage preview = w->backdrop("CanvasPageHeader");

    choose(w, PictureKind::Letterhead, refused);
    EXPECT_EQ(ui().messages, QStringList{QString(" Fehler \r Das Bild \"%1\" ist zu gross (8200 x 5000 Pixel, "
                                                 "höchstens 40 Megapixel). ")
                                             .arg(refused)});
    // The refused choice leaves the file and the preview of the picture taken before.
    EXPECT_EQ(stored(PictureKind::Letterhead), file);
    EXPECT_EQ(w->backdrop("CanvasPageHeader"), preview);
}

// The limit holds exactly: as many pixels as allowed are taken, one more is not.
TEST(PictureLimit, TheDecodedSizeIsComparedExactly) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/bild.png";
    QImage image(250, 160, QImage::Format_ARGB32);
    image.fill(kRed);
    ASSERT_TRUE(image.save(path));
    struct Case {
        std::int64_t limit;
        platform::PictureRead::Status status;
    };
    // 250 × 160 is exactly 40,000 pixels, so a limit of 40,000 takes the picture and 39,999
    // refuses it.
    for (const Case& c : {Case{40'000, platform::PictureRead::Status::Ok}, Case{39'999, platform::PictureRead::Status::TooLarge},
                          Case{platform::kMaxPicturePixels, platform::PictureRead::Status::Ok}}) {
        SCOPED_TRACE(c.limit);
        const platform::PictureRead read = platform::readPicture(path, c.limit);
        EXPECT_EQ(read.status, c.status);
        // The size is filled in for a refused picture too, where the image itself stays null; the
        // window's message names that size.
        EXPECT_EQ(read.size, QSize(250, 160));
        EXPECT_EQ(read.image.isNull(), c.status != platform::PictureRead::Status::Ok);
    }
}

TEST_F(SettingsPictures, ABadChoiceIsToldAndChangesNothing) {
    WindowEinstellungen* w = open();
    // A good letterhead comes first, so that there is a stored file and a preview which the bad
    // choices could damage.
    choose(w, PictureKind::Letterhead, picture({2120, 420}));
    // The raw bytes are kept, not the pixels, so that even a rewrite with the same picture could
    // be noticed. The file is closed when the lambda returns, before later steps choose again or
    // move it.
    const QByteArray before = [] {
        QFile f(shell::pictureFolder() + "PageHeader.png");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QImage previewBefore = w->backdrop("CanvasPageHeader");

    const QString text = chosen.path() + "/x.png";
    {
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("Dies ist kein Bild.");
    }
    const QString huge = chosen.path() + "/riesig.png";
    {
        QFile f(huge);
        f.open(QIODevice::WriteOnly);
        // 400 million pixels claimed by a file of a few dozen bytes: the size has to be judged
        // from the header, as there is nothing to decode.
        f.write(pngHeaderOnly(20000, 20000));
    }
    struct Case {
        QString path;
        QString message;
        bool folderGone;
    };
    // The case with folderGone has to stay last: it moves PageHeader.png away for good, and the
    // byte comparison of the other cases needs that file in its place. Its own picture is a good
    // one, so only the writing can fail.
    const Case cases[] = {
        {text, QString(" Fehler \r Die Datei \"%1\" kann nicht als Bild gelesen werden. ").arg(text), false},
        {huge,
         QString(" Fehler \r Das Bild \"%1\" ist zu gross (20000 x 20000 Pixel, höchstens 40 Megapixel). ").arg(huge),
         false},
        {picture({100, 20}),
         QString(" Fehler \r Das Bild kann nicht unter \"%1PageHeader.png\" gespeichert werden. ").arg(shell::pictureFolder()),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Cleared for each case, so that exactly one message has to come from this choice.
        ui().messages.clear();
        if (c.folderGone) {
            // The file's place cannot be written: a folder stands there.
            QFile::rename(shell::pictureFolder() + "PageHeader.png", chosen.path() + "/aufbewahrt.png");
            QDir().mkpath(shell::pictureFolder() + "PageHeader.png");
        }
        choose(w, PictureKind::Letterhead, c.path);
        ASSERT_EQ(ui().messages.size(), 1);
        EXPECT_EQ(ui().messages[0], c.message);
        EXPECT_EQ(w->backdrop("CanvasPageHeader"), previewBefore);
        // Where a folder has taken the file's name there are no bytes to compare; the message and
        // the unchanged preview have to do.
        if (!c.folderGone) {
            QFile f(shell::pictureFolder() + "PageHeader.png");
            f.open(QIODevice::ReadOnly);
            EXPECT_EQ(f.readAll(), before);
        }
    }

    // A cancelled dialog: nothing at all.
    ui().messages.clear();
    // Clicked directly and not through choose(), which would queue an answer.
    static_cast<QAbstractButton*>(w->control("BevelButtonPageHeader"))->click();
    EXPECT_TRUE(ui().messages.isEmpty());
    EXPECT_EQ(w->backdrop("CanvasPageHeader"), previewBefore);
}

TEST_F(SettingsPictures, OpeningShowsTheStoredPicturesFromTheTopLeft) {
    QImage header(2120, 420, QImage::Format_ARGB32);
    header.fill(kRed);
    ASSERT_TRUE(header.save(shell::pictureFolder() + "PageHeader.png"));
    // Half of 360 × 72 is 180 × 36, a little larger than the 178 × 34 canvas, so red reaches the
    // last pixel at the lower right.
    QImage signature(360, 72, QImage::Format_ARGB32);
    signature.fill(kRed);
    ASSERT_TRUE(signature.save(shell::pictureFolder() + "Signature.png"));

    WindowEinstellungen* w = open();
    const QImage letterhead = w->backdrop("CanvasPageHeader");
    ASSERT_EQ(letterhead.size(), QSize(355, 71));
    // Row 70 is covered only to a third, so the last full row, 69, is checked.
    EXPECT_EQ(letterhead.pixelColor(354, 69), kRed);  // 355 × 70.33
    const QRectF drawn = settings::openingPreviewRect({2120, 420}, PictureKind::Letterhead);
    EXPECT_EQ(drawn.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(drawn.width(), 355);
    EXPECT_NEAR(drawn.height(), 70.33, 0.005);
    const QImage sig = w->backdrop("CanvasSignature");
    ASSERT_EQ(sig.size(), QSize(178, 34));
    EXPECT_EQ(sig.pixelColor(177, 33), kRed);  // 180 × 36 drawn into 178 × 34
    EXPECT_EQ(w->backdrop("CanvasSignature1"), sig);
    // Opening with both pictures present does not create a stand-by picture.
    EXPECT_FALSE(QFileInfo::exists(shell::pictureFolder() + shell::kStandByPictureFileName));
}

TEST_F(SettingsPictures, TheStandByPictureStandsInForBothAndIsCopiedUnderTheirNames) {
    QImage standBy(2120, 420, QImage::Format_ARGB32);
    standBy.fill(QColor(0, 90, 0));
    ASSERT_TRUE(standBy.save(shell::pictureFolder() + shell::kStandByPictureFileName));
    WindowEinstellungen* w = open();
    EXPECT_EQ(w->backdrop("CanvasPageHeader").pixelColor(100, 30), QColor(0, 90, 0));
    EXPECT_EQ(w->backdrop("CanvasSignature").pixelColor(100, 20), QColor(0, 90, 0));
    // Both copies keep the stand-by picture's 2120 × 420. The signature's is not fitted to 530 ×
    // 105, as a chosen one would be.
    EXPECT_EQ(QImage(shell::pictureFolder() + "PageHeader.png").size(), QSize(2120, 420));
    EXPECT_EQ(QImage(shell::pictureFolder() + "Signature.png").size(), QSize(2120, 420));
    // The stand-by picture is copied and not moved, so it is still there afterwards.
    EXPECT_TRUE(QFileInfo::exists(shell::pictureFolder() + shell::kStandByPictureFileName));
}

TEST_F(SettingsPictures, WithoutPicturesThePreviewsStayEmpty) {
    {
        // One picture is missing and the other is a file that is no image. With no stand-by
        // picture either, both previews stay null, no message appears and no letterhead file is
        // made.
        QFile f(shell::pictureFolder() + "Signature.png");
        f.open(QIODevice::WriteOnly);
        f.write("kaputt");
    }
    WindowEinstellungen* w = open();
    EXPECT_TRUE(w->backdrop("CanvasPageHeader").isNull());
    EXPECT_TRUE(w->backdrop("CanvasSignature").isNull());
    EXPECT_TRUE(ui().messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(shell::pictureFolder() + "PageHeader.png"));
}

// The letterhead of a quote printed now.
QImage printedLetterhead() {
    // The name has to be one that findDocumentKind knows, since the result is dereferenced below.
    const business::DocumentKind* quote = business::findDocumentKind(QStringLiteral("Offerte"));
    business::ArticleSelection selection;
    selection.ids = {1};
    selection.rows = {{"03.02.2025", "Schrank 2 x 2", "1", "980.00", "980.00"}};
    // A fixed day for the title and the data, so that the page does not depend on the day of the
    // test run.
    const QDate today(2025, 2, 3);
    const business::DocumentTitle title = business::documentTitle(*quote, selection, std::nullopt, today);
    // Records what is drawn instead of printing it, so the pictures can be taken out again as
    // images.
    platform::RecordingPage page;
    business::drawDocument(page, business::documentData(*quote, selection, title, today, shell::globals()));
    for (const auto& item : page.items()) {
        // Takes the first image in drawing order as the letterhead, so a picture drawn before it
        // would be returned instead. Without any image the result is null.
        if (item.kind == platform::RecordingPage::Kind::Image) return item.image;
    }
    return QImage();
}

TEST_F(SettingsPictures, WhatTheWindowStoresReachesThePrintoutsWithOkOnly) {
    // The start leaves the stored pictures to be drawn when first needed; the
    // window's opening copies the stand-by picture under the letterhead's
    // name, and a new letterhead is chosen: the printouts keep the start's
    // letterhead until OK, and OK brings the new one to the next printout.
    QImage standBy(2120, 420, QImage::Format_ARGB32);
    standBy.fill(QColor(0, 90, 0));
    ASSERT_TRUE(standBy.save(shell::pictureFolder() + shell::kStandByPictureFileName));
    app::App application;
    ASSERT_TRUE(application.Event_Open());
    EXPECT_FALSE(shell::pictures::isLoaded(shell::pictures::Id::Logotest6));
    // Taken before the window opens, as the colour that the printouts have to keep until OK.
    const QColor blank = shell::pictures::Logotest61()->pixelColor(1000, 200);

    WindowEinstellungen* w = open();
    // The copy is already on disk at this point, so a printout that read the file again would show
    // the stand-by picture's green and fail the next check.
    ASSERT_TRUE(QFileInfo::exists(shell::pictureFolder() + "PageHeader.png"));
    EXPECT_EQ(printedLetterhead().pixelColor(1000, 200), blank);
    choose(w, PictureKind::Letterhead, picture(QSize(2120, 420), "PNG", QColor(0, 0, 170)));
    // The new letterhead has been chosen, but the printouts still use the old one.
    EXPECT_EQ(printedLetterhead().pixelColor(1000, 200), blank);

    // Clicks OK, which brings the chosen blue to the next printout without a restart.
    static_cast<QPushButton*>(w->control("PushButton1"))->click();
    EXPECT_EQ(printedLetterhead().pixelColor(1000, 200), QColor(0, 0, 170));
}

}  // namespace
