/*
 * Shows one tag's stories as a scrolling grid, or a message with a button when there are none.
 * `configure` picks which of the two is visible and puts the list in `itemsSubject`; a
 * subscription made in `setup` then reloads the grid on the main scheduler. The grid asks `Source`
 * for counts, cells and taps, and `Source` reads the relay back through a weak `owner`, so the
 * relay is the one list they share. `setupViews` fills in `owner`, and until it has run `Source`
 * answers as for a view that is gone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Tag/Insights+ContentView+TagView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"

#include "ImageLoader/ImagePipeline.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

namespace InsightsView::ContentViewParts {

namespace {

// The result of `make` is dereferenced unchecked, so `text` must be a colour string that it can
// parse.
UIColor tagHex(std::string_view text, CGFloat alpha = 1) {
    return *UIColor::make(text, alpha);
}

void styleEmptyLabel(UILabel& label, TextStyle style, const std::string& key) {
    label.setNumberOfLines(0);
    label.setTextColor(tagHex("#9BAAB8"));
    // When the style yields no font, the label keeps the one it has.
    if (const auto font = style.font()) label.setFont(*font);
    label.setTextAlignment(NSTextAlignment::center);
    label.setText(localized(key));
}

} // namespace

// The grid's data source and delegate, apart so the collection view holds it weakly.
struct TagView::Source : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
    std::weak_ptr<TagView> owner;

    // Counts from the relay at the moment of the call, and gives 0 once the view is gone.
    int numberOfItemsInSection(UICollectionView&, int) override {
        const auto view = owner.lock();
        return view ? static_cast<int>(view->itemsSubject.value().size()) : 0;
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override {
        const auto tag = owner.lock();
        const auto stories = tag ? tag->itemsSubject.value() : std::vector<InstaStory>{};
        // The pointer is to a local vector, so it holds for this call and no longer. Null tells
        // `storyCard` that the view is gone, which differs from an empty list.
        return storyCard<Cell>(view, indexPath, tag ? &stories : nullptr);
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                        const IndexPath&) override {
        // The 41 is the section's 16 left and 15 right insets plus the flow layout's default gap
        // of 10 between items. A grid 375 wide gives cards of (375 - 41) / 2 = 167 by 208.75.
        // Change the insets in `collectionView()` and this number together, or two cards may no
        // longer fit in a row.
        const CGFloat width = (view.frame().size.width - 41) * 0.5;
        return CGSize{width, width * 1.25};
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& indexPath) override {
        const auto tag = owner.lock();
        if (!tag) return;
        // The index is resolved against the relay's list as it stands at the tap.
        tag->openItem(indexPath.item, tag->itemsSubject.value());
    }
    void didEndDisplaying(UICollectionView&, UICollectionViewCell& cell,
                          const IndexPath&) override {
        lowerImagePriority(cell);
    }
};

TagView::Cell::Cell() : StoryCardCell(UIColor::blackColor().withAlphaComponent(0.05)) {}

CGFloat TagView::EmptyView::titleOffset() {
    using Model = Device::ModelType;
    const auto model = Device::model();
    const bool fourPointSeven = model == Model::iPhone6 || model == Model::iPhone6s ||
                                model == Model::iPhone7 || model == Model::iPhone8 ||
                                model == Model::iPhoneSE2 || model == Model::iPhoneSE3;
    // `||` binds tighter than `?:`, so either condition alone gives -70.
    return Device::isCompactLayout() || fourPointSeven ? -70 : -80;
}

// Changes wording alone: the button stays the same object, so a listener to its tap gets the same
// event in both modes.
void TagView::EmptyView::showNoStories(bool noStories) {
    titleLabel->setText(localized(noStories ? "insights_no_stories_title" : "insights_tag_empty_title"));
    descriptionLabel->setText(localized(noStories ? "insights_no_stories_description"
                                                  : "insights_tag_empty_description"));
    openAllTagsButton->setTitle(localized(noStories ? "insights_no_stories_retry"
                                                    : "insights_tag_empty_open_all"));
}

// Starts with the wording of an empty tag, which stays until `showNoStories` is called.
void TagView::EmptyView::setupViews() {
    styleEmptyLabel(*titleLabel, TextStyle::semibold17, "insights_tag_empty_title");
    styleEmptyLabel(*descriptionLabel, TextStyle::regular17, "insights_tag_empty_description");
    openAllTagsButton->setTitle(localized("insights_tag_empty_open_all"));
    openAllTagsButton->setTitleColor(tagHex("#7199D6"));
    if (const auto font = TextStyle(TextStyle::semibold17).font())
        openAllTagsButton->titleLabel()->setFont(*font);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
    addSubview(openAllTagsButton);
}

void TagView::EmptyView::setup() {
    AppSubView::setup();
    // The title is the anchor of the column: the description hangs 15 points below it and the
    // button 15 below that, so a title that wraps onto more lines pushes both down. All three must
    // already be subviews, as the constraints relate them to each other and to this view.
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.centerY().equalToSuperview().offset(titleOffset());
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.7);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
    });
    openAllTagsButton->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.height().equalTo(22);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(15);
    });
}

// `source_` gets no owner here, because `shared_from_this` does not work until a shared pointer
// holds the view.
TagView::TagView() : emptyView(make<EmptyView>()), source_(Foundation::makeShared<Source>()) {}

const std::shared_ptr<OneTouchCollectionView>& TagView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    layout->setSectionInset({16, 16, Device::hasNotch() ? 95.0 : 75.0, 15});
    layout->setMinimumLineSpacing(9);
    collectionView_ = storyCardList<Cell>(std::move(layout), true, source_);
    return collectionView_;
}

void TagView::setupViews() {
    // Set before the grid is added, so that its first questions already find the view.
    source_->owner = std::static_pointer_cast<TagView>(shared_from_this());
    addSubview(collectionView());
    addSubview(emptyView);
}

void TagView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    emptyView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto weak = std::weak_ptr<TagView>(std::static_pointer_cast<TagView>(shared_from_this()));
    // The relay replays its current value to a new subscriber, so the starting empty list causes a
    // first reload. The closure holds the view weakly because the view owns the bag that owns the
    // closure.
    itemsSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const std::vector<InstaStory>&) {
            if (const auto self = weak.lock()) self->collectionView()->reloadData();
        })
        .disposed(disposeBag);
}

// The jump to the top is unanimated and comes before the new list is published. Exactly one of the
// grid and the empty view is left visible. Passing the same stories again still reloads, as the
// relay does not compare values.
void TagView::configure(const std::vector<InstaStory>& stories) {
    collectionView()->setContentOffset({0, 0}, false);
    emptyView->setHidden(!stories.empty());
    collectionView()->setHidden(stories.empty());
    itemsSubject.accept(stories);
}

} // namespace InsightsView::ContentViewParts
