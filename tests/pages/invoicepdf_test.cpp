// The invoice of a 6 × 4 cabinet, printed into a PDF as the printer dialog's
// PDF printer does (A4, its margins), read back: the long description in
// its column on several lines, count and prices in theirs, the next row
// below the description's last line.
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "business/documentpage.h"
#include "longdata.h"
#include "platform/page.h"
#include "support/pdftext.h"

namespace {

TEST(InvoicePdf, TheCabinetsDescriptionReadsInItsColumn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Rechnung.pdf");
    QPointF origin;  // where the printable area starts on the paper
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        origin = printer.pageLayout().paintRectPoints().topLeft();
        platform::PainterPage page(&printer);
        business::drawDocument(page, longdata::articlesDocument("Rechnung inkl. MwSt."));
    }
    const QString keep = qEnvironmentVariable("ZENRECH_RENDER_DIR");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + "/Rechnung.pdf");
        QFile::copy(path, keep + "/Rechnung.pdf");
    }

    std::vector<pdftext::Run> runs = pdftext::readRuns(path);
    ASSERT_FALSE(runs.empty());
    for (pdftext::Run& r : runs) {
        r.position -= origin;
        r.endX -= origin.x();
    }
    const auto find = [&runs](const QString& text) {
        const auto at = std::find_if(runs.begin(), runs.end(), [&](const pdftext::Run& r) { return r.text == text; });
        return at == runs.end() ? nullptr : &*at;
    };

    // the rows' dates at 37; the first row's description: the lines at 95
    // down to the next row, 9 apart, none past 394
    std::vector<double> dates;
    for (const pdftext::Run& r : runs) {
        if (r.text == "12.05.2025" && std::abs(r.position.x() - 37) < 0.05) dates.push_back(r.position.y());
    }
    ASSERT_EQ(dates.size(), 2u);
    const double y = dates[0];
    EXPECT_NEAR(y, 355, 0.05);
    std::vector<const pdftext::Run*> lines;
    for (const pdftext::Run& r : runs) {
        if (std::abs(r.position.x() - 95) < 0.05 && r.position.y() > y - 0.05 && r.position.y() < dates[1] - 0.05)
            lines.push_back(&r);
    }
    ASSERT_GE(lines.size(), 3u);
    QString description;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i]->position.y(), y + 9 * double(i), 0.05) << i;
        EXPECT_LE(lines[i]->endX, 394 + 0.05) << i;
        EXPECT_NEAR(lines[i]->fontSize, 8, 0.01) << i;
        description += lines[i]->text + QLatin1Char(' ');
    }
    EXPECT_EQ(description.simplified(), longdata::cabinetDescription());

    // count, unit price and line price on the first line, ending at their columns
    const std::pair<const char*, double> columns[] = {{"2", 420}, {"2'480.50", 475}, {"4'961.00", 528}};
    for (const auto& [text, end] : columns) {
        const pdftext::Run* run = find(QString::fromUtf8(text));
        ASSERT_NE(run, nullptr) << text;
        EXPECT_NEAR(run->position.y(), y, 0.05) << text;
        EXPECT_NEAR(run->endX, end, 0.05) << text;
    }
    // the next row a row's pitch below the description's last line
    EXPECT_NEAR(dates[1], lines.back()->position.y() + 18, 0.05);
}

}  // namespace
