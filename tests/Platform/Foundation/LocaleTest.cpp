#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

using Foundation::Date;
using Foundation::Locale;
using Foundation::Process;
using Foundation::TimeZone;

namespace {

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(LocaleTest, LanguageAndRegionCodes) {
    struct Case {
        const char* identifier;
        std::optional<std::string> language;
        std::optional<std::string> region;
    };
    const Case cases[] = {{"en_US", "en", "US"},
                          {"ru_RU", "ru", "RU"},
                          {"pt-BR", "pt", "BR"},
                          {"de", "de", std::nullopt},
                          {"", std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(Locale(c.identifier).languageCode(), c.language);
        EXPECT_EQ(Locale(c.identifier).regionCode(), c.region);
    }
}

TEST_F(LocaleTest, CurrentLocaleAndZoneBelongToTheProcess) {
    EXPECT_EQ(Locale::current().identifier(), "en_US");
    EXPECT_EQ(TimeZone::current(), TimeZone::utc());
    Locale::setCurrent(Locale("ru_RU"));
    TimeZone::setCurrent(*TimeZone::make("Europe/Moscow"));
    EXPECT_EQ(Locale::current().languageCode(), "ru");
    EXPECT_EQ(TimeZone::current().identifier(), "Europe/Moscow");

    Process::relaunch();
    EXPECT_EQ(Locale::current().identifier(), "en_US");
    EXPECT_EQ(TimeZone::current(), TimeZone::utc());
}

TEST_F(LocaleTest, ZoneOffsetsIncludeDaylightSaving) {
    const auto berlin = TimeZone::make("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const Date winter{757382400.0};                 // 2025-01-01
    const Date summer{757382400.0 + 181 * 86400.0}; // 2025-07-01
    EXPECT_EQ(berlin->secondsFromGMT(winter), 3600);
    EXPECT_EQ(berlin->secondsFromGMT(summer), 7200);
    EXPECT_FALSE(berlin->isDaylightSavingTime(winter));
    EXPECT_TRUE(berlin->isDaylightSavingTime(summer));
    EXPECT_EQ(TimeZone::utc().secondsFromGMT(summer), 0);
    EXPECT_EQ(TimeZone::make("Mars/Olympus_Mons"), std::nullopt);
}

} // namespace
