// Runs the tests of one test program headless, with HOME and the XDG folders
// in a temporary folder of its own, so that no test touches a user's files.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/menuwindows.h"
#include "platform/fonts.h"
#include "support/fakeui.h"
#include "support/temphome.h"

namespace testing_support {

namespace {
QString& homePath() {
    static QString path;
    return path;
}

class FakeUiReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        fakeUi().clear();
        platform::setUi(&fakeUi());
    }
};
}  // namespace

QString tempHome() { return homePath(); }
QString templateDir() { return QStringLiteral(ZENRECH_TEMPLATE_DIR); }
QString testDataDir() { return QStringLiteral(ZENRECH_TEST_DATA_DIR); }

}  // namespace testing_support

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zenrech-test-XXXXXX"));
    if (!home.isValid()) return 3;
    testing_support::useHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing_support::homePath() = home.path();
    QStandardPaths::setTestModeEnabled(false);

    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    app::installMenuWindows();
    platform::setUi(&testing_support::fakeUi());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FakeUiReset);
    return RUN_ALL_TESTS();
}
