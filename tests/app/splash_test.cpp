/*
 * Drives the start-up work behind the splash window against copies of the template databases.
 * After a short timer pause the window installs missing working databases, checks them, fills the
 * Fonts table, opens the Ist window and hides itself. It ends with startUpFinished, or with
 * quitRequested if a template is missing, and the tests run the event loop until one of the two
 * arrives. Database paths come from shell::globals(), while the documents folder, the font list
 * and the pause are handed in through setEnvironment(). The fonts table and the installation step
 * are then tested alone, without a window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/splashscreen.h"
#include "apptesting.h"
#include "calculator/calculatorwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "shell/workingdatabases.h"
#include "support/fakeui.h"

namespace {

using testing_support::fakeUi;
using testing_support::templateDir;

// The templates carry "Install" in their names, and the working copies drop it. Both lie in the
// documents folder, so only the name tells them apart.
const QString kCustomerTemplate = "KundenkarteiInstall.sqlite";
const QString kPriceTemplate = "LagerlisteInstall.sqlite";

void copyTemplate(const QString& name, const QString& to) {
    ASSERT_TRUE(QFile::copy(templateDir() + "/" + name, to)) << to.toStdString();
    // QFile::copy() takes over the permissions of the source and refuses to replace an existing
    // target. Setting them here keeps the copy writable even if the template is read-only.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// One row of the Fonts table. The position is held as text because that is how the column stores
// it.
struct FontRow {
    qint64 id;
    QString pos;
    QString name;
    bool operator==(const FontRow&) const = default;
};

// Reads through a connection of its own, so it sees what has been committed to the file and not
// what another connection still holds open.
std::vector<FontRow> fontRows(const QString& path) {
    db::Database database = db::Database::openExisting(path);
    std::vector<FontRow> rows;
    db::Statement q = database.prepare("SELECT id, pos, name, typeof(pos) FROM Fonts ORDER BY id");
    while (q.step()) {
        // SQLite stores a type with each value, so a position written as a number would look the
        // same through text(). typeof() shows the difference.
        EXPECT_EQ(q.text(3), "text");
        rows.push_back({q.int64(0), q.text(1), q.text(2)});
    }
    return rows;
}

// Shared ground for the tests with a window: a documents folder of its own, settings that point
// into it, and a record of how each start ended.
class SplashWork : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        ASSERT_TRUE(dir.isValid());
        documents = dir.path() + "/Documents/Orvik Zenrech/";
        QDir().mkpath(documents);
        // Names the working files before they exist; installing them is part of the work under
        // test.
        shell::globals().KundenDatenbankPfad = documents + "Kundenkartei.sqlite";
        shell::globals().PreislistePfad = documents + "Lagerliste.sqlite";
    }
    void TearDown() override {
        // The Ist window is not owned by the splash and would stay for the next test. existing()
        // may return null, which delete accepts.
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        // Takes back a wait cursor if a test stopped halfway; without an override cursor the call
        // does nothing.
        QApplication::restoreOverrideCursor();
    }

    // A splash window on the test's folder, with these fonts installed.
    std::unique_ptr<app::WindowSplashScreen> makeSplash(const QStringList& fonts, int pauseMs = 0) {
        auto splash = std::make_unique<app::WindowSplashScreen>();
        // The lambda holds its own copy of the font list, so the list passed in may be gone by the
        // time the timer starts the work.
        splash->setEnvironment({documents, [fonts] { return fonts; }, pauseMs});
        // The connections write into the fixture, so the window must not outlive it. The tests
        // hold it in a local unique_ptr, which is destroyed first.
        QObject::connect(splash.get(), &app::WindowSplashScreen::quitRequested, [this](int code) { quits.push_back(code); });
        QObject::connect(splash.get(), &app::WindowSplashScreen::startUpFinished, [this] { ++finished; });
        return splash;
    }
    // Waiting for either signal lets a wrong ending fail at the checks that follow instead of
    // running into the time limit.
    bool ended() const { return finished > 0 || !quits.empty(); }
    bool exists(const QString& name) const { return QFileInfo::exists(documents + name); }

    QTemporaryDir dir;
    QString documents;
    std::vector<int> quits;
    int finished = 0;
};

TEST_F(SplashWork, InstallsTheDatabasesFillsTheFontsAndOpensTheIstWindow) {
    copyTemplate(kCustomerTemplate, documents + kCustomerTemplate);
    copyTemplate(kPriceTemplate, documents + kPriceTemplate);
    // the fonts go into the database that the setting names, wherever it lies
    const QString other = dir.path() + "/Andere Kundenkartei.sqlite";
    copyTemplate(kCustomerTemplate, other);
    shell::globals().KundenDatenbankPfad = other;

    // With 30 ms of pause there is a moment when the work has begun but nothing is installed,
    // which the checks below look at.
    auto splash = makeSplash({"Alpha", "O'Brien Sans", "Zeta"}, 30);
    shell::globals().SplashFenster = splash.get();
    splash->show();
    EXPECT_EQ(splash->size(), QSize(972, 608));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);

    // the pause runs on a timer: the event loop goes on while the work waits
    ASSERT_TRUE(apptesting::waitFor([&] { return splash->workStarted(); }));
    // workStarted() turns true at the start of the pause, before the first file is copied.
    EXPECT_FALSE(exists("Kundenkartei.sqlite"));
    EXPECT_FALSE(splash->isLoaded);

    ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
    EXPECT_TRUE(quits.empty());
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_TRUE(exists("Kundenkartei.sqlite"));
    EXPECT_TRUE(exists("Lagerliste.sqlite"));
    // The templates are copied, not moved, so they are still there afterwards.
    EXPECT_TRUE(exists(kCustomerTemplate));
    EXPECT_TRUE(exists(kPriceTemplate));
    // Ids count from 1 and positions from 0, in the order of the list. The apostrophe in the
    // second name must arrive unchanged in the table.
    EXPECT_EQ(fontRows(other), (std::vector<FontRow>{{1, "0", "Alpha"}, {2, "1", "O'Brien Sans"}, {3, "2", "Zeta"}}));
    // The freshly installed database gets no fonts, because the setting names a different file.
    EXPECT_TRUE(fontRows(documents + "Kundenkartei.sqlite").empty());

    EXPECT_TRUE(splash->isLoaded);
    EXPECT_TRUE(splash->isLoaded1);
    EXPECT_EQ(splash->LabelInfo()->text(), "");
    ASSERT_NE(splash->DB, nullptr);
    EXPECT_TRUE(splash->DB->isOpen());
    // No wait cursor may be left over once the work is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(splash->isVisible());

    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    ASSERT_NE(ist, nullptr);
    EXPECT_TRUE(ist->isVisible());
    EXPECT_NE(shell::findMenuAction(ist, "DateiBeenden"), nullptr);
    EXPECT_EQ(finished, 1);
}

// The work stops at the first missing template: one message, exit code 1, no Ist window. The
// customer database comes first, so it is already copied when the price template is found missing,
// but not the other way round.
TEST_F(SplashWork, AMissingTemplateIsReportedAndNothingAfterItRuns) {
    struct Case {
        const char* what;
        bool customerTemplate;
        bool priceTemplate;
        const char* message;
        bool customerCopied;
    };
    const Case cases[] = {
        {"customer template missing", false, true,
         "Datenbank KundenkarteiInstall fehlt.\rBitte Orvik Zenrech 350 leicht neu installieren.", false},
        {"price template missing", true, false,
         "Datenbank LagerlisteInstall fehlt.\rBitte Orvik Zenrech 350 leicht neu installieren.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case installed; a working file still present would make its
        // template unnecessary.
        QDir(documents).removeRecursively();
        QDir().mkpath(documents);
        fakeUi().clear();
        quits.clear();
        finished = 0;
        if (c.customerTemplate) copyTemplate(kCustomerTemplate, documents + kCustomerTemplate);
        if (c.priceTemplate) copyTemplate(kPriceTemplate, documents + kPriceTemplate);

        auto splash = makeSplash({"Alpha"});
        splash->show();
        // Starts as true so that the check below also fails if the message never comes.
        bool visibleAtMessage = true;
        fakeUi().onMessage = [&](const QString&) {
            // The splash must be gone by the time the box opens, or it could cover the message.
            visibleAtMessage = splash->isVisible();
            // the timer firing again while the box is open starts nothing
            splash->Timer2_Action();
            splash->Timer2()->start();
            // Lets the restarted timer fire while the message is still being shown, which is when
            // a second run of the work could slip in.
            QCoreApplication::processEvents();
        };
        ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
        // The condition never holds, so this just keeps the event loop going for 30 ms and gives a
        // late second run the chance to show up.
        apptesting::waitFor([] { return false; }, 30);

        EXPECT_EQ(fakeUi().messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(visibleAtMessage);
        // Exactly one request to quit, with code 1; a second run would add another.
        EXPECT_EQ(quits, std::vector<int>{1});
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(calc::CalculatorWindow::existing(calc::Role::Ist), nullptr);
        EXPECT_EQ(exists("Kundenkartei.sqlite"), c.customerCopied);
        EXPECT_FALSE(exists("Lagerliste.sqlite"));
        EXPECT_EQ(splash->DB, nullptr);
    }
}

TEST_F(SplashWork, PresentWorkingFilesAreKeptAndNoTemplateIsNeeded) {
    copyTemplate(kCustomerTemplate, documents + "Kundenkartei.sqlite");
    copyTemplate(kPriceTemplate, documents + "Lagerliste.sqlite");
    {
        db::Database d = db::Database::openExisting(documents + "Lagerliste.sqlite");
        // The extra table marks this file as one in use. Had the template been copied over it, the
        // table would be gone and the query at the end would fail.
        d.exec("CREATE TABLE Merkmal (x TEXT); INSERT INTO Merkmal VALUES ('eigene Daten');");
    }
    auto splash = makeSplash({});  // no fonts at all: the empty table stays
    splash->show();
    ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
    // Neither template is in the folder, and still the start finishes without a message, because
    // templates are looked for only when a working file is missing.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_FALSE(exists(kCustomerTemplate));
    db::Database d = db::Database::openExisting(documents + "Lagerliste.sqlite");
    EXPECT_EQ(d.scalar("SELECT x FROM Merkmal").toString(), "eigene Daten");
}

using apptesting::fileBytes;

void writeBytes(const QString& path, const QByteArray& data) { ASSERT_TRUE(apptesting::writeFile(path, data)); }

// A damaged or missing working database is told once, with its path and the
// reason; nothing is written into it, no fonts go in, and the start goes on.
TEST_F(SplashWork, ADamagedWorkingDatabaseIsToldOnceAndLeftAsItIs) {
    copyTemplate(kCustomerTemplate, documents + kCustomerTemplate);
    copyTemplate(kPriceTemplate, documents + kPriceTemplate);
    const QByteArray customer = fileBytes(documents + kCustomerTemplate);
    QByteArray noise(8192, '\0');
    // Fixed arithmetic gives the same bytes on each run. They begin with 13 and 151, which is not
    // the SQLite file header, so the file is refused as no database.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    // Three folder names of 100 characters make the path longer than the 199 characters a message
    // quotes, while each single name stays within the usual limit of 255.
    const QString longFolder = dir.path() + "/" + QStringList(3, QString(100, 'x')).join('/');
    QDir().mkpath(longFolder);

    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;  // nothing: no file
        const char* reason;
        // Tells which setting gets the damaged file; the other one points to a sound working file
        // in the documents folder.
        bool customer = true;  // else the price database is the damaged one
    };
    const std::vector<Case> cases = {
        {"random bytes", [&](const QString& p) { writeBytes(p, noise); }, "Datenbankfehler: file is not a database"},
        {"0 bytes", [](const QString& p) { writeBytes(p, {}); },
         "Es fehlen die Tabellen Kundenkartei, Artikel, Quittungen, Rechnungen, Fonts."},
        {"cut in half", [&](const QString& p) { writeBytes(p, customer.left(customer.size() / 2)); },
         "Datenbankfehler: database disk image is malformed"},
        {"no Fonts table",
         [&](const QString& p) {
             writeBytes(p, customer);
             db::Database::openExisting(p).exec("DROP TABLE Fonts");
         },
         "Es fehlt die Tabelle Fonts."},
        {"missing", nullptr, "Die Datei fehlt."},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, "Sie ist keine Datei."},
        {"price list cut in half",
         [&](const QString& p) {
             const QByteArray price = fileBytes(documents + kPriceTemplate);
             writeBytes(p, price.left(price.size() / 2));
         },
         "Datenbankfehler: database disk image is malformed", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakeUi().clear();
        finished = 0;
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        // a long path is cut in the message
        const QString path = longFolder + QStringLiteral("/Kaputt %1.sqlite").arg(++n);
        // An empty function stands for the missing file, so nothing is created under the path.
        if (c.make) c.make(path);
        // Taken after the damage is done and before the start, so the later comparison shows that
        // the start wrote nothing.
        const QByteArray before = fileBytes(path);
        shell::globals().KundenDatenbankPfad = c.customer ? path : documents + "Kundenkartei.sqlite";
        shell::globals().PreislistePfad = c.customer ? documents + "Lagerliste.sqlite" : path;

        auto splash = makeSplash({"Alpha", "Beta"});
        splash->show();
        ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(quits.empty());
        ASSERT_EQ(fakeUi().messages.size(), 1) << fakeUi().messages.join("|").toStdString();
        // Both texts go into one arg() call, so a percent sign inside the path could not be taken
        // for the second place.
        EXPECT_EQ(fakeUi().messages[0], QString(" Fehler \r Die Datenbank \"%1…\" kann nicht benutzt werden. \r %2 ")
                                            .arg(path.left(199), QString::fromUtf8(c.reason)));
        EXPECT_EQ(fileBytes(path), before);
        // A journal next to the file would mean that SQLite had begun to write to it.
        EXPECT_EQ(QFileInfo::exists(path + "-journal"), false);
        // The window keeps a connection to the customer database only, so DB stays null exactly
        // when that one is damaged.
        EXPECT_EQ(splash->DB == nullptr, c.customer);
        // Damage to the price database does not stop the fonts: the customer database still gets
        // its two rows.
        if (!c.customer) EXPECT_EQ(fontRows(documents + "Kundenkartei.sqlite").size(), 2u);
        EXPECT_NE(calc::CalculatorWindow::existing(calc::Role::Ist), nullptr);
    }
}

// A documents folder that is a file is told as what it is; nothing is
// installed into it, and the start goes on with what it can reach.
TEST_F(SplashWork, ADocumentsFolderThatIsAFileIsToldAndTheStartGoesOn) {
    QDir(documents).removeRecursively();
    // chopped(1) removes the closing slash, so the file takes exactly the name the folder had.
    writeBytes(documents.chopped(1), "kein Ordner");
    const QString elsewhere = dir.path() + "/Daten/";
    QDir().mkpath(elsewhere);
    copyTemplate(kCustomerTemplate, elsewhere + "Kundenkartei.sqlite");
    copyTemplate(kPriceTemplate, elsewhere + "Lagerliste.sqlite");
    shell::globals().KundenDatenbankPfad = elsewhere + "Kundenkartei.sqlite";
    shell::globals().PreislistePfad = elsewhere + "Lagerliste.sqlite";
    // The folder handed to the splash is blocked in all three rounds, and the configured one
    // varies: the same path, a good folder, and a second file. The same path is told once and not
    // twice, so only the last round gives two messages.
    for (const QString& configured : {documents, elsewhere, dir.path() + "/Datei/"}) {
        SCOPED_TRACE(configured.toStdString());
        fakeUi().clear();
        finished = 0;
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        writeBytes(dir.path() + "/Datei", "auch kein Ordner");
        shell::globals().DokumentePfad = configured;

        auto splash = makeSplash({"Alpha"});
        splash->show();
        ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
        EXPECT_TRUE(quits.empty());
        EXPECT_EQ(finished, 1);
        QStringList expected = {QString(" Fehler \r Der Dokumentenordner \"%1\" ist kein Ordner. ").arg(documents.chopped(1))};
        if (configured.endsWith("/Datei/"))
            expected << QString(" Fehler \r Der Dokumentenordner \"%1\" ist kein Ordner. ").arg(dir.path() + "/Datei");
        EXPECT_EQ(fakeUi().messages, expected);
        EXPECT_EQ(fileBytes(documents.chopped(1)), "kein Ordner");
        // The first round writes the row for "Alpha". In the later ones one row already matches
        // one font, so the table stays as it is.
        EXPECT_EQ(fontRows(elsewhere + "Kundenkartei.sqlite").size(), 1u);
        EXPECT_NE(calc::CalculatorWindow::existing(calc::Role::Ist), nullptr);
    }
}

TEST_F(SplashWork, TheSplashShowsTheStartUpPicture) {
    auto splash = makeSplash({});
    splash->LabelInfo()->setText("Schrift 3 / 9 wird geladen");
    const QImage shot = apptesting::render(splash.get(), "splash");
    const QImage* picture = shell::pictures::StartUp();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(shot.size(), QSize(972, 608));
    // Both points lie outside the label, which covers x from 47 to 925 and y from 376 to 415, so
    // the text set above cannot change them.
    EXPECT_EQ(shot.pixelColor(20, 20), picture->pixelColor(20, 20));
    EXPECT_EQ(shot.pixelColor(960, 600), picture->pixelColor(960, 600));
    EXPECT_EQ(splash->LabelInfo()->geometry(), QRect(47, 376, 879, 40));
    EXPECT_EQ(splash->LabelInfo()->parentWidget(), splash->Canvas1());
}

// Hiding has to release the picture and the native window, because the splash object lives on
// behind the Ist window. Showing it again must bring both back without a visible difference.
TEST_F(SplashWork, HiddenForTheIstWindowItGivesBackItsScreenMemoryAndShowsAgainAsBefore) {
    copyTemplate(kCustomerTemplate, documents + kCustomerTemplate);
    copyTemplate(kPriceTemplate, documents + kPriceTemplate);
    auto splash = makeSplash({});
    shell::globals().SplashFenster = splash.get();
    splash->show();
    const QImage before = apptesting::render(splash.get(), "splash-before");
    ASSERT_TRUE(apptesting::waitFor([&] { return ended(); }));
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(shell::pictures::isLoaded(shell::pictures::Id::StartUp));
    // Qt clears this attribute when the native window is destroyed; a window that is only hidden
    // would keep it.
    EXPECT_FALSE(splash->testAttribute(Qt::WA_WState_Created));
    shell::hideSplashWindow();  // again: harmless

    splash->show();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(apptesting::render(splash.get(), "splash-again") == before);
    // The call must do nothing while the window is on screen, since its picture is still needed
    // for painting.
    splash->releaseScreenMemory();  // visible: kept
    EXPECT_TRUE(shell::pictures::isLoaded(shell::pictures::Id::StartUp));
    splash->hide();
}

// The fonts table on its own.
class FontsTable : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.path() + "/Kundenkartei.sqlite";
        // The copy must exist before the next line, which opens an existing file.
        copyTemplate(kCustomerTemplate, path);
        database = db::Database::openExisting(path);
    }
    // Runs syncFontsTable() on the open connection and collects its progress and error texts. The
    // result is true if the table was rebuilt and false if it was left alone.
    bool rebuild(const QStringList& fonts) {
        shell::FontsTableCallbacks callbacks;
        callbacks.progress = [this](const QString& t) { progress << t; };
        callbacks.error = [this](const QString& t) { errors << t; };
        return shell::syncFontsTable(database, fonts, callbacks);
    }
    bool hasTable() { return database.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Fonts'").toInt() == 1; }

    QTemporaryDir dir;
    QString path;
    db::Database database;
    QStringList progress;
    QStringList errors;
};

TEST_F(FontsTable, RebuildsOneRowPerFontWithItsPositionAndShowsTheProgress) {
    // One old row against three fonts makes the counts differ, which triggers the rebuild. The old
    // row must vanish, and the ids must start at 1 again.
    database.exec("INSERT INTO Fonts (pos, name) VALUES ('0', 'Alt')");
    EXPECT_TRUE(rebuild({"Alpha", "O'Brien Sans", "Zeta"}));
    EXPECT_EQ(fontRows(path), (std::vector<FontRow>{{1, "0", "Alpha"}, {2, "1", "O'Brien Sans"}, {3, "2", "Zeta"}}));
    EXPECT_EQ(progress, (QStringList{"Schriften werden geladen", "Schrift 1 / 3 wird geladen", "Schrift 2 / 3 wird geladen",
                                     "Schrift 3 / 3 wird geladen"}));
    EXPECT_TRUE(errors.isEmpty());
}

// Only the number of rows is compared with the number of fonts, not the names. "Entfernt"
// therefore stays and "Neu" is not added, because two rows meet two fonts.
TEST_F(FontsTable, AsManyRowsAsFontsLeavesTheTableAlone) {
    database.exec("INSERT INTO Fonts (pos, name) VALUES ('0', 'Entfernt'), ('1', 'Beta')");
    EXPECT_FALSE(rebuild({"Neu", "Beta"}));
    EXPECT_EQ(fontRows(path), (std::vector<FontRow>{{1, "0", "Entfernt"}, {2, "1", "Beta"}}));
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(FontsTable, ADatabaseWithoutTheTableIsLeftAlone) {
    database.exec("DROP TABLE Fonts");
    // A missing table counts as 0 rows, just like an empty one, so the count alone cannot tell the
    // two apart.
    EXPECT_EQ(shell::fontsTableRowCount(database), 0);
    // Both sides are tried: no fonts, where 0 equals 0, and two fonts, where the counts differ but
    // no table may be created.
    for (const QStringList& fonts : {QStringList(), QStringList{"Alpha", "Beta"}}) {
        EXPECT_FALSE(rebuild(fonts));
        EXPECT_FALSE(hasTable());
    }
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FontsTable, AnEmptyTableIsFilled) {
    EXPECT_FALSE(rebuild({}));  // no fonts at all: nothing happens
    // Now 2 fonts stand against 0 rows, and since the table exists it is filled.
    EXPECT_TRUE(rebuild({"Alpha", "Beta"}));
    EXPECT_EQ(fontRows(path).size(), 2u);
}

TEST_F(FontsTable, FailingStatementsAreReportedOnceEachAndTheWorkGoesOn) {
    // A view takes the place of the table. Reading it works and gives no rows because of WHERE 0,
    // so the rebuild begins, but SQLite refuses to write to it.
    database.exec("DROP TABLE Fonts; CREATE VIEW Fonts AS SELECT 1 AS id, '0' AS pos, 'x' AS name WHERE 0;");
    const QStringList fonts = {"A", "B", "C", "D", "E"};
    // The result is still true: it tells that a rebuild was carried out, not that its statements
    // succeeded.
    EXPECT_TRUE(rebuild(fonts));
    ASSERT_FALSE(errors.isEmpty());
    for (const QString& e : errors) EXPECT_TRUE(e.startsWith("DB Error: ")) << e.toStdString();
    // removeDuplicates() returns how many entries it took out, so 0 means that no error text came
    // twice.
    EXPECT_EQ(errors.removeDuplicates(), 0);
    // one insert per font was tried, yet its failure is shown only once
    EXPECT_LT(errors.size(), fonts.size());
    // One opening text and one per font, so 6 for 5 fonts: the progress goes on after a failure.
    EXPECT_EQ(progress.size(), fonts.size() + 1);
}

// Goes through the outcomes in turn, and each step builds on the files left by the one before:
// TemplateMissing, Copied, Present, and last CopyFailed for the price database.
TEST(WorkingDatabase, CopiesOnlyWhatIsMissingAndNeverReplaces) {
    QTemporaryDir dir;
    const shell::WorkingDatabase customer = shell::workingDatabases()[0];
    EXPECT_EQ(customer.workingName, "Kundenkartei.sqlite");
    EXPECT_EQ(shell::installWorkingDatabase(dir.path(), customer), shell::InstallOutcome::TemplateMissing);
    QDir().mkpath(dir.path() + "/" + customer.templateName);  // a folder is no template
    EXPECT_EQ(shell::installWorkingDatabase(dir.path(), customer), shell::InstallOutcome::TemplateMissing);
    QDir(dir.path() + "/" + customer.templateName).removeRecursively();

    copyTemplate(kCustomerTemplate, dir.path() + "/" + customer.templateName);
    EXPECT_EQ(shell::installWorkingDatabase(dir.path(), customer), shell::InstallOutcome::Copied);
    QFile f(dir.path() + "/Kundenkartei.sqlite");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile t(templateDir() + "/" + kCustomerTemplate);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), t.readAll());
    f.close();

    // With the template gone, Present shows that the working file is looked at first and its
    // template is then not needed.
    QFile::remove(dir.path() + "/" + customer.templateName);
    EXPECT_EQ(shell::installWorkingDatabase(dir.path(), customer), shell::InstallOutcome::Present);

    // a copy that cannot be written leaves no working file behind
    const shell::WorkingDatabase price = shell::workingDatabases()[1];
    copyTemplate(kPriceTemplate, dir.path() + "/" + price.templateName);
    // The link points into a folder that does not exist. Qt follows links when it checks for
    // existence, so the working file counts as missing and is copied, and that copy cannot be
    // written.
    ASSERT_TRUE(QFile::link(dir.path() + "/fehlt/Lagerliste.sqlite", dir.path() + "/Lagerliste.sqlite"));
    QString error;
    EXPECT_EQ(shell::installWorkingDatabase(dir.path(), price, &error), shell::InstallOutcome::CopyFailed);
    EXPECT_TRUE(error.startsWith("Die Datenbank")) << error.toStdString();
    // The failed copy must not have created the folder the link points to.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/fehlt"));
}

}  // namespace
