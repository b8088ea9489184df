// The questionnaire's root view: paging, the stored answers, the result and the back swipe.

#include "QuestionnaireTestSupport.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+RootView.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIProgressView.hpp"
#include "UIKit/UIScreen.hpp"

namespace questionnaire_view_test {

namespace {

using namespace questionnaire_test;
using namespace OnboardingQuestionnaireView;

// Every test starts on the first question page with its options already in. Whatever the view
// emits at the end is collected in order, so a test can check both what was sent and how often.
class QuestionnaireViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        view = screen(make<OnboardingQuestionnaireView::RootView>());
        // Time stands still until a test advances it, so the entrance is run out here; otherwise
        // the first tap would meet options that are still moving.
        view->animateOptionsIn(0);
        advance(2);
        view->questionnaireFinishedSubject.asObservable()
            .subscribe([this](const Answers& a) { finished.push_back(a); })
            .disposed(bag);
    }
    // Chooses rows `rows` of the current question page, then taps next; lets the page settle.
    void answer(std::vector<std::size_t> rows) {
        // Rows are positions in the option list, counted from 0. With at() a row the page doesn't
        // have throws and fails the test instead of reading past the end.
        for (const auto row : rows) {
            UIInput::tap(view->questionPageView()->optionViews.at(row));
            show();
        }
        next();
    }
    // Two seconds outlast the 0.33-second push between pages, so the caller finds the new page at
    // rest. On the last page the same tap emits the answers and stays where it is.
    void next() {
        UIInput::tap(view->nextButton);
        advance(2);
        show();
    }
    [[nodiscard]] std::string buttonTitle() const { return view->nextButton->currentTitle().value_or(""); }

    std::shared_ptr<OnboardingQuestionnaireView::RootView> view;
    std::vector<Answers> finished;
    // Declared last and so destroyed first: the subscription, which captures this, ends before the
    // vector it writes to is gone.
    Rx::DisposeBag bag;
};

// Walks the whole path once. Progress is (page index + 1) / 10: index 0 shows 0.1, index 1 shows
// 0.2 and index 9 shows 1.0. Index 1 is the goal page, which asks nothing, so ten pages take nine
// answers and one plain next.
TEST_F(QuestionnaireViewTest, TenPagesGiveTheGoalAndEveryCategoryLevel) {
    EXPECT_FLOAT_EQ(view->progressView->progress(), 0.1f);
    EXPECT_FALSE(view->nextButton->isActive()) << "no answer yet";
    EXPECT_TRUE(view->backButton->isHidden());
    answer({2}); // lower stress
    EXPECT_EQ(view->currentPageIndex, 1u);
    EXPECT_FLOAT_EQ(view->progressView->progress(), 0.2f);
    // The goal page takes the question page's place and also hides the progress bar, although the
    // bar's value still moves on. With nothing to choose, its next button is active at once.
    EXPECT_FALSE(view->goalPageView->isHidden());
    EXPECT_TRUE(view->questionPageView()->isHidden());
    EXPECT_TRUE(view->progressView->isHidden());
    EXPECT_TRUE(view->nextButton->isActive());
    EXPECT_EQ(buttonTitle(), text("common_words_continue"));
    EXPECT_EQ(view->goalPageView->goalType, GoalPageType(GoalPageType::lowerStress));
    EXPECT_TRUE(view->goalPageView->sourceView->isHidden()) << "no study behind lowering stress";
    next();
    EXPECT_EQ(buttonTitle(), text("tutorial_common_next"));
    answer({0});    // heart disease in the family
    answer({5});    // no symptoms
    answer({4});    // blood pressure not known
    answer({1});    // weight
    answer({2});    // light exercise
    answer({1});    // sleep "could be better"
    answer({2});    // diet "very strict"
    EXPECT_EQ(view->currentPageIndex, 9u);
    EXPECT_FLOAT_EQ(view->progressView->progress(), 1.0f);
    EXPECT_EQ(buttonTitle(), text("onboarding_questionnaire_finish"));
    // Two rows are tapped before a single next, and both taps come before the finish that emits.
    answer({0, 1}); // smoking, then drink
    // An assertion that stops the test, because finished[0] is read further down.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(view->currentPageIndex, 9u) << "the last page stays";
    // Five levels come out of nine answers. The goal travels beside the map, while the family,
    // symptoms and weight answers have no entry of their own. Maps compare whole, so an extra
    // category would fail as surely as a wrong level.
    const std::map<CategoryType, std::string> levels{
        {CategoryType::bloodPressure, text("onboarding_questionnaire_unknown")},
        {CategoryType::activity, text("onboarding_questionnaire_okay")},
        {CategoryType::sleep, text("onboarding_questionnaire_needs_work")},
        {CategoryType::diet, text("onboarding_questionnaire_needs_work")},
        {CategoryType::habits, text("onboarding_questionnaire_needs_work")},
    };
    EXPECT_EQ(finished[0], (Answers{GoalPageType::lowerStress, levels}));
    next();
    EXPECT_EQ(finished.size(), 2u) << "every finish tap emits again";
}

// The plain next leaves the goal page, so the second answer belongs to the question about
// relatives. Exactly one goal event afterwards shows that leaving the goal page doesn't send it
// again.
TEST_F(QuestionnaireViewTest, EachAnsweredPageSendsItsEventWithEnglishTexts) {
    answer({3});
    next();
    answer({1});
    const auto goal = tracked("questionnaire_goal_tapped");
    ASSERT_EQ(goal.size(), 1u);
    EXPECT_NE(goal[0].find(text("onboarding_questionnaire_lower_bp")), std::string::npos) << goal[0];
    const auto relatives = tracked("questionnaire_relatives_tapped");
    ASSERT_EQ(relatives.size(), 1u);
    EXPECT_NE(relatives[0].find("No"), std::string::npos) << relatives[0];
    // The symptoms page is on screen by now but unanswered: showing a page sends no event for it,
    // only answering does.
    for (const char* other : {"questionnaire_symptoms_tapped", "questionnaire_bloodpressure_entered"})
        EXPECT_TRUE(tracked(other).empty()) << other;
}

// An answer is stored when next is tapped, not when its row is chosen. Symptoms is index 3 and
// blood pressure index 4; the test leaves the latter through the back button with a row chosen but
// not stored.
TEST_F(QuestionnaireViewTest, BackShowsTheStoredAnswerAndDropsTheUnstoredOne) {
    answer({0});
    next();
    answer({0});
    answer({1}); // symptoms: high cholesterol, stored
    UIInput::tap(view->questionPageView()->optionViews.at(4)); // blood pressure 140+, not stored
    show();
    UIInput::tap(view->backButton);
    // Read before the clock moves: Core Animation removes a finished animation from its layer by
    // default, so after the two seconds below there would be nothing to find.
    const auto push = std::dynamic_pointer_cast<CATransition>(view->scrollView->layer()->animation("pushTransition"));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->subtype(), CATransition::fromLeft);
    EXPECT_DOUBLE_EQ(push->duration(), 0.33);
    advance(2);
    show();
    EXPECT_EQ(view->questionPageView()->type, PageType(PageType::haveSymptoms));
    EXPECT_EQ(view->questionPageView()->selectedOptionIndexes, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(view->questionPageView()->optionViews[1]->isSelected);
    EXPECT_TRUE(view->nextButton->isActive());
    // No row has to be tapped first, since the restored symptoms answer already makes the button
    // active.
    next();
    EXPECT_TRUE(view->questionPageView()->selectedOptionIndexes.empty())
        << "the blood-pressure answer was never stored";
    EXPECT_FALSE(view->nextButton->isActive());
}

TEST_F(QuestionnaireViewTest, AnotherGoalChosenAfterGoingBackShowsItsChart) {
    // Links are set before the first answer, as the goal page decides whether to show its source
    // when a goal is put on it. The second link is present but has a scheme other than the web's,
    // so it must count as no link.
    view->goalPageView->studyLinks = {{GoalPageType::maintainHealth, "https://journals.example.com/a"},
                                      {GoalPageType::lowerBP, "javascript:alert(1)"}};
    answer({0});
    EXPECT_FALSE(view->goalPageView->sourceView->isHidden()) << "a study stands behind it";
    UIInput::tap(view->backButton);
    advance(2);
    // Row 0 is still stored from the first visit. Choosing row 3 has to replace it, not join it,
    // for the goal to become lowerBP.
    answer({3});
    EXPECT_EQ(view->goalPageView->goalType, GoalPageType(GoalPageType::lowerBP));
    EXPECT_TRUE(view->goalPageView->sourceView->isHidden()) << "only web links open";
    EXPECT_EQ(view->goalPageView->chartLegendView->legends().size(), 1u);
    EXPECT_EQ(view->goalPageView->chartImageView->animationImages().size(), 33u);
    EXPECT_EQ(view->goalPageView->chartImageView->image(),
              view->goalPageView->chartImageView->animationImages().back())
        << "the chart rests on its last frame";
}

// A swipe goes back if it is either long or fast enough. 60 points in 0.6 s is 100 pt/s and fails
// both ways; 80 points in 0.05 s is 1600 pt/s and passes on speed alone; the last case passes on
// distance, 12 points beyond a third of the width.
TEST_F(QuestionnaireViewTest, TheBackSwipeCancelsSpringsBackOrGoesBack) {
    const auto width = UIScreen::mainScreen()->bounds().width();
    const auto content = view->scrollView->convert(CGPoint{40, 200}, window.get());
    const auto header = view->headerView->convert(CGPoint{200, 10}, window.get());
    struct Case {
        const char* name;
        CGPoint from;
        CGFloat dx;
        double seconds;
        bool movesBack;
    };
    const Case cases[] = {
        {"leftward", content, -150, 0.3, false},
        {"begun outside the scroll view", header, 200, 0.3, false},
        {"short and slow springs back", content, 60, 0.6, false},
        {"short but faster than 800 pt/s", content, 80, 0.05, true},
        {"a third of the width, slowly", content, width / 3 + 12, 1.0, true},
    };
    answer({0});
    next();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case relies on starting from index 2, so a case that ended elsewhere stops the test
        // instead of spoiling those after it.
        ASSERT_EQ(view->currentPageIndex, 2u);
        drag(c.from, c.dx, c.seconds);
        // Longer than the 0.2-second spring back, so the transform has returned to identity either
        // way.
        advance(0.3);
        EXPECT_EQ(view->currentPageIndex, c.movesBack ? 1u : 2u);
        EXPECT_TRUE(view->scrollView->layer()->transform().isIdentity());
        if (c.movesBack) next();
    }
    UIInput::tap(view->backButton);
    advance(1);
    UIInput::tap(view->backButton);
    advance(1);
    ASSERT_EQ(view->currentPageIndex, 0u);
    // Half the width is well over the third that is enough elsewhere, so only the lack of an
    // earlier page holds this swipe back.
    drag(content, width / 2, 0.2);
    EXPECT_EQ(view->currentPageIndex, 0u) << "nothing before the first page";
}

TEST_F(QuestionnaireViewTest, AShortSlowSwipeSpringsBackOverAFifthOfASecond) {
    answer({0});
    next();
    const auto content = view->scrollView->convert(CGPoint{40, 200}, window.get());
    // The finger is driven by hand here because drag() lifts it at the end, and the offset has to
    // be read while it is still down. m41 is the transform's horizontal shift in points.
    auto finger = UIInput::touchDown(window, content);
    finger.drag({60, 0}, 0.6, 10);
    EXPECT_NEAR(view->scrollView->layer()->transform().m41, 60, 1) << "the content follows the finger";
    finger.lift();
    // Checked right after the lift with no time advanced, while the spring back is still on the
    // layer.
    const auto spring = view->scrollView->layer()->animationKeys();
    ASSERT_FALSE(spring.empty());
    EXPECT_DOUBLE_EQ(view->scrollView->layer()->animation(spring.front())->duration(), 0.2);
    EXPECT_EQ(view->currentPageIndex, 2u);
}

} // namespace

} // namespace questionnaire_view_test
