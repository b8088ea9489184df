/*
 * Checks how a segmented control reports its selection, and how it and a picker choose between
 * styled and plain text. Taps go through the window, so they test the mapping from a point to a
 * segment as well. The selection can be watched in two ways, by a valueChanged target and by a
 * value subscription, and both are compared after the same steps. Subscriptions refer to local
 * lists and are disposed before the test returns.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UISegmentedControl.hpp"

#include <vector>

namespace {

class UISegmentedControlTest : public ControlsTest {};

// Three segments over 300 points: each 100 wide, a tap lands by where the finger lifts.
TEST_F(UISegmentedControlTest, ATapOnAnotherSegmentIsTheOnlyChangeItReports) {
    auto control = add<UISegmentedControl>(CGRect{20, 100, 300, 32});
    EXPECT_EQ(control->selectedSegmentIndex(), -1) << "a new control selects nothing";
    control->insertSegment("Male", 0);
    control->insertSegment("All", 0);
    // An index past the end appends: with two segments present, 5 puts this one at 2. The insert
    // at 0 before it had already moved "Male" to 1.
    control->insertSegment("Female", 5);
    EXPECT_EQ(control->titleForSegment(0), "All");
    EXPECT_EQ(control->titleForSegment(2), "Female");
    EXPECT_EQ(control->segmentFrame(1), (CGRect{100, 0, 100, 32}));

    std::vector<int> values;
    auto subscription = selectedSegmentIndexValue(control).subscribe(
        [&](const int& index) { values.push_back(index); });
    int changes = 0;
    control->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    EXPECT_EQ(values, (std::vector<int>{-1})) << "the current index on subscription";

    control->setSelectedSegmentIndex(0);
    EXPECT_EQ(changes, 0) << "an index set in code sends nothing";
    // The control starts at x = 20, so window points 70, 170 and 300 are 50, 150 and 280 inside
    // it, one in each segment.
    UIInput::tap(window, CGPoint{70, 116});
    EXPECT_EQ(changes, 0) << "a tap on the selected segment sends nothing";
    UIInput::tap(window, CGPoint{170, 116});
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    UIInput::tap(window, CGPoint{300, 116});
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    EXPECT_EQ(changes, 2);
    // The 0 set in code is missing here: like the target, the subscription hears of taps only,
    // after its first value.
    EXPECT_EQ(values, (std::vector<int>{-1, 1, 2}));

    std::vector<int> late;
    auto second = selectedSegmentIndexValue(control).subscribe(
        [&](const int& index) { late.push_back(index); });
    EXPECT_EQ(late, (std::vector<int>{2})) << "a later subscriber starts at the current index";
    control->insertSegment("Other", 0);
    // A segment inserted in front moves the selected one from 2 to 3, and the index follows it.
    EXPECT_EQ(control->selectedSegmentIndex(), 3) << "the selection stays on its segment";
    control->setSelectedSegmentIndex(9);
    // With four segments, 9 is out of range and clears the selection instead of picking the last
    // one.
    EXPECT_EQ(control->selectedSegmentIndex(), -1);
    subscription.dispose();
    second.dispose();
}

TEST_F(UISegmentedControlTest, TitleAttributesFallBackToTheNormalState) {
    auto control = add<UISegmentedControl>(CGRect{20, 100, 300, 32});
    const auto font = UIFont::systemFont(15);
    control->setTitleTextAttributes({{NSAttributedString::Key::font, font}}, UIControlState::normal);
    const auto selected = control->titleTextAttributes(UIControlState::selected);
    // This stops the test if the font is absent, since at() below would throw. The attributes were
    // set for the normal state only, so finding them here shows the fallback.
    ASSERT_TRUE(selected.contains(NSAttributedString::Key::font));
    EXPECT_EQ(std::get<UIFont>(selected.at(NSAttributedString::Key::font)).pointSize(), 15);
    control->insertSegment("All", 0);
    EXPECT_EQ(control->intrinsicContentSize().height, 32);
}

// Plays both picker roles. Row 0 has a styled and a plain title, while row 1 returns null for the
// styled one, which makes the picker fall back to "plain".
struct StyledRows : UIPickerViewDataSource, UIPickerViewDelegate {
    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override { return 2; }
    std::optional<std::string> titleForRow(UIPickerView&, int, int) override { return "plain"; }
    std::shared_ptr<NSAttributedString> attributedTitleForRow(UIPickerView&, int row,
                                                              int) override {
        return row == 0 ? NSAttributedString::make("13 - 19") : nullptr;
    }
};

TEST_F(UISegmentedControlTest, APickerRowsStyledTitleWinsOverItsPlainOne) {
    auto picker = add<UIPickerView>(CGRect{0, 600, 390, 216});
    const auto rows = Foundation::makeShared<StyledRows>();
    picker->setDataSource(rows);
    picker->setDelegate(rows);
    // The plain title query returns the styled text too, so callers see the same words that the
    // row shows.
    EXPECT_EQ(picker->title(0, 0), "13 - 19");
    EXPECT_EQ(picker->attributedTitle(0, 0)->string(), "13 - 19");
    EXPECT_EQ(picker->title(1, 0), "plain");
    EXPECT_EQ(picker->intrinsicContentSize().height, UIPickerView::naturalHeight);
}

} // namespace
