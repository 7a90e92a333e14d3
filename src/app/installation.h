// What an installation delivers into each user's folder "Orvik Zenrech" in
// the documents folder: the two template databases that the first start
// makes the working databases from, the stand-by letterhead (beside the
// letterhead and signature shell::pictures, where the settings window takes it for
// a missing one, and in "Briefkopf", where the letterhead chooser starts),
// and the folder "Dateien" where the configuration file dialogs start.
//
// "./build.sh run" puts them there from the build. An installed program
// ("cmake --install") puts them there itself at its start, from its data
// folder, before the start-up work looks for the templates.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace app {

// The program's icon, as the windows show it and the desktop entry names it.
inline const QString kProgramIconResource = QStringLiteral(":/pictures/orvik-zenrech-350.png");
inline const QString kDesktopFileName = QStringLiteral("orvik-zenrech-350");

struct DeliveredFile {
    QString source;  // name in the data folder
    QString target;  // path in the documents folder
};

// The delivered files, and the folders made in the documents folder.
const QList<DeliveredFile>& deliveredFiles();
const QStringList& deliveredFolders();

// The installed program's data folder ("share/orvik-zenrech-350/" beside
// its "bin/"), ending in "/"; empty when the program does not run from an
// installation (the build folder).
QString installedDataFolder();

// Makes the documents folder and the delivered folders in it, then copies
// every delivered file that the documents folder lacks from the data folder.
// A file that is there is never replaced; one that the data folder lacks is
// left out. False and *error (German) when a folder cannot be made or a copy
// fails; what was done before stays.
bool setUpDocumentsFolder(const QString& dataFolder, const QString& documentsFolder, QString* error = nullptr);

}  // namespace app
