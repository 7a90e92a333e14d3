/*
 * Runs the settings file through creation, reading, writing and the application's open event.
 * Values travel from text to a list of lines to a shell::Globals, and back through
 * settingsFileLines(). A value is known by its line position alone: the tests index from 0 while
 * the messages count from 1, so lines[8] is told as "Zeile 9". The fixtures call resetGlobals() in
 * SetUp because shell::globals() outlives a single test. Problems with single values leave the
 * result ok and are listed, whereas a file or folder that cannot be used makes it fail.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/application.h"
#include "apptesting.h"
#include "core/textfile.h"
#include "shell/globals.h"
#include "shell/settingsfile.h"
#include "support/fakeui.h"

namespace {

using testing_support::fakeUi;

using apptesting::fileBytes;

// The ASSERT ends only this helper, not the test that calls it. After a failed write the test is
// marked as failed but runs on without the file.
void writeText(const QString& path, const QByteArray& data) { ASSERT_TRUE(apptesting::writeFile(path, data)); }

// Gives every test its own temporary root, so settingsStartUp() meets a place where nothing exists
// yet. The two folders are only names here; creating them is left to the code under test or to the
// test itself.
class SettingsStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // built on an unusable directory.
        ASSERT_TRUE(dir.isValid());
        // Both paths end in a slash because file names are appended to them directly, here and in
        // the expected lines.
        settings = dir.path() + "/data/Pelmora/Orvik Zenrech/";
        documents = dir.path() + "/Documents/Orvik Zenrech/";
    }
    QString settingsFile() const { return settings + shell::kSettingsFileName; }

    QTemporaryDir dir;
    QString settings;
    QString documents;
};

TEST_F(SettingsStartUp, FirstStartCreatesFoldersCountersAndTheTwentyTwoLines) {
    const shell::SettingsFileResult result = shell::settingsStartUp(settings, documents);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.problems.isEmpty());

    // The counters are compared byte for byte, including the closing newline. Each has its own
    // start value, so a mix-up between the files shows.
    EXPECT_EQ(fileBytes(settings + "Möbelnummer"), "1\n");
    EXPECT_EQ(fileBytes(settings + "Rechnungsnummer"), "20000\n");
    EXPECT_EQ(fileBytes(settings + "Quittungsnummer"), "30000\n");
    EXPECT_EQ(fileBytes(settings + "Auftragsnummer"), "9999\n");

    // The order is the file format. Indexes 0 to 2 and 6 are counter paths, 3 to 5 the two
    // databases and the documents folder, and 7 the MwStProzent value. Text fields (8 to 11) and
    // labels (12 to 15) take colour, font, size and bold; combo boxes (16 to 18) and push buttons
    // (19 to 21) have no colour line.
    const QStringList expected = {
        settings + "Möbelnummer",
        settings + "Rechnungsnummer",
        settings + "Quittungsnummer",
        documents + "Kundenkartei.sqlite",
        documents + "Lagerliste.sqlite",
        documents,
        settings + "Auftragsnummer",
        "8.1",
        "&h00000000",
        "Frutiger LT 45 Light",
        "12",
        "True",
        "&h00000000",
        "Frutiger LT 45 Light",
        "12",
        "False",
        "Frutiger LT 45 Light",
        "12",
        "True",
        "Frutiger LT 45 Light",
        "12",
        "False",
    };
    const QByteArray bytes = fileBytes(settingsFile());
    // A byte order mark would become part of the first line, which is a path, so the file has to
    // start with the text itself.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes), expected.join('\n') + '\n');
    EXPECT_TRUE(documents.endsWith('/'));
    // The first start has to fill the shared settings as well as write the file, since the rest of
    // the run reads its values from there.
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");
    EXPECT_EQ(shell::globals().DokumentePfad, documents);
    EXPECT_FALSE(QFileInfo::exists(documents));  // the installation provides it
}

TEST_F(SettingsStartUp, SecondStartWritesNothing) {
    ASSERT_TRUE(shell::settingsStartUp(settings, documents).ok);
    // The files are dated back three years so that a rewrite with identical bytes is caught too;
    // comparing contents alone would miss it.
    const QDateTime old = QDateTime::currentDateTime().addYears(-3);
    QStringList files = QDir(settings).entryList(QDir::Files);
    // Four counter files and the settings file make five.
    ASSERT_EQ(files.size(), 5);
    QMap<QString, QByteArray> before;
    for (const QString& name : files) {
        QFile f(settings + name);
        // setFileTime() works only on an open file. The bytes are read after it, and reading
        // leaves the modification time as set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        before[name] = fileBytes(settings + name);
    }

    // Emptying the shared settings first proves that the path checked at the end was read from the
    // file and not left over from the first start.
    shell::resetGlobals();
    ASSERT_TRUE(shell::settingsStartUp(settings, documents).ok);

    // Comparing the whole list also catches an extra file, such as a temporary one left behind by
    // a write.
    EXPECT_EQ(QDir(settings).entryList(QDir::Files), files);
    for (const QString& name : files) {
        EXPECT_EQ(fileBytes(settings + name), before[name]) << name.toStdString();
        // Whole seconds are compared because a file system may store a time less finely than
        // QDateTime holds it.
        EXPECT_EQ(QFileInfo(settings + name).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch())
            << name.toStdString();
    }
    EXPECT_EQ(shell::globals().KundenDatenbankPfad, documents + "Kundenkartei.sqlite");
}

// A counter that exists in whatever form counts as present. Writing the start value over an odd
// one would lose the number reached so far, so even an empty file, a text without a number and a
// folder under the name must pass without error.
TEST_F(SettingsStartUp, ExistingCounterFilesAreNeverReadOrChanged) {
    ASSERT_TRUE(QDir().mkpath(settings));
    writeText(settings + "Möbelnummer", "");                 // empty
    writeText(settings + "Rechnungsnummer", "kaputt\r\nx");  // no number
    ASSERT_TRUE(QDir().mkpath(settings + "Quittungsnummer"));  // cannot be read at all
    // the settings file names counters elsewhere; the default one is still made
    QStringList lines = shell::settingsFileLines(shell::globals());
    // Indexes 0 and 6 are the paths of two counters. They point into a folder that does not exist,
    // so any attempt to create counters at the configured place would leave a trace.
    lines[0] = dir.path() + "/anderswo/Möbelnummer";
    lines[6] = dir.path() + "/anderswo/Auftragsnummer";
    ASSERT_TRUE(core::writeLinesAtomically(settingsFile(), lines));

    const shell::SettingsFileResult result = shell::settingsStartUp(settings, documents);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    EXPECT_EQ(fileBytes(settings + "Möbelnummer"), "");
    EXPECT_EQ(fileBytes(settings + "Rechnungsnummer"), "kaputt\r\nx");
    EXPECT_TRUE(QFileInfo(settings + "Quittungsnummer").isDir());
    // This is the one counter missing from the default folder, so it is the only one made,
    // although the settings file names another place for it.
    EXPECT_EQ(fileBytes(settings + "Auftragsnummer"), "9999\n");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/anderswo"));
    // The configured path is taken as it stands, without a check that the file is there.
    EXPECT_EQ(shell::globals().MoebelnummerPfad, dir.path() + "/anderswo/Möbelnummer");
}

// Each case puts one obstacle in the way before the start. The start must fail with a message
// naming the kind of thing that blocked it, and must not leave a settings file that a later start
// would take for a finished installation.
TEST_F(SettingsStartUp, WhatCannotBeCreatedOrReadStopsWithAMessageAndWritesNothing) {
    struct Case {
        const char* what;
        // Receives the settings folder with its closing slash and builds the obstacle there.
        std::function<void(const QString& settings)> prepare;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"settings folder is a file",
         [](const QString& s) {
             // chopped(1) drops the closing slash so that the path names the folder itself. Its
             // parent is created, and an ordinary file then takes the folder's place.
             QDir().mkpath(QFileInfo(s.chopped(1)).path());
             QFile f(s.chopped(1));
             f.open(QIODevice::WriteOnly);
         },
         "Der Einstellungsordner"},
        {"settings file is a folder", [](const QString& s) { QDir().mkpath(s + shell::kSettingsFileName); },
         "Die Einstellungsdatei"},
        {"counter file cannot be made",
         [](const QString& s) {
             QDir().mkpath(s);
             // a dangling link: it does not exist, and nothing can be written through it
             QFile::link(s + "nirgends/gibt/es/das", s + "Rechnungsnummer");
         },
         "Die Zählerdatei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new root per case keeps the obstacle of one case out of the next.
        QTemporaryDir base;
        const QString s = base.path() + "/Pelmora/Orvik Zenrech/";
        c.prepare(s);
        const shell::SettingsFileResult result = shell::settingsStartUp(s, documents);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.messagePart))) << result.error.toStdString();
        EXPECT_TRUE(shell::settingsMessage(s + shell::kSettingsFileName, result).startsWith(" Fehler \r"));
        // isFile() is asked and not exists(), because in the second case the name does exist, as a
        // folder.
        EXPECT_FALSE(QFileInfo(s + shell::kSettingsFileName).isFile());
    }
}

// The reading rules, on the lines of a settings file.
class SettingsReading : public ::testing::Test {
protected:
    void SetUp() override { shell::resetGlobals(); }
    // Builds the 22 default lines from a local Globals with the short roots "/s/" and "/d/".
    // Expected paths stay easy to read, and the shared settings are not touched.
    static QStringList defaultLines() {
        shell::Globals g;
        shell::setDefaultPaths(g, "/s/", "/d/");
        return shell::settingsFileLines(g);
    }
};

TEST_F(SettingsReading, ShortFilesAndABlankLineNineKeepTheFontDefaults) {
    struct Case {
        const char* what;
        QStringList lines;
    };
    // mid(0, 8) keeps indexes 0 to 7, so the list ends with the MwStProzent line, just before the
    // first colour.
    QStringList eight = defaultLines().mid(0, 8);
    eight[7] = "7.7";
    QStringList blank9 = defaultLines();
    blank9[7] = "7.7";
    blank9[8] = "   ";
    blank9[9] = "Andere Schrift";  // ignored after a blank line 9
    blank9[11] = "False";
    const std::vector<Case> cases = {{"eight lines", eight}, {"line 9 of blanks", blank9}, {"empty file", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::Globals g;
        // Values set beforehand show that the fields are left alone. "Andere Schrift" and "False"
        // from the blank-line case would replace them if reading went on.
        g.SchriftartTextField = "Vorher";
        g.FettTextField = true;
        const QStringList problems = shell::applySettingsLines(c.lines, g);
        EXPECT_TRUE(problems.isEmpty());
        EXPECT_EQ(g.SchriftartTextField, "Vorher");
        EXPECT_TRUE(g.FettTextField);
        EXPECT_EQ(g.SchriftgrösseLabel, 12);
        // With no lines at all, the first eight fields become empty text instead of keeping their
        // values. Replacing an empty file by the defaults is the work of readSettingsText(), not
        // of this step.
        if (c.lines.isEmpty()) {
            EXPECT_EQ(g.MoebelnummerPfad, "");
            EXPECT_EQ(g.MwStProzent, "");
        } else {
            EXPECT_EQ(g.MoebelnummerPfad, "/s/Möbelnummer");
            EXPECT_EQ(g.MwStProzent, "7.7");
        }
    }
}

// Blanks and tabs around the word are ignored, and so is its case. Everything else, including an
// empty line, means false.
TEST_F(SettingsReading, BooleanLinesAreTrueOnlyForTrueInAnyCase) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"True", true}, {"true", true}, {" True ", true}, {"TRUE\t", true}, {"Ja", false},
        {"1", false},   {"", false},    {"Truee", false}, {"False", false},
    };
    for (const auto& [text, bold] : cases) {
        SCOPED_TRACE(text.toStdString());
        QStringList lines = defaultLines();
        // The same text goes into two bold lines, so the rule is shown to hold for both of them.
        lines[11] = text;   // text fields bold
        lines[15] = text;   // labels bold
        shell::Globals g;
        shell::applySettingsLines(lines, g);
        EXPECT_EQ(g.FettTextField, bold);
        EXPECT_EQ(g.FettLabel, bold);
    }
}

// The number at the start of the line counts and its fraction is cut off: "-3.7" gives -3, where
// rounding down would give -4. The apostrophe in "1'200" is skipped as a thousands mark, "12abc"
// stops after 12, and "1e3" gives 1 because exponents are not understood. A 1 followed by 300
// zeros does not fit 64 bits and counts as a problem.
TEST_F(SettingsReading, SizeLinesAreCutTowardZeroAndANonNumberKeepsTheOldSize) {
    struct Case {
        QString text;
        std::int64_t size;
        bool problem;
    };
    const std::vector<Case> cases = {
        {"12.9", 12, false}, {"-3.7", -3, false}, {" 14 ", 14, false}, {"0", 0, false},
        {"1'200", 1200, false}, {"12abc", 12, false}, {"abc", 11, true}, {"", 11, true},
        {"-", 11, true},    {QStringLiteral("1") + QString(300, QLatin1Char('0')), 11, true},
        {"1e3", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList lines = defaultLines();
        lines[17] = c.text;  // combo box size
        shell::Globals g;
        // 11 differs from the default of 12, so a size that was kept can be told from one that was
        // reset.
        g.SchriftgrösseComboBox = 11;
        const QStringList problems = shell::applySettingsLines(lines, g);
        EXPECT_EQ(g.SchriftgrösseComboBox, c.size);
        ASSERT_EQ(problems.size(), c.problem ? 1 : 0);
        if (c.problem) EXPECT_TRUE(problems[0].startsWith("Zeile 18: ")) << problems[0].toStdString();
        EXPECT_EQ(g.SchriftartPushButton, "Frutiger LT 45 Light");  // reading went on
    }
}

// The first of the eight hex digit pairs is transparency, the reverse of QColor's alpha: &h80
// gives 255 - 128 = 127, and 00 is opaque. Short values are filled with zeros on the left, so
// "&hFF" is blue. The prefix must be a lower-case "&h" at the very start, followed by one to eight
// hex digits.
TEST_F(SettingsReading, ColourLines) {
    struct Case {
        QString text;
        bool ok;
        QColor colour;
    };
    const std::vector<Case> cases = {
        {"&h00000000", true, QColor(0, 0, 0)},
        {"&h00FF8000", true, QColor(255, 128, 0)},
        {"&h00ff8000", true, QColor(255, 128, 0)},
        {"&h80102030", true, QColor(16, 32, 48, 127)},
        {"&hFF", true, QColor(0, 0, 255)},
        {"00000000", false, {}},
        {"&H00000000", false, {}},
        {" &h00000000", false, {}},
        {"&h", false, {}},
        {"&hXYZ", false, {}},
        {"&h000000000", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Starts as a colour that no case yields, so the failing cases can show that the output
        // stays untouched.
        QColor colour(1, 2, 3);
        QString error;
        EXPECT_EQ(shell::parseColorLine(c.text, &colour, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(colour, c.colour);
            // Writing the colour back must give the input filled up to eight digits: "&hFF"
            // becomes "&h000000FF". Both sides are lowered because the input may use either case.
            EXPECT_EQ(shell::colorLine(colour).toLower(), QString("&h%1").arg(c.text.mid(2).rightJustified(8, '0')).toLower());
        } else {
            EXPECT_EQ(colour, QColor(1, 2, 3));
            EXPECT_TRUE(error.startsWith(c.text + " is not a hex color value.")) << error.toStdString();
        }
    }
    QString error;
    QColor colour;
    shell::parseColorLine("schwarz", &colour, &error);
    EXPECT_EQ(error, "schwarz is not a hex color value. Be sure to use the &h prefix.");
}

// One unusable line costs only its own value. The colour set beforehand stays, and the lines after
// it are still applied.
TEST_F(SettingsReading, ABadColourLineIsReportedAndTheRestIsStillRead) {
    QStringList lines = defaultLines();
    lines[8] = "000000";       // text field colour without &h
    lines[12] = "&h00336699";  // label colour
    lines[13] = "Label Schrift";
    shell::Globals g;
    g.SchriftfarbeTextField = QColor(10, 20, 30);
    const QStringList problems = shell::applySettingsLines(lines, g);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], "Zeile 9: 000000 is not a hex color value. Be sure to use the &h prefix.");
    EXPECT_EQ(g.SchriftfarbeTextField, QColor(10, 20, 30));
    EXPECT_EQ(g.SchriftfarbeLabel, QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(g.SchriftartLabel, "Label Schrift");
}

TEST_F(SettingsReading, TruncatedFileTakesEmptyTextAndReportsTheMissingNumberAndColourLines) {
    QStringList lines = defaultLines().mid(0, 10);  // ends after the text field font
    shell::Globals g;
    const QStringList problems = shell::applySettingsLines(lines, g);
    EXPECT_EQ(g.SchriftartTextField, "Frutiger LT 45 Light");
    EXPECT_EQ(g.SchriftartLabel, "");  // a read past the end gives empty text
    EXPECT_FALSE(g.FettComboBox);
    EXPECT_EQ(g.SchriftgrösseLabel, 12);
    // A missing colour keeps the value it had, here the opaque black of a new Globals.
    EXPECT_EQ(g.SchriftfarbeLabel, QColor(0, 0, 0));
    // sizes 11, 15, 18, 21 and the label colour 13
    EXPECT_EQ(problems.size(), 5);
}

TEST_F(SettingsReading, WriterAndReaderRoundTripEveryValue) {
    // A reference to the shared settings, because writeSettingsFile(path) takes its values from
    // there.
    shell::Globals& g = shell::globals();
    shell::setDefaultPaths(g, "/home/anna/Einstellungen/", "/home/anna/Dokumente mit Ümlaut/");
    g.MwStProzent = "7.7";
    g.SchriftfarbeTextField = QColor(0x12, 0x34, 0x56);
    g.SchriftfarbeLabel = QColor(0xAB, 0xCD, 0xEF, 0x7F);
    // Font names are not trimmed, unlike numbers and booleans; the outer blanks must survive the
    // round trip.
    g.SchriftartTextField = " Schrift mit Blank ";
    g.SchriftgrösseTextField = -4;
    g.FettTextField = false;
    g.FettLabel = true;
    g.SchriftartComboBox = "O'Neil Sans";
    g.SchriftgrösseComboBox = 30;
    g.FettPushButton = true;
    // Needs to be a copy: g refers to the shared settings, which are reset before the file is read
    // back.
    const shell::Globals written = g;

    QTemporaryDir dir;
    const QString path = dir.path() + "/" + shell::kSettingsFileName;
    ASSERT_TRUE(shell::writeSettingsFile(path).ok);
    // The newline that closes the last line must not count as a 23rd, empty line.
    EXPECT_EQ(core::splitLines(QString::fromUtf8(fileBytes(path))).size(), 22);
    EXPECT_EQ(core::splitLines(QString::fromUtf8(fileBytes(path)))[8], "&h00123456");
    EXPECT_EQ(core::splitLines(QString::fromUtf8(fileBytes(path)))[12], "&h80ABCDEF");

    shell::resetGlobals();
    const shell::SettingsFileResult result = shell::readSettingsFile(path);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.problems.isEmpty());
    // Comparing the written form covers all 22 values at once.
    EXPECT_EQ(shell::settingsFileLines(shell::globals()), shell::settingsFileLines(written));
    EXPECT_EQ(shell::globals().SchriftartTextField, " Schrift mit Blank ");
}

TEST_F(SettingsReading, CrLfFilesReadLikeLfFiles) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.ini";
    QStringList lines = defaultLines();
    lines[11] = "False";
    writeText(path, lines.join("\r\n").toUtf8() + "\r\n");
    ASSERT_TRUE(shell::readSettingsFile(path).ok);
    // Path lines are not trimmed by their reader, so a carriage return left at the end would show
    // up here as part of the folder name.
    EXPECT_EQ(shell::globals().DokumentePfad, "/d/");
    EXPECT_FALSE(shell::globals().FettTextField);
    EXPECT_EQ(shell::globals().SchriftartPushButton, "Frutiger LT 45 Light");
}

// Reading within the limits: what passes them, and an empty file, takes the
// defaults and is told; the rest of the file is taken as it stands.
TEST_F(SettingsReading, WhatPassesTheLimitsTakesItsDefaultsAndIsTold) {
    QTemporaryDir dir;
    // The changed lines differ from the standard ones, so each expected list shows which lines
    // came from the file and which were replaced.
    QStringList file = defaultLines();
    file[0] = "/eigen/Möbelnummer";
    file[5] = "/home/anna/Dokumente mit Ümlaut/";
    file[7] = "7.7";
    file[14] = "15";
    shell::Globals defaults;
    shell::setDefaultPaths(defaults, "/standard/", "/standard-dokumente/");
    const QStringList standard = shell::settingsFileLines(defaults);
    const QString huge(10 * 1024 * 1024, 'a');
    const QByteArray lines = (file.join('\n') + '\n').toUtf8();
    // lines 1 to 13, then a line of "ä" (two bytes each) that the 64 KiB limit
    // cuts between the two bytes of one
    const qsizetype lines14 = (file.mid(0, 13).join('\n') + '\n').toUtf8().size();
    QByteArray cutInsideACharacter = lines.left(lines14);
    // "ä" takes two bytes. If the space left up to the limit is even, the cut would fall between
    // two characters, so one 'x' shifts the row by a byte. With a start at byte 300, for example,
    // 65236 bytes are left; after the 'x' it is 65235, and the last "ä" is split.
    if ((64 * 1024 - lines14) % 2 == 0) cutInsideACharacter += 'x';
    cutInsideACharacter += QString(40000, QChar(0x00E4)).toUtf8() + '\n';
    // Guards the construction itself: the last byte inside the limit must be 0xC3, the first half
    // of "ä". Otherwise the case would not test a split character.
    ASSERT_EQ(quint8(cutInsideACharacter[64 * 1024 - 1]), 0xC3u);

    // Problem texts quote the first 199 characters of a line and then an ellipsis. In the last
    // case an 'x' at the front takes one of these places, leaving 198 for "ä".
    struct Case {
        const char* what;
        QByteArray content;
        QStringList problems;
        std::function<QStringList()> expected;  // the lines taken
    };
    const std::vector<Case> cases = {
        {"0 bytes", {}, {"Die Datei ist leer."}, [&] { return standard; }},
        {"only blank lines", "\n  \r\n\t\n", {"Die Datei ist leer."}, [&] { return standard; }},
        {"a line 1 of 10 MB", (huge + '\n' + file.mid(1).join('\n')).toUtf8(),
         {QString("Die Datei ist grösser als 64 KiB; ab Zeile 1 („%1…“) wurde nichts gelesen.").arg(QString(199, 'a'))},
         [&] { return standard; }},
        {"a line 4 of 5000 characters",
         [&] {
             QStringList l = file;
             // 5000 characters pass the limit for one line, while the file as a whole stays well
             // below 64 KiB. Only this line falls back to its default.
             l[3] = QString(5000, 'k');
             return (l.join('\n') + '\n').toUtf8();
         }(),
         {QString("Zeile 4 („%1…“) ist länger als 4096 Zeichen.").arg(QString(199, 'k'))},
         [&] {
             QStringList l = file;
             l[3] = standard[3];
             return l;
         }},
        {"a long tail after line 22", lines + QByteArray(70 * 1024, 'z') + '\n',
         {"Die Datei ist grösser als 64 KiB; was danach steht, wurde nicht gelesen."}, [&] { return file + QStringList{}; }},
        {"cut inside line 14, inside a character", cutInsideACharacter,
         {QString("Die Datei ist grösser als 64 KiB; ab Zeile 14 („%1…“) wurde nichts gelesen.")
              .arg(QString(cutInsideACharacter.mid(lines14).startsWith('x') ? "x" : "") +
                   QString(cutInsideACharacter.mid(lines14).startsWith('x') ? 198 : 199, QChar(0x00E4)))},
         [&] { return file.mid(0, 13) + standard.mid(13); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.path() + "/einstellungen.ini";
        writeText(path, c.content);
        const shell::SettingsText read = shell::readSettingsText(path, standard);
        // Passing a limit is not a failure: the text counts as read, and the problems tell what
        // was replaced.
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.problems, c.problems);
        QStringList expected = c.expected();
        // Only the first 22 lines carry settings, so whatever follows them is left out of the
        // comparison.
        QStringList taken = read.lines.mid(0, 22);
        EXPECT_EQ(taken, expected);

        // start-up reads the same lines into the settings and tells the problems
        shell::resetGlobals();
        // The same file goes through the whole reader, this time with the defaults as a Globals
        // instead of as lines. Both ways have to agree on values and problems.
        const shell::SettingsFileResult result = shell::readSettingsFile(path, defaults);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.problems, c.problems);
        EXPECT_EQ(shell::settingsFileLines(shell::globals()), expected);
        EXPECT_EQ(fileBytes(path), c.content);  // nothing written back
    }
}

// A line break inside a value would move all later values to the wrong line. The writer therefore
// puts a blank in place of each break character, so "\r\n" becomes two blanks, and cuts a text of
// 1200 characters to 1000.
TEST_F(SettingsReading, EveryWrittenValueStaysOnItsLine) {
    shell::Globals g;
    shell::setDefaultPaths(g, "/s/", "/d/");
    g.MwStProzent = "8.1\n";
    g.KundenDatenbankPfad = "/d/Kunden\r\nkartei.sqlite";
    g.SchriftartLabel = QString(1200, 'f');
    const QStringList lines = shell::settingsFileLines(g);
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[3], "/d/Kunden  kartei.sqlite");
    EXPECT_EQ(lines[7], "8.1 ");
    EXPECT_EQ(lines[13], QString(1000, 'f'));
    QTemporaryDir dir;
    ASSERT_TRUE(shell::writeSettingsFile(dir.path() + "/x.ini", lines).ok);
    EXPECT_EQ(core::splitLines(QString::fromUtf8(fileBytes(dir.path() + "/x.ini"))).size(), 22);
}

// The application's open event on the real folders of the (temporary) home.
class OpenEvent : public ::testing::Test {
protected:
    // Event_Open() takes no folders, so these tests work on the one shell::settingsFolder()
    // returns. It is removed before and after each test, or the files of one would serve as the
    // start of the next.
    void SetUp() override {
        shell::resetGlobals();
        QDir(shell::settingsFolder()).removeRecursively();
    }
    void TearDown() override { QDir(shell::settingsFolder()).removeRecursively(); }
};

TEST_F(OpenEvent, UsesTheSettingsFolderOfTheHomeAndShowsNothing) {
    // Only the end of the path is compared because the home directory in front of it differs from
    // run to run.
    EXPECT_TRUE(shell::settingsFolder().endsWith("/.local/share/Pelmora/Orvik Zenrech/"));
    EXPECT_TRUE(shell::documentsFolderDefault().endsWith("/Documents/Orvik Zenrech/"));
    app::App application;
    EXPECT_TRUE(application.Event_Open());
    // A first start that succeeds is silent, even though it has just created files.
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_TRUE(QFileInfo(shell::settingsFolder() + shell::kSettingsFileName).isFile());
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");
}

TEST_F(OpenEvent, ABadColourLineGivesOneClearMessageAndTheProgramGoesOn) {
    QDir().mkpath(shell::settingsFolder());
    QStringList lines = shell::settingsFileLines(shell::globals());
    lines[0] = "/pfad/Möbelnummer";
    lines[8] = "schwarz";
    // A word where the label size belongs. Together with the bad colour there are two problems,
    // which have to arrive in a single message.
    lines[14] = "gross";
    ASSERT_TRUE(core::writeLinesAtomically(shell::settingsFolder() + shell::kSettingsFileName, lines));
    const QByteArray before = fileBytes(shell::settingsFolder() + shell::kSettingsFileName);

    app::App application;
    EXPECT_TRUE(application.Event_Open());
    ASSERT_EQ(fakeUi().messages.size(), 1);
    const QString message = fakeUi().messages[0];
    EXPECT_TRUE(message.startsWith(" Fehler \r"));
    EXPECT_TRUE(message.contains("\rZeile 9: schwarz is not a hex color value. Be sure to use the &h prefix."));
    EXPECT_TRUE(message.contains("\rZeile 15: \"gross\" ist keine Zahl"));
    EXPECT_EQ(shell::globals().MoebelnummerPfad, "/pfad/Möbelnummer");
    // The file keeps its wrong lines; the start does not put defaults in their place on disk.
    EXPECT_EQ(fileBytes(shell::settingsFolder() + shell::kSettingsFileName), before);
}

TEST_F(OpenEvent, AnEmptySettingsFileIsToldAndTheDefaultsServeThisRun) {
    QDir().mkpath(shell::settingsFolder());
    const QString path = shell::settingsFolder() + shell::kSettingsFileName;
    writeText(path, "");
    app::App application;
    EXPECT_TRUE(application.Event_Open());
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(fakeUi().messages[0],
              QString(" Fehler \rDie Einstellungsdatei \"%1\" enthält Werte, die nicht übernommen wurden; "
                      "es gelten dafür die Standardwerte:\rDie Datei ist leer.")
                  .arg(path));
    // The defaults are filled in with the real default folders, so the run has usable paths
    // despite the empty file.
    EXPECT_EQ(shell::globals().KundenDatenbankPfad, shell::documentsFolderDefault() + "Kundenkartei.sqlite");
    EXPECT_EQ(shell::globals().DokumentePfad, shell::documentsFolderDefault());
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");
    EXPECT_EQ(fileBytes(path), "");
}

TEST_F(OpenEvent, AnUnreadableSettingsFileEndsTheStartWithAMessage) {
    // mkpath() creates a folder under the name of the settings file, which therefore exists but
    // cannot be read as a file.
    QDir().mkpath(shell::settingsFolder() + shell::kSettingsFileName);
    app::App application;
    // False ends the start. Wrong values inside a readable file still return true, as the two
    // tests before this one show.
    EXPECT_FALSE(application.Event_Open());
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].contains("kann nicht gelesen werden"));
    EXPECT_TRUE(fakeUi().messages[0].endsWith("\rOrvik Zenrech 350 leicht wird beendet."));
    EXPECT_TRUE(QFileInfo(shell::settingsFolder() + shell::kSettingsFileName).isDir());
}

}  // namespace
