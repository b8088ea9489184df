#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter+Style.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <string>

using Foundation::Date;
using Foundation::DateFormatter;
using Foundation::DateFormatterStyle;
using Foundation::Locale;
using Foundation::TimeZone;

namespace {

// ICU puts a narrow no-break space before the day period in English times.
std::string plainSpaces(std::string text) {
    const std::string narrow = "\u202F";
    for (auto at = text.find(narrow); at != std::string::npos; at = text.find(narrow))
        text.replace(at, narrow.size(), " ");
    return text;
}

class DateFormatterStyleTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(DateFormatterStyleTest, ShortTimeFollowsTheLocale) {
    // 2025-12-14 09:41:00 UTC.
    const Date morning = Date::fromTimeIntervalSince1970(1765705260.0);
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"en_US", "9:41 AM"},
        {"en_CA", "9:41 a.m."},
        {"fi", "9.41"},
        {"da", "09.41"},
        {"de_DE", "09:41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        DateFormatter formatter;
        formatter.setLocale(Locale(c.locale));
        formatter.setTimeZone(TimeZone::utc());
        Foundation::setStyles(formatter, DateFormatterStyle::none, DateFormatterStyle::short_);
        EXPECT_EQ(plainSpaces(formatter.string(morning)), c.expected);
    }
}

TEST_F(DateFormatterStyleTest, NoStyleGivesNoPattern) {
    EXPECT_EQ(Foundation::datePattern(DateFormatterStyle::none, DateFormatterStyle::none,
                                      Locale("en_US")),
              "");
    EXPECT_NE(Foundation::datePattern(DateFormatterStyle::medium, DateFormatterStyle::none,
                                      Locale("en_US"))
                  .find("y"),
              std::string::npos);
}

TEST_F(DateFormatterStyleTest, UpperCaseIgnoresTheLanguageOfTheDevice) {
    Locale::setCurrent(Locale("tr_TR"));
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"i", "I"},
        {"dec", "DEC"},
        {"straße", "STRASSE"},
        {"joulukuu", "JOULUKUU"},
        {"déc.", "DÉC."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Foundation::uppercased(c.text), c.expected);
    }
}

} // namespace
