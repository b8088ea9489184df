/*
 * Joins the pager, the story cards and the toolbar into one surface by routing their events
 * through reactive subscriptions. The pager's selected index decides which card runs, and the
 * cards' slide events in turn configure the toolbar or step the pager. Commands from outside act
 * on the current card, either directly or through the pause and swipe-up subjects, which
 * bindCube() listens to. The cards must therefore be in place before bindCube() runs, in the same
 * order as the pager's stories.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorer+Content.hpp"

#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/PageControl/Insights+InstaStoryExplorer+Content+Card+Control.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>
#include <cmath>

namespace InsightsView::InstaStoryExplorerParts {

using State = CardView::State;
using SwipeAction = InstaStory::Item::Slide::SwipeAction;

ContentView::ContentView() : ContentView(CGRect::zero()) {}

ContentView::ContentView(const CGRect& frame)
    : AppSubView(frame), cubeView(CubeView::make()), toolbarView(::make<ToolbarView>()) {}

// Needs a shared_ptr that already owns the view, so it cannot be used in the constructor. The
// subscriptions capture this weak pointer because the view holds them through disposeBag, and a
// strong one would form a cycle.
std::weak_ptr<ContentView> ContentView::weakContent() {
    return std::static_pointer_cast<ContentView>(shared_from_this());
}

void ContentView::setup() {
    AppSubView::setup();
    addSubview(cubeView);
    // Added after the pager so that it lies on top: without a notch the pager reaches the bottom
    // edge and the two overlap.
    addSubview(toolbarView);
    const auto toolbar = toolbarView;
    if (Device::hasNotch()) {
        cubeView->makeConstraints([toolbar](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().equalToSuperview().offset(50);
            make.bottom().equalTo(toolbar->topAnchor());
        });
    } else {
        cubeView->makeConstraints([](ConstraintMaker& make) {
            make.left().right().bottom().equalToSuperview();
            make.top().equalToSuperview().offset(25);
        });
    }
    toolbarView->makeConstraints(
        [](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
}

// The pager's views include the two spacers, so the last story has index pages - 3. With 5 stories
// there are 7 views and the result stays within 0 to 4; a current page of 5, the trailing spacer's
// slot, gives 4. The inner max keeps the upper bound from going below 0, which std::clamp does not
// allow.
int ContentView::currentIndex() const {
    const int pages = static_cast<int>(cubeView->childViews().size());
    if (pages == 0) return 0;
    return std::clamp(cubeView->currentPage(), 0, std::max(0, pages - 3));
}

// Null when there is no card at that index, for instance before items is filled; callers check for
// it.
std::shared_ptr<CardView> ContentView::currentCard() const {
    const auto index = static_cast<std::size_t>(currentIndex());
    return index < items.size() ? items[index] : nullptr;
}

namespace {

// The slide on screen: a card without slides, or a slide whose cell is not shown, has none.
std::optional<InstaStory::Item::Slide> shownSlide(const std::shared_ptr<CardView>& card) {
    if (!card || !card->currentCell()) return std::nullopt;
    return card->currentSlide();
}

} // namespace

// Unlike shownSlide(), this does not ask for a visible cell, so a slide id can be returned while
// its cell is not on screen. Without a card both strings are empty.
std::pair<std::string, std::string> ContentView::currentItem() const {
    const auto card = currentCard();
    if (!card) return {};
    const auto slide = card->currentSlide();
    return {card->id, slide ? slide->id : std::string()};
}

std::pair<std::optional<Foundation::URL>, std::shared_ptr<UIImage>>
ContentView::currentShareContent() const {
    const auto card = currentCard();
    if (!card) return {};
    const auto cell = card->currentCell();
    // The link does not depend on the cell: a card whose slide is not shown still gives its URL,
    // with a null picture.
    return {card->shareUrl, cell ? cell->image() : nullptr};
}

// Empty in two cases that callers treat alike: no slide is shown, or the shown slide has no
// action.
std::optional<SwipeAction> ContentView::currentSwipeAction() const {
    const auto slide = shownSlide(currentCard());
    if (!slide) return std::nullopt;
    return slide->swipeAction;
}

void ContentView::request(const std::shared_ptr<CardView>& card, State state) {
    if (card) card->setState(state);
}

void ContentView::pauseCurrent() {
    request(currentCard(), State::pause);
}

void ContentView::resumeCurrent() {
    request(currentCard(), State::resume);
}

// The card is resumed directly because the pause stream drops repeated values: if its last value
// was already false, the false sent here would go unheard. Sending it still matters after a true,
// since otherwise the next true would be dropped as a repeat.
void ContentView::resetSwipeState() {
    isSwipedUp = false;
    resumeCurrent();
    pauseSubject.onNext(false);
}

// The action is published even when there is no card to step.
void ContentView::showPreviousSlide() {
    actionSubject.onNext("previous_tapped");
    if (const auto card = currentCard()) card->previous();
}

void ContentView::showNextSlide() {
    actionSubject.onNext("next_tapped");
    if (const auto card = currentCard()) card->next();
}

// A regular slide ignores the gesture and leaves isSwipedUp as it was. Otherwise the pause goes
// out first, so that the card stands still and its index is recorded before swipeUpSubject leads
// to the learn-more action in subscription 10.
void ContentView::handleSwipeUp() {
    if (toolbarView->type() == CardView::SlideType::regular) return;
    if (!currentSwipeAction()) {
        isSwipedUp = false;
        return;
    }
    isSwipedUp = true;
    pauseSubject.onNext(true);
    swipeUpSubject.onNext({});
}

void ContentView::resetCards() {
    for (const auto& card : items)
        card->reset();
}

// Reads items once to build the merged streams, so cards added later would not be heard, and a
// second call would subscribe everything twice. currentScreenIndexSubject replays its latest
// value, so a page selected before this call still starts its card.
void ContentView::bindCube() {
    const auto weak = weakContent();
    // 1. A drag past either end moves the toolbar with it; any movement ends the unmuting.
    cubeView->edgeSwipeSubject
        .subscribe([weak](const std::pair<CGFloat, CGFloat>& edge) {
            // This runs on every scroll, so sound asked for in one story does not carry over to
            // the next. A distance of 0 puts the toolbar back in place; 30 shifts it 30 points to
            // the right along with the dragged story.
            const auto self = weak.lock();
            if (!self) return;
            self->isMuted = true;
            self->toolbarView->setTransform(edge.second == 0
                                                ? CGAffineTransform()
                                                : CGAffineTransform::translation(edge.second, 0));
        })
        .disposed(disposeBag);
    // Selecting the same page again is dropped here, so it neither restarts the cards nor reports
    // a swipe.
    const auto pages = cubeView->currentScreenIndexSubject.asObservable().distinctUntilChanged();
    // 2. The page's card runs, every other card is reset.
    pages
        .subscribe([weak](const int& index) {
            const auto self = weak.lock();
            if (!self) return;
            self->openedStoryIndexSubject.onNext(index);
            // With four cards and index 2, card 2 gets resume and cards 0, 1 and 3 get prepare, so
            // at most one card is set running.
            for (std::size_t i = 0; i < self->items.size(); ++i)
                self->request(self->items[i],
                              static_cast<int>(i) == index ? State::resume : State::prepare);
        })
        .disposed(disposeBag);
    // 3. Which way the user went.
    pages.withPrevious()
        .subscribe([weak](const Rx::PreviousAndCurrent<int>& step) {
            const auto self = weak.lock();
            // The first index has no predecessor and is no step. After that, 2 followed by 1
            // reports "previous_swiped" and 1 followed by 2 "next_swiped", whatever caused the
            // page to change.
            if (!self || !step.previous) return;
            self->actionSubject.onNext(step.current < *step.previous ? "previous_swiped"
                                                                     : "next_swiped");
        })
        .disposed(disposeBag);
    std::vector<Rx::Observable<std::monostate>> previousCards, nextCards, closes;
    std::vector<Rx::Observable<CardView::SlideType>> slideTypes;
    for (const auto& card : items) {
        previousCards.push_back(card->prevCardSubject.asObservable());
        nextCards.push_back(card->nextCardSubject.asObservable());
        closes.push_back(tap(card->controlView->closeButton));
        slideTypes.push_back(card->slideTypeSubject.asObservable());
    }
    // 4. and 5. Past either end of a card, the pager steps.
    Rx::Observable<std::monostate>::merge(previousCards)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->cubeView->scrollToPreviousPage();
        })
        .disposed(disposeBag);
    Rx::Observable<std::monostate>::merge(nextCards)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->cubeView->scrollToNextPage();
        })
        .disposed(disposeBag);
    // 6. Any card's close button.
    Rx::Observable<std::monostate>::merge(closes)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeButtonTapped.onNext({});
        })
        .disposed(disposeBag);
    const auto types = Rx::Observable<CardView::SlideType>::merge(slideTypes);
    // 7. The toolbar follows the shown slide.
    types
        .subscribe([weak](const CardView::SlideType& type) {
            const auto self = weak.lock();
            if (!self) return;
            // The merged stream carries only the type, so the media kind, the favourite state and
            // the link are read from the current card.
            const auto card = self->currentCard();
            if (!card) return;
            const auto slide = shownSlide(card);
            // Without a shown slide the kind is other, which hides the share button.
            const auto kind =
                slide ? slide->mediaKind() : InstaStory::Item::Slide::MediaKind::other;
            const bool favorite = std::find(self->favorites.begin(), self->favorites.end(),
                                            card->id) != self->favorites.end();
            self->toolbarView->configure(type, kind, favorite, card->sourceUrl);
        })
        .disposed(disposeBag);
    // 8. Once sound was asked for, every new slide of the story plays with it.
    types.delay(0.8, Rx::MainScheduler::instance())
        .subscribe([weak](const CardView::SlideType&) {
            // isMuted is read after the delay, not when the slide appeared, so a scroll within
            // those 0.8 s sets it back to true and the slide is left as it is.
            const auto self = weak.lock();
            if (!self || self->isMuted) return;
            if (const auto card = self->currentCard()) card->setMuted(false);
        })
        .disposed(disposeBag);
    // 9. Share and source pause the story.
    Rx::merge(tap(toolbarView->shareButton), tap(toolbarView->sourceButton))
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->pauseCurrent();
        })
        .disposed(disposeBag);
    // 10. The learn-more action of the shown slide.
    Rx::merge(swipeUpSubject.asObservable(), tap(toolbarView->learnMoreButton))
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Without an action nothing happens, not even the pause. A swipe-up has already paused
            // the card through pauseSubject; a tap on the button has not, so the pause below is
            // needed for the tap.
            const auto action = self->currentSwipeAction();
            if (!action) return;
            self->pauseCurrent();
            self->learnMoreButtonTapped.onNext(*action);
        })
        .disposed(disposeBag);
    // 11. The sound button.
    toolbarView->muteSubject
        .subscribe([weak](const bool& muted) {
            const auto self = weak.lock();
            if (!self) return;
            // The toolbar sends only false, so the current card is unmuted at once; clearing
            // isMuted then lets subscription 8 do the same for the slides that follow.
            if (const auto card = self->currentCard()) card->setMuted(muted);
            self->isMuted = false;
        })
        .disposed(disposeBag);
    // 12. Favourites, edited in place.
    toolbarView->favoritesSubject
        .subscribe([weak](const bool& on) {
            const auto self = weak.lock();
            if (!self) return;
            const auto card = self->currentCard();
            if (!card) return;
            AnalyticsService::shared()->track(AnalyticsEvent::insights(
                AnalyticsInsightsEvent::newFavoritesTapped(card->id, on ? "save" : "unsave")));
            // The list is changed through a reference because subscription 7 looks up the same
            // list when it next configures the toolbar. Each condition also checks whether the id
            // is present, so a repeated value adds no duplicate and erases nothing. At most one
            // branch runs, so found is not used after the erase invalidates it.
            auto& list = self->favorites;
            const auto found = std::find(list.begin(), list.end(), card->id);
            if (!on && found != list.end()) list.erase(found);
            if (on && found == list.end()) list.push_back(card->id);
        })
        .disposed(disposeBag);
    // 13. and 14. The app leaving and coming back.
    const auto center = Foundation::NotificationCenter::defaultCenter();
    // Both handlers act on the card directly, not through pauseSubject, so lastPausedIndex_ and
    // the pause stream's last value stay untouched.
    Rx::notification(center, UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->pauseCurrent();
        })
        .disposed(disposeBag);
    Rx::notification(center, UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->resumeCurrent();
        })
        .disposed(disposeBag);
    // 15. Pause and resume: a release between pages resumes only on the paused page.
    const auto pauses = pauseSubject.asObservable().distinctUntilChanged();
    pauses
        .subscribe([weak](const bool& pause) {
            const auto self = weak.lock();
            if (!self) return;
            if (pause) {
                // Recorded so that a release between pages can be matched to the story that was
                // paused.
                self->lastPausedIndex_ = self->currentIndex();
                self->pauseCurrent();
                return;
            }
            // Also true for a pager without pages, where resuming does nothing because there is no
            // card.
            if (self->cubeView->restsOnPage()) {
                self->resumeCurrent();
                return;
            }
            self->resumeOnSettle_ = true;
        })
        .disposed(disposeBag);
    // Listens to the subject itself, not to pages, because falling back to the paused page can
    // repeat the same index, which pages would drop. Paused on story 2 and released halfway, the
    // card resumes when index 2 is published; if index 3 comes instead, subscription 2 starts that
    // card. The value replayed on subscribing is ignored while resumeOnSettle_ is still false.
    cubeView->currentScreenIndexSubject
        .subscribe([weak](const int& index) {
            const auto self = weak.lock();
            if (!self || !self->resumeOnSettle_) return;
            if (self->lastPausedIndex_ && index == *self->lastPausedIndex_) self->resumeCurrent();
        })
        .disposed(disposeBag);
}

} // namespace InsightsView::InstaStoryExplorerParts
