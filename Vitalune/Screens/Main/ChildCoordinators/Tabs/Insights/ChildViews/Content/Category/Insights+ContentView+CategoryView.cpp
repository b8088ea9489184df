/*
 * Turns category data into rows and carries a card tap from a strip up to the five request
 * subjects. update() builds a row for each category and subscribes to its openStory. Within a row,
 * the data source reads the stories from itemsSubject, whose changes reload the strip. A tap is
 * tracked in the data source, passed on through openStory and handed to route(), which picks the
 * request. The rows' subscriptions live in a bag of their own, so that a rebuild can end them
 * without touching the view's other subscriptions.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Category/Insights+ContentView+CategoryView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "ImageLoader/ImagePipeline.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

namespace InsightsView::ContentViewParts {

namespace {
// The text must parse as a colour, since the result is dereferenced directly; callers here pass
// fixed literals.
UIColor categoryHex(std::string_view text, CGFloat alpha = 1) {
    return *UIColor::make(text, alpha);
}
} // namespace

// The strip's data source and delegate, apart so the collection view holds it weakly.
struct CategoryView::ItemView::Source : UICollectionViewDataSource, UICollectionViewDelegate {
    // Weak because the row owns its source; a strong pointer back would keep both alive. It stays
    // empty until setupViews(), and until then the strip counts no items.
    std::weak_ptr<ItemView> owner;

    int numberOfItemsInSection(UICollectionView&, int) override {
        const auto row = owner.lock();
        return row ? static_cast<int>(row->itemsSubject.value().size()) : 0;
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override {
        const auto row = owner.lock();
        const auto stories = row ? row->itemsSubject.value() : std::vector<InstaStory>{};
        // With the row gone, the null list makes storyCard return a plain cell, so the collection
        // view still gets one.
        return storyCard<Cell>(view, indexPath, row ? &stories : nullptr);
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& indexPath) override {
        const auto row = owner.lock();
        if (!row) return;
        // A copy, so the bounds check, the tracked item and the list sent below all come from the
        // same state.
        const auto stories = row->itemsSubject.value();
        const auto i = static_cast<std::size_t>(indexPath.item);
        // The relay may already hold a shorter list than the cards on screen. A tap on index 5
        // with 3 stories left is neither tracked nor opened.
        if (i >= stories.size()) return;
        // Tracked before it is routed.
        StoryRequests::trackOpened(stories[i].item);
        row->openStory.onNext({indexPath.item, stories});
    }
    void didEndDisplaying(UICollectionView&, UICollectionViewCell& cell,
                          const IndexPath&) override {
        lowerImagePriority(cell);
    }
};

CategoryView::ItemView::Cell::Cell() : StoryCardCell(categoryHex("#293F53", 0.1)) {}

CategoryView::ItemView::ItemView(const InstaCategory& category, std::vector<InstaStory> stories)
    : source_(Foundation::makeShared<Source>()) {
    if (const auto font = TextStyle(TextStyle::semibold20).font()) titleLabel->setFont(*font);
    titleLabel->setTextColor(categoryHex("#293F53"));
    titleLabel->setText(category.title.current());
    // The relay replays its latest value to a new subscriber, so stories accepted here still reach
    // the subscription made later in setup().
    itemsSubject.accept(std::move(stories));
}

// Cached because setupViews() and setup() both ask for it and must get the same view. The row's
// source_ is the strong reference that keeps the data source alive.
const std::shared_ptr<OneTouchCollectionView>& CategoryView::ItemView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setItemSize({160, 200});
    // In a horizontal layout the line spacing is the gap between neighbouring cards. Three cards
    // take 16 + 3 * 160 + 2 * 8 + 16 = 528 points.
    layout->setMinimumLineSpacing(8);
    layout->setSectionInset({0, 16, 0, 16});
    collectionView_ = storyCardList<Cell>(std::move(layout), false, source_);
    return collectionView_;
}

void CategoryView::ItemView::setupViews() {
    // shared_from_this() needs an object already held by a shared_ptr, so this link can't be made
    // in the constructor.
    source_->owner = std::static_pointer_cast<ItemView>(shared_from_this());
    addSubview(titleLabel);
    addSubview(collectionView());
}

void CategoryView::ItemView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
    });
    collectionView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview();
        // Equal to the item height in collectionView(), which leaves room for a single line of
        // cards; change the two together.
        make.height().equalTo(200);
    });
    // Gives the row its height inside the stack: the title's height + 12 + 200, so a 24-point
    // title makes a 236-point row.
    makeConstraints(
        [this](ConstraintMaker& make) { make.bottom().equalTo(collectionView()->bottomAnchor()); });
    // The subscription sits in the row's own bag, so a strong capture would form a cycle and the
    // row would not be freed.
    const auto weak =
        std::weak_ptr<ItemView>(std::static_pointer_cast<ItemView>(shared_from_this()));
    itemsSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const std::vector<InstaStory>&) {
            if (const auto self = weak.lock()) self->collectionView()->reloadData();
        })
        .disposed(disposeBag);
}

CategoryView::CategoryView() = default;

void CategoryView::setupViews() {
    setUpVerticalList(*this, scrollView, stackView, Device::hasNotch() ? 95 : 75);
    scrollView->setDirectionalLockEnabled(true);
}

void CategoryView::setup() {
    AppSubView::setup();
    constrainVerticalList(scrollView, *stackView);
}

void CategoryView::layoutSubviews() {
    AppSubView::layoutSubviews();
    layOutContent(*scrollView, *stackView);
}

// Remembers where the list rests before the user scrolls; later draws leave the stored offset
// alone.
void CategoryView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (!defaultOffset) defaultOffset = scrollView->contentOffset().y;
}

void CategoryView::update(
    const std::vector<std::pair<InstaCategory, std::vector<InstaStory>>>& rows) {
    removeAllArrangedSubviewsAndConstraints(*stackView);
    // Dropping the old bag disposes the subscriptions to the removed rows before the new rows add
    // theirs.
    rowsDisposeBag_ = Rx::DisposeBag();
    // Before the first draw there is no stored offset, and the list keeps the one it was set up
    // with.
    if (defaultOffset) scrollView->setContentOffset({0, *defaultOffset}, false);
    const auto weak =
        std::weak_ptr<CategoryView>(std::static_pointer_cast<CategoryView>(shared_from_this()));
    for (const auto& [category, stories] : rows) {
        const auto row = make<ItemView>(category, stories);
        stackView->addArrangedSubview(row);
        row->openStory.asObservable()
            .subscribe([weak](const std::pair<int, std::vector<InstaStory>>& tapped) {
                // Calls route() and not openItem(), because the strip has already tracked this tap
                // and openItem() would count it twice.
                if (const auto self = weak.lock()) self->route(tapped.first, tapped.second);
            })
            .disposed(rowsDisposeBag_);
    }
}

} // namespace InsightsView::ContentViewParts
