#pragma once

#include "CalcsTestRecords.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Column values as texts: nullptr for null when setting; "null" or four decimals when read.
using TValues = std::vector<std::pair<const char*, const char*>>;

inline void SetValues(TCustomOrm& record, const TValues& values) {
    for (const auto& [name, value] : values)
        SetValue(record, name, value);
}

inline void ExpectValues(const TCustomOrm& record, const TValues& expected, const QString& context) {
    for (const auto& [name, value] : expected)
        EXPECT_EQ(ValueText(record, name), QString::fromUtf8(value)) << qPrintable(context) << " " << name;
}
