/*
 * Runs the slides of one card from a chain of events. Resuming from prepare subscribes to the list
 * of ready slides; a shown cell that reports ready joins that list, which starts the progress
 * timer for its slide. Each tick plays the cell, adds the real time passed and fills the bar, and
 * a full bar calls next(), which scrolls on or announces the end of the card. The shown slide is
 * not stored: it is worked out from the collection's offset wherever it is needed. Pausing leaves
 * the timer running but makes its ticks pause the cell instead.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Insights+InstaStoryExplorer+Content+Card.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/PageControl/Insights+InstaStoryExplorer+Content+Card+Control.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"

#include "Foundation/Date.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace InsightsView::InstaStoryExplorerParts {

namespace {

// The progress tick, in seconds.
constexpr double tickInterval = 0.016;

std::optional<Foundation::URL> urlOf(const std::optional<std::string>& text) {
    return text ? Foundation::URL::make(*text) : std::nullopt;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

CardView::CardView(const InstaStory::Item& item,
                   Rx::Observable<std::vector<Foundation::URL>> videoPrefetched)
    : AppSubView(CGRect::zero()), id(item.id), shareUrl(urlOf(item._shareUrl)),
      sourceUrl(urlOf(item._sourceUrl)), controlView(::make<ControlView>()), items(item.slides()),
      videoPrefetched_(std::move(videoPrefetched)) {
    // A card with one slide gets no bars, yet its timer still runs and moves on at the end; the
    // loops over the bars then have nothing to do.
    if (items.size() >= 2)
        for (std::size_t i = 0; i < items.size(); ++i)
            controlView->addBar(::make<TimerView>(CGRect::zero()));
}

// These two disposables are held outside any dispose bag, so they are ended here.
CardView::~CardView() {
    progressTimerDisposable_.dispose();
    readySlideDisposable_.dispose();
}

// Needs a shared_ptr that already owns the card, so it cannot be called from the constructor or
// destructor. Subscriptions stored in the card capture this weak pointer, since a strong one would
// form a cycle.
std::weak_ptr<CardView> CardView::weakCard() {
    return std::static_pointer_cast<CardView>(shared_from_this());
}

// Creates the collection on first use. The const methods read collectionView_ directly, so asking
// for the index or the cell does not create it.
const std::shared_ptr<OneTouchCollectionView>& CardView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setSectionInset(UIEdgeInsets{});
    collectionView_ = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), layout);
    collectionView_->setContentInset(UIEdgeInsets{});
    collectionView_->setBounces(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    collectionView_->setUserInteractionEnabled(false);
    registerCells<ImageSlideCell, VideoSlideCell, SlideCell>(*collectionView_);
    return collectionView_;
}

void CardView::setup() {
    AppSubView::setup();
    setClipsToBounds(true);
    layer()->setCornerRadius(10);
    addSubview(collectionView());
    // Added after the collection so that the strip lies above the slides.
    addSubview(controlView);
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    controlView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    const auto self = std::static_pointer_cast<CardView>(shared_from_this());
    collectionView()->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));
    collectionView()->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
}

int CardView::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(items.size());
}

std::shared_ptr<UICollectionViewCell> CardView::cellForItemAt(UICollectionView& view,
                                                              const IndexPath& indexPath) {
    const auto& slide = items.at(static_cast<std::size_t>(indexPath.item));
    std::shared_ptr<SlideCell> cell;
    switch (slide.mediaKind()) {
    case InstaStory::Item::Slide::MediaKind::image:
        cell = dequeue<ImageSlideCell>(view, indexPath);
        break;
    case InstaStory::Item::Slide::MediaKind::video:
        cell = dequeue<VideoSlideCell>(view, indexPath);
        break;
    case InstaStory::Item::Slide::MediaKind::other:
        cell = dequeue<SlideCell>(view, indexPath);
        break;
    }
    cell->configure(slide, videoPrefetched_);
    return cell;
}

std::optional<CGSize> CardView::sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                              const IndexPath&) {
    // A slide is as large as the collection, which is what lets currentIndex divide the offset by
    // the width.
    return view.frame().size;
}

void CardView::willDisplay(UICollectionView&, UICollectionViewCell& cell,
                           const IndexPath& indexPath) {
    const int row = indexPath.item;
    auto* slideCell = dynamic_cast<SlideCell*>(&cell);
    if (slideCell) slideCell->prepareForDisplay();
    controlView->update(row - 1, false);
    // Only the cell displayed last may report ready; without this, the previous cell's
    // subscription would live on beside the new one.
    readySlideDisposable_.dispose();
    if (!slideCell) return;
    readySlideDisposable_ =
        slideCell->readySubject.subscribe([weak = weakCard(), row](const std::monostate&) {
            const auto card = weak.lock();
            if (!card) return;
            auto ready = card->readySlidesSubject_.value();
            if (!contains(ready, row)) ready.push_back(row);
            // Sent even when the row was already listed. Going back from slide 1 to slide 0 with
            // {0, 1} ready sends {0, 1} again, and that is what starts the timer for slide 0.
            card->readySlidesSubject_.onNext(ready);
        });
}

void CardView::didEndDisplaying(UICollectionView&, UICollectionViewCell& cell, const IndexPath&) {
    if (auto* slideCell = dynamic_cast<SlideCell*>(&cell)) slideCell->stop();
    // Ends the timing of the slide that left; the next slide's timer starts when that slide is
    // reported ready.
    stopProgressTimer();
}

int CardView::currentIndex() const {
    if (!collectionView_) return 0;
    const CGFloat width = collectionView_->frame().width();
    // Written as a negation so that a NaN width also gives 0.
    if (!(width > 0)) return 0;
    const CGFloat index = collectionView_->contentOffset().x / width;
    // The cast drops the fraction: at width 375, offset 750 gives 2, while offset 700 gives 1.87
    // and so 1.
    return std::isfinite(index) ? static_cast<int>(index) : 0;
}

std::optional<InstaStory::Item::Slide> CardView::currentSlide() const {
    const int index = currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(index)];
}

std::shared_ptr<SlideCell> CardView::currentCell() const {
    if (!collectionView_) return nullptr;
    return std::dynamic_pointer_cast<SlideCell>(
        collectionView_->cellForItem(IndexPath{0, currentIndex()}));
}

CardView::SlideType CardView::slideType(const InstaStory::Item::Slide& slide) {
    // Without a swipe action a slide is regular even if it has audio; a missing hasAudio counts as
    // no sound.
    if (!slide.swipeAction) return SlideType::regular;
    return slide.hasAudio.value_or(false) ? SlideType::swipableWithSound : SlideType::swipable;
}

void CardView::setState(State state) {
    if (state == state_) return;
    const State before = state_;
    if (before == State::prepare && state == State::pause) return;
    state_ = state;
    if (state == State::resume) {
        // Coming back from pause binds nothing: the subscriptions and the timer were kept, and the
        // ticks simply start counting again.
        if (before == State::prepare) bindSlides();
        return;
    }
    if (state == State::pause) {
        // With the time stamp cleared, the first tick after resuming counts 0 seconds, so the
        // length of the pause is not added to the slide's time.
        progressTimerTickTimeStamp_.reset();
        return;
    }
    // Replacing the bag ends the subscriptions made by bindSlides, so a slide that becomes ready
    // from now on starts no timer. A timer already running goes on until reset(), its ticks only
    // pausing the cell.
    slideDisposeBag_.emplace();
    if (collectionView()->visibleCells().empty()) {
        reset();
        return;
    }
    Async::main(0.5, [weak = weakCard()] {
        if (const auto card = weak.lock()) card->reset();
    });
}

void CardView::bindSlides() {
    slideDisposeBag_.emplace();
    slideTypeSubject.onNext(SlideType::regular);
    // The BehaviorSubject replays its list on subscribing, so a first slide that became ready
    // before the card was opened starts at once. The initial empty list is ignored.
    readySlidesSubject_.asObservable()
        .subscribe([weak = weakCard()](const std::vector<int>& ready) {
            const auto card = weak.lock();
            if (!card || ready.empty()) return;
            const int index = card->currentIndex();
            if (!contains(ready, index) || static_cast<std::size_t>(index) >= card->items.size())
                return;
            card->startProgressTimer(
                card->items[static_cast<std::size_t>(index)]._duration.value_or(
                    SlideCell::defaultDuration));
        })
        .disposed(*slideDisposeBag_);
    collectionView()
        ->scrollEvents()
        .filter(
            [](const UIScrollViewEvent& event) { return event == UIScrollViewEvent::didScroll; })
        .subscribe([weak = weakCard()](const UIScrollViewEvent&) {
            // From the first scroll event until the new slide's timer starts, the type is regular,
            // so the old slide's swipe action is not presented over the next one.
            if (const auto card = weak.lock()) card->slideTypeSubject.onNext(SlideType::regular);
        })
        .disposed(*slideDisposeBag_);
}

void CardView::startProgressTimer(double duration) {
    // Restarting without this would leave two intervals ticking at once.
    progressTimerDisposable_.dispose();
    progressTimerDuration_ = duration;
    elapsed_ = 0;
    lastProgress_.reset();
    const int index = currentIndex();
    if (const auto slide = currentSlide()) slideTypeSubject.onNext(slideType(*slide));
    const auto bars = controlView->bars();
    for (int k = 0; k < static_cast<int>(bars.size()); ++k) {
        if (k < index) bars[static_cast<std::size_t>(k)]->setProgress(1);
        if (k > index) bars[static_cast<std::size_t>(k)]->setProgress(0);
        // The shown bar is touched only if its value is below 0; otherwise it keeps its value for
        // tick() to raise.
        if (k == index && bars[static_cast<std::size_t>(k)]->progress() < 0)
            bars[static_cast<std::size_t>(k)]->setProgress(0);
    }
    progressTimerDisposable_ =
        Rx::Observable<long>::interval(tickInterval, Rx::MainScheduler::instance())
            .subscribe([weak = weakCard()](const long&) {
                if (const auto card = weak.lock()) card->tick();
            });
}

void CardView::tick() {
    const auto cell = currentCell();
    if (state_ != State::resume) {
        if (cell) cell->pause();
        return;
    }
    if (cell) {
        cell->play();
        // The given duration can be extended to the cell's own but not cut: with 5 seconds given,
        // a cell reporting 12 makes it 12, and one reporting 3 leaves 5.
        if (progressTimerDuration_ && cell->duration() > *progressTimerDuration_)
            progressTimerDuration_ = cell->duration();
    }
    const double now = Foundation::Date::now().timeIntervalSinceReferenceDate;
    // Time comes from the clock, not from the number of ticks, so late or dropped ticks do not
    // slow the bar. The first tick after a stop or pause has no time stamp and adds 0.
    const double interval = progressTimerTickTimeStamp_ ? now - *progressTimerTickTimeStamp_ : 0;
    progressTimerTickTimeStamp_ = now;
    elapsed_ += interval;
    if (!progressTimerDuration_) return;
    // 2 seconds of 5 give 0.4. A duration of 0 counts as finished, which also avoids dividing by
    // it. The cap yields exactly 1.0, so the equality test at the end of this method is reliable.
    const double progress =
        *progressTimerDuration_ > 0 ? std::min(1.0, elapsed_ / *progressTimerDuration_) : 1.0;
    // Also keeps next() from repeating: on the last slide nothing scrolls, the timer goes on, and
    // later ticks would otherwise announce the end of the card again and again.
    if (lastProgress_ && *lastProgress_ == progress) return;
    lastProgress_ = progress;
    const int index = currentIndex();
    const auto bars = controlView->bars();
    for (int k = 0; k < static_cast<int>(bars.size()); ++k) {
        const auto& bar = bars[static_cast<std::size_t>(k)];
        if (k < index) bar->setProgress(1);
        if (k > index) bar->setProgress(0);
        // The bar does not run backwards. If the duration grows from 5 to 10 seconds at 2 seconds,
        // progress falls from 0.4 to 0.2, and the bar waits at 0.4 until progress passes it.
        if (k == index && progress > bar->progress()) bar->setProgress(progress);
    }
    if (progress == 1) next();
}

// elapsed_ and lastProgress_ stay as they are; startProgressTimer clears them. Clearing the time
// stamp keeps the wait for the next slide from being counted.
void CardView::stopProgressTimer() {
    progressTimerDisposable_.dispose();
    progressTimerDuration_.reset();
    progressTimerTickTimeStamp_.reset();
}

void CardView::scrollToSlide(int index) {
    collectionView()->scrollToItem(IndexPath{0, index},
                                   UICollectionViewScrollPosition::centeredHorizontally, false);
}

void CardView::next() {
    const int index = currentIndex();
    // Comparing index + 1 with the size, rather than index with size - 1, avoids unsigned
    // wrap-around: a card without slides gives 1 >= 0 and goes on to the next card.
    if (static_cast<std::size_t>(index + 1) >= items.size()) {
        nextCardSubject.onNext({});
        return;
    }
    scrollToSlide(index + 1);
}

void CardView::previous() {
    const int index = currentIndex();
    if (index == 0) {
        prevCardSubject.onNext({});
        return;
    }
    scrollToSlide(index - 1);
}

// Reaches only the shown cell and is not remembered here; with no cell on screen it does nothing.
void CardView::setMuted(bool muted) {
    if (const auto cell = currentCell()) cell->setMuted(muted);
}

// The list of ready slides is kept, so the next resume can start slide 0 from the replayed list.
void CardView::reset() {
    for (const auto& bar : controlView->bars())
        bar->setProgress(0);
    collectionView()->setContentOffset({0, 0}, false);
    stopProgressTimer();
    for (const auto& cell : collectionView()->visibleCells())
        if (const auto slideCell = std::dynamic_pointer_cast<SlideCell>(cell)) slideCell->stop();
}

} // namespace InsightsView::InstaStoryExplorerParts
