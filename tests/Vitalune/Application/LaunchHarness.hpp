#pragma once
// A launched app over a fresh sandbox on the simulated clock: the delegate, the console lines and
// the analytics events, with helpers to tap and wait. Test support for the launch tests.

#include "Backend/RemoteConfig.hpp"
#include "Backend/RemoteConfigDocumentSource.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies+Launch.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewController.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizAnimationController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Middle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Quiz.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+QuizButton.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView+GenderViews.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Vitalune/Services/Video/VideoPreloaderService.hpp"
#include "Vitalune/Services/Video/VideoService.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace launch_harness {

struct LaunchOptions {
    // Seconds until the welcome videos are ready (none: never).
    std::optional<double> videoReadyDelay = 0.0;
    // Whether the container is made before the launch (to set the preloader up); otherwise the
    // launch makes it, in its own place among the steps.
    bool prepareContainer = true;
    // Remote values served by the settings fetch; none: the fetch fails.
    std::optional<std::string> remoteDocument;
    UIApplicationDelegate::Options launchOptions;
    // The fakes the prepared container is made with.
    LaunchAdjustments adjustments;
};

class Launch {
public:
    explicit Launch(const LaunchOptions& options = {}) { begin(options); }

    void begin(const LaunchOptions& options) {
        Foundation::Console::shared().setEcho(false);
        if (options.remoteDocument) {
            const auto path = Foundation::Process::current().sandboxRoot() / "remote.json";
            std::ofstream(path) << *options.remoteDocument;
            Backend::RemoteConfig::shared()->setDocumentSource(
                Foundation::makeShared<Backend::RemoteConfigFileSource>(path));
        }
        delegate = Foundation::makeShared<AppDelegate>();
        if (options.prepareContainer) {
            std::optional<Dependencies::LaunchOptions> launchOptions;
            if (!options.launchOptions.empty()) launchOptions = options.launchOptions;
            auto container = makeDependencies(launchOptions, options.adjustments);
            container->videoService->videoPreloaderService->setReadyDelay(options.videoReadyDelay);
            delegate->setDependencies(std::move(container));
        }
        UIApplicationLifecycle::setDelegate(delegate);
        UIApplicationLifecycle::launch(options.launchOptions);
    }

    [[nodiscard]] const std::shared_ptr<AppCoordinator>& coordinator() const {
        return delegate->appCoordinator();
    }
    [[nodiscard]] Dependencies& dependencies() const { return *delegate->dependencies(); }

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    static void runUntilIdle() { Foundation::RunLoop::main().runUntilIdle(); }

    [[nodiscard]] static std::vector<std::string> lines() {
        return Foundation::Console::shared().lines();
    }
    // Whether a console line starts with `prefix`.
    [[nodiscard]] static bool logged(const std::string& prefix) {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    std::shared_ptr<AppDelegate> delegate;
};

// The measure screen on top of the key window, or none.
inline std::shared_ptr<MeasureViewController> measureScreenOnTop() {
    return std::dynamic_pointer_cast<MeasureViewController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController()));
}

// Ends the measurement on top as a user does: the close button, then "Yes" on the cancel alert.
// False when no measure screen is on top or the alert did not come.
inline bool cancelMeasurementOnTop() {
    const auto screen = measureScreenOnTop();
    if (!screen) return false;
    UIInput::tap(screen->rootView()->closeButton);
    Launch::advance(1);
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController()));
    if (!alert || !alert->tapAction("Yes")) return false;
    Launch::advance(1);
    return true;
}

// The launch flow on top by name: "Onboarding", "Consent", "Updated consent"; "" for another.
inline std::string launchScreenOnTop() {
    const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
    if (std::dynamic_pointer_cast<OnboardingViewController>(top)) return "Onboarding";
    if (std::dynamic_pointer_cast<ConsentViewController>(top)) return "Consent";
    if (std::dynamic_pointer_cast<NewConsentViewController>(top)) return "Updated consent";
    return "";
}

// Pages through the onboarding on top as a user does, with "Continue" on every card until it
// has gone; false when no onboarding is on top.
inline bool finishOnboardingOnTop() {
    const auto screen = std::dynamic_pointer_cast<OnboardingViewController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController()));
    if (!screen) return false;
    for (std::size_t i = 0; i <= screen->rootView()->items.size() && launchScreenOnTop() == "Onboarding"; ++i) {
        UIInput::tap(screen->rootView()->continueButton);
        Launch::advance(1);
    }
    return launchScreenOnTop() != "Onboarding";
}

// Answers the quiz on top as a user does, the first answer of each question and Continue on each
// section, then waits for the closing page's animation; false when no quiz page is on top.
inline bool passQuizOnTop() {
    const auto top = [] { return topMostViewController(UIWindow::keyWindow()->rootViewController()); };
    if (!std::dynamic_pointer_cast<OnboardingQuizController>(top())) return false;
    for (int page = 0; page < 9; ++page) {
        const auto quiz = std::dynamic_pointer_cast<OnboardingQuizController>(top());
        if (!quiz) return false;
        const auto& views = quiz->rootView()->subviews();
        if (views.empty()) return false;
        if (const auto question = std::dynamic_pointer_cast<OnboardingQuizViewQuizView>(views.back())) {
            const auto answer = std::dynamic_pointer_cast<OnboardingQuizViewQuizButton>(
                question->stackView->arrangedSubviews().front());
            UIInput::tap(answer->button);
        } else if (const auto section =
                       std::dynamic_pointer_cast<OnboardingQuizViewQuizMiddleView>(views.back())) {
            UIInput::tap(section->continueButton);
        }
        Launch::advance(1.2);
    }
    if (!std::dynamic_pointer_cast<QuizAnimationController>(top())) return false;
    Launch::advance(6);
    return !std::dynamic_pointer_cast<QuizAnimationController>(top());
}

// Accepts the consent on top as a user does: its statements ticked ("Accept all" on the first
// consent, the one box on the updated one), then "Continue"; false when none is on top.
inline bool acceptConsentOnTop() {
    const auto top = topMostViewController(UIWindow::keyWindow()->rootViewController());
    if (const auto consent = std::dynamic_pointer_cast<ConsentViewController>(top)) {
        UIInput::tap(consent->rootView()->acceptAllButton);
        Launch::advance(0.5);
        UIInput::tap(consent->rootView()->acceptButton);
    } else if (const auto updated = std::dynamic_pointer_cast<NewConsentViewController>(top)) {
        UIInput::tap(updated->rootView()->checkboxAndLabelViews.front()->checkboxButton);
        Launch::advance(0.5);
        UIInput::tap(updated->rootView()->acceptButton);
    } else {
        return false;
    }
    Launch::advance(1);
    return launchScreenOnTop() != "Consent" && launchScreenOnTop() != "Updated consent";
}

// Passes the personalisation block on top as a user does: age 45 typed and confirmed with Done,
// "Female", "None of these", then the notifications page's continue; the permission is answered
// as the notification centre answers by itself. False when no block is on top or it stays.
inline bool passPersonalizationBlockOnTop() {
    const auto isBlockOnTop = [] {
        return std::dynamic_pointer_cast<PersonalizationBlockViewController>(
                   topMostViewController(UIWindow::keyWindow()->rootViewController())) != nullptr;
    };
    const auto block = std::dynamic_pointer_cast<PersonalizationBlockViewController>(
        topMostViewController(UIWindow::keyWindow()->rootViewController()));
    if (!block) return false;
    const auto view = block->rootView();
    const auto& pager = view->collectionView();
    const auto info = std::dynamic_pointer_cast<PersonalizationBlockView::PersonalizationCell>(
        pager->cellForItem(IndexPath{0, 0}));
    if (!info) return false;
    const auto& menu = info->menuView;
    UIInput::tap(menu->ageTextField);
    UIInput::type(menu->ageTextField, "45");
    UIInput::tap(menu->doneButton);
    Launch::advance(1);
    UIInput::tap(menu->notActiveGenderView->femaleButton);
    Launch::advance(1);
    UIInput::tap(view->continueButton);
    Launch::advance(1.5);
    const auto symptoms = std::dynamic_pointer_cast<PersonalizationBlockView::SymptomsCell>(
        pager->cellForItem(IndexPath{0, 1}));
    if (!symptoms) return false;
    UIInput::tap(symptoms->itemView(SymptomElement::none)->button);
    Launch::advance(0.5);
    UIInput::tap(view->continueButton);
    Launch::advance(1.5);
    UIInput::tap(view->continueButton);
    Launch::advance(2);
    return !isBlockOnTop();
}

} // namespace launch_harness
