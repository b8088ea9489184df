// The link phrases of a challenge task's description: the bracketed phrases without their
// brackets, in order, and the shown text without any bracket.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeTaskCollectionCell.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChallengeTaskLinksTest, BracketedPhrasesBecomeLinksAndEveryBracketIsDropped) {
    struct Case {
        const char* name;
        std::string description;
        std::string shown;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"one phrase", "The <FDA recommends> less salt.", "The FDA recommends less salt.", {"FDA recommends"}},
        {"two phrases", "<One> and <two>.", "One and two.", {"One", "two"}},
        {"a lone pair spans the words between", "a < b c > d", "a  b c  d", {" b c "}},
        {"a repeated phrase is listed each time", "<salt> and <salt>", "salt and salt", {"salt", "salt"}},
        {"no brackets", "Plain text.", "Plain text.", {}},
        {"nested brackets keep the inner pair", "<a <b> c>", "a b c", {"b"}},
        {"empty", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(challengeShownDescription(c.description), c.shown);
        EXPECT_EQ(challengeLinkPhrases(c.description), c.links);
    }
}

} // namespace
