/*
 * A styled box shows the answer while a button stretched over it catches the tap. setup wires that
 * button to the relay, and configure supplies the text, the step and the selected look. The
 * handler combines the stored step with the view's tag, so both have to be in place before a tap
 * can report the right answer.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+QuizButton.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"

OnboardingQuizViewQuizButton::OnboardingQuizViewQuizButton()
    : containerView(Foundation::makeShared<UIView>()),
      titleLabel(Foundation::makeShared<UILabel>()), button(Foundation::makeShared<UIButton>()) {}

// This is the unselected look, the same one configure restores when isSelected is false.
void OnboardingQuizViewQuizButton::setupViews() {
    containerView->layer()->setCornerRadius(12);
    containerView->layer()->setBorderWidth(1);
    containerView->layer()->setBorderColor(EntryStyle::color("secondary_gray").cgColor());
    containerView->setBackgroundColor(EntryStyle::color("secondary_white"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Semibold", 20));
}

void OnboardingQuizViewQuizButton::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(containerView);
    containerView->addSubview(titleLabel);
    // Added after the label and filling the box, the button lies on top and takes taps anywhere in
    // it.
    containerView->addSubview(button);
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto weak = std::weak_ptr<OnboardingQuizViewQuizButton>(
        std::static_pointer_cast<OnboardingQuizViewQuizButton>(shared_from_this()));
    tap(button)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || !self->quiz) return;
            // The tag is read at the moment of the tap, so a later setTag changes what is
            // reported.
            self->didTabTagSubjct.accept({*self->quiz, static_cast<int>(self->tag())});
        })
        .disposed(disposeBag);
}

void OnboardingQuizViewQuizButton::configure(const std::string& title, QuizStep step,
                                             bool isSelected) {
    titleLabel->setText(title);
    quiz = step;
    // Border, background and text colour are set in both cases, so a button going from selected to
    // unselected keeps nothing of the old look. The border colour can stay, as a width of 0 hides
    // it.
    containerView->layer()->setBorderWidth(isSelected ? 0 : 1);
    containerView->setBackgroundColor(
        EntryStyle::color(isSelected ? "secondary_rudedov_pink" : "secondary_white"));
    titleLabel->setTextColor(
        EntryStyle::color(isSelected ? "secondary_white" : "primary_medium_black"));
}
