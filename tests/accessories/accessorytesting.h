// The real accessory windows of real calculator windows, under the offscreen
// platform: calculator windows with a cabinet picked as a user picks it and a
// copy of the template price list, and the accessory windows opened from
// their count fields.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accessories/accessorykind.h"
#include "accessories/accessorywindow.h"
#include "calculator/window_driver.h"
#include "fronts.h"
#include "support/fakeui.h"

namespace accessories_test {

const QString kLeer = QStringLiteral("leer");

class AccessoryTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(prices_.isValid());
        const QString priceList = prices_.filePath(QStringLiteral("Lagerliste.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), priceList));
        QFile::setPermissions(priceList, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().PreislistePfad = priceList;
        accessories::connectCalculatorRequests();
    }

    static const accessories::AccessoryKind& kind(const char* field) {
        const accessories::AccessoryKind* k = accessories::kindForField(QString::fromUtf8(field));
        if (!k) throw std::logic_error(field);
        return *k;
    }

    // The role's window, shown, with the cabinet picked entry by entry and
    // calculated once, so that its count fields take input.
    calc::CalculatorWindow* calculated(calc::Role role, const calc::GridTexts& grid, const QString& cabinets = "1") {
        calc::CalculatorWindow* w = shown(role);
        for (int c = 1; c <= calc::kColumns; ++c) {
            if (grid.columnWidth(c) != calc::kBlank) EXPECT_TRUE(w->chooseEntry(calc::columnSelectorName(c), grid.columnWidth(c)));
        }
        for (int r = 1; r <= calc::kRows; ++r) {
            if (grid.rowHeight(r) != calc::kBlank) EXPECT_TRUE(w->chooseEntry(calc::rowSelectorName(r), grid.rowHeight(r)));
            for (int c = 1; c <= calc::kColumns; ++c) {
                if (grid.cellExists(r, c)) EXPECT_TRUE(w->chooseEntry(calc::cellName(r, c), grid.cell(r, c))) << r << c;
            }
        }
        EXPECT_EQ(w->gridTexts(), grid) << "the picked cabinet";
        w->setText(QStringLiteral("TextFieldAnzahlMöbel"), cabinets);
        w->Push();
        return w;
    }

    // The accessory window that a click into the count field opens.
    accessories::AccessoryWindow* clickField(calc::CalculatorWindow* w, const char* field) {
        QWidget* edit = w->control(QString::fromUtf8(field));
        window_driver::click(edit);
        QCoreApplication::processEvents();
        return accessories::AccessoryWindow::existing(kind(field), w->role());
    }

    // A window opened within its calculator window, as Return in the field opens it.
    accessories::AccessoryWindow* opened(calc::CalculatorWindow* w, const char* field) {
        accessories::AccessoryWindow* a = accessories::AccessoryWindow::show(kind(field), *w, true);
        QCoreApplication::processEvents();
        return a;
    }

    static bool flag(calc::CalculatorWindow* w, const char* name) { return w->flag(*calc::flagFromName(QString::fromUtf8(name))); }

private:
    QTemporaryDir prices_;
};

}  // namespace accessories_test
