#include "Vitalune/Screens/Shared/Placeholder/PlaceholderFlow.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"

std::shared_ptr<PlaceholderViewModel> placeholderModel(std::string title) {
    auto model = Foundation::makeShared<PlaceholderViewModel>();
    model->title = std::move(title);
    return model;
}

std::shared_ptr<UIViewController>
placeholderScreen(const std::shared_ptr<PlaceholderViewModel>& model,
                  const std::shared_ptr<BaseCoordinator>& coordinator,
                  std::shared_ptr<PlaceholderViewController> screen) {
    // A screen passed in is wired and returned as it is; a new one is made when there is none.
    if (!screen) screen = make<PlaceholderViewController>();
    screen->setViewModel(model);
    screen->bind();
    screen->setCoordinator(coordinator);
    return screen;
}

namespace {

void store(const std::optional<PlaceholderFlag>& flag) {
    // Does nothing without a flag or when the flag has no defaults to write to.
    if (flag && flag->defaults) flag->defaults->set(true, flag->key);
}

} // namespace

PlaceholderFlowCoordinator::PlaceholderFlowCoordinator(
    std::shared_ptr<Dependencies> dependencies, const std::shared_ptr<BaseCoordinator>& parent,
    std::string title, std::optional<PlaceholderFlag> flag)
    : BaseCoordinator(std::move(dependencies), parent),
      viewModel(placeholderModel(std::move(title))), flag_(std::move(flag)) {}

void PlaceholderFlowCoordinator::interactions() {
    // The handler holds the coordinator weakly: the coordinator owns the view model whose subject
    // keeps the handler, so a strong reference would form a cycle.
    const auto weak = weakSelf<PlaceholderFlowCoordinator>();
    viewModel->continueSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            // The closure handed to dismiss() takes its own copy of the flag, so storing it does
            // not need the coordinator to be alive by then.
            const auto self = weak.lock();
            if (!self) return;
            // The flag moves the launch on, so it is stored once the screen has gone.
            self->dismiss(true, [flag = self->flag_] { store(flag); });
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> PlaceholderFlowCoordinator::createViewController() {
    return placeholderScreen(viewModel, shared_from_this());
}

std::shared_ptr<UIViewController>
PlaceholderFlowCoordinator::setUpScreen(std::shared_ptr<PlaceholderViewController> screen) {
    return placeholderScreen(viewModel, shared_from_this(), std::move(screen));
}

PlaceholderModalFlowCoordinator::PlaceholderModalFlowCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, ModalTransition transition, std::string title,
    std::optional<PlaceholderFlag> flag)
    : ModalCoordinator(parentViewController, std::move(dependencies), std::move(transition)),
      viewModel(placeholderModel(std::move(title))), flag_(std::move(flag)) {}

// Works in two steps: a continue raises the finishing mark and dismisses, and the dismiss event
// then calls onContinue() if the mark is up. A dismissal without a continue finds the mark down
// and stores nothing. The mark is lowered before onContinue(), so a second dismiss event does not
// repeat it.
void PlaceholderModalFlowCoordinator::interactions() {
    const auto weak = weakSelf<PlaceholderModalFlowCoordinator>();
    viewModel->continueSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            *self->finishing_ = true;
            self->dismiss();
        })
        .disposed(disposeBag);
    // Once the screen has gone (the parent lets the flow go on the same event).
    dismissSubject.asObservable()
        .subscribe([weak, finishing = finishing_](const Event&) {
            if (!*finishing) return;
            *finishing = false;
            // If the coordinator has gone by now, the continuation is dropped and the flag stays
            // unset.
            if (const auto self = weak.lock()) self->onContinue();
        })
        .disposed(disposeBag);
}

void PlaceholderModalFlowCoordinator::onContinue() { store(flag_); }

std::shared_ptr<UIViewController> PlaceholderModalFlowCoordinator::createViewController() {
    return placeholderScreen(viewModel, shared_from_this());
}
