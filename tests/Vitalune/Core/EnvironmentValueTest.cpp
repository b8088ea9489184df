/*
 * Checks that EnvironmentValue can be read and assigned like the value it wraps, and that two
 * wrappers compare by content.
 */
#include "Vitalune/Core/EnvironmentValue.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EnvironmentValueTest, ReadsAndWritesTheWrappedValue) {
    EnvironmentValue<double> fetchDuration(3600);
    const double seconds = fetchDuration;
    EXPECT_EQ(seconds, 3600.0);
    fetchDuration = 60.0;
    EXPECT_EQ(fetchDuration.wrappedValue, 60.0);

    EnvironmentValue<std::string> name("production");
    // The cast selects the conversion to a const reference.
    EXPECT_EQ(static_cast<const std::string&>(name), "production");
    EXPECT_EQ(name, EnvironmentValue<std::string>("production"));
}

} // namespace
