#pragma once
// What the category rows and the tag grid share: the five requests a tapped story card raises by
// what its item opens, and the story card (thumbnail, title and a "Test" or "Video Course"
// badge) with its press feedback. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace InsightsView {

class StoryRequests {
public:
    // (position, the whole list) for a story with slides.
    Rx::PublishSubject<std::pair<int, std::vector<InstaStory>>> openStorySubject;
    Rx::PublishSubject<std::monostate> openHeartRiskTestSubject;
    Rx::PublishSubject<std::monostate> openStressTestSubject;
    // The item's id.
    Rx::PublishSubject<std::string> openArticleSubject;
    // The item's course id.
    Rx::PublishSubject<std::string> openCourseSubject;

    // "Insights_insta_card_opened" with the item's id, its kind's name and the spot "insights".
    static void trackOpened(const InstaStory::Item& item);
    // The request of the story at `position` by its item's kind; a position outside `stories`
    // opens nothing.
    void route(int position, const std::vector<InstaStory>& stories);
    // Tracks, then routes.
    void openItem(int position, const std::vector<InstaStory>& stories);
};

class StoryCardCell : public UICollectionViewCell {
public:
    // Cards differ only in their border colour.
    explicit StoryCardCell(UIColor borderColor);

    const std::shared_ptr<NukeImageView> imageView = Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> testContentImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> testTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> courseContentImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> courseIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> courseTitleLabel = Foundation::makeShared<UILabel>();

    // The title in the current language, the thumbnail, the "Test" badge for a first slide that
    // swipes to the heart-risk or stress test, the "Video Course" badge for a course item.
    void configure(const InstaStory& story);
    void prepareForReuse() override;

private:
    void build();
    UIColor borderColor_;
    bool built_ = false;
    Rx::DisposeBag disposeBag;
};

// The layouts the content and its placeholders share. A chip row: 32 high, 10 above the bottom
// of `owner` (48 high), inset 16 at both ends, its stack spaced 8 and scrolled to its start. A
// vertical list: the scroll view over `owner`, inset 16 at the top and `bottomInset` below, the
// stack's rows 24 apart, as wide as the list. Both stacks set the scroll view's content size on
// layout (layOutContent).
void setUpChipRow(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                  const std::shared_ptr<UIStackView>& stackView);
void constrainChipRow(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                      UIStackView& stackView);
void setUpVerticalList(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                       const std::shared_ptr<UIStackView>& stackView, CGFloat bottomInset);
void constrainVerticalList(const std::shared_ptr<UIScrollView>& scrollView, UIStackView& stackView);
void layOutContent(UIScrollView& scrollView, const UIStackView& stackView);

// A story card for `indexPath` of `stories` (a plain cell when `stories` is gone).
template <class Cell>
std::shared_ptr<UICollectionViewCell> storyCard(UICollectionView& view, const IndexPath& indexPath,
                                                const std::vector<InstaStory>* stories);
// A card leaving the screen lowers its running image download to low.
void lowerImagePriority(UICollectionViewCell& cell);
// A list of story cards of type Cell on `layout`, fed and told by `source`: clear, without
// scroll indicators or inset adjustment, locked to one direction at a time.
template <class Cell, class Source>
std::shared_ptr<OneTouchCollectionView>
storyCardList(std::shared_ptr<UICollectionViewFlowLayout> layout, bool alwaysBounceVertical,
              const std::shared_ptr<Source>& source);

} // namespace InsightsView

#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"

template <class Cell>
std::shared_ptr<UICollectionViewCell>
InsightsView::storyCard(UICollectionView& view, const IndexPath& indexPath,
                        const std::vector<InstaStory>* stories) {
    if (!stories) return Foundation::makeShared<UICollectionViewCell>();
    auto cell = dequeue<Cell>(view, indexPath);
    const auto i = static_cast<std::size_t>(indexPath.item);
    if (i < stories->size()) cell->configure((*stories)[i]);
    return cell;
}

template <class Cell, class Source>
std::shared_ptr<OneTouchCollectionView>
InsightsView::storyCardList(std::shared_ptr<UICollectionViewFlowLayout> layout,
                            bool alwaysBounceVertical, const std::shared_ptr<Source>& source) {
    auto list = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), std::move(layout));
    list->setContentInset({0, 0, 0, 0});
    list->setAlwaysBounceVertical(alwaysBounceVertical);
    list->setBackgroundColor(UIColor::clearColor());
    list->setShowsHorizontalScrollIndicator(false);
    list->setShowsVerticalScrollIndicator(false);
    list->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    list->setDirectionalLockEnabled(true);
    registerCell<Cell>(*list);
    list->setDataSource(source);
    list->setDelegate(source);
    return list;
}
