// The settings window: opening it with both stored pictures, a large photo
// chosen as letterhead (read, fitted, stored as PNG, previewed), and the font
// name boxes over a table "Fonts" of 2,000 names (a keystroke of the
// completion, the four fillings at opening). Runs headless, with HOME and the
// XDG folders in a temporary folder.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "db/database.h"
#include "platform/ui.h"
#include "settings/fontrows.h"
#include "settings/windoweinstellungen.h"
#include "shell/globals.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"
#include "support/benchmain.h"

namespace {

// Answers every file dialog with one path; nothing else is ever asked.
class ScriptedUi final : public platform::UserInterface {
public:
    // Empty, as if the dialog were cancelled, until largePhotoAsLetterhead sets it to its photo.
    QString answer;
    void messageBox(QWidget*, const QString& text) override { lastMessage = text; }
    platform::Button messageDialog(QWidget*, const platform::MessageDialogSpec&) override {
        return platform::Button::Cancel;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return answer; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString selectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    // Returns the same path as openFile, so the photo is chosen whichever of the two calls the
    // window uses.
    QString fileDialog(const platform::FileDialogRequest&) override { return answer; }
    bool selectColour(QWidget*, QColor&, const QString&) override { return false; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    bool launch(const QUrl&) override { return false; }
    void beep() override {}
    // Holds the latest text only. largePhotoAsLetterhead takes an empty one as success and gives
    // any other as the reason for stopping.
    QString lastMessage;
};

// One shared instance, because main() hands it to the runner while a benchmark sets its answer and
// reads its message.
ScriptedUi& scriptedUi() {
    static ScriptedUi ui;
    return ui;
}

// The first fill covers the whole image, whose pixels are undefined after construction. The second
// is half as wide and high and centred: for 6000 by 4000 it starts at (1500, 1000) and measures
// 3000 by 2000.
void saveFilled(const QString& path, QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(30, 90, 160));
    painter.fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), QColor(220, 200, 40));
    // The painter has to let go of the image before it is saved.
    painter.end();
    image.save(path, format);
}

// Called first in each benchmark: the globals are reset here, so a database path has to be set
// afterwards. The picture folder is created because saving an image does not create missing
// folders.
void prepareSettings() {
    shell::resetGlobals();
    shell::settingsStartUp(shell::settingsFolder(), shell::documentsFolderDefault());
    QDir().mkpath(shell::pictureFolder());
}

void openingWithBothPictures(benchmark::State& state) {
    prepareSettings();
    saveFilled(shell::pictureFolder() + shell::kLetterheadFileName, shell::kLetterheadSize, "PNG");
    saveFilled(shell::pictureFolder() + shell::kSignatureFileName, shell::kSignatureSize, "PNG");
    for (auto _ : state) {
        settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
        benchmark::DoNotOptimize(window->backdrop(QStringLiteral("CanvasPageHeader")));
        // Each iteration deletes its window so that the next call of Instanz() has to open a new
        // one. The closing is therefore part of the measured time.
        delete window;
    }
}

void largePhotoAsLetterhead(benchmark::State& state) {
    prepareSettings();
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("Foto.jpg"));
    // 24 million pixels, written before the loop, so making the photo is not timed. The temporary
    // folder lasts until the function ends, which keeps the file there for every click.
    saveFilled(photo, QSize(6000, 4000), "JPG");
    scriptedUi().answer = photo;
    settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
    auto* chooser = static_cast<QAbstractButton*>(window->control(QStringLiteral("BevelButtonPageHeader")));
    for (auto _ : state) {
        chooser->click();
        if (!scriptedUi().lastMessage.isEmpty()) {
            state.SkipWithError(scriptedUi().lastMessage.toStdString().c_str());
            // Leaves the loop rather than the function, so the window is still deleted below.
            break;
        }
    }
    delete window;
}

// A customer database whose table "Fonts" holds 2,000 names.
QString fontsDatabase(const QTemporaryDir& dir) {
    // The file lies in the caller's temporary folder, which therefore has to outlive every use of
    // the path.
    const QString path = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
    db::Database database = db::Database::createNew(path);
    database.exec(QStringLiteral("CREATE TABLE Fonts (id INTEGER PRIMARY KEY, pos TEXT, name TEXT);"));
    const QStringList words = {QStringLiteral("Garamond"), QStringLiteral("Helvetica"), QStringLiteral("Univers"),
                               QStringLiteral("Futura"), QStringLiteral("Bodoni"), QStringLiteral("Optima"),
                               QStringLiteral("Rockwell"), QStringLiteral("Gill Sans")};
    db::Transaction transaction(database);
    db::Statement insert = database.prepare(QStringLiteral("INSERT INTO Fonts (pos, name) VALUES (?, ?);"));
    for (int i = 0; i < 2000; ++i) {
        insert.reset();
        insert.bindText(1, QString::number(i));
        // The number is padded to four digits: row 0 is "Garamond 0000", row 9 "Helvetica 0009".
        // It makes every name different, and each of the eight words occurs 250 times.
        insert.bindText(2, QStringLiteral("%1 %2").arg(words[i % words.size()]).arg(i, 4, 10, QLatin1Char('0')));
        insert.run();
    }
    // Committed before the path is handed out, so that another connection finds all the names.
    transaction.commit();
    return path;
}

void completionKeystroke(benchmark::State& state) {
    prepareSettings();
    QTemporaryDir dir;
    // Set before the window is made and after prepareSettings(), which resets the globals.
    shell::globals().KundenDatenbankPfad = fontsDatabase(dir);
    settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
    const settings::FontRow& row = settings::fontRows()[1];
    QComboBox* box = window->comboBox(QString::fromUtf8(row.nameBox));
    for (auto _ : state) {
        // "a" typed into a freshly entered box: the most names to list.
        window->completion.TempSearch.clear();
        // Text and cursor are set anew in each run, since a completion may have changed them. The
        // cursor stands behind the "a", as after typing it, and the key handler is then called
        // directly.
        box->setEditText(QStringLiteral("a"));
        box->lineEdit()->setCursorPosition(1);
        window->FontName_KeyUp(row, QStringLiteral("a"));
        // No name begins with "a", but five of the eight words contain one, which gives 5 * 250 =
        // 1250 names. Fewer than 1000 means that the fonts table was not searched as expected.
        if (box->count() < 1000) {
            state.SkipWithError("the completion listed too few names");
            break;
        }
    }
    delete window;
}

void fourFillingsAtOpening(benchmark::State& state) {
    prepareSettings();
    QTemporaryDir dir;
    shell::globals().KundenDatenbankPfad = fontsDatabase(dir);
    settings::WindowEinstellungen* window = settings::WindowEinstellungen::Instanz();
    for (auto _ : state) {
        for (const settings::FontRow& row : settings::fontRows()) window->FontName_Open(row);
    }
    // Exactly 2000 even after many runs, so a filling has to replace the old entries and not
    // append to them.
    if (window->comboBox(QStringLiteral("ComboBoxFontPushButton"))->count() != 2000) state.SkipWithError("not filled");
    delete window;
}

}  // namespace

BENCHMARK(completionKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(fourFillingsAtOpening)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(openingWithBothPictures)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
// Three clicks per repetition, a fixed number because each one processes the whole photo.
BENCHMARK(largePhotoAsLetterhead)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return testing_support::runWindowBenchmarks(argc, argv, &scriptedUi()); }
