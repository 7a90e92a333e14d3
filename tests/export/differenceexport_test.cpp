// The export button of the real difference list under the offscreen
// platform: its checks, the set name dialog scripted as a user answers it,
// and the transfer file read back.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "difference/differenzliste.h"
#include "export/differencerows.h"
#include "export/setnamedifferenzliste.h"
#include "export/setpicture.h"
#include "exportdriver.h"
#include "platform/controlrow.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using diff::Differenzliste;
using export_driver::contentOf;
using orderexport::DifferenceSet;
using orderexport::WindowSetNameDifferenzliste;
using testing_support::fakeUi;

// Every data line has these four columns: description, signed count, Marche and set name. The
// descriptions contain commas themselves, so only the semicolon separates.
const QString kHeader = QStringLiteral("Bezeichnung;Anzahl;Marche;SetName");

// Each test sets fields of the real list, arms the script with what the user does in the dialog,
// clicks export and then compares messages, globals and files. The transfer file's path and the
// order program's folder come from the base fixture.
class DifferenceExport : public export_driver::ExportTest {
protected:
    void SetUp() override {
        // The base goes first: it sets the price list path, creates the order program's folder and
        // fills transferFile, which the tests here rely on.
        ExportTest::SetUp();
        app::connectDifferenceListRequests();
        list = Differenzliste::instance();
        list->show();
        list->setText(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Reinweiss"));
        // With every count at 0 a test sets just the fields it is about, and the remaining lines
        // export a 0.
        for (DifferenceSet set : {DifferenceSet::Rest, DifferenceSet::Fehlt}) {
            for (const QString& field : orderexport::differenceCountFields(set)) list->setText(field, "0");
        }
        // Index 0 is the set picture, index 1 the temporary image; the tests address them by these
        // positions.
        pictures = {orderexport::setPicturePath(), orderexport::orderProgramFolder() + "/TempImage.jpg"};
        // Cleared last, so that messages from the set-up do not count in a test's comparison.
        fakeUi().clear();
    }
    void TearDown() override {
        // The list is deleted before the base fixture removes the folder and tears down its own
        // part.
        if (Differenzliste* open = Differenzliste::existing()) delete open;
        ExportTest::TearDown();
    }

    using Script = export_driver::ShownDialogScript<WindowSetNameDifferenzliste>;

    void exportWith(Script::Action action) {
        // The script must be armed before the click, because the click returns only after the
        // modal dialog has closed. Its timer fires inside the dialog's event loop and runs the
        // action there. If the export refuses before showing a dialog, the action does not run and
        // shown() keeps its value.
        script.onShown([] { return WindowSetNameDifferenzliste::existing(); }, std::move(action));
        clickExport();
    }
    void clickExport() {
        auto* button = qobject_cast<QAbstractButton*>(list->control(QStringLiteral("BevelButtonExport")));
        // A failed ASSERT leaves only this function, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(button);
        button->click();
    }

    // An earlier export's files in the folder.
    void writeOldFiles() {
        // The text "alt" marks files nobody has touched. contentOf() gives an empty array for a
        // file it cannot open, so comparing with "alt\n" notices both rewriting and deletion.
        for (const QString& path : QStringList{transferFile, pictures[0], pictures[1]}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("alt\n");
        }
    }

    QStringList writtenLines() const {
        QString text = QString::fromUtf8(contentOf(transferFile));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(text.endsWith('\n'));
        // Without dropping the final newline, split would add an empty last entry and the line
        // counts in the tests would be one too high.
        text.chop(1);
        return text.split('\n');
    }

    Script script;
    Differenzliste* list = nullptr;
    QStringList pictures;
};

void ok(WindowSetNameDifferenzliste& d) { d.PushButtonOK()->click(); }

TEST_F(DifferenceExport, ColourThatIsNoneOrUnknownChangesNothing) {
    writeOldFiles();
    struct Case {
        const char* colour;
        QString message;
    };
    // A blank and an empty colour count as none chosen, while a name that is not known gets an
    // error quoting it.
    const Case cases[] = {
        {" ", "Bitte Farbe auswählen"},
        {"", "Bitte Farbe auswählen"},
        {"Blau", " Fehler \r Unbekannte Farbe: „Blau“ "},
    };
    for (const Case& c : cases) {
        list->setText("ComboBoxFarbe", c.colour);
        // Both texts are markers: a valuation would replace the label, and an accepted dialog
        // would replace the set name. Finding them unchanged shows that the colour is checked
        // before either.
        list->setText("LabelPreisRest", "unverändert");
        shell::globals().SetNameRest = "vorher";
        fakeUi().clear();
        exportWith(ok);
        EXPECT_EQ(fakeUi().messages, QStringList{c.message}) << c.colour;
        EXPECT_EQ(script.shown(), 0) << c.colour;
        EXPECT_EQ(list->text("LabelPreisRest"), "unverändert") << "not valued: " << c.colour;
        EXPECT_EQ(shell::globals().SetNameRest, "vorher");
        QComboBox* colourBox = list->comboBox("ComboBoxFarbe");
        // The combo box is editable, so the focus may sit on its inner line edit instead of the
        // box itself.
        EXPECT_TRUE(list->focusWidget() == colourBox || list->focusWidget() == colourBox->lineEdit()) << c.colour;
        // Moves the focus away again, so that the next round shows the export itself putting it on
        // the colour box.
        list->control("TextFieldProzenteingabeRest")->setFocus();
        EXPECT_EQ(contentOf(transferFile), "alt\n");
        EXPECT_EQ(contentOf(pictures[0]), "alt\n");
    }
}

TEST_F(DifferenceExport, MissingOrderProgramFolderIsToldAndNothingHappens) {
    // SetUp has created the folder, so it has to be taken away again here. The unchanged label
    // below shows that this check, too, comes before the valuation.
    QDir(orderexport::orderProgramFolder()).removeRecursively();
    list->setText("LabelPreisRest", "unverändert");
    exportWith(ok);
    EXPECT_EQ(fakeUi().messages, QStringList{" Fehler \r Der Ordner des Bestellprogramms „"
                                             + orderexport::orderProgramFolder() + "“ fehlt. "});
    EXPECT_EQ(script.shown(), 0);
    EXPECT_EQ(list->text("LabelPreisRest"), "unverändert");
    EXPECT_FALSE(QFileInfo::exists(orderexport::orderProgramFolder())) << "never created";
}

TEST_F(DifferenceExport, CancelTouchesNoFileAndTheNextDialogStartsAfresh) {
    writeOldFiles();
    using Cancel = std::function<void(WindowSetNameDifferenzliste&)>;
    const std::pair<const char*, Cancel> ways[] = {
        {"Abbrechen", [](WindowSetNameDifferenzliste& d) { d.PushButtonAbbrechen()->click(); }},
        {"window close", [](WindowSetNameDifferenzliste& d) { d.close(); }},
    };
    for (const auto& [how, cancel] : ways) {
        // The init capture copies the function out of the structured binding, which C++17 does not
        // let a lambda capture by its plain name.
        exportWith([cancel = cancel](WindowSetNameDifferenzliste& d) {
            // Name, tick and sign are all changed before cancelling, so that anything carried over
            // would show in the globals or in the next dialog.
            d.TextFieldSetNameRest()->setText("Anders");
            d.CheckBoxSetNameFehlt()->click();
            d.PopupMenuSetNameRest()->setCurrentText("Minus");
            cancel(d);
        });
        // The cancel flag must be down again once the export returns, otherwise it could affect
        // the next one.
        EXPECT_FALSE(shell::globals().SetNameAbgebrochen) << how;
        EXPECT_EQ(contentOf(transferFile), "alt\n") << how;
        EXPECT_EQ(contentOf(pictures[0]), "alt\n") << how;
        EXPECT_EQ(contentOf(pictures[1]), "alt\n") << how;
        EXPECT_EQ(shell::globals().SetNameRest, "Material Rest") << how;
        EXPECT_EQ(WindowSetNameDifferenzliste::existing(), nullptr) << how;
    }
    // The next export offers the defaults again.
    exportWith([](WindowSetNameDifferenzliste& d) {
        EXPECT_EQ(d.TextFieldSetNameRest()->text(), "Material Rest");
        EXPECT_EQ(d.TextFieldSetNameFehlt()->text(), "Material Fehlt");
        EXPECT_EQ(d.TextFieldSetNameRest()->cursorPosition(), 0);
        EXPECT_EQ(d.TextFieldSetNameFehlt()->cursorPosition(), 0);
        EXPECT_TRUE(d.CheckBoxSetNameRest()->isChecked());
        EXPECT_TRUE(d.CheckBoxSetNameFehlt()->isChecked());
        EXPECT_EQ(d.PopupMenuSetNameRest()->currentText(), "Plus");
        EXPECT_EQ(d.PopupMenuSetNameFehlt()->currentText(), "Plus");
        const shell::Globals& g = shell::globals();
        // Ticks act on the globals at once, and both earlier rounds unticked Fehlt. The globals
        // must therefore be reset for each new dialog, not only the controls.
        EXPECT_TRUE(g.ExportRest && g.ExportFehlt);
        EXPECT_EQ(g.RestPlus, 1);
        EXPECT_EQ(g.FehltPlus, 1);
        d.PushButtonAbbrechen()->click();
    });
    // The script counts over the whole test: two cancelled rounds and this one.
    EXPECT_EQ(script.shown(), 3);
}

TEST_F(DifferenceExport, BothSetsUntickedWriteTheHeaderAloneAndRemoveThePictures) {
    writeOldFiles();
    list->setText("LabelPreisRest", "vorher");
    exportWith([](WindowSetNameDifferenzliste& d) {
        d.CheckBoxSetNameRest()->click();
        d.CheckBoxSetNameFehlt()->click();
        // Checked before OK is pressed: the tick boxes write to the globals directly and do not
        // wait for the dialog to be accepted.
        EXPECT_FALSE(shell::globals().ExportRest) << "at once";
        EXPECT_FALSE(shell::globals().ExportFehlt);
        d.PushButtonOK()->click();
    });
    // The old "alt" content is replaced, not appended to, even when no set is exported.
    EXPECT_EQ(contentOf(transferFile), kHeader.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(pictures[0]));
    EXPECT_FALSE(QFile::exists(pictures[1]));
    EXPECT_NE(list->text("LabelPreisRest"), "vorher") << "the valuation ran";
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
}

TEST_F(DifferenceExport, LinesCarryCountTimesSignMarcheAndSetName) {
    list->setText("TextFieldAnzahl750_350Rest", "3");
    list->setText("TextFieldAnzahlEinschubtürFührungsprofilRest", "2");
    list->setText("TextFieldAnzahlTeleskopauszugspaar350Rest", "4");
    // The apostrophe groups thousands, so with the Minus chosen below this field is exported as
    // -1200.
    list->setText("TextFieldAnzahlTablarwinkelPaar350Rest", "1'200");
    // Marche is the percentage less 100: 80 gives -20 in the Rest lines, and the 100 entered for
    // Fehlt gives 0.
    list->setText("TextFieldProzenteingabeRest", "80");
    list->setText("TextFieldAnzahl750erFehlt", "5");
    list->setText("TextFieldAnzahlKugelnFehlt", "2.5");
    list->setText("TextFieldProzenteingabeFehlt", "100");
    exportWith([](WindowSetNameDifferenzliste& d) {
        d.PopupMenuSetNameRest()->setCurrentText("Minus");
        // The line break is taken out while the outer blanks stay, so the file shows "
        // Nachbestellen ". A break left in would split one record over two lines.
        d.TextFieldSetNameFehlt()->setText(" Nach\r\nbestellen ");
        ok(d);
    });
    const QStringList lines = writtenLines();
    // The header, then 62 lines for Rest, then 62 for Fehlt. Lines with a count of 0 are written
    // as well, so the positions used below are fixed.
    ASSERT_EQ(lines.size(), 1 + 62 + 62);
    EXPECT_EQ(lines[0], kHeader);
    const QStringList rest = lines.mid(1, 62);
    const QStringList fehlt = lines.mid(63, 62);
    EXPECT_EQ(rest[11], "Orvik Tamsel, Metallelement, 750x350 mm, Orvik Reinweiss;-3;-20;Material Rest");
    // A zero count must stay "0" under Minus and not become "-0".
    EXPECT_EQ(rest[0], "Orvik Tamsel, Rohr, 750 mm;0;-20;Material Rest") << "0 with Minus";
    // the pairs share their count
    EXPECT_EQ(rest[25], "Orvik Tamsel, Führungsprofil rechts Einschubtür;-2;-20;Material Rest");
    EXPECT_EQ(rest[26], "Orvik Tamsel, Führungsprofil links Einschubtür;-2;-20;Material Rest");
    EXPECT_EQ(rest[55], "Orvik Tamsel, Teleskopauszug mit Endeinzug, links, 350 mm;-4;-20;Material Rest");
    EXPECT_EQ(rest[56], "Orvik Tamsel, Teleskopauszug mit Endeinzug, rechts, 350 mm;-4;-20;Material Rest");
    // The chosen colour ends the description of coloured parts; the telescopic slides above carry
    // none.
    EXPECT_EQ(rest[57], "Orvik Tamsel, Tablarwinkel zu Ausziehtablar, links, 350 mm, Orvik Reinweiss;-1200;-20;Material Rest");
    EXPECT_EQ(rest[58], "Orvik Tamsel, Tablarwinkel zu Ausziehtablar, rechts, 350 mm, Orvik Reinweiss;-1200;-20;Material Rest");
    EXPECT_EQ(rest[61], "Orvik Tamsel, Zwischentablarträgerset mit Schraube;0;-20;Material Rest");
    // the Fehlt set with its own sign, percent and name
    EXPECT_EQ(fehlt[0], "Orvik Tamsel, Rohr, 750 mm;5;0; Nachbestellen ");
    EXPECT_EQ(fehlt[5], "Orvik Tamsel, Kugel MF8;2.5;0; Nachbestellen ");
    EXPECT_EQ(fehlt[6], "Orvik Tamsel, Nivellierfuss, Ø 36 mm, 15 mm;0;0; Nachbestellen ");
}

TEST_F(DifferenceExport, OnlyTheFehltSetAndNoOldPicture) {
    list->setText("TextFieldAnzahl750erFehlt", "1");
    // No old files were written here, so removing pictures that do not exist must not raise a
    // message.
    exportWith([](WindowSetNameDifferenzliste& d) {
        d.CheckBoxSetNameRest()->click();
        ok(d);
    });
    const QStringList lines = writtenLines();
    ASSERT_EQ(lines.size(), 1 + 62);
    // With Rest left out, the Fehlt lines follow the header directly.
    EXPECT_EQ(lines[1], "Orvik Tamsel, Rohr, 750 mm;1;0;Material Fehlt");
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
}

TEST_F(DifferenceExport, SemicolonOrAnUnknownSignIsRefusedAndTheDialogStays) {
    struct Case {
        const char* what;
        std::function<void(WindowSetNameDifferenzliste&)> type;
        QString message;
    };
    const QString semicolon = " Fehler \r Der Set-Name darf kein Semikolon enthalten. ";
    const QString sign = " Fehler \r Das Vorzeichen muss „Plus“ oder „Minus“ sein. ";
    // Each entry breaks one input in one set, so both set names and both signs are tried.
    const Case cases[] = {
        {"; in Rest", [](auto& d) { d.TextFieldSetNameRest()->setText("A;B"); }, semicolon},
        {"; in Fehlt", [](auto& d) { d.TextFieldSetNameFehlt()->setText("A;B"); }, semicolon},
        {"Pluss", [](auto& d) { d.PopupMenuSetNameRest()->setCurrentText("Pluss"); }, sign},
        {"empty sign", [](auto& d) { d.PopupMenuSetNameFehlt()->setCurrentText(""); }, sign},
    };
    for (const Case& c : cases) {
        // Removing the file each round makes the existence check at the end speak for this round
        // alone.
        QFile::remove(transferFile);
        fakeUi().clear();
        exportWith([&](WindowSetNameDifferenzliste& d) {
            c.type(d);
            d.PushButtonOK()->click();
            EXPECT_TRUE(d.isVisible()) << c.what;
            EXPECT_EQ(fakeUi().messages, QStringList{c.message}) << c.what;
            // A refused OK must not hand the typed names to the globals; they still hold the
            // default.
            EXPECT_EQ(shell::globals().SetNameRest, "Material Rest") << c.what;
            // mended, the same dialog goes on
            d.TextFieldSetNameRest()->setText("Rest");
            d.TextFieldSetNameFehlt()->setText("Fehlt");
            // Signs are accepted in any case and with blanks around them. Minus becomes -1 and
            // Plus becomes 1, the factor applied to the counts.
            d.PopupMenuSetNameRest()->setCurrentText(" minus ");
            d.PopupMenuSetNameFehlt()->setCurrentText("PLUS");
            d.PushButtonOK()->click();
        });
        EXPECT_EQ(shell::globals().RestPlus, -1) << c.what;
        EXPECT_EQ(shell::globals().FehltPlus, 1) << c.what;
        EXPECT_EQ(shell::globals().SetNameRest, "Rest") << c.what;
        EXPECT_TRUE(QFile::exists(transferFile)) << c.what;
    }
}

TEST_F(DifferenceExport, ReturnAndEscapePressNothing) {
    exportWith([](WindowSetNameDifferenzliste& d) {
        // A QDialog normally rejects on Escape and clicks a default button on Return. The keys are
        // tried on a text field, a button and the dialog itself, as each passes them on
        // differently.
        for (QWidget* target : {static_cast<QWidget*>(d.TextFieldSetNameRest()),
                                static_cast<QWidget*>(d.PushButtonOK()), static_cast<QWidget*>(&d)}) {
            target->setFocus();
            for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                // sendEvent delivers at once, so all nine presses have been handled before the
                // visibility check.
                QApplication::sendEvent(target, &press);
            }
        }
        EXPECT_TRUE(d.isVisible());
        d.PushButtonAbbrechen()->click();
    });
    EXPECT_EQ(script.shown(), 1);
    EXPECT_FALSE(QFile::exists(transferFile));
}

TEST_F(DifferenceExport, UnwritableTransferFileIsToldAndThePicturesStay) {
    writeOldFiles();
    // The old file has to go first, since mkpath cannot create a folder where a file of that name
    // exists. Opening the path for writing then fails.
    QFile::remove(transferFile);
    ASSERT_TRUE(QDir().mkpath(transferFile));  // a folder in the file's place
    exportWith(ok);
    // ASSERT guards the access to messages[0] in the next line.
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r")) << fakeUi().messages[0].toStdString();
    // The pictures of the earlier export may be removed only once the transfer file can be
    // written; a failed export leaves them as they were.
    EXPECT_EQ(contentOf(pictures[0]), "alt\n");
    EXPECT_EQ(contentOf(pictures[1]), "alt\n");
}

// ---- The dialog and the table ------------------------------------------------

TEST_F(DifferenceExport, DialogIsLaidOutAsTheForm) {
    exportWith([](WindowSetNameDifferenzliste& d) {
        EXPECT_EQ(d.objectName(), "WindowSetNameDifferenzliste");
        EXPECT_EQ(d.windowTitle(), "Set Name Material - / Differenzliste");
        EXPECT_EQ(d.size(), QSize(600, 204));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(d.parentWidget(), Differenzliste::existing());
        EXPECT_TRUE(d.isModal() || d.windowModality() != Qt::NonModal);
        // The order in which controls() lists them, which differs from the tab order checked
        // further down.
        const QStringList order{"TextFieldSetNameRest",  "PushButtonAbbrechen",   "PushButtonOK",
                                "TextFieldSetNameFehlt", "CheckBoxSetNameRest",   "CheckBoxSetNameFehlt",
                                "PopupMenuSetNameRest",  "PopupMenuSetNameFehlt"};
        // Guards the indexing below. A failure leaves only this lambda, and the script then
        // cancels the dialog that is still open.
        ASSERT_EQ(d.controls().size(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d.controls()[i]->objectName(), order[i]);
        EXPECT_EQ(d.CheckBoxSetNameRest()->geometry(), QRect(20, 20, 179, 20));
        EXPECT_EQ(d.CheckBoxSetNameRest()->text(), "Set-Name Rest exportieren");
        EXPECT_EQ(d.CheckBoxSetNameFehlt()->text(), "Set-Name Fehlt exportieren");
        EXPECT_EQ(d.PopupMenuSetNameFehlt()->geometry(), QRect(211, 85, 80, 22));
        EXPECT_EQ(d.TextFieldSetNameFehlt()->geometry(), QRect(20, 118, 560, 22));
        EXPECT_EQ(d.PushButtonOK()->geometry(), QRect(500, 162, 80, 22));
        EXPECT_EQ(d.PopupMenuSetNameRest()->count(), 2);
        EXPECT_EQ(d.PopupMenuSetNameRest()->itemText(1), "Minus");
        EXPECT_TRUE(d.PopupMenuSetNameRest()->isEditable());
        for (QPushButton* b : {d.PushButtonOK(), d.PushButtonAbbrechen()}) {
            // Neither button may be a default one, or Return in a text field would press it.
            EXPECT_FALSE(b->isDefault());
            EXPECT_FALSE(b->autoDefault());
        }
        // Tab goes: Rest box, sign, name, Fehlt box, sign, name, Abbrechen, OK.
        const QStringList tabs{"CheckBoxSetNameRest",   "PopupMenuSetNameRest",  "TextFieldSetNameRest",
                               "CheckBoxSetNameFehlt",  "PopupMenuSetNameFehlt", "TextFieldSetNameFehlt",
                               "PushButtonAbbrechen",   "PushButtonOK"};
        QWidget* w = d.CheckBoxSetNameRest();
        QStringList reached{w->objectName()};
        for (int i = 1; i < tabs.size(); ++i) {
            // The focus chain also holds inner widgets, such as the line edits of the editable
            // combo boxes. The loop steps over them until it meets one of the eight named
            // controls.
            do w = w->nextInFocusChain();
            while (!order.contains(w->objectName()));
            reached << w->objectName();
        }
        EXPECT_EQ(reached, tabs);

        const QImage picture = d.grab().toImage();
        // The picture is saved only when the environment variable names a folder; the test itself
        // does not need the file.
        if (const QByteArray out = qgetenv("ZENRECH_SHOT_DIR"); !out.isEmpty())
            picture.save(QString::fromUtf8(out) + "/setnamedifferenzliste.png");
        // A pixel near the corner that differs from the plain window colour shows that a backdrop
        // is painted.
        EXPECT_NE(picture.pixelColor(2, 2), d.palette().color(QPalette::Window)) << "the backdrop";
        d.PushButtonAbbrechen()->click();
    });
}

TEST_F(DifferenceExport, DialogFontsFollowTheSettings) {
    shell::Globals& g = shell::globals();
    // The settings are changed before the export because the dialog takes its fonts from them when
    // it opens. The label size also governs the tick boxes.
    g.SchriftgrösseLabel = 20;
    g.SchriftgrössePushButton = 9;
    g.FettTextField = true;
    exportWith([](WindowSetNameDifferenzliste& d) {
        EXPECT_EQ(d.CheckBoxSetNameFehlt()->font().pixelSize(), 20);
        EXPECT_EQ(d.PushButtonOK()->font().pixelSize(), 9);
        EXPECT_TRUE(d.TextFieldSetNameRest()->font().bold());
        d.PushButtonAbbrechen()->click();
    });
}

TEST_F(DifferenceExport, EveryCountFieldIsAFieldOfTheDifferenceList) {
    for (DifferenceSet set : {DifferenceSet::Rest, DifferenceSet::Fehlt}) {
        QStringList fields = orderexport::differenceCountFields(set);
        // One field name per exported line, which is where the 62 lines per set come from.
        ASSERT_EQ(fields.size(), 62);
        for (const QString& field : fields) EXPECT_TRUE(list->textField(field)) << field.toStdString();
        // removeDuplicates returns how many entries it took out, so 62 names are 59 different
        // fields. It changes the list and therefore has to come after the loop.
        EXPECT_EQ(fields.removeDuplicates(), 3) << "three pairs share a field";
    }
}

}  // namespace
