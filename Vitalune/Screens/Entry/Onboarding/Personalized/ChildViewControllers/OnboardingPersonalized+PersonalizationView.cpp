#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/OnboardingPersonalized+PersonalizationView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingContinueButton.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingScreenClass.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIStackView.hpp"

using Host = OnboardingPersonalizedViewPersonalizationView;

namespace {

constexpr double fadeDuration = 0.3;
constexpr double pushDuration = 0.33;

} // namespace

Host::OnboardingPersonalizedViewPersonalizationView(const CGRect& frame)
    : AppView(frame), continueButton(Foundation::makeShared<BouncingButton>()),
      stackView(Foundation::makeShared<UIStackView>()), progressView(make<ProgressView>()) {}

const std::vector<std::shared_ptr<AppSubView>>& Host::steps() {
    if (steps_.empty())
        steps_ = {make<MainView>(),   make<GenderView>(), make<AgeView>(),
                  make<HeightView>(), make<WeightView>(), progressView};
    return steps_;
}

void Host::setupViews() {
    styleContinueButton(*continueButton);
    continueButton->setAccessibilityIdentifier("personalization.continue");
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::fillEqually);
    stackView->setSpacing(7);
    stackView->setAlpha(0);
}

void Host::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    showStep(steps()[static_cast<std::size_t>(currentStep)], 0);
    for (int i = 0; i < 4; ++i) {
        const auto segment = Foundation::makeShared<UIView>();
        segment->setBackgroundColor(EntryStyle::color("secondary_light_gray"));
        segment->layer()->setCornerRadius(2);
        stackView->addArrangedSubview(segment);
    }
    stackView->arrangedSubviews().front()->setBackgroundColor(
        EntryStyle::color("primary_medium_gray"));
    addSubview(stepContainer);
    addSubview(stackView);
    addSubview(continueButton);
    const bool large = onboardingScreenClass() == OnboardingScreenClass::large;
    continueButton->makeConstraints([large](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(large ? -90 : -75);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(Device::hasNotch() ? 75 : 40);
        make.left().right().equalToSuperview().inset(32);
        make.height().equalTo(4);
    });
    stepContainer->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-byScreenClass<CGFloat>(160, 175, 190));
    });
    const auto weak = std::weak_ptr<Host>(std::static_pointer_cast<Host>(shared_from_this()));
    const auto taps = tap(std::static_pointer_cast<UIControl>(continueButton));
    taps.take(1)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto intro = std::static_pointer_cast<MainView>(self->steps().front());
            intro->videoPlayer->pause();
        })
        .disposed(disposeBag);
    taps.subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showNextStep();
        })
        .disposed(disposeBag);
}

void Host::showStep(const std::shared_ptr<AppSubView>& step, double duration) {
    for (const auto& view : std::vector(stepContainer->subviews()))
        view->removeFromSuperview();
    stepContainer->addSubview(step);
    step->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto push = Foundation::makeShared<CATransition>();
    push->setType(CATransition::push);
    push->setSubtype(CATransition::fromRight);
    push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    push->setDuration(duration);
    stepContainer->layer()->add(push, CATransition::push);
}

void Host::showNextStep() {
    const int last = static_cast<int>(steps().size()) - 1;
    // The loading step is the end: a tap that still arrives there changes nothing.
    if (currentStep >= last) return;
    const int n = ++currentStep;
    if (n >= last) {
        const auto bar = std::weak_ptr<UIStackView>(stackView);
        const auto button = std::weak_ptr<BouncingButton>(continueButton);
        UIView::animate(fadeDuration, [bar, button] {
            if (const auto b = bar.lock()) b->setAlpha(0);
            if (const auto c = button.lock()) c->setAlpha(0);
        });
        showStep(steps()[static_cast<std::size_t>(n)], pushDuration);
        AnalyticsService::shared()->track(
            AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::loadingShown()));
        return;
    }
    const auto bar = std::weak_ptr<UIStackView>(stackView);
    if (isProgressBarHidden)
        UIView::animate(fadeDuration, [bar] {
            if (const auto b = bar.lock()) b->setAlpha(1);
        });
    const auto segment =
        std::weak_ptr<UIView>(stackView->arrangedSubviews()[static_cast<std::size_t>(n - 1)]);
    UIView::animate(fadeDuration, [segment] {
        if (const auto s = segment.lock())
            s->setBackgroundColor(EntryStyle::color("primary_medium_gray"));
    });
    showStep(steps()[static_cast<std::size_t>(n)], pushDuration);
}
