// The settings window: opening it with both stored pictures, and a large
// photo chosen as letterhead (read, fitted, stored as PNG, previewed).
// Runs headless, with HOME and the XDG folders in a temporary folder.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/globals.h"
#include "app/settingsfile.h"
#include "app/storedpictures.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "settings/windoweinstellungen.h"
#include "support/temphome.h"

namespace {

// Answers every file dialog with one path; nothing else is ever asked.
class ScriptedUi final : public platform::UserInterface {
public:
    QString answer;
    void messageBox(QWidget*, const QString& text) override { lastMessage = text; }
    platform::Button messageDialog(QWidget*, const platform::MessageDialogSpec&) override {
        return platform::Button::Cancel;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return answer; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString selectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString fileDialog(const platform::FileDialogRequest&) override { return answer; }
    bool selectColour(QWidget*, QColor&, const QString&) override { return false; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    bool launch(const QUrl&) override { return false; }
    void beep() override {}
    QString lastMessage;
};

ScriptedUi& scriptedUi() {
    static ScriptedUi ui;
    return ui;
}

void saveFilled(const QString& path, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(30, 90, 160));
    painter.fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), QColor(220, 200, 40));
    painter.end();
    image.save(path, format);
}

void prepareSettings() {
    app::resetGlobals();
    app::settingsStartUp(app::settingsFolder(), app::documentsFolderDefault());
    QDir().mkpath(app::pictureFolder());
}

void openingWithBothPictures(benchmark::State& state) {
    prepareSettings();
    saveFilled(app::pictureFolder() + app::kLetterheadFileName, app::kLetterheadSize, "PNG");
    saveFilled(app::pictureFolder() + app::kSignatureFileName, app::kSignatureSize, "PNG");
    for (auto _ : state) {
        settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
        benchmark::DoNotOptimize(window->backdrop(QStringLiteral("CanvasPageHeader")));
        delete window;
    }
}

void largePhotoAsLetterhead(benchmark::State& state) {
    prepareSettings();
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("Foto.jpg"));
    saveFilled(photo, QSize(6000, 4000), "JPG");
    scriptedUi().answer = photo;
    settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
    auto* chooser = static_cast<QAbstractButton*>(window->control(QStringLiteral("BevelButtonPageHeader")));
    for (auto _ : state) {
        chooser->click();
        if (!scriptedUi().lastMessage.isEmpty()) {
            state.SkipWithError(scriptedUi().lastMessage.toStdString().c_str());
            break;
        }
    }
    delete window;
}

}  // namespace

BENCHMARK(openingWithBothPictures)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(largePhotoAsLetterhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zenrech-bench-XXXXXX"));
    testing_support::useHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::setUi(&scriptedUi());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
