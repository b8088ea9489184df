// The post explorer's loading cell: eleven shimmers, each made once, in order, with its looks.

#include "QuartzCore/CALayer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView+Cell.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>

namespace {

using Cell = CommunityView::PostExplorerView::PlaceholderView::Cell;

// Adds nothing of its own; the window, the placing of views and the simulated clock come from the
// base fixture.
class PostPlaceholderCellTest : public ToolkitViewTest {};

TEST_F(PostPlaceholderCellTest, ShimmersAreMadeOnceInOrder) {
    auto cell = place(std::make_shared<Cell>(CGRect{0, 0, 350, 360}), {0, 0, 350, 360});
    const auto& subviews = cell->subviews();
    // The content view comes first when something asked for it; the shimmers follow in order.
    std::vector<std::shared_ptr<UIView>> shimmers;
    // Picks out the shimmers by type, so a content view at the front doesn't shift the indices
    // used below.
    for (const auto& view : subviews)
        if (std::dynamic_pointer_cast<PlaceholderShimmerView>(view)) shimmers.push_back(view);
    ASSERT_EQ(shimmers.size(), 11u);
    EXPECT_EQ(shimmers[0], cell->backgroundImageView());
    // Sub-items count from 1 because shimmer 0 is the background, so the same `i` serves both
    // lists.
    for (std::size_t i = 1; i <= Cell::subItemCount; ++i) {
        SCOPED_TRACE(i);
        // Compares pointers: an accessor that built a new view on each call would fail here even
        // if the view looked the same.
        EXPECT_EQ(shimmers[i], cell->subItemImageView(i)) << "made once, then reused";
        EXPECT_TRUE(cell->subItemImageView(i)->clipsToBounds());
        EXPECT_EQ(cell->subItemImageView(i)->layer()->cornerRadius(), 10);
        EXPECT_EQ(cell->subItemImageView(i)->alpha(), 1);
        EXPECT_GT(cell->subItemImageView(i)->frame().size.width, 0);
    }
    // The background fills the whole cell with square corners, unlike the blocks above it with
    // their radius of 10.
    EXPECT_EQ(cell->backgroundImageView()->frame(), (CGRect{0, 0, 350, 360}));
    EXPECT_EQ(cell->backgroundImageView()->gradientBackgroundColor(), UIColor::make("#F5F5F5")->cgColor());
    EXPECT_EQ(cell->backgroundImageView()->layer()->cornerRadius(), 0);
    // One past the last sub-item must throw rather than make another view. The cast discards the
    // result, since only the exception matters.
    EXPECT_THROW(static_cast<void>(cell->subItemImageView(11)), std::out_of_range);

    advance(0.5); // mid-sweep, so the blocks show
    UIViewRendering::writePNG(*cell, TestPaths::picture("PostPlaceholderCell.png"), 1);
    // Leaving the window and coming back must not build a second set of shimmers.
    cell->removeFromSuperview();
    window->addSubview(cell);
    EXPECT_EQ(cell->subviews().size(), subviews.size()) << "built once";
}

} // namespace
