/*
 * Checks the program's pictures, which are loaded on first request and then handed out as one
 * shared image each. The tests cover the built-in set, the sizes and colours that drawing code
 * relies on, and loading from a folder. Because loaded pictures are kept for the whole process, a
 * test that changes the source of pictures has to drop them before and after.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/pictures.h"

namespace {

using app::pictures::Id;

// The loop below casts 0 to 39 to Id, so a picture with a higher number stays unchecked until this
// count is raised.
constexpr int kPictureCount = 40;

TEST(Pictures, EveryBuiltInPictureLoadsAndIsSharedFromThenOn) {
    for (int i = 0; i < kPictureCount; ++i) {
        const Id id = Id(i);
        SCOPED_TRACE(app::pictures::fileName(id).toStdString());
        QImage* first = app::pictures::get(id);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->isNull());
        // The same pointer, not merely an equal picture: callers share one image.
        EXPECT_EQ(app::pictures::get(id), first);
    }
    EXPECT_EQ(app::pictures::StartUp()->size(), QSize(972, 608));
    for (QImage* backdrop : {app::pictures::Backdrop_Ist(), app::pictures::Backdrop_Soll(), app::pictures::Backdrop_Ist2(),
                             app::pictures::Backdrop_Soll2()})
        EXPECT_EQ(backdrop->size(), QSize(1000, 700));
    // the print routines draw these source areas from the top left
    EXPECT_GE(app::pictures::Logotest6()->width(), 2120);
    EXPECT_GE(app::pictures::Logotest6()->height(), 420);
    EXPECT_EQ(app::pictures::Logotest61()->size(), app::pictures::Logotest6()->size());
    EXPECT_GE(app::pictures::TolvanUnterschrift()->width(), 640);
    EXPECT_GE(app::pictures::TolvanUnterschrift()->height(), 250);
    EXPECT_EQ(app::pictures::TolvanUnterschrift1()->size(), app::pictures::TolvanUnterschrift()->size());
    EXPECT_LE(app::pictures::SaveIcon()->width(), 24);
}

TEST(Pictures, TheFourRoleBackdropsAreClearlyDifferentColours) {
    const QImage* backdrops[] = {app::pictures::Backdrop_Ist(), app::pictures::Backdrop_Soll(),
                                 app::pictures::Backdrop_Ist2(), app::pictures::Backdrop_Soll2()};
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            ASSERT_NE(backdrops[a], backdrops[b]);
            // the coloured band at the top edge
            const QColor ca = backdrops[a]->pixelColor(500, 2);
            // Comparing hues means that a lighter or darker shade of the same colour does not pass
            // as different.
            const QColor cb = backdrops[b]->pixelColor(500, 2);
            EXPECT_GT(std::abs(ca.hsvHue() - cb.hsvHue()), 30) << a << " " << b;
        }
    }
}

TEST(Pictures, DrawingIntoAPictureIsSeenByTheNextCaller) {
    QImage* letterhead = app::pictures::Logotest6();
    // The change reaches the shared image itself, so this pixel keeps its new colour until the
    // loaded pictures are forgotten.
    letterhead->setPixelColor(0, 0, QColor(1, 2, 3));
    EXPECT_EQ(app::pictures::Logotest6()->pixelColor(0, 0), QColor(1, 2, 3));
}

TEST(Pictures, OnlyTheFolderIconDrawsItsWhiteTransparent) {
    const QImage* folder = app::pictures::folder_icon();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->hasAlphaChannel());
    EXPECT_EQ(folder->pixelColor(0, 15).alpha(), 0);  // the white corner of the file
    EXPECT_EQ(folder->pixelColor(8, 10).alpha(), 255);
    EXPECT_EQ(app::pictures::Logotest61()->pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(app::pictures::Logotest61()->pixelColor(100, 100).alpha(), 255);
}

TEST(Pictures, AMissingPictureIsTriedAgainUntilItLoads) {
    QTemporaryDir folder;
    // Without this, a picture loaded by an earlier test would be returned and the empty folder
    // never consulted.
    app::pictures::forgetLoadedPictures();
    app::pictures::setPictureFolder(folder.path());
    app::pictures::setBuiltInPicturesEnabled(false);

    EXPECT_EQ(app::pictures::InfoIcon(), nullptr);
    EXPECT_EQ(app::pictures::folder_icon(), nullptr);
    // This format has no alpha channel, so transparency seen after loading can only come from the
    // loading itself.
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(folder.path() + "/InfoIcon.png"));
    ASSERT_TRUE(white.save(folder.path() + "/folder-icon.png"));

    // The earlier nullptr was not remembered, so the file saved since then is found.
    QImage* loaded = app::pictures::InfoIcon();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pixelColor(1, 1).alpha(), 255);
    EXPECT_EQ(app::pictures::folder_icon()->pixelColor(1, 1).alpha(), 0);
    QFile::remove(folder.path() + "/InfoIcon.png");
    EXPECT_EQ(app::pictures::InfoIcon(), loaded);  // kept, never read again

    // Restores the built-in source and drops the small white test pictures, which later tests
    // would otherwise receive.
    app::pictures::setBuiltInPicturesEnabled(true);
    app::pictures::setPictureFolder(QString());
    app::pictures::forgetLoadedPictures();
}

}  // namespace
