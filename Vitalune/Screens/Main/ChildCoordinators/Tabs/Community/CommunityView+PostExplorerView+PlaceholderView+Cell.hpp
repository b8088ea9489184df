#pragma once
// The loading-placeholder cell of the community post explorer: a shimmering background with ten
// shimmering blocks where a post's avatar, names, text, picture and actions will be. Each shimmer
// is made on first use. The shimmers go into the cell, and get their constraints, when the cell
// first moves into a superview (a view takes subviews only once it is built). Main queue only.

#include "UIKit/UICollectionReusableView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include <array>
#include <memory>

namespace CommunityView::PostExplorerView::PlaceholderView {

class Cell : public UICollectionViewCell {
public:
    static constexpr std::size_t subItemCount = 10;

    Cell();
    explicit Cell(const CGRect& frame);

    void willMoveToSuperview(UIView* newSuperview) override;

    [[nodiscard]] std::string className() const override { return "Cell"; }

    [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& backgroundImageView();
    // Sub-item 1 to 10.
    [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& subItemImageView(std::size_t number);

private:
    void addShimmers();

    bool built_ = false;
    std::shared_ptr<PlaceholderShimmerView> backgroundImageView_;
    std::array<std::shared_ptr<PlaceholderShimmerView>, subItemCount> subItems_;
};

} // namespace CommunityView::PostExplorerView::PlaceholderView
