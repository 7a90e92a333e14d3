// The file names of the printed quotes, invoices and receipts, which the
// printing proposes and the lists, the e-mails, the edit dialogs and the
// order deletion find the PDF by:
//
//   "Artikel von " (a quote: "Offerte von ") + the first line of the
//   customer name + " " + date + " " + number + ".pdf"
//
// Each part is made safe for a file name (no "/", "\", NUL, CR or LF), so
// the file always lies in the documents folder; an empty part keeps its
// blank ("Artikel von Neuer Kunde  .pdf").
#pragma once

#include <QString>

class QWidget;

namespace business {

inline const QString kArtikelVon = QStringLiteral("Artikel von ");
inline const QString kOfferteVon = QStringLiteral("Offerte von ");

// prefix + safe first line + " " + safe date + " " + safe number + ".pdf".
QString documentFileName(const QString& prefix, const QString& customerName, const QString& date,
                         const QString& number);

// The documents folder (ending with "/") followed by documentFileName().
QString documentPath(const QString& documentsFolder, const QString& prefix, const QString& customerName,
                     const QString& date, const QString& number);

// The quote that the quote's e-mail names: "Offerte von " + first line +
// " " + date + ".pdf", without the blank when the line is only white space,
// in the documents folder, as an absolute path.
QString quoteMailPath(const QString& documentsFolder, const QString& customerName, const QString& date);

// A stored date completed for a file name (the invoices' dates): a one-digit
// day or month gets its zero, a two- or three-digit year becomes "20" and
// its last two digits, a missing year the current one; what cannot be
// completed so ("1.1.1", "45.5.2024", "31.04.2024") comes back unchanged.
// ("6.5.24" -> "06.05.2024", "6.5." -> "06.05.<year>", "" -> "")
QString DatumErgänzen(const QString& stored, int currentYear);
QString DatumErgänzen(const QString& stored);

// Opens the PDF with its program when the file is there, inside the
// documents folder; otherwise shows " Fehler " and
// " Das Dokument „<path>“ kann nicht geöffnet werden. " and launches
// nothing. True when it was launched.
bool openDocumentPdf(QWidget* parent, const QString& path, const QString& documentsFolder);
// The same for a cabinet's parts list (core::partsListPath):
// " Die Stückliste „<path>“ kann nicht geöffnet werden. ".
bool openPartsListPdf(QWidget* parent, const QString& path, const QString& documentsFolder);

}  // namespace business
