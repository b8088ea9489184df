#pragma once
// The camera-permission pop-up: explains why the app needs the camera and opens the app's page in
// the system settings. Presented over full screen without a transition (the view animates
// itself); "Camera_permission_settings_popup_shown" when bound,
// "Camera_permission_user_settings_opened" on each settings tap,
// "Camera_permission_settings_popup_closed" when the coordinator is released. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionView.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class CameraPermissionViewModel : public AppViewModel {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
};

class CameraPermissionViewController
    : public AppViewController<CameraPermissionView, CameraPermissionViewModel> {
public:
    void bind() override;
    void openSettings();
};

class CameraPermissionCoordinator : public ModalCoordinator {
public:
    CameraPermissionCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                std::shared_ptr<Dependencies> dependencies,
                                ModalTransition transition);
    ~CameraPermissionCoordinator() override;

    const std::shared_ptr<CameraPermissionViewController> viewController;
    const std::shared_ptr<CameraPermissionViewModel> viewModel;

    Rx::Observable<Event> start() override;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
