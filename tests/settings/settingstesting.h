// Shared by the settings window's tests: a fresh settings and documents
// folder for each test, the window opened as the menu opens it, and small
// helpers to drive its controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>

#include "app/apptesting.h"
#include "calculator/calculatorwindow.h"
#include "calculator/window_driver.h"
#include "platform/tabpanel.h"
#include "settings/settingsfiles.h"
#include "settings/windoweinstellungen.h"
#include "shell/globals.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"
#include "support/fakeui.h"

namespace settingstesting {

// Runs each test between a SetUp that resets the globals, empties the settings and picture folders
// and runs the start-up on them, and a TearDown that deletes the windows before the folders go. A
// test calls open(), works on the controls and then reads the written files back with fileText or
// fileLines. As a fatal failure in SetUp skips the test body, tests can count on a start-up that
// succeeded.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::pictureFolder()).removeRecursively();
        ASSERT_TRUE(shell::settingsStartUp(shell::settingsFolder(), shell::documentsFolderDefault()).ok);
        shell::globals().FirmaMwStProzent = shell::globals().MwStProzent;
        // Pictures loaded by an earlier test would otherwise stay in memory after their files are
        // gone.
        shell::pictures::forgetLoadedPictures();
    }
    void TearDown() override {
        // Deleting null does nothing, so a test may have closed the window itself.
        delete settings::WindowEinstellungen::existing();
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        settings::setClock(nullptr);
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::pictureFolder()).removeRecursively();
        shell::pictures::forgetLoadedPictures();
        QApplication::restoreOverrideCursor();
    }

    // The window, shown and active, as the menu entry leaves it.
    settings::WindowEinstellungen* open() {
        settings::WindowEinstellungen* w = settings::WindowEinstellungen::Instanz();
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        return w;
    }

    static testing_support::FakeUi& ui() { return testing_support::fakeUi(); }

    static QString fileText(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }
    static QStringList fileLines(const QString& path) {
        // The break after the last line yields an empty piece, dropped below, so a file of two
        // ended lines gives 2 and not 3. A file that cannot be opened gives one line, not none.
        QStringList lines = fileText(path).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    static QString settingsPath() { return shell::settingsFolder() + shell::kSettingsFileName; }

    static QImage render(QWidget* widget, const QString& name) { return apptesting::render(widget, name); }
};

}  // namespace settingstesting
