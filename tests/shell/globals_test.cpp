/*
 * Describes a small cabinet and checks that the result lands in the shared globals: column and row
 * counts, texts, and a cleared recorded number.
 */
#include <gtest/gtest.h>

#include "cabinet/cabinetinfo.h"
#include "cabinet/calculationfixtures.h"
#include "shell/globals.h"

namespace {

using calc_testing::makeGrid;

calc::DescriptionFields noFields() { return {"0", "0", "0", "0", "0", "0"}; }

TEST(CabinetDescription, AppliedToTheModuleValues) {
    shell::resetGlobals();
    auto& globals = shell::globals();
    // Filled first so that the clearing below can be seen.
    globals.ErfassteMöbelnummer = "4711";
    const auto d = calc::describeCabinet(makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}), noFields());
    shell::applyDescription(d, globals);
    EXPECT_TRUE(globals.ErfassteMöbelnummer.isEmpty()) << "a recalculated cabinet may be recorded again";
    EXPECT_EQ(globals.MöbelSpaltenAnzahl, 1);
    EXPECT_EQ(globals.MöbelZeilenAnzahl, 1);
    EXPECT_EQ(globals.MöbelBreitenText, "(750)");
    EXPECT_EQ(globals.MöbelHöhenText, "(350)");
    EXPECT_EQ(globals.MöbelInhaltText, ", 1 Klapptüre");
    // Later tests in the same process share these globals.
    shell::resetGlobals();
}

}  // namespace
