// The order edit dialog through the real window: its frame and single
// instance, the filling from an order row, tab order and tooltips, the
// delivery date's button, the line price, OK and cancel, the customer e-mail.
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

#include "business/ordereditfixture.h"
#include "shell/menubars.h"

namespace {

using business::WindowAuftragsverwaltung;
using orderedittest::OrderEditTest;
using orderedittest::OrderRow;

// Counts the visible top-level windows of the dialog's class. qobject_cast yields null for windows
// of other types, and a closed dialog that still waits for its deletion is hidden and does not
// count, so 1 means a single dialog on the screen.
int openDialogs() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<WindowAuftragsverwaltung*>(w) && w->isVisible()) ++count;
    }
    return count;
}

// Sends the press and the release straight to the widget and returns after both are handled, so no
// event loop has to run. A key the target ignores travels on to its parents, which is how Escape
// in a line edit can reach the dialog.
void pressKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// ---- Frame, opening and filling

TEST_F(OrderEditTest, ARightClickOpensOneFixedDialogAndASecondRefillsIt) {
    WindowAuftragsverwaltung* d = open(OrderRow{}, 12);
    EXPECT_EQ(d->objectName(), "WindowAuftragsverwaltung");
    EXPECT_EQ(d->windowTitle(), "Auftragsverwaltung bearbeiten");
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->content()->size(), QSize(794, 474));
    // A window whose smallest and largest size are equal cannot be resized.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    // The mask holds both flags, so the test fails as soon as one of them is set.
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d->fieldText(QStringLiteral("LabelArtikelID")), "12");
    // Opening must leave no override cursor, such as a wait cursor, on the application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    OrderRow second;
    second.Kundenname = QStringLiteral("Beispiel GmbH");
    second.Bezeichnung = QStringLiteral("Regal");
    // The same pointer comes back: the second call fills the dialog that is already open, so the
    // id goes from 12 to 345 without a second window.
    EXPECT_EQ(open(second, 345), d);
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_EQ(d->fieldText(QStringLiteral("LabelArtikelID")), "345");
    EXPECT_EQ(d->fieldText(QStringLiteral("TextFieldBezeichnung")), "Regal");
    EXPECT_EQ(d->fieldText(QStringLiteral("TextFieldKunde")), "Beispiel GmbH");

    // the file menu's "Schliessen" ends it; the next right click builds a new one
    shell::findMenuAction(d, QStringLiteral("DateiSchliessen"))->trigger();
    // A deletion requested with deleteLater waits for an event loop, and the test runs none.
    // Delivering the pending deletions here makes the dialog really go away; d must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), nullptr);
    EXPECT_EQ(openDialogs(), 0);
    // Compared with null and not with the old d, because a new object may be given the address of
    // the deleted one.
    EXPECT_NE(open(OrderRow{}, 12), nullptr);
    EXPECT_EQ(openDialogs(), 1);
}

TEST_F(OrderEditTest, EveryFieldShowsItsCellOfTheRow) {
    OrderRow row;
    // Mixes both kinds of line break: fieldText is expected to hand back \r for either, so
    // "A\nB\rC" reads as "A\rB\rC", and the first line "A" lands in TextFieldKunde.
    row.Kundenname = QStringLiteral("A\nB\rC");
    row.Status = QStringLiteral("warten");  // no entry of the box
    // These long texts must come back uncut. They also give the cursor check below its sense:
    // QLineEdit::setText leaves the cursor at the end, so a field narrower than its text would
    // show the tail unless the cursor is moved back to 0.
    row.Adresse = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
    row.Email = QStringLiteral("hans.niemann@schreinerei-mueller-luedenscheidt.ch");
    row.Bezeichnung = QStringLiteral("1 Orvik Möbel 42 4breit(750,750,500,500), 6hoch(350,350,350,250,250,250), 350mm tief");
    WindowAuftragsverwaltung* d = open(row, 7);
    struct Case {
        const char* control;
        QString text;
    };
    // Pairs each control with the text it must show. The two date labels and the total label have
    // no cell in the row, so they are expected to keep their own words, such as "Rechnungsdatum";
    // the e-mail tests use that word to see that no date was filled in.
    const Case cases[] = {
        {"TextFieldAuftragsnr", row.Auftragsnr},     {"TextFieldKundenname", QStringLiteral("A\rB\rC")},
        {"TextFieldAdresse", row.Adresse},           {"TextFieldPostleitzahl", row.Postleitzahl},
        {"TextFieldOrt", row.Ort},                   {"TextFieldTelefon", row.Telefon},
        {"TextFieldBezeichnung", row.Bezeichnung},   {"TextFieldAnzahl", row.Anzahl},
        {"TextFieldà", row.à},                       {"TextFieldPreis", row.Preis},
        {"TextFieldDatum", row.Datum},               {"TextFieldMoebelnummer", row.Moebelnr},
        {"TextFieldQuittungsnr", row.Quittungsnr},   {"TextFieldRechnungsnr", row.Rechnungsnr},
        {"TextFieldBestelldatum", row.Bestelldatum}, {"TextFieldLieferdatum", row.Lieferdatum},
        {"ComboBoxStatus", row.Status},              {"TextFieldInfo", row.Info},
        {"TextFieldEmail", row.Email},               {"LabelArtikelID", QStringLiteral("7")},
        {"TextFieldKunde", QStringLiteral("A")},     {"LabelRechnungsdatum", QStringLiteral("Rechnungsdatum")},
        {"LabelQuittungsdatum", QStringLiteral("Quittungsdatum")}, {"LabelTotalPreis", QStringLiteral("TotalPreis")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d->fieldText(QString::fromUtf8(c.control)), c.text) << c.control;
        // a filled field shows its first characters (the focused date field
        // selects its text whole, as on every focus gain)
        auto* line = qobject_cast<QLineEdit*>(d->control(QString::fromUtf8(c.control)));
        // The cast leaves line null for the labels, the combo box and the multi-line fields, which
        // have no such cursor to compare.
        if (line && line != d->focusWidget()) EXPECT_EQ(line->cursorPosition(), 0) << c.control;
    }

    // the customer block is shown, not edited
    for (const char* name : {"TextFieldAdresse", "TextFieldPostleitzahl", "TextFieldOrt", "TextFieldTelefon",
                             "TextFieldEmail"})
        EXPECT_TRUE(field(d, name)->isReadOnly()) << name;
    // The customer name can have several lines and sits in a QPlainTextEdit, so it is checked
    // apart from the line edits above.
    EXPECT_TRUE(d->control<QPlainTextEdit>(QStringLiteral("TextFieldKundenname"))->isReadOnly());

    // the value holders are real widgets below the visible area
    for (const char* name : {"LabelArtikelID", "LabelRechnungsdatum", "LabelQuittungsdatum", "LabelTotalPreis",
                             "TextFieldKunde"}) {
        QWidget* holder = d->control(QString::fromUtf8(name));
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_TRUE(holder->isVisibleTo(d)) << name;
        // The holders are not hidden, yet their geometry must lie wholly outside the 794 x 474
        // content rectangle, so the user never sees them while fieldText can still read them.
        EXPECT_FALSE(d->content()->rect().intersects(holder->geometry())) << name;
    }
}

// The dialog stays open between the rounds, so each one also proves that the previous line is
// replaced: after "A", the name "\rNachname" starts with its break and must leave the line empty,
// not "A". Either kind of break ends the first line.
TEST_F(OrderEditTest, TheCustomerLineIsTheNamesFirstLineAtEveryFilling) {
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"Bürobau AG\rEinkauf", "Bürobau AG"}, {"A\rB\rC", "A"}, {"\rNachname", ""},
        {"Muster\nHans", "Muster"},           {"Einzeilig", "Einzeilig"}, {"", ""},
    };
    for (const auto& c : cases) {
        OrderRow row;
        row.Kundenname = QString::fromUtf8(c.name);
        WindowAuftragsverwaltung* d = open(row, 1);
        EXPECT_EQ(d->fieldText(QStringLiteral("TextFieldKunde")), QString::fromUtf8(c.line)) << c.name;
    }
}

TEST_F(OrderEditTest, TooltipsAreComposedOnceWhenTheDialogOpens) {
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    // The one second named here is the limit that the press and hold tests check: 999 ms do
    // nothing, 1000 ms act.
    const QString hold = QStringLiteral("\nMaus für 1 Sekunde lang gedrückt halten.");
    // The two spaces before "zu" belong to the expected text and must stay as they are.
    EXPECT_EQ(field(d, "TextFieldRechnungsnr")->toolTip(), QStringLiteral("um die Rechnung  zu versenden") + hold);
    EXPECT_EQ(field(d, "TextFieldQuittungsnr")->toolTip(), QStringLiteral("um die Quittung  zu versenden") + hold);
    EXPECT_EQ(field(d, "TextFieldTelefon")->toolTip(), "Bitte Datum eingeben");
    EXPECT_EQ(d->control(QStringLiteral("TextFieldBezeichnung"))->toolTip(), "Bitte Kundenname eingeben");
    EXPECT_EQ(d->control(QStringLiteral("ComboBoxStatus"))->toolTip(), "Bitte Status auswählen");
}

TEST_F(OrderEditTest, TabRunsThroughTheHeaderTheArticleTheCustomerAndTheButtons) {
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    // The calendar button can end this list only because the default row's delivery date
    // "05.11.2024" has ten characters and enables it. A disabled button takes no focus, so a row
    // without that date would make the chain one stop shorter.
    const QStringList expected = {
        "TextFieldDatum",  "TextFieldBestelldatum", "TextFieldLieferdatum", "TextFieldAuftragsnr",
        "TextFieldRechnungsnr", "TextFieldQuittungsnr", "TextFieldMoebelnummer", "ComboBoxStatus",
        "TextFieldBezeichnung", "TextFieldAnzahl", "TextFieldà", "TextFieldPreis", "TextFieldInfo",
        "TextFieldKundenname", "TextFieldAdresse", "TextFieldPostleitzahl", "TextFieldOrt", "TextFieldTelefon",
        "TextFieldEmail", "PushButton1", "PushButton2", "PushButtonKalenderExport",
    };
    QWidget* first = d->control(expected.first());
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(first->hasFocus());
    QStringList visited = {first->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        // Each Tab goes to the widget that has the focus now, so a wrong stop shifts the rest of
        // the list. The test compares the whole list at the end and shows the order actually
        // taken.
        pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        while (now && now->objectName().isEmpty()) now = now->parentWidget();  // a combo box's own field
        // A lost focus is recorded as an empty name instead of stopping the loop, so it appears as
        // a gap in the comparison.
        visited << (now ? now->objectName() : QString());
    }
    EXPECT_EQ(visited, expected);
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);  // the hidden customer line takes no focus
}

TEST_F(OrderEditTest, OnlyATenCharacterDeliveryDateEnablesTheCalendarExport) {
    // The rule is the length alone, not a valid date: "abcdefghij" enables the button, "5.11.2024"
    // with nine characters does not. "ä.ö.ü.2024" has ten characters but 13 bytes in UTF-8, so it
    // fails if bytes are counted.
    const struct {
        const char* date;
        bool enabled;
    } cases[] = {
        {"05.11.2024", true}, {"5.11.2024", false}, {"05.11.20245", false}, {"abcdefghij", true},
        {"ä.ö.ü.2024", true}, {"", false},          {"05.11.", false},
    };
    OrderRow row;
    // Starts without a delivery date, so the button is seen disabled before the first text is set.
    row.Lieferdatum.clear();
    WindowAuftragsverwaltung* d = open(row, 1);
    QWidget* button = d->control(QStringLiteral("PushButtonKalenderExport"));
    EXPECT_FALSE(button->isEnabled());
    for (const auto& c : cases) {
        field(d, "TextFieldLieferdatum")->setText(QString::fromUtf8(c.date));
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.date;
    }
    row.Lieferdatum = QStringLiteral("24.12.2025");
    // The last case left the button disabled, so it is this refill that must enable it again. The
    // button pointer stays valid because the dialog is reused, not rebuilt.
    open(row, 1);
    EXPECT_TRUE(button->isEnabled());
}

// ---- Line price

TEST_F(OrderEditTest, LeavingTheUnitPriceSetsThePlainLinePrice) {
    // A missing or unreadable factor gives "0", and a negative price is allowed. The result is
    // plain text: 3 x 0.1 is 0.30000000000000004 as a double but must read "0.3", and "1'234.50"
    // loses its apostrophe and closing zero, so 3 x 1234.5 gives "3703.5".
    const struct {
        const char* count;
        const char* unitPrice;
        const char* price;
    } cases[] = {
        {"3", "12.5", "37.5"}, {"", "12.5", "0"}, {"3", "", "0"}, {"2", "-10", "-20"}, {"abc", "5", "0"},
        {"3", "0.1", "0.3"}, {"7", "19.99", "139.93"}, {"3", "1'234.50", "3703.5"},
    };
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    QLineEdit* unitPrice = field(d, "TextFieldà");
    for (const auto& c : cases) {
        // The count has to be in place before the focus leaves the unit price, because that is the
        // moment the product is formed.
        field(d, "TextFieldAnzahl")->setText(QString::fromUtf8(c.count));
        unitPrice->setFocus(Qt::MouseFocusReason);
        unitPrice->setText(QString::fromUtf8(c.unitPrice));
        // Moving the focus away is the trigger for the calculation; without this step the price
        // field would still show the result of the round before.
        field(d, "TextFieldAnzahl")->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(field(d, "TextFieldPreis")->text(), QString::fromUtf8(c.price)) << c.count << " x " << c.unitPrice;
    }
    // a count changed afterwards leaves the price as it was
    field(d, "TextFieldAnzahl")->setText(QStringLiteral("5"));
    // 5 x 1234.5 would be 6172.5; the old product of 3 shows that a new count alone calculates
    // nothing.
    EXPECT_EQ(field(d, "TextFieldPreis")->text(), "3703.5");
}

// ---- OK and cancel

TEST_F(OrderEditTest, OkStoresTheThirteenTextsOfTheRowAndCloses) {
    OrderRow row;
    const std::int64_t customer = addCustomerOf(row);
    const std::int64_t id = addArticleOf(customer, row);
    // A second article with the same contents, to show below that OK changes the row with the
    // dialog's id and not its twin.
    const std::int64_t other = addArticleOf(customer, row);
    WindowAuftragsverwaltung* d = open(row, id);

    // The stored text equals the typed one except for the unit price, where "1'240.50" becomes
    // "1240.5". Quotes must survive the SQL, line breaks stay as typed, and "warten" is stored
    // though the status box has no such entry. The price 2481 is 2 x 1240.5, so it agrees with the
    // other two values.
    const struct {
        const char* control;
        const char* column;
        const char* typed;
        const char* storedAs;
    } edits[] = {
        {"TextFieldAuftragsnr", "Auftragsnr", "20002", "20002"},
        {"TextFieldBezeichnung", "Bezeichnung", "Tisch 'Eiche'\nmit Schublade", "Tisch 'Eiche'\nmit Schublade"},
        {"TextFieldAnzahl", "Anzahl", "2", "2"},
        {"TextFieldà", "à", "1'240.50", "1240.5"},
        {"TextFieldPreis", "Preis", "2481", "2481"},
        {"TextFieldDatum", "Datum", "15.03.2024", "15.03.2024"},
        {"TextFieldMoebelnummer", "Moebelnr", "58", "58"},
        {"TextFieldQuittungsnr", "Quittungsnr", "30018", "30018"},
        {"TextFieldRechnungsnr", "Rechnungsnr", "", ""},
        {"TextFieldBestelldatum", "Bestelldatum", "02.03.2024", "02.03.2024"},
        {"TextFieldLieferdatum", "Lieferdatum", "06.11.2024", "06.11.2024"},
        {"ComboBoxStatus", "Status", "warten", "warten"},
        {"TextFieldInfo", "Info", "Korpus weiss\rFront 'rot'", "Korpus weiss\rFront 'rot'"},
    };
    // Both lists grow together, so one query through stored() can be compared position by
    // position.
    QStringList columns;
    QStringList expected;
    for (const auto& e : edits) {
        d->setFieldText(QString::fromUtf8(e.control), QString::fromUtf8(e.typed));
        columns << QString::fromUtf8(e.column);
        expected << QString::fromUtf8(e.storedAs);
    }
    const QStringList customerBefore = {row.Kundenname, row.Adresse, row.Postleitzahl, row.Ort, row.Telefon, row.Email};
    // setFieldText gets past the field's read-only state, which stops typing only. The changed
    // address must still not reach the customer's record, as the comparison at the end shows.
    d->setFieldText(QStringLiteral("TextFieldAdresse"), QStringLiteral("Nebenstrasse 9"));

    d->control<QPushButton>(QStringLiteral("PushButton1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty()) << testing_support::fakeUi().messages.join("|").toStdString();
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), nullptr);
    EXPECT_EQ(stored(id, columns), expected);
    EXPECT_EQ(stored(id, {QStringLiteral("KundenkarteiID")}), QStringList{QString::number(customer)});
    EXPECT_EQ(stored(other, {QStringLiteral("Auftragsnr"), QStringLiteral("Bezeichnung")}),
              (QStringList{row.Auftragsnr, row.Bezeichnung}));
    // stored() reads from Artikel, so the customer's row needs a query of its own. Parameters are
    // numbered from 1 and result columns from 0.
    db::Statement customerRow = db.prepare(QStringLiteral(
        "SELECT Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email FROM Kundenkartei WHERE ID = ?"));
    customerRow.bindInt(1, customer);
    ASSERT_TRUE(customerRow.step());
    QStringList customerAfter;
    for (int c = 0; c < 6; ++c) customerAfter << customerRow.text(c);
    EXPECT_EQ(customerAfter, customerBefore);
}

TEST_F(OrderEditTest, CancelEscapeAndCloseWriteNothingAndReturnPressesNoButton) {
    OrderRow row;
    const std::int64_t id = addArticleOf(addCustomerOf(row), row);
    // One round: open on the stored row, change the count to 99, leave in the given way, then
    // deliver the pending deletion so that the next round starts with a new dialog.
    const auto editAndLeave = [&](const std::function<void(WindowAuftragsverwaltung*)>& leave) {
        WindowAuftragsverwaltung* d = open(row, id);
        field(d, "TextFieldAnzahl")->setText(QStringLiteral("99"));
        leave(d);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    editAndLeave([](WindowAuftragsverwaltung* d) {
        field(d, "TextFieldAnzahl")->setFocus();
        pressKey(field(d, "TextFieldAnzahl"), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(WindowAuftragsverwaltung::existing(), d);  // Return is no "OK"
        // pressKey still sends the key release after the press has closed the dialog, so the
        // dialog must live until the deletions are delivered in editAndLeave.
        pressKey(field(d, "TextFieldAnzahl"), Qt::Key_Escape);
    });
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), nullptr);
    editAndLeave([](WindowAuftragsverwaltung* d) { d->control<QPushButton>(QStringLiteral("PushButton2"))->click(); });
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), nullptr);
    editAndLeave([](WindowAuftragsverwaltung* d) { d->close(); });

    // Checked once for the three ways of leaving: had one of them saved, the count would read 99
    // instead of the row's 3.
    EXPECT_EQ(stored(id, {QStringLiteral("Anzahl")}), QStringList{row.Anzahl});
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(OrderEditTest, AnOkThatCannotSaveSaysWhyAndKeepsTheEdits) {
    OrderRow row;
    const std::int64_t id = addArticleOf(addCustomerOf(row), row);
    // The cases build on each other and must keep their order: the second drops the trigger that
    // the first created. Its UPDATE then finds no row, which is no SQL error, so it has a message
    // of its own. The third points the database path at a file that is not there.
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    } cases[] = {
        {"a locked table",
         [this] {
             db.exec(QStringLiteral("CREATE TRIGGER Gesperrt BEFORE UPDATE ON Artikel "
                                    "BEGIN SELECT RAISE(ABORT, 'Artikel gesperrt'); END"));
         },
         "Datenbankfehler: Artikel gesperrt"},
        {"a deleted row", [this] { db.exec(QStringLiteral("DROP TRIGGER Gesperrt; DELETE FROM Artikel")); },
         " Fehler \r Der Artikel ist nicht mehr vorhanden. "},
        {"no database file",
         [this] { shell::globals().KundenDatenbankPfad = dir.filePath(QStringLiteral("fehlt.sqlite")); },
         "Datenbankfehler: "},
    };
    for (const auto& c : cases) {
        testing_support::fakeUi().clear();
        // Opened before the failure is arranged, so that only the saving meets it. From the second
        // round on this refills the dialog that the failed OK left open, and the edits are made
        // anew.
        WindowAuftragsverwaltung* d = open(row, id);
        c.arrange();
        field(d, "TextFieldAnzahl")->setText(QStringLiteral("4"));
        d->setFieldText(QStringLiteral("TextFieldInfo"), QStringLiteral("neu\rzweite Zeile"));
        d->control<QPushButton>(QStringLiteral("PushButton1"))->click();
        // If the failed OK had asked for the dialog's deletion, it would happen here, before the
        // check that the dialog still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(testing_support::fakeUi().messages.size(), 1) << c.what;
        // Only the beginning is compared, which leaves the database's own wording open in the last
        // case.
        EXPECT_TRUE(testing_support::fakeUi().messages.first().startsWith(QString::fromUtf8(c.message)))
            << c.what << ": " << testing_support::fakeUi().messages.first().toStdString();
        ASSERT_EQ(WindowAuftragsverwaltung::existing(), d) << c.what;
        EXPECT_EQ(d->fieldText(QStringLiteral("TextFieldAnzahl")), "4");
        EXPECT_EQ(d->fieldText(QStringLiteral("TextFieldInfo")), "neu\rzweite Zeile");
    }
    // stored() returns an empty list when the id has no row, so this shows that OK did not insert
    // the deleted article again.
    EXPECT_TRUE(stored(id, {QStringLiteral("Anzahl")}).isEmpty());  // deleted, never rewritten
}

// ---- The customer e-mail

TEST_F(OrderEditTest, ARightClickOnTheEmailFieldWritesToTheCustomer) {
    OrderRow row;
    // The "&" and the line break must be encoded in the link. A bare "&" would split the subject,
    // giving three query items instead of the two counted below.
    row.Bezeichnung = QStringLiteral("Schrank & Regal\nweiss");
    row.Info = QStringLiteral("Lieferung\rab 8 Uhr");
    WindowAuftragsverwaltung* d = open(row, 1);
    QLineEdit* email = field(d, "TextFieldEmail");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), email->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(email, &event);

    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    const QUrl link = testing_support::fakeUi().launched.front();
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(QUrl::FullyDecoded), "info@buerobau.ch");
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), row.Bezeichnung);
    // The greeting takes the first line of the name, without "Einkauf", and the \r inside the info
    // text becomes \r\n as mail text needs.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              "Guten Tag Herr Bürobau AG \r\n\r\nLieferung\r\nab 8 Uhr \r\n\r\n\r\n\r\n");
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu of its own
}

}  // namespace

namespace {

// ---- Date fields

TEST_F(OrderEditTest, DateFieldsCompleteOnReturnAndOnLeaving) {
    const QString year = QString::number(QDate::currentDate().year());
    // Two-digit years fall in the 2000s, so "7.8.99" becomes 2099. "5.3" lacks its second dot and
    // April has no 31st: Return empties such a field, while leaving it brings back the earlier
    // date.
    const struct {
        const char* typed;
        const char* afterReturn;   // "*": with the current year
        const char* afterLeaving;  // "=": the text the field had when it got the focus
    } cases[] = {
        {"5.3.", "05.03.*", "05.03.*"},          {"15.03.24", "15.03.2024", "15.03.2024"},
        {"7.8.99", "07.08.2099", "07.08.2099"},  {"24.12.2025", "24.12.2025", "24.12.2025"},
        {"5.3", "", "="},                        {"31.4.2026", "", "="},
        {"32.1.2024", "", "="},                  {"1.13.2024", "", "="},
        {"", "", "="},
    };
    const auto expected = [&year](const char* text, const QString& atFocus) {
        QString t = QString::fromUtf8(text);
        if (t == QLatin1String("=")) return atFocus;
        return t.replace(QLatin1Char('*'), year);
    };
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    QWidget* elsewhere = d->control(QStringLiteral("TextFieldAuftragsnr"));
    // Takes the focus off the date fields first; a field that already had it would not notice the
    // setFocus below as a focus gain.
    elsewhere->setFocus(Qt::MouseFocusReason);
    for (const char* name : {"TextFieldDatum", "TextFieldBestelldatum", "TextFieldLieferdatum"}) {
        QLineEdit* date = field(d, name);
        for (const auto& c : cases) {
            // The text must be set before the focus arrives, because the focus gain copies it to
            // TempStandardDate, the value restored later.
            date->setText(QStringLiteral("01.02.2024"));
            date->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(d->TempStandardDate, "01.02.2024");
            EXPECT_EQ(date->selectedText(), "01.02.2024");
            date->setText(QString::fromUtf8(c.typed));
            pressKey(date, Qt::Key_Return, QStringLiteral("\r"));
            EXPECT_EQ(date->text(), expected(c.afterReturn, {})) << name << " " << c.typed;
            // Return has changed the text, so the input is typed again for the second check. The
            // remembered date must have survived the Return.
            date->setText(QString::fromUtf8(c.typed));
            elsewhere->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(date->text(), expected(c.afterLeaving, QStringLiteral("01.02.2024"))) << name << " " << c.typed;
        }
    }
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), d);  // Return in a date field is no "OK"
}

// ---- Press and hold

TEST_F(OrderEditTest, HoldingTheReceiptNumberReadiesItsEmailWithThePdfPath) {
    // The receipt is found by its number 30017. Its customer name 'x' differs from the row's on
    // purpose: the file name expected below carries "Bürobau AG".
    db.exec(QStringLiteral("INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr) VALUES ('14.03.2024', 'x', 30017)"));
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    // A marker text, so that an untouched clipboard can be told from one that received the path.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    // The hold runs on the manual clock, so the limit is tested to the millisecond without real
    // waiting.
    hold(d, "TextFieldQuittungsnr", 999);
    EXPECT_TRUE(testing_support::fakeUi().launched.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");

    hold(d, "TextFieldQuittungsnr", 1000);
    const QString path = documents + QStringLiteral("Artikel von Bürobau AG 14.03.2024 30017.pdf");
    EXPECT_EQ(d->fieldText(QStringLiteral("LabelQuittungsdatum")), "14.03.2024");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path);
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    const QUrl link = testing_support::fakeUi().launched.front();
    const QUrlQuery query(link);
    EXPECT_EQ(link.path(QUrl::FullyDecoded), "info@buerobau.ch");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Quittung vom 14.03.2024");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              "Guten Tag Herr Bürobau AG \r\n\r\nKorpus weiss \r\n\r\n\r\n" + path + "\r\n\r\n");
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(OrderEditTest, HoldingTheInvoiceNumberCompletesTheStoredDate) {
    // The date is stored in its short form; label, file name and subject must all show it
    // completed, "5.3.24" as "05.03.2024".
    db.exec(QStringLiteral("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, Status) VALUES ('5.3.24', 'x', 20005, 'offen')"));
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    hold(d, "TextFieldRechnungsnr", 1000);
    EXPECT_EQ(d->fieldText(QStringLiteral("LabelRechnungsdatum")), "05.03.2024");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), documents + "Artikel von Bürobau AG 05.03.2024 20005.pdf");
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    EXPECT_EQ(QUrlQuery(testing_support::fakeUi().launched.front()).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              "Rechnung vom 05.03.2024");
}

TEST_F(OrderEditTest, ADocumentEmailThatCannotBeReadiedSaysWhyAndOpensNothing) {
    // Numbers stopped by the guard cause no message at all: " 20005" is ignored for its leading
    // space although invoice 20005 exists. "00" gets through and fails in the lookup instead.
    const struct {
        const char* number;
        bool missingDatabase;
        const char* message;  // "" none
    } cases[] = {
        {"00", false, " Fehler \r Keine Rechnung mit der Nummer 00 gefunden. "},  // past the guard, looked up
        {"20006", false, " Fehler \r Keine Rechnung mit der Nummer 20006 gefunden. "},
        {"0", false, ""},
        {" 20005", false, ""},
        {"", false, ""},
        {"20005", true, "Datenbankfehler: "},
    };
    db.exec(QStringLiteral("INSERT INTO Rechnungen (Datum, Kundenname, Rechnungsnr, Status) VALUES ('5.3.24', 'x', 20005, 'offen')"));
    for (const auto& c : cases) {
        testing_support::fakeUi().clear();
        // Set anew in each round and before the hold, so that only the case that asks for it runs
        // without a database.
        shell::globals().KundenDatenbankPfad = c.missingDatabase ? dir.filePath(QStringLiteral("fehlt.sqlite")) : databasePath;
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        OrderRow row;
        row.Rechnungsnr = QString::fromUtf8(c.number);
        WindowAuftragsverwaltung* d = open(row, 1);
        hold(d, "TextFieldRechnungsnr", 1000);
        EXPECT_TRUE(testing_support::fakeUi().launched.empty()) << c.number;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher") << c.number;
        EXPECT_EQ(d->fieldText(QStringLiteral("LabelRechnungsdatum")), "Rechnungsdatum") << c.number;
        if (*c.message) {
            ASSERT_EQ(testing_support::fakeUi().messages.size(), 1) << c.number;
            EXPECT_TRUE(testing_support::fakeUi().messages.first().startsWith(QString::fromUtf8(c.message)))
                << c.number << ": " << testing_support::fakeUi().messages.first().toStdString();
        } else {
            EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty()) << c.number;
        }
    }
}

TEST_F(OrderEditTest, HoldingTheFurnitureNumberOpensTheRowsPartsListOnce) {
    // An empty file is enough, since the test looks at which path is launched. The name is made of
    // the first line of the customer's name and the furniture number.
    QFile pdf(documents + QStringLiteral("Bürobau AG 57.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    WindowAuftragsverwaltung* d = open(OrderRow{}, 1);
    field(d, "TextFieldMoebelnummer")->setText(QStringLiteral("58"));  // typed, not saved: the row's number counts

    hold(d, "TextFieldMoebelnummer", 500);
    EXPECT_TRUE(testing_support::fakeUi().launched.empty());
    hold(d, "TextFieldMoebelnummer", 1000);
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().launched.front().toLocalFile(), QFileInfo(pdf).absoluteFilePath());
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());

    // Refilling the open dialog must also replace the number used for the parts list. No file was
    // made for 99, so the hold reports the path it tried and launches nothing.
    OrderRow other;
    other.Moebelnr = QStringLiteral("99");
    open(other, 2);
    testing_support::fakeUi().clear();
    hold(d, "TextFieldMoebelnummer", 1000);
    EXPECT_TRUE(testing_support::fakeUi().launched.empty());
    EXPECT_EQ(testing_support::fakeUi().messages,
              QStringList{" Fehler \r Die Stückliste „" + QDir::toNativeSeparators(documents + "Bürobau AG 99.pdf")
                          + "“ kann nicht geöffnet werden. "});
}

}  // namespace
