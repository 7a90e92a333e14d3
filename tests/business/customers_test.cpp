// The customer file's plain side: the search over the window's copy held
// against SQLite's own LIKE query, the phone form and clipboard text of the
// hand-over, and the reads and writes on a copy of the template database.
#include <gtest/gtest.h>

#include <QStringList>

#include "business/customers.h"
#include "customerdb.h"
#include "db/database.h"

namespace {

using business::Customer;
using customertest::CustomerDb;
using customertest::named;
using customertest::Row;

const QString kCR = QStringLiteral("\r");

// ---- Search ----------------------------------------------------------------------

// Customers chosen to tell the rules apart: case folding of A-Z only,
// wildcards, fields that are not searched, null fields, quotes, line breaks
// and a character outside the basic plane.
std::vector<Row> searchFixture() {
    const QString none;
    return {
        {QStringLiteral("Meier"), QStringLiteral("Bahnhofstrasse 1"), QStringLiteral("8001"), QStringLiteral("Zürich"),
         QStringLiteral("044 123 45 67"), QStringLiteral("meier@example.ch")},
        named(QStringLiteral("MEIER")),
        named(QStringLiteral("Müller")),
        named(QStringLiteral("MÜLLER")),
        named(QStringLiteral("Möller")),
        {QStringLiteral("Huber"), none, QStringLiteral("4711"), QStringLiteral("Olten"), none,
         QStringLiteral("post@huber.ch")},
        {std::nullopt, std::nullopt, QStringLiteral("9999"), std::nullopt, std::nullopt, QStringLiteral("nur@post.ch")},
        named(QStringLiteral("O'Brien \"Bau\"")),
        {QStringLiteral("Beispiel AG\rEinkauf"), none, none, QStringLiteral("Bern "), none, none},
        {QStringLiteral("100% Holz"), QStringLiteral("a_b"), none, none, none, none},
        named(QStringLiteral("Ümlaut 😀 AG")),
        {std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Basel"), std::nullopt, std::nullopt},
        {QString(""), QString(""), QString(""), QString(""), QString(""), QString("")},
    };
}

// The search exactly as the database runs it: the same bound pattern for
// the four columns, no order clause.
std::vector<std::int64_t> sqlSearch(db::Database& database, const QString& text) {
    db::Statement query = database.prepare(QStringLiteral(
        "SELECT * FROM Kundenkartei WHERE Kundenname LIKE ? OR Adresse LIKE ? OR Ort LIKE ? OR Telefon LIKE ?"));
    const QString pattern = QStringLiteral("%") + text + QStringLiteral("%");
    for (int i = 1; i <= 4; ++i) query.bindText(i, pattern);
    std::vector<std::int64_t> ids;
    while (query.step()) ids.push_back(query.int64(0));
    return ids;
}

std::vector<std::int64_t> idsOf(const std::vector<platform::ListRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const platform::ListRow& r : rows) ids.push_back(r.id);
    return ids;
}

shell::TableCopy loadedCopy(db::Database& database) {
    shell::TableCopy copy(business::customerTableSource());
    copy.load(database);
    return copy;
}

TEST(CustomerSearch, TheCopyListsWhatTheQueryLists) {
    CustomerDb fixture;
    fixture.addAll(searchFixture());
    // Rows put in out of name order and an ID gap, so that row-id order shows.
    db::Database database = fixture.open();
    database.exec(QStringLiteral("DELETE FROM Kundenkartei WHERE ID = 2"));
    fixture.add(named(QStringLiteral("Aebi Meier")));

    const shell::TableCopy copy = loadedCopy(database);
    const char* texts[] = {"meier", "MEIER", "müller", "MÜLLER", "M_ller", "%", "", "4711", "post@", "'", "\"",
                           "Bern ", "ern", "100%", "0%H", "_", "a_b", "😀", "laut _ AG", "laut __ AG", "%ll%r",
                           "zürich", "ZÜRICH", "x", "044", "e%e", " ", "\r", "AG\rE", "m%%r", "%_%", "rich", "ü"};
    for (const char* text : texts) {
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(idsOf(business::searchCustomers(copy, t)), sqlSearch(database, t)) << "search text «" << text << "»";
    }
}

TEST(CustomerSearch, WhatTheUserFinds) {
    CustomerDb fixture;
    fixture.addAll(searchFixture());
    db::Database database = fixture.open();
    const shell::TableCopy copy = loadedCopy(database);

    struct Case {
        const char* text;
        QStringList names;
    };
    const Case cases[] = {
        {"meier", {"Meier", "MEIER"}},
        {"müller", {"Müller"}},
        {"M_ller", {"Müller", "MÜLLER", "Möller"}},
        {"4711", {}},         // only a postcode
        {"post@", {}},        // only an e-mail address
        {"Bern", {"Beispiel AG\rEinkauf"}},
        {"'Bri", {"O'Brien \"Bau\""}},
        {"0% H", {"100% Holz"}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const auto& hit : business::searchCustomers(copy, QString::fromUtf8(c.text))) names << hit.cells[0];
        EXPECT_EQ(names, c.names) << c.text;
    }
    // "%" lists what the empty text lists: everyone but the customer whose
    // four searched fields are null.
    const auto all = idsOf(business::searchCustomers(copy, QString()));
    EXPECT_EQ(idsOf(business::searchCustomers(copy, QStringLiteral("%"))), all);
    EXPECT_EQ(all.size(), searchFixture().size() - 1);
}

// ---- Hand-over ----------------------------------------------------------------------

TEST(TelefonNormalisieren, Forms) {
    struct Case {
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"044 123 45 67", "+41 (0)44 123 45 67"},
        {"+41 44 123 45 67", "+41 (0)44 123 45 67"},
        {"41 044 123 45 67", "+41 (0)44 123 45 67"},
        {"+41 (0)44 123 45 67", "+41 (0)44 123 45 67"},
        {"+49 30 1234567", "+49 (0)30 123 45 67"},
        {"0441234567", "+41 (0)44 123 45 67"},
        {"0ab cde fg hi", "+41 (0)ab cde fg hi"},  // only length and first character count
        {"0041 44 123 45 67", ""},
        {"079-123 45 67", ""},
        {"079/123.45.67", ""},
        {"44 123 45 67", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(business::TelefonNormalisieren(QString::fromUtf8(c.stored)), QString::fromUtf8(c.written)) << c.stored;
}

TEST(HandOverClipboard, TwelveLines) {
    auto customer = [](const char* name, const char* phone, const char* email) {
        return Customer{17,
                        QString::fromUtf8(name),
                        QStringLiteral("Bahnhofstrasse 1"),
                        QStringLiteral("8001"),
                        QStringLiteral("Zürich"),
                        QString::fromUtf8(phone),
                        QString::fromUtf8(email)};
    };
    struct Case {
        std::optional<Customer> written;
        QStringList lines;
    };
    const Case cases[] = {
        {customer("Meier", "+41 (0)44 123 45 67", "m@x.ch"),
         {"Firma", " ", "Meier", "Meier", " ", "Bahnhofstrasse 1", "8001", "Zürich", "41 (0)44 123 45 67",
          "41 (0)44 123 45 67", "m@x.ch", "Info"}},
        {customer("A\rB", "", ""),
         {"Firma", " ", "A", "A", "B", "Bahnhofstrasse 1", "8001", "Zürich", "", "", "", "Info"}},
        {std::nullopt, {"Firma", " ", "", "", " ", "", "", "", "", "", "", "Info"}},
    };
    for (const Case& c : cases) {
        const QString text = business::handOverClipboardText(c.written);
        EXPECT_EQ(text.split(kCR), c.lines);
        EXPECT_FALSE(text.endsWith(kCR));
    }
    // A name broken by a line feed keeps it: first line, break, whole name.
    EXPECT_EQ(business::handOverClipboardText(customer("A\nB", "", "")).section(kCR, 2, 2), QStringLiteral("A\nA\nB"));
}

// ---- Reads and writes ------------------------------------------------------------------

TEST(CustomerTable, AddAdjustAndDelete) {
    CustomerDb fixture;
    db::Database database = fixture.open();
    const std::int64_t blank = business::insertBlankCustomer(database);
    const Customer read = *business::readCustomer(database, blank);
    EXPECT_EQ(read.Kundenname, QStringLiteral("Neuer Kunde"));
    EXPECT_TRUE(fixture.field(blank, QStringLiteral("Adresse")).isNull());
    EXPECT_EQ(read.Adresse, QString());

    const Customer header{0, QStringLiteral("Beispiel AG\rEinkauf"), QStringLiteral("Weg 1"), QString(""),
                          QStringLiteral("Bern"), QStringLiteral("031 123 45 67"), QStringLiteral("e@x.ch")};
    business::updateCustomer(database, blank, header);
    Customer expected = header;
    expected.ID = blank;
    EXPECT_EQ(*business::readCustomer(database, blank), expected);
    EXPECT_EQ(fixture.field(blank, QStringLiteral("Postleitzahl")).toString(), QString(""));

    database.exec(QStringLiteral("INSERT INTO Artikel (KundenkarteiID, Bezeichnung) VALUES (") + QString::number(blank) +
                  QStringLiteral(", 'Regal')"));
    business::deleteCustomer(database, blank);
    EXPECT_FALSE(business::readCustomer(database, blank).has_value());
    EXPECT_EQ(fixture.count(QStringLiteral("Artikel")), 1);
    // A new customer never gets the deleted one's ID.
    EXPECT_GT(business::insertCustomer(database, header), blank);
}

}  // namespace
