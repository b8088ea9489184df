/*
 * Drives the tutorial from page to page. The pages are stacked edge to edge and told apart by
 * alpha, while the hidden flag picks which of the two feedback pages belongs to the style. setup()
 * merges the pages' buttons into two streams: one asks to close through closeSubject, the other
 * moves a counter on through step(), which swaps the pages and reports the new one. configure()
 * has to run before the first Next tap, because step() reads the style it stores.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+BlackFeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+FeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+SummaryView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+TilePages.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <optional>

namespace HRVResult {

namespace {

void trackTutorial(const AnalyticsNewResultEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::newResult(event));
}

} // namespace

TutorialView::TutorialView() : TutorialView(CGRect::zero()) {}

TutorialView::TutorialView(const CGRect& frame)
    : AppView(frame), bgView(Foundation::makeShared<UIView>()), feedbackView(make<FeedbackView>()),
      blackFeedbackView(make<BlackFeedbackView>()), summaryView(make<SummaryView>()),
      pulseView(make<PulseView>()), stressView(make<StressView>()), avrrView(make<AvrrView>()) {
    bgView->setBackgroundColor(UIColor::blackColor());
    // The feedback pages keep their full alpha, as one of them opens the tutorial. UIKit sends no
    // touches to a view with zero alpha, so the invisible pages stacked above don't block the
    // buttons of the visible one.
    for (const std::shared_ptr<UIView>& page :
         {std::shared_ptr<UIView>(summaryView), std::shared_ptr<UIView>(pulseView),
          std::shared_ptr<UIView>(stressView), std::shared_ptr<UIView>(avrrView)})
        page->setAlpha(0);
}

TutorialView::~TutorialView() = default;

void TutorialView::styleFeedbackLabel(UILabel& label) {
    label.setTextColor(namedColor("primary_medium_black"));
    label.setFont(font("SFProDisplay-Regular", 16));
    label.setNumberOfLines(0);
}

void TutorialView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // Back to front: the background must come first or it would cover the pages.
    for (const std::shared_ptr<UIView>& view :
         {bgView, std::shared_ptr<UIView>(blackFeedbackView), std::shared_ptr<UIView>(feedbackView),
          std::shared_ptr<UIView>(summaryView), std::shared_ptr<UIView>(pulseView),
          std::shared_ptr<UIView>(stressView), std::shared_ptr<UIView>(avrrView)}) {
        addSubview(view);
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
}

// The streams are bound here and not in the constructor, because weakPager() needs an owning
// shared_ptr, which doesn't exist while the object is being constructed.
void TutorialView::setup() {
    AppView::setup();
    bindCloseStream();
    bindNextStream();
}

void TutorialView::configure(bool blackStyleEnabled, const HealthVariability& item,
                             const Interpreter& interpreter, const Trend& trend,
                             const HealthVariability::Profile& profile,
                             const std::vector<HealthVariability>& prevHealthVariabilityItems) {
    blackStyleEnabled_ = blackStyleEnabled;
    feedbackView->configure(item);
    blackFeedbackView->configure(item);
    // Both feedback pages are filled, but one stays hidden for good; step() can then fade both out
    // without asking which was shown.
    feedbackView->setHidden(blackStyleEnabled);
    blackFeedbackView->setHidden(!blackStyleEnabled);
    summaryView->summaryTileView->configure(item, interpreter, trend, profile.age,
                                            profile.gender == Gender::male,
                                            prevHealthVariabilityItems, true);
    // The summary page has no dark variant, so its card's buttons are shown regardless of style.
    summaryView->contentView->skipButton->setHidden(false);
    summaryView->contentView->nextButton->setHidden(false);
    pulseView->configure(blackStyleEnabled, item, interpreter, trend, profile);
    stressView->configure(blackStyleEnabled, item, interpreter, trend, prevHealthVariabilityItems);
    avrrView->configure(blackStyleEnabled, item, interpreter, profile);
}

// For the subscriptions below. They live in this view's own disposeBag, so a strong pointer in a
// handler would form a cycle and keep the pager alive.
std::weak_ptr<TutorialView> TutorialView::weakPager() {
    return std::static_pointer_cast<TutorialView>(shared_from_this());
}

void TutorialView::bindCloseStream() {
    const auto weak = weakPager();
    // The statistical page's Next belongs here and not in the other stream, since no page follows
    // it. Its tap is reported as "skip", like the others in this list.
    Rx::Observable<std::monostate>::merge(
        {tap(feedbackView->contentView->skipButton), tap(blackFeedbackView->skipButton),
         tap(summaryView->contentView->skipButton), pulseView->skipTap(), stressView->skipTap(),
         avrrView->skipTap(), avrrView->nextTap()})
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            trackTutorial(AnalyticsNewResultEvent::tutorialAction("skip"));
            self->closeSubject.onNext({});
        })
        .disposed(disposeBag);
}

void TutorialView::bindNextStream() {
    const auto weak = weakPager();
    // The counter is held by the handler, so it lives as long as the subscription and starts at 0
    // with it.
    auto counter = Foundation::makeShared<int>(0);
    Rx::Observable<std::monostate>::merge(
        {tap(feedbackView->contentView->nextButton), tap(blackFeedbackView->nextButton),
         tap(summaryView->contentView->nextButton), pulseView->nextTap(), stressView->nextTap()})
        .subscribe([weak, counter](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            trackTutorial(AnalyticsNewResultEvent::tutorialAction("continue"));
            // UIKit runs the animations block before animate() returns; only the visible fade
            // takes time. The captures by reference therefore outlive their use, and the counter
            // has already moved on when the next tap comes. Alpha changes made outside the block
            // would jump instead of fading.
            UIView::animate(pageFadeDuration, [&] { *counter = self->step(*counter); });
        })
        .disposed(disposeBag);
}

// Light goes 0, 1, 2, 3, 4 and dark 0, 2, 3, 4. A Next tap thus sends two events, "continue" from
// the handler and then the name of the page entered. The opening "feedback" step isn't sent here,
// but by the controller.
int TutorialView::step(int counter) {
    struct Step {
        std::vector<std::shared_ptr<UIView>> out;
        std::shared_ptr<UIView> in;
        const char* title;
        int next;
    };
    std::optional<Step> page;
    switch (counter) {
    case 0:
        // Dark jumps straight to pulse and returns 2, so case 1 is reached in the light style
        // alone. The summary page in the list is already at zero alpha, and setting it again
        // changes nothing.
        if (blackStyleEnabled_)
            page = Step{{feedbackView, blackFeedbackView, summaryView}, pulseView, "pulse", 2};
        else
            page = Step{{feedbackView, blackFeedbackView}, summaryView, "summary", 1};
        break;
    case 1:
        page = Step{{summaryView}, pulseView, "pulse", 2};
        break;
    case 2:
        page = Step{{pulseView}, stressView, "stress", 3};
        break;
    case 3:
        page = Step{{stressView}, avrrView, "avrr", 4};
        break;
    // At 4 there is nothing to move to: the counter stays, and no page changes or is reported.
    default:
        return counter;
    }
    for (const auto& view : page->out)
        view->setAlpha(0);
    page->in->setAlpha(1);
    trackTutorial(AnalyticsNewResultEvent::tutorialStep(page->title));
    return page->next;
}

} // namespace HRVResult
