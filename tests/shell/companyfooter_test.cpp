// The company line at the foot of the printed pages.
#include <cmath>
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/page.h"
#include "shell/companyfooter.h"

namespace {

using platform::RecordingPage;

QFont font(double points) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(points);
    return f;
}

TEST(CompanyFooter, SpreadsTheFourItemsOverTheSpan) {
    RecordingPage page;
    const shell::CompanyFooter footer{"Möbel Muster AG", "info@muster.ch", "+41 (0)44 123 45 67", "079 000 00 00",
                                    "www.muster.ch"};
    shell::drawCompanyFooter(page, footer, {font(8), font(8), 545});

    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Möbel Muster AG");
    EXPECT_EQ(texts[2].text, "+41 (0)44 123 45 67");  // the mobile number only stands in for a blank phone
    EXPECT_EQ(texts[0].position, QPointF(37, 813));
    for (const auto& t : texts) EXPECT_EQ(t.position.y(), 813);
    // equal gaps, cut to whole points, so the web page ends within 3 points before 582
    const double gap = texts[1].position.x() - (texts[0].position.x() + texts[0].width);
    EXPECT_EQ(gap, std::trunc(gap));
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(texts[i + 1].position.x() - (texts[i].position.x() + texts[i].width), gap, 1e-9);
    const double end = texts[3].position.x() + texts[3].width;
    EXPECT_LE(end, 582 + 1e-9);
    EXPECT_GT(end, 582 - 3);

    ASSERT_EQ(page.items().front().kind, RecordingPage::Kind::Line);
    EXPECT_EQ(page.items().front().line, QLineF(37, 800, 527, 800));
    EXPECT_EQ(page.font().pointSizeF(), 8);
}

TEST(CompanyFooter, ABlankPhoneGivesTheMobile) {
    RecordingPage page;
    const shell::CompanyFooter footer{"Möbel Muster AG", "e", " \t", "079 000 00 00", "w"};
    shell::drawCompanyFooter(page, footer, {font(8), font(12), 545});
    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "079 000 00 00");
}

// Items that the spacing would run into each other, or past the printable
// width less 12, are spread over the width there is, a point smaller while
// that is not enough; each stays whole.
TEST(CompanyFooter, ItemsThatDoNotFitAreSpreadOverThePageAndSetSmaller) {
    const QString email59 = QStringLiteral("verkauf.und.beratung@tamsel-stahlmoebel-vertrieb-zuerich.ch");
    struct Case {
        const char* what;
        QSizeF page;
        shell::CompanyFooter footer;
        double span;
        double measuredSize;  // the font the spacing is measured in
        double size;          // the font the items print in
    };
    const Case cases[] = {
        {"a long e-mail measured at 12 points", {575, 822},
         {"Tamsel Stahlmöbel Vertriebs AG", email59, "+41 (0)44 730 12 34", "", "www.tamsel-stahlmoebel.ch"}, 545, 12, 8},
        {"the order documents' span past the paper's edge", {575, 822},
         {"Möbel Muster AG", "info@muster.ch", "044 123 45 67", "", "www.muster.ch"}, 557, 7, 7},
        {"a name wider than the page", {595, 842}, {QString(120, QLatin1Char('W')), "e", "1", "", "w"}, 545, 12, 8},
    };
    for (const Case& c : cases) {
        RecordingPage page(c.page);
        shell::drawCompanyFooter(page, c.footer, {font(c.size), font(c.measuredSize), c.span});
        const auto texts = page.texts();
        const std::vector<QString> items = {c.footer.name, c.footer.email, c.footer.phone, c.footer.webSite};
        ASSERT_EQ(texts.size(), 4u) << c.what;
        EXPECT_EQ(texts[0].position.x(), 37) << c.what;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(texts[i].text, items[i]) << c.what;  // never cut
            EXPECT_EQ(texts[i].position.y(), 813) << c.what;
            if (i > 0) EXPECT_GE(texts[i].position.x(), texts[i - 1].position.x() + texts[i - 1].width + 4) << c.what;
        }
        EXPECT_LE(texts[3].position.x() + texts[3].width, c.page.width() - 12 + 1e-9) << c.what;
        EXPECT_LE(texts[0].font.pointSizeF(), c.size) << c.what;
        EXPECT_EQ(page.font().pointSizeF(), c.size) << c.what;  // the page's font as it was given
    }
    // a footer that fits once spread keeps its size; the wide name needs a smaller one
    RecordingPage wide;
    shell::drawCompanyFooter(wide, {QString(120, QLatin1Char('W')), "e", "1", "", "w"}, {font(8), font(12), 545});
    EXPECT_LT(wide.texts()[0].font.pointSizeF(), 8);
    RecordingPage spread(QSizeF(575, 822));
    shell::drawCompanyFooter(spread, {"Möbel Muster AG", "info@muster.ch", "044 123 45 67", "", "www.muster.ch"},
                           {font(7), font(7), 557});
    EXPECT_EQ(spread.texts()[0].font.pointSizeF(), 7);
}

}  // namespace
