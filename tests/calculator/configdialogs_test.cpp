/*
 * Checks how configuration files are named, saved and opened through the dialog functions, with a
 * fake user interface in place of the windows. A test queues a path in the fake, calls the dialog
 * function and then looks at the outcome, the messages and the file on disk; with no path queued
 * the dialog counts as cancelled. The fixture resets the globals before a test, because the
 * dialogs clear a flag there.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "calculator/configdialogs.h"
#include "shell/globals.h"
#include "support/fakeui.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;
using testing_support::writeRaw;

using calc::ConfigurationState;

// Ends each line, the last one too, with a line feed and encodes it as UTF-8, which is how the
// saved file must look byte for byte.
QByteArray joined(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + "\n";
    return out;
}

QString fixturePath() { return testing_support::testDataDir() + "/cabinet/fixtures/handwritten.mb350"; }

TEST(ConfigurationFile, FolderAndSuggestedName) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(calc::configurationFolder(), documents + "/Orvik Zenrech/Dateien/");
    EXPECT_EQ(calc::configurationFileFilter(), "mb350 (*.mb350)");
    EXPECT_EQ(calc::suggestedConfigurationPath("Müller AG"), calc::configurationFolder() + "Müller AG");
    // A name can never lead out of the folder or hold a line break.
    EXPECT_EQ(calc::suggestedConfigurationPath("../Meier\r\nAG"), calc::configurationFolder() + ".._Meier__AG");
}

// The file part of the menu commands

class ConfigurationDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        shell::resetGlobals();
        // The flag has to start out true, or the later checks that a cancelled dialog clears it
        // would prove nothing.
        ASSERT_TRUE(shell::globals().DokumentenOrdnerBestätigt);
    }
    testing_support::FakeUi& ui = testing_support::fakeUi();
    QTemporaryDir dir;
};

TEST_F(ConfigurationDialogs, CancelledSaveWritesNothingButClearsTheFolderFlag) {
    EXPECT_EQ(calc::saveConfigurationWithDialog(nullptr, ConfigurationState{}), calc::SaveOutcome::Cancelled);
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ConfigurationDialogs, SaveWritesTheChosenFileOrSaysWhyNot) {
    ConfigurationState state;
    state.TextFieldKundenname = QStringLiteral("Müller AG");
    state.TextFieldAnzahlMöbel = QStringLiteral("3");
    const QString path = dir.filePath("Muster.mb350");
    ui.saveFileAnswers.push_back(path);
    EXPECT_EQ(calc::saveConfigurationWithDialog(nullptr, state), calc::SaveOutcome::Saved);
    EXPECT_EQ(contentOf(path), joined(calc::writeConfiguration(state)));
    EXPECT_TRUE(ui.messages.isEmpty());

    writeRaw(dir.filePath("Datei"), "x");
    // Datei was just written as a plain file, so a path below it cannot be created and the save
    // fails.
    ui.saveFileAnswers.push_back(dir.filePath("Datei/Muster.mb350"));
    EXPECT_EQ(calc::saveConfigurationWithDialog(nullptr, ConfigurationState{}), calc::SaveOutcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r "));
}

TEST_F(ConfigurationDialogs, OpenCancelledRefusedAndOpened) {
    EXPECT_EQ(calc::openConfigurationWithDialog(nullptr).kind, calc::OpenOutcome::Kind::Cancelled);
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_TRUE(ui.messages.isEmpty());

    const QString bad = dir.filePath("kaputt.mb350");
    // A single line is too little for a configuration, so the file is refused with a message and a
    // beep.
    writeRaw(bad, "nur eine Zeile\n");
    ui.openFileAnswers.push_back(bad);
    EXPECT_EQ(calc::openConfigurationWithDialog(nullptr).kind, calc::OpenOutcome::Kind::Refused);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(" Fehler \r Die Datei \"kaputt.mb350\""));
    EXPECT_EQ(ui.beeps, 1);

    ui.openFileAnswers.push_back(fixturePath());
    const auto opened = calc::openConfigurationWithDialog(nullptr);
    ASSERT_EQ(opened.kind, calc::OpenOutcome::Kind::Opened);
    EXPECT_EQ(opened.path, fixturePath());
    EXPECT_TRUE(opened.state == *calc::loadConfigurationFile(fixturePath()).state);
    // Still the one message from the refused file: a successful open adds none.
    EXPECT_EQ(ui.messages.size(), 1);
}

}  // namespace
