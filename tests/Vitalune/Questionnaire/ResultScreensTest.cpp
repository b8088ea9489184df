// The calculating interstitial's count and fade, and the questionnaire result's blocks.

#include "QuestionnaireTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView+QuestionOptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+RootView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

namespace result_screens_test {

namespace {

using namespace questionnaire_test;
using namespace OnboardingQuestionnaireView;

class ResultScreensTest : public ScreenTest {};

// The samples lie on one timeline from bind(): the count is over by 1.025 s, the view is still
// opaque at 1.475 s, half faded at 1.775 s and closed by 2.075 s. Changing any of the three
// durations means moving these points together.
TEST_F(ResultScreensTest, TheCountRunsOneSecondHoldsAndFadesThenClosesOnce) {
    auto screen = make<OnboardingQuestionnaireCalculatingViewController>();
    auto model = Foundation::makeShared<OnboardingQuestionnaireCalculatingViewModel>();
    int closes = 0;
    Rx::DisposeBag bag;
    // Subscribed before bind() starts the count, so no close can go unnoticed. The bag is declared
    // after the counter it writes to and is destroyed before it.
    model->closeSubject.asObservable().subscribe([&closes](const std::monostate&) { ++closes; }).disposed(bag);
    screen->setViewModel(model);
    const auto view = screen->rootView();
    place(view, window->bounds());
    EXPECT_EQ(view->percentLabel->text(), "1%") << "before the first step";
    EXPECT_EQ(view->darkBackgroundView->alpha(), 0);
    screen->bind();
    std::vector<int> shown;
    // Forty steps of 0.025 s make exactly one second; the forty-first puts the last sample just
    // past it, so the end doesn't hang on rounding.
    for (int step = 0; step < 41; ++step) {
        advance(0.025);
        const auto label = view->percentLabel->text();
        // Cuts off the percent sign, so "57%" is read as 57.
        shown.push_back(std::stoi(label.substr(0, label.size() - 1)));
        EXPECT_EQ(label.back(), '%');
    }
    EXPECT_EQ(shown.back(), 100) << "100 % once the second is over";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 100) << "never past 100 %";
    // Index 19 is the twentieth sample, taken at 20 x 0.025 = 0.5 s.
    EXPECT_NEAR(shown[19], 50, 4) << "linear: halfway at half a second";
    EXPECT_DOUBLE_EQ(view->darkBackgroundView->alpha(), 1);
    advance(0.45);
    // The presentation layer gives the opacity on screen at this moment, while the view's own
    // alpha takes its final value as soon as an animation is set up.
    EXPECT_EQ(view->layer()->presentationOrSelf()->opacity(), 1) << "held for half a second";
    EXPECT_EQ(closes, 0);
    advance(0.3);
    EXPECT_GT(view->layer()->presentationOrSelf()->opacity(), 0.2);
    EXPECT_LT(view->layer()->presentationOrSelf()->opacity(), 0.8);
    EXPECT_EQ(closes, 0) << "not before the fade has ended";
    advance(0.3);
    EXPECT_EQ(closes, 1);
    // Two more seconds show that the close is sent once and not with later ticks.
    advance(2);
    EXPECT_EQ(closes, 1);

    // The label drops the fraction and doesn't round, so 57.8 reads 57 %, while the background
    // keeps the exact share, 0.578.
    view->updateProgress(57.8);
    EXPECT_EQ(view->percentLabel->text(), "57%");
    EXPECT_DOUBLE_EQ(view->darkBackgroundView->alpha(), 0.578);
}

// Only the label is kept, by its own shared pointer; the screen is released 0.2 s into the count.
// Three seconds would be enough to reach 100 %, so steps still pending must cope with the view
// being gone.
TEST_F(ResultScreensTest, ACountOutlivingItsViewChangesNothing) {
    auto screen = make<OnboardingQuestionnaireCalculatingViewController>();
    screen->setViewModel(Foundation::makeShared<OnboardingQuestionnaireCalculatingViewModel>());
    auto label = screen->rootView()->percentLabel;
    screen->bind();
    advance(0.2);
    screen.reset();
    advance(3);
    EXPECT_NE(label->text(), "100%") << "the steps after the view went show nothing new";
}

TEST_F(ResultScreensTest, TheResultBlocksStayHiddenUntilTheirEntrance) {
    auto view = screen(make<OnboardingQuestionnaireResultView::RootView>());
    // Habits comes first here, yet the rows below appear as blood pressure, sleep and habits:
    // their order comes from the category, not from how the caller lists them.
    view->configure(GoalPageType::lowerBP, {{CategoryType::habits, text("energy_good")},
                                           {CategoryType::bloodPressure, text("onboarding_questionnaire_elevated")},
                                           {CategoryType::sleep, text("onboarding_questionnaire_okay")}});
    show();
    for (const auto& hidden : std::vector<std::shared_ptr<UIView>>{view->goalView, view->influencingFactorsView,
                                                                  view->bottomGradientView})
        EXPECT_EQ(hidden->alpha(), 0);
    const auto button = view->continueButton;
    // Taken once in window coordinates and used again after the entrance, so both hit tests ask
    // about the same point and differ only in what is visible there.
    const auto centre = button->convert(CGPoint{button->bounds().midX(), button->bounds().midY()}, window.get());
    EXPECT_GT(button->frame().size.width, 0) << "laid out";
    // UIKit's hit testing passes over views with an alpha below 0.01 together with their subviews,
    // which is why a button with a proper frame can still miss a touch.
    EXPECT_NE(window->hitTest(centre, nullptr), button) << "but it cannot be tapped";
    EXPECT_EQ(view->backButton->accessibilityIdentifier(), "questionnaireResult.back");

    UIView::animateKeyframes(0.9, 0, {}, [view] { view->addEntranceKeyframes(0.3, 0.9); });
    // Halfway through the 0.9 seconds the blocks are at three different stages: the goal is fully
    // in, the factors are partway and the bottom fade has yet to start. The further 0.5 s goes
    // past the end.
    advance(0.45);
    EXPECT_EQ(view->goalView->layer()->presentationOrSelf()->opacity(), 1);
    EXPECT_GT(view->influencingFactorsView->layer()->presentationOrSelf()->opacity(), 0.2);
    EXPECT_LT(view->bottomGradientView->layer()->presentationOrSelf()->opacity(), 0.01);
    advance(0.5);
    show();
    EXPECT_EQ(window->hitTest(centre, nullptr), button);

    EXPECT_EQ(view->goalView->goalView->titleLabel->text(), text("onboarding_questionnaire_lower_bp"));
    const auto rows = view->influencingFactorsView->factorsStackView->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3u) << "the answered categories only";
    const auto row = [&rows](std::size_t i) { return std::dynamic_pointer_cast<TitleDescriptionView>(rows[i]); };
    EXPECT_EQ(row(0)->titleLabel->text(), text("statistics_blood_pressure")) << "in category order";
    EXPECT_EQ(row(0)->descriptionLabel->textColor(), *UIColor::named("secondary_orange"));
    EXPECT_EQ(row(1)->titleLabel->text(), text("onboarding_questionnaire_sleep"));
    // A level only has a colour if it belongs to its category. A fresh label supplies the expected
    // value, so the test doesn't fix what the default colour is.
    EXPECT_EQ(row(1)->descriptionLabel->textColor(), UILabel().textColor())
        << "\"okay\" is no sleep level: the label's own colour";
    EXPECT_EQ(row(2)->descriptionLabel->textColor(), *UIColor::named("secondary_green"));

    // Configuring again replaces the rows instead of adding to them: an empty map clears the three
    // from before, and the title stays.
    view->influencingFactorsView->configure({});
    EXPECT_TRUE(view->influencingFactorsView->factorsStackView->arrangedSubviews().empty());
    EXPECT_EQ(view->influencingFactorsView->titleLabel->text(), "INFLUENCING FACTORS");
}

// The scroller reaches 20 points under the fade and its bottom inset is the same 20, so the two
// cancel out at the end of the scroll. With a fade starting at 700, the scroller would end at 720
// and its last content would stop at 700. Change one and the other must follow.
TEST_F(ResultScreensTest, ScrolledToTheEndTheContentStopsAtTheFade) {
    auto view = screen(make<OnboardingQuestionnaireResultView::RootView>());
    std::map<CategoryType, std::string> all;
    // Every category is filled in, which gives the longest list of factors.
    for (const auto category : CategoryType::allCases()) all[category] = text("energy_good");
    view->configure(GoalPageType::maintainHealth, all);
    show();
    const auto& scroll = view->scrollView;
    EXPECT_EQ(scroll->contentInset().bottom, 20);
    EXPECT_NEAR(scroll->frame().maxY() - 20, view->bottomGradientView->frame().minY(), 1e-9)
        << "the scroller runs 20 points under the fade";
}

} // namespace

namespace {

using namespace questionnaire_test;
using namespace OnboardingQuestionnaireView;

// These tests compare drawn pixels and not properties, so layout and animations have to be settled
// before an image is taken.
class QuestionnairePixelsTest : public ScreenTest {};

// Known pixels of the drawn result once its blocks are in: the dark page, the pink continue
// button, a factor level in its colour's hue and the white headline.
TEST_F(QuestionnairePixelsTest, TheDrawnResultShowsItsColours) {
    auto view = screen(make<OnboardingQuestionnaireResultView::RootView>());
    view->configure(GoalPageType::maintainHealth, {{CategoryType::bloodPressure, text("common_words_normal")}});
    UIView::animateKeyframes(0.9, 0, {}, [view] { view->addEntranceKeyframes(0.3, 0.9); });
    advance(1);
    show();
    // At scale 1 a point is one pixel, so window coordinates can be used in the image unchanged.
    const auto image = UIViewRendering::image(*window, 1);
    // window is an inherited member, which a lambda can't capture by its plain name; the
    // initialiser binds a reference to it without capturing this.
    const auto at = [&window = window](const std::shared_ptr<UIView>& v, CGFloat x, CGFloat y) {
        return v->convert(CGPoint{x, y}, window.get());
    };
    EXPECT_TRUE(pixelIs(*image, at(view, 5, 700), *UIColor::named("primary_black")));
    EXPECT_TRUE(pixelIs(*image, at(view->continueButton, 10, 28), *UIColor::named("secondary_rudedov_pink")));
    const auto row = std::dynamic_pointer_cast<TitleDescriptionView>(
        view->influencingFactorsView->factorsStackView->arrangedSubviews().at(0));
    ASSERT_NE(row, nullptr);
    // Somewhere across the level's glyphs a pixel is green.
    const auto level = row->descriptionLabel;
    bool green = false;
    // Where the strokes fall depends on the text and its font, so the middle line is searched
    // point by point until one pixel fits. White or orange text wouldn't pass, as both have a
    // strong red part.
    for (CGFloat x = 1; x < level->bounds().width() && !green; x += 1) {
        const auto color = image->pixelColor(at(level, x, level->bounds().height() / 2));
        green = color && color->green() > 0.45 && color->red() < 0.45;
    }
    EXPECT_TRUE(green) << "the normal level is drawn in green";
}

TEST_F(QuestionnairePixelsTest, TheDrawnQuestionPageShowsAnInactiveButtonUntilAnAnswer) {
    auto view = screen(make<OnboardingQuestionnaireView::RootView>());
    view->animateOptionsIn(0);
    advance(2);
    show();
    auto image = UIViewRendering::image(*window, 1);
    const auto button = view->nextButton;
    const auto inButton = button->convert(CGPoint{10, 28}, window.get());
    EXPECT_TRUE(pixelIs(*image, inButton, *UIColor::named("secondary_bg_gray")));
    UIInput::tap(view->questionPageView()->optionViews[0]);
    show();
    // An image is a snapshot, so the change of colour only shows in one taken after the tap.
    image = UIViewRendering::image(*window, 1);
    EXPECT_TRUE(pixelIs(*image, inButton, *UIColor::named("primary_medium_black")));
    const auto separator = view->questionPageView()->optionViews[1];
    // Half a point above the bottom edge lies in the last row of pixels: for a height of 60 that
    // is y = 59.5. The second option is used, which the tap left unselected.
    EXPECT_TRUE(pixelIs(*image, separator->convert(CGPoint{10, separator->bounds().height() - 0.5}, window.get()),
                        UIColor(0.94, 0.96, 0.99, 1)))
        << "the option's pale blue hairline";
}

} // namespace

} // namespace result_screens_test
