#pragma once
// Small flows and screens for the coordinator and screen tests: a screen made the way every
// coordinator makes its screen, and one flow of each kind.

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Core/Coordinators/RootCoordinator.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class PlainScreen : public AppViewController<AppView, AppViewModel> {};

// Makes its screen in the order every flow does: view model, bind, coordinator.
template <class Base> class ScreenFlow : public Base {
public:
    using Base::Base;

    // The flow's dismissSubject.
    [[nodiscard]] Rx::Observable<BaseCoordinator::Event> dismissals() const {
        return this->dismissSubject;
    }

protected:
    std::shared_ptr<UIViewController> createViewController() override {
        auto screen = make<PlainScreen>();
        screen->setViewModel(Foundation::makeShared<AppViewModel>());
        screen->bind();
        screen->setCoordinator(this->shared_from_this());
        return screen;
    }
};

class SheetFlow : public ScreenFlow<ModalCoordinator> {
public:
    using ScreenFlow::ScreenFlow;
};

class PageFlow : public ScreenFlow<NavigationCoordinator> {
public:
    using ScreenFlow::ScreenFlow;
};

class ShownFlow : public ScreenFlow<BaseCoordinator> {
public:
    using ScreenFlow::ScreenFlow;
};

// A modal flow whose screen is a navigation stack with a plain screen at its root.
class StackFlow : public ModalCoordinator {
public:
    using ModalCoordinator::ModalCoordinator;

protected:
    std::shared_ptr<UIViewController> createViewController() override {
        auto root = make<PlainScreen>();
        root->setViewModel(Foundation::makeShared<AppViewModel>());
        root->bind();
        root->setCoordinator(shared_from_this());
        return make<UINavigationController>(std::move(root));
    }
};

class AppFlow : public ScreenFlow<RootCoordinator> {
public:
    using ScreenFlow::ScreenFlow;
};
