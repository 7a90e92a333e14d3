/*
 * Checks which panel flags exist, their start values and names, and the texts of a fresh grid. A
 * flag is a column, a row and a part; whether it exists depends on the combination, and reading,
 * writing and name lookup all respect that.
 */
#include <gtest/gtest.h>

#include <set>

#include "cabinet/cabinet.h"

namespace {

using calc::FlagPart;

TEST(PanelFlags, ThereAre251DistinctFlagsAllExisting) {
    const auto& flags = calc::allFlags();
    EXPECT_EQ(flags.size(), 251u);
    std::set<QString> names;
    for (const auto& id : flags) {
        EXPECT_TRUE(calc::flagExists(id)) << calc::flagName(id).toStdString();
        names.insert(calc::flagName(id));
    }
    EXPECT_EQ(names.size(), 251u);
    // Tries every combination of column, row and part, so a flag that exists but is missing from
    // allFlags shows too.
    int existing = 0;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 6; ++r)
            for (int p = 0; p < calc::kFlagPartCount; ++p) existing += calc::flagExists({c, r, FlagPart(p)}) ? 1 : 0;
    EXPECT_EQ(existing, 251);
}

TEST(PanelFlags, InitialValuesAndNames) {
    calc::PanelFlags f;
    EXPECT_TRUE(f.get(3, 2, FlagPart::m));
    EXPECT_TRUE(f.get(5, 4, FlagPart::l));
    EXPECT_FALSE(f.get(2, 3, FlagPart::i));
    EXPECT_FALSE(f.get(1, 1, FlagPart::sr));
    EXPECT_FALSE(f.get(1, 2, FlagPart::su));  // does not exist
    // Writing to a flag that does not exist is ignored, so it goes on reading false.
    f.set(1, 2, FlagPart::su, true);
    EXPECT_FALSE(f.get(1, 2, FlagPart::su));
    f.set(2, 3, FlagPart::o, false);
    EXPECT_FALSE(f.get(2, 3, FlagPart::o));
    f.reset();
    EXPECT_TRUE(f.get(2, 3, FlagPart::o));
    EXPECT_EQ(calc::flagName({3, 2, FlagPart::so}), "Box3_2_so");
    ASSERT_TRUE(calc::flagFromName("Box5_6_sl").has_value());
    EXPECT_FALSE(calc::flagFromName("Box5_6_m").has_value());
    EXPECT_FALSE(calc::flagFromName("Box1_2_su").has_value());
}

TEST(GridTexts, FreshGridAndNames) {
    calc::GridTexts g;
    EXPECT_EQ(g.rowHeight(1), "350er");
    EXPECT_EQ(g.columnWidth(1), "750er");
    EXPECT_EQ(g.rowHeight(2), " ");
    EXPECT_FALSE(g.cellExists(1, 1));
    // The capitals vary from cell to cell and are compared exactly; the row comes first.
    EXPECT_EQ(calc::cellName(1, 1), "combobox1Hoch1breit");
    EXPECT_EQ(calc::cellName(2, 1), "ComboBox2hoch1breit");
    EXPECT_EQ(calc::cellName(5, 3), "ComboBox5Hoch3Breit");
}

}  // namespace
