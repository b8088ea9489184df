// The counting label: steps on the clock from one value to the other and ends on the target.

#include "Vitalune/Reusable/CountingLabel.hpp"

#include "Foundation/Shared.hpp"
#include "ToolkitTestSupport.hpp"

#include <string>
#include <vector>

namespace {

// Each test starts a count, moves time on with advance() and reads the label's text. One follows a
// single count through its format to the target; the other interrupts a count, then uses a zero
// duration.
class CountingLabelTest : public ToolkitViewTest {};

TEST_F(CountingLabelTest, CountsUpThroughTheNumbersAndEndsOnTheTarget) {
    auto label = place(Foundation::makeShared<CountingLabel>(), CGRect{0, 0, 100, 30});
    // The cast cuts the fraction off, so 71.5 shows as 71%.
    label->formatBlock = [](double value) {
        return std::to_string(static_cast<long long>(value)) + "%";
    };
    label->count(0, 71.5, 1.0);
    EXPECT_EQ(label->text(), "0%");
    std::vector<std::string> shown;
    // 40 steps of 0.03 s make 1.2 s, past the end of the count.
    for (int i = 0; i < 40; ++i) {
        advance(0.03);
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
    }
    EXPECT_EQ(label->text(), "71%") << "the last step shows the target through the format";
    EXPECT_FALSE(label->isCounting());
    EXPECT_GT(shown.size(), 10u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << "never back down";
    }
}

TEST_F(CountingLabelTest, ANewCountRestartsAndNoDurationShowsTheTargetAtOnce) {
    auto label = place(Foundation::makeShared<CountingLabel>(), CGRect{0, 0, 100, 30});
    label->count(0, 100, 1.0);
    advance(0.5);
    EXPECT_GT(std::stoi(label->text()), 10);
    label->count(0, 20, 1.0);
    // The new start value shows at once, before any time passes.
    EXPECT_EQ(label->text(), "0");
    advance(1.1);
    EXPECT_EQ(label->text(), "20");
    label->count(5, 9, 0);
    EXPECT_EQ(label->text(), "9");
    // Half the time gives half the way, and the end is met exactly.
    EXPECT_DOUBLE_EQ(CountingLabel::eased(0.5), 0.5);
    EXPECT_DOUBLE_EQ(CountingLabel::eased(1), 1);
}

} // namespace
