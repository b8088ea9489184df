/*
 * Checks what a button shows in its states, how its size and label follow the content insets, and
 * how UIInput finds a button or explains why a touch cannot reach it. Titles and colours are
 * stored per state and looked up separately, so one can come from the current state while the
 * other falls back to normal. The reachability cases share one panel, which is spoiled, checked
 * and restored in every round.
 */
#include "ControlsFixture.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"

#include <optional>
#include <string>

namespace {

class UIButtonTest : public ControlsTest {};

TEST_F(UIButtonTest, ShowsTheCurrentStatesValuesFallingBackToNormal) {
    using S = UIControlState;
    auto button = add<UIButton>(CGRect{20, 100, 200, 44});
    button->setTitle("Save");
    button->setTitleColor(UIColor(0, 0, 1, 1));
    button->setTitle("Saved", S::selected);
    // Selected gets just a title and highlighted just a colour, so every state but normal has to
    // borrow something.
    button->setTitleColor(UIColor(0, 1, 0, 1), S::highlighted);

    struct Case {
        const char* name;
        bool selected, highlighted;
        const char* title;
        UIColor color;
    };
    // With both flags on, the colour is the normal blue and not the highlighted green: the
    // fallback goes to selected, which has no colour, and from there to normal.
    const Case cases[] = {
        {"normal", false, false, "Save", {0, 0, 1, 1}},
        {"highlighted has its own colour", false, true, "Save", {0, 1, 0, 1}},
        {"selected has its own title", true, false, "Saved", {0, 0, 1, 1}},
        {"selected and highlighted fall back to selected", true, true, "Saved", {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setSelected(c.selected);
        button->setHighlighted(c.highlighted);
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->currentTitleColor(), c.color);
        // The label is compared as well, since it must follow a state change without a layout
        // pass.
        EXPECT_EQ(button->titleLabel()->text(), c.title);
        EXPECT_EQ(button->titleLabel()->textColor(), c.color);
    }
    // Asking for one state's title gives what was set for that state, without falling back.
    EXPECT_EQ(button->title(S::highlighted), std::nullopt);
    button->setTitle(std::nullopt);
    button->setSelected(false);
    button->setHighlighted(false);
    EXPECT_EQ(button->currentTitle(), std::nullopt);
    EXPECT_EQ(button->titleLabel()->text(), "");
}

TEST_F(UIButtonTest, IntrinsicSizeIsTheTitlePlusTheContentInsetsAndTheLabelSitsInside) {
    auto button = add<UIButton>(CGRect{20, 100, 300, 60});
    button->setTitle("Continue");
    const auto title = button->titleLabel()->intrinsicContentSize();
    // An empty measurement would let the size checks below pass without proving anything.
    ASSERT_GT(title.width, 0);
    EXPECT_EQ(button->intrinsicContentSize(), title);

    button->setContentEdgeInsets({5, 10, 7, 12});
    // The insets are top, left, bottom, right: 10 + 12 widens the button by 22 and 5 + 7 heightens
    // it by 12.
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{title.width + 22, title.height + 12}));

    button->layoutIfNeeded();
    const auto frame = button->titleLabel()->frame();
    // The label is centred in what the insets leave: 10 + 278 / 2 = 149 across and 5 + 48 / 2 = 29
    // down.
    EXPECT_NEAR(frame.midX(), 10 + (300 - 22) / 2.0, 1e-9);
    EXPECT_NEAR(frame.midY(), 5 + (60 - 12) / 2.0, 1e-9);
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel()->frame().minX(), 10);
    EXPECT_FALSE(button->titleLabel()->isUserInteractionEnabled()) << "taps land on the button";
}

TEST_F(UIButtonTest, FindersAndReachabilityNameWhatATestLooksFor) {
    auto panel = add(CGRect{0, 100, 390, 300});
    auto save = add<UIButton>(CGRect{20, 20, 100, 44}, panel);
    save->setTitle("Save");
    auto cancel = add<UIButton>(CGRect{200, 20, 100, 44}, panel);
    cancel->setTitle("Cancel");
    auto label = add<UILabel>(CGRect{20, 100, 200, 20}, panel);
    label->setText("Saved 3 minutes ago");

    EXPECT_EQ(UIInput::find<UIButton>(window, UIInput::byTitle("Cancel")), cancel);
    EXPECT_EQ(UIInput::find<UILabel>(window, UIInput::withText("Saved 3 minutes ago")), label);
    EXPECT_EQ(UIInput::find<UIButton>(window, UIInput::byTitle("Delete")), nullptr);
    // Without a condition the search counts by type, so the label is left out.
    EXPECT_EQ(UIInput::findAll<UIButton>(window).size(), 2u);

    struct Case {
        const char* name;
        // Makes the button unreachable in one way; the reason must then match word for word.
        std::function<void()> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"off screen",
         [&] {
             panel->setFrame({0, 900, 390, 300});
         },
         "its centre is off screen"},
        {"hidden panel", [&] { panel->setHidden(true); }, "UIView above it is hidden"},
        {"covered",
         [&] {
             add(CGRect{0, 0, 390, 844});
         },
         "it is covered by UIView"},
        {"not in a window", [&] { panel->removeFromSuperview(); }, "it is not in a window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shows that the button is reachable before it is spoiled, and so also that the round
        // before was undone properly.
        EXPECT_EQ(UIInput::unreachableReason(*save), std::nullopt);
        c.spoil();
        window->layoutIfNeeded();
        EXPECT_EQ(UIInput::unreachableReason(*save), c.reason);
        // Removes the covering view. The panel was made with add too, so it goes back into the
        // window after this call, with its frame and visibility reset.
        removeAdded();
        panel->setFrame({0, 100, 390, 300});
        panel->setHidden(false);
        window->addSubview(panel);
    }
}

} // namespace
