// The company line at the foot of the printed pages.
#include <cmath>
#include <gtest/gtest.h>

#include "app/companyfooter.h"
#include "platform/fonts.h"
#include "platform/page.h"

namespace {

using platform::RecordingPage;

QFont font(double points) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(points);
    return f;
}

TEST(CompanyFooter, SpreadsTheFourItemsOverTheSpan) {
    RecordingPage page;
    const app::CompanyFooter footer{"Möbel Muster AG", "info@muster.ch", "+41 (0)44 123 45 67", "079 000 00 00",
                                    "www.muster.ch"};
    app::drawCompanyFooter(page, footer, {font(8), font(8), 545});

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

TEST(CompanyFooter, ABlankPhoneGivesTheMobileAndWideTextsOverlap) {
    RecordingPage page;
    const QString wide(120, QLatin1Char('W'));
    const app::CompanyFooter footer{wide, "e", " \t", "079 000 00 00", "w"};
    app::drawCompanyFooter(page, footer, {font(8), font(12), 545});

    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, "079 000 00 00");
    // the gap comes from the widths in the measuring font: negative here
    QFont measuring = font(12);
    RecordingPage probe;
    probe.setFont(measuring);
    const double w1 = probe.textWidth(wide);
    const double gap = std::trunc((545 - (w1 + probe.textWidth("e") + probe.textWidth("079 000 00 00")
                                          + probe.textWidth("w")))
                                  / 3);
    EXPECT_LT(gap, 0);
    EXPECT_NEAR(texts[1].position.x(), 37 + w1 + gap, 1e-9);
    EXPECT_EQ(texts[0].font.pointSizeF(), 8);
}

}  // namespace
