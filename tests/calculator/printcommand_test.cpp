/*
 * Runs the print command with scripted dialogs in a temporary folder and checks the PDF, the
 * messages, the show buttons and the global state left behind. PrintCommand hands requests built
 * from the fixture cabinet straight to printPartsList, while PrintFromTheWindow fills a real
 * calculator window and triggers its print action. In both, the print dialog callback steers the
 * outcome by accepting, refusing or sending the printer to another file. The globals and the
 * installed UI outlive a single test, so each SetUp prepares them and each TearDown reinstalls the
 * common fake UI.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "calculator/printcommand.h"
#include "core/filenames.h"
#include "db/database.h"
#include "partslistfixture.h"
#include "pdftext.h"
#include "shell/globals.h"
#include "support/fakeui.h"
#include "support/fulldisk.h"
#include "window_driver.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;

using testing_support::fakeUi;

// The scripted dialogs, also noting what the folder question asked.
class RecordingUi : public testing_support::FakeUi {
public:
    struct FolderQuestion {
        QString caption;
        QString startFolder;
    };
    std::vector<FolderQuestion> folderQuestions;

    QString selectFolder(QWidget* parent, const QString& caption, const QString& startFolder) override {
        // Noted before the base class answers, so the question is on record whatever the scripted
        // answer is.
        folderQuestions.push_back({caption, startFolder});
        return FakeUi::selectFolder(parent, caption, startFolder);
    }
};

// Replaces any earlier content. The file is closed when f goes out of scope, so the data is on
// disk when the helper returns. A failed ASSERT leaves only this helper, not the test that called
// it.
void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Gives each test its own documents folder, a price database filled from samplePrices and a plain
// widget in place of a calculator window.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Flags and paths set by an earlier test would otherwise carry over, for example an open
        // flag that changes which show buttons are touched.
        shell::resetGlobals();
        ASSERT_TRUE(dir.isValid());
        // The trailing slash belongs to the value: the tests append file names to it directly.
        documents = dir.filePath("Dokumente") + "/";
        QDir().mkpath(documents);
        auto& g = shell::globals();
        g.DokumentePfad = documents;
        g.PreislistePfad = dir.filePath("Lagerliste.sqlite");
        db::Database d = db::Database::createNew(g.PreislistePfad);
        d.exec("CREATE TABLE Preisliste (ID INTEGER PRIMARY KEY AUTOINCREMENT, Artikelnummer TEXT, Artikel TEXT, "
               "PreisOhneMwSt REAL)");
        const auto prices = partslist_fixture::samplePrices();
        // One statement serves all rows. It has to be reset after each run, because SQLite refuses
        // new bindings on a statement that was stepped and not reset.
        db::Statement st = d.prepare("INSERT INTO Preisliste (Artikelnummer, PreisOhneMwSt) VALUES (?, ?)");
        for (auto it = prices.begin(); it != prices.end(); ++it) {
            st.bindText(1, QString::number(it.key())).bindDouble(2, it.value());
            st.run();
            st.reset();
        }
        // The command replaces this title while the dialog is up; the tests compare against this
        // text to see that it comes back.
        window.setWindowTitle("Orvik Zenrech 350 leicht Ist");
        platform::setUi(&ui);
    }
    // ui is a member and dies with the test, so the global UI must stop pointing at it first.
    void TearDown() override { platform::setUi(&fakeUi()); }

    // Builds a new request on each call, so a test may change the list in its copy. The window is
    // passed as a pointer to the member and has to live until printing ends.
    calc::PrintRequest request(calc::Role role = calc::Role::Ist) {
        calc::PrintRequest r;
        r.role = role;
        r.window = &window;
        r.list = partslist_fixture::calculatedCabinet();
        return r;
    }

    // The user prints into the file the dialog proposes.
    void acceptPrinting() {
        // Captures by value what holds only while the dialog is open. Returning true accepts it,
        // and the printer keeps the file name it was given.
        ui.onPrintDialog = [this](QPrinter* printer) {
            proposedOutput = printer->outputFileName();
            titleDuringDialog = window.windowTitle();
            clipboardDuringDialog = QGuiApplication::clipboard()->text();
            return true;
        };
    }

    // Declared first and so destroyed last: the folder is removed only after the other members are
    // gone.
    QTemporaryDir dir;
    QString documents;
    QWidget window;
    RecordingUi ui;
    QString proposedOutput;
    QString titleDuringDialog;
    QString clipboardDuringDialog;
};

// The customer is cut at the first \r or \n, slashes and the dots of ".." become underscores, and
// the number follows after a space. "Beispiel AG\rEinkauf" with 17 gives "Beispiel AG 17.pdf".
// With no customer the name is the number alone, with no space in front.
TEST(ProposedPdfPath, CustomerAndFurnitureNumberInTheDocumentsFolder) {
    const QString docs = "/home/haendler/Dokumente/";
    const std::tuple<QString, QString, QString> cases[] = {
        {"Müller Möbel AG", "42", docs + "Müller Möbel AG 42.pdf"},
        {"", "42", docs + "42.pdf"},
        {"Beispiel AG\rEinkauf", "17", docs + "Beispiel AG 17.pdf"},
        {"Beispiel AG\nEinkauf", "17", docs + "Beispiel AG 17.pdf"},
        {"Meier/Söhne", "42", docs + "Meier_Söhne 42.pdf"},
        {"..", "42", docs + "__ 42.pdf"},
        {"Müller", "4/2", docs + "Müller 4_2.pdf"},
        // a blank line: no separator, as the show button looks for it
        {"  \rEinkauf", "42", docs + "  42.pdf"},
    };
    for (const auto& [customer, number, expected] : cases) {
        const QString path = calc::proposedPdfPath(docs, customer, number);
        EXPECT_EQ(path, expected) << customer.toStdString();
        EXPECT_TRUE(core::isInsideFolder(path, docs)) << customer.toStdString();
    }
    // A folder given without its trailing slash leads to the same path.
    EXPECT_EQ(calc::proposedPdfPath("/home/haendler/Dokumente", "Müller", "1"), docs + "Müller 1.pdf");
    // For these names only the folder is checked, not the exact file name: parent steps,
    // backslashes and absolute paths must all end up inside the documents folder.
    for (const QString& hostile : {QString("../../etc/passwd"), QString("a\\..\\..\\b"), QString("/abs/olut")})
        EXPECT_TRUE(core::isInsideFolder(calc::proposedPdfPath(docs, hostile, "1"), docs)) << hostile.toStdString();
}

TEST_F(PrintCommand, PrintsIntoTheProposedPdfAndOffersItsShowButton) {
    auto& g = shell::globals();
    g.SollOffen = true;  // another open calculator window
    acceptPrinting();
    const calc::PrintOutcome out = calc::printPartsList(request());

    const QString pdf = documents + "Müller Möbel AG 42.pdf";
    EXPECT_TRUE(out.started);
    EXPECT_TRUE(out.printed);
    EXPECT_EQ(out.pdfPath, pdf);
    EXPECT_EQ(out.TextFieldKunde, "Müller Möbel AG");
    EXPECT_EQ(proposedOutput, pdf);
    // The title is the proposed path without ".pdf", whereas the clipboard holds the path with it.
    // After printing the title is restored, but the clipboard keeps the path.
    EXPECT_EQ(titleDuringDialog, documents + "Müller Möbel AG 42");
    EXPECT_EQ(clipboardDuringDialog, pdf);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pdf);
    EXPECT_EQ(window.windowTitle(), "Orvik Zenrech 350 leicht Ist");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(ui.folderQuestions.empty());

    // the PDF holds the parts list
    const auto runs = pdftext::readRuns(pdf);
    bool row = false;
    // The fixture has an Einschubtüre in cell (1, 2), so its accessory set has to appear among the
    // text runs of the PDF.
    for (const auto& r : runs) row = row || r.text == "Zubehörset für Einschubtür";
    EXPECT_TRUE(row);
    // nothing else left in the folder
    EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden), QStringList{"Müller Möbel AG 42.pdf"});

    // the printing window shows its button, the other open one hides its own,
    // closed windows are left alone
    EXPECT_EQ(out.showButton[int(calc::Role::Ist)], true);
    EXPECT_EQ(out.showButton[int(calc::Role::Soll)], false);
    EXPECT_EQ(out.showButton[int(calc::Role::Ist2)], std::nullopt);
    EXPECT_EQ(out.showButton[int(calc::Role::Soll2)], std::nullopt);
    // the open flags are as before; the customer file knows the window
    EXPECT_FALSE(g.IstOffen);
    EXPECT_TRUE(g.SollOffen);
    // The "Ist" window is noted without a role suffix; the next test shows the suffix for another
    // role.
    EXPECT_EQ(g.AufrufendesFenster, "Orvik_Zenrech_350");
}

// Prints from Ist2 while Ist is open, so the roles swap: Ist2 gets its button, Ist loses its own,
// and the closed Soll is left alone. The empty customer also checks that the file name and the
// title start with the number, not with a space.
TEST_F(PrintCommand, RoleWindowsPrintForThemselves) {
    auto& g = shell::globals();
    g.IstOffen = true;
    g.Ist2Offen = true;
    acceptPrinting();
    calc::PrintRequest r = request(calc::Role::Ist2);
    r.list.TextFieldKundenname = "";
    r.list.TextFieldMoebelnummer = "17";
    const calc::PrintOutcome out = calc::printPartsList(r);
    EXPECT_EQ(out.pdfPath, documents + "17.pdf");
    EXPECT_EQ(titleDuringDialog, documents + "17");
    EXPECT_EQ(g.AufrufendesFenster, "Orvik_Zenrech_350Ist2");
    EXPECT_EQ(out.showButton[int(calc::Role::Ist2)], true);
    EXPECT_EQ(out.showButton[int(calc::Role::Ist)], false);
    EXPECT_EQ(out.showButton[int(calc::Role::Soll)], std::nullopt);
    EXPECT_TRUE(g.Ist2Offen);
}

TEST_F(PrintCommand, CancelledDialogPrintsNothingAndChangesNothing) {
    const QString pdf = documents + "Müller Möbel AG 42.pdf";
    // An existing file under the proposed name shows whether anything is written or truncated
    // before the dialog has been answered.
    write(pdf, "%PDF alt");
    ui.onPrintDialog = [this](QPrinter*) {
        titleDuringDialog = window.windowTitle();
        return false;
    };
    const calc::PrintOutcome out = calc::printPartsList(request());
    EXPECT_EQ(ui.printDialogs, 1);
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(contentOf(pdf), "%PDF alt");  // the earlier PDF stays
    // Even the printing window's own button stays as it was, because the earlier PDF it may open
    // is still there.
    for (const auto& show : out.showButton) EXPECT_EQ(show, std::nullopt);
    EXPECT_EQ(titleDuringDialog, documents + "Müller Möbel AG 42");
    EXPECT_EQ(window.windowTitle(), "Orvik Zenrech 350 leicht Ist");
    EXPECT_FALSE(shell::globals().IstOffen);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintCommand, AnEarlierPdfIsReplacedOnlyByACompleteNewOne) {
    const QString pdf = documents + "Müller Möbel AG 42.pdf";
    write(pdf, "%PDF alt");
    acceptPrinting();
    calc::printPartsList(request());
    const QByteArray now = contentOf(pdf);
    // The old content has no dash after "%PDF", so this prefix can come only from the new file.
    // The end marker checked below shows that the file was written through to its end.
    EXPECT_TRUE(now.startsWith("%PDF-"));
    EXPECT_NE(now, "%PDF alt");
    EXPECT_TRUE(now.contains("%%EOF"));
}

// A full disk: the old PDF stays byte for byte, the user is told, and no
// show button acts as if the new one were there.
TEST_F(PrintCommand, APdfThatCannotBeWrittenWholeKeepsTheOldOneAndEveryShowButton) {
    const QString pdf = documents + "Müller Möbel AG 42.pdf";
    const QByteArray old = "%PDF-1.4\n% die alte Stückliste\n%%EOF\n";
    // With no room writing fails at once; with 4096 bytes it fails after a part has been written.
    // The old file has to survive both.
    for (const qint64 room : {qint64(0), qint64(4096)}) {
        SCOPED_TRACE(room);
        write(pdf, old);
        // The same ui serves both passes, and exactly one message is expected in each.
        ui.messages.clear();
        acceptPrinting();
        calc::PrintOutcome out;
        {
            // disk exists only inside this block, so it is gone before the files are read back and
            // before the next pass writes the old PDF again.
            const testing_support::FullDisk disk(room);
            out = calc::printPartsList(request());
        }
        EXPECT_TRUE(out.started);
        EXPECT_FALSE(out.printed);
        EXPECT_EQ(contentOf(pdf), old);
        // Hidden files are listed as well, so a half-written temporary file left behind would be
        // noticed.
        EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden), QStringList{"Müller Möbel AG 42.pdf"});
        for (const auto& show : out.showButton) EXPECT_EQ(show, std::nullopt);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0], " Fehler \r Die Datei „" + pdf
                                      + "“ kann nicht geschrieben werden. Grund: Nicht alle Daten konnten geschrieben "
                                        "werden. Die bisherige Datei bleibt unverändert. ");
        EXPECT_EQ(window.windowTitle(), "Orvik Zenrech 350 leicht Ist");
        EXPECT_FALSE(shell::globals().IstOffen);
    }
}

TEST_F(PrintCommand, FolderQuestionComesOnceAfterAConfigurationFile) {
    auto& g = shell::globals();
    g.DokumentenOrdnerBestätigt = false;  // a configuration file was saved or opened
    // The answer names a folder other than the current one; otherwise the test could not tell
    // whether the command had taken it over as a setting.
    ui.folderAnswers.push_back(dir.filePath("anderswo"));
    calc::printPartsList(request());
    ASSERT_EQ(ui.folderQuestions.size(), 1u);
    EXPECT_EQ(ui.folderQuestions[0].caption, "Dokumenten Ordner auswählen");
    EXPECT_EQ(ui.folderQuestions[0].startFolder, documents);
    EXPECT_TRUE(g.DokumentenOrdnerBestätigt);
    EXPECT_EQ(g.DokumentePfad, documents);  // the answer changes no setting

    // The first print set DokumentenOrdnerBestätigt, so the second one asks nothing and the count
    // stays at one.
    calc::printPartsList(request());
    EXPECT_EQ(ui.folderQuestions.size(), 1u);
}

TEST_F(PrintCommand, PdfElsewhereHidesOnlyTheOwnShowButton) {
    auto& g = shell::globals();
    g.SollOffen = true;
    const QString elsewhere = dir.filePath("anders.pdf");
    ui.onPrintDialog = [&elsewhere](QPrinter* printer) {
        // Stands for a user who picks another file in the dialog.
        printer->setOutputFileName(elsewhere);
        return true;
    };
    const calc::PrintOutcome out = calc::printPartsList(request());
    EXPECT_TRUE(out.printed);
    EXPECT_TRUE(QFile::exists(elsewhere));
    // With the PDF somewhere else, the printing window hides its button. Soll is open too, but
    // keeps its button, unlike after printing to the proposed path.
    EXPECT_EQ(out.showButton[int(calc::Role::Ist)], false);
    EXPECT_EQ(out.showButton[int(calc::Role::Soll)], std::nullopt);
}

TEST_F(PrintCommand, PriceDatabaseThatCannotBeOpenedIsReported) {
    // An empty path and a missing file have to end alike: one database message, no dialog, and the
    // title and AufrufendesFenster untouched.
    for (const QString& path : {QString(), dir.filePath("fehlt.sqlite")}) {
        shell::globals().PreislistePfad = path;
        ui.messages.clear();
        ui.printDialogs = 0;
        const calc::PrintOutcome out = calc::printPartsList(request());
        EXPECT_FALSE(out.started);
        EXPECT_EQ(ui.printDialogs, 0);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("Datenbankfehler: ")) << ui.messages[0].toStdString();
        EXPECT_EQ(window.windowTitle(), "Orvik Zenrech 350 leicht Ist");
        EXPECT_TRUE(shell::globals().AufrufendesFenster.isEmpty());
    }
}

TEST_F(PrintCommand, ArticlesMissingInThePriceListAreNamed) {
    {
        // The inner block ends the life of this connection before the print command opens the same
        // file.
        db::Database d = db::Database::openExisting(shell::globals().PreislistePfad);
        d.exec("DELETE FROM Preisliste WHERE Artikelnummer IN ('15427', '14262')");
    }
    acceptPrinting();
    const calc::PrintOutcome out = calc::printPartsList(request());
    // Missing articles do not stop the print. They are collected into a single message instead of
    // one for each article.
    EXPECT_TRUE(out.printed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 14262, 15427");
}

TEST_F(PrintCommand, PdfThatCannotBeWrittenIsReported) {
    ui.onPrintDialog = [this](QPrinter* printer) {
        // The folder in this path does not exist, so the file cannot be created.
        printer->setOutputFileName(dir.filePath("gibt-es-nicht/x.pdf"));
        return true;
    };
    const calc::PrintOutcome out = calc::printPartsList(request());
    EXPECT_FALSE(out.printed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r Die Datei ")) << ui.messages[0].toStdString();
    EXPECT_EQ(window.windowTitle(), "Orvik Zenrech 350 leicht Ist");
}

TEST_F(PrintCommand, UnwritablePdfKeepsTheOldOneAndSaysSo) {
    const QString folder = dir.filePath("schreibgeschuetzt");
    QDir().mkpath(folder);
    const QString pdf = folder + "/alt.pdf";
    write(pdf, "%PDF alt");
    // Takes the write permission from the folder, not from the file. Creating or replacing an
    // entry needs write permission on the folder, so the new PDF cannot take the place of the old
    // one.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not hold back an administrator account. If the probe file can be created,
    // the condition under test cannot be set up, so the test is skipped.
    if (QFile(folder + "/probe").open(QIODevice::WriteOnly)) GTEST_SKIP() << "running with rights to write anywhere";
    ui.onPrintDialog = [&pdf](QPrinter* printer) {
        printer->setOutputFileName(pdf);
        return true;
    };
    const calc::PrintOutcome out = calc::printPartsList(request());
    // Restored before the checks, because a failing ASSERT returns early and the temporary folder
    // could then not be cleaned up.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(out.printed);
    EXPECT_EQ(contentOf(pdf), "%PDF alt");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r ")) << ui.messages[0].toStdString();
}

}  // namespace

namespace {

// The print button's command on the real windows.
class PrintFromTheWindow : public window_driver::WindowTest {
protected:
    void SetUp() override {
        // Has to come first, since the paths below are built from the documents folder of the base
        // class.
        WindowTest::SetUp();
        priceList = documents + "../Lagerliste.sqlite";
        // QFile::copy does not overwrite, so this also fails if a price list is already there.
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", priceList));
        auto& g = shell::globals();
        g.PreislistePfad = priceList;
        g.FirmaName = "Orvik Möbel GmbH";
        g.FirmaTelefon = "";
        g.FirmaMobile = "+41 (0)79 000 00 00";
        platform::setUi(&ui);
        ui.onPrintDialog = [](QPrinter*) { return true; };
    }
    // Undoes SetUp in reverse order: the common UI is back before the base class takes its part
    // down.
    void TearDown() override {
        platform::setUi(&fakeUi());
        WindowTest::TearDown();
    }

    // A window with the fixture's cabinet, as its calculation left it.
    calc::CalculatorWindow* calculatedWindow(calc::Role role) {
        calc::CalculatorWindow* w = shown(role);
        w->setGridTexts(partslist_fixture::calculatedCabinet().grid);
        // The texts come from a real calculation with the copied price list and are applied in the
        // order the calculation sets them. Names without a control in the window are skipped.
        for (const auto& [name, text] : partslist_fixture::calculatedTexts(priceList)) {
            if (w->control(name)) w->setText(name, text);
        }
        // Two lines on purpose: the file name and TextFieldKunde use only the first.
        w->setCustomerName("Beispiel AG\rEinkauf");
        w->setText("TextFieldMoebelnummer", "17");
        return w;
    }

    QString priceList;
    RecordingUi ui;
};

TEST_F(PrintFromTheWindow, TheWindowsListGoesIntoThePdfAndItsShowButtonAppears) {
    calc::CalculatorWindow* soll = shown(calc::Role::Soll);
    // Puts Soll in the state of a window that has a PDF to show, so the test can see the button,
    // its enabled state and isView being withdrawn when Ist prints.
    soll->imageButton("BevelButtonShow")->setVisible(true);
    soll->imageButton("BevelButtonShow")->setEnabled(true);
    soll->isView = true;
    calc::CalculatorWindow* ist = calculatedWindow(calc::Role::Ist);
    const QString title = ist->windowTitle();

    // This request is only inspected; the print action below is called on the window itself.
    // Comparing it with the controls shows that grid, labels, customer and company data are all
    // collected.
    const calc::PrintRequest request = calc::printRequestFor(*ist);
    EXPECT_EQ(request.list.TextFieldKundenname, "Beispiel AG\rEinkauf");
    EXPECT_EQ(request.list.PopupMenuPreise, "mit Preisen");
    EXPECT_EQ(request.list.FirmenMobile, "+41 (0)79 000 00 00");
    EXPECT_EQ(request.list.grid, ist->gridTexts());
    EXPECT_EQ(request.list.text("LabelPreisTotal"), ist->text("LabelPreisTotal"));
    EXPECT_EQ(request.list.text("LabelKugeln"), "Kugeln");

    ist->PushButtonDrucken_Action();
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();

    const QString pdf = documents + "Beispiel AG 17.pdf";
    ASSERT_TRUE(QFile::exists(pdf));
    bool total = false;
    bool mobile = false;
    for (const auto& run : pdftext::readRuns(pdf)) {
        // Compared with the label rather than a fixed amount, because the prices come from the
        // template price list and not from the fixture's literals.
        total = total || run.text == ist->text("LabelPreisTotal");
        mobile = mobile || run.text == "+41 (0)79 000 00 00";
    }
    EXPECT_TRUE(total);
    EXPECT_TRUE(mobile);

    EXPECT_EQ(ist->text("TextFieldKunde"), "Beispiel AG");
    EXPECT_EQ(ist->windowTitle(), title);
    EXPECT_TRUE(ist->imageButton("BevelButtonShow")->isVisible());
    EXPECT_TRUE(ist->imageButton("BevelButtonShow")->isEnabled());
    EXPECT_TRUE(ist->isView);
    EXPECT_FALSE(soll->imageButton("BevelButtonShow")->isVisible());
    EXPECT_FALSE(soll->imageButton("BevelButtonShow")->isEnabled());
    EXPECT_FALSE(soll->isView);

    // the show button opens what was printed
    ist->BevelButtonShow_Action();
    ASSERT_EQ(ui.launched.size(), 1u);
    EXPECT_EQ(ui.launched[0], QUrl::fromLocalFile(pdf));
}

}  // namespace
