#pragma once

#include <clocale>
#include <gtest/gtest.h>

// Sets the C runtime's locale (LC_ALL) for a test that a result does not depend on it; a
// machine without that locale fails the test, saying what generates it.
inline ::testing::AssertionResult SetProcessLocale(const char* ALocale) {
    if (std::setlocale(LC_ALL, ALocale)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the C runtime has no locale " << ALocale
           << ": scripts/install-deps.sh generates it when run as root (make test runs it)";
}
