/*
 * Checks the company data file and the pictures used on printouts, first through the single
 * functions and then through a whole Event_Open. The CompanyData tests read and write a file in a
 * temporary folder; the StartOfRun tests put files into the program's own folders before the start
 * and then look at the globals, the messages and the drawn pixels. Reading clears company fields
 * left over from before, and the VAT percent comes from the settings only when the file does not
 * hold that key.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/application.h"
#include "shell/companydata.h"
#include "shell/globals.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"
#include "support/fakeui.h"

namespace {

using testing_support::fakeUi;

class CompanyData : public ::testing::Test {
protected:
    // The temporary folder is new for each test and is removed with its content; the path names a
    // file that does not exist yet.
    void SetUp() override {
        shell::resetGlobals();
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/Firmendaten.ini";
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(CompanyData, EveryStringComesBackExactlyAsWritten) {
    // Commas, semicolons, equals signs, quotes, backslashes and outer spaces can have a meaning in
    // an INI file, so each must survive writing and reading.
    const QString texts[] = {
        "Meier, Möbel & Büro AG", "  Hans  ", "Müller-Lüdenscheidt", "Bahnhofstrasse 1; Hinterhaus",
        "8000", "Zürich = ZH", "+41 (0)44 123 45 67", "", "a\"b\\c@example.ch", "https://x.ch/?a=1&b=2",
        "CHE-123.456.789 MWST", "7,7", "CH12 3456 7891 2345 6789 1",
    };
    // The texts are handed out in the order of companyFields(). The check stops the test before
    // texts[i++] could run past the array, so a new company field needs another text.
    ASSERT_EQ(std::size(texts), shell::companyFields().size());
    shell::Globals written;
    int i = 0;
    // field.member is a pointer to a member, so the same table entry reaches that field in any
    // Globals object.
    for (const shell::CompanyField& field : shell::companyFields()) written.*field.member = texts[i++];
    ASSERT_TRUE(shell::writeCompanyData(path, written).ok);

    shell::Globals read;
    // None of the texts is 8.1, so a percent taken from the settings instead of the file would
    // show as a difference.
    read.MwStProzent = "8.1";
    ASSERT_TRUE(shell::readCompanyData(path, read).ok);
    for (const shell::CompanyField& field : shell::companyFields())
        EXPECT_EQ(read.*field.member, written.*field.member) << field.key;
}

TEST_F(CompanyData, TheVatPercentStartsFromTheSettingsUntilOneIsStored) {
    struct Case {
        const char* name;
        QByteArray file;  // nullptr-like "<none>": no file at all
        QString expected;
    };
    // A missing key and an empty value differ: without the key the percent falls back to 8.1,
    // while FirmaMwStProzent= means the user stored nothing and it stays empty.
    const Case cases[] = {
        {"no file", "<none>", "8.1"},
        {"older file without the key", "[General]\nFirmaName=Meier\n", "8.1"},
        {"stored empty", "[General]\nFirmaMwStProzent=\n", ""},
        {"stored", "[General]\nFirmaMwStProzent=7.7\n", "7.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file; in the first case there is none and the failed removal
        // does not matter.
        QFile::remove(path);
        if (c.file != "<none>") {
            // The file object ends with this block, which flushes and closes it before
            // readCompanyData opens the path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        shell::Globals settings;
        settings.MwStProzent = "8.1";
        settings.FirmaIBAN = "left over";
        ASSERT_TRUE(shell::readCompanyData(path, settings).ok);
        EXPECT_EQ(settings.FirmaMwStProzent, c.expected);
        EXPECT_EQ(settings.FirmaIBAN, "");
    }
}

TEST_F(CompanyData, AFileThatCannotBeReadOrWrittenIsTold) {
    // A folder exists at the path but cannot be opened as a file, which makes both reading and
    // writing fail on any platform.
    QDir().mkpath(path);  // a folder where the file belongs
    shell::Globals settings;
    settings.FirmaName = "left over";
    const shell::CompanyDataResult read = shell::readCompanyData(path, settings);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, QString("Die Firmendaten \"%1\" können nicht gelesen werden.").arg(path));
    // The old name is gone even though the read failed, so stale data cannot pass for the file's
    // content.
    EXPECT_EQ(settings.FirmaName, "");

    const shell::CompanyDataResult written = shell::writeCompanyData(path, settings);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, QString("Die Firmendaten \"%1\" können nicht gespeichert werden.").arg(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(PictureFit, TheSmallerRatioKeepsThePictureWhole) {
    struct Case {
        QSize picture, box;
        double factor;
    };
    // The factor is the smaller of box width / picture width and box height / picture height. For
    // 100×100 in 355×71 these are 3.55 and 0.71, so 0.71 wins; 142×20 gives 2.5 and 3.55, so small
    // pictures are enlarged.
    const Case cases[] = {
        {{2120, 420}, {355, 71}, 355.0 / 2120},
        {{100, 100}, {355, 71}, 0.71},
        {{142, 20}, {355, 71}, 2.5},
        {{100, 100}, {180, 36}, 0.36},
        {{360, 72}, {180, 36}, 0.5},  // equal ratios
        {{530, 105}, {640, 250}, 640.0 / 530},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(shell::fitFactor(c.picture, c.box), c.factor) << c.picture.width() << "x" << c.picture.height();
    }
    // Factor 1 leaves 2120 − 420 = 1700 of the width free, half of it on each side: x = 850.
    const QRectF centred = shell::fittedCentred({420, 420}, {2120, 420});
    EXPECT_EQ(centred, QRectF(850, 0, 420, 420));
    const QRectF topLeft = shell::fittedAtTopLeft({2120, 420}, {355, 71});
    EXPECT_DOUBLE_EQ(topLeft.width(), 355);
    // 420 × 355 / 2120 = 70.33, slightly less than the box height of 71.
    EXPECT_NEAR(topLeft.height(), 70.33, 0.005);
}

// The start of a run: company data and the stored pictures of the printouts.
class StartOfRun : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::pictureFolder()).removeRecursively();
        // Loaded pictures are kept between tests, so drawing from an earlier start would otherwise
        // still show.
        shell::pictures::forgetLoadedPictures();
    }
    void TearDown() override {
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::pictureFolder()).removeRecursively();
        shell::pictures::forgetLoadedPictures();  // the shared pictures were drawn into
    }
    // Writes PNG data whatever the file name says. The colour's alpha is kept, which allows a
    // transparent picture.
    static void savePicture(const QString& name, QSize size, QColor colour) {
        QDir().mkpath(shell::pictureFolder());
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(shell::pictureFolder() + name, "PNG"));
    }
};

TEST_F(StartOfRun, TheFirstStartGivesEmptyCompanyDataWithTheDefaultVatPercent) {
    app::App application;
    ASSERT_TRUE(application.Event_Open());
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(shell::globals().FirmaMwStProzent, "8.1");
    EXPECT_EQ(shell::globals().FirmaName, "");
    EXPECT_FALSE(QFileInfo::exists(shell::companyDataPath()));  // nothing written before an OK
}

TEST_F(StartOfRun, StoredCompanyDataIsThereBeforeAnyWindowOpens) {
    shell::Globals stored;
    stored.FirmaName = "Meier, Möbel & Büro AG";
    stored.FirmaOrt = " Bern ";
    // Stored empty on purpose: after the start it must still be empty although the settings hold
    // 8.1.
    stored.FirmaMwStProzent = "";
    // SetUp removed this folder, and writing needs it.
    QDir().mkpath(shell::settingsFolder());
    ASSERT_TRUE(shell::writeCompanyData(shell::companyDataPath(), stored).ok);

    app::App application;
    // Event_NewDocument is not sent, so the data must be loaded by Event_Open alone.
    ASSERT_TRUE(application.Event_Open());
    EXPECT_EQ(shell::globals().FirmaName, "Meier, Möbel & Büro AG");
    EXPECT_EQ(shell::globals().FirmaOrt, " Bern ");
    EXPECT_EQ(shell::globals().FirmaMwStProzent, "");
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");
}

TEST_F(StartOfRun, AnUnreadableCompanyFileIsToldAndTheRunGoesOn) {
    QDir().mkpath(shell::companyDataPath());
    app::App application;
    EXPECT_TRUE(application.Event_Open());
    // Stops here when there is no message, as messages[0] is read next.
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(fakeUi().messages[0],
              QString(" Fehler \r Die Firmendaten \"%1\" können nicht gelesen werden. ").arg(shell::companyDataPath()));
    // Unlike a missing file, an unreadable one does not fall back to the 8.1 of the settings.
    EXPECT_EQ(shell::globals().FirmaMwStProzent, "");
}

TEST_F(StartOfRun, TheStoredPicturesAreDrawnIntoThePrintoutPictures) {
    savePicture(shell::kLetterheadFileName, {2120, 420}, QColor(200, 0, 0));
    savePicture(shell::kSignatureFileName, {530, 105}, QColor(0, 0, 200));
    app::App application;
    ASSERT_TRUE(application.Event_Open());

    const QImage* letterhead = shell::pictures::Logotest6();
    ASSERT_NE(letterhead, nullptr);
    EXPECT_EQ(letterhead->size(), QSize(2120, 420));
    // The picture has the size of the target, so its colour must reach both opposite corners.
    EXPECT_EQ(letterhead->pixelColor(5, 5), QColor(200, 0, 0));
    EXPECT_EQ(letterhead->pixelColor(2115, 415), QColor(200, 0, 0));

    // The signature keeps its proportions: 640 × 126.8 from the top left of
    // 640 × 250, the rest is the blank reset picture.
    const QImage* signature = shell::pictures::TolvanUnterschrift();
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->pixelColor(635, 120), QColor(0, 0, 200));
    EXPECT_EQ(signature->pixelColor(320, 200), QColor(Qt::white));
}

TEST_F(StartOfRun, WithoutStoredPicturesThePrintoutsShowTheBlankResetPictures) {
    // Drawing it changes no pixel, so the reset picture must stay visible.
    savePicture(shell::kLetterheadFileName, {10, 10}, QColor(0, 0, 0, 0));  // wholly transparent
    {
        // The inner block closes the file before the start reads it.
        QFile text(shell::pictureFolder() + shell::kSignatureFileName);  // no picture at all
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("kein Bild");
    }
    app::App application;
    ASSERT_TRUE(application.Event_Open());
    // A file that is no picture is passed over without a message.
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(shell::pictures::Logotest6()->pixelColor(60, 60), shell::pictures::Logotest61()->pixelColor(60, 60));
    EXPECT_EQ(shell::pictures::TolvanUnterschrift()->pixelColor(60, 60), QColor(Qt::white));
}

}  // namespace
