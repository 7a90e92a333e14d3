#include "platform/printflow.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <system_error>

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

// Replaces the file at `target` with the one at `source` in one step.
bool replaceFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    return !error;
}

QString unwritableText(const QString& target) {
    return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(target));
}

// Prints the document; the reason for the user when it fails.
QString runJob(QPrinter& printer, const PrintJob& job) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const QString target = printer.outputFileName();
    std::unique_ptr<QTemporaryFile> temporary;
    if (toFile) {
        temporary = std::make_unique<QTemporaryFile>(QFileInfo(target).absolutePath() + QStringLiteral("/.Druck-XXXXXX.pdf"));
        if (!temporary->open()) return unwritableText(target);
        temporary->close();
        printer.setOutputFileName(temporary->fileName());
    }
    bool finished = false;
    {
        PainterPage page(&printer);
        if (!page.isActive()) return QStringLiteral("Der Drucker konnte nicht gestartet werden.");
        const bool drawn = job.draw ? job.draw(page) : true;
        finished = page.finish() && drawn;
    }
    if (!finished) return job.failureText;
    if (toFile) {
        if (!replaceFile(temporary->fileName(), target)) return unwritableText(target);
        printer.setOutputFileName(target);
    }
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

}  // namespace platform
