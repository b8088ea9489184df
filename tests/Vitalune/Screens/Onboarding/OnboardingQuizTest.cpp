// The onboarding quiz's pages: the steps and their texts, an answer stored, drawn and followed by
// the next page, the chosen answer still shown after going back, a second answer inside the
// throttle pushing nothing more (it is still stored), a section's continue, the closing page's
// event and its end, the progress bar's fill, and a section without its animation file.

#include "../../../Support/ResourcesWithout.hpp"
#include "../StressTest/StressTestWindowTest.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizAnimationController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizProgressView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Middle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+Quiz.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/Subviews/OnboardingQuizView+QuizButton.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIWindow.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILabel.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace onboarding_quiz_test {

// Drives the quiz through a real navigation stack in a test window and checks what the user would
// see together with what reaches the two relays. The fixture subscribes to both relays, then
// builds and binds the first page and shows it, so each test starts with step1 already on screen
// and reported. Tests move the clock with advance, because pushes, throttling and animations take
// time. Analytics are checked by counting console lines that begin with the tracking prefix and
// contain a given text.
int events(const std::string& text) {
    int count = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        count += line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(text) != std::string::npos;
    return count;
}

class OnboardingQuizTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        // The subscriptions come before the first page is built: a publish relay does not replay,
        // so a step sent earlier would be missing from the record.
        steps.asObservable()
            .subscribe([this](const QuizStep& step) { reported.push_back(step); })
            .disposed(bag);
        dismiss.asObservable()
            .subscribe([this](const std::monostate&) { ++dismissals; })
            .disposed(bag);
        first = make<OnboardingQuizController>();
        first->setViewModel(
            Foundation::makeShared<OnboardingQuizViewModel>(steps, dismiss, QuizStep::step1));
        first->bind();
        navigation = make<UINavigationController>(first);
        window->setRootViewController(navigation);
        // One second lets the first page finish appearing, so its step report and screen event
        // already exist when a test body begins.
        advance(1);
    }
    void TearDown() override {
        // Replacing the bag disposes the subscriptions, whose closures hold this fixture, before
        // the pages and the navigation controller are released and the base class tears down.
        bag = Rx::DisposeBag();
        first.reset();
        navigation.reset();
        StressTestWindowTest::TearDown();
    }
    // Gives null when the top page is of another class, such as the closing animation page, so
    // callers dereference it just where a quiz page is expected.
    std::shared_ptr<OnboardingQuizController> top() const {
        return std::dynamic_pointer_cast<OnboardingQuizController>(navigation->topViewController());
    }
    // The step's view is taken to be the root view's last subview. On a section page the cast
    // gives null, because a middle view stands there instead.
    static std::shared_ptr<OnboardingQuizViewQuizView> question(OnboardingQuizController& page) {
        return std::dynamic_pointer_cast<OnboardingQuizViewQuizView>(
            page.rootView()->subviews().back());
    }
    static std::shared_ptr<OnboardingQuizViewQuizButton> answer(OnboardingQuizController& page,
                                                                std::size_t tag) {
        return std::dynamic_pointer_cast<OnboardingQuizViewQuizButton>(
            question(page)->stackView->arrangedSubviews().at(tag));
    }
    // A chosen answer is recognised by its missing border; an answer not chosen has a border wider
    // than zero.
    static bool isSelected(const OnboardingQuizViewQuizButton& button) {
        return button.containerView->layer()->borderWidth() == 0;
    }

    // Pages under test get this same relay, so reports from different pages land in one ordered
    // list.
    Rx::PublishRelay<QuizStep> steps;
    Rx::PublishRelay<std::monostate> dismiss;
    // Keeps duplicates and order, since several tests depend on how often a step was reported.
    std::vector<QuizStep> reported;
    int dismissals = 0;
    std::shared_ptr<OnboardingQuizController> first;
    std::shared_ptr<UINavigationController> navigation;
    Rx::DisposeBag bag;
};

TEST(QuizStepTest, StepsComeFromOneToTenAndCarryTheirTexts) {
    EXPECT_FALSE(quizStepFromRawValue(0));
    EXPECT_FALSE(quizStepFromRawValue(11));
    EXPECT_EQ(quizStepFromRawValue(10), QuizStep::step10);
    EXPECT_EQ(title(QuizStep::step10), "Almost there...");
    EXPECT_EQ(title(QuizStep::step1),
              "How often do you feel unusually tired, even after restful sleep?");
    for (int raw = 1; raw <= 10; ++raw) {
        // The dereference relies on the loop staying within 1 to 10; 0 and 11 were just shown to
        // give no step.
        const auto step = *quizStepFromRawValue(raw);
        SCOPED_TRACE(raw);
        // Pages that are not questions have no answers, so step4, a section, expects 0; step6
        // expects 3 and the other questions 4.
        const std::size_t expected = kind(step) != QuizStepKind::question ? 0
                                     : step == QuizStep::step6            ? 3
                                                                          : 4;
        EXPECT_EQ(answers(step).size(), expected);
    }
    EXPECT_EQ(kind(QuizStep::step4), QuizStepKind::section);
    EXPECT_EQ(section(QuizStep::step8).animation, "Quiz_step_8");
    EXPECT_EQ((QuizData{QuizStep::step2, 1}), (QuizData{QuizStep::step2, 1}));
    // The two values swap the same numbers, 2 and 1 against 1 and 2, so a hash that merely added
    // step and tag would give 3 for both and fail here.
    EXPECT_NE(std::hash<QuizData>()({QuizStep::step2, 1}),
              std::hash<QuizData>()({QuizStep::step1, 2}));
}

TEST_F(OnboardingQuizTest, AnAnswerIsDrawnChosenPushesTheNextPageAndIsStillChosenAfterBack) {
    EXPECT_EQ(reported, std::vector<QuizStep>{QuizStep::step1});
    EXPECT_EQ(events("\"srceen\": 1"), 1);
    EXPECT_FALSE(question(*first)->disclaimer->isHidden());
    UIInput::tap(answer(*first, 3)->button);
    EXPECT_TRUE(isSelected(*answer(*first, 3)));
    EXPECT_FALSE(isSelected(*answer(*first, 0)));
    advance(1);
    // Asserted rather than expected, because the next lines dereference the page that top()
    // returns.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(top()->viewModel()->currentStep, QuizStep::step2);
    EXPECT_TRUE(question(*top())->disclaimer->isHidden());
    // The first entry dates from SetUp; the single push then adds step2 twice, once before the
    // push and once when the page appears.
    EXPECT_EQ(reported, (std::vector<QuizStep>{QuizStep::step1, QuizStep::step2, QuizStep::step2}));
    navigation->popViewController(true);
    advance(1);
    EXPECT_EQ(reported.back(), QuizStep::step1);
    // Tags count from zero, so 3 is the fourth answer, the one tapped before the push.
    EXPECT_EQ(first->viewModel()->tag, 3);
    EXPECT_TRUE(isSelected(*answer(*first, 3)));
    // Reappearing must not append a second set of buttons, which would make 8 here.
    EXPECT_EQ(question(*first)->stackView->arrangedSubviews().size(), 4u) << "one set of answers";
    EXPECT_EQ(first->rootView()->subviews().size(), 1u) << "the step view is reused";
    // The screen event is logged on each appearance: once from SetUp and once more on coming back.
    EXPECT_EQ(events("\"srceen\": 1"), 2);
}

TEST_F(OnboardingQuizTest, TwoAnswersInsideASecondPushOnePageAndTheLaterOneIsStillStored) {
    UIInput::tap(answer(*first, 0)->button);
    advance(0.3);
    // The second tap lands on the page below: the first answer's page is already being pushed.
    first->rootView()->didTabTagSubjct.accept({QuizStep::step1, 2});
    // Waits well past the throttle interval, so a push that was merely delayed to its end would
    // also show up in the count below.
    advance(2);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "one page pushed";
    EXPECT_EQ(first->viewModel()->tag, 2) << "the later answer is stored and drawn";
    EXPECT_TRUE(isSelected(*answer(*first, 2)));
    const auto pushes = std::count(reported.begin(), reported.end(), QuizStep::step2);
    EXPECT_EQ(pushes, 2) << "reported once before the push and once as it appears";
}

TEST_F(OnboardingQuizTest, TheClosingPagePlaysOneSecondAfterItShowsAndItsEndClosesTheQuiz) {
    const auto last = make<OnboardingQuizController>();
    last->setViewModel(
        Foundation::makeShared<OnboardingQuizViewModel>(steps, dismiss, QuizStep::step9));
    last->bind();
    // Pushing step9 directly skips answering the pages before it; without animation it is on top
    // at once.
    navigation->pushViewController(last, false);
    advance(1);
    // The logged number is not the raw step: step9 gives 7, which fits leaving out the sections
    // step4 and step8.
    EXPECT_EQ(events("\"srceen\": 7"), 1);
    UIInput::tap(answer(*last, 0)->button);
    advance(0.5);
    const auto loader =
        std::dynamic_pointer_cast<QuizAnimationController>(navigation->topViewController());
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(reported.back(), QuizStep::step10);
    EXPECT_EQ(events("onb_loader_screen_shown"), 1);
    EXPECT_FALSE(loader->rootView()->animationView->isAnimationPlaying());
    // Brings the time since the tap to 1.3 s, past the one-second delay; at 0.5 s the animation
    // was still waiting.
    advance(0.8);
    EXPECT_TRUE(loader->rootView()->animationView->isAnimationPlaying()) << "1 s after it showed";
    EXPECT_EQ(dismissals, 0);
    // Now 3.8 s after the tap: an animation of about 2 s that began near 1 s has ended, and the
    // quiz is dismissed exactly once.
    advance(2.5);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(events("onb_loader_screen_shown"), 1);
}

TEST_F(OnboardingQuizTest, AnInterruptedClosingAnimationEndsNothing) {
    const auto loader = make<QuizAnimationController>();
    loader->setViewModel(Foundation::makeShared<QuizAnimationViewModel>(dismiss));
    loader->bind();
    navigation->pushViewController(loader, false);
    // At 1.5 s playback has begun but not ended, so stop() cuts it midway. The 5 s that follow
    // outlast its natural end, which shows that an interruption does not count as completion.
    advance(1.5);
    loader->rootView()->animationView->stop();
    advance(5);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(OnboardingQuizTest, ASectionsContinueSendsItsStepAndAMissingAnimationLeavesItEmpty) {
    // The file has to be gone before the page is built and bound, so that loading its animation
    // finds nothing.
    TestPaths::useResourcesWithout({"Quiz_step_4.json"});
    const auto section = make<OnboardingQuizController>();
    section->setViewModel(
        Foundation::makeShared<OnboardingQuizViewModel>(steps, dismiss, QuizStep::step4));
    section->bind();
    navigation->pushViewController(section, false);
    advance(1);
    const auto middle = std::dynamic_pointer_cast<OnboardingQuizViewQuizMiddleView>(
        section->rootView()->subviews().back());
    ASSERT_NE(middle, nullptr);
    const auto animation = std::dynamic_pointer_cast<VectorAnimation::AnimationView>(
        middle->animationView->subviews().front());
    // The animation view itself must still exist; what is missing is its content, checked on the
    // next line.
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->animation(), nullptr) << "an empty animation view";
    EXPECT_EQ(events("little_more_care"), 1);
    UIInput::tap(middle->continueButton);
    advance(1);
    EXPECT_EQ(top()->viewModel()->currentStep, QuizStep::step5);
    // A section offers no choice, yet its continue stores an answer too, with tag 0.
    EXPECT_EQ(section->viewModel()->tag, 0);
}

TEST_F(OnboardingQuizTest, AnUnconfiguredSectionsContinueSendsNothing) {
    const auto middle = make<OnboardingQuizViewQuizMiddleView>();
    int sent = 0;
    middle->didTabTagSubjct.asObservable()
        .subscribe([&](const QuizStep&) { ++sent; })
        .disposed(bag);
    show(middle);
    window->layoutIfNeeded();
    // The action is sent straight to the button, so the result does not depend on hit testing.
    // Before configure there is no step to send, and the count must stay 0.
    middle->continueButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(sent, 0);
    middle->configure(QuizStep::step4);
    middle->continueButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(sent, 1);
}

TEST_F(OnboardingQuizTest, TheBarFillsInTenthsOfItsLength) {
    const auto bar = make<QuizProgressView>();
    show(bar);
    // Runs after the bar is shown, because the constraints refer to its superview. The width of
    // 184 makes one tenth 18.4.
    bar->remakeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(184);
        make.height().equalTo(8);
    });
    // Stops at 9, since step10 is the closing animation page. For raw 9 the expected width is
    // 165.6.
    for (int raw = 1; raw <= 9; ++raw) {
        bar->fillStepSubjct.accept(*quizStepFromRawValue(raw));
        // Lets the change of width finish, and the layout pass after it brings the frame up to
        // date before it is read.
        advance(0.3);
        window->layoutIfNeeded();
        EXPECT_NEAR(bar->progressView()->frame().size.width, 18.4 * raw, 1e-9) << raw;
    }
    bar->fillStepSubjct.accept(QuizStep::step2);
    advance(0.3);
    window->layoutIfNeeded();
    EXPECT_NEAR(bar->progressView()->frame().size.width, 36.8, 1e-9) << "back shrinks it";
}

} // namespace onboarding_quiz_test
