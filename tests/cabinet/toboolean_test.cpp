/*
 * Runs toBoolean over a table of texts and checks that just the word False, in whatever letter
 * case, gives false, while blanks, shorter or longer words, 0 and the empty text give true.
 */
#include <gtest/gtest.h>

#include "cabinet/toboolean.h"

namespace {

TEST(ToBoolean, OnlyFalseInAnyCaseIsFalse) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"False", false}, {"false", false}, {"FALSE", false}, {"fAlSe", false},
        {"True", true},   {"", true},       {" ", true},      {" False", true},
        {"False ", true}, {"Fals", true},   {"Falsee", true}, {"0", true},
        {"Falsch", true}, {"nein", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::toBoolean(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
