// The order edit dialog with the order list: the right click that opens and
// fills it, OK reloading the list, the dialog's actions on its own row
// whatever the list selects, and its calendar export.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>

#include "business/ordereditfixture.h"
#include "business/orderlistwindow.h"

namespace {

namespace col = business::order_column;
using business::Auftragsverwaltung;
using business::WindowAuftragsverwaltung;

class OrderEditListTest : public orderedittest::OrderEditTest {
protected:
    // A right click on the list row (selecting it first, as the click does).
    static WindowAuftragsverwaltung* rightClick(Auftragsverwaltung* w, int row) {
        // The click position is given in viewport coordinates. For a row it is the centre of its
        // cell in column 1; a negative row leaves the selection alone and uses a fixed point
        // instead.
        platform::EditableList* list = w->ListboxArtikel();
        if (row >= 0) list->setSelectedRow(row);
        const QPoint at = row >= 0 ? list->visualRect(list->model()->index(row, 1)).center() : QPoint(5, 300);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        // sendEvent returns only after the handlers have run, so the dialog, if the click opened
        // one, can be looked up in the next statement.
        QApplication::sendEvent(list->viewport(), &menu);
        return WindowAuftragsverwaltung::existing();
    }

    static const testing_support::FakeUi& ui() { return testing_support::fakeUi(); }
};

TEST_F(OrderEditListTest, ARightClickFillsTheDialogFromTheSelectedRowOnly) {
    const std::int64_t customer = addCustomer("Bürobau AG\nEinkauf", "Zürich", "info@buerobau.ch");
    const std::int64_t id = addOrderRow(customer, "Auftragsnr, Bezeichnung, Lieferdatum", "10000, 'Schrank', '05.11.2024'");
    Auftragsverwaltung* w = opened();
    // Without a selected row the right click must open no dialog, and existing() then gives a null
    // pointer. The second click below selects row 0 first and gets the window.
    w->ListboxArtikel()->setSelectedRow(-1);
    EXPECT_EQ(rightClick(w, -1), nullptr);

    WindowAuftragsverwaltung* d = rightClick(w, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->fieldText("LabelArtikelID"), QString::number(id));
    // The customer was added with a line feed in the name. This field gives the whole name with a
    // carriage return in its place, while TextFieldKunde holds the first line only, "Bürobau AG".
    EXPECT_EQ(d->fieldText("TextFieldKundenname"), "Bürobau AG\rEinkauf");
    EXPECT_EQ(d->fieldText("TextFieldKunde"), "Bürobau AG");
    EXPECT_EQ(d->fieldText("TextFieldOrt"), "Zürich");
    EXPECT_EQ(d->fieldText("TextFieldEmail"), "info@buerobau.ch");
    EXPECT_EQ(d->fieldText("TextFieldBezeichnung"), "Schrank");
    EXPECT_TRUE(d->control("PushButtonKalenderExport")->isEnabled());
    EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(OrderEditListTest, OkReloadsTheListOpenOrClosed) {
    const std::int64_t customer = addCustomer("Bürobau AG");
    const std::int64_t id = addOrderRow(customer, "Auftragsnr, Bezeichnung", "10000, 'Schrank'");
    Auftragsverwaltung* w = opened();
    WindowAuftragsverwaltung* d = rightClick(w, 0);
    ASSERT_NE(d, nullptr);
    d->setFieldText("TextFieldBezeichnung", "Regal 'Eiche'");
    d->control<QPushButton>("PushButton1")->click();
    // No event loop runs inside the test, so a deletion posted by closing a window is carried out
    // here. Without this line the dialog could still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowAuftragsverwaltung::existing(), nullptr);
    ASSERT_EQ(w->ListboxArtikel()->rowCount(), 1);
    // The quotes in the new text must come back unchanged after being written and loaded again.
    EXPECT_EQ(w->ListboxArtikel()->cell(0, col::Bezeichnung), "Regal 'Eiche'");

    // closed meanwhile: OK opens it again, loaded
    d = rightClick(w, 0);
    ASSERT_NE(d, nullptr);
    // The dialog has to outlive the list it was opened from. After the deletions below w must not
    // be used again; the list that OK opens is fetched anew through existing().
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Auftragsverwaltung::existing(), nullptr);
    d->setFieldText("TextFieldBezeichnung", "Tisch");
    d->control<QPushButton>("PushButton1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Auftragsverwaltung* reopened = Auftragsverwaltung::existing();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isVisible());
    ASSERT_EQ(reopened->ListboxArtikel()->rowCount(), 1);
    EXPECT_EQ(reopened->ListboxArtikel()->cell(0, col::Bezeichnung), "Tisch");
    // Reads the row from the database itself, so the new text is known to be stored and not merely
    // shown.
    EXPECT_EQ(stored(id, {QStringLiteral("Bezeichnung")}), QStringList{"Tisch"});
    EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(OrderEditListTest, TheDialogsActionsUseItsOwnRowWhateverTheListSelects) {
    const std::int64_t buerobau = addCustomer("Bürobau AG\rEinkauf", "", "info@buerobau.ch");
    const std::int64_t andere = addCustomer("Andere GmbH", "", "x@andere.ch");
    addOrderRow(buerobau, "Auftragsnr, Bestelldatum, Moebelnr, Quittungsnr, Info", "10000, '01.01.2024', 57, 30017, 'Korpus weiss'");
    addOrderRow(andere, "Auftragsnr, Bestelldatum, Moebelnr, Quittungsnr", "10001, '02.01.2024', 58, 30017");
    db.exec("INSERT INTO Quittungen (Datum, Kundenname, Quittungsnr) VALUES ('14.03.2024', 'x', 30017)");
    const QString furniture = document("Bürobau AG 57.pdf");
    // The other customer's document exists too, so a mix-up would launch the wrong path instead of
    // just failing to find a file.
    document("Andere GmbH 58.pdf");
    Auftragsverwaltung* w = opened();
    ASSERT_EQ(w->ListboxArtikel()->cell(0, col::Moebelnr), "57");
    WindowAuftragsverwaltung* d = rightClick(w, 0);
    ASSERT_NE(d, nullptr);
    // The selection moves only after the dialog was filled from row 0. From here on the list
    // points at order 10001 and the dialog at order 10000.
    w->ListboxArtikel()->setSelectedRow(1);

    hold(d, "TextFieldMoebelnummer", 1000);
    ASSERT_EQ(ui().launched.size(), 1u);
    EXPECT_EQ(ui().launched[0].toLocalFile(), QFileInfo(furniture).absoluteFilePath());

    hold(d, "TextFieldQuittungsnr", 1000);
    ASSERT_EQ(ui().launched.size(), 2u);
    // The path is put together from the first line of the dialog's customer name, the date
    // 14.03.2024 stored with the receipt, and its number. The name 'x' in the receipt's own record
    // does not appear in it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), documents + "Artikel von Bürobau AG 14.03.2024 30017.pdf");
    EXPECT_EQ(ui().launched[1].path(QUrl::FullyDecoded), "info@buerobau.ch");
    EXPECT_TRUE(QUrlQuery(ui().launched[1]).queryItemValue("body", QUrl::FullyDecoded).startsWith("Guten Tag Herr Bürobau AG \r\n"));

    QLineEdit* email = d->control<QLineEdit>("TextFieldEmail");
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), email->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(email, &menu);
    ASSERT_EQ(ui().launched.size(), 3u);
    EXPECT_TRUE(QUrlQuery(ui().launched[2]).queryItemValue("body", QUrl::FullyDecoded).startsWith("Guten Tag Herr Bürobau AG \r\n"));
    EXPECT_TRUE(ui().messages.isEmpty());

    // with the list closed the dialog goes on alone
    w->close();
    // Unlike OK, holding the furniture number must not bring the list back: the fourth launch
    // happens and existing() stays null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hold(d, "TextFieldMoebelnummer", 1000);
    EXPECT_EQ(ui().launched.size(), 4u);
    EXPECT_EQ(Auftragsverwaltung::existing(), nullptr);
}

TEST_F(OrderEditListTest, TheCalendarExportWritesTheDialogsAppointment) {
    const std::int64_t customer = addCustomer("Holz AG\rz.H. Frau Rüegg", "Zürich", "", "Seestrasse 5", "8000", "044 123");
    addOrderRow(customer, "Auftragsnr, Bezeichnung, Preis, Lieferdatum, Info",
                "10000, 'Schrank\nTür\nweiss', 1000.25, '05.11.2024', 'Lift\rab 8'");
    // A second row of order 10000 in another state still counts towards the total: 1000.25 + 254.5
    // = 1254.75.
    addArticle(customer, "Auftragsnr, Preis, Status", "10000, 254.5, 'erledigt'");
    Auftragsverwaltung* w = opened();
    WindowAuftragsverwaltung* d = rightClick(w, 0);
    ASSERT_NE(d, nullptr);
    d->control<QPushButton>("PushButtonKalenderExport")->click();

    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("|").toStdString();
    EXPECT_EQ(d->fieldText("LabelTotalPreis"), "1254.75");
    const QString path = documents + "Temp.ics";
    // Long iCalendar lines are folded with a line break and a space. Joining them again lets the
    // lines be counted and compared by index.
    const QString written = QString::fromUtf8(readFile(path)).remove(QStringLiteral("\r\n "));
    QStringList lines = written.split(QStringLiteral("\r\n"));
    // The file ends with a line break, so the split leaves one empty piece at the end, which is
    // taken off before counting.
    ASSERT_EQ(lines.takeLast(), "");
    ASSERT_EQ(lines.size(), 39);
    EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[27], "CREATED:20241105T091240Z");
    // Only the first line of the customer name goes into the summary here; "z.H. Frau Rüegg" is
    // left out.
    EXPECT_EQ(lines[31], "SUMMARY:Holz AG");
    EXPECT_EQ(lines[32], "DTSTART;TZID=Europe/Berlin:20241105T180000");
    EXPECT_EQ(lines[34], "LOCATION:Seestrasse 5\\,8000 Zürich");
    // The first line break of the description turns into "@" and the next one into an escaped \n,
    // so "Schrank", "Tür", "weiss" become Schrank@Tür\nweiss. The carriage return in "Lift\rab 8"
    // becomes an escaped \n as well.
    EXPECT_EQ(lines[36], "DESCRIPTION:044 123\\n\\nPreis: CHF 1254.75\\n\\nSchrank@Tür\\nweiss\\n\\nLift\\nab 8");
    EXPECT_EQ(lines[38], "END:VCALENDAR");
    ASSERT_EQ(ui().launched.size(), 1u);
    EXPECT_EQ(ui().launched[0].toLocalFile(), QFileInfo(path).absoluteFilePath());

    // the dialog's order number counts: one without rows costs nothing
    d->setFieldText("TextFieldAuftragsnr", "10009");
    d->control<QPushButton>("PushButtonKalenderExport")->click();
    EXPECT_TRUE(QString::fromUtf8(readFile(path)).contains("Preis: CHF 0.00\\n\\n"));
    EXPECT_EQ(d->fieldText("LabelTotalPreis"), "0.00");

    // a delivery date that is no date writes nothing
    const QByteArray before = readFile(path);
    // April has 30 days, yet the button stays enabled: the date is checked on the click. The two
    // launches counted at the end are those of the two exports that succeeded.
    d->setFieldText("TextFieldLieferdatum", "31.04.2025");
    ASSERT_TRUE(d->control("PushButtonKalenderExport")->isEnabled());
    d->control<QPushButton>("PushButtonKalenderExport")->click();
    ASSERT_EQ(ui().messages.size(), 1);
    EXPECT_TRUE(ui().messages[0].startsWith(" Fehler ")) << ui().messages[0].toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(ui().launched.size(), 2u);
}

}  // namespace
