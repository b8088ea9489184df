// The post explorer's loading page: eleven shimmers, each made once, in order, with its looks;
// the page's blocks reach 921 points from its top.

#include "QuartzCore/CALayer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView+Cell.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>

namespace {

using Cell = CommunityView::PostExplorerView::PlaceholderView::Cell;

class PostPlaceholderCellTest : public ToolkitViewTest {};

TEST_F(PostPlaceholderCellTest, ShimmersAreMadeOnceInOrderAndFillOnePage) {
    auto cell = place(make<Cell>(CGRect{0, 0, 390, 844}), {0, 0, 390, 844});
    const auto& subviews = cell->contentView()->subviews();
    std::vector<std::shared_ptr<UIView>> shimmers;
    for (const auto& view : subviews)
        if (std::dynamic_pointer_cast<PlaceholderShimmerView>(view)) shimmers.push_back(view);
    // The background comes first, then the ten numbered blocks. This is an ASSERT because the loop
    // below indexes shimmers up to Cell::subItemCount and would read past the vector if views were
    // missing.
    ASSERT_EQ(shimmers.size(), 11u);
    EXPECT_EQ(shimmers[0], cell->backgroundImageView());
    for (std::size_t i = 1; i <= Cell::subItemCount; ++i) {
        SCOPED_TRACE(i);
        // Both sides are shared pointers, so this compares identity: asking for block i again must
        // hand back the view already in the content view, not a new equal one.
        EXPECT_EQ(shimmers[i], cell->subItemImageView(i)) << "made once, then reused";
        EXPECT_TRUE(cell->subItemImageView(i)->clipsToBounds());
        EXPECT_EQ(cell->subItemImageView(i)->layer()->cornerRadius(), 10);
    }
    EXPECT_EQ(cell->backgroundImageView()->frame(), (CGRect{0, 0, 390, 207}));
    EXPECT_EQ(cell->backgroundImageView()->layer()->cornerRadius(), 0);
    // The first block is centred, 78 + 234 + 78 = 390, and starts 10 points below the 207-point
    // background.
    EXPECT_EQ(cell->subItemImageView(1)->frame(), (CGRect{78, 217, 234, 25}));
    // From here blocks are inset 20 points a side and follow 15 points apart: 217 + 25 + 15 = 257,
    // then 257 + 32 + 15 = 304.
    EXPECT_EQ(cell->subItemImageView(2)->frame(), (CGRect{20, 257, 350, 32}));
    EXPECT_EQ(cell->subItemImageView(3)->frame(), (CGRect{20, 304, 350, 64}));
    EXPECT_EQ(cell->subItemImageView(10)->frame().origin.y + 64, 921);
    EXPECT_THROW(static_cast<void>(cell->subItemImageView(11)), std::out_of_range);

    advance(0.5); // mid-sweep, so the blocks show
    UIViewRendering::writePNG(*cell, TestPaths::picture("PostPlaceholderCell.png"), 1);
}

} // namespace
