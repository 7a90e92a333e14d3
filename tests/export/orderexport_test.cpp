// The export button of the real calculator windows under the offscreen
// platform: the set name dialog scripted as a user answers it, the transfer
// file and the furniture number file read back.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "export/setnamedialog.h"
#include "exportdriver.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using calc::CalculatorWindow;
using calc::Role;
using export_driver::contentOf;
using export_driver::DialogScript;
using orderexport::SetNameDialog;
using testing_support::fakeUi;

// Goldens are built with 3 in this field. It reads 1 while the dialog is open and must read 3
// again after the export has ended, whether by OK, cancel or refusal.
const QString kCount = QStringLiteral("TextFieldAnzahlMöbel");

// Each test builds a window with goldenCabinet(), lets exportFrom() press the export and answer
// the dialog with the given lambda, and then compares the files and the window. The lambdas run
// inside exportFrom(), so locals captured by reference can be read right after it.
class OrderExport : public export_driver::ExportTest {
protected:
    // 750er/500er, 350er/350er/250er; column 1 from row 1 up "Ausziehtüre $",
    // "Einschubtüre $", "Klapptüre $", column 2 "Klapptüre", "leer", "leer";
    // soft castors; 2 slotted tubes 750, 1 free pull-out shelf 500x350;
    // 3 cabinets at 70 percent in "Lichtgrau".
    CalculatorWindow* goldenCabinet(Role role = Role::Ist) {
        CalculatorWindow* w = shown(role);
        // Selectors come before the cells that depend on them: the second column is chosen before
        // cell (1, 2), and each further row before its own cells. cellName() takes the row first
        // and the column second, while a FlagId starts with the line and then the row.
        EXPECT_TRUE(w->chooseEntry(calc::columnSelectorName(2), QStringLiteral("500er")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(1, 1), QStringLiteral("Ausziehtüre $")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(1, 2), QStringLiteral("Klapptüre")));
        EXPECT_TRUE(w->chooseEntry(calc::rowSelectorName(2), QStringLiteral("350er")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(2, 1), QStringLiteral("Einschubtüre $")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(2, 2), QStringLiteral("leer")));
        EXPECT_TRUE(w->chooseEntry(calc::rowSelectorName(3), QStringLiteral("250er")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(3, 1), QStringLiteral("Klapptüre $")));
        EXPECT_TRUE(w->chooseEntry(calc::cellName(3, 2), QStringLiteral("leer")));
        w->Push();  // the castor boxes take clicks once the cabinet is calculated
        w->checkBox(QStringLiteral("CheckBoxLenkrolleWeich"))->click();
        w->setText(QStringLiteral("TextFieldAnzahlSchlitzrohr750"), QStringLiteral("2"));
        w->setText(QStringLiteral("TextFieldAnzahlAusziehtablar500_350"), QStringLiteral("1"));
        w->setText(kCount, QStringLiteral("3"));
        w->setText(QStringLiteral("TextFieldProzentEingabe"), QStringLiteral("70"));
        EXPECT_TRUE(w->chooseEntry(QStringLiteral("ComboBoxFarbe"), QStringLiteral("Lichtgrau")));
        // The castors, the loose parts, the count, the percentage and the colour came after the
        // first Push(), so a second one is needed to bring them into the totals that tests read
        // from the window.
        w->Push();
        // Drops whatever the setup reported, so that a test can count the messages of the export
        // alone.
        fakeUi().clear();
        return w;
    }

    // A refused name leaves the dialog open, so a script may call this twice on the same dialog:
    // first with the bad name, then with a good one that ends it.
    static void name(SetNameDialog& dialog, const QString& text) {
        dialog.TextFieldSetName()->setText(text);
        dialog.PushButtonOK()->click();
    }

    // The ASSERT leaves only this helper, not the test that called it. The order program's folder
    // must already exist, since opening a file for writing creates no folders.
    void writeOldTransferFile() {
        QFile file(transferFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Bezeichnung;Anzahl;Marche;SetName\nalt;1;0;vorher\n");
    }

    // Returns the raw bytes, so expectations include the line end, as in "42\n".
    QByteArray counterContent() const { return contentOf(counterFile); }
};

TEST_F(OrderExport, GoldenCabinetWritesTheHandDerivedFile) {
    CalculatorWindow* w = goldenCabinet();
    // Read before the export, which switches the window to one cabinet. The same text must be back
    // afterwards.
    const QString threeCabinetsTotal = w->text(QStringLiteral("LabelPreisTotal"));
    QString proposed;
    exportFrom(w, [&](SetNameDialog& d) {
        proposed = d.TextFieldSetName()->text();
        EXPECT_EQ(w->text(kCount), "1") << "the rows are those of one cabinet";
        name(d, QStringLiteral("S"));
    });
    EXPECT_EQ(script.shown(), 1);
    // The number 42 is the one in the counter file. Entries with "$" appear as "abschliessbar",
    // cells with "leer" are left out, and the two slotted tubes are not named although the
    // pull-out shelf is. The two spaces before "Lenkrollen" belong to the expected text.
    EXPECT_EQ(proposed,
              "1 Orvik Möbel 42 2breit(750/500), 3hoch(350/350/250), 350mm tief, 1 Klapptüre, "
              "1 Klapptüre abschliessbar, 1 Einschubtüre abschliessbar, 1 Ausziehtüre abschliessbar, "
              "1 Ausziehtablar 500x350,  Lenkrollen weich, Lichtgrau");
    const QByteArray expected = contentOf(testing_support::testDataDir() + "/export/fixtures/golden_transfer.csv");
    // Without this check a fixture that could not be read would compare equal to an export that
    // wrote nothing.
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray written = contentOf(transferFile);
    // Comparing lists of lines first makes a failure point to the line that differs. The byte
    // comparison after it is stricter, because decoding can turn different invalid bytes into the
    // same replacement character.
    EXPECT_EQ(QString::fromUtf8(written).split('\n'), QString::fromUtf8(expected).split('\n'));
    EXPECT_EQ(written, expected) << "byte for byte";
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
    // The window shows its three cabinets again.
    EXPECT_EQ(w->text(kCount), "3");
    EXPECT_EQ(w->text(QStringLiteral("LabelPreisTotal")), threeCabinetsTotal);
    // The export must leave no state behind: neither the window's flag, nor the global one, nor a
    // registered dialog that the next export would pick up.
    EXPECT_FALSE(w->isExoport);
    EXPECT_FALSE(shell::globals().SetNameBildAktiv);
    EXPECT_EQ(SetNameDialog::existing(Role::Ist), nullptr);
}

// The counter file holds the next number. With 124 in the field it reads 125 while the dialog is
// open; a cancel puts 124 back and OK leaves 125.
TEST_F(OrderExport, FurnitureNumberIsReservedWhileOpenAndGivenBackOnCancel) {
    CalculatorWindow* w = goldenCabinet();
    w->setText(QStringLiteral("TextFieldMoebelnummer"), QStringLiteral("124"));
    struct Case {
        const char* how;
        DialogScript::Action action;
        QByteArray counterAfter;
        bool written;
    };
    // Both rows use the same window, with the cancel first. The OK row expects 125 again while
    // open, so it also shows that the cancelled export left 124 in the number field.
    const Case cases[] = {
        {"Abbrechen", [](SetNameDialog& d) { d.PushButtonAbbrechen()->click(); }, "124\n", false},
        {"OK", [](SetNameDialog& d) { d.PushButtonOK()->click(); }, "125\n", true},
    };
    for (const Case& c : cases) {
        // Clears the result of an earlier row, so that the check for the file speaks for this row
        // only.
        QFile::remove(transferFile);
        QByteArray whileOpen;
        exportFrom(w, [&](SetNameDialog& d) {
            whileOpen = counterContent();
            c.action(d);
        });
        EXPECT_EQ(whileOpen, "125\n") << c.how;
        EXPECT_EQ(counterContent(), c.counterAfter) << c.how;
        EXPECT_EQ(QFileInfo::exists(transferFile), c.written) << c.how;
        // Closing the dialog as a cancel raises this flag, so the export has to lower it again
        // before it returns, or the next one would start out as cancelled.
        EXPECT_FALSE(shell::globals().SetNameAbgebrochen) << c.how;
        EXPECT_EQ(w->text(kCount), "3") << c.how;
    }
}

TEST_F(OrderExport, WindowManagerCloseCancelsAndEscapeDoesNothing) {
    CalculatorWindow* w = goldenCabinet();
    // With known content in place, an unchanged file proves that nothing was written, which a
    // missing file could not tell apart from a deleted one.
    writeOldTransferFile();
    const QByteArray before = contentOf(transferFile);
    bool openAfterEscape = false;
    exportFrom(w, [&](SetNameDialog& d) {
        d.TextFieldSetName()->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent() delivers the key before it returns, so the visibility read on the next line
        // is already the result of Escape.
        QApplication::sendEvent(d.TextFieldSetName(), &escape);
        openAfterEscape = d.isVisible();
        d.close();  // as the window manager closes it
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(contentOf(transferFile), before);
    // The counter went up while the dialog was open, and closing the window gives the number back
    // just as the cancel button does.
    EXPECT_EQ(counterContent(), "42\n");
    EXPECT_EQ(w->text(kCount), "3");
    EXPECT_FALSE(shell::globals().SetNameAbgebrochen);
    EXPECT_FALSE(w->isExoport);
}

TEST_F(OrderExport, ReturnInTheNameFieldConfirms) {
    CalculatorWindow* w = goldenCabinet();
    exportFrom(w, [](SetNameDialog& d) {
        d.TextFieldSetName()->setText(QStringLiteral("Mit Return"));
        d.TextFieldSetName()->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(d.TextFieldSetName(), &press);
    });
    // The file ends with a line break; SkipEmptyParts drops the empty piece that split() would
    // otherwise add after it.
    const QStringList lines = QString::fromUtf8(contentOf(transferFile)).split('\n', Qt::SkipEmptyParts);
    // An ASSERT, because the next line indexes into the list and must not run on a shorter one.
    ASSERT_EQ(lines.size(), 70);
    // The last two fields are Marche and SetName. A percentage of 70 is written as 70 - 100 = -30.
    EXPECT_TRUE(lines[1].endsWith(";-30;Mit Return")) << lines[1].toStdString();
}

// The semicolon separates the fields of the transfer file, so a name containing one would add a
// field to its line.
TEST_F(OrderExport, SemicolonInTheNameIsRefusedAndTheDialogStays) {
    CalculatorWindow* w = goldenCabinet();
    exportFrom(w, [&](SetNameDialog& d) {
        name(d, QStringLiteral("A;B"));
        EXPECT_TRUE(d.isVisible());
        // The refused text stays in the field for the user to correct.
        EXPECT_EQ(d.TextFieldSetName()->text(), "A;B");
        EXPECT_FALSE(QFileInfo::exists(transferFile));
        // The script has to end with an accepted name, because the refusal has left the dialog
        // open.
        name(d, QStringLiteral("A B"));
    });
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(fakeUi().messages[0], " Fehler \r Der Set-Name darf kein Semikolon enthalten. ");
    EXPECT_TRUE(QString::fromUtf8(contentOf(transferFile)).contains(";-30;A B\n"));
}

TEST_F(OrderExport, RefusedInputWritesNothingAndLeavesTheWindowAsItWas) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // folder says whether the order program's folder exists for the row, and colourFocus whether
    // the refusal should move the focus to the colour box.
    struct Case {
        const char* colour;
        const char* number;
        bool folder;
        QString message;
        bool colourFocus;
    };
    // Each row has a single fault, so the one expected message does not depend on the order of the
    // checks. Colours are matched with their case, hence the refusal of "lichtgrau". The largest
    // number a signed 64-bit integer can hold is refused like 999999999, instead of overflowing
    // when one is added.
    const Case cases[] = {
        {" ", "42", true, QStringLiteral("Bitte Farbe auswählen"), true},
        {"  ", "42", true, QStringLiteral("Bitte Farbe auswählen"), true},
        {"Himmelblau", "42", true, QStringLiteral(" Fehler \r Unbekannte Farbe: „Himmelblau“ "), true},
        {"lichtgrau", "42", true, QStringLiteral(" Fehler \r Unbekannte Farbe: „lichtgrau“ "), true},
        {"Lichtgrau", "42", false,
         QStringLiteral(" Fehler \r Der Ordner des Bestellprogramms „%1/Dormika“ fehlt. ").arg(documents), false},
        {"Lichtgrau", "", true, QStringLiteral(" Fehler \r Die Möbelnummer „“ ist keine ganze Zahl. "), false},
        {"Lichtgrau", "12a", true, QStringLiteral(" Fehler \r Die Möbelnummer „12a“ ist keine ganze Zahl. "), false},
        // the counter could not take the number after it
        {"Lichtgrau", "-5", true, QStringLiteral(" Fehler \r Die Möbelnummer „-5“ ist keine gültige Nummer. "), false},
        {"Lichtgrau", "999999999", true,
         QStringLiteral(" Fehler \r Die Möbelnummer „999999999“ ist keine gültige Nummer. "), false},
        {"Lichtgrau", "9223372036854775807", true,
         QStringLiteral(" Fehler \r Die Möbelnummer „9223372036854775807“ ist keine gültige Nummer. "), false},
    };
    // One window serves every row, so anything a refusal left changed would also show in the rows
    // after it.
    CalculatorWindow* w = goldenCabinet();
    const QString total = w->text(QStringLiteral("LabelPreisTotal"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour + std::string(" / ") + c.number);
        if (c.folder) {
            // An earlier row may have removed the folder; mkpath() also succeeds when it is
            // already there.
            QDir().mkpath(orderexport::orderProgramFolder());
        } else {
            QDir(orderexport::orderProgramFolder()).removeRecursively();
        }
        w->setText(QStringLiteral("ComboBoxFarbe"), QString::fromUtf8(c.colour));
        w->setText(QStringLiteral("TextFieldMoebelnummer"), QString::fromUtf8(c.number));
        // Puts the focus on an unrelated field, so that focus left on the colour box by the row
        // before cannot count as this row's.
        w->control(QStringLiteral("TextFieldPostleitzahl"))->setFocus();
        fakeUi().clear();
        exportFrom(w, accept);
        // The refusal comes before the dialog, so the accept script is never run.
        EXPECT_EQ(script.shown(), 0);
        EXPECT_EQ(fakeUi().messages, QStringList{c.message});
        QComboBox* colourBox = w->comboBox(QStringLiteral("ComboBoxFarbe"));
        // The box is editable, so the focus may sit on the combo box itself or on the line edit
        // inside it.
        const bool colourFocused = w->focusWidget() == colourBox || w->focusWidget() == colourBox->lineEdit();
        EXPECT_EQ(colourFocused, c.colourFocus) << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "");
        EXPECT_FALSE(QFileInfo::exists(transferFile));
        EXPECT_EQ(QFileInfo::exists(orderexport::orderProgramFolder()), c.folder) << "the folder is never created";
        // Compared with 42 for all rows, whatever stands in the number field: a refused export
        // must not touch the counter.
        EXPECT_EQ(counterContent(), "42\n");
        EXPECT_EQ(w->text(kCount), "3");
        EXPECT_EQ(w->text(QStringLiteral("LabelPreisTotal")), total);
        EXPECT_FALSE(w->isExoport);
    }
}

TEST_F(OrderExport, PaddedColourIsWrittenAsListed) {
    CalculatorWindow* w = goldenCabinet();
    // The window keeps the padded text; proposal and file must both carry the colour as the table
    // spells it.
    w->setText(QStringLiteral("ComboBoxFarbe"), QStringLiteral(" Lichtgrau "));
    QString proposed;
    exportFrom(w, [&](SetNameDialog& d) {
        proposed = d.TextFieldSetName()->text();
        accept(d);
    });
    EXPECT_TRUE(proposed.endsWith(", Lichtgrau")) << proposed.toStdString();
    const QString file = QString::fromUtf8(contentOf(transferFile));
    EXPECT_TRUE(file.contains("750x350 mm, Orvik Lichtgrau;4;-30;")) << file.toStdString();
    // Padding copied into the description would put a space between the colour and the semicolon.
    EXPECT_FALSE(file.contains(" Lichtgrau ;"));
}

TEST_F(OrderExport, UnwritableFileKeepsTheOldOneAndGivesTheNumberBack) {
    CalculatorWindow* w = goldenCabinet();
    // A folder in the file's place: no file can be put there.
    ASSERT_TRUE(QDir().mkpath(transferFile));
    const QString inside = transferFile + "/alt.txt";
    {
        // The inner block closes the file, and so flushes it, before the export runs.
        QFile old(inside);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    exportFrom(w, accept);
    ASSERT_EQ(fakeUi().messages.size(), 1);
    // Only the start of the message is compared; what follows may vary.
    EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r Die Datei \"" + transferFile + "\" kann nicht geschrieben"))
        << fakeUi().messages[0].toStdString();
    EXPECT_EQ(contentOf(inside), "alt");
    // The number was already reserved when the write failed, so it has to be returned as after a
    // cancel.
    EXPECT_EQ(counterContent(), "42\n");
    EXPECT_EQ(w->text(kCount), "3");
    EXPECT_FALSE(w->isExoport);
}

TEST_F(OrderExport, UnwritableCounterFileEndsTheExportAsACancel) {
    CalculatorWindow* w = goldenCabinet();
    // The file has to go first, because mkpath() cannot create a folder where a file of that name
    // exists.
    QFile::remove(counterFile);
    ASSERT_TRUE(QDir().mkpath(counterFile));  // a folder where the counter file belongs
    exportFrom(w, accept);
    // The number is reserved before the dialog is shown, so a failed reservation means that the
    // user never sees it.
    EXPECT_EQ(script.shown(), 0);
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r Die Zählerdatei")) << fakeUi().messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(transferFile));
    EXPECT_EQ(w->text(kCount), "3");
    EXPECT_FALSE(w->isExoport);
    EXPECT_FALSE(shell::globals().SetNameBildAktiv);
    EXPECT_EQ(SetNameDialog::existing(Role::Ist), nullptr);
}

TEST_F(OrderExport, ShowButtonOfThePrintedListSurvivesTheExport) {
    CalculatorWindow* w = goldenCabinet();
    QWidget* show = w->control(QStringLiteral("BevelButtonShow"));
    show->setVisible(true);
    show->setEnabled(true);
    w->isView = true;
    bool flaggedWhileOpen = false;
    exportFrom(w, [&](SetNameDialog& d) {
        // The flag is up only during the export, so it has to be sampled from inside the script.
        flaggedWhileOpen = w->isExoport;
        accept(d);
    });
    EXPECT_TRUE(flaggedWhileOpen);
    // isVisibleTo() asks for the button's own state and does not depend on whether the window is
    // on screen.
    EXPECT_TRUE(show->isVisibleTo(w));
    EXPECT_TRUE(w->isView);
}

TEST_F(OrderExport, EachRoleOpensItsOwnDialogAndTouchesNoOtherWindow) {
    CalculatorWindow* ist = goldenCabinet(Role::Ist);
    ist->flags().set({1, 1, calc::FlagPart::o}, false);
    // Copies of the Ist window's flags and deduction, compared after each of the other roles has
    // exported.
    const calc::PanelFlags istFlags = ist->flags();
    const QString istDeduction = ist->text(QStringLiteral("TextFieldAbzug750_350Ist"));
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        SCOPED_TRACE(calc::roleName(role).toStdString());
        // Building the Ist window or an earlier step may have raised this flag. Lowered here, it
        // shows at the end of the round whether another role's export raised it.
        shell::globals().IstOffen = false;
        CalculatorWindow* w = goldenCabinet(role);
        w->setText(QStringLiteral("TextFieldMoebelnummer"), QStringLiteral("7"));
        QString dialogName;
        QWidget* dialogParent = nullptr;
        exportFrom(w, [&](SetNameDialog& d) {
            dialogName = d.objectName();
            dialogParent = d.parentWidget();
            // Window modality blocks the calculator window the dialog belongs to and leaves the
            // windows of other roles usable.
            EXPECT_EQ(d.windowModality(), Qt::WindowModal);
            EXPECT_TRUE(shell::openFlag(shell::globals(), role));
            EXPECT_EQ(shell::globals().AufrufendesFenster, calc::windowClassName(role));
            accept(d);
        });
        EXPECT_EQ(dialogName, orderexport::setNameDialogClassName(role));
        EXPECT_EQ(dialogParent, w);
        // Each round types 7 into its own window, so the counter reads 8 every time, whatever the
        // round before left in it.
        EXPECT_EQ(counterContent(), "8\n");
        EXPECT_TRUE(contentOf(transferFile).contains(";-30;1 Orvik Möbel 7 "));
        EXPECT_EQ(ist->flags(), istFlags);
        EXPECT_EQ(ist->text(QStringLiteral("TextFieldAbzug750_350Ist")), istDeduction);
        EXPECT_EQ(ist->text(kCount), "3");
        EXPECT_FALSE(shell::globals().IstOffen);
        w->close();
    }
}

}  // namespace
