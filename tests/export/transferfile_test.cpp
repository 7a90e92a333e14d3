// The form of the transfer file and how it is written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/transferfile.h"
#include "export/exportdriver.h"

namespace {

using export_driver::contentOf;

TEST(TransferFile, LineRule) {
    // The article text brings its own semicolon, and the line must not gain a second one behind
    // it. A whole discount is written without decimals, -27.5 keeps its one, and blanks around the
    // set name are kept.
    EXPECT_EQ(orderexport::transferLine("Orvik Tamsel, Rohr, 750 mm;", 12, -30, "S"),
              "Orvik Tamsel, Rohr, 750 mm;12;-30;S");
    EXPECT_EQ(orderexport::transferLine(
                  orderexport::colouredArticleText("Orvik Tamsel, Metallelement, 750x350 mm, Orvik ", "Lichtgrau"), 8,
                  -27.5, " mit Blanks "),
              "Orvik Tamsel, Metallelement, 750x350 mm, Orvik Lichtgrau;8;-27.5; mit Blanks ");
}

TEST(TransferFile, WholeFileInUtf8WithALineEndAfterEveryLineReplacingTheOld) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Transfer.csv");
    ASSERT_TRUE(orderexport::writeTransferFile(path, {"alt;1;0;A", "alt;2;0;A"}));
    // The second write has one line fewer than the first, so leftovers of the old content would
    // show in the comparison below.
    ASSERT_TRUE(orderexport::writeTransferFile(path, {"Orvik Tamsel, Nivellierfuss, Ø 36 mm, 15 mm;4;-30;S"}));
    // The column heads come first although the caller passes just the article lines. \xC3\x98 are
    // the two UTF-8 bytes of Ø.
    EXPECT_EQ(contentOf(path),
              QByteArray("Bezeichnung;Anzahl;Marche;SetName\n"
                         "Orvik Tamsel, Nivellierfuss, \xC3\x98 36 mm, 15 mm;4;-30;S\n"));
}

TEST(TransferFile, AFileThatCannotBeWrittenIsReportedAndLeavesWhatWasThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Transfer.csv");
    ASSERT_TRUE(QDir().mkpath(path));  // a folder in the file's place
    QString error;
    EXPECT_FALSE(orderexport::writeTransferFile(path, {"neu;1;0;S"}, &error));
    // Compares just the beginning of the message; what follows it is left open.
    EXPECT_TRUE(error.startsWith("Die Datei \"" + path + "\" kann nicht geschrieben werden")) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(TransferFile, OrderProgramFolderIsThePlatformsDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(orderexport::transferFilePath(), documents + "/Dormika/Transfer.csv");
    // Clears the folder first, because the check for a missing one would fail if an earlier run
    // had left it. The whole folder goes, with its content, here and at the end.
    QDir(documents + "/Dormika").removeRecursively();
    QString message;
    EXPECT_FALSE(orderexport::orderProgramFolderExists(&message));
    EXPECT_EQ(message, " Fehler \r Der Ordner des Bestellprogramms „" + documents + "/Dormika“ fehlt. ");
    EXPECT_FALSE(QFileInfo::exists(documents + "/Dormika")) << "the check creates nothing";
    ASSERT_TRUE(QDir().mkpath(documents + "/Dormika"));
    // Called without a message, which is optional.
    EXPECT_TRUE(orderexport::orderProgramFolderExists());
    QDir(documents + "/Dormika").removeRecursively();
}

}  // namespace
