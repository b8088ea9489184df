// The check box flips and recolours on taps before its owner hears of them; links of the
// hyperlink label answer taps on their own characters only.

#include "Vitalune/Reusable/CheckBoxView.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "ToolkitTestSupport.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"

namespace {

// The first test taps a check box and reads its state from inside the owner's own tap
// subscription, which shows whether the flip came first. The second gives a label two links, one
// on text it has and one on text it lacks, and taps through the window, so that hit testing and
// the label's text layout both take part.
class CheckBoxViewTest : public ToolkitViewTest {};

TEST_F(CheckBoxViewTest, TapsFlipTheBoxBeforeTheOwnerReadsIt) {
    auto box = place(make<CheckBoxView>(), {20, 100, 340, 60});
    Rx::DisposeBag bag;
    std::vector<bool> seen;
    // The state is read during the callback, not after the tap: a box that flipped after telling
    // its subscribers would record false first.
    tap(box->checkboxButton)
        .subscribe([&](const std::monostate&) { seen.push_back(box->checkboxButton->isSelected()); })
        .disposed(bag);
    EXPECT_EQ(box->checkboxButton->frame().size, (CGSize{20, 20}));
    EXPECT_FALSE(box->titleLabel->text().empty());

    UIInput::tap(box->checkboxButton);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(box->checkboxButton->imageView()->tintColor(), *UIColor::named("primary_medium_black"));
    UIInput::tap(box->checkboxButton);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(box->checkboxButton->imageView()->tintColor(), *UIColor::named("primary_medium_gray"));
}

TEST_F(CheckBoxViewTest, HyperLabelLinksAnswerTapsOnTheirText) {
    auto label = Foundation::makeShared<KXHyperLabel>(UIFont::systemFont(17), UIColor::blueColor(),
                                                      UIColor::redColor(), true);
    label->setText("Read the terms now");
    std::vector<std::string> opened;
    label->setLinkForSubstring("terms", [&](KXHyperLabel&, const std::string& text) {
        opened.push_back(text);
    });
    // A substring that does not occur adds no link and does no harm. Its handler would leave
    // "absent" in the list.
    label->setLinkForSubstring("absent", [&](KXHyperLabel&, const std::string&) {
        opened.push_back("absent");
    });
    place(label, {0, 100, 300, 40});
    const auto text = label->attributedText();
    ASSERT_TRUE(text);
    // "Read the " has 9 characters, so index 9 is the "t" of "terms".
    EXPECT_EQ(text->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 9), UIColor::blueColor());
    EXPECT_EQ(text->attribute<int>(NSAttributedString::Key::underlineStyle, 9), 1);

    const auto layout = label->currentLayout();
    const auto& line = layout.lines().front();
    // The label starts at 100 and is 40 high, so this is its middle in window coordinates.
    const double y = 100 + 20;
    const double left = line.frame.minX();
    // Two points into the line is still the "R" of "Read".
    UIInput::tap(window, {left + 2, y});
    EXPECT_TRUE(opened.empty()) << "\"Read\" is no link";
    // "terms" is in the middle of the line.
    const auto link = label->attributedTextRangeForPoint({line.frame.midX(), 20});
    ASSERT_TRUE(link);
    UIInput::tap(window, {line.frame.midX(), y});
    EXPECT_EQ(opened, (std::vector<std::string>{"terms"}));
}

} // namespace
