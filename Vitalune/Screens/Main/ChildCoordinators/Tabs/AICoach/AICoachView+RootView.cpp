/*
 * Lays out the coach chat and keeps its scroll position in step with the keyboard and the chat's
 * lines. reload() replaces the bubbles below the two fixed blocks, while bindInputs() merges typed
 * and picked questions into one tracked stream. The keyboard handlers work through one saved
 * offset: showing stores it, hiding restores and clears it. reload() clears it too, so that a
 * later restore cannot undo its own scroll.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatBotItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Process.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UITextInput.hpp"

namespace AICoachView {

namespace {

using Sender = AICoachChatItem::Sender;

// Passes the questions through unchanged and tracks each as a side effect. The side effect runs
// per subscription, so a second subscriber to bindInputs() would count each question twice. `type`
// is captured as a bare pointer; pass a string literal.
Rx::Observable<std::string> tracked(const Rx::Observable<std::string>& source, const char* type) {
    return source.doOnNext([type](const std::string&) {
        AnalyticsService::shared()->track(
            AnalyticsEvent::aicoach(AnalyticsAICoachEvent::questionSent(type)));
    });
}

} // namespace

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame)
    : AppView(frame), headerView(make<HeaderView>()), sendMessageView(make<SendMessageView>()),
      welcomeView(make<WelcomeView>()), popularView(make<PopularView>()) {
    headerView->setHidden(true);
    scrollView->setLayoutMargins({0, 0, 0, 0});
    // With this top inset the column rests at y = -110, the offset reload() scrolls to for an
    // empty chat.
    scrollView->setContentInset({topInset, 0, 16, 0});
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setAlwaysBounceHorizontal(false);
    // Lets a drag move the column even when it is shorter than the screen.
    scrollView->setAlwaysBounceVertical(true);
    // Without automatic adjustment contentInset is the whole inset, which the offset sums in this
    // class rely on.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
}

namespace {

// The one saved offset of the process's chat views.
struct SavedContentOffset {
    std::optional<CGPoint> offset;
};

} // namespace

// Returns a reference so that callers can test, set and reset the value in place. It is empty when
// there is nothing to restore.
std::optional<CGPoint>& RootView::savedContentOffset() {
    return Foundation::Process::current().shared<SavedContentOffset>()->offset;
}

// Built on first use and then kept. The welcome and popular blocks go in once, ahead of the
// bubbles. Layout and reload() use stackView_ directly, so setupViews() has to run before them.
const std::shared_ptr<UIStackView>& RootView::stackView() {
    if (stackView_) return stackView_;
    stackView_ = Foundation::makeShared<UIStackView>();
    stackView_->setAxis(UILayoutConstraintAxis::vertical);
    stackView_->setDistribution(UIStackView::Distribution::fill);
    stackView_->setSpacing(16);
    stackView_->addArrangedSubview(welcomeView);
    stackView_->addArrangedSubview(popularView);
    return stackView_;
}

// Points between the message bar and the bottom edge while the keyboard is down.
CGFloat RootView::barBottomInset() const { return Device::hasNotch() ? 85 : 65; }

void RootView::setupViews() {
    setBackgroundColor(color("#F2F7F9"));
    addSubview(scrollView);
    addSubview(headerView);
    addSubview(sendMessageView);
    scrollView->addSubview(stackView());
}

void RootView::setup() {
    AppSubView::setup();
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // The column ends where the bar begins, so raising the bar for the keyboard also shortens
        // the visible column.
        make.bottom().equalTo(sendMessageView->topAnchor());
    });
    // The column starts at the content's top-left; its size becomes the content size.
    stackView_->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        // The width is tied to the scroll view, so the column can only grow downwards; its height
        // comes from the arranged views.
        make.width().equalTo(scrollView->widthAnchor());
    });
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    sendMessageView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-barBottomInset());
        make.height().equalTo(sendMessageView->textInputBar()->heightAnchor()).offset(24);
    });
    bindScrolling();
    bindKeyboard();
}

void RootView::layoutSubviews() {
    AppView::layoutSubviews();
    // The stack's frame is read after the base class has done its layout, and the content size
    // follows it.
    scrollView->setContentSize(stackView_->frame().size);
}

void RootView::bindScrolling() {
    // The subscriptions live in this view's own disposeBag, so a strong capture would keep the
    // view alive for good.
    const auto weak = weakView(this);
    const auto pan = gestureEvents(scrollView->panGestureRecognizer())
                         .filter([](const std::shared_ptr<UIPanGestureRecognizer>& gesture) {
                             // Counts only the movement of a drag, not its start or end.
                             return gesture->state() == UIGestureRecognizer::State::changed;
                         })
                         .map([](const auto&) { return std::monostate{}; });
    const auto tapRecognizer = Foundation::makeShared<UITapGestureRecognizer>();
    // Lets touches still reach the buttons and bubbles below; a cancelling recognizer would take
    // their taps.
    tapRecognizer->setCancelsTouchesInView(false);
    scrollView->addGestureRecognizer(tapRecognizer);
    const auto tapped = gestureEvents(tapRecognizer).map([](const auto&) { return std::monostate{}; });
    Rx::Observable<std::monostate>::merge({pan, tapped})
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            (void)endEditing(*self, true);
            self->hideItemMenus();
        })
        .disposed(disposeBag);
    scrollView->scrollEvents()
        .filter([](UIScrollViewEvent event) { return event == UIScrollViewEvent::didScroll; })
        .subscribe([weak](UIScrollViewEvent) {
            const auto self = weak.lock();
            if (!self) return;
            // Hiding needs both a small offset and an empty chat. At y = 50 the header shows even
            // without lines; with one line it shows at y = -110 as well.
            self->headerView->setHidden(self->scrollView->contentOffset().y <= 40 &&
                                        self->currentItems_.empty());
            self->hideItemMenus();
        })
        .disposed(disposeBag);
}

void RootView::bindKeyboard() {
    const auto weak = weakView(this);
    auto& keyboard = KeyboardNotificationCenter::shared();
    keyboard.keyboardWillShow()
        .subscribe([weak](const KeyboardNotificationCenter::Event& event) {
            const auto self = weak.lock();
            if (!self) return;
            auto& saved = savedContentOffset();
            // The notification can come again while the keyboard is up, for example when its
            // height changes. Only the first offset is kept, as later ones already include the
            // shift made below.
            if (!saved) saved = self->scrollView->contentOffset();
            const auto height = event.frame.size.height;
            UIView::animate(event.duration, 0, event.options, [weak, height] {
                const auto self = weak.lock();
                if (!self) return;
                self->sendMessageView->updateConstraints([&](ConstraintMaker& make) {
                    // Restates the two constraints from setup() for the raised bar: its bottom
                    // sits at the keyboard's top edge and its padding drops from 24 to 16.
                    make.bottom().equalToSuperview().offset(-height);
                    make.height().equalTo(self->sendMessageView->textInputBar()->heightAnchor())
                        .offset(16);
                });
                self->layoutIfNeeded();
                self->hideItemMenus();
                const auto saved = savedContentOffset().value_or(CGPoint{});
                // The bar rises by the keyboard's height less the gap it already had, and the
                // column moves by the same amount. A saved y of 200, a height of 336 and a gap of
                // 85 give 200 + 336 - 85 = 451.
                self->scrollView->setContentOffset(
                    {0, saved.y + height - self->barBottomInset()}, true);
            });
        })
        .disposed(disposeBag);
    // reload() ends editing itself, which can bring this notification. The delay lets reload()
    // finish and clear the saved offset first, so its scroll to the last bubble stands.
    keyboard.keyboardWillHide()
        .delay(0.01, Rx::MainScheduler::instance())
        .subscribe([weak](const KeyboardNotificationCenter::Event& event) {
            const auto self = weak.lock();
            if (!self) return;
            UIView::animate(event.duration, 0, event.options, [weak] {
                const auto self = weak.lock();
                if (!self) return;
                self->sendMessageView->updateConstraints([&](ConstraintMaker& make) {
                    make.bottom().equalToSuperview().offset(-self->barBottomInset());
                    make.height().equalTo(self->sendMessageView->textInputBar()->heightAnchor())
                        .offset(24);
                });
                self->layoutIfNeeded();
                if (const auto saved = savedContentOffset())
                    self->scrollView->setContentOffset(*saved, true);
                // Cleared so that the next time the keyboard comes up a fresh offset is taken.
                savedContentOffset().reset();
            });
        })
        .disposed(disposeBag);
}

void RootView::reload(const std::vector<AICoachChatItem>& items) {
    currentItems_ = items;
    (void)endEditing(*this, true);
    std::vector<std::shared_ptr<UIView>> bubbles;
    // Only ChatItem views are collected, so the welcome and popular blocks stay in place.
    for (const auto& view : std::vector(stackView_->arrangedSubviews()))
        if (std::dynamic_pointer_cast<ChatItem>(view)) bubbles.push_back(view);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    for (const auto& bubble : bubbles) {
        // Takes the bubble out of the arrangement only; it remains a subview until
        // removeFromSuperview() below.
        stackView_->removeArrangedSubview(bubble);
        constraints.insert(constraints.end(), bubble->constraints().begin(),
                           bubble->constraints().end());
    }
    NSLayoutConstraint::deactivate(constraints);
    for (const auto& bubble : bubbles) bubble->removeFromSuperview();

    // A new bag ends the subscription to the old bubbles' taps, which would otherwise pile up with
    // each reload.
    reloadBag_ = Rx::DisposeBag();
    std::vector<Rx::Observable<std::monostate>> taps;
    for (const auto& item : items) {
        std::shared_ptr<ChatItem> bubble;
        switch (item.sender) {
        case Sender::user: bubble = make<ChatUserItem>(item); break;
        case Sender::bot: bubble = make<ChatBotItem>(item); break;
        case Sender::thinking: bubble = make<ChatBotThinkingItem>(); break;
        }
        taps.push_back(bubble->tapped.asObservable());
        stackView_->addArrangedSubview(bubble);
    }
    Rx::Observable<std::monostate>::merge(taps)
        .subscribe([weak = weakView(this)](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            (void)endEditing(*self, true);
            self->hideItemMenus();
        })
        .disposed(reloadBag_);
    // The stack arranges its new views in the first pass; the second sizes the column by them.
    layoutIfNeeded();
    layoutIfNeeded();
    scrollView->setContentSize(stackView_->frame().size);
    headerView->setHidden(items.empty());
    // A saved offset belongs to the old content, so a pending keyboard restore must not find it.
    savedContentOffset().reset();
    if (items.empty()) {
        scrollView->setContentOffset({0, -topInset}, true);
        return;
    }
    // The offset at which the content's end plus the bottom inset meets the view's lower edge.
    // Content of 1200, an inset of 16 and a height of 600 give y = 616.
    const auto y = scrollView->contentSize().height + scrollView->contentInset().bottom -
                   scrollView->frame().size.height;
    scrollView->setContentOffset({0, y}, true);
}

Rx::Observable<std::string> RootView::bindInputs() {
    return Rx::Observable<std::string>::merge(
        {tracked(sendMessageView->textSent(), "custom"),
         tracked(popularView->itemTappedSubject.asObservable(), "premade")});
}

// The cast skips the two fixed blocks. This runs on each didScroll event, so work added here is
// repeated many times during one scroll.
void RootView::hideItemMenus() {
    for (const auto& view : stackView_->arrangedSubviews())
        if (const auto bubble = std::dynamic_pointer_cast<ChatItem>(view)) bubble->hideMenu();
}

} // namespace AICoachView
