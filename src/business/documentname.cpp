/*
 * Builds the PDF names that let a printed document be found again later, and opens such PDFs.
 * Name, date and number are the only key to a file, so any change to the pattern or to the date
 * completion loses files already printed. The two public open functions differ only in their
 * message.
 */
#include "business/documentname.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/fieldrules.h"
#include "core/filenames.h"
#include "platform/fehler.h"
#include "platform/ui.h"

namespace business {

// The prefix is used as it is and brings its own trailing blank: "Neuer Kunde", "06.05.2024" and
// "12" give "Artikel von Neuer Kunde 06.05.2024 12.pdf".
QString documentFileName(const QString& prefix, const QString& customerName, const QString& date,
                         const QString& number) {
    const QChar blank(QLatin1Char(' '));
    return prefix + core::safeNamePart(core::firstLine(customerName)) + blank + core::safeNamePart(date) + blank
           + core::safeNamePart(number) + QStringLiteral(".pdf");
}

QString documentPath(const QString& documentsFolder, const QString& prefix, const QString& customerName,
                     const QString& date, const QString& number) {
    return documentsFolder + documentFileName(prefix, customerName, date, number);
}

QString quoteMailPath(const QString& documentsFolder, const QString& customerName, const QString& date) {
    const QString line = core::firstLine(customerName);
    QString name = kOfferteVon + core::safeNamePart(line);
    // kOfferteVon already ends with a blank, so an empty line gives "Offerte von 06.05.2024.pdf"
    // with a single one.
    if (!line.trimmed().isEmpty()) name += QLatin1Char(' ');
    name += core::safeNamePart(date) + QStringLiteral(".pdf");
    return QFileInfo(documentsFolder + name).absoluteFilePath();
}

QString DatumErgänzen(const QString& stored, int currentYear) {
    // the completion of the date fields, the stored text as its fallback;
    // a complete date is already in the short date form
    return core::completeDate(stored, stored, currentYear);
}

// The year is taken at the call: "6.5." gives 06.05.2024 during 2024 and 06.05.2025 a year later.
QString DatumErgänzen(const QString& stored) { return DatumErgänzen(stored, QDate::currentDate().year()); }

namespace {

// Opens the file when it is there, inside the folder; else shows the text
// with the path in place of %1.
bool openPdf(QWidget* parent, const QString& path, const QString& documentsFolder, const QString& missingText) {
    // A folder at that path fails like a missing file, and both tests lead to the same message.
    if (!QFileInfo(path).isFile() || !core::isInsideFolder(path, documentsFolder)) {
        platform::messageBox(parent, platform::fehler(missingText.arg(QDir::toNativeSeparators(path))));
        return false;
    }
    // True means the launch was requested; its outcome is not looked at.
    platform::ui().launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

}  // namespace

bool openDocumentPdf(QWidget* parent, const QString& path, const QString& documentsFolder) {
    return openPdf(parent, path, documentsFolder, QStringLiteral("Das Dokument „%1“ kann nicht geöffnet werden."));
}

bool openPartsListPdf(QWidget* parent, const QString& path, const QString& documentsFolder) {
    return openPdf(parent, path, documentsFolder, QStringLiteral("Die Stückliste „%1“ kann nicht geöffnet werden."));
}

}  // namespace business
