#pragma once
// A flow whose screen is presented over a given controller (or embedded in it for asChild) with
// a transition fixed at construction. The screen is made when the flow is built. Whoever builds
// the flow holds it until it is passed to coordinate(). Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <optional>

class ModalCoordinator : public BaseCoordinator {
public:
    ModalCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                     std::shared_ptr<Dependencies> dependencies, ModalTransition transition);

    [[nodiscard]] std::shared_ptr<UIViewController> parentViewController() const {
        return parentViewController_.lock();
    }
    [[nodiscard]] const ModalTransition& modalTransition() const { return modalTransition_; }
    [[nodiscard]] const std::shared_ptr<ModalAnimator>& modalAnimator() const {
        return modalAnimator_;
    }

    // Presents (or embeds) the screen; the stream gives its first appearance and each
    // dismissSubject event. With the parent controller gone nothing is shown, and the first
    // dismissSubject event counts as the first event.
    Rx::Observable<Event> start() override;

    using BaseCoordinator::dismiss;
    // Dismisses the screen (animated per `animated`, or, when not given, unless the transition is
    // none); dismissSubject emits once it has gone (at once for an embedded screen). The parent
    // drops the flow on that event.
    virtual void dismiss(std::optional<bool> animated = std::nullopt);

protected:
    void didConstruct() override;
    [[nodiscard]] std::shared_ptr<ModalAnimator> transitionAnimator() const override {
        return modalAnimator_;
    }

private:
    std::weak_ptr<UIViewController> parentViewController_;
    ModalTransition modalTransition_;
    std::shared_ptr<ModalAnimator> modalAnimator_;
};
