#pragma once
// One page of the post explorer's loading skeleton: the picture block across the top, the title
// bar under it, a short block and eight comment-sized blocks below, eleven shimmers in all,
// each made on first use. The blocks of one page reach 921 points from its top. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView.hpp"

#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include <array>
#include <memory>

namespace CommunityView::PostExplorerView {

class PlaceholderView::Cell : public UICollectionViewCell {
public:
    using TwoPhaseRoot = Cell;
    static constexpr std::size_t subItemCount = 10;

    Cell();
    explicit Cell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& backgroundImageView();
    // Sub-item 1 to 10; throws std::out_of_range for another number.
    [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& subItemImageView(std::size_t number);

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { addShimmers(); }
    void addShimmers();

    std::shared_ptr<PlaceholderShimmerView> backgroundImageView_;
    std::array<std::shared_ptr<PlaceholderShimmerView>, subItemCount> subItems_;
};

} // namespace CommunityView::PostExplorerView
