// The order edit dialog under test (on the orders' copy of the template
// customer database and documents folder): an order row as the order list
// hands it over, and helpers to store it and read the article back.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include "business/ordereditdialog.h"
#include "business/ordersfixture.h"
#include "db/database.h"
#include "shell/globals.h"
#include "support/fakeui.h"
#include "support/manualclock.h"

namespace orderedittest {

// One row of the order list, its 19 cells by name.
struct OrderRow {
    QString Auftragsnr = QStringLiteral("20001");
    QString Kundenname = QStringLiteral("Bürobau AG\rEinkauf");
    QString Adresse = QStringLiteral("Hauptstrasse 5");
    QString Postleitzahl = QStringLiteral("8000");
    QString Ort = QStringLiteral("Zürich");
    QString Telefon = QStringLiteral("+41 (0)44 123 45 67");
    QString Bezeichnung = QStringLiteral("Schrank");
    QString Anzahl = QStringLiteral("3");
    QString à = QStringLiteral("12.5");
    QString Preis = QStringLiteral("37.5");
    QString Datum = QStringLiteral("14.03.2024");
    QString Moebelnr = QStringLiteral("57");
    QString Quittungsnr = QStringLiteral("30017");
    QString Rechnungsnr = QStringLiteral("20005");
    QString Bestelldatum = QStringLiteral("01.03.2024");
    QString Lieferdatum = QStringLiteral("05.11.2024");
    QString Status = QStringLiteral("offen");
    QString Info = QStringLiteral("Korpus weiss");
    QString Email = QStringLiteral("info@buerobau.ch");

    QStringList cells() const {
        return {Auftragsnr, Kundenname, Adresse, Postleitzahl, Ort,      Telefon,      Bezeichnung,
                Anzahl,     à,          Preis,   Datum,        Moebelnr, Quittungsnr,  Rechnungsnr,
                Bestelldatum, Lieferdatum, Status, Info,       Email};
    }
};

class OrderEditTest : public ordertest::OrderWindowsTest {
protected:
    // The right click of the order list on that row.
    static business::WindowAuftragsverwaltung* open(const OrderRow& row, std::int64_t id) {
        business::WindowAuftragsverwaltung* d = business::WindowAuftragsverwaltung::openForRow(row.cells(), id);
        QApplication::setActiveWindow(d);
        return d;
    }

    std::int64_t addCustomerOf(const OrderRow& row) {
        db::Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO Kundenkartei (Kundenname, Adresse, Postleitzahl, Ort, Telefon, Email) VALUES (?, ?, ?, ?, ?, ?)"));
        insert.bindAll({row.Kundenname, row.Adresse, row.Postleitzahl, row.Ort, row.Telefon, row.Email});
        insert.run();
        return db.lastInsertRowId();
    }

    // The row's article, stored as the order list shows it.
    std::int64_t addArticleOf(std::int64_t customer, const OrderRow& row) {
        db::Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO Artikel (KundenkarteiID, Auftragsnr, Bezeichnung, Anzahl, à, Preis, Datum, Moebelnr, "
            "Quittungsnr, Rechnungsnr, Bestelldatum, Lieferdatum, Status, Info) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bindAll({QVariant::fromValue<qlonglong>(customer), row.Auftragsnr, row.Bezeichnung, row.Anzahl, row.à,
                        row.Preis, row.Datum, row.Moebelnr, row.Quittungsnr, row.Rechnungsnr, row.Bestelldatum,
                        row.Lieferdatum, row.Status, row.Info});
        insert.run();
        return db.lastInsertRowId();
    }

    // The stored article's values of these columns, as text.
    QStringList stored(std::int64_t id, const QStringList& columns) {
        db::Statement query = db.prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                         + QStringLiteral(" FROM Artikel WHERE ID = ?"));
        query.bindInt(1, id);
        QStringList values;
        if (!query.step()) return values;
        for (int c = 0; c < query.columnCount(); ++c) values << query.text(c);
        return values;
    }

    static QLineEdit* field(business::WindowAuftragsverwaltung* d, const char* name) {
        return d->control<QLineEdit>(QString::fromUtf8(name));
    }

    static void mouse(QWidget* field, QEvent::Type type) {
        const QPoint at(5, 5);
        QMouseEvent event(type, at, field->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }

    // A press held in the field for that long, then released.
    void hold(business::WindowAuftragsverwaltung* d, const char* name, int milliseconds) {
        QWidget* target = d->control(QString::fromUtf8(name));
        mouse(target, QEvent::MouseButtonPress);
        clock.advance(milliseconds);
        mouse(target, QEvent::MouseButtonRelease);
    }

    testing_support::ManualClock clock;
};

}  // namespace orderedittest
