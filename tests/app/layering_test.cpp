// The folders of src/ form layers: a file includes only its own folder and
// the folders below it, and a window folder reaches another window folder only
// through that folder's accessor headers. docs/architecture.md holds the same
// table; a change to one is a change to both.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>
#include <vector>

namespace {

// Bottom to top; folders of one rank do not include each other.
const std::map<QString, int> kRanks = {
    {QStringLiteral("core"), 0},        {QStringLiteral("db"), 1},
    {QStringLiteral("platform"), 2},    {QStringLiteral("cabinet"), 3},
    {QStringLiteral("drawing"), 4},     {QStringLiteral("shell"), 5},
    {QStringLiteral("calculator"), 6},  {QStringLiteral("accessories"), 6},
    {QStringLiteral("difference"), 6},  {QStringLiteral("export"), 6},
    {QStringLiteral("catalogue"), 6},   {QStringLiteral("business"), 6},
    {QStringLiteral("settings"), 6},    {QStringLiteral("app"), 7},
};

// The headers through which a window folder is reached from another one.
const std::set<QString> kAccessors = {
    // the four calculator windows, the program's shared state
    QStringLiteral("calculator/calculatorwindow.h"),
    // a calculator window read into its parts list, and the parts list's page
    QStringLiteral("calculator/printcommand.h"),
    QStringLiteral("calculator/partslist.h"),
    // the difference list and its row engine, which works without the window
    QStringLiteral("difference/differenzliste.h"),
    QStringLiteral("difference/rowengine.h"),
};

struct Violation {
    QString file;
    QString include;
};

// Every include of `files` (path below src/ → text) that breaks the layers.
std::vector<Violation> layeringViolations(const std::map<QString, QString>& files) {
    static const QRegularExpression includeLine(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                                QRegularExpression::MultilineOption);
    std::vector<Violation> found;
    for (const auto& [path, text] : files) {
        // main() beside the folders starts the composition root
        if (!path.contains(QLatin1Char('/'))) continue;
        const QString folder = path.section(QLatin1Char('/'), 0, 0);
        const auto own = kRanks.find(folder);
        auto it = includeLine.globalMatch(text);
        while (it.hasNext()) {
            const QString include = it.next().captured(1);
            if (!include.contains(QLatin1Char('/'))) continue;  // beside the file (moc output)
            const QString target = include.section(QLatin1Char('/'), 0, 0);
            if (target == folder) continue;
            const auto other = kRanks.find(target);
            const bool allowed = own != kRanks.end() && other != kRanks.end() &&
                                 (other->second < own->second ||
                                  (other->second == own->second && kAccessors.count(include) > 0));
            if (!allowed) found.push_back({path, include});
        }
    }
    return found;
}

std::map<QString, QString> sourceTree() {
    const QString root = QStringLiteral(ZENRECH_TEST_DATA_DIR "/../src/");
    std::map<QString, QString> files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        files[path.mid(root.size())] = QString::fromUtf8(file.readAll());
    }
    return files;
}

TEST(Layering, EveryIncludeGoesDownOrThroughAnAccessor) {
    const auto files = sourceTree();
    ASSERT_GT(files.size(), 100u) << "the source tree was not found";
    for (const auto& [path, text] : files) {
        const QString folder = path.section(QLatin1Char('/'), 0, 0);
        if (path.contains(QLatin1Char('/')))
            EXPECT_TRUE(kRanks.count(folder)) << "folder without a layer: " << folder.toStdString();
    }
    for (const Violation& v : layeringViolations(files))
        ADD_FAILURE() << v.file.toStdString() << " includes \"" << v.include.toStdString() << "\"";
}

TEST(Layering, PlantedIncludesAreFound) {
    struct Case {
        const char* file;
        const char* text;
        bool violates;
    };
    const Case cases[] = {
        {"core/numbers.cpp", "#include \"core/numbers.h\"\n#include <QString>\n", false},
        {"db/database.cpp", "#include \"core/numbers.h\"\n", false},
        {"core/numbers.cpp", "#include \"db/database.h\"\n", true},
        {"cabinet/cabinet.cpp", "  #  include \"shell/globals.h\"\n", true},
        {"drawing/graphics.cpp", "#include \"calculator/calculatorwindow.h\"\n", true},
        {"shell/listwindow.cpp", "#include \"business/orderlistwindow.h\"\n", true},
        {"business/orders.cpp", "#include \"catalogue/pricelistwindow.h\"\n", true},
        {"business/orders.cpp", "#include \"app/application.h\"\n", true},
        {"app/application.cpp", "#include \"business/orderlistwindow.h\"\n", false},
        {"calculator/window_grid.cpp", "#include \"window_grid.moc\"\n", false},
        {"newfolder/x.cpp", "#include \"core/numbers.h\"\n", true},
        {"main.cpp", "#include \"app/application.h\"\n", false},
        {"export/setpicture.cpp", "#include \"calculator/partslist.h\"\n", false},
        {"export/setpicture.cpp", "#include \"calculator/window_driver.h\"\n", true},
        {"catalogue/stocklistwindow.cpp", "#include \"difference/rowengine.h\"\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto found =
            layeringViolations({{QString::fromUtf8(c.file), QString::fromUtf8(c.text)}});
        EXPECT_EQ(!found.empty(), c.violates);
    }
}

}  // namespace
