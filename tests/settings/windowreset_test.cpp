/*
 * Drives the settings window through its reset and load buttons and checks three places after each
 * press: the files on disk, the shared globals and the window's controls. A reset saves the
 * current settings as a dated copy, then puts the defaults into the settings file, the globals and
 * the controls. A load takes a chosen file into the globals without writing the settings file, or
 * refuses it and leaves the globals checked here as they were. Dialog answers are queued before
 * the click that uses them, and messages are collected instead of shown. Globals set before the
 * window opens are what its controls start from.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QTemporaryDir>

#include "core/textfile.h"
#include "platform/colourswatch.h"
#include "settingstesting.h"

namespace {

using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;

// The single-digit hour, minute and second show the zero padding in the copy's name: 9:05:03
// becomes "09-05-03".
const QDateTime kResetTime(QDate(2024, 12, 17), QTime(9, 5, 3));

class SettingsReset : public SettingsWindowTest {
protected:
    // The base fixture is set up first, then the clock is pinned. With a fixed time the copy's
    // file name can be written out in the tests, and two resets fall into the same second.
    void SetUp() override {
        SettingsWindowTest::SetUp();
        settings::setClock([] { return kResetTime; });
    }
    // The cast is unchecked, so the name must belong to a control that derives from
    // QAbstractButton. The click runs the connected code before it returns, so callers can check
    // results on the next line.
    static void press(WindowEinstellungen* w, const char* button) {
        static_cast<QAbstractButton*>(w->control(QString::fromUtf8(button)))->click();
    }
    // Like press, this relies on the name: it has to be that of a ColourSwatch.
    static QColor swatch(WindowEinstellungen* w, const char* name) {
        return static_cast<platform::ColourSwatch*>(w->control(QString::fromUtf8(name)))->fillColour();
    }
};

TEST_F(SettingsReset, TheSettingsAsTheyStoodGoIntoADatedCopyAndTheDefaultsIntoTheFile) {
    shell::Globals& g = shell::globals();
    g.FirmaMwStProzent = "7.7";
    g.FirmaIBAN = "CH12 3456";
    g.PreislistePfad = "/eigene/Lagerliste.sqlite";
    g.SchriftgrösseLabel = 15;
    g.FettLabel = true;
    g.SchriftfarbeTextField = QColor(0, 0, 200);
    WindowEinstellungen* w = open();
    w->textField("TextFieldMwStProzent1")->setText("9.9");
    // Typed but not saved: the reset must put the stored "CH12 3456" back into the field.
    w->textField("TextFieldIBAN")->setText("nicht gespeichert");

    press(w, "PushButton2");
    // Any message would mean that a step failed, so its text is printed and the file checks are
    // not reached.
    ASSERT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
    const QString copy = shell::settingsFolder() + "17.12.2024 09-05-03 Orvik_Zenrech350leicht.ini";
    const QStringList stood = fileLines(copy);
    // An assertion rather than an expectation, because the indexes used below reach beyond a
    // shorter list.
    ASSERT_EQ(stood.size(), 22);
    EXPECT_EQ(stood[4], "/eigene/Lagerliste.sqlite");
    EXPECT_EQ(stood[7], "9.9");  // the VAT field as it was
    // Written as &h and eight hex digits, of which the last six are red, green and blue: QColor(0,
    // 0, 200) ends in 0000C8, since 200 is C8.
    EXPECT_EQ(stood[8], "&h000000C8");
    EXPECT_EQ(stood[14], "15");
    EXPECT_EQ(stood[15], "True");

    const QStringList now = fileLines(settingsPath());
    ASSERT_EQ(now.size(), 22);
    EXPECT_EQ(now[4], shell::documentsFolderDefault() + "Lagerliste.sqlite");
    EXPECT_EQ(now[7], "7.7");  // the company's VAT percent
    EXPECT_EQ(now.mid(8), QStringList({"&h00000000", "Frutiger LT 45 Light", "12", "True", "&h00000000",
                                       "Frutiger LT 45 Light", "12", "False", "Frutiger LT 45 Light", "12", "True",
                                       "Frutiger LT 45 Light", "12", "False"}));
    EXPECT_EQ(g.MwStProzent, "7.7");
    EXPECT_EQ(g.SchriftgrösseLabel, 12);

    // The controls show the defaults and the stored company data.
    EXPECT_EQ(w->textField("TextFieldLagerDatenbank")->text(), shell::documentsFolderDefault() + "Lagerliste.sqlite");
    EXPECT_EQ(w->textField("TextFieldMwStProzent1")->text(), "7.7");
    EXPECT_EQ(w->textField("TextFieldIBAN")->text(), "CH12 3456");
    EXPECT_EQ(w->comboBox("ComboBoxFontSizeLabel")->currentText(), "12");
    EXPECT_EQ(w->comboBox("ComboBoxFontLabel")->currentText(), "Frutiger LT 45 Light");
    EXPECT_EQ(swatch(w, "FontColorTextfield"), QColor(0, 0, 0));
    EXPECT_TRUE(w->checkBox("CheckBox1")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBox2")->isChecked());
    EXPECT_TRUE(w->checkBox("CheckBox3")->isChecked());
    EXPECT_FALSE(w->checkBox("CheckBox4")->isChecked());
}

TEST_F(SettingsReset, ASecondResetInTheSameSecondKeepsTheFirstCopy) {
    WindowEinstellungen* w = open();
    w->textField("TextFieldMwStProzent1")->setText("1.1");
    press(w, "PushButton2");
    w->textField("TextFieldMwStProzent1")->setText("2.2");
    press(w, "PushButton2");
    EXPECT_EQ(fileLines(shell::settingsFolder() + "17.12.2024 09-05-03 Orvik_Zenrech350leicht.ini").value(7), "1.1");
    EXPECT_EQ(fileLines(shell::settingsFolder() + "17.12.2024 09-05-03 Orvik_Zenrech350leicht (2).ini").value(7), "2.2");
}

TEST_F(SettingsReset, AFailingStepIsToldAndNothingAfterItRuns) {
    shell::globals().SchriftgrösseLabel = 15;
    WindowEinstellungen* w = open();
    QFile::remove(settingsPath());
    // A directory in the file's place makes the write fail. The file has to be removed first, as
    // no directory can be created under a name that a file holds.
    QDir().mkpath(settingsPath());  // the settings file cannot be written
    press(w, "PushButton2");
    ASSERT_EQ(ui().messages.size(), 1);
    EXPECT_TRUE(ui().messages[0].startsWith(" Fehler \r Die Datei \"" + settingsPath() + "\" kann nicht geschrieben werden"))
        << ui().messages[0].toStdString();
    // After the failed write there is no dated copy, and both the globals and the box still hold
    // 15 instead of the default 12.
    EXPECT_FALSE(QFileInfo::exists(shell::settingsFolder() + "17.12.2024 09-05-03 Orvik_Zenrech350leicht.ini"));
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 15);
    EXPECT_EQ(w->comboBox("ComboBoxFontSizeLabel")->currentText(), "15");
}

// ---- Loading a saved settings file ------------------------------------------------

class SettingsLoad : public SettingsReset {
protected:
    // Writes the lines to a new file in the temporary folder and returns its path. The counter
    // gives each call its own name, so one test can keep several files. The write is checked with
    // EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that returns a value.
    QString saved(const QStringList& lines) {
        const QString path = dir.path() + QStringLiteral("/gespeichert%1.ini").arg(++count);
        EXPECT_TRUE(core::writeLinesAtomically(path, lines));
        return path;
    }
    // A complete settings file built from the globals as they are at the time of the call, with
    // three lines replaced by values a test can recognise: the customer database, the stock
    // database and the VAT percent. Set any globals the file should carry before calling this.
    QStringList fullLines() {
        QStringList lines = shell::settingsFileLines(shell::globals());
        lines[3] = "/geladen/Kundenkartei.sqlite";
        lines[4] = "/geladen/Lagerliste.sqlite";
        lines[7] = "5.5";
        return lines;
    }
    // The answer must be queued before the press, because the file dialog opens during the click.
    void load(WindowEinstellungen* w, const QString& path) {
        ui().fileDialogAnswers.push_back(path);
        press(w, "PushButtonIniLaden");
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(SettingsLoad, TheFileTakesEffectInMemoryAndShowsItsFonts) {
    struct Case {
        int line;  // 1-based
        const char* text;
        std::function<bool(const shell::Globals&)> holds;
        const char* what;
    };
    // Each row replaces one line of an otherwise valid file. Sizes are cut towards zero, so 12.9
    // gives 12 and -3.7 gives -3, not -4. Flags are trimmed before they are compared, font names
    // are not.
    const Case cases[] = {
        {15, "12.9", [](const shell::Globals& g) { return g.SchriftgrösseLabel == 12; }, "12.9 gives 12"},
        {21, "-3.7", [](const shell::Globals& g) { return g.SchriftgrössePushButton == -3; }, "-3.7 gives -3"},
        {12, "  True  ", [](const shell::Globals& g) { return g.FettTextField; }, "trimmed True"},
        {16, "yes", [](const shell::Globals& g) { return !g.FettLabel; }, "yes is false"},
        {14, " Arial ", [](const shell::Globals& g) { return g.SchriftartLabel == " Arial "; }, "names keep blanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The globals carry over from case to case. The bold flag starts as true so that "yes" has
        // something to turn off, and the old stock path keeps the field different from the path
        // loaded in the round before.
        shell::globals().FettLabel = true;
        shell::globals().PreislistePfad = "/alt/Lagerliste.sqlite";
        WindowEinstellungen* w = open();
        QStringList lines = fullLines();
        lines[c.line - 1] = QString::fromUtf8(c.text);
        const QString before = fileText(settingsPath());
        load(w, saved(lines));
        EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
        EXPECT_TRUE(c.holds(shell::globals()));
        EXPECT_EQ(shell::globals().PreislistePfad, "/geladen/Lagerliste.sqlite");
        EXPECT_EQ(shell::globals().MwStProzent, "5.5");
        EXPECT_EQ(fileText(settingsPath()), before);  // nothing written
        // Only the customer database's field is refreshed.
        EXPECT_EQ(w->textField("TextFieldKundenDatenbank")->text(), "/geladen/Kundenkartei.sqlite");
        EXPECT_NE(w->textField("TextFieldLagerDatenbank")->text(), "/geladen/Lagerliste.sqlite");
        // The loaded 5.5 reaches the globals only; the field keeps what it showed.
        EXPECT_EQ(w->textField("TextFieldMwStProzent1")->text(), "8.1");
        EXPECT_EQ(w->comboBox("ComboBoxFontSizeLabel")->currentText(), QString::number(shell::globals().SchriftgrösseLabel));
        EXPECT_EQ(w->checkBox("CheckBox2")->isChecked(), shell::globals().FettLabel);
        delete w;
    }
    const platform::FileDialogRequest& request = ui().fileDialogs.back();
    EXPECT_EQ(request.title, "Initialisierung laden");
    EXPECT_EQ(request.actionCaption, "Öffnen");
    EXPECT_EQ(request.cancelCaption, "Abbrechen");
    EXPECT_EQ(request.folder, shell::settingsFolder());
    EXPECT_EQ(request.filter, "INI (*.ini)");
}

TEST_F(SettingsLoad, ABlankLineNineOrAShortFileKeepsTheFonts) {
    shell::globals().SchriftgrösseLabel = 15;
    shell::globals().KundenDatenbankPfad = "/alt/Kundenkartei.sqlite";
    WindowEinstellungen* w = open();
    QStringList blankNine = fullLines();
    blankNine[8] = "   ";
    blankNine[14] = "9";
    load(w, saved(blankNine));
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 15);
    EXPECT_EQ(shell::globals().KundenDatenbankPfad, "/geladen/Kundenkartei.sqlite");

    load(w, saved({"/a/Möbelnummer", "/a/Rechnungsnummer", "/a/Quittungsnummer"}));
    EXPECT_TRUE(ui().messages.isEmpty());
    EXPECT_EQ(shell::globals().QuittungsnummerPfad, "/a/Quittungsnummer");
    // Lines that a short file does not have count as empty and overwrite the old values, here the
    // path loaded a moment ago.
    EXPECT_EQ(shell::globals().KundenDatenbankPfad, "");
    EXPECT_EQ(shell::globals().MwStProzent, "");
    EXPECT_EQ(w->textField("TextFieldKundenDatenbank")->text(), "");
    EXPECT_EQ(shell::globals().SchriftgrösseLabel, 15);
    EXPECT_EQ(w->comboBox("ComboBoxFontSizeLabel")->currentText(), "15");
}

TEST_F(SettingsLoad, AFileThatIsNoSettingsFileIsRefusedWhole) {
    WindowEinstellungen* w = open();
    QStringList blue = fullLines();
    blue[8] = "blau";
    const QString bluePath = saved(blue);
    const QString binary = dir.path() + "/bild.ini";
    {
        QFile f(binary);
        f.open(QIODevice::WriteOnly);
        // The length is given because the data holds zero bytes, at which a plain C string would
        // end. The block closes the file before it is loaded.
        f.write(QByteArray("\x89PNG\0\0\0\x01\x02\x03\0\0", 12));
    }
    QStringList longLine = fullLines();
    // 5000 characters exceed the limit of 4096. The message quotes only the first 199 of them,
    // followed by an ellipsis.
    longLine[4] = QString(5000, 'l');
    const QString longPath = saved(longLine);
    const QString empty = saved({});
    // A copy, not a reference, so that it keeps the old values whatever a load does to the
    // globals.
    const shell::Globals before = shell::globals();
    struct Case {
        QString path;
        QString problem;  // the reader's line problem, when there is one
    };
    for (const Case& c : {Case{bluePath, "Zeile 9: blau is not a hex color value. Be sure to use the &h prefix."},
                          Case{binary, ""}, Case{dir.path() + "/fehlt.ini", ""},
                          Case{empty, "Die Datei ist leer."},
                          Case{longPath, QString("Zeile 5 („%1…“) ist länger als 4096 Zeichen.").arg(QString(199, 'l'))}}) {
        SCOPED_TRACE(c.path.toStdString());
        ui().messages.clear();
        load(w, c.path);
        ASSERT_EQ(ui().messages.size(), 1);
        EXPECT_TRUE(ui().messages[0].startsWith(
            QString(" Fehler \r Die Datei \"%1\" ist keine Einstellungsdatei; es wurde nichts übernommen. ").arg(c.path)));
        if (!c.problem.isEmpty()) EXPECT_TRUE(ui().messages[0].endsWith("\r" + c.problem));
        EXPECT_EQ(shell::globals().KundenDatenbankPfad, before.KundenDatenbankPfad);
        EXPECT_EQ(shell::globals().PreislistePfad, before.PreislistePfad);
        EXPECT_EQ(shell::globals().MwStProzent, before.MwStProzent);
        EXPECT_EQ(shell::globals().SchriftfarbeTextField, before.SchriftfarbeTextField);
    }
    // A cancelled dialog: nothing.
    ui().messages.clear();
    press(w, "PushButtonIniLaden");
    EXPECT_TRUE(ui().messages.isEmpty());
}

}  // namespace
