/*
 * Checks the frames, constraints and styling of views that arrange two parts in a stack. The
 * fixture launches a process and a window for each test; place() puts a 300 × 200 view into that
 * window and gives both parts a preferred size, and frameInView() lays out the window and reads a
 * part's rectangle in the outer view's coordinates. The layout tests change settings on a view in
 * the window and compare frames and constraint counts. The tests of the ready-made badge and row
 * only read properties and need no layout.
 */
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StackViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    // A 300 × 200 view at the window's origin whose two parts have fixed (strong, not required)
    // sizes, so the frames follow from the constraints alone.
    template <class V>
    std::shared_ptr<V> place(const std::shared_ptr<UIView>& first, CGSize firstSize,
                             const std::shared_ptr<UIView>& second, CGSize secondSize,
                             const std::shared_ptr<V>& view) {
        view->setFrame({0, 0, 300, 200});
        window->addSubview(view);
        // At 750 the sizes give way to required constraints: the edges alignment stretches the
        // stack to 260 × 180, which required part sizes of 100 × 20 and 80 × 30 would contradict.
        first->makeConstraints(
            [&](ConstraintMaker& make) { make.size().equalTo(firstSize).priority(750); });
        second->makeConstraints(
            [&](ConstraintMaker& make) { make.size().equalTo(secondSize).priority(750); });
        return view;
    }
    std::shared_ptr<TitleDescriptionView> titleDescription() {
        auto view = make<TitleDescriptionView>();
        return place(view->titleLabel, {100, 20}, view->descriptionLabel, {80, 30}, view);
    }
    CGRect frameInView(const UIView& view, const UIView& inner) {
        window->layoutIfNeeded();
        // The labels sit inside the stack view, so their own frames are relative to it; converting
        // the bounds makes the expected rectangles relative to `view`.
        return inner.convert(inner.bounds(), &view);
    }

    std::shared_ptr<UIWindow> window;
};

TEST_F(StackViewsTest, ContentAlignmentPinsTheStackWithInsets) {
    using A = StackContentAlignment;
    struct Case {
        const char* name;
        A alignment;
        CGRect stack;
    };
    // The parts stack to 100 × 50: the wider of 100 and 80, and 20 + 30. With insets of 10 above
    // and below and 20 at the sides, right gives x 300 - 20 - 100 = 180 and bottom gives y 200 -
    // 10 - 50 = 140. The centre stays at x 100, y 75, because opposite insets are equal.
    const Case cases[] = {
        {"edges", A::edges, {20, 10, 260, 180}},
        {"top", A::top, {100, 10, 100, 50}},
        {"topLeft", A::topLeft, {20, 10, 100, 50}},
        {"topRight", A::topRight, {180, 10, 100, 50}},
        {"bottom", A::bottom, {100, 140, 100, 50}},
        {"bottomLeft", A::bottomLeft, {20, 140, 100, 50}},
        {"bottomRight", A::bottomRight, {180, 140, 100, 50}},
        {"left", A::left, {20, 75, 100, 50}},
        {"right", A::right, {180, 75, 100, 50}},
        {"center", A::center, {100, 75, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = titleDescription();
        view->setContentAlignment(c.alignment);
        const auto made = view->stackView->makerConstraints().size();
        // The count was taken with the alignment already set, so the same count after new insets
        // shows that the old constraints went. Left in place, they would pull against the new
        // ones.
        view->setContentInsets({10, 20, 10, 20});
        EXPECT_EQ(view->stackView->makerConstraints().size(), made) << "remade, not added";
        EXPECT_EQ(frameInView(*view, *view->stackView), c.stack);
        view->removeFromSuperview();
    }
}

TEST_F(StackViewsTest, ANewTitleDescriptionViewStacksTitleOverDescriptionCentred) {
    auto view = titleDescription();
    // The stack as a whole is centred, not its parts: both labels start at x 100, the description
    // at y 75 + 20 = 95.
    EXPECT_EQ(frameInView(*view, *view->stackView), (CGRect{100, 75, 100, 50}));
    EXPECT_EQ(frameInView(*view, *view->titleLabel), (CGRect{100, 75, 100, 20}));
    EXPECT_EQ(frameInView(*view, *view->descriptionLabel), (CGRect{100, 95, 80, 30}));

    // The description now comes first: 80 + 100 = 180 points start at (300 - 180) / 2 = 60 and the
    // title at 60 + 80 = 140. Both tops lie at (200 - 30) / 2 = 85 although the heights differ.
    view->setTitleLocation(StackPartLocation::right);
    EXPECT_EQ(view->stackView->axis(), UILayoutConstraintAxis::horizontal);
    EXPECT_EQ(frameInView(*view, *view->descriptionLabel), (CGRect{60, 85, 80, 30}));
    EXPECT_EQ(frameInView(*view, *view->titleLabel), (CGRect{140, 85, 100, 20}));

    // Going back has to restore the order of the parts as well as the axis.
    view->setTitleLocation(StackPartLocation::top);
    EXPECT_EQ(view->stackView->arrangedSubviews().front(), view->titleLabel);
    EXPECT_EQ(frameInView(*view, *view->titleLabel), (CGRect{100, 75, 100, 20}));
}

TEST_F(StackViewsTest, ImageLabelViewCentresItsPartsAndReplacesTheImageSize) {
    auto view = make<ImageLabelView>();
    // place() would constrain the image view too, and this test starts from one without
    // constraints.
    view->setFrame({0, 0, 300, 200});
    window->addSubview(view);
    view->titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(CGSize{100, 20}).priority(750);
    });
    EXPECT_FALSE(view->imageSize().has_value());
    EXPECT_TRUE(view->imageView->makerConstraints().empty());

    // A single number means a square. 24 + 100 = 124 points start at (300 - 124) / 2 = 88, and the
    // 20-point label is centred against the image at y 88 + 2 = 90.
    view->setImageSize(24);
    EXPECT_EQ(frameInView(*view, *view->imageView), (CGRect{88, 88, 24, 24}));
    EXPECT_EQ(frameInView(*view, *view->titleLabel), (CGRect{112, 90, 100, 20}));
    const auto constraints = view->imageView->makerConstraints().size();

    view->setImageSize(CGSize{30, 40});
    EXPECT_EQ(view->imageView->makerConstraints().size(), constraints) << "replaced, not added";
    EXPECT_EQ(frameInView(*view, *view->imageView), (CGRect{85, 80, 30, 40}));

    view->setImageLocation(StackPartLocation::bottom);
    EXPECT_EQ(view->stackView->arrangedSubviews().front(), view->titleLabel);
    EXPECT_EQ(view->stackView->axis(), UILayoutConstraintAxis::vertical);
}

TEST_F(StackViewsTest, MeasurementBadgeShowsDoneAndPendingLooks) {
    struct Case {
        bool done;
        const char* background;
        std::optional<UIColor> color;
        TextStyle style;
    };
    const Case cases[] = {
        {true, "secondary_red", UIColor(1, 1, 1, 1), TextStyle::semibold15},
        {false, "secondary_bg_gray", UIColor::named("primary_medium_gray"), TextStyle::regular15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        const auto badge = TitleDescriptionView::makeMeasurementBadge(3, c.done);
        EXPECT_EQ(badge->backgroundColor(), UIColor::named(c.background));
        EXPECT_EQ(badge->titleLabel->text(), "3");
        EXPECT_EQ(badge->titleLabel->textColor(), c.color);
        // The font is read from the first character's attributes; the assertion ends the test
        // before an absent text would be dereferenced.
        const auto text = badge->titleLabel->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->attribute<UIFont>(NSAttributedString::Key::font, 0), c.style.font());
        EXPECT_TRUE(badge->descriptionLabel->isHidden());
        EXPECT_NEAR(badge->layer()->cornerRadius(), 6 * screenScaleFactor(), 1e-9);
        EXPECT_TRUE(badge->clipsToBounds());
        EXPECT_EQ(badge->contentAlignment(), StackContentAlignment::center);
    }
}

TEST_F(StackViewsTest, ReleasedViewSaysGoodbye) {
    std::weak_ptr<TitleDescriptionView> weak;
    {
        // Not added to the window, which would keep it alive; the end of the block releases it
        // unless something still holds a reference, such as a cycle inside the view.
        auto view = make<TitleDescriptionView>();
        weak = view;
    }
    EXPECT_TRUE(weak.expired());
    // Lines are recorded even with the echo off. One local list supplies both begin and end for
    // the search.
    const auto lines = Foundation::Console::shared().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "deinit AppSubView: TitleDescriptionView"),
              lines.end());
}

} // namespace

#include <map>
#include <string>

namespace {

// Has no base class: makeFactorRow takes it for its title() and levelColors(), and looks the value
// up among the latter's keys.
struct SleepCategory {
    std::string title() const { return "Sleep"; }
    std::map<std::string, UIColor> levelColors() const { return {{"Good", UIColor(0, 1, 0, 1)}}; }
};

TEST_F(StackViewsTest, FactorRowColoursTheValueByItsLevelOrLeavesTheLabelsColour) {
    // Read from a fresh label, so the expectation follows the label's default colour whatever that
    // is.
    const auto plain = UILabel().textColor();
    struct Case {
        const char* value;
        UIColor color;
    };
    // "Good" is a key of levelColors() and takes its green; "Unheard of" is not, and must leave
    // the colour alone without failing.
    const Case cases[] = {{"Good", UIColor(0, 1, 0, 1)}, {"Unheard of", plain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto row = TitleDescriptionView::makeFactorRow(SleepCategory{}, c.value);
        EXPECT_EQ(row->titleLabel->text(), "Sleep");
        EXPECT_EQ(row->descriptionLabel->text(), c.value);
        EXPECT_EQ(row->descriptionLabel->textColor(), c.color);
        EXPECT_EQ(std::optional(row->titleLabel->textColor()),
                  UIColor::named("primary_medium_gray"));
        EXPECT_EQ(row->descriptionLabel->textAlignment(), NSTextAlignment::right);
        EXPECT_EQ(row->titleLabel->numberOfLines(), 2u);
        EXPECT_EQ(row->descriptionLabel->numberOfLines(), 2u);
        EXPECT_EQ(row->stackView->spacing(), 8);
        EXPECT_EQ(row->contentAlignment(), StackContentAlignment::edges);
        EXPECT_EQ(row->stackView->axis(), UILayoutConstraintAxis::horizontal);
        EXPECT_EQ(row->stackView->arrangedSubviews().front(), row->titleLabel);
        const auto text = row->descriptionLabel->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->attribute<UIFont>(NSAttributedString::Key::font, 0),
                  TextStyle(TextStyle::semibold17).font());
    }
}

} // namespace
