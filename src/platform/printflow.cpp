#include "platform/printflow.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>

#include "platform/fehler.h"
#include "platform/page.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"

namespace platform {

namespace {

// Shows a title in the window and puts the old one back.
class TitleShowing {
public:
    TitleShowing(QWidget* window, const QString& title) : window_(title.isEmpty() ? nullptr : window) {
        if (!window_) return;
        saved_ = window_->windowTitle();
        window_->setWindowTitle(title);
    }
    ~TitleShowing() {
        if (window_) window_->setWindowTitle(saved_);
    }
    TitleShowing(const TitleShowing&) = delete;
    TitleShowing& operator=(const TitleShowing&) = delete;

private:
    QWidget* window_;
    QString saved_;
};

PdfWrite& installedPdfWrite() {
    static PdfWrite write;
    return write;
}

// What the PDF writer writes to: each write goes on to the file and is
// counted; after the first write that fails the device takes nothing more.
class CheckedPdfDevice final : public QIODevice {
public:
    explicit CheckedPdfDevice(QIODevice& file) : file_(file) { open(QIODevice::WriteOnly); }

    bool failed() const { return failed_; }
    qint64 written() const { return written_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failed_) return -1;
        const PdfWrite& write = installedPdfWrite();
        const qint64 taken = write ? write(file_, data, length) : file_.write(data, length);
        if (taken != length) {
            failed_ = true;
            return -1;
        }
        written_ += taken;
        return taken;
    }

private:
    QIODevice& file_;
    qint64 written_ = 0;
    bool failed_ = false;
};

// A PDF holds more than its header ("%PDF-1.4", a line of binary marks).
constexpr qint64 kPdfHeaderSize = 16;

QString unwritableText(const QString& target, const QString& reason) {
    QString text = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(target));
    if (!reason.isEmpty()) {
        text += QStringLiteral(" Grund: ") + reason;
        if (!reason.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    }
    if (QFileInfo::exists(target)) text += QStringLiteral(" Die bisherige Datei bleibt unverändert.");
    return text;
}

// The system's reason when the file has one, otherwise ours.
QString reasonOf(const QFileDevice& file, const QString& ours) {
    return file.error() != QFileDevice::NoError && !file.errorString().isEmpty() ? file.errorString() : ours;
}

// Writes the document into a temporary file beside the printer's output
// file and puts it in that file's place once every write succeeded and the
// file has the size written; otherwise the temporary file goes and the
// output file stays as it was. The reason for the user when it fails.
QString printToPdf(const QPrinter& printer, const PrintJob& job) {
    const QString target = printer.outputFileName();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return unwritableText(target, file.errorString());
    CheckedPdfDevice device(file);
    bool finished = false;
    {
        QPdfWriter writer(&device);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setPdfVersion(printer.pdfVersion());
        PainterPage page(&writer);
        if (!page.isActive()) return unwritableText(target, QString());
        const bool drawn = job.draw ? job.draw(page) : true;
        finished = page.finish() && drawn;
    }
    if (device.failed() || !file.flush())
        return unwritableText(target, reasonOf(file, QStringLiteral("Nicht alle Daten konnten geschrieben werden.")));
    if (device.written() <= kPdfHeaderSize || file.size() != device.written())
        return unwritableText(target, reasonOf(file, QStringLiteral("Die Datei ist unvollständig.")));
    if (!finished) return job.failureText;
    if (!file.commit()) return unwritableText(target, file.errorString());
    return {};
}

// Prints the document; the reason for the user when it fails.
QString runJob(QPrinter& printer, const PrintJob& job) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdf(printer, job);
    PainterPage page(&printer);
    if (!page.isActive()) return QStringLiteral("Der Drucker konnte nicht gestartet werden.");
    const bool drawn = job.draw ? job.draw(page) : true;
    if (!page.finish() || !drawn) return job.failureText;
    return {};
}

}  // namespace

void confirmDocumentsFolder(QWidget* parent, const QString& documentsFolder, bool& confirmed) {
    if (confirmed) return;
    ui().selectFolder(parent, QStringLiteral("Dokumenten Ordner auswählen"), documentsFolder);
    confirmed = true;
}

PrintJobResult printDocument(const PrintJob& job) {
    PrintJobResult result;
    TitleShowing title(job.window, job.title);
    if (!job.pdfPath.isEmpty()) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(job.pdfPath);
    }
    if (job.folderConfirmed) confirmDocumentsFolder(job.window, job.documentsFolder, *job.folderConfirmed);

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(!job.docName.isEmpty() ? job.docName : QFileInfo(job.pdfPath).completeBaseName());
    if (job.landscape) printer.setPageOrientation(QPageLayout::Landscape);
    if (!job.pdfPath.isEmpty() && !job.documentsFolder.isEmpty()) printer.setOutputFileName(job.pdfPath);
    if (job.pageSetup && !ui().pageSetupDialog(job.window, &printer)) return result;
    if (!ui().printDialog(job.window, &printer)) return result;
    result.accepted = true;
    if (job.beforePrinting && !job.beforePrinting()) return result;

    QString error;
    {
        WaitCursor wait;
        error = runJob(printer, job);
    }
    if (!error.isEmpty()) {
        messageBox(job.window, fehler(error));
        return result;
    }
    result.printed = true;
    return result;
}

void setPdfWrite(PdfWrite write) { installedPdfWrite() = std::move(write); }

}  // namespace platform
