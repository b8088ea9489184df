/*
 * Lays out the frame of a profile step and reports when the step is left. The constructor takes
 * the step's texts, icon and event, setupViews styles the labels, and setup builds the tree around
 * two hooks: fillPicker before the views are added and layoutPicker after everything is
 * constrained. Subclasses put their control into pickerContent through these hooks, with
 * layoutWheel as a shared helper for wheels. Sizes depend on the screen class throughout.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Step.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingScreenClass.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

using StepView = OnboardingPersonalizedViewPersonalizationViewStepView;

// Only sets texts and stores the event. The hooks are left to setup, because a virtual call from
// here would not reach the subclass.
StepView::OnboardingPersonalizedViewPersonalizationViewStepView(const std::string& icon,
                                                                const std::string& description,
                                                                const std::string& question,
                                                                AnalyticsOnboardingEvent leaveEvent)
    : iconImageView(Foundation::makeShared<UIImageView>(UIImage::named(icon))),
      leaveEvent_(std::move(leaveEvent)) {
    descriptionLabel->setText(description);
    pickerLabel->setText(question);
}

void StepView::setupViews() {
    const bool compact = onboardingScreenClass() == OnboardingScreenClass::compact;
    titleLabel->setText("Why is this important?");
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", compact ? 12 : 15));
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setFont(EntryStyle::font("SFProDisplay-Regular", compact ? 12 : 15));
    descriptionLabel->setTextColor(EntryStyle::color("primary_gray"));
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    pickerLabel->setFont(EntryStyle::font("SFProDisplay-Bold", compact ? 26 : 28));
    pickerLabel->setTextColor(EntryStyle::color("primary_gray"));
}

void StepView::setup() {
    AppSubView::setup();
    // Runs before the picker is laid out, so the subclass's control already has its first values
    // when layoutPicker adds it.
    fillPicker();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             iconImageView, titleLabel, descriptionLabel, pickerLabel, pickerContent})
        addSubview(view);
    const bool compact = onboardingScreenClass() == OnboardingScreenClass::compact;
    const bool large = onboardingScreenClass() == OnboardingScreenClass::large;
    // The closures capture by reference, so they rely on makeConstraints running them before it
    // returns.
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(byScreenClass<CGFloat>(0, 10, 15));
        make.size().equalTo(compact ? CGSize{40, 40} : CGSize{48, 48});
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(compact ? 0 : 5);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(compact ? 5 : 32);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(5);
    });
    pickerLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        // Hangs from the step's vertical centre, not from the description, so the question and
        // picker stay in place however long the description is.
        make.top().equalTo(centerYAnchor()).offset(large ? 12 : 25);
    });
    pickerContent->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(32);
        make.top().equalTo(pickerLabel->bottomAnchor()).offset(large ? 10 : 15);
        make.bottom().equalToSuperview();
    });
    // Comes last, when pickerContent is in the tree and constrained; subclasses tie their content
    // to it.
    layoutPicker();
}

// Call it from layoutPicker. The wheel has a fixed size and is centred, not pinned to the edges,
// so it does not stretch with the area.
void StepView::layoutWheel(const std::shared_ptr<UIView>& wheel) {
    pickerContent->addSubview(wheel);
    const bool large = onboardingScreenClass() == OnboardingScreenClass::large;
    wheel->makeConstraints([large](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(large ? -10 : 0);
        make.width().equalTo(240);
        make.height().equalTo(byScreenClass<CGFloat>(160, 180, 200));
    });
}

// The flag is set before the event is tracked, so taking the step out again, or a repeated call
// during tracking, sends nothing more. Putting the view back does not reset it.
void StepView::removeFromSuperview() {
    AppSubView::removeFromSuperview();
    if (didSendEvent) return;
    didSendEvent = true;
    AnalyticsService::shared()->track(AnalyticsEvent::onboarding(leaveEvent_));
}
