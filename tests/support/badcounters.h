// Counter file contents that are no counter value: past the last number a
// counter gives out, below zero, not a number, empty. An action that reads
// such a counter stops with the counter message and writes nothing.
#pragma once

namespace testing_support {

inline constexpr const char* kBadCounterContents[] = {"9223372036854775807\n", "-5\n", "999999999\n", "abc\n", ""};

}  // namespace testing_support
