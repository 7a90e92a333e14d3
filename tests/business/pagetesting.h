// Reading a recording page back in the documents' tests.
#pragma once

#include <QString>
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

}  // namespace pagetesting
