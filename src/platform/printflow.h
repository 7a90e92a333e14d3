// The program's one way of printing a document: the proposed PDF name in
// the window title and on the clipboard, the documents-folder question when
// the folder is not yet confirmed, the printer dialog, and the job. A PDF is
// first written beside its target and only put in its place once every
// write of it succeeded and it has the size that was written, so a
// cancelled or failed job leaves an earlier file of that name as it was.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QIODevice;
class QWidget;

namespace platform {

class Page;

// Asks for the documents folder ("Dokumenten Ordner auswählen") unless
// `confirmed`; afterwards `confirmed` is true, whatever the answer.
void confirmDocumentsFolder(QWidget* parent, const QString& documentsFolder, bool& confirmed);

struct PrintJob {
    QWidget* window = nullptr;  // parent of the dialogs and messages
    // Shown as the window title while the dialogs are open, then the old
    // title comes back; empty: the title stays.
    QString title;
    // The proposed PDF: put on the clipboard and preset as the printer's
    // output file when `documentsFolder` is set; empty: neither.
    QString pdfPath;
    QString documentsFolder;
    // DokumentenOrdnerBestätigt: the folder question comes while it is false.
    bool* folderConfirmed = nullptr;
    QString docName;                     // the job's name; the PDF's base name when empty
    bool landscape = false;
    // The page setup dialog comes before the printer dialog; cancelling it
    // ends the job like cancelling the printer dialog.
    bool pageSetup = false;
    // Runs once the printer dialog was accepted, before anything is printed
    // (e.g. to take a document number); false ends the job there, without a
    // page and without a further message: it shows its own.
    std::function<bool()> beforePrinting;
    // Draws the document; false when it could not be drawn whole.
    std::function<bool(Page& page)> draw;
    // The reason shown when the document could not be printed whole.
    QString failureText = QStringLiteral("Das Dokument konnte nicht gedruckt werden.");
};

struct PrintJobResult {
    bool accepted = false;  // the printer dialog was accepted
    bool printed = false;   // the document went to the printer or the PDF is in place
};

// Runs the job; a failing job shows " Fehler " with the reason. Throws nothing
// but what `draw` throws.
PrintJobResult printDocument(const PrintJob& job);

// How the bytes of a PDF reach its temporary file: the number of bytes
// written, or -1. Tests install one that fails as a full disk does; an empty
// function restores the plain write.
using PdfWrite = std::function<qint64(QIODevice& file, const char* data, qint64 length)>;
void setPdfWrite(PdfWrite write);

}  // namespace platform
