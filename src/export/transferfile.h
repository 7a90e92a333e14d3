// The transfer file "Transfer.csv" that the order program reads from its
// folder "Dormika" in the documents folder: the header line, one line per
// article ("<article text>;<quantity>;<Marche>;<set name>"), and the way it
// is written. Both exports write through these routines: the calculator
// windows' and the difference list's.
#pragma once

#include <QString>
#include <QStringList>

namespace orderexport {

inline const QString kTransferHeader = QStringLiteral("Bezeichnung;Anzahl;Marche;SetName");
inline const QString kOrderProgramFolderName = QStringLiteral("Dormika");
inline const QString kTransferFileName = QStringLiteral("Transfer.csv");

// The order program's folder: the user's documents folder as the platform
// reports it (not the documents folder setting), "/Dormika". No "/" at the end.
QString orderProgramFolder();
// "<order program's folder>/Transfer.csv".
QString transferFilePath();

// The order program's folder exists. The program never creates it: it
// belongs to the order program. Otherwise false and the message
// " Fehler " / " Der Ordner des Bestellprogramms „<folder>“ fehlt. ".
bool orderProgramFolderExists(QString* message = nullptr);

// The Marche field: -1 × (100 - the leading number of the percent text);
// "70" and "70.0 %" give -30, "" gives -100, "100" gives 0.
double marche(const QString& percentText);

// One line of the file: the article text (which ends with its ";"), the
// quantity, ";", the Marche value, ";", the set name. Numbers in plain form
// (no exponent, "." as decimal sign, negative zero "0").
QString transferLine(const QString& articleText, double quantity, double marche, const QString& setName);

// The article text of a coloured article: the fixed text (ending in
// ", Orvik "), the colour name and ";".
QString colouredArticleText(const QString& fixedText, const QString& colour);

// Writes the header and the lines as the whole new "Transfer.csv" (UTF-8,
// "\n" after every line), atomically: the old file stays until the new one
// is complete. False and a German reason in *error when it cannot be written.
bool writeTransferFile(const QStringList& lines, QString* error = nullptr);
// The same into any path (tests, other folders).
bool writeTransferFile(const QString& path, const QStringList& lines, QString* error = nullptr);

}  // namespace orderexport
