#pragma once
// The router: one long-lived object of the service container (Dependencies::_router(), which
// makes it with the factory the application installs). Its navigator opens the shared routes
// (each a new child coordinator presented over a given controller) and hands flows the container;
// its observers are the long-lived subjects through which flows tell each other that a screen
// appeared, closed, saved something or asks for something. The navigator refers back to the
// container weakly, so the container (which owns the router) is released when its last owner lets
// it go. Main queue only.
//
// The screens see the navigator only as the routes it offers: the coordinators behind them are
// built by the navigator the screens' top library supplies (FlowNavigator), so no screen includes
// the flows it opens through the router, and the router needs none of them.

#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/MainTabBarType.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/SymptomSpot.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"

#include <memory>
#include <string>
#include <utility>

class Router {
public:
    using Event = BaseCoordinator::Event;

    class Navigator {
    public:
        explicit Navigator(const std::shared_ptr<Dependencies>& dependencies)
            : dependencies_(dependencies) {}
        virtual ~Navigator();
        Navigator(const Navigator&) = delete;
        Navigator& operator=(const Navigator&) = delete;

        // The container; none once it has gone.
        [[nodiscard]] std::shared_ptr<Dependencies> dependencies() const {
            return dependencies_.lock();
        }

        // The camera-permission screen, a child of `parent` over `parentViewController`, shown
        // without animation. Fires once, when the screen has appeared.
        [[nodiscard]] virtual Rx::Observable<Event> openCameraPermission(
            const std::shared_ptr<BaseCoordinator>& parent,
            const std::shared_ptr<UIViewController>& parentViewController) const = 0;
        // The result screen of `item`.
        [[nodiscard]] virtual Rx::Observable<Event>
        openResult(const HealthVariability& item, HRVResultSpot spot,
                   const std::shared_ptr<BaseCoordinator>& parent,
                   const std::shared_ptr<UIViewController>& parentViewController) const = 0;

        // ---- Heart age ------------------------------------------------------------------------
        // The heart-age tutorial with the stored profile (or an empty one), a child of `parent`
        // faded in over `parentViewController`. Fires once, when the tutorial has appeared.
        [[nodiscard]] virtual Rx::Observable<Event> openHeartAgeTutorial(
            const std::shared_ptr<BaseCoordinator>& parent,
            const std::shared_ptr<UIViewController>& parentViewController) const = 0;
        // ---- Flows the dashboard opens ----------------------------------------------------
        // The heart-health report over `parentViewController`, full screen, with its view model
        // made from the container's report, user and engine services.
        [[nodiscard]] virtual Rx::Observable<Event> openHeartHealthReport(
            const std::shared_ptr<BaseCoordinator>& parent,
            const std::shared_ptr<UIViewController>& parentViewController) const = 0;
        // The heart-score help over `parentViewController`, full screen.
        [[nodiscard]] virtual Rx::Observable<Event>
        openHeartScoreHelp(const std::shared_ptr<BaseCoordinator>& parent,
                           const std::shared_ptr<UIViewController>& parentViewController) const = 0;
        // The heart-risk test's help over `parentViewController` (the test), full screen.
        [[nodiscard]] virtual Rx::Observable<Event> openHeartRiskTestHelp(
            const std::shared_ptr<BaseCoordinator>& parent,
            const std::shared_ptr<UIViewController>& parentViewController) const = 0;

        // ---- The questionnaire ----------------------------------------------------------------
        // The calculating interstitial embedded over `parentViewController`, a child of `parent`.
        // Fires once, when it has appeared.
        [[nodiscard]] virtual Rx::Observable<Event> openQuestionnaireCalculating(
            const std::shared_ptr<BaseCoordinator>& parent,
            const std::shared_ptr<UIViewController>& parentViewController) const = 0;

    private:
        std::weak_ptr<Dependencies> dependencies_;
    };

    class Observer {
    public:
        struct TabBar {
            // Both keep the last tab for a late subscriber.
            Rx::ReplaySubject<MainTabBarType> itemTappedSubject{1};
            Rx::ReplaySubject<MainTabBarType> tabSelectedSubject{1};
            Rx::PublishSubject<Event> backToDashboardSubject;
        };
        struct Consent {
            Rx::PublishSubject<Event> disappearedSubject;
        };
        struct Dashboard {
            Rx::PublishSubject<Event> takeMeasurementSubject;
        };
        struct Measure {
            Rx::PublishSubject<Event> cameraPermissionDeniedSubject;
            Rx::PublishSubject<Event> disappearedSubject;
        };
        struct AICoach {
            Rx::PublishSubject<Event> forceCloseSubject;
        };
        struct Result {
            Rx::PublishSubject<Event> appearedSubject;
            Rx::PublishSubject<Event> appearedAllSpotsSubject;
            Rx::PublishSubject<Event> disappearedSubject;
            Rx::PublishSubject<HealthVariability> disappearedAfterSavedSubject;
            Rx::PublishSubject<Event> retakeSubject;
            Rx::PublishSubject<std::pair<HealthVariability, HRVResultSpot>>
                profileScreenDisappearedSubject;
            Rx::PublishSubject<Event> showAICoachScreenSubject;
        };
        struct HighRiskTest {
            Rx::PublishSubject<Event> disappearedSubject;
        };
        struct StressTest {
            Rx::PublishSubject<Event> disappearedSubject;
        };
        struct AddBloodPressure {
            Rx::PublishSubject<Event> savedSubject;
        };
        struct HeartAgeAds {
            Rx::PublishSubject<Event> completedSubject;
        };
        struct HeartRisk {
            Rx::PublishSubject<Event> profileScreenDisappearedSubject;
        };
        struct HealthKit {
            Rx::PublishSubject<Event> forceFetchHeartBeatsSubject;
            Rx::PublishSubject<Event> showTutorial2Subject;
            Rx::PublishSubject<Event> closeTutorialSubject;
        };
        struct OnboardingQuestionnaire {
            Rx::PublishSubject<Event> startScreenClosed;
            Rx::PublishSubject<Event> calculationScreenClosed;
        };
        struct Fakedoor {
            Rx::PublishSubject<Event> disappearedSubject;
        };
        struct Authentification {
            Rx::PublishSubject<Event> closeAuthFlowSubject;
            Rx::PublishSubject<std::string> passwordInstractionsAreSentSubject;
        };
        struct Symptoms {
            Rx::PublishSubject<SymptomSpot> disappearedSubject;
            Rx::PublishSubject<Event> finishedAllFlowSubject;
        };
        struct Challenge {
            Rx::PublishSubject<Event> disappearedSubject;
        };

        TabBar tabBar;
        Consent consent;
        Dashboard dashboard;
        Measure measure;
        AICoach aiCoach;
        Result result;
        HighRiskTest highRiskTest;
        StressTest stressTest;
        AddBloodPressure addBloodPressure;
        HeartAgeAds heartAgeAds;
        HeartRisk heartRisk;
        HealthKit healthKit;
        OnboardingQuestionnaire onboardingQuestionnaire;
        Fakedoor fakedoor;
        Authentification authentification;
        Symptoms symptoms;
        Challenge challenge;
    };

    explicit Router(std::unique_ptr<const Navigator> navigator)
        : navigator_(std::move(navigator)), navigator(*navigator_) {}
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

private:
    // Owns the navigator `navigator` names; declared first, so it is set before that reference.
    const std::unique_ptr<const Navigator> navigator_;

public:
    const Navigator& navigator;
    Observer observers;
};

// The streams of the router's element types compile once, in Router.cpp, not in every file that
// includes the router.
#if RX_STREAMS_COMPILED_ONCE
extern template class Rx::Observable<MainTabBarType>;
extern template class Rx::Observable<HealthVariability>;
extern template class Rx::Observable<std::pair<HealthVariability, HRVResultSpot>>;
extern template class Rx::Observable<SymptomSpot>;
#endif
