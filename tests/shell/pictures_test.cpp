/*
 * Checks the shared store of pictures. A picture is loaded when first asked for, and later callers
 * get a pointer to the same image until the store is told to forget it. Pictures come from the
 * built-in resources or from a folder, and some tests switch between the two. A drawing can be
 * owed to a picture and a picture can be decoded ahead, and both must end in that one shared
 * image. As all this is global state, the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

#include "shell/pictures.h"

namespace {

using shell::pictures::Id;

// The test below casts 0 to 39 to Id, so the values of Id must run without a gap and this count
// must grow with them.
constexpr int kPictureCount = 40;

constexpr Id kBackdrops[] = {Id::Backdrop_Ist,         Id::Backdrop_Ist2, Id::Backdrop_Soll,
                             Id::Backdrop_Soll2,       Id::Backdrop_Black2White,
                             Id::Bildschirmfoto_2015_05_05_um_22_28_18, Id::StartUp};

// Every test starts and ends with no picture loaded and no drawing owed, so
// that none depends on what an earlier one decoded or drew.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override { shell::pictures::forgetLoadedPictures(); }
    // Forgetting comes last, so that a picture read from a test's own folder does not stay behind
    // for the next test.
    void TearDown() override {
        shell::pictures::setBuiltInPicturesEnabled(true);
        shell::pictures::setPictureFolder(QString());
        shell::pictures::forgetLoadedPictures();
    }
};

TEST_F(Pictures, EveryBuiltInPictureLoadsAndIsSharedFromThenOn) {
    for (int i = 0; i < kPictureCount; ++i) {
        const Id id = Id(i);
        SCOPED_TRACE(shell::pictures::fileName(id).toStdString());
        QImage* first = shell::pictures::get(id);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->isNull());
        // Compares pointers, not pixels: a second decoding would give an equal picture at another
        // address.
        EXPECT_EQ(shell::pictures::get(id), first);
    }
    EXPECT_EQ(shell::pictures::StartUp()->size(), QSize(972, 608));
    for (QImage* backdrop : {shell::pictures::Backdrop_Ist(), shell::pictures::Backdrop_Soll(), shell::pictures::Backdrop_Ist2(),
                             shell::pictures::Backdrop_Soll2()})
        EXPECT_EQ(backdrop->size(), QSize(1000, 700));
    // the print routines draw these source areas from the top left
    EXPECT_GE(shell::pictures::Logotest6()->width(), 2120);
    EXPECT_GE(shell::pictures::Logotest6()->height(), 420);
    EXPECT_EQ(shell::pictures::Logotest61()->size(), shell::pictures::Logotest6()->size());
    EXPECT_GE(shell::pictures::TolvanUnterschrift()->width(), 640);
    EXPECT_GE(shell::pictures::TolvanUnterschrift()->height(), 250);
    EXPECT_EQ(shell::pictures::TolvanUnterschrift1()->size(), shell::pictures::TolvanUnterschrift()->size());
    EXPECT_LE(shell::pictures::SaveIcon()->width(), 24);
}

TEST_F(Pictures, TheFourRoleBackdropsAreClearlyDifferentColours) {
    const QImage* backdrops[] = {shell::pictures::Backdrop_Ist(), shell::pictures::Backdrop_Soll(),
                                 shell::pictures::Backdrop_Ist2(), shell::pictures::Backdrop_Soll2()};
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            ASSERT_NE(backdrops[a], backdrops[b]);
            // the coloured band at the top edge
            const QColor ca = backdrops[a]->pixelColor(500, 2);
            const QColor cb = backdrops[b]->pixelColor(500, 2);
            // Only the hue, in degrees, is compared, so a lighter or darker shade of the same
            // colour would not count as different.
            EXPECT_GT(std::abs(ca.hsvHue() - cb.hsvHue()), 30) << a << " " << b;
        }
    }
}

TEST_F(Pictures, DrawingIntoAPictureIsSeenByTheNextCaller) {
    QImage* letterhead = shell::pictures::Logotest6();
    // The caller holds the stored image itself and not a copy. The change lasts until the store
    // forgets the picture, which TearDown sees to.
    letterhead->setPixelColor(0, 0, QColor(1, 2, 3));
    EXPECT_EQ(shell::pictures::Logotest6()->pixelColor(0, 0), QColor(1, 2, 3));
}

TEST_F(Pictures, OnlyTheFolderIconDrawsItsWhiteTransparent) {
    const QImage* folder = shell::pictures::folder_icon();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->hasAlphaChannel());
    EXPECT_EQ(folder->pixelColor(0, 15).alpha(), 0);  // the white corner of the file
    // A pixel that is not white must stay opaque, and in Logotest61 even white does.
    EXPECT_EQ(folder->pixelColor(8, 10).alpha(), 255);
    EXPECT_EQ(shell::pictures::Logotest61()->pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(shell::pictures::Logotest61()->pixelColor(100, 100).alpha(), 255);
}

TEST_F(Pictures, AMissingPictureIsTriedAgainUntilItLoads) {
    QTemporaryDir folder;
    shell::pictures::forgetLoadedPictures();
    shell::pictures::setPictureFolder(folder.path());
    shell::pictures::setBuiltInPicturesEnabled(false);

    // With the built-in pictures off and the folder empty there is nothing to load. This failure
    // must not be remembered, or the files saved below would not be picked up.
    EXPECT_EQ(shell::pictures::InfoIcon(), nullptr);
    EXPECT_EQ(shell::pictures::folder_icon(), nullptr);
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(folder.path() + "/InfoIcon.png"));
    ASSERT_TRUE(white.save(folder.path() + "/folder-icon.png"));

    QImage* loaded = shell::pictures::InfoIcon();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pixelColor(1, 1).alpha(), 255);
    // The same white file content gives alpha 0 here and 255 for InfoIcon, so the picture asked
    // for decides and not the file.
    EXPECT_EQ(shell::pictures::folder_icon()->pixelColor(1, 1).alpha(), 0);
    QFile::remove(folder.path() + "/InfoIcon.png");
    EXPECT_EQ(shell::pictures::InfoIcon(), loaded);  // kept, never read again

    // Done here while the folder still exists: it is removed when the test body ends, which is
    // before TearDown runs.
    shell::pictures::setBuiltInPicturesEnabled(true);
    shell::pictures::setPictureFolder(QString());
    shell::pictures::forgetLoadedPictures();
}

TEST_F(Pictures, AnOwedDrawingRunsOnceWhenThePictureIsFirstAskedFor) {
    // What is done with Logotest6 before it is asked for, the colours it
    // then shows at (0, 0) and how often a drawing ran.
    struct Case {
        const char* name;
        // Receives two drawings and decides which of them to owe. Each leaves its own colour at
        // (0, 0) and counts its runs.
        std::function<void(std::function<void(QImage&)> red, std::function<void(QImage&)> blue)> before;
        QColor shown;  // invalid: the file's own colour
        int redRuns, blueRuns;
    };
    // At most one drawing is owed per picture: a second one replaces the first, and nullptr or
    // forgetting drops it. One owed to a picture that is already loaded still runs, and only once.
    const Case cases[] = {
        {"owed", [](auto red, auto) { shell::pictures::oweDrawing(Id::Logotest6, red); }, QColor(200, 0, 0), 1, 0},
        {"owed twice: the second one",
         [](auto red, auto blue) {
             shell::pictures::oweDrawing(Id::Logotest6, red);
             shell::pictures::oweDrawing(Id::Logotest6, blue);
         },
         QColor(0, 0, 200), 0, 1},
        {"dropped",
         [](auto red, auto) {
             shell::pictures::oweDrawing(Id::Logotest6, red);
             shell::pictures::oweDrawing(Id::Logotest6, nullptr);
         },
         QColor(), 0, 0},
        {"forgotten",
         [](auto red, auto) {
             shell::pictures::oweDrawing(Id::Logotest6, red);
             shell::pictures::forgetLoadedPictures();
         },
         QColor(), 0, 0},
        {"owed to a loaded picture",
         [](auto red, auto) {
             shell::pictures::Logotest6();
             shell::pictures::oweDrawing(Id::Logotest6, red);
         },
         QColor(200, 0, 0), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell::pictures::forgetLoadedPictures();
        // The file's own colour comes from a fresh picture, which is forgotten again so that the
        // case starts with nothing loaded.
        const QColor own = shell::pictures::Logotest6()->pixelColor(0, 0);
        shell::pictures::forgetLoadedPictures();
        int redRuns = 0, blueRuns = 0;
        const auto fill = [](int& runs, QColor colour) {
            // runs is captured by reference so that the counts reach the variables of this round.
            // colour is a copy, because the parameter is gone by the time the drawing runs.
            return [&runs, colour](QImage& picture) {
                ++runs;
                picture.setPixelColor(0, 0, colour);
                // The picture has to be stored, and its drawing no longer owed, before the drawing
                // runs; otherwise this call would start it again without end.
                EXPECT_EQ(shell::pictures::Logotest6(), &picture);  // asking again inside runs nothing twice
            };
        };
        c.before(fill(redRuns, QColor(200, 0, 0)), fill(blueRuns, QColor(0, 0, 200)));
        // Work on Logotest6 must not load the picture next to it.
        EXPECT_FALSE(shell::pictures::isLoaded(Id::Logotest61));
        QImage* picture = shell::pictures::Logotest6();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixelColor(0, 0), c.shown.isValid() ? c.shown : own);
        EXPECT_EQ(shell::pictures::Logotest6(), picture);
        EXPECT_EQ(redRuns, c.redRuns);
        EXPECT_EQ(blueRuns, c.blueRuns);
    }
}

TEST_F(Pictures, APictureDecodedAheadIsTheSameSharedPicture) {
    for (const Id id : kBackdrops) {
        SCOPED_TRACE(shell::pictures::fileName(id).toStdString());
        shell::pictures::forgetLoadedPictures();
        // Copies the image instead of keeping the pointer, because the shared picture is forgotten
        // on the next line.
        const QImage direct = *shell::pictures::get(id);
        shell::pictures::forgetLoadedPictures();

        shell::pictures::decodeAhead(id);
        shell::pictures::decodeAhead(id);  // once on its way, nothing more
        // get() has to return the finished picture even if the decoding ahead is still running at
        // this point.
        QImage* ahead = shell::pictures::get(id);
        ASSERT_NE(ahead, nullptr);
        EXPECT_TRUE(*ahead == direct);
        shell::pictures::decodeAhead(id);  // loaded: nothing
        EXPECT_EQ(shell::pictures::get(id), ahead);
    }
    // forgetting waits for a decoding on its way
    shell::pictures::decodeAhead(Id::Backdrop_Soll);
    shell::pictures::forgetLoadedPictures();
    EXPECT_FALSE(shell::pictures::isLoaded(Id::Backdrop_Soll));
}

TEST_F(Pictures, OpaqueBackdropsComeWithoutAlphaAndPaintAsTheirFiles) {
    shell::pictures::StartUp();  // the built-in resources are registered with the first picture
    // Each backdrop where the program paints it: at its own size from the
    // top left (a window of that size, or a smaller one that shows its top
    // left part, or tiles of an edit dialog), and stretched into the
    // accessory windows' canvas and the difference list's area.
    struct Case {
        Id id;
        QSize stretchedTo;  // empty: never stretched
    };
    const Case cases[] = {
        {Id::Backdrop_Ist, {739, 546}},          {Id::Backdrop_Ist2, {739, 546}},
        {Id::Backdrop_Soll, {739, 546}},         {Id::Backdrop_Soll2, {739, 546}},
        {Id::Backdrop_Black2White, {1523, 697}}, {Id::Bildschirmfoto_2015_05_05_um_22_28_18, {}},
        {Id::StartUp, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shell::pictures::fileName(c.id).toStdString());
        // Read straight from the resources, past the store, as the reference that the shared
        // picture is painted against.
        const QImage file(QStringLiteral(":/pictures/") + shell::pictures::fileName(c.id));
        const QImage* shared = shell::pictures::get(c.id);
        ASSERT_NE(shared, nullptr);
        ASSERT_FALSE(file.isNull());
        // RGB32 carries no alpha. The loops below show that this format changes no painted pixel,
        // whatever the surface, the smoothing or the stretching.
        EXPECT_EQ(shared->format(), QImage::Format_RGB32);
        for (const QImage::Format surface : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            for (const bool smooth : {false, true}) {
                const auto paint = [&](const QImage& picture, QSize size, bool stretched) {
                    QImage target(size, surface);
                    // A strong yellow underneath, so that a pixel painted with the wrong
                    // transparency would differ between the two results.
                    target.fill(QColor(0xFF, 0xFF, 0x93));
                    QPainter painter(&target);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                    if (stretched) painter.drawImage(QRectF(target.rect()), picture, QRectF(picture.rect()));
                    else painter.drawImage(QPoint(0, 0), picture);
                    return target;
                };
                EXPECT_TRUE(paint(*shared, file.size(), false) == paint(file, file.size(), false)) << surface;
                // Smaller than a backdrop of 1000 x 700, so only its top left part is painted.
                EXPECT_TRUE(paint(*shared, {600, 136}, false) == paint(file, {600, 136}, false)) << surface;
                if (c.stretchedTo.isEmpty()) continue;
                EXPECT_TRUE(paint(*shared, c.stretchedTo, true) == paint(file, c.stretchedTo, true))
                    << surface << (smooth ? " smooth" : "");
            }
        }
    }
}

TEST_F(Pictures, ABackdropWithTransparentPixelsKeepsThem) {
    QTemporaryDir folder;
    QImage picture(1000, 700, QImage::Format_ARGB32);
    picture.fill(QColor(10, 120, 200));
    // One row of pixels with alpha 40 among opaque ones is enough to rule out the format without
    // alpha.
    for (int x = 0; x < 1000; ++x) picture.setPixelColor(x, 5, QColor(10, 120, 200, 40));
    ASSERT_TRUE(picture.save(folder.path() + "/Backdrop_Ist.png"));
    // The folder takes precedence over the built-in picture of the same name, which stays enabled
    // here. It has to be set before the first request, as a loaded picture is kept.
    shell::pictures::setPictureFolder(folder.path());
    const QImage* backdrop = shell::pictures::Backdrop_Ist();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->hasAlphaChannel());
    EXPECT_EQ(backdrop->pixelColor(500, 5), QColor(10, 120, 200, 40));
    EXPECT_EQ(backdrop->pixelColor(500, 300), QColor(10, 120, 200));
}

}  // namespace
