#include "Vitalune/Screens/Placeholder/MainFlows.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Core/Router/Router.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

std::shared_ptr<PlaceholderViewModel> tabModel(std::string title) {
    auto model = std::make_shared<PlaceholderViewModel>();
    model->title = std::move(title);
    return model;
}

} // namespace

PlaceholderTabFlowCoordinator::PlaceholderTabFlowCoordinator(
    const std::shared_ptr<UINavigationController>& navigation,
    std::shared_ptr<Dependencies> dependencies, std::string title)
    : BaseCoordinator(std::move(dependencies)), viewModel(tabModel(std::move(title))),
      navigation_(navigation) {}

std::shared_ptr<PlaceholderViewController> PlaceholderTabFlowCoordinator::makeScreen() {
    return make<PlaceholderViewController>();
}

std::shared_ptr<UIViewController> PlaceholderTabFlowCoordinator::createViewController() {
    const auto screen = makeScreen();
    screen->setViewModel(viewModel);
    screen->bind();
    screen->rootView()->continueButton->setHidden(true);
    screen->setCoordinator(shared_from_this());
    return screen;
}

Rx::Observable<BaseCoordinator::Event> PlaceholderTabFlowCoordinator::start() {
    if (const auto navigation = navigation_.lock())
        navigation->setViewControllers({controller()}, false);
    return Rx::Observable<Event>::just(Event{});
}

DashboardCoordinator::DashboardCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                           std::shared_ptr<Dependencies> dependencies)
    : PlaceholderTabFlowCoordinator(navigation, std::move(dependencies), "Dashboard") {}

std::shared_ptr<PlaceholderViewController> DashboardCoordinator::makeScreen() {
    return make<DashboardViewController>();
}

std::shared_ptr<DashboardViewController> DashboardCoordinator::dashboardViewController() {
    return std::dynamic_pointer_cast<DashboardViewController>(controller());
}

ChallengeCoordinator::ChallengeCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                           std::shared_ptr<Dependencies> dependencies)
    : PlaceholderTabFlowCoordinator(navigation, std::move(dependencies), "Challenge") {}

AICoachCoordinator::AICoachCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                       std::shared_ptr<Dependencies> dependencies)
    : PlaceholderTabFlowCoordinator(navigation, std::move(dependencies), "AI Coach") {}

InsightsCoordinator::InsightsCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                         std::shared_ptr<Dependencies> dependencies)
    : PlaceholderTabFlowCoordinator(navigation, std::move(dependencies), "Insights") {}

HeartAgeCalculatingTimerCoordinator::HeartAgeCalculatingTimerCoordinator(
    const std::shared_ptr<UIViewController>& navigation, std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigation, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Heart age calculating",
                                      std::nullopt) {}

HeartAgeLeftMeasurementsCoordinator::HeartAgeLeftMeasurementsCoordinator(
    const std::shared_ptr<UIViewController>& navigation, std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(navigation, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Heart age measurements left",
                                      std::nullopt) {}

SymptomCoordinator::SymptomCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                       std::shared_ptr<Dependencies> dependencies, SymptomSpot spot)
    : PlaceholderModalFlowCoordinator(parentViewController, dependencies,
                                      ModalTransition::fullScreen(), "Symptoms", std::nullopt),
      spot(spot) {
    dependencies->sessionService->symptomsConfig->setSymptomsMeasurementDate(Foundation::Date::now());
}

void SymptomCoordinator::interactions() {
    PlaceholderModalFlowCoordinator::interactions();
    const auto container = std::weak_ptr(dependencies);
    viewModel->continueSubject.asObservable()
        .subscribe([container, spot = spot](const std::monostate&) {
            if (const auto strong = container.lock())
                strong->_router().observers.symptoms.disappearedSubject.onNext(spot);
        })
        .disposed(disposeBag);
}

void HealthKitTutorialScreenView::setupViews() {
    setBackgroundColor(UIColor(0, 0, 0, 0.6));
    titleLabel->setText("Health data");
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    nextButton->setTitle(
        Foundation::Bundle::main()->localizedString("placeholder_continue", "", "Localization"));
    nextButton->setTitleColor(UIColor::whiteColor());
    addSubview(titleLabel);
    addSubview(nextButton);
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(24);
        make.centerY().equalToSuperview();
    });
    nextButton->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(24);
        make.height().equalTo(56);
        make.bottom().equalToSuperview().inset(48);
    });
}

void HealthKitTutorialScreen2View::layout(bool isChallengeTopCardHidden, bool hasRecent) {
    challengeTopCardHidden_ = isChallengeTopCardHidden;
    hasRecent_ = hasRecent;
}
