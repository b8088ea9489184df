// Press feedback of collection cells and the shimmer fade of the image spring button.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "ToolkitTestSupport.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Reusable/ImageSpringButton.hpp"

namespace {

// Checks two kinds of press feedback: a cell that shrinks while highlighted and a button whose
// shimmer fades when its interaction is switched. The tests call the setters directly and advance
// time to look into the animations.
class PressFeedbackTest : public ToolkitViewTest {};

TEST_F(PressFeedbackTest, CellShrinksWhileHighlighted) {
    auto cell = place(Foundation::makeShared<UICollectionViewCell>(), {0, 0, 100, 100});
    Rx::DisposeBag bag;
    int animations = 0;
    addHighlightScaleAnimation(cell).subscribe([&](const std::monostate&) { ++animations; }).disposed(bag);
    cell->setHighlighted(true);
    cell->setHighlighted(true);
    EXPECT_EQ(animations, 2) << "every setter call animates";
    // The model transform holds its end value as soon as the setter returns, before any time
    // passes.
    EXPECT_EQ(cell->contentView()->transform(), CGAffineTransform::scale(0.95, 0.95));
    advance(0.15);
    cell->setHighlighted(false);
    EXPECT_EQ(animations, 3);
    EXPECT_EQ(cell->contentView()->transform(), CGAffineTransform::identity());
}

TEST_F(PressFeedbackTest, SpringButtonFadesItsShimmerWithItsInteraction) {
    auto button = place(make<ImageSpringButton>(), {0, 0, 200, 50});
    button->setUserInteractionEnabled(false);
    EXPECT_FALSE(button->isUserInteractionEnabled());
    EXPECT_FALSE(button->animator()) << "no fade unless asked for";
    EXPECT_EQ(button->shimmerView->alpha(), 0.5);

    // From here on the interaction setter also starts a fade of the shimmer.
    button->placeholderEnabled = true;
    button->setUserInteractionEnabled(true);
    const auto first = button->animator();
    ASSERT_TRUE(first);
    advance(0.25);
    // Reads the opacity on screen, since the view's own alpha does not show how far a fade has
    // come.
    auto shown = [&] { return button->shimmerView->layer()->presentationOrSelf()->opacity(); };
    const auto midway = shown();
    EXPECT_GT(midway, 0.5);
    EXPECT_LT(midway, 1.0);

    button->setUserInteractionEnabled(false);
    // The second switch comes in mid-fade and puts a new animator in the old one's place.
    EXPECT_NE(button->animator(), first);
    EXPECT_NEAR(shown(), midway, 1e-6) << "the new fade starts where the old one stood";
    advance(0.6);
    EXPECT_EQ(button->shimmerView->alpha(), 0);
    EXPECT_FALSE(button->isUserInteractionEnabled());
}

} // namespace
