// Driving the customer file in tests as a user does: typing into the search
// field, clicking, right-clicking and double-clicking rows of the list, with
// a copy of the template customer database and the "Ist" calculator window
// open.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/application.h"
#include "business/customerfile.h"
#include "calculator/window_driver.h"
#include "customerdb.h"
#include "shell/globals.h"

namespace customertest {

using business::Kundenkartei;

inline void processDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class CustomerFileTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::connectCalculatorRequests();
        shell::globals().KundenDatenbankPfad = db.path();
    }
    void TearDown() override {
        Kundenkartei::closeOpen();
        processDeletions();
        WindowTest::TearDown();
        processDeletions();
    }

    // The customer file as the menu entry shows it.
    Kundenkartei* opened() {
        Kundenkartei* w = Kundenkartei::Instanz();
        w->show();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    static QLineEdit* searchField(Kundenkartei* w) { return w->findChild<QLineEdit*>(QStringLiteral("TextFieldSuchen")); }
    static QPushButton* button(Kundenkartei* w, const char* name) {
        return w->findChild<QPushButton*>(QString::fromUtf8(name));
    }

    // Clears the search field and types the text, one key release per
    // character, as the user does.
    static void typeSearch(Kundenkartei* w, const QString& text) {
        QLineEdit* field = searchField(w);
        window_driver::tabInto(field);
        field->clear();
        if (text.isEmpty()) window_driver::pressKey(Qt::Key_Right);
        for (QChar c : text) window_driver::pressKey(c.toUpper().unicode(), QString(c));
    }

    // The names (cell 0) of the listed rows, top to bottom.
    static QStringList names(Kundenkartei* w) {
        QStringList result;
        platform::EditableList* list = w->ListboxKundenkartei();
        for (int r = 0; r < list->rowCount(); ++r) result << list->cell(r, 0);
        return result;
    }
    static int rowNamed(Kundenkartei* w, const QString& name) { return int(names(w).indexOf(name)); }

    static QPoint cellCentre(Kundenkartei* w, int row, int column) {
        platform::EditableList* list = w->ListboxKundenkartei();
        return list->visualRect(list->model()->index(row, column)).center();
    }
    static void mouse(Kundenkartei* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QWidget* viewport = w->ListboxKundenkartei()->viewport();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    static void clickCell(Kundenkartei* w, int row, int column) {
        const QPoint at = cellCentre(w, row, column);
        mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    // A right click: the press (which selects the row) and the context-menu
    // request.
    static void rightClick(Kundenkartei* w, int row) {
        const QPoint at = cellCentre(w, row, 0);
        mouse(w, QEvent::MouseButtonPress, at, Qt::RightButton);
        mouse(w, QEvent::MouseButtonRelease, at, Qt::RightButton);
        QWidget* viewport = w->ListboxKundenkartei()->viewport();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &request);
    }

    CustomerDb db;
};

}  // namespace customertest
