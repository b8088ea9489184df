// The question page's choice rules, its rows' looks and their entrance.

#include "QuestionnaireTestSupport.hpp"

#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

namespace question_page_view_test {

namespace {

using namespace questionnaire_test;
using namespace OnboardingQuestionnaireView;
using Selection = std::vector<std::size_t>;

// Places question pages on the test screen and collects the selections they emit, so a test can
// compare emissions, stored indexes and visible rows.
class QuestionPageViewTest : public ScreenTest {
protected:
    std::shared_ptr<QuestionPageView> page(PageType type) {
        auto view = place(make<QuestionPageView>(), {24, 100, 342, 600});
        // The type has to be set before configure, which builds the rows for it.
        view->type = type;
        view->configure();
        // Rows wait transparent for their entrance animation, and UIKit sends no touches to a
        // transparent view, so they are made visible before any tap.
        for (const auto& row : view->optionViews) row->setAlpha(1);
        show();
        view->optionsWasUpdatedSubject.asObservable()
            .subscribe([this](const Selection& s) { emitted.push_back(s); })
            .disposed(bag);
        return view;
    }
    // Taps row `i` as a finger does.
    void tapRow(const QuestionPageView& view, std::size_t i) {
        UIInput::tap(view.optionViews.at(i));
        show();
    }
    // Reads the rows themselves and gives ascending indexes, whereas selectedOptionIndexes keeps
    // the tapping order.
    static Selection selected(const QuestionPageView& view) {
        Selection rows;
        for (std::size_t i = 0; i < view.optionViews.size(); ++i)
            if (view.optionViews[i]->isSelected) rows.push_back(i);
        return rows;
    }

    // Shared by all pages made in a test; the table test clears it between cases.
    std::vector<Selection> emitted;
    Rx::DisposeBag bag;
};

TEST_F(QuestionPageViewTest, TapsFollowTheChoiceRulesOfThePage) {
    // One entry in emitted per tap that changes something, followed by the final selection in
    // tapping order.
    struct Case {
        const char* name;
        PageType type;
        std::vector<std::size_t> taps;
        std::vector<Selection> emitted;
        Selection selection;
    };
    // Habits allow several answers, except that row 3 excludes the others: taps 0, 1, 3 emit {0},
    // {0, 1}, {3}. A symptoms page holds one answer, so its row 5 needs no such rule and is simply
    // replaced.
    const Case cases[] = {
        {"one answer", PageType::haveSymptoms, {1}, {{1}}, {1}},
        {"the same answer again emits nothing", PageType::haveSymptoms, {1, 1}, {{1}}, {1}},
        {"another answer moves the selection", PageType::haveSymptoms, {1, 4}, {{1}, {4}}, {4}},
        {"habits add up in tapping order", PageType::habits, {2, 0}, {{2}, {2, 0}}, {2, 0}},
        {"the none habit stands alone", PageType::habits, {0, 1, 3}, {{0}, {0, 1}, {3}}, {3}},
        {"a habit after none replaces it", PageType::habits, {3, 2}, {{3}, {2}}, {2}},
        {"a habit tapped again comes off", PageType::habits, {1, 1}, {{1}, {}}, {}},
        {"the none of the symptoms page is no exclusive answer", PageType::haveSymptoms, {5, 0},
         {{5}, {0}}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emitted.clear();
        const auto view = page(c.type);
        for (const auto i : c.taps) tapRow(*view, i);
        EXPECT_EQ(emitted, c.emitted);
        EXPECT_EQ(view->selectedOptionIndexes, c.selection);
        Selection shown = selected(*view);
        Selection expected = c.selection;
        // Tapping 2 then 0 stores {2, 0} while the rows read {0, 2}, so the expectation is sorted
        // first.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << "the rows show the selection";
        // The next page is placed at the same frame, so the old one must not stay on the screen.
        view->removeFromSuperview();
    }
}

TEST_F(QuestionPageViewTest, RowsShowRadioButtonsOrCheckBoxesTintedBySelection) {
    const auto single = page(PageType::haveHeartDisease);
    tapRow(*single, 0);
    const auto& on = single->optionViews[0]->optionView->imageView;
    const auto& off = single->optionViews[1]->optionView->imageView;
    EXPECT_EQ(on->image(), single->optionViews[0]->selectedStateImage);
    EXPECT_EQ(on->tintColor(), *UIColor::named("primary_medium_black"));
    EXPECT_EQ(off->tintColor(), *UIColor::named("primary_medium_gray"));
    EXPECT_EQ(single->optionViews[0]->optionView->titleLabel->text(),
              text("onboarding_questionnaire_yes"));
    EXPECT_TRUE(single->questionView->descriptionLabel->isHidden()) << "no subtitle on this page";
    EXPECT_EQ(single->questionView->titleLabel->text(),
              text("onboarding_questionnaire_do_have_history_disease"));

    const auto habits = page(PageType::habits);
    EXPECT_FALSE(habits->questionView->descriptionLabel->isHidden());
    EXPECT_NE(habits->optionViews[0]->selectedStateImage, single->optionViews[0]->selectedStateImage)
        << "check boxes, not radio buttons";
    // The row is 32 points taller than its content, 16 on either side.
    EXPECT_EQ(habits->optionViews[0]->optionView->frame().size.height + 32,
              habits->optionViews[0]->frame().size.height)
        << "16 points above and below the text";
}

TEST_F(QuestionPageViewTest, OptionsSlideInOneAfterAnotherOverTheirShare) {
    const auto view = page(PageType::averageSystolicBP);
    ASSERT_EQ(view->optionViews.size(), 5u);
    // Undoes the visibility given by page(), so the entrance starts from hidden rows.
    for (const auto& row : view->optionViews) row->setAlpha(0);
    // Five options at 0.2 s make 1 s, so the third has the share from 0.4 s to 0.6 s, after a
    // start delay of 0.33 s.
    const double total = 5 * 0.2;
    UIView::animateKeyframes(total, 0.33, {}, [view, total] { view->animateOptionsAppearance(0.2, total); });
    const auto third = view->optionViews[2]->layer();
    // The model layer already holds the end value during an animation, so the presentation layer
    // is read for what is on screen.
    const auto opacity = [&third] { return third->presentationOrSelf()->opacity(); };
    // 0.39 s into the animation, just short of the third option's start.
    advance(0.33 + 0.39);
    EXPECT_NEAR(opacity(), 0, 1e-6) << "the third option waits until 0.4 s into the animation";
    // Now at 0.50 s, half way through its share. The bounds are wide, so the check does not depend
    // on the exact easing curve.
    advance(0.11);
    EXPECT_GT(opacity(), 0.2);
    EXPECT_LT(opacity(), 0.9);
    advance(0.11);
    EXPECT_NEAR(opacity(), 1, 1e-6) << "and is in place at 0.6 s";
    EXPECT_TRUE(view->optionViews[2]->transform().isIdentity());
    // 1.44 s in all, past the end at 0.33 + 1 = 1.33 s, so the last option has arrived too.
    advance(0.5);
    for (const auto& row : view->optionViews) EXPECT_EQ(row->alpha(), 1);
}

} // namespace

} // namespace question_page_view_test
