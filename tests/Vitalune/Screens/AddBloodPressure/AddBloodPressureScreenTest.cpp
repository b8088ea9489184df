// The blood-pressure entry screen: the keyboard raises the bottom of its safe area by its overlap
// and gives it back when it hides, and one screen saves (and closes) once however often save is
// tapped.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewController.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UITextInput.hpp"

namespace add_blood_pressure_screen_test {

class AddBloodPressureScreenTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        model = Foundation::makeShared<AddBloodPressureViewModel>(
            Foundation::Date::now(), nullptr, nullptr, AddBloodPressureSpot::fromBloodPressure);
        screen = make<AddBloodPressureViewController>();
        screen->setViewModel(model);
        screen->bind();
        window->setRootViewController(screen);
        advance(1);
        show();
    }
    void TearDown() override {
        bag = Rx::DisposeBag();
        screen.reset();
        ToolkitViewTest::TearDown();
    }

    std::shared_ptr<AddBloodPressureViewModel> model;
    std::shared_ptr<AddBloodPressureViewController> screen;
    Rx::DisposeBag bag;
};

TEST_F(AddBloodPressureScreenTest, TheSaveButtonRidesAboveTheKeyboardAndComesBack) {
    const auto root = screen->rootView();
    ASSERT_TRUE(root->systolicTextField->isFirstResponder()) << "focused on appearing";
    advance(1);
    show();
    EXPECT_GT(screen->additionalSafeAreaInsets().bottom, 0) << "the keyboard's overlap";
    const auto button = root->saveButton->convert(root->saveButton->bounds(), nullptr);
    EXPECT_NEAR(button.maxY(), window->bounds().size.height - UIKeyboard::height() - 20, 0.5);

    (void)endEditing(*root, true);
    advance(1);
    show();
    EXPECT_EQ(screen->additionalSafeAreaInsets().bottom, 0);

    // The button moves on the keyboard's own timing: a keyboard that slides in over 0.4 s on the
    // ease-out curve (curve 2) moves it over 0.4 s on that curve.
    auto info = UIKeyboard::userInfo(UIKeyboard::hiddenFrame(), UIKeyboard::shownFrame());
    info[UIKeyboard::animationDurationUserInfoKey] = 0.4;
    info[UIKeyboard::animationCurveUserInfoKey] = 2;
    Foundation::NotificationCenter::defaultCenter()->post(UIKeyboard::willShowNotification, nullptr,
                                                         info);
    const auto move = root->saveButton->layer()->animation("position");
    ASSERT_TRUE(move) << "the button's move is animated";
    EXPECT_DOUBLE_EQ(move->duration(), 0.4);
    EXPECT_EQ(move->timingFunction(), CAMediaTimingFunction(CAMediaTimingFunctionName::easeOut));
    advance(1);
    EXPECT_NEAR(screen->additionalSafeAreaInsets().bottom,
                UIKeyboard::height() - window->safeAreaInsets().bottom, 0.5);
}

TEST_F(AddBloodPressureScreenTest, ASecondSaveTapStoresNothingMore) {
    int saved = 0;
    int closes = 0;
    model->savedSubject.asObservable().subscribe([&](std::monostate) { ++saved; }).disposed(bag);
    model->closeSubject.asObservable().subscribe([&](std::monostate) { ++closes; }).disposed(bag);
    const auto root = screen->rootView();
    UIInput::type(root->systolicTextField, "120");
    advance(0.1);
    UIInput::type(root->diastolicTextField, "80");
    advance(1); // the keyboard's move of the button is over
    show();
    UIInput::tap(root->saveButton);
    // The button's press animation keeps a second finger off it; a second activation that comes
    // anyway stores nothing more.
    root->saveButton->sendActions(UIControlEvents::touchUpInside);
    run();
    EXPECT_EQ(closes, 1) << "one save, one close";
    EXPECT_EQ(saved, 0) << "without a store nothing was written, so nothing is signalled";
}

} // namespace add_blood_pressure_screen_test
