// Cells of integer columns (order, receipt and invoice numbers) in the
// articles, order, receipt and invoice lists: an empty text or a whole
// number is written, other text is refused with the cell's old text, a beep
// and the message, and nothing is written.
#include <QApplication>
#include <functional>

#include "business/articles.h"
#include "business/documentlists.h"
#include "business/orders.h"
#include "business/ordersfixture.h"
#include "shell/listwindow.h"

namespace {

using testing_support::fakeUi;

// A list window with one row whose integer cell holds 555.
struct ListUnderTest {
    const char* name;
    // Opens the window on the row of the given ID; its list and the cell's column.
    std::function<std::pair<platform::EditableList*, int>(std::int64_t id)> open;
    // Table and column are pasted into the SQL text as identifiers, so they must be plain names;
    // values such as the ID are bound instead.
    const char* table;
    const char* column;
};

class IntegerCells : public ordertest::OrderWindowsTest {
protected:
    // The receipt and invoice lists are closed before the base fixture tears down what it set up.
    void TearDown() override {
        closeDocumentLists();
        OrderWindowsTest::TearDown();
    }
    // Asks for existing() rather than Instanz(), so a list that isn't open is skipped. The test
    // also calls this between its cases, so that each one opens its window on the new row.
    static void closeDocumentLists() {
        if (business::Quittungen* w = business::Quittungen::existing()) w->close();
        if (business::Rechnungen* w = business::Rechnungen::existing()) w->close();
        closeWindows();
    }

    // The row of the list's table that the case edits.
    std::int64_t addRow(const ListUnderTest& list) {
        const QString table = QString::fromUtf8(list.table);
        // Both number columns get 555, so the same kind of row serves the articles list and the
        // order list. The row belongs to `customer`, which the test must have set before.
        if (table == "Artikel") return addOrderRow(customer, "Auftragsnr, Rechnungsnr", "555, 555");
        // Invoices take a Status as well; for receipts %3 and %4 become empty and the statement
        // has three columns.
        db.exec(QStringLiteral("INSERT INTO %1 (Datum, Kundenname, %2%3) VALUES ('05.03.2024', 'Meier', 555%4)")
                    .arg(table, QString::fromUtf8(list.column), table == "Rechnungen" ? ", Status" : "",
                         table == "Rechnungen" ? ", 'offen'" : ""));
        return db.lastInsertRowId();
    }

    // Returns the raw QVariant and not a text, so that the caller can also check the type under
    // which the value was stored.
    QVariant stored(const ListUnderTest& list, std::int64_t id) {
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(QString::fromUtf8(list.column),
                                                                            QString::fromUtf8(list.table)),
                         {QVariant::fromValue<qlonglong>(id)});
    }

    std::int64_t customer = 0;
};

// The ID isn't needed here because the caller finds the row with rowOfId(). Pending events are
// processed before the list is handed out. Column 2 is the number column in both windows, which
// the caller confirms by expecting 555 in it.
template <class W>
std::pair<platform::EditableList*, int> shownDocumentList(std::int64_t) {
    W* w = W::Instanz();
    shell::showInFront(w);
    QCoreApplication::processEvents();
    return {w->listbox(), 2};
}

TEST_F(IntegerCells, TakeAnEmptyTextOrAWholeNumberOnly) {
    customer = addCustomer("Schreinerei Müller-Lüdenscheidt & Söhne AG", "Bern");
    const ListUnderTest lists[] = {
        {"articles list, Auftragsnr",
         [this](std::int64_t) {
             // The selected customer's name and ID are set before the database is opened, so that
             // the window finds them in place.
             shell::globals().GewählterKundeText = "Schreinerei Müller-Lüdenscheidt & Söhne AG";
             business::Artikel* w = business::Artikel::Instanz();
             w->KundenkarteiID = customer;
             w->ÖffneDatenbank();
             return std::pair{w->ListboxArtikel(), int(business::article_column::Auftragsnr)};
         },
         "Artikel", "Auftragsnr"},
        {"order list, Rechnungsnr",
         [](std::int64_t) { return std::pair{opened()->ListboxArtikel(), int(business::order_column::Rechnungsnr)}; },
         "Artikel", "Rechnungsnr"},
        {"receipt list, Quittungsnr", shownDocumentList<business::Quittungen>, "Quittungen", "Quittungsnr"},
        {"invoice list, Rechnungsnr", shownDocumentList<business::Rechnungen>, "Rechnungen", "Rechnungsnr"},
    };
    // Surrounding blanks, leading zeros and a minus sign are accepted and normalised. Digit
    // grouping, decimals and exponents are refused, and so is a number of twenty nines, which
    // exceeds 64 bits. An empty text is stored as an empty string, not as NULL or 0.
    const struct {
        const char* typed;
        bool taken;
        QVariant stored;  // when taken
        const char* shown;
    } texts[] = {
        {"abc", false, {}, "555"},
        {"12a", false, {}, "555"},
        {"1.5", false, {}, "555"},
        {"20'001", false, {}, "555"},
        {"1e3", false, {}, "555"},
        {"99999999999999999999", false, {}, "555"},
        {" 42 ", true, qlonglong(42), "42"},
        {"007", true, qlonglong(7), "7"},
        {"-3", true, qlonglong(-3), "-3"},
        {"", true, QString(""), ""},
    };
    for (const ListUnderTest& list : lists) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(list.name) + " / \"" + t.typed + "\"");
            // Windows are closed before the table is emptied and refilled, so every combination
            // starts from one fresh row with 555. The recorded messages and beeps are cleared
            // before the window opens, so a message during opening would fail the case too.
            closeDocumentLists();
            db.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(list.table)));
            const std::int64_t id = addRow(list);
            fakeUi().clear();
            const auto [listbox, column] = list.open(id);
            const int row = listbox->rowOfId(id);
            ASSERT_GE(row, 0);
            // Confirms the starting value, without which a refused text could seem to have
            // restored 555.
            ASSERT_EQ(listbox->cell(row, column), "555");
            listbox->editCell(row, column);
            ASSERT_TRUE(listbox->isEditing());
            listbox->editor()->setText(QString::fromUtf8(t.typed));
            listbox->commitEdit();

            // The row is looked up again by its ID, so the check doesn't depend on the row keeping
            // its place after the commit.
            EXPECT_EQ(listbox->cell(listbox->rowOfId(id), column), QString::fromUtf8(t.shown));
            if (t.taken) {
                EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
                EXPECT_EQ(fakeUi().beeps, 0);
                const QVariant value = stored(list, id);
                EXPECT_EQ(value, t.stored);
                // QVariant compares numbers across numeric types, so a 42 stored as a
                // floating-point value would pass the line above; the type ID tells them apart.
                EXPECT_EQ(value.typeId(), t.stored.typeId());
            } else {
                EXPECT_EQ(fakeUi().messages, QStringList{" Fehler \r Die Nummer muss eine ganze Zahl sein. "});
                EXPECT_EQ(fakeUi().beeps, 1);
                // The stored value is checked apart from the cell, since a cell showing 555 again
                // doesn't prove that nothing was written.
                EXPECT_EQ(stored(list, id), QVariant(qlonglong(555)));
            }
        }
    }
}

// Cells of other columns keep what is typed, as before.
TEST_F(IntegerCells, OtherColumnsTakeAnyText) {
    customer = addCustomer("Beispiel AG", "Bern");
    const std::int64_t id = addOrderRow(customer, "Auftragsnr, Info", "10001, ''");
    business::Auftragsverwaltung* w = opened();
    platform::EditableList* list = w->ListboxArtikel();
    list->editCell(list->rowOfId(id), business::order_column::Info);
    // Neither part of this text would pass as a whole number, so the check for integer columns
    // would refuse it here.
    list->editor()->setText("abc 1e3");
    list->commitEdit();
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    EXPECT_EQ(db.scalar("SELECT Info FROM Artikel WHERE ID = ?", {qlonglong(id)}).toString(), "abc 1e3");
}

}  // namespace
