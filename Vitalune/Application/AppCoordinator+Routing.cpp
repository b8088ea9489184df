/*
 * Decides which launch screen is due and opens it. launchEntry() watches the stored onboarding and
 * consent flags, resolveLaunchEntry() reduces them to one entry, and that entry goes into
 * appState_, whose subscriber in start() calls prepareWindow() and then route(). A screen that
 * sets its flag thereby moves the launch on to the next entry, until main is reached and
 * openMain() serves a waiting notification or deep link. currentCoordinator_ holds a flow that
 * routeToMain() has to dismiss. The update checks and their alert, which can stop the launch
 * before any of this, are here as well.
 */
#include "Vitalune/Application/AppCoordinator.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Ads/AdCoordinator.hpp"
#include "Vitalune/Core/Coordinators/Background/BackgroundCoordinator.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Version.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"
#include "Vitalune/Screens/Entry/Update/UpdateCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"

#include <filesystem>

namespace {

// A missing value and a value that is not a bool both read as false, so a fresh install starts
// with every flag unset. Repeated equal values are swallowed.
Rx::Observable<bool> flag(const std::shared_ptr<Foundation::UserDefaults>& defaults,
                          const std::string& key) {
    return Rx::observe(defaults, key)
        .map([](const std::optional<Foundation::PropertyListValue>& value) {
            const auto* stored = value ? value->getIf<bool>() : nullptr;
            return stored && *stored;
        })
        .distinctUntilChanged();
}

// The error_code overload makes a file system failure read as "no old store" instead of throwing
// in the middle of the launch.
bool oldMeasurementStoreExists() {
    const auto configuration = PreviousSchema::configuration(PreviousSchema::Kind::health);
    std::error_code error;
    return configuration.fileURL && std::filesystem::exists(*configuration.fileURL, error);
}

// Null when the application has no delegate or one of another type; callers test for it.
std::shared_ptr<AppDelegate> appDelegate() {
    return std::dynamic_pointer_cast<AppDelegate>(UIApplicationLifecycle::delegate());
}

} // namespace

Rx::Observable<AppLaunchEntry> AppCoordinator::launchEntry() {
    const auto& session = *sessionService_;
    const auto weak = weakSelf<AppCoordinator>();
    // combineLatest emits nothing until each of the five sources has delivered once. After that, a
    // change in one of them resolves the entry again with the latest values of the others.
    return Rx::combineLatest(flag(session.userDefaults, "didUpdateOldVersion"),
                             flag(session.onboardingConfig->userDefaults, "passedOnboarding"),
                             flag(session.onboardingConfig->userDefaults, "passedNewFlowOnboarding"),
                             flag(session.consentConfig->userDefaults, "acceptedConsent"),
                             session.newOnboardingFlowConfig->onboardingFlowCreds())
        .map([weak](const auto& values) {
            const auto& [updated, onboarding, newFlowOnboarding, consent, creds] = values;
            const auto& [measure, health, personalization, result, quiz] = creds;
            const auto self = weak.lock();
            // splash is the entry for which route() opens nothing, so it is the neutral answer
            // once the coordinator is gone.
            if (!self) return AppLaunchEntry::splash;
            return self->resolveLaunchEntry({updated, onboarding, newFlowOnboarding, consent,
                                             measure, health, personalization, result, quiz});
        })
        .distinctUntilChanged()
        .doOnNext([weak](const AppLaunchEntry& entry) {
            // This is the step that causes routing, as start() subscribes to appState_. The
            // distinctUntilChanged() before it keeps a flag change that resolves to the same entry
            // from opening the same screen twice.
            if (const auto self = weak.lock()) self->appState_.accept(entry);
        });
}

// The tests run in order of precedence, and the first step not yet passed wins. With the old
// onboarding version in the new flow, consent accepted, measure passed and health not passed, the
// version blocks are skipped and rest(false) returns health_connect. When that flag is set as
// well, the next run moves on to personalization.
AppLaunchEntry AppCoordinator::resolveLaunchEntry(const LaunchFlags& flags) {
    // The update comes before everything else, and only where the old store's file exists; a fresh
    // install has the flag unset too but goes on to onboarding.
    if (!flags.didUpdateOldVersion && oldMeasurementStoreExists()) return AppLaunchEntry::update;
    if (!flags.passedOnboarding && !flags.passedNewFlowOnboarding) return AppLaunchEntry::onboarding;
    // Outside the new flow, one passed onboarding is enough for main. The further steps apply only
    // when it was the new flow's own onboarding that was passed.
    if (!dependencies->isNewOnboardingFlow() || !flags.passedNewFlowOnboarding) {
        return AppLaunchEntry::main;
    }
    const auto& onboardingDefaults = sessionService_->onboardingConfig->userDefaults;
    const auto completed = onboardingDefaults->boolForKey("newOnboardingCompleted");
    // Once this is stored, `completed` is true on the next run and the new6 and new7 blocks are
    // skipped, so the remaining steps follow the common order at the end.
    const auto markCompleted = [&] { onboardingDefaults->set(true, "newOnboardingCompleted"); };
    const auto version = remoteConfigService_->settings()->mediaSource()._onboardingVersion.value_or(
        OnboardingType::old);
    // `fromMeasure` leaves out the measure test for a caller that has already made it.
    const auto rest = [&](bool fromMeasure) {
        if (!fromMeasure && !flags.passedMeasure) return AppLaunchEntry::measure;
        if (!flags.passedHealth) return AppLaunchEntry::health_connect;
        if (!flags.passedPersonalization) return AppLaunchEntry::personalization;
        if (!flags.passedResult) return AppLaunchEntry::result;
        return AppLaunchEntry::main;
    };
    // new6 asks for consent, measure and health in that order. Reaching the health step marks the
    // special part completed, so after it the common path finds consent and measure passed and
    // carries on with personalization.
    if (version == OnboardingType::new6 && !completed) {
        if (!flags.acceptedConsent) return AppLaunchEntry::consent;
        if (!flags.passedMeasure) return AppLaunchEntry::measure;
        if (!flags.passedHealth) {
            markCompleted();
            return AppLaunchEntry::health_connect;
        }
        return rest(true);
    }
    // new7 puts the quiz in front. With the quiz passed but consent missing, the common consent
    // test below marks the flow completed, and the quiz is not asked for again.
    if (version == OnboardingType::new7 && !completed) {
        if (!flags.passedQuiz) return AppLaunchEntry::onboardingQuiz;
    }
    if (!flags.acceptedConsent) {
        markCompleted();
        return AppLaunchEntry::consent;
    }
    return rest(false);
}

// Runs before route(), because the flows opened there are presented from the base coordinator's
// controller. In the new flow that coordinator becomes the window's root once, guarded by
// baseCoordinatorLoaded_; later entries, and the other flow, just hide the splash content.
void AppCoordinator::prepareWindow(AppLaunchEntry) {
    if (dependencies->isNewOnboardingFlow() && !baseCoordinatorLoaded_) {
        baseCoordinator_->removeChildCoordinatorsUpTheChain();
        baseCoordinator_->installAsRoot(window_, false);
        baseCoordinatorLoaded_ = true;
        return;
    }
    splashViewController_->hideContent();
}

void AppCoordinator::route(std::optional<AppLaunchEntry> previous, AppLaunchEntry current) {
    switch (current) {
    case AppLaunchEntry::splash: return;
    case AppLaunchEntry::update: {
        // A request or link that came in before the update is dropped, so it cannot open a screen
        // after it.
        notificationRequest_.reset();
        deepLinkAction_.reset();
        make<UpdateCoordinator>(dependencies, shared_from_this())
            ->show(ModalTransition::animation(ModalTransitionStyle::fade));
        return;
    }
    case AppLaunchEntry::onboarding:
        // handleDeepLink() opens the onboarding itself if none is open, then puts sign-in over it
        // for a user who is not signed in.
        if (deepLinkAction_) {
            handleDeepLink(*deepLinkAction_);
            return;
        }
        notificationRequest_.reset();
        deepLinkAction_.reset();
        openOnboarding();
        return;
    case AppLaunchEntry::consent: openConsent(); return;
    case AppLaunchEntry::measure: openMeasure(); return;
    case AppLaunchEntry::health_connect: openHealthConnect(); return;
    case AppLaunchEntry::personalization:
        openFlow(make<PersonalizationBlockCoordinator>(
            baseCoordinator_->controller(), dependencies,
            ModalTransition::animation(ModalTransitionStyle::fade)));
        return;
    case AppLaunchEntry::result: openResult(); return;
    case AppLaunchEntry::main:
        // openMain() tells MainCoordinator whether it follows onboarding by comparing with that
        // one entry. In the new flow the last step before main is the result, so result to main is
        // passed on as onboarding to main.
        if (previous == AppLaunchEntry::result && dependencies->isNewOnboardingFlow()) {
            previous = AppLaunchEntry::onboarding;
        }
        routeToMain(previous);
        return;
    case AppLaunchEntry::onboardingQuiz:
        openFlow(make<OnboardingQuizCoordinator>(
            baseCoordinator_->controller(), dependencies,
            ModalTransition::animation(ModalTransitionStyle::fade)));
        return;
    }
}

void AppCoordinator::openOnboarding() {
    const auto parent = shared_from_this();
    // An unset onboarding version compares unequal, so the plain onboarding is the default.
    const bool personalised =
        remoteConfigService_->settings()->mediaSource()._onboardingVersion ==
        OnboardingType::personalization;
    const std::shared_ptr<BaseCoordinator> onboarding =
        personalised ? std::shared_ptr<BaseCoordinator>(
                           make<OnboardingPersonalizedCoordinator>(dependencies, parent))
                     : make<OnboardingCoordinator>(dependencies, parent);
    // Kept so that handleDeepLink() can tell whether an onboarding is still open.
    onboardingCoordinator_ = onboarding;
    // In this flow the splash lies behind the onboarding. Its spinner is turned on once the
    // onboarding has appeared, so it shows when the onboarding goes away.
    if (!dependencies->isNewOnboardingFlow()) {
        const auto weak =
            weakSelf<AppCoordinator>();
        onboarding->controller()
            ->viewDidAppearInvoked()
            .subscribe([weak](bool) {
                if (const auto self = weak.lock()) self->showSplashSpinner();
            })
            .disposed(disposeBag);
    }
    onboarding->show(ModalTransition::fullScreen());
}

void AppCoordinator::openConsent() {
    const auto& consent = *sessionService_->consentConfig;
    const auto fade = ModalTransition::animation(ModalTransitionStyle::fade);
    std::shared_ptr<BaseCoordinator> flow;
    // With the first consent already accepted, the newer one is shown only if it is due; otherwise
    // nothing opens.
    if (consent.userDefaults->boolForKey("acceptedConsent")) {
        if (!consent.shouldShowNewConsent()) return;
        flow = make<NewConsentCoordinator>(baseCoordinator_->controller(), dependencies, fade);
    } else {
        flow = make<ConsentCoordinator>(baseCoordinator_->controller(), dependencies, fade);
    }
    // Remembered so that routeToMain() can dismiss the flow.
    currentCoordinator_ = flow;
    baseCoordinator_->coordinate(flow).subscribe().disposed(disposeBag);
}

void AppCoordinator::preloadInterstitialIfShown() {
    // An unset value counts as no ads, so nothing is loaded until the settings ask for it.
    if (!remoteConfigService_->settings()->mediaSource()._adsShown.value_or(false)) return;
    AdCoordinator::shared()->loadInterstitial([](bool) {});
}

void AppCoordinator::openMeasure() {
    preloadInterstitialIfShown();
    const auto measure = make<MeasureCoordinator>(dependencies, false, true, baseCoordinator_);
    measure->show(ModalTransition::fullScreen());
    (void)measure->start();
}

void AppCoordinator::openHealthConnect() {
    const auto navigation = HealthKitTwoScreenCoordinator::makeContainer();
    // The container is presented first because the flow runs inside it rather than on the base
    // controller.
    baseCoordinator_->controller()->present(navigation, true);
    const auto flow = make<HealthKitTwoScreenCoordinator>(
        navigation, dependencies, HealthKitTwoScreenContent::noConnectedStatus,
        HealthKitType::connectAppleHealth, false);
    baseCoordinator_->coordinate(flow).subscribe().disposed(disposeBag);
}

void AppCoordinator::openFlow(const std::shared_ptr<BaseCoordinator>& flow) {
    currentCoordinator_ = flow;
    baseCoordinator_->coordinate(flow).subscribe().disposed(disposeBag);
}

void AppCoordinator::openResult() {
    // The engine can be absent; that is treated like having no measurement.
    const auto& engine = dependencies->healthMonitorService;
    const auto first = engine ? engine->storageService()->firstHealthVariabilityItem() : std::nullopt;
    if (!first) {
        // There is no result to show, so the step is marked as passed instead of opening a screen
        // without data.
        sessionService_->newOnboardingFlowConfig->userDefaults->set(true, "passedResult");
        return;
    }
    dependencies->_router()
        .navigator
        .openResult(*first, HRVResultSpot::afterOnboarding, baseCoordinator_,
                    baseCoordinator_->controller())
        .subscribe()
        .disposed(disposeBag);
}

// Dismisses the flow that led here and opens the main screen 0.5 s later. `previous` is copied
// into the delayed call, since appState_ no longer holds it by then.
void AppCoordinator::routeToMain(std::optional<AppLaunchEntry> previous) {
    if (!dependencies->isNewOnboardingFlow()) showSplashSpinner();
    if (currentCoordinator_) {
        baseCoordinator_->dismissChild(currentCoordinator_, true);
        currentCoordinator_.reset();
    }
    const auto weak = weakSelf<AppCoordinator>();
    Foundation::DispatchQueue::main().asyncAfter(0.5, [weak, previous] {
        if (const auto self = weak.lock()) self->openMain(previous);
    });
}

void AppCoordinator::openMain(std::optional<AppLaunchEntry> afterOnboarding) {
    // A waiting notification goes before a deep link. Each handler builds the main screen it
    // needs, so the plain start below must not run as well.
    if (notificationRequest_) {
        handle(*notificationRequest_);
        return;
    }
    if (deepLinkAction_) {
        handleDeepLink(*deepLinkAction_);
        return;
    }
    preloadInterstitialIfShown();
    const auto main =
        make<MainCoordinator>(dependencies, afterOnboarding == AppLaunchEntry::onboarding);
    main->start(window_);
    baseCoordinator_ = main;
}

bool AppCoordinator::isUpdateRequired() const {
    const auto bundle = Version::parse(appVersion());
    const auto minimum = remoteConfigService_->settings()->appstoreVersion().minimumAvailableVersion;
    if (!bundle || !minimum) return false;
    const auto required = Version::parse(*minimum);
    return required && *bundle < *required;
}

// Differs from isUpdateRequired() in that the settings can force the update whatever the versions
// are; without that, the app version must be below the minimum.
bool AppCoordinator::isForceUpdate(const std::string& currentVersion) const {
    const auto record = remoteConfigService_->settings()->appstoreVersion();
    if (record.forceUpdate) return true;
    const auto current = Version::parse(currentVersion);
    const auto minimum = record.minimumAvailableVersion ? Version::parse(*record.minimumAvailableVersion)
                                                        : std::nullopt;
    return current && minimum && *minimum > *current;
}

void AppCoordinator::showUpdateAlert() {
    const auto delegate = appDelegate();
    // The alert has a window of its own, so it shows whichever coordinator owns the main window.
    // That window stays hidden until the alert has a root controller to appear on.
    const auto window = delegate ? delegate->updateNotificationWindow() : nullptr;
    if (!window || !window->rootViewController()) return;
    if (!Version::parse(appVersion())) return;
    window->setHidden(false);
    const auto record = remoteConfigService_->settings()->appstoreVersion();
    const auto alert = make<UIAlertController>(record.title.currentLanguageValue().text,
                                               record.description.currentLanguageValue().text,
                                               UIAlertControllerStyle::alert);
    const auto weak = weakSelf<AppCoordinator>();
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        "Update", UIAlertActionStyle::destructive, [weak](UIAlertAction&) {
            if (const auto self = weak.lock()) self->openAppStore();
        }));
    window->rootViewController()->present(alert, true);
}

void AppCoordinator::openAppStore() {
    const auto delegate = appDelegate();
    if (delegate && delegate->updateNotificationWindow()) {
        delegate->updateNotificationWindow()->setHidden(true);
    }
    // For a forced update the alert comes back 1 s after the store is opened, so a user who
    // returns without updating meets it again.
    if (isForceUpdate(appVersion())) {
        const auto weak =
            weakSelf<AppCoordinator>();
        Foundation::DispatchQueue::main().asyncAfter(1.0, [weak] {
            if (const auto self = weak.lock()) self->showUpdateAlert();
        });
    }
    if (const auto url = Foundation::URL::make(dependencies->appSettings().appStoreURL())) {
        UIApplication::shared()->open(*url);
    }
}
