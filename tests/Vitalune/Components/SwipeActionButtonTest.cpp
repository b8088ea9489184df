// An action's button stacks its image over its title: the image centred in a band as tall as the
// strip's tallest image, the spacing only between a title and an image, the pair centred
// vertically, and the title wrapped within the content width.

#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cmath>

namespace {

std::shared_ptr<UIImage> square(std::size_t side) {
    CGImage::Layout layout;
    layout.width = layout.height = side;
    layout.bytesPerRow = side * 4;
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::vector<std::uint8_t>(side * side * 4, 200)));
}

class SwipeActionButtonTest : public ToolkitViewTest {};

TEST_F(SwipeActionButtonTest, TheImageSitsOverTheTitleAndThePairIsCentred) {
    SwipeAction action(SwipeActionStyle::destructive, "Delete", {});
    action.image = square(20);
    const auto button = Foundation::makeShared<SwipeActionButton>(action);
    button->maximumImageHeight = 30;
    button->setFrame({0, 0, 74, 100});
    button->layoutIfNeeded();
    const CGFloat lineHeight = std::ceil(button->titleLabel()->font().lineHeight());
    EXPECT_EQ(button->effectiveSpacing(), 8);
    const auto pair = button->contentAlignmentRect();
    EXPECT_NEAR(pair.height(), 30 + 8 + lineHeight, 1);
    EXPECT_NEAR(pair.midY(), 50, 0.5) << "centred vertically";
    const auto image = button->imageView()->frame();
    EXPECT_EQ(image.size, (CGSize{20, 20}));
    EXPECT_EQ(image.midX(), 37) << "centred horizontally";
    EXPECT_NEAR(image.minY(), pair.minY() + 5, 1e-9) << "centred in its 30-point band";
    const auto title = button->titleLabel()->frame();
    EXPECT_NEAR(title.midX(), 37, 1);
    EXPECT_NEAR(title.minY(), std::round(pair.minY() + 38), 1) << "under the band and the spacing";
    EXPECT_LE(title.width(), 74);
    EXPECT_EQ(button->intrinsicContentSize().width, UIViewNoIntrinsicMetric);
    EXPECT_NEAR(button->intrinsicContentSize().height, pair.height(), 1e-9);

    // An image alone: no spacing, the band centred.
    SwipeAction bare(SwipeActionStyle::destructive, std::nullopt, {});
    bare.image = square(20);
    const auto only = Foundation::makeShared<SwipeActionButton>(bare);
    only->maximumImageHeight = 20;
    only->setFrame({0, 0, 74, 100});
    only->layoutIfNeeded();
    EXPECT_EQ(only->effectiveSpacing(), 0);
    EXPECT_EQ(only->imageView()->frame(), (CGRect{27, 40, 20, 20}));
}

} // namespace
