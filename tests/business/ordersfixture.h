// Orders under test: a copy of the template customer database and a
// documents folder of the test's own, with helpers to put customers,
// articles, invoices and receipts in and read them back.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

#include <QApplication>

#include "business/articleswindow.h"
#include "business/ordereditdialog.h"
#include "business/orderlistwindow.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace ordertest {

class OrdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        testing_support::fakeUi().clear();
        ASSERT_TRUE(dir.isValid());
        databasePath = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), databasePath));
        QFile::setPermissions(databasePath, QFile::ReadOwner | QFile::WriteOwner);
        documents = dir.path() + QStringLiteral("/Dokumente/");
        QDir().mkpath(documents);
        shell::Globals& g = shell::globals();
        g.KundenDatenbankPfad = databasePath;
        g.DokumentePfad = documents;
        db = db::Database::openExisting(databasePath);
    }

    void TearDown() override {
        shell::resetGlobals();
        testing_support::fakeUi().clear();
    }

    // A customer: name, then address, postcode, town, phone, e-mail.
    std::int64_t addCustomer(const QString& name, const QString& town = {}, const QString& email = {},
                             const QString& address = {}, const QString& postcode = {}, const QString& phone = {}) {
        db::Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
        insert.bindAll({name, address, postcode, town, phone, email});
        insert.run();
        return db.lastInsertRowId();
    }

    // An article with the given columns and values (SQL literals).
    std::int64_t addArticle(std::int64_t customer, const QString& columns, const QString& values) {
        db.exec(QStringLiteral("INSERT INTO Artikel (KundenkarteiID, %1) VALUES (%2, %3)")
                    .arg(columns, QString::number(customer), values));
        return db.lastInsertRowId();
    }

    QVariant field(std::int64_t id, const QString& column) {
        return db.scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Artikel WHERE ID = ?"),
                         {QVariant::fromValue<qlonglong>(id)});
    }

    std::int64_t count(const QString& table, const QString& where = QStringLiteral("1")) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") + where).toLongLong();
    }

    // A file in the documents folder.
    QString document(const QString& name) {
        const QString path = documents + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("%PDF-1.4\n");
        return path;
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString databasePath;
    QString documents;
    db::Database db;
};

// The same with the order windows: none open before or after a test.
class OrderWindowsTest : public OrdersTest {
protected:
    void SetUp() override {
        closeWindows();
        OrdersTest::SetUp();
    }
    void TearDown() override {
        closeWindows();
        OrdersTest::TearDown();
    }

    static void closeWindows() {
        if (business::WindowAuftragsverwaltung* d = business::WindowAuftragsverwaltung::existing()) d->close();
        if (business::Auftragsverwaltung* w = business::Auftragsverwaltung::existing()) w->close();
        if (business::Artikel* w = business::Artikel::existing()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The order list the menu entry's way: shown in front, then connected and loaded.
    static business::Auftragsverwaltung* opened() {
        business::Auftragsverwaltung::showAndOpen();
        business::Auftragsverwaltung* w = business::Auftragsverwaltung::existing();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    // An open order row: the customer, then "column = value" pairs as SQL literals.
    std::int64_t addOrderRow(std::int64_t customer, const QString& columns, const QString& values) {
        return addArticle(customer, QStringLiteral("Status, ") + columns, QStringLiteral("'offen', ") + values);
    }
};

}  // namespace ordertest
