#pragma once
// The community feed's root view: one list of post and poll cards in the order the feed model
// delivers them, under a shimmering skeleton until the first list arrives (or, when the feed has
// nothing, its empty state with a retry button). It reports like and
// poll-answer taps, the selection of a card and, on every scroll near the end, reachedBottom.
// Card heights come from two hidden template views laid out for every size request. Made by the
// feed screen; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Post/CommunityView+PostCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Vote/CommunityView+VoteCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Placeholder/CommunityView+PlaceholderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+ListItem.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CommunityView {

class RootView : public AppView, public UICollectionViewDelegateFlowLayout {
public:
    using Items = std::vector<std::shared_ptr<CommunityResponse>>;
    using DataSource = RxCollectionViewSectionedAnimatedDataSource<Section>;
    static constexpr double placeholderFadeDuration = 0.35;

    using AppView::AppView;
    [[nodiscard]] std::string className() const override { return "CommunityView"; }

    // A post's `id` on each tap of its like pill.
    Rx::PublishSubject<std::string> postLikeActionButtonTapped;
    // (poll id, answer id) of each answer tapped.
    Rx::PublishSubject<std::pair<std::string, std::string>> voteItemTappedSubject;
    std::shared_ptr<PlaceholderView> placeholderView;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();
    std::shared_ptr<PostCell::CommentView> commentViewForCalculatingCellHeight;
    std::shared_ptr<VoteCell::ContainerView> voteViewForCalculatingCellHeight;
    std::shared_ptr<DataSource> dataSource;
    const Rx::BehaviorRelay<Items> items{Items{}};

    // Shows the list and fades the skeleton out (then removes it).
    void setItems(const Items& list);
    // In place of the skeleton, the words of a feed with nothing in it and a retry button.
    void showEmpty();
    const std::shared_ptr<UIView> emptyView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> emptyTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> emptyDescriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> retryButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    // One event per scroll event while at least 95 % of the content is in view.
    [[nodiscard]] Rx::Observable<std::monostate> reachedBottom();
    // The post item at the row, if it is one.
    [[nodiscard]] std::shared_ptr<PostResponse> postResponse(const IndexPath& at) const;
    [[nodiscard]] CGSize itemSize(const IndexPath& at);
    [[nodiscard]] CGFloat postCellHeight(const PostResponse& post);

    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                        const IndexPath& at) override {
        return itemSize(at);
    }

protected:
    void setupViews() override;
    void setup() override;

private:
    void bindItems();
    void setupEmptyView();
    void removePlaceholder();
    std::shared_ptr<UICollectionViewCell> configureCell(UICollectionView& view, const IndexPath& at,
                                                        const ListRow& row);
    std::shared_ptr<UICollectionView> collectionView_;
};

} // namespace CommunityView
