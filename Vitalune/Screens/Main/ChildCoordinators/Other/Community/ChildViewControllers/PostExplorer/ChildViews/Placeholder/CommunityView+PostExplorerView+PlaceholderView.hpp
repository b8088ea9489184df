#pragma once
// The post explorer's loading overlay: a list of three skeleton pages, each exactly the size of
// the overlay, so one page fills it and two follow below. The explorer lays it over everything
// until the first comments are shown, then fades it out and removes it. Also the table cell of a
// row that is still loading. Made with make<PlaceholderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>

namespace CommunityView {
class SkeletonList;
}

namespace CommunityView::PostExplorerView {

class PlaceholderView : public AppSubView {
public:
    static constexpr int pageCount = 3;
    class Cell;

    PlaceholderView();
    ~PlaceholderView() override;
    [[nodiscard]] std::string className() const override { return "PostExplorerPlaceholderView"; }

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<SkeletonList> list_;
};

// A comment row that is still loading: a plain "#EEF2F5" block, 20 points in from the sides and
// 15 above the row's bottom.
class PlaceholderCell : public UITableViewCell {
public:
    using TwoPhaseRoot = PlaceholderCell;
    PlaceholderCell();
    explicit PlaceholderCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "PlaceholderCell"; }
    void prepareForReuse() override;

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    Rx::DisposeBag disposeBag;

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { build(); }
    void build();
};

} // namespace CommunityView::PostExplorerView
