/*
 * Checks the text form of UUIDs, both freshly generated and parsed by UUID::make.
 */
#include "Foundation/UUID.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Foundation::UUID;

namespace {

TEST(UUIDTest, NewIdentifiersAreRandomVersionFourInUpperCase) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const auto text = UUID().uuidString();
        ASSERT_EQ(text.size(), 36u);
        // Position 14 opens the third group (8 + 1 + 4 + 1) and holds the version; position 19
        // opens the fourth, where the standard variant allows just 8, 9, A or B.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UUIDTest, ParsesEitherCaseAndRejectsAnythingElse) {
    const auto parsed = UUID::make("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(UUID::make(parsed->uuidString()), parsed);
    // The last entry has a leading space and one digit too few, so its length is still 36 and a
    // length check alone would let it through.
    for (const auto* bad :
         {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
          "E621E1F8-C36C-495A-93FC-0C247A3E6E5G", "E621E1F8-C36C-495A-93FC_0C247A3E6E5F",
          " E621E1F8-C36C-495A-93FC-0C247A3E6E5"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UUID::make(bad), std::nullopt);
    }
}

} // namespace
