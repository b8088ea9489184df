// The personalised onboarding's pager, its screen's push of the steps, the step host and each
// step: the cards with and without the welcome card, zero widths, the tracking wait pushing the
// steps once, the bar and button over the six steps and nothing past the last, the loading
// step's end (also without its file, never when interrupted), the gender rows, the wheels' sizes
// by screen, and the height and weight unit switches.

#include "../../../Support/ResourcesWithout.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../StressTest/StressTestWindowTest.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/OnboardingPersonalized+PersonalizationView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+WelcomeCell+Achivement.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingPager.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace personalized_onboarding_test {

using Page = OnboardingPersonalizedView::Page;
using Host = OnboardingPersonalizedViewPersonalizationView;
using Status = ATTrackingManagerAuthorizationStatus;

// Drives the personalised onboarding in a test window and reads the result from view state, from
// drawn pixels and from the tracked events in the console log. The fixture's helpers put a pager
// or a step host on screen and let its animations run, after which the tests tap or feed subjects
// directly. Time moves only through advance, so a check placed before it sees the state from
// before the animation. Event counts cover the whole log since it was last cleared, which is why a
// test that loops over cases with the same event has to clear it.
int events(const std::string& name) {
    int count = 0;
    // A line counts only when the text starts at position 0, and the space after the name keeps a
    // longer name with the same beginning from being counted too.
    for (const auto& line : Foundation::Console::shared().lines())
        count += line.rfind("[TRACK EVENT]: " + name + " ", 0) == 0;
    return count;
}

// The two flags are the ones the tests vary. The version is fixed to personalization, so both
// combinations describe the same kind of onboarding.
MediaSourceSettings settings(bool welcome, bool att) {
    MediaSourceSettings value;
    value._onboardingVersion = OnboardingType::personalization;
    value._isWelcomeOnboardingEnabled = welcome;
    value._isAttDuringOnboardingEnabled = att;
    return value;
}

class PersonalizedOnboardingTest : public StressTestWindowTest {
protected:
    // The subscriptions capture locals of the test body by reference, and those are gone by now.
    // Dropping the bag before the base tear-down means nothing emitted while the window is taken
    // apart can reach them.
    void TearDown() override {
        bag = Rx::DisposeBag();
        StressTestWindowTest::TearDown();
    }
    // The view is laid out once before configure, so the cards are set up on a view that already
    // has its size, and once after it, so the new cards have frames. The half second lets the
    // first card's appearance finish before a test counts events.
    std::shared_ptr<OnboardingPersonalizedView> pager(bool welcome, bool att) {
        const auto view = make<OnboardingPersonalizedView>();
        show(view);
        window->layoutIfNeeded();
        view->configure(welcome, att);
        window->layoutIfNeeded();
        advance(0.5);
        return view;
    }
    // Returns the host resting on its first step, with the opening half second already played, so
    // the tests begin from a settled state.
    std::shared_ptr<Host> host() {
        const auto view = make<Host>();
        show(view);
        window->layoutIfNeeded();
        advance(0.5);
        return view;
    }
    // Sends the action straight to the button's targets with no touch position, so it also works
    // once the button has faded to alpha 0. The loading step test relies on that. The wait covers
    // the change of step, and the layout afterwards gives the new step's views their frames.
    static void tap(Host& view) {
        view.continueButton->sendActions(UIControlEvents::touchUpInside);
        advance(0.5);
        view.window()->layoutIfNeeded();
    }
    // Needs an index below the number of segments and a segment that has a background colour,
    // since both are used without a check.
    static UIColor segmentColour(Host& view, std::size_t i) {
        return *view.stackView->arrangedSubviews()[i]->backgroundColor();
    }

    // Lives in the fixture so that a subscription lasts for the whole test body. A test that loops
    // over cases must empty it itself between them.
    Rx::DisposeBag bag;
};

TEST_F(PersonalizedOnboardingTest, TheWelcomeCardGoesFirstWithoutADotAndSwipingWaits) {
    struct Case {
        bool welcome;
        std::vector<Page> items;
        // The number of page dots, which is not the number of cards: with the welcome card there
        // are five cards and still four dots.
        int dots;
        const char* first;
    };
    const Case cases[] = {
        {false,
         {Page::heartRateNew, Page::findOutMore, Page::stressLevels, Page::watchActivity},
         4,
         "onb_take_your_pulse_shown"},
        {true,
         {Page::welcome, Page::heartRateNew, Page::findOutMore, Page::stressLevels,
          Page::watchActivity},
         4,
         "onb_welcome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.welcome ? "welcome" : "no welcome");
        // Without this the second case would also count events logged by the first.
        Foundation::Console::shared().clear();
        const auto view = pager(c.welcome, true);
        EXPECT_EQ(view->items, c.items);
        EXPECT_EQ(view->pageControl()->numberOfPages(), c.dots);
        // With the welcome card in front the dots are hidden and swiping is off. Without it both
        // are available from the start.
        EXPECT_EQ(view->pageControl()->isHidden(), c.welcome);
        EXPECT_EQ(view->collectionView()->isScrollEnabled(), !c.welcome);
        EXPECT_EQ(events(c.first), 1);
        // The subject is what unlocks swiping. In the case without a welcome card it is already
        // on, and the same value must leave it on.
        view->scrollAvailableSubject.onNext(true);
        EXPECT_TRUE(view->collectionView()->isScrollEnabled());
        // Takes this case's pager out of the window, so the next one is not shown together with
        // it.
        view->removeFromSuperview();
    }
}

TEST_F(PersonalizedOnboardingTest, EachCardSendsItsEventOnceAndTheConsentLineFadesAfterTheFirst) {
    // An answered status, in contrast to the notDetermined one that the tracking wait test uses,
    // so no open question stands between the taps and the next card.
    ATTrackingManager::setTrackingAuthorizationStatus(Status::authorized);
    const auto view = pager(false, true);
    int lastPage = 0;
    view->lastPageAppearedSubject.asObservable()
        .subscribe([&](const std::monostate&) { ++lastPage; })
        .disposed(bag);
    // Collects what the continue button asks of the owner. The single close expected at the end
    // also proves that the three taps that only paged on sent nothing here.
    std::vector<OnboardingBehavior> asked;
    view->continueBehavior()
        .subscribe([&](const OnboardingBehavior& b) { asked.push_back(b); })
        .disposed(bag);
    // Three taps go from card 0 to card 3, the last of four. The second between them lets each
    // scroll settle, so the next tap starts from a resting card.
    for (int i = 0; i < 3; ++i) {
        UIInput::tap(view->continueButton);
        advance(1);
    }
    EXPECT_NEAR(view->descriptionLabel->alpha(), 0, 1e-9) << "faded out from the second card";
    for (const char* name : {"onb_take_your_pulse_shown", "onb_find_out_more_shown",
                             "onb_measure_stress", "onb_wellbeing"})
        EXPECT_EQ(events(name), 1) << name;
    EXPECT_EQ(lastPage, 1);
    // Goes back without animation to check that the fade of the description line can be undone and
    // follows the card shown, not the number of taps.
    view->collectionView()->setContentOffset({0, 0}, false);
    advance(1);
    EXPECT_NEAR(view->descriptionLabel->alpha(), 1, 1e-9) << "back on the first card";
    // Three widths is the last card's offset: at a width of 390 that is 1170, which is card 3.
    // Reaching it a second time must repeat neither the last page signal nor the card's event.
    view->collectionView()->setContentOffset({view->bounds().size.width * 3, 0}, false);
    advance(1);
    EXPECT_EQ(lastPage, 1) << "once";
    EXPECT_EQ(events("onb_wellbeing"), 1);
    // The fourth tap happens on the last card, where there is nothing left to page to, so it turns
    // into a close.
    UIInput::tap(view->continueButton);
    advance(1);
    EXPECT_EQ(asked, std::vector<OnboardingBehavior>{OnboardingBehavior::close});
}

TEST_F(PersonalizedOnboardingTest, AZeroWidthGivesCardZeroAndMovesNoCard) {
    // In floating point 500 / 0 is infinity and -0.0 / 0 is not a number, and neither can be
    // converted to a card index. Both have to come out as card 0.
    EXPECT_EQ(OnboardingPager::index(500, 0), 0);
    EXPECT_EQ(OnboardingPager::index(-0.0, 0), 0);
    // The ordinary case beside them: 780 / 390 = 2, the third card.
    EXPECT_EQ(OnboardingPager::index(780, 390), 2);
    ATTrackingManager::setTrackingAuthorizationStatus(Status::authorized);
    const auto view = make<OnboardingPersonalizedView>();
    window->addSubview(view);
    // The view is in the window but has no size, so the pager has to work out its card from an
    // offset of 300 over a width of 0.
    view->setFrame(CGRect::zero());
    view->configure(false, false);
    view->collectionView()->setContentOffset({300, 0}, false);
    std::vector<OnboardingBehavior> asked;
    view->continueBehavior()
        .subscribe([&](const OnboardingBehavior& b) { asked.push_back(b); })
        .disposed(bag);
    // Feeds the subject instead of tapping, because a button in a view without size offers no area
    // to touch.
    view->showNextStepTapped.onNext({});
    advance(1);
    // Card 0 is not the last of the four, so the step must not be taken for a close.
    EXPECT_TRUE(asked.empty()) << "card 0 of 4 pages on";
    // The call only has to come back with a width of zero. The check after it confirms that the
    // second card was not reported as shown.
    OnboardingPager::applyCardMotion(*view->collectionView(), 0);
    EXPECT_EQ(events("onb_find_out_more_shown"), 0);
}

TEST_F(PersonalizedOnboardingTest, TheTrackingWaitOnTheFirstCardPushesTheStepsOnceForTwoTaps) {
    // Leaves the tracking question open, which is what puts a wait between the tap and the push.
    ATTrackingManager::setTrackingAuthorizationStatus(Status::notDetermined);
    const auto screen = make<OnboardingPersonalizedViewController>();
    screen->setViewModel(Foundation::makeShared<OnboardingPersonalizedViewModel>(
        settings(true, true), std::nullopt));
    screen->bind();
    const auto navigation = make<UINavigationController>(screen);
    window->setRootViewController(navigation);
    advance(1);
    // The welcome card is first here, so swiping is locked and the tap is the way on.
    EXPECT_FALSE(screen->rootView()->collectionView()->isScrollEnabled());
    // Both taps arrive before any time has passed, so the second one comes while the first is
    // still waiting. Two pushes would leave three controllers on the stack instead of two.
    screen->rootView()->showNextStepTapped.onNext({});
    screen->rootView()->showNextStepTapped.onNext({});
    advance(1);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->topViewController(), screen->personalizationViewController);
    // A later tap, after the push is complete, must not push the same controller again.
    screen->rootView()->showNextStepTapped.onNext({});
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "already on the stack";
    EXPECT_EQ(events("onb_personalization"), 1);
    std::vector<OnboardingBehavior> behaviors;
    screen->viewModel()
        ->continueButtonTapped.asObservable()
        .subscribe([&](const OnboardingBehavior& b) { behaviors.push_back(b); })
        .disposed(bag);
    // Ends the loading step directly through its subject instead of walking through all the steps.
    // The completion must travel from the step host through the screen to the view model and
    // arrive there as one close.
    screen->personalizationViewController->rootView()->progressView->completedSubject.onNext({});
    EXPECT_EQ(behaviors, std::vector<OnboardingBehavior>{OnboardingBehavior::close});
}

TEST_F(PersonalizedOnboardingTest, TheHostWalksTheStepsUnderItsBarAndStopsAtTheLoadingStep) {
    const auto view = host();
    const auto dark = *UIColor::named("primary_medium_gray");
    const auto& steps = view->steps();
    // The step on show is looked up as the first subview of the container, so this check is only
    // meaningful after the change of step has had its time.
    EXPECT_EQ(view->stepContainer->subviews().front(), steps[0]);
    // The intro has the bar transparent, though its first segment is already dark for the step
    // that follows.
    EXPECT_NEAR(view->stackView->alpha(), 0, 1e-9);
    EXPECT_EQ(segmentColour(*view, 0), dark);
    EXPECT_EQ(view->continueButton->currentTitle(), "Continue");
    // The cast is not checked at run time, so it depends on the intro being the first entry in the
    // list of steps. The cast to the weight step further down depends on index 4 in the same way.
    const auto intro = std::static_pointer_cast<Host::MainView>(steps[0]);
    // A rate of 0 means that an AVPlayer is paused, and any other value that it plays.
    EXPECT_NE(intro->videoPlayer->rate(), 0) << "the intro plays from its first draw";
    tap(*view);
    EXPECT_EQ(intro->videoPlayer->rate(), 0) << "the first tap pauses the intro";
    EXPECT_EQ(view->stepContainer->subviews().front(), steps[1]);
    EXPECT_NEAR(view->stackView->alpha(), 1, 1e-9);
    // Three more taps lead from step 1 to step 4, the weight, where the four segments are dark.
    for (int i = 0; i < 3; ++i)
        tap(*view);
    EXPECT_EQ(view->stepContainer->subviews().front(), steps[4]);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(segmentColour(*view, i), dark) << "segment " << i;
    for (const char* name : {"onb_gender", "onb_age", "onb_height"})
        EXPECT_EQ(events(name), 1) << name;
    // The drawn bar: the last segment dark; the weight wheel's selected row in the near-black.
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "personalization-weight.png", 2);
    // Drawn at scale 1, so a point in window coordinates is also the pixel to read. Converting to
    // a null view gives those window coordinates.
    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_NE(picture, nullptr);
    const auto lastSegment = view->stackView->arrangedSubviews().back();
    const auto segmentCentre = lastSegment->convert(
        CGPoint{lastSegment->bounds().midX(), lastSegment->bounds().midY()}, nullptr);
    EXPECT_TRUE(pixelIs(*picture, segmentCentre, *UIColor::named("primary_medium_gray")));
    const auto weight = std::static_pointer_cast<Host::WeightView>(steps[4]);
    const auto wheel = weight->weightView;
    // Aims 40 points left of the wheel's centre, where the number is drawn, since the unit has a
    // column of its own.
    const auto rowCentre =
        wheel->convert(CGPoint{wheel->bounds().midX() - 40, wheel->bounds().midY()}, nullptr);
    bool darkText = false;
    // Digits are thin strokes with gaps, so a single point could miss them. The scan tries 41
    // points along the row's middle, from 60 to 20 points left of the centre, and stops at the
    // first dark one.
    for (int dx = -20; dx <= 20 && !darkText; ++dx) {
        const auto pixel = picture->pixelColor({rowCentre.x + dx, rowCentre.y});
        darkText = pixel && pixel->red() < 0.3 && pixel->green() < 0.3;
    }
    EXPECT_TRUE(darkText) << "the selected weight drawn in the near-black";
    tap(*view);
    EXPECT_EQ(view->stepContainer->subviews().front(), view->progressView);
    EXPECT_NEAR(view->stackView->alpha(), 0, 1e-9);
    // On the loading step the button is transparent, as this step ends by itself.
    EXPECT_NEAR(view->continueButton->alpha(), 0, 1e-9);
    EXPECT_EQ(events("onb_weight"), 1);
    EXPECT_EQ(events("onb_loading"), 1);
    // The action still reaches the hidden button's targets. The step must stay at 5, the last of 0
    // to 5, and the loading event must not be sent again.
    tap(*view);
    EXPECT_EQ(view->currentStep, 5);
    EXPECT_EQ(events("onb_loading"), 1) << "no second loading";
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "personalization-loading.png", 2);
}

TEST_F(PersonalizedOnboardingTest, TheLoadingStepEndsOnceAlsoWithoutItsAnimationFile) {
    struct Case {
        const char* name;
        bool withFile;
        bool interrupt;
        int completions;
    };
    // An interrupted animation must not count as finished, whereas a missing file must still
    // complete, or the user would stay on the loading step with no way on.
    const Case cases[] = {{"played to its end", true, false, 1},
                          {"interrupted", true, true, 0},
                          {"no file", false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relaunchOn(UIDeviceProfile::iPhone13Pro());
        // The file has to be taken away before the view is made, so that the view never finds it.
        if (!c.withFile) TestPaths::useResourcesWithout({"Onboarding_personalization.json"});
        const auto loading = make<Host::ProgressView>();
        int completions = 0;
        loading->completedSubject.asObservable()
            .subscribe([&](const std::monostate&) { ++completions; })
            .disposed(bag);
        show(loading);
        window->layoutIfNeeded();
        advance(0.5);
        // Half a second in, the animation is still running, so this stops it midway.
        if (c.interrupt) loading->loadingView->stop();
        advance(3);
        // Forces another draw after the end. A view that started over on each draw would complete
        // a second time during the next three seconds.
        loading->setNeedsDisplay();
        window->layoutIfNeeded();
        advance(3);
        EXPECT_EQ(completions, c.completions);
        loading->removeFromSuperview();
        // The callback refers to this round's counter, so it has to go before the counter leaves
        // scope.
        bag = Rx::DisposeBag();
    }
}

TEST_F(PersonalizedOnboardingTest, OnlyTheLastTappedGenderRowIsChosenAndItsEventGoesOnce) {
    const auto gender = make<Host::GenderView>();
    show(gender);
    window->layoutIfNeeded();
    EXPECT_TRUE(gender->maleItemView->isSelected());
    // Two taps in a row move the choice from male to other and then to female. The first row and
    // the one in between must both lose their mark.
    UIInput::tap(gender->otherItemView);
    UIInput::tap(gender->femaleItemView);
    EXPECT_EQ(gender->selectedGender, "female");
    EXPECT_FALSE(gender->maleItemView->isSelected());
    EXPECT_TRUE(gender->femaleItemView->isSelected());
    EXPECT_FALSE(gender->otherItemView->isSelected());
    EXPECT_FALSE(gender->femaleItemView->selectorImageView->isHidden());
    EXPECT_TRUE(gender->otherItemView->selectorImageView->isHidden());
    EXPECT_EQ(gender->otherItemView->titleLabel->textColor(),
              *UIColor::named("primary_medium_gray"));
    const auto picture = UIViewRendering::image(*window, 1);
    ASSERT_NE(picture, nullptr);
    const auto dot = gender->femaleItemView->selectorImageView;
    const auto centre = dot->convert(CGPoint{dot->bounds().midX(), dot->bounds().midY()}, nullptr);
    // Reads the drawn dot as well, because a selector that is not hidden could still be drawn in
    // the wrong colour or be covered.
    EXPECT_TRUE(pixelIs(*picture, centre, *UIColor::named("primary_medium_black")))
        << "the chosen row's dot";
    const auto empty = gender->otherItemView->selectorImageView;
    // The same spot in an unchosen row. Its selector is hidden, so a light pixel there shows the
    // background coming through.
    const auto hollow =
        empty->convert(CGPoint{empty->bounds().midX(), empty->bounds().midY()}, nullptr);
    const auto background = picture->pixelColor(hollow);
    ASSERT_TRUE(background);
    EXPECT_GT(background->red(), 0.8) << "no dot on the others";
    // The row leaves the window twice, with a second showing in between, and the event may still
    // be logged only once.
    gender->removeFromSuperview();
    show(gender);
    gender->removeFromSuperview();
    EXPECT_EQ(events("onb_gender"), 1);
}

TEST_F(PersonalizedOnboardingTest, TheWheelsAre240WideAndTheirHeightFollowsTheScreen) {
    struct Case {
        const char* name;
        UIDeviceProfile profile;
        CGFloat height;
    };
    // One device for each size class, giving the three wheel heights 160, 180 and 200.
    const Case cases[] = {{"tablet (compact)", UIDeviceProfile::iPad9(), 160},
                          {"iPhone SE (medium)", UIDeviceProfile::iPhoneSE2(), 180},
                          {"notch (large)", UIDeviceProfile::iPhone13Pro(), 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The height depends on the device, so the profile has to be in place before the wheel is
        // made.
        relaunchOn(c.profile);
        const auto age = make<Host::AgeView>();
        show(age);
        window->layoutIfNeeded();
        EXPECT_EQ(age->ageView->frame().size, (CGSize{240, c.height}));
        const auto content = age->pickerContent->bounds();
        // Only the tallest wheel is moved, 10 points above the middle of its content. The two
        // lower ones are centred exactly.
        const CGFloat offset = c.height == 200 ? -10 : 0;
        EXPECT_NEAR(age->ageView->center().y, content.midY() + offset, 1e-6);
        EXPECT_EQ(age->ageView->pickerView->title(age->ageView->pickerView->selectedRow(0), 0),
                  "30");
        age->removeFromSuperview();
    }
}

TEST_F(PersonalizedOnboardingTest, TheAgeWheelGivesThePickedAge) {
    const auto age = make<Host::AgeView>();
    show(age);
    window->layoutIfNeeded();
    EXPECT_EQ(age->selectedAge, 30);
    // Rows count from 13, so an age is its row plus 13: row 112 is 125, row 0 is 13, and the
    // starting age of 30 is row 17.
    age->ageView->pickerView->pick(112, 0);
    EXPECT_EQ(age->selectedAge, 125);
    age->ageView->pickerView->pick(0, 0);
    EXPECT_EQ(age->selectedAge, 13);
}

TEST_F(PersonalizedOnboardingTest, TheHeightKeepsFeetAndMovesTheColumnsOnAUnitSwitch) {
    const auto height = make<Host::HeightView>();
    show(height);
    window->layoutIfNeeded();
    auto& wheel = *height->heightView->pickerView;
    // Reads the titles at the selected rows afresh on each call, so it shows the columns of
    // whichever unit is active.
    const auto shown = [&] {
        return std::pair{*wheel.title(wheel.selectedRow(0), 0),
                         *wheel.title(wheel.selectedRow(1), 1)};
    };
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"5", "7"}));
    // The value is held in feet: 5 ft 7 in is 5 + 7/12 = 5.5833.
    EXPECT_EQ(height->currentValue, "5.583333333333333");
    // Column 2 is the unit, with row 0 for feet and inches and row 1 for metric. The held 5.5833
    // ft is 170.18 cm, shown as 1 m 70.
    height->heightView->pickerView->pick(1, 2);
    EXPECT_EQ(height->unitSystem, UnitSystem::metric);
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"1", "70"}));
    EXPECT_EQ(height->currentValue, "5.583333333333333") << "a switch keeps the feet";
    // Centimetre rows start at 0, so row 75 makes 1 m 75, and 175 / 30.48 = 5.7415 ft. Choosing a
    // row replaces the held value, which a unit switch does not.
    height->heightView->pickerView->pick(75, 1);
    EXPECT_EQ(height->currentValue, "5.741469816272965");
    height->heightView->pickerView->pick(0, 2);
    // The fraction is cut, not rounded: 0.7415 ft is 8.9 inches and shows as 8.
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"5", "8"}));
    // The feet column starts at 3, so row 7 is 10 ft. With 11 inches that is about 332.7 cm, more
    // than the metric columns can show, and they stop at their last rows, 2 m 99.
    height->heightView->pickerView->pick(7, 0);
    height->heightView->pickerView->pick(11, 1);
    height->heightView->pickerView->pick(1, 2);
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"2", "99"})) << "10 ft 11 in";
    height->heightView->pickerView->pick(0, 0);
    height->heightView->pickerView->pick(0, 1);
    height->heightView->pickerView->pick(0, 2);
    // The lowest metric choice is 100 cm = 3.281 ft, and 0.281 ft is 3.4 inches, cut to 3.
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>{"3", "3"})) << "1 m 0 cm";
    // The first two texts are not numbers, and the third reads as one but is not finite. None can
    // be turned into rows, so the columns change their unit while the selected rows and the text
    // stay as they were.
    for (const char* text : {"", "abc", "inf"}) {
        SCOPED_TRACE(text);
        height->currentValue = text;
        const std::pair rows{wheel.selectedRow(0), wheel.selectedRow(1)};
        height->heightView->pickerView->pick(1, 2);
        EXPECT_EQ(wheel.numberOfRows(0), 2) << "the metric columns";
        EXPECT_EQ((std::pair{wheel.selectedRow(0), wheel.selectedRow(1)}), rows) << "no row moved";
        EXPECT_EQ(height->currentValue, text);
        // Goes back to feet, so the next text also starts from the imperial columns.
        height->heightView->pickerView->pick(0, 2);
    }
}

TEST_F(PersonalizedOnboardingTest, TheWeightConvertsOnAUnitSwitchAndComesBackToItsRow) {
    const auto weight = make<Host::WeightView>();
    show(weight);
    window->layoutIfNeeded();
    auto& wheel = *weight->weightView->pickerView;
    const auto shown = [&] { return *wheel.title(wheel.selectedRow(0), 0); };
    EXPECT_EQ(shown(), "140");
    EXPECT_EQ(weight->currentValue, "140");
    // 140 lb × 0.45359237 = 63.5029 kg. The wheel shows the whole part, 63, while the value keeps
    // its fraction.
    weight->weightView->pickerView->pick(1, 1);
    EXPECT_EQ(shown(), "63");
    EXPECT_EQ(weight->currentValue, "63.502931800000006");
    // The kilogram rows start at 23, so row 57 is 80. In pounds that is 176.37, shown as 176.
    weight->weightView->pickerView->pick(57, 0);
    EXPECT_EQ(weight->currentValue, "80");
    weight->weightView->pickerView->pick(0, 1);
    EXPECT_EQ(shown(), "176");
    EXPECT_EQ(weight->currentValue, "176.36980974790205");
    // The pound rows start at 50, so row 100 is 150.
    weight->weightView->pickerView->pick(100, 0);
    EXPECT_EQ(weight->currentValue, "150");
    weight->weightView->pickerView->pick(1, 1);
    EXPECT_EQ(shown(), "68");
    // 150 lb is 68.04 kg. Converting back from the shown 68 would give 149.9 and land on the row
    // for 149, so the switch has to start from the unrounded value.
    weight->weightView->pickerView->pick(0, 1);
    EXPECT_EQ(shown(), "150") << "there and back lands on its own row";
    // The lowest pound row, 50 lb, is 22.7 kg, which lies below the first kilogram row. The wheel
    // stops at that row, 23, and switching back shows 50 again.
    weight->weightView->pickerView->pick(0, 0);
    weight->weightView->pickerView->pick(1, 1);
    EXPECT_EQ(shown(), "23") << "50 lb";
    weight->weightView->pickerView->pick(0, 1);
    EXPECT_EQ(shown(), "50") << "23 kg";
    // The event is counted after the view has left the window, and all the unit switches before it
    // must not have added more.
    weight->removeFromSuperview();
    EXPECT_EQ(events("onb_weight"), 1);
}

TEST_F(PersonalizedOnboardingTest, TheWelcomeBadgeReadsInCapitals) {
    const auto badge = make<OnboardingPersonalizedViewWelcomeCellAchivementView>();
    EXPECT_EQ(badge->firstLabel->text(), "We helped over");
    // Compares the label's own text, so the capitals must be in the string itself and not only in
    // how it is drawn.
    EXPECT_EQ(badge->secondLabel->text(), "10M PEOPLE");
    EXPECT_EQ(badge->thirdLabel->text(), "achieve their health goals");
}

} // namespace personalized_onboarding_test
