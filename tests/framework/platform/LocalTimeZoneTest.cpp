// The local time zone named once for the C library: the same zone, and a TZ set is kept.
#include "Corvelan.LocalTimeZone.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

class LocalTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) FBefore = zone;
    }
    void TearDown() override {
        if (FBefore)
            setenv("TZ", FBefore->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The offsets from UTC of a winter and a summer noon, as the C library works them out.
    static std::pair<int, int> Offsets() {
        return {QDateTime(QDate(2026, 1, 15), QTime(12, 0)).offsetFromUtc(),
                QDateTime(QDate(2026, 7, 15), QTime(12, 0)).offsetFromUtc()};
    }

    std::optional<std::string> FBefore;
};

TEST_F(LocalTimeZoneTest, AnUnsetZoneIsNamedByTheFileTheLibraryReadsAndStaysTheSame) {
    unsetenv("TZ");
    tzset();
    const auto before = Offsets();
    ReadLocalTimeZoneOnce();
    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(Offsets(), before);
}

TEST_F(LocalTimeZoneTest, AZoneTheUserSetIsKept) {
    for (const char* zone : {"Atlantic/Azores", ""}) {
        setenv("TZ", zone, 1);
        tzset();
        ReadLocalTimeZoneOnce();
        EXPECT_STREQ(std::getenv("TZ"), zone);
    }
}

} // namespace
