/*
 * Checks that furniture count texts below one, empty and non-numeric ones included, are refused
 * while larger counts pass.
 */
#include "cabinet/countfield.h"

#include <gtest/gtest.h>

namespace {

TEST(FurnitureCount, BelowOneIsRefused) {
    for (const char* text : {"0", "-2", "0.5", "", "abc", " ", "0.99"}) EXPECT_TRUE(calc::furnitureCountBelowOne(text)) << text;
    for (const char* text : {"1", "2", "2.5", "10", "1'000"}) EXPECT_FALSE(calc::furnitureCountBelowOne(text)) << text;
}

}  // namespace
