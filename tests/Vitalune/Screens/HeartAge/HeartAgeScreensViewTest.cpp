// The heart-age screens' views: the measurements-left boxes and text, the heart-score help rows
// with their wrapping link, and the tutorial's panel offset by device and its blur.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Support/TestPaths.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace {

using DashboardView::PanelText::localized;

// The ids run from "0" upwards so that the items differ; the other fields keep their defaults. The
// count must not be negative, as it is cast to an unsigned size.
std::vector<HealthVariability> measurements(int count) {
    std::vector<HealthVariability> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)].id = std::to_string(i);
    return items;
}

UIColor heartAgeColor(const char* name) {
    return *UIColor::named(name);
}

// Takes its window and the place, run and show steps from the shared fixture. The test of the
// panel's offset stays outside it, because it launches a process of its own for each device.
class HeartAgeScreensViewTest : public ToolkitViewTest {};

// The number shown is required minus taken, never below zero: 3 and 2 give "1", while 3 and 4 give
// "0" and not "-1". The plural text starts at two; both one and zero use the singular key.
TEST_F(HeartAgeScreensViewTest, TheMeasurementBoxesLightTheTakenOnesAndTheTextCountsTheRest) {
    struct Case {
        const char* name;
        int required, taken;
        const char* key;
        std::string remaining;
    };
    const Case cases[] = {
        {"three required, none taken", 3, 0, "heart_score_take_more_measurements", "3"},
        {"three required, two taken", 3, 2, "heart_score_take_more_measurement", "1"},
        {"five required, three taken", 5, 3, "heart_score_take_more_measurements", "2"},
        {"a count below one", 0, 1, "heart_score_take_more_measurement", "0"},
        {"more taken than required", 3, 4, "heart_score_take_more_measurement", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = make<HeartAgeLeftMeasurementsView>();
        view->configure(c.required, measurements(c.taken));
        const auto boxes = view->measurementsStackView->arrangedSubviews();
        // The row has as many boxes as measurements are required, however many were taken. Zero
        // required gives an empty row, and the loop below is skipped.
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(std::max(c.required, 0)));
        for (int i = 0; i < c.required; ++i) {
            SCOPED_TRACE(i + 1);
            const auto box =
                std::dynamic_pointer_cast<TitleDescriptionView>(boxes[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(box);
            // Boxes light from the left: with three required and two taken, 1 and 2 are red and 3
            // is grey. With four taken all three are red and no fourth appears.
            const bool taken = i < c.taken;
            EXPECT_EQ(box->titleLabel->text(), std::to_string(i + 1));
            EXPECT_EQ(*box->backgroundColor(),
                      heartAgeColor(taken ? "secondary_red" : "secondary_bg_gray"));
            EXPECT_EQ(box->titleLabel->textColor(),
                      taken ? UIColor::whiteColor() : heartAgeColor("primary_medium_gray"));
            EXPECT_TRUE(box->descriptionLabel->isHidden());
        }
        auto expected = localized(c.key);
        // The 8 is the length of "{number}". The translated text has to contain that placeholder,
        // because find would otherwise return npos and replace would throw.
        expected.replace(expected.find("{number}"), 8, c.remaining);
        EXPECT_EQ(view->measurementTitleLabel->text(), expected);
    }
}

TEST_F(HeartAgeScreensViewTest, TheMeasurementsLeftScreenLaysOutItsRowUnderTheHeart) {
    const auto view = make<HeartAgeLeftMeasurementsView>();
    // Two of three taken puts both colours in one picture: the first box is red and the last grey,
    // which the pixel checks below rely on.
    view->configure(3, measurements(2));
    place(view, window->bounds());
    run();
    show();
    const auto row =
        view->measurementsStackView->convert(view->measurementsStackView->bounds(), view.get());
    // Sizes are designed for a 375 wide screen and scaled to this one: 390 / 375 = 1.04, so the
    // row is 266.24 wide and 35.36 high.
    const CGFloat w = 390.0 / 375;
    EXPECT_NEAR(row.width(), 256 * w, 0.5);
    EXPECT_NEAR(row.height(), 34 * w, 0.5);
    EXPECT_NEAR(row.midX(), 195, 0.5);
    EXPECT_TRUE(view->heartAnimationImageView->isAnimating());
    EXPECT_EQ(view->heartAnimationImageView->animationImages().size(), 23U);
    const auto picture = UIViewRendering::image(*view, 1);
    // The rectangle just carries the box's top left corner into the view's coordinates. Its 20 by
    // 20 size plays no part, since only minX and minY are read.
    const auto firstBox = view->measurementsStackView->arrangedSubviews().front()->convert(
        CGRect{0, 0, 20, 20}, view.get());
    const auto lastBox = view->measurementsStackView->arrangedSubviews().back()->convert(
        CGRect{0, 0, 20, 20}, view.get());
    EXPECT_TRUE(
        pixelIs(*picture, {firstBox.minX() + 4, firstBox.minY() + 6}, heartAgeColor("secondary_red")));
    EXPECT_TRUE(
        pixelIs(*picture, {lastBox.minX() + 4, lastBox.minY() + 6}, heartAgeColor("secondary_bg_gray")));
    UIViewRendering::writePNG(*window, TestPaths::picture("HeartAgeLeftMeasurements.png"), 2);
}

TEST_F(HeartAgeScreensViewTest, TheHelpListsTheLevelsFromExcellentDownWithTheirRangesAndColours) {
    const auto view = make<HeartScoreHelpView>();
    const auto rows = view->heartScoreLevelStackView->arrangedSubviews();
    ASSERT_EQ(rows.size(), 4U);
    struct Row {
        std::string title, range;
        const char* text;
        UIColor color, badge;
    };
    // The rows run from the best level down. Neighbouring ranges share their limit, so 80 and 60
    // and 40 are each printed twice. Excellent and good have the same badge colour and differ in
    // the colour of their text.
    const Row expected[] = {
        {localized("bpm_state_excellent"), "(80 - " + localized("heart_score_above") + ")",
         "heart_score_excellent_level_description", heartAgeColor("secondary_green"),
         heartAgeColor("secondary_light_green")},
        {localized("energy_good"), "(60 - 80)", "heart_score_good_level_description",
         *UIColor::make("#94BD3B"), heartAgeColor("secondary_light_green")},
        {localized("heart_score_borderline"), "(40 - 60)",
         "heart_score_borderline_level_description", heartAgeColor("secondary_orange"),
         *UIColor::make("#FAF3E5")},
        {Foundation::capitalized(localized("hrv_veryLow")), "(0 - 40)",
         "heart_score_very_low_level_description", heartAgeColor("secondary_red"),
         heartAgeColor("secondary_light_red")},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].range);
        const auto row =
            std::dynamic_pointer_cast<HeartScoreHelpView::HeartScoreLevelView>(rows[i]);
        // Each arranged view has to be a level row; the assertion stops the test before a null one
        // is read.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleView->titleLabel->text(), expected[i].title);
        EXPECT_EQ(row->rangeLabel->text(), expected[i].range);
        EXPECT_EQ(row->descriptionLabel->text(), localized(expected[i].text));
        EXPECT_EQ(row->titleView->titleLabel->textColor(), expected[i].color);
        EXPECT_EQ(*row->titleView->backgroundColor(), expected[i].badge);
    }
    // Guards the capitalising check: if the source text already read "Very Low", the title would
    // match without any capitalising having taken place.
    EXPECT_EQ(localized("hrv_veryLow"), "Very low") << "the capitalising shows on our text";
    EXPECT_EQ(expected[3].title, "Very Low");
}

TEST_F(HeartAgeScreensViewTest, ALongGuidelineTitleWrapsAndTheContentEndsBelowIt) {
    const auto view = make<HeartScoreHelpView>();
    // Three unbroken runs of 30 letters leave the two spaces as the natural places to wrap, which
    // gives one run to a line.
    view->sourceLinkButton->setTitle(std::string(30, 'x') + " " + std::string(30, 'y') + " " +
                                     std::string(30, 'z'));
    place(view, window->bounds());
    run();
    show();
    const auto title = view->sourceLinkButton->titleLabel();
    // Two lines of 18 points would come to 36 at most, so a greater height means a third line.
    EXPECT_GT(title->frame().height(), 2 * 18.0) << "three lines";
    // The button has to grow with its wrapped title. If it kept the height of one line, the text
    // would run out over its edge and the content would end too early.
    EXPECT_NEAR(view->sourceLinkButton->bounds().height(), title->frame().height(), 0.5);
    EXPECT_NEAR(title->frame().minX(), 0, 0.5) << "from the top left";
    EXPECT_NEAR(view->scrollView->contentSize().height, view->scrollContentView->frame().height(),
                0.5);
    // The link is the last thing in the content, so its bottom edge, converted to the content's
    // coordinates, is where the content ends. Together with the check above, this lets a long
    // title be scrolled fully into view.
    EXPECT_NEAR(view->sourceLinkButton
                    ->convert(view->sourceLinkButton->bounds(), view->scrollContentView.get())
                    .maxY(),
                view->scrollContentView->bounds().height(), 0.5);
    EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{16, 16, 38, 16}));
}

TEST_F(HeartAgeScreensViewTest, TheHelpScreenRendersItsRows) {
    const auto view = make<HeartScoreHelpView>();
    place(view, window->bounds());
    run();
    show();
    const auto picture = UIViewRendering::image(*view, 1);
    const auto rows = view->heartScoreLevelStackView->arrangedSubviews();
    // The third row, index 2, is the borderline level, whose badge colour differs from those of
    // the other three.
    const auto badge = std::dynamic_pointer_cast<HeartScoreHelpView::HeartScoreLevelView>(rows[2])
                           ->titleView->convert(CGRect{0, 0, 4, 4}, view.get());
    EXPECT_TRUE(pixelIs(*picture, {badge.minX() + 3, badge.minY() + 3}, *UIColor::make("#FAF3E5")))
        << "the borderline badge";
    UIViewRendering::writePNG(*window, TestPaths::picture("HeartScoreHelp.png"), 2);
}

TEST(HeartAgeTutorialViewTest, ThePanelStandsFifteenPointsHigherOnHomeButtonPhonesAndTablets) {
    struct Case {
        const char* name;
        const char* machine;
        UIUserInterfaceIdiom idiom;
        CGFloat offset;
    };
    // The home button alone does not decide it: the iPhone 8 Plus has one and still gets 0, like
    // the iPhone 11. The iPad gets -15 with the smaller phones.
    const Case cases[] = {
        {"iPhone 8", "iPhone10,1", UIUserInterfaceIdiom::phone, -15},
        {"iPhone SE (2nd generation)", "iPhone12,8", UIUserInterfaceIdiom::phone, -15},
        {"iPhone 8 Plus", "iPhone10,2", UIUserInterfaceIdiom::phone, 0},
        {"iPhone 11", "iPhone12,1", UIUserInterfaceIdiom::phone, 0},
        {"an iPad", "iPad7,11", UIUserInterfaceIdiom::pad, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::ProcessOptions options;
        // The identifier goes both into the launch options and into the device's profile, so the
        // process and UIDevice agree on the machine whichever of them is asked.
        options.machineIdentifier = c.machine;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        UIDeviceProfile profile;
        profile.machineIdentifier = c.machine;
        profile.idiom = c.idiom;
        UIDevice::current()->setProfile(profile);
        EXPECT_EQ(HeartAgeTutorialView::panelTopOffset(), c.offset);
        // The same window size serves every device, so the cases differ in their machine, idiom
        // and insets and not in the room for the layout.
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto view = make<HeartAgeTutorialView>();
        view->setFrame(window->bounds());
        window->addSubview(view);
        window->layoutAndDisplayIfNeeded();
        // The offset counts from the safe area, not from the window's top: with an inset of 20 and
        // an offset of -15 the panel starts at 5.
        EXPECT_NEAR(view->heartHealthView->frame().minY(), view->safeAreaInsets().top + c.offset,
                    0.01);
        Foundation::Process::terminate();
    }
}

TEST_F(HeartAgeScreensViewTest, TheTutorialShowsThePanelOverADarkBlurWithTheBubbleBelow) {
    const auto view = make<HeartAgeTutorialView>();
    const auto& blur = view->visualEffectView->effect();
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->colorTint, UIColor::blackColor());
    EXPECT_EQ(blur->colorTintAlpha, 0.9);
    EXPECT_EQ(blur->blurRadius, 10);
    EXPECT_EQ(blur->scale, 1);
    EXPECT_FALSE(view->heartHealthView->isUserInteractionEnabled());
    EXPECT_TRUE(view->heartHealthView->titleLabel->isHidden());
    // The panel gets a result to show before the layout, so that the picture has real content
    // behind the blur.
    view->heartHealthView->showResult({62, 70});
    // White is the hardest ground for the darkness check at the end. Under black at 0.9 each
    // channel keeps about 0.1, so the three add up to about 0.3, half of the limit of 0.6.
    window->setBackgroundColor(UIColor::whiteColor());
    place(view, window->bounds());
    run();
    show();
    const auto bubble = view->contentView->frame();
    const auto button = view->nextButton->convert(view->nextButton->bounds(), view.get());
    EXPECT_NEAR(bubble.minX(), 15, 0.01);
    EXPECT_NEAR(bubble.maxX(), 390 - 15, 0.01);
    // The insets nest: the bubble ends at 390 - 15 = 375 and the button 15 further in, at 360.
    EXPECT_NEAR(button.maxX(), bubble.maxX() - 15, 0.01) << "at the bubble's right";
    EXPECT_NEAR(button.height(), 40, 0.01);
    // A minimum and not a fixed width, so a longer translation can widen the button. The 0.01
    // allows for rounding.
    EXPECT_GE(button.width(), 100 - 0.01);
    EXPECT_NEAR(bubble.maxY(), button.maxY() + 15, 0.01);
    EXPECT_NEAR(view->pickerImageView->frame().maxX(), 390 - 40, 0.01);
    const auto picture = UIViewRendering::image(*view, 1);
    EXPECT_TRUE(pixelIs(*picture, {bubble.minX() + 5, bubble.maxY() - 5},
                        heartAgeColor("secondary_medium_orange")));
    EXPECT_TRUE(pixelIs(*picture, {button.midX(), button.minY() + 3}, heartAgeColor("secondary_orange")));
    // Sampled 40 points below the bubble, where the blurred ground shows and not the bubble's own
    // colour.
    const auto below = picture->pixelColor({195, bubble.maxY() + 40});
    ASSERT_TRUE(below);
    EXPECT_LT(below->red() + below->green() + below->blue(), 0.6) << "dark under the blur";
    UIViewRendering::writePNG(*window, TestPaths::picture("HeartAgeTutorial.png"), 2);
}

// Checks by name the texts, images and colours these screens ask for, so that a renamed or dropped
// resource fails here with its name and not as an odd picture in another test.
TEST_F(HeartAgeScreensViewTest, TheScreensTextsAndImagesLoad) {
    expectKeysHaveTexts({"heart_score_what_is_your_score", "heart_score_need_several_measurements",
                         "heart_score_take_more_measurement", "heart_score_take_more_measurements",
                         "heart_score_metric_reflects", "heart_score_take_daily_to_higher_accuracy",
                         "heart_score_what_score_tells", "heart_risk_sources",
                         "heart_risk_cardiovascular_guideline", "heart_score_above",
                         "heart_score_very_low_level_description",
                         "heart_score_borderline_level_description",
                         "heart_score_good_level_description",
                         "heart_score_excellent_level_description", "common_words_continue"});
    expectImagesLoad({"HRVResult/Tutorial/img_picker", "NavigationItem/ico_close",
                      "Dashboard/HeartHealth/img_heart_score_background"});
    expectColoursLoad({"secondary_medium_orange", "secondary_orange", "secondary_light_green",
                       "secondary_light_red", "secondary_green", "primary_button_blue"});
}

} // namespace
