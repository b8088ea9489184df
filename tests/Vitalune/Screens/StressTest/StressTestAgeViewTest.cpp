// The stress test's age step: the given age preselected on the wheel, "Continue" taking touches
// only for ages 13…80 (dimmed, with the note shown, otherwise), and a tap handing on the selected
// row's age.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestView+AgeView.hpp"

#include "StressTestWindowTest.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "Foundation/RunLoop.hpp"

#include <vector>

namespace {

// Feeds ages to the stress test's age view, through configure() or as a wheel row through
// updateAgeValidity(), and reads back the selected row, the button and the note. Row and age
// differ by 13, the wheel's first age, so age 40 sits in row 27. The fixture builds a new view in
// its window for each test and releases it before the base class tears the window down.
class StressTestAgeViewTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        view = make<StressTestAgeView>();
        show(view);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        view.reset();
        StressTestWindowTest::TearDown();
    }

    std::shared_ptr<StressTestAgeView> view;
};

TEST_F(StressTestAgeViewTest, TheWheelHoldsTheAgesFrom13To125) {
    const auto& items = view->pickerView->items;
    // Both ends count: 125 - 13 + 1 = 113 rows.
    ASSERT_EQ(items.size(), 113u);
    EXPECT_EQ(items.front(), "13");
    EXPECT_EQ(items.back(), "125");
}

TEST_F(StressTestAgeViewTest, AValidAgeIsPreselectedAndHandedOnByContinue) {
    std::vector<std::int64_t> chosen;
    const auto subscription = view->selectedAge().subscribe(
        [&chosen](const std::int64_t& age) { chosen.push_back(age); });
    view->configure(40);
    EXPECT_EQ(view->pickerView->pickerView->selectedRow(0), 27);
    EXPECT_TRUE(view->continueButton->isUserInteractionEnabled());
    // Read without advancing time, so configure() has to set the opacities at once rather than
    // fade them.
    EXPECT_DOUBLE_EQ(view->continueButton->alpha(), 1);
    EXPECT_DOUBLE_EQ(view->errorLabel->alpha(), 0);
    view->continueButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(chosen, std::vector<std::int64_t>{40});
    subscription.dispose();
}

TEST_F(StressTestAgeViewTest, AgesPast80DimContinueAndShowTheNote) {
    for (const std::int64_t age : {81, 125}) {
        SCOPED_TRACE(age);
        view->configure(age);
        EXPECT_EQ(view->pickerView->pickerView->selectedRow(0), age - 13);
        EXPECT_FALSE(view->continueButton->isUserInteractionEnabled());
        EXPECT_DOUBLE_EQ(view->continueButton->alpha(), 0.3);
        EXPECT_DOUBLE_EQ(view->errorLabel->alpha(), 1);
    }
    // The limits 80 and 13 are themselves valid; coming from 125, this also checks that the button
    // is switched on again.
    view->configure(80);
    EXPECT_TRUE(view->continueButton->isUserInteractionEnabled());
    view->configure(13);
    EXPECT_TRUE(view->continueButton->isUserInteractionEnabled());
}

TEST_F(StressTestAgeViewTest, AnAgeOffTheWheelShowsItsFirstRowWithContinueOff) {
    for (const std::int64_t age : {5, 130}) {
        SCOPED_TRACE(age);
        // Starts from a valid age in row 27 with the button on, so that row 0 and the disabled
        // button must come from the second call.
        view->configure(40);
        view->configure(age);
        EXPECT_EQ(view->pickerView->pickerView->selectedRow(0), 0) << "the wheel shows 13";
        // Row 0 reads 13, a valid age, yet the button stays off: validity follows the age passed
        // in, not the row shown.
        EXPECT_FALSE(view->continueButton->isUserInteractionEnabled());
        EXPECT_DOUBLE_EQ(view->continueButton->alpha(), 0.3);
    }
}

TEST_F(StressTestAgeViewTest, ANewRowTurnsTouchesAtOnceAndFadesOver0Point2Seconds) {
    view->configure(40);
    // Takes a row, not an age: 90 - 13 = 77.
    view->updateAgeValidity(90 - 13);
    EXPECT_FALSE(view->continueButton->isUserInteractionEnabled());
    // Longer than the 0.2 s fade, so the final opacities are reached; touches were already checked
    // before any time passed.
    Foundation::RunLoop::main().advance(0.3);
    EXPECT_NEAR(view->continueButton->alpha(), 0.3, 1e-9);
    EXPECT_NEAR(view->errorLabel->alpha(), 1, 1e-9);
    view->updateAgeValidity(30 - 13);
    EXPECT_TRUE(view->continueButton->isUserInteractionEnabled());
}

} // namespace
