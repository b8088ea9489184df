#pragma once
// The feed's loading skeleton: three cards of four shimmering blocks (the picture, the pills, the
// comment preview and the "View all" row) in a list that cannot be scrolled. The feed lays it over
// its list until the first items arrive. Made with make<PlaceholderView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UICollectionView.hpp"

#include <memory>

namespace CommunityView {

class SkeletonList;

class PlaceholderView : public AppSubView {
public:
    static constexpr int cardCount = 3;
    static constexpr CGFloat cardHeight = 470;

    class Cell : public UICollectionViewCell {
    public:
        using TwoPhaseRoot = Cell;
        Cell();
        explicit Cell(const CGRect& frame);
        [[nodiscard]] std::string className() const override { return "Cell"; }

        // Each made on first use.
        [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& backgroundImageView();
        [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& subBackgroundImageView();
        [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& anotherBackgroundImageView();
        [[nodiscard]] const std::shared_ptr<PlaceholderShimmerView>& anotherSubBackgroundImageView();

    private:
        friend struct ::TwoPhaseConstruction;
        void didConstruct() { build(); }
        void build();
        std::shared_ptr<PlaceholderShimmerView> backgroundImageView_;
        std::shared_ptr<PlaceholderShimmerView> subBackgroundImageView_;
        std::shared_ptr<PlaceholderShimmerView> anotherBackgroundImageView_;
        std::shared_ptr<PlaceholderShimmerView> anotherSubBackgroundImageView_;
    };

    PlaceholderView();
    ~PlaceholderView() override;
    [[nodiscard]] std::string className() const override { return "CommunityPlaceholderView"; }

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<SkeletonList> list_;
};

// A shimmer block of the community skeletons: "#F5F5F5" under a white band, opaque.
[[nodiscard]] std::shared_ptr<PlaceholderShimmerView> makeSkeletonShimmer();

} // namespace CommunityView
