/*
 * Shows the stories in `items` as a horizontal row of cards and turns taps into analytics events
 * and open requests. The collection view asks Source for counts, cells and sizes; Source reads the
 * row's `items` through a weak pointer and passes taps on to select(). A cell builds its subviews
 * on its first configure() and is then refilled on each reuse. Because an empty row still reports
 * cells, an index path may point past the end of `items`, and each reader of `items` checks for
 * that.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+InsightsCollection.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace DashboardView::PersonalizedInsights {

using Kind = InstaStory::Item::ActionKind;

namespace {
constexpr int placeholderCount = 6;
// The title in Cell::build() is 130 wide and starts 10 from the left, which leaves 20 free on the
// right of this width. Adjust both together.
constexpr CGFloat cardWidth = 160;
} // namespace

// The row's data source and delegate, kept apart so the collection view can hold it weakly.
struct InsightsCollectionView::Source : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
    // Weak because the row owns the source through `source_`; a strong pointer back would keep
    // both alive for good.
    std::weak_ptr<InsightsCollectionView> owner;

    // The count is not items.size() when the row is empty: three items give 3 cells, none give 6
    // placeholders. A row that is already gone is treated like an empty one.
    int numberOfItemsInSection(UICollectionView&, int) override {
        const auto row = owner.lock();
        if (!row || row->items.empty()) return placeholderCount;
        return static_cast<int>(row->items.size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override {
        auto cell = dequeue<Cell>(view, indexPath);
        const auto row = owner.lock();
        const auto i = static_cast<std::size_t>(indexPath.item);
        // An index without an item gives a placeholder. That covers the empty row, where indexes 0
        // to 5 arrive, and an `items` that got shorter before the reload.
        cell->configure(row && i < row->items.size() ? std::optional<Item>(row->items[i])
                                                     : std::nullopt);
        return cell;
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                        const IndexPath&) override {
        // Cards fill the height of the collection view, which setup() fixes at 200, so the row's
        // height is changed there and not here.
        return CGSize{cardWidth, view.frame().size.height};
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& indexPath) override {
        if (const auto row = owner.lock()) row->select(indexPath.item);
    }
};

// The source gets its owner later, in setupViews(), since shared_from_this() cannot be used while
// the object is still being constructed.
InsightsCollectionView::InsightsCollectionView(AnalyticsInsightsEvent::OpenSpot spot)
    : spot(spot), source_(Foundation::makeShared<Source>()) {}

InsightsCollectionView::~InsightsCollectionView() = default;

std::string InsightsCollectionView::typeText(Kind kind) { return InstaStory::Item::name(kind); }

// May be called before setupViews(), for example to reload early. Until setupViews() sets the
// source's owner, though, the view shows placeholders whatever `items` holds.
const std::shared_ptr<OneTouchCollectionView>& InsightsCollectionView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setSectionInset({0, 16, 0, 16});
    layout->setMinimumLineSpacing(8);
    collectionView_ = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), layout);
    collectionView_->setContentInset({0, 0, 0, 0});
    collectionView_->setAlwaysBounceVertical(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    // The cell class must be registered before the data source dequeues its first cell.
    registerCell<Cell>(*collectionView_);
    collectionView_->setDataSource(source_);
    collectionView_->setDelegate(source_);
    return collectionView_;
}

void InsightsCollectionView::setupViews() {
    source_->owner = std::static_pointer_cast<InsightsCollectionView>(shared_from_this());
    addSubview(collectionView());
}

void InsightsCollectionView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints([](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.height().equalTo(200);
    });
}

// Placeholders can be tapped too. With empty `items` a tap on card 2 fails the range check and
// returns before anything is tracked or sent.
void InsightsCollectionView::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    const auto& story = items[static_cast<std::size_t>(index)].second;
    const auto kind = story.item.actionKind();
    // Tracked before the kind is looked at, so a card whose kind is neither story nor article is
    // still counted although it opens nothing.
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newCardOpened(story.item.id, typeText(kind), spot)));
    if (kind == Kind::story) {
        // The stories of article cards are included as well, so that `index` stays valid in the
        // copied list. With an article at 0 and a story at 1, a tap on the story sends index 1 and
        // both entries; leaving the article out would make 1 point past the end.
        std::vector<InstaStory> stories;
        for (const auto& [label, s] : items) stories.push_back(s);
        openStorySubject.onNext({index, std::move(stories)});
    } else if (kind == Kind::article) {
        openArticleSubject.onNext(story.item.id);
    }
}

InsightsCollectionView::Cell::Cell()
    : storyReasonView(make<TitleDescriptionView>()),
      placeholderView(Foundation::makeShared<PlaceholderShimmerView>(
          UIColor::whiteColor(), HRVResult::hexColor("#F5F5F5"), 1)) {}

// Runs from configure() rather than the constructor because it needs shared_from_this(). The flag
// makes it a one-time step: a reused cell would otherwise get its constraints and its highlight
// subscription a second time.
void InsightsCollectionView::Cell::build() {
    if (built_) return;
    built_ = true;
    const auto& content = contentView();
    content->setClipsToBounds(true);
    content->setBackgroundColor(UIColor::whiteColor());
    content->layer()->setCornerRadius(12);
    content->layer()->setBorderWidth(1);
    content->layer()->setBorderColor(HRVResult::namedColor("primary_medium_black", 0.1).cgColor());
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    // Aspect fill scales the picture beyond the view's bounds when the proportions differ, so the
    // overflow has to be cut off.
    imageView->setClipsToBounds(true);
    storyReasonView->setBackgroundColor(HRVResult::namedColor("primary_medium_black", 0.5));
    storyReasonView->layer()->setCornerRadius(4);
    storyReasonView->setClipsToBounds(true);
    storyReasonView->setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    storyReasonView->setContentInsets({2, 4, 2, 4});
    storyReasonView->descriptionLabel->setHidden(true);
    storyReasonView->titleLabel->setTextColor(HRVResult::namedColor("secondary_white"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(HRVResult::namedColor("primary_medium_black"));
    content->addSubview(imageView);
    content->addSubview(storyReasonView);
    content->addSubview(titleLabel);
    // Added last so that it lies over the picture, the badge and the title; configure() shows the
    // card by hiding it.
    content->addSubview(placeholderView);
    imageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    storyReasonView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(10);
        // An upper limit, not a fixed edge: the badge is as wide as its text and stops 10 short of
        // the card's right side.
        make.right().lessThanOrEqualToSuperview().offset(-10);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.bottom().equalToSuperview().offset(-10);
        make.width().equalTo(130);
    });
    placeholderView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto self = std::static_pointer_cast<UICollectionViewCell>(shared_from_this());
    addHighlightScaleAnimation(self).subscribe([](const std::monostate&) {}).disposed(disposeBag);
}

// Sets each of these values in both cases, with or without an item, because a reused cell still
// carries those of its previous card. The badge is shown only for an item that has a reason.
void InsightsCollectionView::Cell::configure(const std::optional<Item>& item) {
    build();
    placeholderView->setHidden(item.has_value());
    storyReasonView->setHidden(!item || !item->first);
    storyReasonView->titleLabel->setText(item && item->first ? *item->first : std::string());
    setParagraphStyle(*storyReasonView->titleLabel, TextStyle::regular12);
    titleLabel->setText(item ? item->second.item.title.current() : std::string());
    setParagraphStyle(*titleLabel, TextStyle::semibold15);
    imageView->setImage(item ? Foundation::URL::make(item->second.item._thumbnail) : std::nullopt);
}

void InsightsCollectionView::Cell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    // Clears the previous card's picture so that it cannot appear under the next card's title. The
    // typed null pointer selects the image form of setImage(), while configure() passes a URL.
    imageView->setImage(std::shared_ptr<UIImage>());
}

} // namespace DashboardView::PersonalizedInsights
