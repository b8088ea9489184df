/*
 * One view serves every question by being refilled: setup lays out the title, an empty stack and
 * the disclaimer once, and configure then swaps the texts and builds new answer buttons. Taps
 * travel from each button's relay into this view's relay, which outlives the buttons. The button
 * subscriptions sit in a bag of their own, so replacing that bag cuts off the previous question.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Quiz.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+QuizButton.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"

OnboardingQuizViewQuizView::OnboardingQuizViewQuizView()
    : disclaimer(Foundation::makeShared<UILabel>()),
      scrollView(Foundation::makeShared<UIScrollView>()),
      containerView(Foundation::makeShared<UIView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      stackView(Foundation::makeShared<UIStackView>()) {}

void OnboardingQuizViewQuizView::setupViews() {
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    containerView->setBackgroundColor(UIColor::clearColor());
    disclaimer->setText(localized("quiz_disclaimer"));
    disclaimer->setTextAlignment(NSTextAlignment::center);
    disclaimer->setTextColor(EntryStyle::color("primary_gray"));
    disclaimer->setFont(EntryStyle::font("SFProDisplay-Regular", 16));
    disclaimer->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(EntryStyle::color("primary_medium_black"));
    titleLabel->setFont(EntryStyle::font("SFProDisplay-Bold", 24));
    titleLabel->setNumberOfLines(0);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(8);
}

void OnboardingQuizViewQuizView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(scrollView);
    addSubview(disclaimer);
    scrollView->addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(stackView);
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // The disclaimer bounds the scroll area even while hidden, because hiding a view leaves
        // its constraints in force.
        make.bottom().equalTo(disclaimer->topAnchor()).offset(-8);
    });
    disclaimer->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(safeAreaLayoutGuide()).inset(24);
    });
    containerView->makeConstraints([this](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.width().equalTo(widthAnchor());
        make.height().equalTo(heightAnchor()).priority(250);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview().inset(24);
        // This required gap outranks the stack's preferred top of 138. A title up to 98 points
        // high fits (16 + 98 + 24 = 138), so the answers start at the same height on such
        // questions; a title of 120 points pushes them down to 160.
        make.bottom().lessThanOrEqualTo(stackView->topAnchor()).offset(-24);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(138).priority(250);
        make.left().right().equalToSuperview().inset(24);
    });
}

void OnboardingQuizViewQuizView::configure(QuizStep step, std::optional<int> selectedTag) {
    disclaimer->setHidden(step != QuizStep::step1);
    titleLabel->setText(title(step));
    // Iterates over a copy, because removing a view from its superview also takes it out of the
    // stack's own list.
    for (const auto& view : std::vector(stackView->arrangedSubviews()))
        view->removeFromSuperview();
    // Assigning a fresh bag disposes the old bindings; without it they would pile up with each
    // question.
    localDisposeBag = Rx::DisposeBag();
    const auto texts = answers(step);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto answer = make<OnboardingQuizViewQuizButton>();
        // The position in the answer list becomes the tag that a tap reports.
        const int tag = static_cast<int>(i);
        answer->setTag(tag);
        // Testing the optional first keeps "nothing chosen" apart from tag 0. In step6 a selected
        // tag of 1 marks "No", while an empty one marks no button.
        answer->configure(texts[i], step, selectedTag && *selectedTag == tag);
        answer->didTabTagSubjct.bind(didTabTagSubjct.asObserver()).disposed(localDisposeBag);
        stackView->addArrangedSubview(answer);
        // Four answers take 4 * 64 + 3 * 8 = 280 points with the stack's spacing.
        answer->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(64); });
    }
}
