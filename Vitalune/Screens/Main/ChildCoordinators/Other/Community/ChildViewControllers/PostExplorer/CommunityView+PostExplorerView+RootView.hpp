#pragma once
// The post explorer's root view: a table of the post (section 0) and, under the comment-order
// header, the comments or loading rows (section 1); "No Comments yet" when the post has none; the
// write-comment bar at the bottom (transparent until the first comments are shown); and the
// skeleton overlay, faded out and removed by the first update. The list moves up with the
// keyboard, and any pan or tap on the table ends editing. Comment row heights come from one hidden
// card laid out per row. Made by the explorer screen; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Comment/CommunityView+PostExplorerView+CommentCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Filter/CommunityView+PostExplorerView+FilterHeaderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/WriteComment/CommunityView+PostExplorerView+WriteCommentView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+ListItem.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/RxTableViewSectionedAnimatedDataSource.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableView.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace CommunityView::PostExplorerView {

class RootView : public AppView,
                 public UITableViewDelegate,
                 public CommunityPostExplorerFilterDelegate {
public:
    using Items = std::vector<std::shared_ptr<CommunityResponse>>;
    using DataSource = RxTableViewSectionedAnimatedDataSource<CommunityView::Section>;
    static constexpr double revealDuration = 0.5;
    static constexpr double filterDelay = 0.25;
    static constexpr CGFloat titleOffset = 170;

    using AppView::AppView;
    [[nodiscard]] std::string className() const override { return "PostExplorerView"; }

    Rx::PublishSubject<std::monostate> postMoreButtonTapped;
    Rx::PublishSubject<std::monostate> postLikeActionButtonTapped;
    Rx::PublishSubject<CommunityPostExplorerFilter> filterChangedSubject;
    Rx::PublishSubject<std::string> commentMoreButtonTapped;
    Rx::PublishSubject<std::string> commentLikeActionButtonTapped;
    std::shared_ptr<PlaceholderView> placeholderView;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UITableView>& tableView();
    const std::shared_ptr<UILabel> noCommentsLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<WriteCommentView> writeCommentView;
    std::shared_ptr<CommentCell::ContainerView> commentViewForCalculatingCellHeight;
    std::shared_ptr<DataSource> dataSource;
    const Rx::BehaviorRelay<Items> items{Items{}};
    std::weak_ptr<FilterHeaderView> filterHeaderView;

    void update(const Items& list);
    // True while the title should stay hidden; repeats dropped.
    [[nodiscard]] Rx::Observable<bool> titleHiddenChanged();
    // One event per scroll event while at least 95 % of the content is in view (two items or more).
    [[nodiscard]] Rx::Observable<std::monostate> loadMoreTriggered();
    void scrollToTop();
    void filterDidChange(CommunityPostExplorerFilter filter) override;

    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath& at) override;
    std::optional<CGFloat> heightForHeaderInSection(UITableView&, int section) override;
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] std::shared_ptr<CommunityResponse> itemAt(const IndexPath& at) const;
    std::shared_ptr<UITableViewCell> configureCell(UITableView& view, const IndexPath& at,
                                                   const ListRow& row);
    void bindKeyboard();
    std::shared_ptr<UITableView> tableView_;
    bool isDragging_ = false;
};

} // namespace CommunityView::PostExplorerView
