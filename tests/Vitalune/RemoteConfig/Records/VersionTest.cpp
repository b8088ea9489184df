#include "Vitalune/Extensions/Version.hpp"

#include <gtest/gtest.h>

namespace {

TEST(VersionTest, ComparesComponentByComponent) {
    struct Case {
        const char* lhs;
        const char* rhs;
        std::strong_ordering expected;
    };
    const Case cases[] = {
        {"3.0", "2.9.0", std::strong_ordering::greater},
        {"2.10.0", "2.9.0", std::strong_ordering::greater},
        {"3.0.0", "2.10.0", std::strong_ordering::greater},
        {"1.10.0", "1.9.9", std::strong_ordering::greater},
        {"2.3.1", "2.3.9", std::strong_ordering::less},
        {"2.3.9", "2.3.9", std::strong_ordering::equal},
        {"1.2", "1.2.0", std::strong_ordering::equal},
        {"1.2.0.1", "1.2", std::strong_ordering::greater},
        {"007", "7", std::strong_ordering::equal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lhs) + " vs " + c.rhs);
        const auto order = compareVersions(c.lhs, c.rhs);
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(*order, c.expected);
    }
}

TEST(VersionTest, TextsThatAreNotDottedNumbersHaveNoVersion) {
    for (const char* text : {"", "2.0.0b", "1..2", ".1", "1.", "v1.0", "-1.0", "+1", "1.0 ",
                             "99999999999999999999.0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Version::parse(text).has_value());
        EXPECT_FALSE(compareVersions(text, "1.0.0").has_value());
    }
    EXPECT_EQ(Version::parse("2.14.1")->description(), "2.14.1");
}

} // namespace
