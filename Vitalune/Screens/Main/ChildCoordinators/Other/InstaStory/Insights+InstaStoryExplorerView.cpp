/*
 * Builds the explorer's pager and turns its scroll events, gestures and button taps into closing
 * requests, pauses and slide changes. setup() wires everything once. The vertical offset is the
 * shared state: 0 shows the empty page, one pager height shows the stories, and the values between
 * set the backdrop's alpha. User input stays off until the first draw has brought the content in,
 * and is switched off again briefly after taps and closing moves. What a gesture means for a story
 * is left to the content view, reached through its pause subject and slide methods.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILongPressGestureRecognizer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UITouch.hpp"

namespace InsightsView {

namespace {

constexpr double lockDuration = 0.25;

} // namespace

// A zero frame is enough here: the sizes come from the constraints made in setup() and from
// layoutSubviews().
InstaStoryExplorerView::InstaStoryExplorerView() : InstaStoryExplorerView(CGRect::zero()) {}

InstaStoryExplorerView::InstaStoryExplorerView(const CGRect& frame)
    : AppView(frame), bgImageView(Foundation::makeShared<UIImageView>()),
      scrollView(Foundation::makeShared<OneTouchScrollView>()),
      topView(Foundation::makeShared<UIView>()), contentView(::make<ContentView>()) {}

// shared_from_this() needs an existing shared owner, so this cannot be called from a constructor.
// The closures of this view hold the weak result, since a strong one kept in its own disposeBag or
// gestures would keep the view alive for good.
std::weak_ptr<InstaStoryExplorerView> InstaStoryExplorerView::weakView() {
    return std::static_pointer_cast<InstaStoryExplorerView>(shared_from_this());
}

// Built on first use and kept. The arranged order matters: topView comes first, so offset 0 is the
// empty page and an offset of one height is the content.
const std::shared_ptr<UIStackView>& InstaStoryExplorerView::stackView() {
    if (!stackView_) {
        stackView_ = Foundation::makeShared<UIStackView>();
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->addArrangedSubview(topView);
        stackView_->addArrangedSubview(contentView);
    }
    return stackView_;
}

void InstaStoryExplorerView::setup() {
    AppView::setup();
    // Input waits for draw(), which switches it on 0.5 s after the first draw.
    setUserInteractionEnabled(false);
    bgImageView->setBackgroundColor(UIColor::blackColor());
    topView->setBackgroundColor(UIColor::clearColor());
    scrollView->setLayoutMargins(UIEdgeInsets{});
    // Automatic safe-area insets would shift the resting offsets, while the code below counts on
    // exactly 0 and exactly one pager height.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset(UIEdgeInsets{});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // Without bouncing, a drag cannot pull the offset beyond the two pages, so the alpha worked
    // out from it stays between 0 and 1.
    scrollView->setBounces(false);
    // Paging lets a released drag settle on one of the two pages, never halfway.
    scrollView->setPagingEnabled(true);
    // The backdrop goes in first so that it lies behind the pager.
    addSubview(bgImageView);
    addSubview(scrollView);
    scrollView->addSubview(stackView());
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto pager = scrollView;
    // The bottom is left unpinned: the height of the stack is the sum of its pages, and
    // layoutSubviews() passes it on as the content size.
    stackView()->makeConstraints([pager](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.width().equalTo(pager->widthAnchor());
    });
    // Each page is as high as the pager, so a pager of 800 points gives a stack of 1600.
    for (const auto& page : {topView, std::static_pointer_cast<UIView>(contentView)})
        page->makeConstraints(
            [pager](ConstraintMaker& make) { make.height().equalTo(pager->heightAnchor()); });

    const auto weak = weakView();
    const auto content = contentView;
    // 1. Dragged down onto the empty page, or left past the first or last story.
    Rx::merge(scrollView->scrollEvents()
                  .filter([pager](const UIScrollViewEvent& event) {
                      // A drag that settles ends with didEndDecelerating. The animated scroll of
                      // the close button ends with a different event in UIKit, so it does not also
                      // count as "swipe_down".
                      return event == UIScrollViewEvent::didEndDecelerating &&
                             pager->contentOffset().y == 0;
                  })
                  .map([](const UIScrollViewEvent&) { return std::string("swipe_down"); }),
              content->cubeView->edgeFinishedSubject.asObservable().map(
                  [](const std::monostate&) { return std::string("swipe_story"); }))
        .subscribe([weak](const std::string& reason) {
            const auto self = weak.lock();
            if (!self) return;
            // Input is locked and the story paused before the request goes out, so subscribers to
            // closeSubject find the story already told to stop.
            self->lockInteraction();
            self->contentView->pauseSubject.onNext(true);
            self->closeSubject.onNext(reason);
        })
        .disposed(disposeBag);
    // 2. The backdrop fades with either drag.
    Rx::merge(scrollView->scrollEvents()
                  .filter([](const UIScrollViewEvent& event) {
                      return event == UIScrollViewEvent::didScroll;
                  })
                  .map([pager](const UIScrollViewEvent&) {
                      // The offset as a share of the height: 600 of 800 gives 600 * 100 / 800 /
                      // 100 = 0.75, the full content page gives 1 and the empty page 0. Before
                      // layout the height is 0, and the check avoids dividing by it.
                      const CGFloat height = pager->frame().height();
                      return height > 0 ? pager->contentOffset().y * 100 / height / 100 : 0.0;
                  }),
              content->cubeView->edgeSwipeSubject.asObservable().map(
                  [](const std::pair<CGFloat, CGFloat>& edge) { return edge.first; }))
        .subscribe([weak](const CGFloat& alpha) {
            if (const auto self = weak.lock()) self->bgImageView->setAlpha(alpha);
        })
        .disposed(disposeBag);
    // 3. The close button: down, then the request half a second later.
    content->closeButtonTapped
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The animated scroll sends didScroll events, so the backdrop fades through the
            // subscription above without an animation of its own.
            self->scrollView->setContentOffset({0, 0}, true);
            self->lockInteraction();
            self->contentView->pauseSubject.onNext(true);
        })
        .disposed(disposeBag);
    // The same tap is subscribed a second time with a delay, which gives the scroll to the empty
    // page time to run before the close request.
    content->closeButtonTapped.asObservable()
        .delay(0.5, Rx::MainScheduler::instance())
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeSubject.onNext("close_button");
        })
        .disposed(disposeBag);
    // 4. The gestures.
    const auto delegate = std::weak_ptr<UIGestureRecognizerDelegate>(
        std::static_pointer_cast<InstaStoryExplorerView>(shared_from_this()));
    // Adapts a member function to a gesture target. The handler is called only while the view
    // still exists.
    const auto action = [weak](void (InstaStoryExplorerView::*handler)(UIGestureRecognizer&)) {
        return [weak, handler](UIGestureRecognizer& sender) {
            if (const auto self = weak.lock()) ((*self).*handler)(sender);
        };
    };
    auto tap = Foundation::makeShared<UITapGestureRecognizer>();
    tap->addTarget(action(&InstaStoryExplorerView::tapped));
    addGestureRecognizer(tap);
    // Pan and press share one handler: the story pauses while either is under way.
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    pan->addTarget(action(&InstaStoryExplorerView::panLongPressed));
    addGestureRecognizer(pan);
    auto press = Foundation::makeShared<UILongPressGestureRecognizer>();
    press->addTarget(action(&InstaStoryExplorerView::panLongPressed));
    press->setMinimumPressDuration(0.25);
    // Touches are held back from the views below while the press is still undecided, and cancelled
    // there once it is recognised.
    press->setDelaysTouchesBegan(true);
    press->setCancelsTouchesInView(true);
    press->setDelegate(delegate);
    addGestureRecognizer(press);
    auto swipe = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipe->setDirection({UISwipeGestureRecognizer::Direction::up});
    swipe->addTarget(action(&InstaStoryExplorerView::swipePressed));
    // The pager's own pan takes every vertical drag first; without leave to recognise beside it
    // the swipe up would never end.
    swipe->setDelegate(delegate);
    addGestureRecognizer(swipe);
}

void InstaStoryExplorerView::layoutSubviews() {
    AppView::layoutSubviews();
    // Two screens high: the empty page above the stories.
    const CGSize size = stackView()->frame().size;
    // Set only when the size has changed, so that repeated layout passes leave the pager alone.
    if (scrollView->contentSize() != size) scrollView->setContentSize(size);
}

// The intro waits for the first draw because it needs the laid-out height as its scroll target.
// didOnce_ keeps later redraws from hiding the backdrop and scrolling again.
void InstaStoryExplorerView::draw(const CGRect& rect) {
    AppView::draw(rect);
    if (didOnce_) return;
    didOnce_ = true;
    bgImageView->setAlpha(0);
    scrollView->setContentOffset({0, frame().height()}, true);
    const auto backdrop = bgImageView;
    UIView::animate(0.3, [backdrop] { backdrop->setAlpha(1); });
    // Half a second outlasts the 0.3 s fade, so a touch cannot interrupt the opening.
    Async::main(0.5, [weak = weakView()] {
        if (const auto self = weak.lock()) self->setUserInteractionEnabled(true);
    });
}

void InstaStoryExplorerView::lockInteraction() {
    setUserInteractionEnabled(false);
    // The timer holds the view weakly, so a pending unlock does not prolong the life of a closed
    // explorer.
    Async::main(lockDuration, [weak = weakView()] {
        if (const auto self = weak.lock()) self->setUserInteractionEnabled(true);
    });
}

void InstaStoryExplorerView::tapped(UIGestureRecognizer& sender) {
    const auto view = sender.view();
    if (!view) return;
    // Locking before the slide changes drops further taps for 0.25 s, so a quick double tap moves
    // one slide.
    lockInteraction();
    // The middle belongs to the left half: at a width of 390, x = 195 goes back and x = 196 goes
    // forward.
    if (sender.location(view.get()).x <= view->frame().width() / 2)
        contentView->showPreviousSlide();
    else
        contentView->showNextSlide();
}

// Pauses once when the gesture begins and resumes when it finishes in whatever way; the changes in
// between are ignored.
void InstaStoryExplorerView::panLongPressed(UIGestureRecognizer& sender) {
    using State = UIGestureRecognizer::State;
    switch (sender.state()) {
    case State::began:
        contentView->pauseSubject.onNext(true);
        break;
    case State::ended:
    case State::cancelled:
    case State::failed:
        // After a swipe up the story stays paused although the finger has lifted.
        if (!contentView->isSwipedUp) contentView->pauseSubject.onNext(false);
        break;
    default:
        break;
    }
}

// A swipe is a discrete gesture: its action arrives when it is recognised, which UIKit reports as
// ended.
void InstaStoryExplorerView::swipePressed(UIGestureRecognizer& sender) {
    using State = UIGestureRecognizer::State;
    const State state = sender.state();
    if (state == State::ended || state == State::cancelled || state == State::failed)
        contentView->handleSwipeUp();
}

// Asked for the press and the swipe, which have this view as delegate. Everything may run together
// except a tap, so one touch does not both change the slide and hold or swipe. Both arguments are
// tested because the tap may be either of them.
bool InstaStoryExplorerView::shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer,
                                                           UIGestureRecognizer& other) {
    return !dynamic_cast<UITapGestureRecognizer*>(&recognizer) &&
           !dynamic_cast<UITapGestureRecognizer*>(&other);
}

// Leaves touches on buttons and other controls to those controls. Only the touched view itself is
// tested, not its superviews.
bool InstaStoryExplorerView::shouldReceive(UIGestureRecognizer&, const UITouch& touch) {
    return !std::dynamic_pointer_cast<UIControl>(touch.view());
}

} // namespace InsightsView
