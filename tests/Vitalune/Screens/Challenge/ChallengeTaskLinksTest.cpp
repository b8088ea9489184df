// A challenge task's card on its own: the link phrases of its description (the bracketed phrases
// without their brackets, in order, and the shown text without any bracket) and the card's
// height done and not done.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeTaskCollectionCell.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"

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

class ChallengeTaskCardTest : public ToolkitViewTest {};

TEST_F(ChallengeTaskCardTest, ADoneTaskCollapsesToItsTitleRow) {
    ChallengeConfig::ChallengeTaskData task;
    task.title = "Measure early";
    task.description = "Some words about it.";
    task.buttonActionType = ChallengeConfig::ChallengeTaskButtonType::measurement;
    const auto height = [&](bool done) {
        const auto cell = make<ChallengeView::ChallengeTaskCollectionCell>();
        task.isChecked = done;
        cell->configure(task);
        return cell->contentView()
            ->systemLayoutSizeFitting({390, 0}, UILayoutPriorityLevel::required,
                                      UILayoutPriorityLevel::fittingSizeLevel)
            .height;
    };
    // 16 above the one-line title (22), 16 below it to the empty stack, 16 under the card.
    EXPECT_EQ(height(true), 70);
    // The description, the 48-point button and the 1-point line join it, 16 apart.
    EXPECT_GT(height(false), 70 + 1 + 16 + 48 + 16);
}

} // namespace
