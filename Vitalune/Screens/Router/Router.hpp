#pragma once
// The router: one long-lived object of the service container (Dependencies::_router(), which
// makes it with the factory the application installs). Its navigator opens the shared routes
// (each a new child coordinator presented over a given controller) and hands flows the container;
// its observers are the long-lived subjects through which flows tell each other that a screen
// appeared, closed, saved something or asks for something. The navigator refers back to the
// container weakly, so the container (which owns the router) is released when its last owner lets
// it go. Main queue only.
//
// The screens see the navigator only as the routes it offers (declared in Router+Navigator.hpp):
// the coordinators behind them are built by the navigator the screens' top library supplies
// (FlowNavigator), so no screen includes the flows it opens through the router, and the router
// needs none of them.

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

    // The routes the screens open (Router+Navigator.hpp): only the sources that open a route or
    // reach the container through the navigator include them, so a new route compiles those
    // alone.
    class Navigator;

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

    explicit Router(std::unique_ptr<const Navigator> navigator);
    ~Router();
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    // The container the navigator hands flows; none once it has gone.
    [[nodiscard]] std::shared_ptr<Dependencies> dependencies() const;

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
