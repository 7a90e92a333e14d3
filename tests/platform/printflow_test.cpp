// A print job into a PDF under faults: the writes of its temporary file fail
// (a full disk), or the document is not drawn whole. The old PDF stays byte
// for byte, no temporary file is left, and the user is told why.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "platform/page.h"
#include "platform/printflow.h"
#include "support/fakeui.h"
#include "support/fulldisk.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;

using testing_support::fakeUi;
using testing_support::FullDisk;

// Each test gets its own temporary folder, so whatever filesInFolder() finds comes from that test
// alone.
class PrintFlowFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no PDF is written to a
        // path without a folder.
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("Rechnung von Müller-Lüdenscheidt & Söhne AG 03.05.2024 20001.pdf"));
    }

    // The job, with the printer dialog printing to the PDF.
    platform::PrintJobResult print(const platform::PrintJob& j) {
        // Stands in for the user: it directs the printer to the PDF and accepts by returning true.
        // It is set again with every job, after the clear() in the case loop.
        fakeUi().onPrintDialog = [this](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        };
        return platform::printDocument(j);
    }

    platform::PrintJob job(bool drawnWhole = true) {
        platform::PrintJob j;
        j.docName = QStringLiteral("Rechnung");
        j.beforePrinting = [this] {
            ++numbersTaken;
            return true;
        };
        // Both pages are drawn in either case; only the returned value says whether the document
        // is whole. The flag is captured by value because the draw function runs after job() has
        // returned.
        j.draw = [drawnWhole](platform::Page& page) {
            page.drawText(37, 120, QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links"));
            page.newPage();
            page.drawText(37, 120, QStringLiteral("Total CHF 1'394.49"));
            return drawnWhole;
        };
        return j;
    }

    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // noticed.
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString pdf;
    int numbersTaken = 0;
};

TEST_F(PrintFlowFaults, AFailedJobKeepsTheOldPdfAndSaysWhy) {
    const QByteArray old = QByteArray("%PDF-1.4\n% die alte Rechnung\n") + QByteArray(5000, 'x') + "\n%%EOF\n";
    // The messages are put together from parts that bring their own blanks. oldKept starts and
    // ends with one; where there was no old PDF, the case adds the closing blank itself.
    const QString cannotWrite = QStringLiteral(" Fehler \r Die Datei „%1“ kann nicht geschrieben werden. ").arg(pdf);
    const QString incomplete = QStringLiteral("Grund: Nicht alle Daten konnten geschrieben werden.");
    const QString oldKept = QStringLiteral(" Die bisherige Datei bleibt unverändert. ");
    const struct {
        const char* name;
        qint64 room;  // bytes the disk takes; -1: every write succeeds
        bool oldPdf;
        bool drawnWhole;
        QString message;
    } cases[] = {
        {"disk full from the start, over an old PDF", 0, true, true, cannotWrite + incomplete + oldKept},
        {"disk full after 4096 bytes, over an old PDF", 4096, true, true, cannotWrite + incomplete + oldKept},
        {"disk full after 4096 bytes, a new name", 4096, false, true, cannotWrite + incomplete + QLatin1Char(' ')},
        {"document not drawn whole", -1, true, false, QStringLiteral(" Fehler \r Das Dokument wurde nicht ganz gezeichnet. ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakeUi().clear();
        numbersTaken = 0;
        QFile::remove(pdf);
        if (c.oldPdf) {
            // Written before the full disk exists, so the limit cannot touch the old PDF. The file
            // closes at the end of this block, which flushes its buffer.
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // The fault lasts for one case, checks included. A room of 0 still makes a disk, one that
        // takes nothing; -1 leaves the optional empty.
        std::optional<FullDisk> disk;
        if (c.room >= 0) disk.emplace(c.room);
        platform::PrintJob j = job(c.drawnWhole);
        j.failureText = QStringLiteral("Das Dokument wurde nicht ganz gezeichnet.");
        const platform::PrintJobResult result = print(j);

        EXPECT_TRUE(result.accepted);
        EXPECT_FALSE(result.printed);
        // beforePrinting runs exactly once even for a job that fails, also when the disk takes
        // nothing from the start.
        EXPECT_EQ(numbersTaken, 1);
        EXPECT_EQ(fakeUi().messages, QStringList{c.message});
        // The old content is 5036 bytes and is compared whole, so a partly overwritten or
        // shortened file would show. Without an old PDF no file may appear under the name at all.
        EXPECT_EQ(contentOf(pdf), c.oldPdf ? old : QByteArray("<missing>"));
        // nothing of the job is left beside it
        EXPECT_EQ(filesInFolder(), c.oldPdf ? QStringList{QFileInfo(pdf).fileName()} : QStringList());
    }
}

TEST_F(PrintFlowFaults, AJobThatWritesEverythingReplacesTheOldPdf) {
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF alt");
    }
    // a disk with just enough room is no fault
    const FullDisk disk(1 << 20);
    const platform::PrintJobResult result = print(job());
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(result.printed);
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join(" | ").toStdString();
    const QByteArray now = contentOf(pdf);
    EXPECT_TRUE(now.startsWith("%PDF-"));
    EXPECT_TRUE(now.trimmed().endsWith("%%EOF"));
    // The character after "/Type /Page" is part of each pattern so that the "/Type /Pages" node of
    // the page tree is not counted. The job draws two pages, hence 2.
    EXPECT_EQ(now.count("/Type /Page\n") + now.count("/Type /Page\r") + now.count("/Type /Page "), 2);
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(pdf).fileName()});
}

}  // namespace
