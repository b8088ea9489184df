/*
 * Connects the coach's view and view model in both directions and raises the alerts. Questions and
 * taps go to the model; lines, waiting state and notices come back on the main scheduler. Lines
 * and waiting state are combined with the first-appearance event, so the view is not rebuilt
 * before then. Callbacks hold the screen weakly, because the screen's own disposeBag keeps the
 * subscriptions.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"

#include "Foundation/RandomSource.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UITextInput.hpp"

#include <tuple>

namespace {

// The cast restores the concrete type that shared_from_this() loses. The screen must already be
// owned by a shared_ptr, so this cannot be used in its constructor.
std::weak_ptr<AICoachViewController> weakScreen(AICoachViewController* screen) {
    return std::static_pointer_cast<AICoachViewController>(screen->shared_from_this());
}

} // namespace

void AICoachViewController::viewWillAppearFirstTime() {
    AppViewControllerBase::viewWillAppearFirstTime();
    // The subject replays this event, so bind() may subscribe before or after it.
    firstWillAppear_.onNext({});
}

// Needs the view model to be set, and is meant to run once: a second call would add a second set
// of subscriptions, and each question would be sent twice.
void AICoachViewController::bind() {
    const auto& model = viewModel();
    const auto view = rootView();
    const auto weak = weakScreen(this);
    auto questions = model->aiCoachService->popularQuestions();
    // Shuffles a local copy, so the service's own list keeps its order.
    Foundation::RandomSource::shared()->shuffle(questions);
    view->popularView->configure(questions);

    view->bindInputs()
        .subscribe([weak](const std::string& question) {
            if (const auto self = weak.lock()) self->viewModel()->sendQuestion(question);
        })
        .disposed(disposeBag);
    tap(view->headerView->refreshButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            (void)endEditing(*self->rootView(), true);
            self->presentNewChatAlert();
        })
        .disposed(disposeBag);
    tap(view->welcomeView->termsButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // With no usable terms address the tap does nothing.
            if (const auto url = self->viewModel()->termsURL()) (void)openInSafari(*self, url);
        })
        .disposed(disposeBag);
    const auto main = Rx::MainScheduler::instance();
    // combineLatest is silent until both sources have emitted, then passes on each later change.
    // True from the model means a request is under way, so the keyboard, the prompts and the
    // header's refresh button are blocked until false arrives.
    Rx::combineLatest(firstWillAppear_.asObservable(), model->sentRequestSubject.asObservable())
        .observeOn(main)
        .subscribe([weak](const std::tuple<std::monostate, bool>& values) {
            const auto self = weak.lock();
            if (!self) return;
            const bool available = !std::get<1>(values);
            const auto view = self->rootView();
            view->sendMessageView->keyboardAvail = available;
            view->popularView->setUserInteractionEnabled(available);
            view->headerView->setUserInteractionEnabled(available);
        })
        .disposed(disposeBag);
    // If several lists arrive before the first appearance, only the newest is drawn.
    Rx::combineLatest(firstWillAppear_.asObservable(), model->itemsSubject.asObservable())
        .observeOn(main)
        .subscribe([weak](const std::tuple<std::monostate, std::vector<AICoachChatItem>>& values) {
            if (const auto self = weak.lock()) self->rootView()->reload(std::get<1>(values));
        })
        .disposed(disposeBag);
    // Error and offline notices are passed on as they come, without waiting for the first
    // appearance.
    model->errorSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const std::pair<std::string, std::string>& notice) {
            if (const auto self = weak.lock()) self->presentErrorAlert(notice.first, notice.second);
        })
        .disposed(disposeBag);
    model->offlineSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const std::string& question) {
            if (const auto self = weak.lock()) self->presentOfflineAlert(question);
        })
        .disposed(disposeBag);
}

void AICoachViewController::presentNewChatAlert() {
    auto alert = Foundation::makeShared<UIAlertController>(
        AICoachTexts::newChatTitle, AICoachTexts::newChatMessage, UIAlertControllerStyle::alert);
    // The chat is erased only from this handler; cancelling leaves it as it is.
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        AICoachTexts::ok, UIAlertActionStyle::default_, [weak = weakScreen(this)](UIAlertAction&) {
            if (const auto self = weak.lock()) self->viewModel()->resetChat();
        }));
    alert->addAction(
        Foundation::makeShared<UIAlertAction>(AICoachTexts::cancel, UIAlertActionStyle::cancel));
    present(alert, true);
}

void AICoachViewController::presentErrorAlert(const std::string& title,
                                              const std::string& message) {
    auto alert =
        Foundation::makeShared<UIAlertController>(title, message, UIAlertControllerStyle::alert);
    alert->addAction(
        Foundation::makeShared<UIAlertAction>(AICoachTexts::ok, UIAlertActionStyle::default_));
    present(alert, true);
}

// The question is captured by value, so trying again sends the same text. sendQuestion() checks
// the connection anew, and if it is still down this alert comes back.
void AICoachViewController::presentOfflineAlert(const std::string& question) {
    auto alert = Foundation::makeShared<UIAlertController>(
        AICoachTexts::offlineTitle, AICoachTexts::offlineMessage, UIAlertControllerStyle::alert);
    alert->addAction(
        Foundation::makeShared<UIAlertAction>(AICoachTexts::tryAgain, UIAlertActionStyle::default_,
                                              [weak = weakScreen(this), question](UIAlertAction&) {
                                                  if (const auto self = weak.lock())
                                                      self->viewModel()->sendQuestion(question);
                                              }));
    alert->addAction(
        Foundation::makeShared<UIAlertAction>(AICoachTexts::cancel, UIAlertActionStyle::cancel));
    present(alert, true);
}
