// Labels, image views and stack views: what they hold, measure and show.

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks labels, image views and stack views against text sizes, pixels, clock time and frames
// worked out by hand. The fixture launches the process before a test and terminates it afterwards,
// so the clock and run loop that the animation test advances belong to that test alone. Label
// tests compare measurements with one another rather than with fixed numbers, since glyph widths
// depend on the font. Stack view tests use boxes of known intrinsic size under a plain root view,
// and frames there are read only after layoutIfNeeded has run on the root.
class ContentViewsTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

// Makes a solid image of one grey level. The scale is 1, so a 30 by 20 pixel image also measures
// 30 by 20 points, which the image view test relies on.
std::shared_ptr<UIImage> image(std::size_t width, std::size_t height, std::uint8_t gray = 0,
                               UIImage::RenderingMode mode = UIImage::RenderingMode::automatic) {
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    // Rows are packed with no padding, so this must agree with the buffer size below: a 2 by 2
    // image has 8 bytes a row and 16 in all.
    layout.bytesPerRow = width * 4;
    std::vector<std::uint8_t> bytes(width * height * 4, 255);
    // Steps a pixel at a time and writes three of its four bytes; the fourth keeps the 255 it was
    // filled with.
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        bytes[i] = bytes[i + 1] = bytes[i + 2] = gray;
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(bytes)), 1, mode);
}

// The attributed text carries a 30-point bold font that differs from the label's own 20-point one,
// so the font read back tells which of the two is in force.
TEST_F(ContentViewsTest, LabelTextReplacesAttributesAndTakesTheLabelsLook) {
    auto label = Foundation::makeShared<UILabel>();
    label->setFont(UIFont::systemFont(20));
    label->setTextColor(UIColor::redColor());
    auto styled = NSMutableAttributedString::make("Bold");
    styled->addAttribute(NSAttributedString::Key::font, UIFont::boldSystemFont(30), {0, 4});
    label->setAttributedText(styled);
    EXPECT_EQ(label->text(), "Bold");
    EXPECT_EQ(label->attributedText()->attribute<UIFont>(NSAttributedString::Key::font, 0),
              UIFont::boldSystemFont(30));

    // Plain text must drop the bold run and fall back on the font and colour set on the label
    // earlier, which setting attributed text has not overwritten.
    label->setText("Plain");
    const auto plain = label->attributedText();
    EXPECT_EQ(plain->string(), "Plain");
    EXPECT_EQ(plain->attribute<UIFont>(NSAttributedString::Key::font, 0), UIFont::systemFont(20));
    EXPECT_EQ(plain->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0),
              UIColor::redColor());

    label->setAttributedText(nullptr);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->intrinsicContentSize(), CGSize::zero());
}

// The text is far wider than the 80-point label, so one layout shows in turn truncation, a second
// line and shrinking to fit.
TEST_F(ContentViewsTest, LabelLinesTruncationAndShrinking) {
    auto label = Foundation::makeShared<UILabel>(CGRect(0, 0, 80, 100));
    label->setText("one two three four five six seven eight nine ten");
    // One line by default: as wide as the text, one line high.
    const CGSize single = label->intrinsicContentSize();
    EXPECT_GT(single.width, 80);
    EXPECT_EQ(label->currentLayout().numberOfLines(), 1u);
    EXPECT_TRUE(label->currentLayout().isTruncated());

    label->setNumberOfLines(2);
    EXPECT_EQ(label->currentLayout().numberOfLines(), 2u);
    // Height 0 leaves the height open. The 2-point tolerance allows for rounding, as two lines
    // need not be exactly twice one line's height.
    EXPECT_NEAR(label->sizeThatFits({80, 0}).height, 2 * single.height, 2);

    label->setNumberOfLines(1);
    label->setAdjustsFontSizeToFitWidth(true);
    // The low minimum matters: with a scale that could not go small enough, the text would still
    // be cut off and the truncation check below would fail.
    label->setMinimumScaleFactor(0.1);
    const auto shrunk = label->currentLayout();
    EXPECT_LT(shrunk.actualScaleFactor(), 1);
    EXPECT_FALSE(shrunk.isTruncated());
    // The intrinsic size stays the full-size text.
    EXPECT_EQ(label->intrinsicContentSize(), single);
}

TEST_F(ContentViewsTest, LabelsOfTheSameTextMeasureAlikeAndOthersDoNot) {
    // Measurements are shared between labels: everything that changes a size must tell them apart.
    const auto make = [](const std::string& text, CGFloat size) {
        auto label = Foundation::makeShared<UILabel>();
        label->setFont(UIFont::systemFont(size));
        label->setText(text);
        return label;
    };
    const CGSize first = make("Heart rate", 17)->intrinsicContentSize();
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(make("Heart rate", 17)->intrinsicContentSize(), first);
    // Twice the font size should give about twice the width; asking for 1.5 times leaves room for
    // rounding and size-dependent spacing.
    EXPECT_GT(make("Heart rate", 34)->intrinsicContentSize().width, first.width * 1.5);
    EXPECT_GT(make("Heart rate variability", 17)->intrinsicContentSize().width, first.width);
    auto bold = make("Heart rate", 17);
    bold->setFont(UIFont::boldSystemFont(17));
    EXPECT_NE(bold->intrinsicContentSize().width, first.width);

    // Wrapped to a width, the same text is taller than on one line.
    auto wrapped = make("Heart rate", 17);
    // Zero means no limit on lines. With half the one-line width to fill, the text needs at least
    // two lines, hence the 1.5 times height asked for below.
    wrapped->setNumberOfLines(0);
    wrapped->setPreferredMaxLayoutWidth(first.width / 2);
    EXPECT_GT(wrapped->intrinsicContentSize().height, first.height * 1.5);

    // Attributed text in another font is measured for itself, not by its characters.
    auto styled = NSMutableAttributedString::make("Heart rate");
    styled->addAttribute(NSAttributedString::Key::font, UIFont::systemFont(34), {0, 10});
    auto attributed = make("", 17);
    attributed->setAttributedText(styled);
    EXPECT_GT(attributed->intrinsicContentSize().width, first.width * 1.5);
}

// The view is made without a frame and takes the image's size. Clearing the image must also clear
// the layer's contents, not just the intrinsic size.
TEST_F(ContentViewsTest, ImageViewSizesByImageAndPicksTheGravity) {
    auto view = Foundation::makeShared<UIImageView>(image(30, 20));
    EXPECT_EQ(view->frame(), CGRect(0, 0, 30, 20));
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{30, 20}));
    EXPECT_FALSE(view->isUserInteractionEnabled());
    view->setContentMode(UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(view->layer()->contentsGravity(), "resizeAspectFill");
    view->setImage(nullptr);
    EXPECT_EQ(view->intrinsicContentSize().width, UIViewNoIntrinsicMetric);
    EXPECT_EQ(view->layer()->contents(), nullptr);
}

TEST_F(ContentViewsTest, TemplateImagesTakeTheTintColour) {
    auto view =
        Foundation::makeShared<UIImageView>(image(2, 2, 0, UIImage::RenderingMode::alwaysTemplate));
    // The source pixels are black, so any green found in the layer's contents can only have come
    // from the tint.
    view->setTintColor(UIColor(0, 1, 0, 1));
    const auto shown = UIImage(view->layer()->contents()).pixelColor({0, 0});
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->green(), 1, 0.01);
    EXPECT_NEAR(shown->red(), 0, 0.01);
}

// Three frames over 0.3 seconds last 0.1 each. Time moves only through the run loop's advance, so
// the frames seen do not depend on how fast the test runs.
TEST_F(ContentViewsTest, FrameAnimationStepsOnTheClockAndStops) {
    auto view = Foundation::makeShared<UIImageView>(image(4, 4));
    const auto still = view->image();
    std::vector<std::shared_ptr<UIImage>> frames{image(4, 4, 10), image(4, 4, 20), image(4, 4, 30)};
    view->setAnimationImages(frames);
    view->setAnimationDuration(0.3);
    view->setAnimationRepeatCount(2);
    view->startAnimating();
    EXPECT_TRUE(view->isAnimating());
    // The first frame is recorded before any time passes; five steps of 0.1 then add five more,
    // which makes six, or two full rounds of three.
    std::vector<std::shared_ptr<UIImage>> seen{view->displayedImage()};
    for (int i = 0; i < 5; ++i) {
        Foundation::RunLoop::main().advance(0.1);
        seen.push_back(view->displayedImage());
    }
    EXPECT_EQ(seen,
              (std::vector{frames[0], frames[1], frames[2], frames[0], frames[1], frames[2]}));
    // This step brings the time to 0.6, the end of the second round, where the animation stops by
    // itself and the still image returns.
    Foundation::RunLoop::main().advance(0.1);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->displayedImage(), still);

    // A repeat count of 0 runs until stopped: 1.05 seconds is three and a half rounds and the view
    // is still animating.
    view->setAnimationRepeatCount(0);
    view->startAnimating();
    Foundation::RunLoop::main().advance(1.05);
    EXPECT_TRUE(view->isAnimating());
    view->stopAnimating();
    Foundation::RunLoop::main().advance(0.2);
    EXPECT_EQ(view->displayedImage(), still);
}

// Its fixed intrinsic size gives the stack views exact widths and heights to arrange.
class Box : public UIView {
public:
    explicit Box(CGSize size) : size_(size) {}
    [[nodiscard]] CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

TEST_F(ContentViewsTest, StackViewFollowsArrangementChanges) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto a = Foundation::makeShared<Box>(CGSize{40, 20});
    auto b = Foundation::makeShared<Box>(CGSize{60, 20});
    auto stack = Foundation::makeShared<UIStackView>(std::vector<std::shared_ptr<UIView>>{a, b});
    stack->setSpacing(10);
    root->addSubview(stack);
    // Only the position is pinned, so the stack's size comes from its content: 40 + 10 + 60 = 110
    // wide, with the second box starting at 40 + 10 = 50.
    stack->makeConstraints([&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    root->layoutIfNeeded();
    EXPECT_EQ(stack->frame().width(), 110);
    EXPECT_EQ(b->frame().minX(), 50);

    // Hiding collapses; adding an arranged view again moves it to the end.
    a->setHidden(true);
    root->layoutIfNeeded();
    EXPECT_EQ(stack->frame().width(), 60);
    EXPECT_EQ(b->frame().minX(), 0);
    a->setHidden(false);
    // The box is already arranged, so this moves it rather than listing it twice; it now starts
    // after the other box and the gap, at 60 + 10 = 70.
    stack->addArrangedSubview(a);
    root->layoutIfNeeded();
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{b, a}));
    EXPECT_EQ(a->frame().minX(), 70);

    // A view that is no longer arranged stays a subview but leaves the row.
    stack->removeArrangedSubview(b);
    root->layoutIfNeeded();
    EXPECT_EQ(b->superview(), stack);
    EXPECT_EQ(stack->frame().width(), 40);
    // Leaving the superview also takes the view out of the arranged list, which leaves that list
    // empty although the other box is still a subview.
    a->removeFromSuperview();
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

// The 50-point box sets the stack's height, and only the 10-point box shows the alignment. Centred
// it starts at (50 - 10) / 2 = 20, at the bottom at 50 - 10 = 40, and filling stretches it to 50.
TEST_F(ContentViewsTest, StackViewAlignmentsAcrossTheAxis) {
    struct Case {
        const char* name;
        UIStackView::Alignment alignment;
        CGRect small;
    };
    const Case cases[] = {
        {"fill", UIStackView::Alignment::fill, {0, 0, 40, 50}},
        {"top", UIStackView::Alignment::top, {0, 0, 40, 10}},
        {"center", UIStackView::Alignment::center, {0, 20, 40, 10}},
        {"bottom", UIStackView::Alignment::bottom, {0, 40, 40, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
        auto small = Foundation::makeShared<Box>(CGSize{40, 10});
        auto tall = Foundation::makeShared<Box>(CGSize{40, 50});
        auto stack =
            Foundation::makeShared<UIStackView>(std::vector<std::shared_ptr<UIView>>{small, tall});
        stack->setAlignment(c.alignment);
        root->addSubview(stack);
        stack->makeConstraints(
            [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
        root->layoutIfNeeded();
        EXPECT_EQ(stack->frame(), CGRect(0, 0, 80, 50));
        EXPECT_EQ(small->frame(), c.small);
    }
}

} // namespace
