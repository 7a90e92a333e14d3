// Reading a recording page back in the documents' tests.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/page.h"

namespace pagetesting {

using Item = platform::RecordingPage::Item;

// The baselines y of every horizontal rule on the page, in drawing order.
inline std::vector<double> ruleYs(const platform::RecordingPage& page, int onPage = 0) {
    std::vector<double> ys;
    for (const Item& item : page.items()) {
        if (item.kind != platform::RecordingPage::Kind::Line) continue;
        if (onPage && item.page != onPage) continue;
        ys.push_back(item.line.y1());
    }
    return ys;
}

// Where a text ends (x + width).
inline double endOf(const Item& item) { return item.position.x() + item.width; }

// A text that should stand on the page: the left end of its baseline and
// its size in points.
struct TextAt {
    const char* text;  // UTF-8
    double x, y, size;
};

// Expects each text at its place in its size; a failure names the context.
inline void expectTextsAt(const platform::RecordingPage& page, const std::vector<TextAt>& texts,
                          const std::string& context) {
    for (const TextAt& t : texts) {
        bool found = false;
        for (const Item& item : page.findTexts(QString::fromUtf8(t.text))) {
            if (item.position != QPointF(t.x, t.y)) continue;
            found = true;
            EXPECT_EQ(item.font.pointSizeF(), t.size) << context << " " << t.text;
        }
        EXPECT_TRUE(found) << context << ": " << t.text << " at " << t.x << ", " << t.y;
    }
}

// The head of one kind of document: the texts it shows beside those of every
// kind, and the texts it must not show.
struct HeadCase {
    const char* kind;
    std::vector<TextAt> lines;
    std::vector<const char*> absent;
};

// Expects the texts of every kind and those of the case's kind at their
// places, and none of the texts the kind must not show.
inline void expectHead(const platform::RecordingPage& page, const HeadCase& c, const std::vector<TextAt>& common) {
    expectTextsAt(page, common, c.kind);
    expectTextsAt(page, c.lines, c.kind);
    for (const char* text : c.absent) EXPECT_EQ(page.findText(QString::fromUtf8(text)), nullptr) << c.kind << " " << text;
}

}  // namespace pagetesting
