/*
 * Shows a placeholder screen that leaves by a pop or a dismissal when its model's continue subject
 * fires, and then calls onClose.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ResultFlows.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>
#include <utility>

namespace {

// `self` held weakly as its own type.
template <class T> std::weak_ptr<T> weakOf(T* self) {
    // The downcast needs no check because self is already a T. The object must be owned by a
    // shared pointer, so this can't be used in a constructor.
    return std::static_pointer_cast<T>(self->shared_from_this());
}

} // namespace

ClosingPlaceholderViewController::ClosingPlaceholderViewController(std::string title) {
    setViewModel(placeholderModel(std::move(title)));
}

void ClosingPlaceholderViewController::bind() {
    PlaceholderViewController::bind();
    const auto weak = weakOf(this);
    viewModel()->continueSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self =
                weak.lock();
            if (!self) return;
            const auto navigation = self->navigationController();
            // The root of a stack can't be popped, so a root controller, or one outside any stack,
            // is dismissed instead.
            if (navigation && navigation->viewControllers().front() != self) {
                navigation->popViewController(true);
                if (self->onClose) self->onClose();
                return;
            }
            // Here onClose waits for the dismissal to complete, while after a pop it runs at once.
            self->dismiss(true, [weak] {
                const auto closed =
                    weak.lock();
                if (closed && closed->onClose) closed->onClose();
            });
        })
        .disposed(disposeBag);
}

