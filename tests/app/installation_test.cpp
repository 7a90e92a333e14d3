// What an installed program puts into a user's documents folder at its
// start: the template databases, the stand-by letterhead beside the pictures
// and in "Briefkopf", and the folders the file dialogs start in.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/installation.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;

void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A data folder as the installation leaves it: each file's content is its
// own name, so that a copy shows where it came from.
class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath("share/orvik-zenrech-350/");
        documents = dir.filePath("Dokumente/Orvik Zenrech/");
        for (const char* name : {"KundenkarteiInstall.sqlite", "LagerlisteInstall.sqlite", "Briefkopf Transparent.png"})
            write(data + name, name);
    }

    QTemporaryDir dir;
    QString data;
    QString documents;
};

TEST_F(Installation, ANewUserGetsTheTemplatesTheStandByLetterheadTwiceAndTheFolders) {
    EXPECT_FALSE(QFileInfo::exists(documents));
    QString error;
    ASSERT_TRUE(app::setUpDocumentsFolder(data, documents, &error)) << error.toStdString();

    struct Expected {
        const char* path;
        const char* content;
    };
    const Expected files[] = {
        {"KundenkarteiInstall.sqlite", "KundenkarteiInstall.sqlite"},
        {"LagerlisteInstall.sqlite", "LagerlisteInstall.sqlite"},
        {"Briefkopf Transparent.png", "Briefkopf Transparent.png"},            // for a missing letterhead or signature
        {"Briefkopf/Briefkopf Transparent.png", "Briefkopf Transparent.png"},  // where the letterhead chooser starts
    };
    for (const Expected& f : files) EXPECT_EQ(contentOf(documents + f.path), f.content) << f.path;
    EXPECT_TRUE(QFileInfo(documents + "Dateien").isDir());
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 5);
    // a copy is the user's own file, writable whatever the installed file's mode
    EXPECT_TRUE(QFileInfo(documents + "KundenkarteiInstall.sqlite").permissions() & QFileDevice::WriteOwner);
}

TEST_F(Installation, WhatTheUserHasIsNeverReplacedAndWhatTheInstallationLacksIsLeftOut) {
    write(documents + "KundenkarteiInstall.sqlite", "eigene Vorlage");
    write(documents + "Briefkopf/Briefkopf Transparent.png", "eigener Briefkopf");
    ASSERT_TRUE(QFile::remove(data + "LagerlisteInstall.sqlite"));

    QString error;
    ASSERT_TRUE(app::setUpDocumentsFolder(data, documents, &error)) << error.toStdString();
    EXPECT_EQ(contentOf(documents + "KundenkarteiInstall.sqlite"), "eigene Vorlage");
    EXPECT_EQ(contentOf(documents + "Briefkopf/Briefkopf Transparent.png"), "eigener Briefkopf");
    EXPECT_EQ(contentOf(documents + "Briefkopf Transparent.png"), "Briefkopf Transparent.png");
    EXPECT_FALSE(QFileInfo::exists(documents + "LagerlisteInstall.sqlite"));

    // a second start changes nothing
    write(documents + "Briefkopf Transparent.png", "geändert");
    ASSERT_TRUE(app::setUpDocumentsFolder(data, documents));
    EXPECT_EQ(contentOf(documents + "Briefkopf Transparent.png"), "geändert");
}

TEST_F(Installation, AFolderThatCannotBeMadeOrACopyThatFailsIsReportedInGerman) {
    struct Case {
        const char* what;
        const char* blocker;  // a file in the way of a folder, or a dangling link where a copy goes
        bool link;
        const char* message;
    };
    const Case cases[] = {
        {"documents folder", "", false, "Der Ordner"},
        {"letterhead folder", "Briefkopf", false, "Der Ordner"},
        {"template copy", "KundenkarteiInstall.sqlite", true, "Die Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.filePath("Dokumente")).removeRecursively();
        const QString blocker = documents + c.blocker;
        if (c.link) {
            QDir().mkpath(documents + "Briefkopf");
            ASSERT_TRUE(QFile::link(documents + "fehlt/Vorlage", blocker));
        } else {
            write(blocker.endsWith('/') ? blocker.chopped(1) : blocker, "im Weg");
        }
        QString error;
        EXPECT_FALSE(app::setUpDocumentsFolder(data, documents, &error));
        EXPECT_TRUE(error.startsWith(c.message)) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(documents + "LagerlisteInstall.sqlite")) << "nothing after the failure";
    }
}

TEST(ProgramIcon, TheWindowsShowTheIconThatTheDesktopEntryNames) {
    const QImage icon(app::kProgramIconResource);
    EXPECT_EQ(icon.size(), QSize(256, 256));  // the size of its folder in share/icons/hicolor/
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "a tile with rounded corners";
    EXPECT_EQ(icon.pixelColor(128, 20).alpha(), 255);
}

TEST(InstalledDataFolder, NoneWhenTheProgramRunsFromTheBuildFolder) {
    EXPECT_EQ(app::installedDataFolder(), QString());
}

}  // namespace
