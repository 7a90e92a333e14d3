/*
 * Checks the path choosers of the settings window: the dialog that each button asks for, and what
 * an answer or a cancel does to the field, the global setting and the settings file. A press
 * clicks a real button of the opened window; the test UI records the request in fileDialogs and
 * replies from fileDialogAnswers, so answers are queued before the press. With no answer queued,
 * the dialog counts as cancelled. The last test calls chooserStartFolder directly, without a
 * window.
 */
#include <QAbstractButton>
#include <QTemporaryDir>

#include "settings/pathchoosers.h"
#include "settingstesting.h"

namespace {

using platform::FileDialogRequest;
using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;

class SettingsPaths : public SettingsWindowTest {
protected:
    // The cast is unchecked, so the name has to belong to a control that is a QAbstractButton.
    // click() works through the press before it returns, so the callers can compare results on the
    // next line.
    static void press(WindowEinstellungen* w, const char* chooser) {
        static_cast<QAbstractButton*>(w->control(QString::fromUtf8(chooser)))->click();
    }
    QTemporaryDir elsewhere;
};

TEST_F(SettingsPaths, EachChooserAsksWithItsOwnDialog) {
    struct Case {
        const char* button;
        const char* title;
        const char* prompt;
        const char* filter;
        FileDialogRequest::Kind kind;
    };
    const Case cases[] = {
        {"BevelButtonDirectorySearchMöbelnummer", "Möbelnummer", "Möbelnummer auswählen", "", FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchRechnungsnummer", "Rechnungsnummer", "Rechnungsnummer auswählen", "",
         FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchQuittungsnummer", "Quittungsnummer", "Quittungsnummer auswählen", "",
         FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchAuftragsnummer", "Auftragsnummer", "Auftragsnummer auswählen", "",
         FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchKundenDatenbank", "", "Kunden Datenbank auswählen", "SQLite (*.sqlite)",
         FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchLagerDatenbank", "", "Lager Datenbank auswählen", "SQLite (*.sqlite)",
         FileDialogRequest::Kind::OpenFile},
        {"BevelButtonDirectorySearchDokumente", "", "Dokumenten Ordner auswählen", "", FileDialogRequest::Kind::SelectFolder},
    };
    QDir().mkpath(shell::documentsFolderDefault());
    WindowEinstellungen* w = open();
    // No answers are queued, so each press only leaves its request, in the order of the table.
    for (const Case& c : cases) press(w, c.button);
    // An assertion that stops the test, because the loop below indexes fileDialogs with the
    // positions of cases.
    ASSERT_EQ(ui().fileDialogs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FileDialogRequest& r = ui().fileDialogs[i];
        SCOPED_TRACE(cases[i].button);
        EXPECT_EQ(r.kind, cases[i].kind);
        EXPECT_EQ(r.title, QString::fromUtf8(cases[i].title));
        EXPECT_EQ(r.prompt, QString::fromUtf8(cases[i].prompt));
        EXPECT_EQ(r.actionCaption, "Auswählen");
        EXPECT_EQ(r.filter, QString::fromUtf8(cases[i].filter));
    }
    // The default names are cut off: the counter files' folder, the
    // databases' folder, the documents folder as it stands.
    EXPECT_EQ(ui().fileDialogs[0].folder, shell::settingsFolder());  // "Möbelnummer": 11 characters, 12 bytes
    EXPECT_EQ(ui().fileDialogs[4].folder, shell::documentsFolderDefault());
    EXPECT_EQ(ui().fileDialogs[6].folder, shell::documentsFolderDefault());
}

TEST_F(SettingsPaths, ACancelledChooserChangesNothingAndFocusesItsField) {
    WindowEinstellungen* w = open();
    const QString before = shell::globals().RechnungsnummerPfad;
    // Focus starts on another field, so the focus found at the end can only come from the
    // cancelled press.
    w->control("TextFieldDokumente")->setFocus();
    press(w, "BevelButtonDirectorySearchRechnungsnummer");
    EXPECT_EQ(w->textField("TextFieldRechnungsnummer")->text(), before);
    EXPECT_EQ(shell::globals().RechnungsnummerPfad, before);
    EXPECT_EQ(QApplication::focusWidget(), w->control("TextFieldRechnungsnummer"));
}

TEST_F(SettingsPaths, AChoiceChangesTheSettingAtOnceAndTheFileOnlyAtOk) {
    WindowEinstellungen* w = open();
    const QString chosen = elsewhere.path() + "/Rechnungsnummer";
    // Makes an empty file to choose; the temporary QFile closes it at the end of the statement.
    QFile(chosen).open(QIODevice::WriteOnly);
    ui().fileDialogAnswers.push_back(chosen);
    press(w, "BevelButtonDirectorySearchRechnungsnummer");
    EXPECT_EQ(w->textField("TextFieldRechnungsnummer")->text(), chosen);
    EXPECT_EQ(shell::globals().RechnungsnummerPfad, chosen);
    // Index 1 is the second line of the settings file. value() gives an empty string when there
    // are fewer lines, so a short file passes here too.
    EXPECT_NE(fileLines(settingsPath()).value(1), chosen);
    EXPECT_EQ(QApplication::focusWidget(), w->control("TextFieldRechnungsnummer"));

    // The folder comes with its "/"; the next press starts from the new folder.
    ui().fileDialogAnswers.push_back(elsewhere.path());
    press(w, "BevelButtonDirectorySearchDokumente");
    EXPECT_EQ(shell::globals().DokumentePfad, elsewhere.path() + "/");
    // Nothing is queued for this press. Cutting the 15 characters of "Rechnungsnummer" from the
    // field's path leaves the same folder, with its "/".
    press(w, "BevelButtonDirectorySearchRechnungsnummer");
    EXPECT_EQ(ui().fileDialogs.back().folder, elsewhere.path() + "/");

    // Closing without OK leaves the file as it was but does not take the new path back from the
    // globals.
    w->close();
    EXPECT_NE(fileLines(settingsPath()).value(1), chosen);
    EXPECT_EQ(shell::globals().RechnungsnummerPfad, chosen);  // in force for the rest of the run
}

// The second value is how many characters to drop from the end of the field. The "ö" in the folder
// and in the name takes two bytes in UTF-8, so counting bytes would give other results. With
// "Nummer" and 11, the cut takes the 6 characters of the name and 5 more, "dner/", and what
// remains is no folder, so the start is empty.
TEST(PathChooserStart, TheDefaultNameIsCutByItsCharacters) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Möbel Ordner/";
    QDir().mkpath(folder);
    struct Case {
        QString fieldText;
        int dropped;
        QString start;
    };
    const Case cases[] = {
        {folder + "Möbelnummer", 11, folder},
        {folder + "Kundenkartei.sqlite", 19, folder},
        {folder + "Nummer", 11, QString()},  // another name: no folder is left
        {"Möbel", 11, QString()},            // shorter than the name
        {"", 11, QString()},
        {folder, 0, folder},
    };
    for (const Case& c : cases) EXPECT_EQ(settings::chooserStartFolder(c.fieldText, c.dropped), c.start) << c.fieldText.toStdString();
}

}  // namespace
