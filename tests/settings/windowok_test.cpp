/*
 * Follows OK, the button "PushButton2" and closing without OK from the window's fields to the
 * globals, the settings file, the company data and the messages. A test sets fields, clicks a
 * button, lets the pending deletion of the window run and then compares files and globals. To play
 * a restart, resetGlobals clears memory and Event_Open reads the files again, so the values found
 * afterwards must have come from there. Indexes into the settings file count from 0: 3 and 4 are
 * database paths, 7 is the VAT percent and 13 the label font.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/application.h"
#include "settingstesting.h"
#include "shell/companydata.h"
#include "shell/menubars.h"

namespace {

using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;

class SettingsOk : public SettingsWindowTest {
protected:
    static void pressOk(WindowEinstellungen* w) {
        static_cast<QPushButton*>(w->control("PushButton1"))->click();
        // The closed window is deleted by a posted event that no event loop would deliver here;
        // without this line existing() would still return it. After a successful OK w must not be
        // used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SettingsOk, AtTheFirstStartOkWritesTheTwentyTwoLines) {
    WindowEinstellungen* w = open();
    EXPECT_EQ(w->textField("TextFieldMwStProzent1")->text(), "8.1");
    pressOk(w);
    EXPECT_EQ(WindowEinstellungen::existing(), nullptr);
    const QStringList lines = fileLines(settingsPath());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], shell::settingsFolder() + "Möbelnummer");
    EXPECT_EQ(lines[5], shell::documentsFolderDefault());
    // After the VAT percent come four groups of font name, size and True or False, the first two
    // with an &h value in front. That makes 1 + 4 + 4 + 3 + 3 = 15 lines from index 7 and 22 in
    // all.
    EXPECT_EQ(lines.mid(7), QStringList({"8.1", "&h00000000", "Frutiger LT 45 Light", "12", "True", "&h00000000",
                                         "Frutiger LT 45 Light", "12", "False", "Frutiger LT 45 Light", "12", "True",
                                         "Frutiger LT 45 Light", "12", "False"}));
    EXPECT_EQ(shell::globals().MwStProzent, "8.1");
    EXPECT_TRUE(ui().messages.isEmpty());
}

// OK and "initialisieren" take only a VAT percent from 0 to 100; any other
// text is refused before a file is written, and the field shows the old value.
TEST_F(SettingsOk, TheVatFieldTakesANumberFromZeroToHundred) {
    struct Case {
        const char* typed;
        const char* kept;  // nullptr: refused
    };
    // White space around the number goes and a comma becomes a point; the rest stays as typed, so
    // "3." is not rewritten to 3. A break inside, with a 9 after it, is no outer white space and
    // is refused. Both limits count as valid, 100.01 does not.
    const Case cases[] = {
        {"8.1\n", "8.1"}, {"12,5", "12.5"}, {" 7.7 ", "7.7"}, {"\r\n0\r\n", "0"}, {"100", "100"}, {"3.", "3."},
        {"abc", nullptr}, {"-5", nullptr},  {"1e30", nullptr}, {"", nullptr},      {"100.01", nullptr},
        {" 8,1x", nullptr}, {"8.1\n9", nullptr}, {"1'0", nullptr},
    };
    for (const char* button : {"PushButton1", "PushButton2"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + " " + c.typed);
            ui().clear();
            // An accepted case changes both values, so each round starts again from 8.1 in memory
            // and in the file; before is then what a refusal must leave behind.
            shell::globals().MwStProzent = shell::globals().FirmaMwStProzent = "8.1";
            ASSERT_TRUE(shell::writeSettingsFile(settingsPath()).ok);
            const QString before = fileText(settingsPath());
            WindowEinstellungen* w = open();
            w->textField("TextFieldMwStProzent1")->setText(QString::fromUtf8(c.typed));
            // click() does not move the focus, so the field is not left first and the button
            // itself has to turn the comma of 12,5 into a point.
            static_cast<QPushButton*>(w->control(button))->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QStringList lines = fileLines(settingsPath());
            if (c.kept) {
                EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
                if (QString(button) == "PushButton1") {
                    ASSERT_EQ(lines.size(), 22);
                    EXPECT_EQ(lines[7], QString::fromUtf8(c.kept));
                    EXPECT_EQ(shell::globals().MwStProzent, QString::fromUtf8(c.kept));
                    EXPECT_EQ(shell::globals().FirmaMwStProzent, QString::fromUtf8(c.kept));
                } else {
                    // the settings as they stood, VAT included, went into the dated copy
                    const QStringList copies = QDir(shell::settingsFolder()).entryList({"* Orvik_Zenrech350leicht*.ini"});
                    ASSERT_EQ(copies.size(), 1);
                    EXPECT_EQ(fileLines(shell::settingsFolder() + copies[0]).value(7), QString::fromUtf8(c.kept));
                    // Removed so that the next accepted case again finds exactly one copy.
                    QFile::remove(shell::settingsFolder() + copies[0]);
                }
            } else {
                EXPECT_EQ(ui().messages, QStringList{" Fehler \r Die MwSt. muss eine Zahl von 0 bis 100 sein. "});
                EXPECT_EQ(ui().beeps, 1);
                EXPECT_EQ(fileText(settingsPath()), before);
                EXPECT_TRUE(QDir(shell::settingsFolder()).entryList({"* Orvik_Zenrech350leicht*.ini"}).isEmpty());
                EXPECT_EQ(shell::globals().MwStProzent, "8.1");
                EXPECT_EQ(WindowEinstellungen::existing(), w);
                EXPECT_EQ(w->textField("TextFieldMwStProzent1")->text(), "8.1");
            }
            // A refused entry leaves the window open; it must go, or the next open() would return
            // it with its old fields. After an accepted OK there is none, and deleting null does
            // nothing.
            delete WindowEinstellungen::existing();
        }
    }
}

// A line break pasted into a field never adds a line to the settings file or
// the company data; the next start still reads the fonts.
TEST_F(SettingsOk, FieldsAreKeptOnOneLine) {
    WindowEinstellungen* w = open();
    w->textField("TextFieldMwStProzent1")->setText("8.1\n");
    w->textField("TextFieldFirma")->setText("Schreinerei Müller-Lüdenscheidt\r\n& Söhne AG");
    w->textField("TextFieldStrasse")->setText("Obere Bahnhofstrasse 123a,\nGebäude C\rHinterhaus");
    w->textField("TextFieldWebSeite")->setText(QString(1500, 'w'));
    // The answer must be waiting when the click opens the file dialog.
    ui().fileDialogAnswers.push_back(shell::documentsFolderDefault() + "Neue\nKundenkartei.sqlite");
    static_cast<QAbstractButton*>(w->control("BevelButtonDirectorySearchKundenDatenbank"))->click();
    shell::globals().SchriftartLabel = "Zwei\nZeilen";  // as a pasted font name would set it
    shell::globals().SchriftgrösseLabel = 15;
    static_cast<QPushButton*>(w->control("PushButton1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();

    const QStringList lines = fileLines(settingsPath());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[3], shell::documentsFolderDefault() + "Neue Kundenkartei.sqlite");
    EXPECT_EQ(lines[7], "8.1");
    // The VAT percent is at 7, the first font group takes 8 to 11, and the second has its &h value
    // at 12 and its name here.
    EXPECT_EQ(lines[13], "Zwei Zeilen");
    // Each break character becomes one space, so a carriage return with a line feed leaves two.
    // The web address below is cut from 1500 characters to 1000.
    EXPECT_EQ(shell::globals().FirmaName, "Schreinerei Müller-Lüdenscheidt  & Söhne AG");
    EXPECT_EQ(shell::globals().FirmaAdresse, "Obere Bahnhofstrasse 123a, Gebäude C Hinterhaus");
    EXPECT_EQ(shell::globals().FirmaWebSeite, QString(1000, 'w'));
    const QString company = fileText(shell::companyDataPath());
    // Looks for a backslash followed by a letter, so even an escaped break would be noticed in the
    // stored text.
    EXPECT_FALSE(company.contains("\\n") || company.contains("\\r")) << company.toStdString();

    // The next run takes every line, the fonts with them.
    shell::resetGlobals();
    app::App application;
    ASSERT_TRUE(application.Event_Open());
    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
    // Had a break added a line, everything below it would have moved down and the size would be
    // read from the wrong one.
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 15);
    EXPECT_EQ(shell::globals().FirmaName, "Schreinerei Müller-Lüdenscheidt  & Söhne AG");
}

TEST_F(SettingsOk, AHandTypedPathIsNotWritten) {
    const QString before = shell::globals().PreislistePfad;
    WindowEinstellungen* w = open();
    w->textField("TextFieldLagerDatenbank")->setText("/irgendwo/anders.sqlite");
    pressOk(w);
    // The typed text is ignored; in the test above the customer database path did change, because
    // it was picked with its directory button.
    EXPECT_EQ(fileLines(settingsPath()).value(4), before);
    EXPECT_EQ(shell::globals().PreislistePfad, before);
}

TEST_F(SettingsOk, CompanyTextsAreKeptAsTypedAcrossARestart) {
    WindowEinstellungen* w = open();
    const struct {
        const char* field;
        const char* text;
    } typed[] = {{"TextFieldFirma", "Meier, Möbel & Büro AG"}, {"TextFieldStrasse", "Bahnhofstrasse 3"},
                 {"TextFieldPostleitzahl", "3000"},            {"TextFieldOrt", "Bern"},
                 {"TextFieldVorname", "  Hans  "},             {"TextFieldNachname", "Meier"},
                 {"TextFieldEmail", "info@meier.ch"},          {"TextFieldWebSeite", "www.meier.ch"},
                 {"TextFieldTelefon", "+41 (0)31 123 45 67"},  {"TextFieldMobile", ""},
                 {"TextFieldMwStNr", "CHE-123.456.789"},       {"TextFieldIBAN", "CH12 3456 7891 2345 6789 1"}};
    // The blanks around Hans and the empty mobile number must survive as well: unlike the VAT
    // percent, these texts are not trimmed.
    for (const auto& t : typed) w->textField(t.field)->setText(QString::fromUtf8(t.text));
    pressOk(w);
    EXPECT_EQ(shell::globals().FirmaName, "Meier, Möbel & Büro AG");
    EXPECT_EQ(shell::globals().FirmaVorname, "  Hans  ");

    // The next run reads them before any window; the window shows them again.
    shell::resetGlobals();
    app::App application;
    ASSERT_TRUE(application.Event_Open());
    EXPECT_EQ(shell::globals().FirmaAdresse, "Bahnhofstrasse 3");
    WindowEinstellungen* again = open();
    for (const auto& t : typed) EXPECT_EQ(again->textField(t.field)->text(), QString::fromUtf8(t.text)) << t.field;
}

TEST_F(SettingsOk, OkThatCannotWriteTellsWhichFileAndStaysOpen) {
    // The file that SetUp left has to go first, as mkpath cannot make a folder in its place.
    // Opening a folder for writing then fails.
    QFile::remove(settingsPath());
    QDir().mkpath(settingsPath());                // the settings file's place is taken by a folder
    QDir().mkpath(shell::companyDataPath());        // and so is the company data's
    WindowEinstellungen* w = open();
    w->textField("TextFieldFirma")->setText("Neu AG");
    w->textField("TextFieldMwStProzent1")->setText("7.7");
    pressOk(w);
    // One message for both: a failed settings file does not keep the company data from being
    // tried.
    ASSERT_EQ(ui().messages.size(), 1);
    EXPECT_EQ(ui().messages[0],
              QString(" Fehler \r Die Einstellungsdatei \"%1\" kann nicht geschrieben werden. \r"
                      " Die Firmendaten \"%2\" können nicht gespeichert werden. ")
                  .arg(settingsPath(), shell::companyDataPath()));
    EXPECT_EQ(WindowEinstellungen::existing(), w);
    EXPECT_TRUE(w->isVisible());
    // What OK took into memory stays.
    EXPECT_EQ(shell::globals().FirmaName, "Neu AG");
    EXPECT_EQ(shell::globals().MwStProzent, "7.7");
}

TEST_F(SettingsOk, OkDrawsTheStoredPicturesIntoThePrintoutPictures) {
    QDir().mkpath(shell::pictureFolder());
    QImage header(2120, 420, QImage::Format_ARGB32);
    header.fill(QColor(0, 150, 0));
    ASSERT_TRUE(header.save(shell::pictureFolder() + "PageHeader.png"));
    WindowEinstellungen* w = open();
    pressOk(w);
    // A pixel well inside the 2120 x 420 picture. SetUp had the loaded pictures forgotten, so the
    // green comes from the file saved above.
    EXPECT_EQ(shell::pictures::Logotest6()->pixelColor(1000, 200), QColor(0, 150, 0));
}

TEST_F(SettingsOk, ClosingWritesNothingAndAdjustsTheIstWindowOnce) {
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "Schliessen" : "close box");
        // Otherwise the second round would find the window the first one opened and prove nothing.
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        const QString before = fileText(settingsPath());
        WindowEinstellungen* w = open();
        w->textField("TextFieldFirma")->setText("Verloren AG");
        // Set in the globals, not in a field, so closing does not drop it as it drops the typed
        // company name.
        shell::globals().SchriftgrösseLabel = 15;  // as a size box would set it
        if (byMenu) shell::findMenuAction(w, "DateiSchliessen")->trigger();
        else w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(WindowEinstellungen::existing(), nullptr);
        EXPECT_EQ(fileText(settingsPath()), before);
        EXPECT_FALSE(QFileInfo::exists(shell::companyDataPath()));
        EXPECT_EQ(shell::globals().FirmaName, "");

        // The "Ist" window was opened and shows the fonts as they now stand.
        calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
        ASSERT_NE(ist, nullptr);
        EXPECT_TRUE(ist->isVisible());
        EXPECT_EQ(ist->label("LabelAnzahlMöbel")->font().pixelSize(), 15);
    }
}

}  // namespace
