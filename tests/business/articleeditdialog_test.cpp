// The article edit dialog through the real window, offscreen: opened by a
// right click in the articles list, its layout and keys, the date fields,
// the price, OK and its failures, and the press-and-hold actions.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

#include "business/articleeditdialog.h"
#include "business/articlesfixture.h"
#include "platform/pressandhold.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "support/manualclock.h"

namespace {

namespace col = business::article_column;
using business::Artikel;
using business::WindowArtikel;

// A name of two lines, parted by a carriage return. Tests use it to see that only the first line
// reaches the customer field, the file names and the email.
const QString kMusterBern = QStringLiteral("Muster AG\rBern");

// Drives the one edit dialog through events sent to the articles list and the dialog's fields.
// Keys go to whatever has the focus and holds run on a manual clock, so a test has to open the
// dialog and set the focus before it presses a key.
class ArticleEditTest : public articletest::ArticlesWindowTest {
protected:
    void SetUp() override {
        // The dialog is a single instance reached through existing(). One left over by an earlier
        // test would be refilled instead of opened anew, so it goes before the base sets up.
        closeDialog();
        ArticlesWindowTest::SetUp();
        customer = addCustomer(kMusterBern, QStringLiteral("info@muster.ch"));
    }
    void TearDown() override {
        closeDialog();
        ArticlesWindowTest::TearDown();
    }
    static void closeDialog() {
        if (WindowArtikel* d = WindowArtikel::existing()) d->close();
        // Deferred deletions are not carried out by a plain processEvents(), so they are delivered
        // here explicitly. Otherwise a closed dialog could live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The right click of a user on the row (-1: on the list with nothing selected).
    static void rightClick(Artikel* w, int row) {
        platform::EditableList* list = w->ListboxArtikel();
        // The event sent below is only the context menu request, without the mouse press that
        // would select the row under the pointer. The selection is therefore set first, as the
        // dialog opens for the selected row.
        if (row >= 0) list->setSelectedRow(row);
        else list->clearSelection();
        // The position is in viewport coordinates: the middle of the row's cell in column 1, or a
        // fixed point near the corner when no row is meant.
        const QPoint at = row >= 0 ? list->visualRect(list->model()->index(row, 1)).center() : QPoint(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    }

    // The articles window of the customer, the article right-clicked.
    WindowArtikel* open(std::int64_t article) {
        // Goes the user's way: hand the customer to the articles window, find the article's row,
        // right-click it. The dialog is then taken from existing(), and null is returned if none
        // opened, which is why callers assert on the result.
        Artikel* w = handOver(customer, kMusterBern);
        const int row = w->ListboxArtikel()->rowOfId(article);
        EXPECT_GE(row, 0);
        rightClick(w, row);
        WindowArtikel* d = WindowArtikel::existing();
        EXPECT_NE(d, nullptr);
        if (d) {
            // Keyboard focus is only given within the active window, and no window system
            // activates the dialog here. Without this the focus and key helpers would have no
            // focus widget to work on.
            QApplication::setActiveWindow(d);
            QCoreApplication::processEvents();
        }
        return d;
    }

    // Control names are read as UTF-8 because some have letters outside ASCII, such as
    // "TextFieldà".
    static QLineEdit* edit(WindowArtikel* d, const char* name) { return d->control<QLineEdit>(QString::fromUtf8(name)); }
    static QString text(WindowArtikel* d, const char* name) { return d->text(QString::fromUtf8(name)); }

    static void focus(WindowArtikel* d, const char* name) {
        // The Tab reason makes the field see a keyboard entry rather than a click or a call from
        // code. The events are processed at once so that the focus has settled before the next
        // key.
        d->control(QString::fromUtf8(name))->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    static void key(int k, const QString& t = {}) {
        // Keys go to the focus widget, not to a named control, so focus() has to come first. For
        // the editable status box that widget is its inner line edit.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        press(target, k, t);
        QCoreApplication::processEvents();
    }
    static void typeInto(WindowArtikel* d, const char* name, const QString& typed) {
        focus(d, name);
        QLineEdit* field = edit(d, name);
        // Selecting everything first makes the insert replace the old text. The focus stays in the
        // field, so whatever happens on leaving it needs a Tab or another focus() afterwards.
        field->selectAll();
        field->insert(typed);
    }
    static void mouse(QWidget* field, QEvent::Type type) {
        const QPoint at(5, 5);
        // A mouse event carries the buttons still down after it: the left one for a press, none
        // for a release.
        QMouseEvent event(type, at, field->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }
    // A press held in the field for that long, then released.
    void hold(WindowArtikel* d, const char* name, int milliseconds) {
        QWidget* field = d->control(QString::fromUtf8(name));
        mouse(field, QEvent::MouseButtonPress);
        // The manual clock moves instead of waiting, so a hold of 1000 ms takes no real time. If
        // the hold is long enough, its action runs here, before the release.
        clock.advance(milliseconds);
        mouse(field, QEvent::MouseButtonRelease);
    }

    static const testing_support::FakeUi& ui() { return testing_support::fakeUi(); }

    // Being a member, the clock exists before SetUp runs and before any dialog starts a timer, and
    // each test begins with a fresh one.
    testing_support::ManualClock clock;
    std::int64_t customer = 0;
};

// ---- The window

TEST_F(ArticleEditTest, TheDialogShowsItsTwentyEightControlsOverTheBackdrop) {
    WindowArtikel* d = open(addArticle(customer));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), "WindowArtikel");
    EXPECT_EQ(d->windowTitle(), "Artikel bearbeiten");
    EXPECT_EQ(d->content()->size(), QSize(511, 436));
    // Equal minimum and maximum mean that the dialog cannot be resized, which goes with the
    // missing maximize button.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->isModal());

    // Controls may be hidden only by their place: whatever is not visible must start right of or
    // below the 511 x 436 content. A control hidden inside the area fails here.
    QStringList visible;
    for (QWidget* c : d->controls()) {
        if (c->isVisible()) visible << c->objectName();
        else EXPECT_TRUE(c->geometry().left() >= 511 || c->geometry().top() >= 436) << c->objectName().toStdString();
    }
    EXPECT_EQ(visible.size(), 28) << visible.join(" ").toStdString();
    // These fields carry values for other actions, such as the article's number or the email
    // address, and are read by name. They have to exist without being shown.
    for (const char* holder : {"LabelArtikelID", "LabelRechnungsdatum", "LabelQuittungsdatum", "TextFieldKunde", "TextFieldEmail"})
        EXPECT_FALSE(visible.contains(QString::fromUtf8(holder))) << holder;
    EXPECT_EQ(d->control<QLabel>("LabelMöbelnummer")->text(), "Möbel Nr.");
    EXPECT_EQ(d->control<QPushButton>("PushButton2")->text(), "Abbrechen");
    EXPECT_EQ(edit(d, "TextFieldDatum")->toolTip(), "Bitte Datum eingeben");

    // the minimal menu bar, its help menu hidden
    EXPECT_NE(shell::findMenuAction(d, "DateiSchliessen"), nullptr);
    ASSERT_NE(shell::findMenuAction(d, "HilfeMenu"), nullptr);
    EXPECT_FALSE(shell::findMenuAction(d, "HilfeMenu")->isVisible());
    EXPECT_EQ(shell::findMenuAction(d, "DateiÖffnen"), nullptr);

    // the backdrop from the content's top left corner, behind the labels
    const QImage shot = d->grab().toImage();
    const QImage* backdrop = shell::pictures::Bildschirmfoto_2015_05_05_um_22_28_18();
    ASSERT_NE(backdrop, nullptr);
    // The grab covers the whole dialog with its menu bar, so each content point is mapped to the
    // dialog first. Equal colours at equal coordinates mean that the picture is neither shifted
    // nor scaled.
    for (const QPoint at : {QPoint(250, 1), QPoint(250, 60), QPoint(150, 430), QPoint(60, 20)})
        EXPECT_EQ(shot.pixelColor(d->content()->mapTo(d, at)), backdrop->pixelColor(at)) << at.x() << "," << at.y();
}

TEST_F(ArticleEditTest, StatusListHelpTagsAndCompletion) {
    // as it opens, before any fill
    WindowArtikel* d = WindowArtikel::Instanz();
    // Creating the dialog already sets the flag, before any article has been filled in.
    EXPECT_TRUE(shell::globals().ArtikelBearbeitenOffen);
    auto* status = d->control<QComboBox>("ComboBoxStatus");
    QStringList items;
    for (int i = 0; i < status->count(); ++i) items << status->itemText(i);
    EXPECT_EQ(items, (QStringList{"offen", "pendent", "erledigt"}));
    EXPECT_EQ(status->currentText(), "offen");
    EXPECT_EQ(edit(d, "TextFieldRechnungsnr")->toolTip(),
              "um die Rechnung  zu versenden\nMaus für 1 Sekunde lang gedrückt halten.");
    EXPECT_EQ(edit(d, "TextFieldQuittungsnr")->toolTip(),
              "um die Quittung  zu versenden\nMaus für 1 Sekunde lang gedrückt halten.");
    EXPECT_EQ(edit(d, "TextFieldMoebelnummer")->toolTip(), "");

    QApplication::setActiveWindow(d);
    focus(d, "ComboBoxStatus");
    // The preset "offen" is cleared so that the typed "p" stands alone; completion then has to
    // supply the rest of "pendent".
    status->lineEdit()->clear();
    key(Qt::Key_P, "p");
    EXPECT_EQ(status->currentText(), "pendent");
}

TEST_F(ArticleEditTest, TabRunsThroughTheThirteenFieldsThenOkAndAbbrechen) {
    WindowArtikel* d = open(addArticle(customer));
    ASSERT_NE(d, nullptr);
    // Both larger text fields are in the list, so Tab has to move on from them as well and must
    // not be typed as a character.
    const QStringList order = {"TextFieldDatum",       "TextFieldBestelldatum", "TextFieldLieferdatum",  "ComboBoxStatus",
                               "TextFieldAuftragsnr",  "TextFieldRechnungsnr",  "TextFieldQuittungsnr",  "TextFieldMoebelnummer",
                               "TextFieldAnzahl",      "TextFieldà",            "TextFieldPreis",        "TextFieldBezeichnung",
                               "TextFieldInfo",        "PushButton1",           "PushButton2"};
    focus(d, "TextFieldDatum");
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        // The focus of the editable status box sits in its inner line edit, so the name to compare
        // is that of the parent. Any other control is compared by its own name.
        const QWidget* named = now->parentWidget() && qobject_cast<QComboBox*>(now->parentWidget()) ? now->parentWidget() : now;
        EXPECT_EQ(named->objectName(), order[i]) << "step " << i;
        key(Qt::Key_Tab, "\t");
    }
}

// Return in a single-line field must not trigger OK, although the dialog has push buttons. Escape
// has to work from a line field, a text area and the status box, each of which handles keys in its
// own way.
TEST_F(ArticleEditTest, EscapeCancelsAndReturnPressesNothing) {
    const std::int64_t id = addArticle(customer, "Bezeichnung", "'Schrank'");
    for (const char* where : {"TextFieldAnzahl", "TextFieldInfo", "ComboBoxStatus"}) {
        WindowArtikel* d = open(id);
        ASSERT_NE(d, nullptr);
        typeInto(d, "TextFieldAuftragsnr", "4711");
        focus(d, "TextFieldAnzahl");
        key(Qt::Key_Return, "\r");
        EXPECT_EQ(WindowArtikel::existing(), d) << "Return in a text field";
        focus(d, where);
        key(Qt::Key_Escape);
        EXPECT_EQ(WindowArtikel::existing(), nullptr) << where;
        EXPECT_FALSE(shell::globals().ArtikelBearbeitenOffen) << where;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same article went through all three rounds with "4711" typed in, so an edit stored by
    // any of the cancelled dialogs would show up here.
    EXPECT_TRUE(field(id, "Auftragsnr").isNull());
    EXPECT_EQ(field(id, "Bezeichnung").toString(), "Schrank");
}

TEST_F(ArticleEditTest, ReturnInATextAreaStartsALine) {
    WindowArtikel* d = open(addArticle(customer, "Info", "'Zeile'"));
    ASSERT_NE(d, nullptr);
    auto* info = d->control<QPlainTextEdit>("TextFieldInfo");
    focus(d, "TextFieldInfo");
    info->moveCursor(QTextCursor::End);
    key(Qt::Key_Return, "\r");
    // The field's text comes back with a carriage return for the new line, not a line feed.
    EXPECT_EQ(text(d, "TextFieldInfo"), "Zeile\r");
    EXPECT_EQ(WindowArtikel::existing(), d);
}

// ---- The right click

TEST_F(ArticleEditTest, WithoutASelectedRowNothingOpensAndTheFlagStays) {
    addArticle(customer);
    Artikel* w = handOver(customer, kMusterBern);
    // Both values are tried because the right click must neither set nor clear the flag when it
    // opens nothing. With one value alone, one of the two mistakes would go unseen.
    for (bool flag : {false, true}) {
        shell::globals().ArtikelBearbeitenOffen = flag;
        rightClick(w, -1);
        EXPECT_EQ(WindowArtikel::existing(), nullptr);
        EXPECT_EQ(shell::globals().ArtikelBearbeitenOffen, flag);
    }
}

// The status "warten" is not among the three list entries and still has to appear, and the
// furniture number 0 must show as "0" rather than as an empty field.
TEST_F(ArticleEditTest, TheRowFillsEveryFieldAndTheCustomerIsTheArticlesOwn) {
    const std::int64_t id = addArticle(customer,
                                       "Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum, Moebelnr, Quittungsnr, "
                                       "Rechnungsnr, Bestelldatum, Lieferdatum, Status, Info",
                                       "10001, 'Schrank', 2, 12.5, 25, '01.05.2023', 0, 30001, 20001, '02.05.2023', "
                                       "'03.05.2023', 'warten', 'rot'");
    // the customer file may have another customer chosen: it plays no part
    shell::globals().GewählterKundeText = QStringLiteral("Jemand anderes");
    // Opened with someone else chosen in the globals; the name and email expected below come from
    // the article's own customer row, the name cut to its first line.
    WindowArtikel* d = open(id);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shell::globals().ArtikelBearbeitenOffen);
    const std::pair<const char*, const char*> fields[] = {
        {"TextFieldAuftragsnr", "10001"},  {"TextFieldBezeichnung", "Schrank"}, {"TextFieldAnzahl", "2"},
        {"TextFieldà", "12.5"},            {"TextFieldPreis", "25"},           {"TextFieldDatum", "01.05.2023"},
        {"TextFieldMoebelnummer", "0"},    {"TextFieldQuittungsnr", "30001"},  {"TextFieldRechnungsnr", "20001"},
        {"TextFieldBestelldatum", "02.05.2023"}, {"TextFieldLieferdatum", "03.05.2023"},
        {"ComboBoxStatus", "warten"},      {"TextFieldInfo", "rot"},           {"LabelArtikelID", ""},
        {"TextFieldKunde", "Muster AG"},   {"TextFieldEmail", "info@muster.ch"},
    };
    for (const auto& [name, value] : fields) {
        // The article's number is known only at run time, so the table's empty entry for
        // LabelArtikelID is replaced here.
        const QString expected = QString::fromUtf8(name) == "LabelArtikelID" ? QString::number(id) : QString::fromUtf8(value);
        EXPECT_EQ(text(d, name), expected) << name;
    }
    EXPECT_EQ(d->KundenkarteiID, customer);
    EXPECT_TRUE(ui().messages.isEmpty());
}

// A date of no characters and one of two blanks both count as missing, and the field then offers
// today's date.
TEST_F(ArticleEditTest, ASecondRightClickRefillsTheOneDialog) {
    const std::int64_t first = addArticle(customer, "Bezeichnung, Datum", "'Schrank', ''");
    const std::int64_t second = addArticle(customer, "Bezeichnung, Datum", "'Tisch', '  '");
    WindowArtikel* d = open(first);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "TextFieldDatum"), QDate::currentDate().toString("dd.MM.yyyy"));
    // Stands for an edit that was not saved. The second article has no count, so the refill has to
    // empty the field and not merely skip it.
    edit(d, "TextFieldAnzahl")->setText("99");
    Artikel* w = Artikel::existing();
    rightClick(w, w->ListboxArtikel()->rowOfId(second));
    EXPECT_EQ(WindowArtikel::existing(), d);
    EXPECT_EQ(text(d, "TextFieldBezeichnung"), "Tisch");
    EXPECT_EQ(text(d, "TextFieldAnzahl"), "");
    EXPECT_EQ(text(d, "LabelArtikelID"), QString::number(second));
    EXPECT_EQ(text(d, "TextFieldDatum"), QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(ArticleEditTest, ACabinetDescriptionArrivesWrappedAFreeOneExactly) {
    const QString free = QString::fromUtf8("Tisch, Eiche\u00A0massiv,\nmit Schublade");
    const std::int64_t freeId = addArticle(customer, "Bezeichnung", "?");
    // Binding the text carries the line feed and the no-break space into the row exactly, without
    // quoting them in SQL.
    db::Statement set = db.prepare("UPDATE Artikel SET Bezeichnung = ? WHERE ID = ?");
    set.bindText(1, free).bindInt(2, freeId).run();
    const std::int64_t cabinet = addArticle(customer, "Bezeichnung, Moebelnr", "'Orvik Möbel 1breit(750), 2 Klapptüren', 17");

    WindowArtikel* d = open(freeId);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "TextFieldBezeichnung"), free);
    // OK without an edit must give back the free text character for character, so the way through
    // the text field may not normalise its line feed or no-break space.
    d->control<QPushButton>("PushButton1")->click();
    EXPECT_EQ(field(freeId, "Bezeichnung").toString(), free);

    d = open(cabinet);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "TextFieldBezeichnung"), QString::fromUtf8("Orvik Möbel 1breit(750), 2\u00A0Klapptüren"));
    d->control<QPushButton>("PushButton1")->click();
    // For the cabinet the wrapped form is what gets stored: the row began with a plain blank in "2
    // Klapptüren" and ends with a no-break space.
    EXPECT_EQ(field(cabinet, "Bezeichnung").toString(), QString::fromUtf8("Orvik Möbel 1breit(750), 2\u00A0Klapptüren"));
}

// The last item is too wide even on a line of its own. Its text is shown in one message, together
// with the comma and blank before it, and the fill then goes on: the info field and the article's
// number must still be set.
TEST_F(ArticleEditTest, ALastItemTooWideIsShownAndTheFillGoesOn) {
    const QString item = QStringLiteral("mit Schubladen, Türen und Böden in Reinweiss, Graphitschwarz, Lichtgrau");
    const QString last = QStringLiteral("Sonderanfertigung nach Mass mit verstärkten Rohren und doppelten Verbindungskugeln");
    const std::int64_t id = addArticle(customer, "Bezeichnung, Moebelnr, Info", "'" + item + ", " + last + "', 17, 'rot'");
    WindowArtikel* d = open(id);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(ui().messages.size(), 1);
    EXPECT_EQ(ui().messages[0], ", " + last);
    // The carriage return at the end marks a last item that did not fit.
    EXPECT_TRUE(text(d, "TextFieldBezeichnung").endsWith(last + "\r"));
    EXPECT_EQ(text(d, "TextFieldInfo"), "rot");
    EXPECT_EQ(text(d, "LabelArtikelID"), QString::number(id));
}

// ---- Dates

TEST_F(ArticleEditTest, DatesAreCompletedOnReturnAndWhenLeft) {
    // Taken from the clock because "5.6." gets the current year.
    const QString year = QString::number(QDate::currentDate().year());
    struct Case {
        const char* typed;
        QString onReturn;
        QString onLeaving;  // "entry": the text the field had when it was entered
    };
    // Years of other lengths are built from their last two digits in this century: 99 gives 2099,
    // and 789 gives 89 and so 2089. "5.6" without its second dot is no date. Text that cannot be
    // read is emptied by Return, while leaving the field brings back what it held on entry.
    const Case cases[] = {
        {"1.2.24", "01.02.2024", "01.02.2024"}, {"5.6.", "05.06." + year, "05.06." + year},
        {"31.12.99", "31.12.2099", "31.12.2099"}, {"5.6.789", "05.06.2089", "05.06.2089"},
        {"01.02.2024", "01.02.2024", "01.02.2024"}, {"5.6", "", "entry"},
        {"32.1.24", "", "entry"}, {"1.13.24", "", "entry"},
        {"31.02.2024", "", "entry"}, {"00.00.0000", "", "entry"},
        {"ab.cd.efgh", "", "entry"}, {"", "", "entry"},
    };
    WindowArtikel* d = open(addArticle(customer, "Datum, Bestelldatum", "'07.07.2021', '08.08.2022'"));
    ASSERT_NE(d, nullptr);
    for (const char* name : {"TextFieldDatum", "TextFieldBestelldatum"}) {
        for (const Case& c : cases) {
            // Remembered before typing, because this is the text that an unreadable date has to
            // fall back to.
            const QString entry = text(d, name);
            typeInto(d, name, QString::fromUtf8(c.typed));
            key(Qt::Key_Return, "\r");
            EXPECT_EQ(text(d, name), c.onReturn) << name << " Return " << c.typed;
            EXPECT_EQ(WindowArtikel::existing(), d);
            // Return has already changed the field, so the raw text is put in again while the
            // focus is still there. The Tab that follows then tests leaving on its own.
            edit(d, name)->setText(QString::fromUtf8(c.typed));
            key(Qt::Key_Tab, "\t");
            const QString left = c.onLeaving == "entry" ? entry : c.onLeaving;
            EXPECT_EQ(text(d, name), left) << name << " leaving " << c.typed;
            // Restores the date so that every case enters the field with the same valid text.
            edit(d, name)->setText(entry);
        }
    }
    // Completing dates changes only the dialog. OK was never pressed, so the row still has its
    // first date.
    EXPECT_TRUE(field(d->text("LabelArtikelID").toLongLong(), "Bestelldatum").toString() == "08.08.2022");
}

TEST_F(ArticleEditTest, EnteringADateFieldSelectsItsText) {
    WindowArtikel* d = open(addArticle(customer, "Lieferdatum", "'03.05.2023'"));
    ASSERT_NE(d, nullptr);
    focus(d, "TextFieldBestelldatum");
    // Enters the field by a real Tab from its neighbour, so the tab order and the selection on
    // entry work together.
    key(Qt::Key_Tab, "\t");
    EXPECT_EQ(edit(d, "TextFieldLieferdatum")->selectedText(), "03.05.2023");
    QLineEdit* lieferdatum = edit(d, "TextFieldLieferdatum");
    // The field already has the focus, so the click brings no new focus event. The selection has
    // to come from the click itself, and must still be there after the release.
    lieferdatum->deselect();
    mouse(lieferdatum, QEvent::MouseButtonPress);
    mouse(lieferdatum, QEvent::MouseButtonRelease);
    EXPECT_EQ(lieferdatum->selectedText(), "03.05.2023");
}

// ---- Price and OK

TEST_F(ArticleEditTest, LeavingTheUnitPriceComputesThePrice) {
    WindowArtikel* d = open(addArticle(customer));
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* count;
        const char* unit;
        const char* price;
        const char* shown;
    };
    // The price is count times unit price: 3 x 12.5 = 37.5, and a negative unit price is allowed.
    // A count that is no number counts as zero, so "abc" gives 0.
    const Case cases[] = {{"3", "12.5", "37.5", "37.50"}, {"2", "-10", "-20", "-20.00"}, {"abc", "12.5", "0", "0.00"}};
    QLineEdit* price = edit(d, "TextFieldPreis");
    for (const Case& c : cases) {
        typeInto(d, "TextFieldAnzahl", QString::fromUtf8(c.count));
        typeInto(d, "TextFieldà", QString::fromUtf8(c.unit));
        // Leaving the unit price is what computes. The focus moves on to the price field, which
        // shows its plain text as long as it is there.
        key(Qt::Key_Tab, "\t");
        EXPECT_EQ(text(d, "TextFieldPreis"), c.price) << c.count << " x " << c.unit;
        // without the focus the price shows in the amount form, its text unchanged
        focus(d, "TextFieldAnzahl");
        const QImage shown = price->grab().toImage();
        // The amount form exists only in the drawing, so it cannot be read from the text. The
        // field is given "37.50" as real text, and its picture must equal the one drawn from
        // "37.5".
        price->setText(QString::fromUtf8(c.shown));
        EXPECT_EQ(shown, price->grab().toImage()) << c.shown;
        // Puts the computed text back, so the next case starts from the field's real state.
        price->setText(QString::fromUtf8(c.price));
    }
}

TEST_F(ArticleEditTest, OkStoresTheRowExactlyAndReloadsTheList) {
    const std::int64_t id = addArticle(customer, "Bezeichnung", "'Schrank'");
    WindowArtikel* d = open(id);
    ASSERT_NE(d, nullptr);
    // The quotes inside the text would end an SQL literal early; they have to arrive in the row
    // unchanged.
    d->setText("TextFieldBezeichnung", "Tisch 'Eiche'");
    typeInto(d, "TextFieldAnzahl", "2");
    typeInto(d, "TextFieldà", "10");
    key(Qt::Key_Tab, "\t");  // price 20
    // The price was computed as 2 x 10 = 20 when the unit price was left. Changing the count to 5
    // afterwards must not compute it again, neither on leaving the count nor on OK.
    typeInto(d, "TextFieldAnzahl", "5");
    d->control<QComboBox>("ComboBoxStatus")->setCurrentText("warten");
    d->control<QPushButton>("PushButton1")->click();

    EXPECT_EQ(WindowArtikel::existing(), nullptr);
    EXPECT_FALSE(shell::globals().ArtikelBearbeitenOffen);
    EXPECT_EQ(field(id, "Bezeichnung").toString(), "Tisch 'Eiche'");
    EXPECT_EQ(field(id, "Status").toString(), "warten");
    EXPECT_EQ(field(id, "Anzahl").toLongLong(), 5);
    EXPECT_EQ(field(id, "Preis").toLongLong(), 20);  // the count changed afterwards keeps the old price
    // The unit price is typed as text but must be a number in the row; the whole number 10 is kept
    // as an integer, not as "10".
    EXPECT_EQ(field(id, "typeof(à)").toString(), "integer");
    Artikel* w = Artikel::existing();
    ASSERT_NE(w, nullptr);
    // The articles window stayed open, and its row shows the new text without another hand-over,
    // so OK has reloaded the list.
    EXPECT_EQ(w->ListboxArtikel()->cell(w->ListboxArtikel()->rowOfId(id), col::Bezeichnung), "Tisch 'Eiche'");
    EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(ArticleEditTest, AClosedArticlesWindowReopensReloaded) {
    const std::int64_t id = addArticle(customer, "Bezeichnung", "'Schrank'");
    WindowArtikel* d = open(id);
    ASSERT_NE(d, nullptr);
    // The dialog has to survive the closing of the window that opened it.
    Artikel::existing()->close();
    // The deletion is carried out now, so that OK really finds no articles window and has to open
    // a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Artikel::existing(), nullptr);
    d->setText("TextFieldBezeichnung", "Regal");
    d->control<QPushButton>("PushButton1")->click();
    Artikel* w = Artikel::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{id}));
    EXPECT_EQ(w->ListboxArtikel()->cell(0, col::Bezeichnung), "Regal");
}

// OK closes the dialog only after the row was stored. If the database cannot be opened or the row
// is gone, there is one message, and dialog, flag and typed text stay for another attempt.
TEST_F(ArticleEditTest, AnOkThatCannotStoreKeepsTheDialogAndItsEdits) {
    struct Case {
        const char* what;
        bool databaseThere;
        bool articleThere;
        const char* message;
    };
    const Case cases[] = {
        {"no database file", false, true, "Datenbankfehler: "},
        {"the article deleted meanwhile", true, false, " Fehler \r Der Artikel ist nicht mehr vorhanden. "},
    };
    for (const Case& c : cases) {
        testing_support::fakeUi().clear();
        // The case before may have left the path pointing to a missing file, and opening the
        // dialog needs the real one.
        shell::globals().KundenDatenbankPfad = databasePath;
        const std::int64_t id = addArticle(customer, "Bezeichnung", "'Schrank'");
        WindowArtikel* d = open(id);
        ASSERT_NE(d, nullptr);
        d->setText("TextFieldBezeichnung", "Regal");
        // The damage is done only after the dialog is filled, so it is OK that meets it and not
        // the right click.
        if (!c.databaseThere) shell::globals().KundenDatenbankPfad = dir.filePath("fehlt.sqlite");
        if (!c.articleThere) db.exec(QStringLiteral("DELETE FROM Artikel WHERE ID = %1").arg(id));
        // Emptied once more so that the count below covers only what OK reports.
        testing_support::fakeUi().clear();
        d->control<QPushButton>("PushButton1")->click();
        EXPECT_EQ(WindowArtikel::existing(), d) << c.what;
        EXPECT_TRUE(shell::globals().ArtikelBearbeitenOffen) << c.what;
        EXPECT_EQ(text(d, "TextFieldBezeichnung"), "Regal") << c.what;
        ASSERT_EQ(ui().messages.size(), 1) << c.what;
        // Only the start is compared, as the text after "Datenbankfehler: " comes from the
        // database layer.
        EXPECT_TRUE(ui().messages[0].startsWith(QString::fromUtf8(c.message))) << ui().messages[0].toStdString();
        if (c.articleThere) EXPECT_EQ(field(id, "Bezeichnung").toString(), "Schrank");
        // SQLite by default creates a file that is missing when it is opened. A failed OK must not
        // leave an empty database behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("fehlt.sqlite")));
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Closing

TEST_F(ArticleEditTest, EveryWayOfClosingClearsTheFlag) {
    const std::int64_t id = addArticle(customer);
    // Abbrechen, OK, the menu entry and the window's own close. They must end the same way, as a
    // flag left set would claim that a dialog is still open.
    const std::function<void(WindowArtikel*)> ways[] = {
        [](WindowArtikel* d) { d->control<QPushButton>("PushButton2")->click(); },
        [](WindowArtikel* d) { d->control<QPushButton>("PushButton1")->click(); },
        [](WindowArtikel* d) { shell::findMenuAction(d, "DateiSchliessen")->trigger(); },
        [](WindowArtikel* d) { d->close(); },
    };
    for (const auto& way : ways) {
        WindowArtikel* d = open(id);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(shell::globals().ArtikelBearbeitenOffen);
        way(d);
        // Checked before the deferred deletion is delivered: the flag and existing() have to
        // change with the close itself, not only once the object is destroyed.
        EXPECT_FALSE(shell::globals().ArtikelBearbeitenOffen);
        EXPECT_EQ(WindowArtikel::existing(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Press and hold

TEST_F(ArticleEditTest, HoldingTheFurnitureNumberOpensItsPartsList) {
    struct Case {
        const char* what;
        QString name;
        const char* number;
        int held;
        QString opened;  // "" nothing
    };
    // The file name is the first line of the customer's name, a blank, the number and ".pdf";
    // without a name the blank goes too. In "../x" the slash becomes an underscore, so the path
    // cannot leave the documents folder.
    const Case cases[] = {
        {"the first line of the name", kMusterBern, "17", 1000, "Muster AG 17.pdf"},
        {"no customer name", "", "17", 1000, "17.pdf"},
        {"a press of half a second", kMusterBern, "17", 500, ""},
        {"a number that names a folder stays inside", kMusterBern, "../x", 1000, "Muster AG .._x.pdf"},
    };
    for (const Case& c : cases) {
        QFile pdf(documents + c.opened);
        // An empty file will do, as it only has to exist to be handed on. The case that opens
        // nothing has no file name, so none is created.
        if (!c.opened.isEmpty()) ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        // Changed before the dialog opens, because the customer's name is read when the fields are
        // filled.
        db.exec(QStringLiteral("UPDATE Kundenkartei SET Kundenname = '%1' WHERE ID = %2").arg(c.name, QString::number(customer)));
        WindowArtikel* d = open(addArticle(customer));
        ASSERT_NE(d, nullptr);
        // Set in the field only, not in the article's row, so the hold has to work with what the
        // field shows at that moment.
        edit(d, "TextFieldMoebelnummer")->setText(QString::fromUtf8(c.number));
        testing_support::fakeUi().clear();
        hold(d, "TextFieldMoebelnummer", c.held);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(ui().launched.empty()) << c.what;
        } else {
            ASSERT_EQ(ui().launched.size(), 1u) << c.what;
            EXPECT_EQ(ui().launched[0].toLocalFile(), QFileInfo(documents + c.opened).absoluteFilePath()) << c.what;
        }
        EXPECT_TRUE(ui().messages.isEmpty()) << c.what;
        // Removed again so that no later case finds a file it did not create itself.
        if (!c.opened.isEmpty()) QFile::remove(documents + c.opened);
    }
}

// No file is created here, so the hold has to end in one message with the full path and must
// launch nothing. The path is shown with the platform's own separators.
TEST_F(ArticleEditTest, AMissingPartsListIsReported) {
    WindowArtikel* d = open(addArticle(customer, "Moebelnr", "17"));
    ASSERT_NE(d, nullptr);
    hold(d, "TextFieldMoebelnummer", 1000);
    EXPECT_TRUE(ui().launched.empty());
    ASSERT_EQ(ui().messages.size(), 1);
    EXPECT_EQ(ui().messages[0], " Fehler \r Die Stückliste „" + QDir::toNativeSeparators(documents + "Muster AG 17.pdf")
                                    + "“ kann nicht geöffnet werden. ");
}

TEST_F(ArticleEditTest, HoldingTheInvoiceNumberReadiesItsEmail) {
    // Both documents are stored with the short date "1.5.2023". The invoice's date is later
    // expected as "01.05.2023", while the receipt's stays as stored, and their file names differ
    // in the same way.
    db.exec("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, Status) VALUES ('1.5.2023', 'Muster AG', 20001, 'offen');"
            "INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr) VALUES ('1.5.2023', 'Muster AG', 30001);");
    const std::int64_t other = addCustomer("Andere GmbH", "x@andere.ch");
    // Another customer is chosen in the globals; the recipient, the greeting and the file name
    // below must still be those of the article's customer.
    shell::globals().GewählterKundeText = "Andere GmbH";
    WindowArtikel* d = open(addArticle(customer, "Rechnungsnr, Quittungsnr, Info", "20001, 30001, 'A & B'"));
    ASSERT_NE(d, nullptr);
    (void)other;
    // A known text, so that a hold that is too short can be seen to leave the clipboard alone.
    QGuiApplication::clipboard()->setText("vorher");

    hold(d, "TextFieldRechnungsnr", 500);
    EXPECT_TRUE(ui().launched.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");

    hold(d, "TextFieldRechnungsnr", 1000);
    EXPECT_EQ(text(d, "LabelRechnungsdatum"), "01.05.2023");
    const QString path = documents + "Artikel von Muster AG 01.05.2023 20001.pdf";
    // The path of the PDF goes to the clipboard as well as into the body, as the link carries only
    // a subject and a body and no attachment.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path);
    ASSERT_EQ(ui().launched.size(), 1u);
    const QUrl link = ui().launched[0];
    const QUrlQuery query(link);
    EXPECT_EQ(link.path(QUrl::FullyDecoded), "info@muster.ch");
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Rechnung vom 01.05.2023");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              "Guten Tag Herr Muster AG \r\n\r\nA & B \r\n\r\n\r\n" + path + "\r\n\r\n");
    // The info text "A & B" has an ampersand, which parts the items of a query. Unless it is
    // encoded, the body would break off there and a third item would appear.
    EXPECT_EQ(query.queryItems().size(), 2);

    // The receipt number works on its own timer and label, and adds a second link to the first.
    hold(d, "TextFieldQuittungsnr", 1000);
    EXPECT_EQ(text(d, "LabelQuittungsdatum"), "1.5.2023");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), documents + "Artikel von Muster AG 1.5.2023 30001.pdf");
    ASSERT_EQ(ui().launched.size(), 2u);
    EXPECT_EQ(QUrlQuery(ui().launched[1]).queryItemValue("subject", QUrl::FullyDecoded), "Quittung vom 1.5.2023");

    // a number without a document, "0" and an empty field
    testing_support::fakeUi().clear();
    // Only "20002" is a number that is looked up and not found, and so it gives the single message
    // expected below. "0" and the empty field mean that there is no invoice, and the hold passes
    // in silence.
    for (const char* number : {"20002", "0", ""}) {
        edit(d, "TextFieldRechnungsnr")->setText(QString::fromUtf8(number));
        hold(d, "TextFieldRechnungsnr", 1000);
    }
    EXPECT_TRUE(ui().launched.empty());
    EXPECT_EQ(ui().messages, QStringList{" Fehler \r Keine Rechnung mit der Nummer 20002 gefunden. "});
    // The failed look-ups leave the date of the last invoice found.
    EXPECT_EQ(text(d, "LabelRechnungsdatum"), "01.05.2023");
}

TEST_F(ArticleEditTest, TheTimersKeepTheirNamesAndEndWithTheDialog) {
    WindowArtikel* d = open(addArticle(customer));
    ASSERT_NE(d, nullptr);
    for (const char* name : {"TimerEMail2", "TimerEMail", "TimerEMailQuittung"}) {
        ASSERT_NE(d->timer(QString::fromUtf8(name)), nullptr) << name;
        // Filling the dialog must not start a timer; only a press in one of the fields may.
        EXPECT_FALSE(d->timer(QString::fromUtf8(name))->isArmed()) << name;
    }
    QWidget* field = d->control("TextFieldRechnungsnr");
    // A press without its release, so the timer is still running when the dialog closes.
    mouse(field, QEvent::MouseButtonPress);
    EXPECT_TRUE(clock.isRunning("TimerEMail"));
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The timer has to end with the dialog. If it fired later, its action would work on fields
    // that no longer exist, so the clock is moved well past the hold time to show that nothing is
    // launched.
    EXPECT_FALSE(clock.isRunning("TimerEMail"));
    clock.advance(2000);
    EXPECT_TRUE(ui().launched.empty());
}

}  // namespace
