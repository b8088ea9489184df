// The symptom screen as the main screen opens it a second after a result has gone: each
// appearance stores its date and reports the spot, continue stores the ticks in order, close
// stores nothing, the spot
// comes on the router only after the screen has gone, and a profile that already holds
// symptoms gets no screen.

#include "MainHarness.hpp"

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewController.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "UIKit/UIButton.hpp"

#include <gtest/gtest.h>

namespace symptom_flow_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

// Holds one app per test together with what the router reported. A test calls start() first, since
// the other members read the app, then resultGone(), and then moves the clock past the one-second
// delay.
class SymptomFlowTest : public ::testing::Test {
protected:
    // The order matters: the app is launched, the profile is given its symptoms, and the
    // subscription is in place before a test can report a result as gone.
    void start(const std::vector<std::string>& storedSymptoms) {
        MainOptions options = main_harness::withoutStartupMeasurement();
        options.organic["is_symptoms_measure"] = true;
        app = std::make_unique<MainApp>(options);
        auto& container = app->app->dependencies();
        // Works on a copy of the stored profile and changes nothing but the symptoms, so a user
        // must already be stored after launch.
        VitaluneUser user(*container.userService->storedUserObject());
        user.symptoms = storedSymptoms;
        ASSERT_TRUE(container.userService->save(user));
        container._router().observers.symptoms.disappearedSubject.asObservable()
            .subscribe([this](const SymptomSpot& spot) { spots.push_back(spot); })
            .disposed(bag);
        MainApp::settle();
    }
    void TearDown() override {
        // Emptying the bag first ends the subscription, whose callback writes to this fixture,
        // while the router it listens to still exists. The app goes after that.
        bag = Rx::DisposeBag();
        app.reset();
    }
    // A result screen has just gone.
    void resultGone() {
        // Publishes the event on the router directly, so no measurement has to be run to bring the
        // screen up.
        app->router().observers.result.disappearedSubject.onNext({});
        MainApp::settle();
    }
    // Null whenever another screen is on top, which is how the tests check for absence. The tap
    // helper uses the result unchecked, so the screen must be up when it is called.
    static std::shared_ptr<SymptomViewController> screen() {
        return std::dynamic_pointer_cast<SymptomViewController>(MainApp::top());
    }
    static void tap(SymptomElement element) {
        UIInput::tap(screen()->rootView()->itemView(element)->button);
    }
    // No value means that no user is stored, while an empty list means a user without symptoms.
    // The tests compare with the empty list, so a lost profile would fail them.
    std::optional<std::vector<std::string>> storedSymptoms() const {
        const auto stored = app->app->dependencies().userService->storedUserObject();
        if (!stored) return std::nullopt;
        return VitaluneUser(*stored).symptoms;
    }
    std::optional<Foundation::Date> openedAt() const {
        return app->app->dependencies().sessionService->symptomsConfig->symptomsMeasurementDate();
    }

    std::unique_ptr<MainApp> app;
    // Compared as a whole list, so a missing report and a repeated one both fail.
    std::vector<SymptomSpot> spots;
    Rx::DisposeBag bag;
};

TEST_F(SymptomFlowTest, ComesASecondAfterTheResultAndStoresTheTicksInOrder) {
    start({});
    resultGone();
    // 0.9 s and then 0.2 s more put one check on either side of the one-second delay, at 0.9 s and
    // at 1.1 s.
    Launch::advance(0.9);
    MainApp::settle();
    EXPECT_FALSE(screen()) << "not before a second has passed";
    EXPECT_FALSE(openedAt());
    Launch::advance(0.2);
    MainApp::settle();
    ASSERT_TRUE(screen());
    Launch::advance(1);
    MainApp::settle();
    EXPECT_TRUE(openedAt()) << "stored as soon as it has appeared";
    EXPECT_EQ(MainApp::events("measure_symptoms_open"), 1);
    EXPECT_EQ(MainApp::events("after_measurement"), 1);

    // The keys are expected in the order of these two taps, both in the profile and in the event's
    // log line.
    tap(SymptomElement::diabetes);
    tap(SymptomElement::afib);
    UIInput::tap(screen()->rootView()->addAnySymptomsButton);
    Launch::advance(1);
    MainApp::settle();
    EXPECT_FALSE(screen());
    EXPECT_EQ(storedSymptoms(), (std::vector<std::string>{"diabetes", "afib"}));
    EXPECT_EQ(MainApp::events("selected_symptoms"), 1);
    for (const auto& line : Launch::lines())
        if (line.find("selected_symptoms") != std::string::npos) {
            EXPECT_LT(line.find("diabetes"), line.find("afib")) << line;
        }
    EXPECT_EQ(spots, std::vector{SymptomSpot::afterMeasurement});
}

TEST_F(SymptomFlowTest, CloseStoresNothingAndReportsTheSpotAfterTheScreenHasGone) {
    start({});
    resultGone();
    Launch::advance(1.1);
    MainApp::settle();
    ASSERT_TRUE(screen());
    // Ticked but never confirmed, so that the close has something to throw away.
    tap(SymptomElement::hypertension);
    // Another screen over it makes it disappear without a close: nothing is reported.
    const auto cover = [](bool appearing) {
        // Drives the appearance callbacks by hand, without animation: false makes the screen
        // disappear and true makes it appear again, while it stays on top throughout.
        screen()->beginAppearanceTransition(appearing, false);
        screen()->endAppearanceTransition();
    };
    cover(false);
    EXPECT_TRUE(spots.empty());
    const auto firstOpened = openedAt();
    // Moves the clock so that the second date is later than the first and the strict comparison
    // can hold.
    Launch::advance(5);
    cover(true);
    EXPECT_EQ(MainApp::events("measure_symptoms_open"), 2) << "every appearance reports";
    ASSERT_TRUE(firstOpened && openedAt());
    EXPECT_GT(*openedAt(), *firstOpened) << "and stores its date";
    UIInput::tap(screen()->rootView()->closeButton);
    Launch::advance(1);
    MainApp::settle();
    EXPECT_FALSE(screen());
    // The hypertension tick is gone, and the profile itself is still there with an empty list.
    EXPECT_EQ(storedSymptoms(), std::vector<std::string>{});
    EXPECT_EQ(MainApp::events("selected_symptoms"), 0);
    // One entry in all: it comes from the close, as the list was still empty after the screen was
    // covered.
    EXPECT_EQ(spots, std::vector{SymptomSpot::afterMeasurement});
}

TEST_F(SymptomFlowTest, AProfileThatHoldsSymptomsGetsNoScreen) {
    start(std::vector<std::string>{"depression"});
    resultGone();
    // The same 1.1 s after which the screen does come for an empty profile, so its absence is not
    // a matter of waiting too briefly.
    Launch::advance(1.1);
    MainApp::settle();
    EXPECT_FALSE(screen());
    EXPECT_EQ(MainApp::events("measure_symptoms_open"), 0);
}

TEST_F(SymptomFlowTest, AStoredKeyOutsideTheVocabularyIsLeftOut) {
    // Checked on a storage object alone, before an app is started. "migraine" is dropped, while
    // "none" belongs to the vocabulary and stays, with the order kept.
    UserStorageObject object;
    object.symptoms = {"afib", "migraine", "none", ""};
    EXPECT_EQ(VitaluneUser(object).symptoms, (std::vector<std::string>{"afib", "none"}));
    // A profile whose only key is unknown counts as holding none: the screen comes.
    start(std::vector<std::string>{"migraine"});
    // start() was given "migraine", yet the profile reads back empty, which is the state that lets
    // the screen open.
    EXPECT_EQ(storedSymptoms(), std::vector<std::string>{});
    resultGone();
    Launch::advance(1.1);
    MainApp::settle();
    EXPECT_TRUE(screen());
}

} // namespace symptom_flow_test
