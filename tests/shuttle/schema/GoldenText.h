#pragma once

#include <QString>
#include <gtest/gtest.h>

// Compares a generated text with the file of that name under tests/shuttle/golden.
// With CORVELAN_UPDATE_GOLDEN=1 in the environment the file is rewritten instead (and
// the check passes), so a deliberate change of the output is one run plus a review
// of the diff.
::testing::AssertionResult MatchesGolden(const QString& fileName, const QString& text);
