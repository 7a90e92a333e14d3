// Driving the difference list with the real calculator windows under the
// offscreen platform: cabinets picked in the calculator windows, the list
// opened from the "Ist" window's menu and activated as a user does.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cabinet/gridrules.h"
#include "calculator/calculatorwindow.h"
#include "calculator/window_driver.h"
#include "difference/differenzliste.h"
#include "platform/screenfit.h"
#include "shell/menubars.h"
#include "support/fakeui.h"

namespace list_driver {

using calc::CalculatorWindow;
using calc::Role;
using diff::Differenzliste;

// A cell of a cabinet: row from the bottom, column from the left.
struct Cell {
    int row;
    int column;
    const char* content;
};

struct Cabinet {
    QStringList widths;   // column widths from the left
    QStringList heights;  // row heights from the bottom
    std::vector<Cell> cells;
    const char* count = "1";
};

// The worked cabinets: two columns and rows in "Ist", three columns and two
// rows of 350 in "Soll", ordered twice.
inline const Cabinet kIstCabinet{{"750er", "500er"},
                          {"350er", "250er"},
                          {{1, 1, "Klapptüre"}, {1, 2, "Ausziehtüre $"}, {2, 1, "Einlegerahmen"}, {2, 2, "leer"}}};
inline const Cabinet kSollCabinet{{"750er", "750er", "500er"},
                           {"350er", "350er"},
                           {{1, 1, "Klapptüre $"},
                            {1, 2, "Einschubtüre"},
                            {1, 3, "Hängeregister"},
                            {2, 1, "Ausziehtüre"},
                            {2, 2, "Einschubtüre $"},
                            {2, 3, "Klapptüre"}},
                           "2"};

class ListTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        closeList();
        ASSERT_TRUE(prices_.isValid());
        priceList = prices_.filePath(QStringLiteral("Lagerliste.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), priceList));
        QFile::setPermissions(priceList, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().PreislistePfad = priceList;
        // A desktop on which the list stands where it is placed.
        platform::setAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1200));
        ist = shown(Role::Ist);
    }
    void TearDown() override {
        closeList();
        platform::setAvailableScreenAreaForTesting(QRect());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Kundenkartei")) delete w;
        }
        WindowTest::TearDown();
    }

    static void closeList() {
        if (Differenzliste* list = Differenzliste::existing()) list->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cabinet picked into the role's window as a user picks it, then
    // calculated.
    static CalculatorWindow* build(Role role, const Cabinet& cabinet) {
        CalculatorWindow* w = CalculatorWindow::instance(role);
        for (int c = 0; c < cabinet.widths.size(); ++c)
            EXPECT_TRUE(w->chooseEntry(calc::columnSelectorName(c + 1), cabinet.widths[c])) << c;
        for (int r = 0; r < cabinet.heights.size(); ++r)
            EXPECT_TRUE(w->chooseEntry(calc::rowSelectorName(r + 1), cabinet.heights[r])) << r;
        for (const Cell& cell : cabinet.cells)
            EXPECT_TRUE(w->chooseEntry(calc::cellName(cell.row, cell.column), QString::fromUtf8(cell.content)))
                << cell.row << "," << cell.column;
        w->setText(QStringLiteral("TextFieldAnzahlMöbel"), QString::fromUtf8(cabinet.count));
        w->Push();
        return w;
    }

    // Opened from the "Ist" window's file menu, then active.
    Differenzliste* openList() {
        QAction* entry = shell::findMenuAction(ist, QStringLiteral("DateiDifferenzliste"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        entry->trigger();
        QCoreApplication::processEvents();
        Differenzliste* list = Differenzliste::existing();
        if (list) activate(list);
        return list;
    }

    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
    }

    // Presses Tab in the focused control, as the keyboard does.
    static void pressTab() {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        QCoreApplication::processEvents();
    }

    static QString focusName() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    CalculatorWindow* ist = nullptr;
    QString priceList;

private:
    QTemporaryDir prices_;
};

}  // namespace list_driver
