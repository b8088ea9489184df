/*
 * Shows the step view that fits the page and merges both kinds of answer into didTabTagSubjct. The
 * first configure call creates and installs the step view; later calls, such as the redraw after
 * an answer, find it again and only update it.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizView.hpp"

#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Middle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Quiz.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace {

// In seconds. The first tap passes at once and the latest of the rest follows when the second is
// over: taps at 0, 0.3 and 0.6 s give the first at 0 and the third at 1 s.
constexpr double answerThrottle = 1;

} // namespace

void OnboardingQuizView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
}

void OnboardingQuizView::install(const std::shared_ptr<UIView>& stepView) {
    addSubview(stepView);
    stepView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalTo(safeAreaLayoutGuide());
        make.bottom().equalToSuperview();
    });
}

void OnboardingQuizView::configure(QuizStep step, std::optional<int> selectedTag) {
    // The step view is recognised by being the last subview. Adding another view above it would
    // make the casts below fail, and each call would install one more step view.
    const auto last = subviews().empty() ? nullptr : subviews().back();
    // The handlers capture this copy instead of the view, whose own dispose bag holds them.
    const auto relay = didTabTagSubjct;
    switch (kind(step)) {
    case QuizStepKind::loader:
        return;
    case QuizStepKind::section: {
        if (const auto middle = std::dynamic_pointer_cast<OnboardingQuizViewQuizMiddleView>(last)) {
            middle->configure(step);
            return;
        }
        const auto middle = make<OnboardingQuizViewQuizMiddleView>();
        // Done only on creation, so a later redraw does not set the animation up again.
        middle->setUpAnimation(step);
        middle->configure(step);
        middle->didTabTagSubjct.asObservable()
            .throttle(answerThrottle, Rx::MainScheduler::asyncInstance(), true)
            .subscribe([relay](const QuizStep& shown) {
                relay.accept({shown, 0});
            })
            .disposed(disposeBag);
        install(middle);
        return;
    }
    case QuizStepKind::question: {
        if (const auto quiz = std::dynamic_pointer_cast<OnboardingQuizViewQuizView>(last)) {
            quiz->configure(step, selectedTag);
            return;
        }
        const auto quiz = make<OnboardingQuizViewQuizView>();
        quiz->configure(step, selectedTag);
        quiz->didTabTagSubjct.asObservable()
            .throttle(answerThrottle, Rx::MainScheduler::asyncInstance(), true)
            .subscribe([relay](const QuizData& data) { relay.accept(data); })
            .disposed(disposeBag);
        install(quiz);
        return;
    }
    }
}
