#pragma once
// The one-screen HealthKit offer. A connect tap freezes the screen and, a second later, asks for
// access; the first answer goes to the view model and, a second after it (or after a later tap),
// the screen fades away. On a device without health data the tap answers as a refusal. The later
// button stands at the right of the bar. Made by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenView.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include <memory>
#include <variant>

class AppBarButtonItem;

class HealthKitOneScreenViewModel : public AppViewModelProtocol {
public:
    explicit HealthKitOneScreenViewModel(std::shared_ptr<HealthKitService> healthKitService)
        : healthKitService(std::move(healthKitService)) {}

    // The user chose to connect later.
    Rx::PublishSubject<std::monostate> skipButtonTapped;
    // The answer: true when access was given, false when it was refused.
    Rx::PublishSubject<bool> connectedSubject;
    const std::shared_ptr<HealthKitService> healthKitService;
};

class HealthKitOneScreenViewController
    : public AppViewController<HealthKitOneScreenView, HealthKitOneScreenViewModel> {
public:
    // Between the tap and the request, and between the answer and the fade-away.
    static constexpr double delay = 1;

    HealthKitOneScreenViewController();

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;

    const std::shared_ptr<AppBarButtonItem> skipNavButton;

private:
    void requestAccess();
    void fadeAway();

    // Answers given without asking (no health data on the device).
    Rx::PublishSubject<HealthKitPermission> localAnswers_;
};
