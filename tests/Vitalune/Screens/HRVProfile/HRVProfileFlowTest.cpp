// The profile questions on the simulated clock: the age field's filter, normalisation and Done
// check, the two gender selectors, Next's state from the stored profile and from edits, the save
// with its source, tags and events, and where the flow routes on after it has gone.

#include "../HealthKit/HealthKitScreensTestSupport.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/PushService.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

namespace {

using Menu = HRVProfileView::MenuView;

// The lookup's result is dereferenced without a check, so a name passed here has to exist among
// the app's colours.
UIColor named(const char* name) {
    return *UIColor::named(name);
}

// Opens the profile flow over the base controller and records what the router and the flow emit.
// The table-driven tests call TearDown and SetUp by hand between rows, so TearDown has to leave
// the members as a new fixture would have them.
class HRVProfileFlowTest : public HealthKitScreenFlowTest {
protected:
    void TearDown() override {
        // The flow was built from the base fixture's container and controller, so it is released
        // before the base takes those down.
        flow.reset();
        // Assigning a new bag disposes the old subscriptions, whose lambdas capture this and write
        // to the recorders. The recorders are cleared afterwards, so nothing emitted while the
        // flow was being released carries over into the next row.
        bag = Rx::DisposeBag();
        resultEnds.clear();
        heartRiskEnds = 0;
        flowEvents = 0;
        HealthKitScreenFlowTest::TearDown();
    }
    // An empty optional saves a user whose answer is unknown, which differs from saving no user at
    // all. The fixed email stands for the rest of the profile; the save test looks for it again
    // after the answers are written.
    void store(std::optional<std::int64_t> age, std::optional<Gender> gender) {
        VitaluneUser user;
        user.email = "kept@example.com";
        user.age = age;
        user.gender = gender;
        (void)container->userService->save(user);
    }
    // The flow presented over the base the way the measure flow opens it.
    void open(HRVResultSpot spot = HRVResultSpot::afterMeasure, bool withMeasurement = true) {
        // Stays empty when the flow is opened without a measurement. The id set below lets the
        // routing test recognise the same measurement when the router hands it back.
        std::optional<HealthVariability> item;
        if (withMeasurement) {
            item = HealthVariability{};
            item->id = "measured";
        }
        // Both router subjects and the flow's own events are subscribed to before or at start, so
        // the recorders see an event from its first emission.
        auto& observers = container->_router().observers;
        observers.result.profileScreenDisappearedSubject.asObservable()
            .subscribe([this](const auto& ended) { resultEnds.push_back(ended); })
            .disposed(bag);
        observers.heartRisk.profileScreenDisappearedSubject.asObservable()
            .subscribe([this](const auto&) { ++heartRiskEnds; })
            .disposed(bag);
        flow = make<HRVProfileCoordinator>(base, container, item, spot, ModalTransition::fullScreen());
        flow->start().subscribe([this](const auto&) { ++flowEvents; }).disposed(bag);
        // One second on the simulated clock lets the presentation finish before a test reads or
        // taps the view.
        Foundation::RunLoop::main().advance(1);
    }
    // Reads through the flow, so it may be called only between open() and the flow's release.
    [[nodiscard]] std::shared_ptr<HRVProfileView> view() const {
        return flow->viewController->rootView();
    }
    [[nodiscard]] std::shared_ptr<Menu> menu() const { return view()->menuView; }
    // The active state is kept twice, in the block and in its button. Each call also checks that
    // the two agree and records a failure if they do not; the button's state is returned because
    // that is what a tap meets.
    [[nodiscard]] bool nextActive() const {
        const auto next = view()->nextView;
        EXPECT_EQ(next->isActive, next->nextButton->isActive()) << "block and button agree";
        return next->nextButton->isActive();
    }
    static void settle(double seconds = 0.1) { Foundation::RunLoop::main().advance(seconds); }
    // The keyboard put away, a tap on the field (which empties it), then `text` typed or pasted.
    void enter(const std::string& text, bool paste) const {
        // Editing has to end first. A tap on a field that is already being edited begins no new
        // session, and the field would keep the text of the previous case.
        endEditing(*menu()->ageTextField, true);
        UIInput::tap(menu()->ageTextField);
        // The two ways in are filtered differently. Pasted text arrives as one change and is
        // judged whole, so "1a" leaves nothing, while typed text is judged character by character,
        // so "4x2" leaves "42".
        if (paste) UIInput::paste(menu()->ageTextField, text);
        else UIInput::type(menu()->ageTextField, text);
    }
    void done() const {
        UIInput::tap(menu()->doneButton);
        settle();
    }
    // Reads the user back from the service on each call, so the result reflects what was saved and
    // not what the screen holds. It is empty when no user is stored.
    [[nodiscard]] std::optional<VitaluneUser> stored() const {
        const auto object = container->userService->storedUserObject();
        return object ? std::optional(VitaluneUser(*object)) : std::nullopt;
    }
    // The event log is shared and keeps growing, so a test notes its size first and passes that as
    // `from`. The names come back in the order they were logged, and a log that has not grown
    // gives an empty list.
    static std::vector<std::string> eventsSince(std::size_t from) {
        std::vector<std::string> names;
        const auto all = Backend::Analytics::shared()->events();
        for (std::size_t i = from; i < all.size(); ++i)
            names.push_back(all[i].name);
        return names;
    }

    std::shared_ptr<HRVProfileCoordinator> flow;
    // One entry for each end of the screen reported to the result flow, with the measurement and
    // spot passed along. Ends reported to the heart-risk flow are only counted.
    std::vector<std::pair<HealthVariability, HRVResultSpot>> resultEnds;
    int heartRiskEnds = 0;
    int flowEvents = 0;
    Rx::DisposeBag bag;
};

// Typing "1250" passes through 1, 12 and 125 and then refuses the 0, so three digits remain. One
// open screen serves all rows because enter() empties the field before each text.
TEST_F(HRVProfileFlowTest, TheAgeFieldTakesOnlyWholeNumbersOfThreeCharactersAndShowsThemPlain) {
    const struct {
        const char* name;
        const char* text;
        bool paste;
        const char* shown;
    } cases[] = {{"a pasted sign is dropped", "+12", true, "12"},
                 {"pasted letters are refused", "1a", true, ""},
                 {"a pasted fourth character is refused", "1234", true, ""},
                 {"leading zeros go as they are typed", "007", false, "7"},
                 {"a fourth typed digit is refused", "1250", false, "125"},
                 {"a typed letter is refused", "4x2", false, "42"}};
    store(std::nullopt, std::nullopt);
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.text, c.paste);
        EXPECT_EQ(menu()->ageTextField->text(), c.shown);
    }
}

// Both bounds belong to the range: 13 and 125 pass, 12 and 126 are the nearest values marked. An
// empty field is a third state, not marked as an error yet not valid either, so Next stays
// inactive.
TEST_F(HRVProfileFlowTest, DoneMarksAnAgeOutsideThirteenToOneHundredTwentyFiveAndCancelEmpties) {
    const struct {
        const char* text;
        bool marked;
        bool valid;
    } cases[] = {{"0", true, false},    {"126", true, false}, {"12", true, false},
                 {"13", false, true},   {"125", false, true}, {"", false, false}};
    // With the gender already known, the age alone decides whether the menu is valid and Next is
    // active.
    store(std::nullopt, Gender::female);
    open();
    EXPECT_EQ(menu()->ageErrorLabel->text(), "Please provide valid age (13-125)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enter(c.text, false);
        done();
        EXPECT_FALSE(menu()->ageTextField->isEditing()) << "Done ends the editing";
        EXPECT_EQ(menu()->ageErrorLabel->isHidden(), !c.marked);
        EXPECT_EQ(menu()->ageTextField->textColor(),
                  named(c.marked ? "secondary_red" : "primary_medium_black"));
        EXPECT_EQ(menu()->isValid(), c.valid);
        EXPECT_EQ(nextActive(), c.valid) << "Done refreshes Next";
    }
    // Leaves the error showing on purpose, so that the following edit has a marked field to return
    // to normal.
    enter("126", false);
    done();
    ASSERT_FALSE(menu()->ageErrorLabel->isHidden());
    enter("3", false);
    EXPECT_TRUE(menu()->ageErrorLabel->isHidden()) << "an edit returns to the normal look";
    EXPECT_EQ(menu()->ageTextField->textColor(), named("primary_medium_black"));
    // Typed straight into the open field to turn 3 into 30. Going through enter() again would
    // empty it and leave only the 0.
    UIInput::type(menu()->ageTextField, "0");
    done();
    ASSERT_TRUE(nextActive()) << "30 and a gender";
    // The field holds 40 without Done, so 30 is still the last accepted age and the value that
    // Cancel has to bring back.
    enter("40", false);
    UIInput::tap(menu()->cancelButton);
    settle();
    EXPECT_EQ(menu()->ageTextField->text(), "30") << "the age before the cancelled edit";
    EXPECT_FALSE(menu()->ageTextField->isEditing());
    EXPECT_TRUE(menu()->isValid());
    EXPECT_TRUE(nextActive()) << "Cancel refreshes Next";
}

// Next opens active only with a known gender and an age in range; one answer alone is not enough.
// The neutral selector stands in while the gender is unknown, and the active one shows male as
// segment 0 and female as segment 1.
TEST_F(HRVProfileFlowTest, TheStoredProfileFillsTheMenuAndSetsNext) {
    const struct {
        const char* name;
        bool hasProfile;
        std::optional<std::int64_t> age;
        std::optional<Gender> gender;
        const char* field;
        bool neutralShown;
        // Checked only in rows where the active selector is shown; the 0 in the neutral rows is a
        // filler.
        int segment;
        bool next;
    } cases[] = {
        {"no profile", false, std::nullopt, std::nullopt, "", true, 0, false},
        {"female", true, 35, Gender::female, "35", false, 1, true},
        {"male", true, 35, Gender::male, "35", false, 0, true},
        {"no gender", true, 35, std::nullopt, "35", true, 0, false},
        {"no age", true, std::nullopt, Gender::female, "", false, 1, false},
        // The known gender passes the active selector and refreshes Next to the menu's validity.
        {"an age above the range", true, 200, Gender::male, "200", false, 0, false},
        {"an age below the range", true, 12, Gender::female, "12", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container for each row keeps the profile saved by the row before from filling the
        // menu. The "no profile" row depends on this if the rows are reordered.
        TearDown();
        SetUp();
        if (c.hasProfile) store(c.age, c.gender);
        open();
        EXPECT_EQ(menu()->ageTextField->text(), c.field);
        EXPECT_EQ(menu()->ageTextField->placeholder(), std::optional<std::string>("How old are you?"));
        EXPECT_EQ(menu()->notActiveGenderView->isHidden(), !c.neutralShown);
        EXPECT_EQ(menu()->activeGenderView->isHidden(), c.neutralShown) << "exactly one selector";
        EXPECT_EQ(menu()->gender, c.gender);
        if (!c.neutralShown) {
            EXPECT_EQ(menu()->activeGenderView->segmentedControl->selectorIndex(), c.segment);
        }
        EXPECT_EQ(nextActive(), c.next);
    }
}

TEST_F(HRVProfileFlowTest, TheColumnOpensAtItsInsetAndTheAgeFieldsPromptStandsRight) {
    open();
    // Frames are not settled until layout has run, and the position is read from them below.
    UIWindow::keyWindow()->layoutIfNeeded();
    const auto& picture = view()->logoView->imageView;
    const CGFloat top = Device::hasNotch() ? 76 : 60;
    // Converting to a null view gives window coordinates, so the distance is measured from the
    // window's top edge whatever containers lie between.
    EXPECT_DOUBLE_EQ(picture->convert(picture->bounds(), nullptr).minY(), top)
        << "the picture starts the inset below the top edge, whole";
    const auto prompt = menu()->ageTextField->attributedPlaceholder();
    ASSERT_TRUE(prompt);
    const auto style =
        prompt->attribute<std::shared_ptr<NSParagraphStyle>>(NSAttributedString::Key::paragraphStyle, 0);
    // Two things can be absent, the attribute itself and the style it points to, so both are
    // tested before the alignment is read.
    ASSERT_TRUE(style && *style) << "the prompt follows the field's right alignment";
    EXPECT_EQ((*style)->alignment(), NSTextAlignment::right);
}

TEST_F(HRVProfileFlowTest, ANeutralTapShowsTheActiveSelectorAndLaterTapsSwitchTheGender) {
    // An age without a gender opens the menu on the neutral selector, and it leaves the gender as
    // the only answer Next still waits for.
    store(30, std::nullopt);
    open();
    std::vector<Gender> changes;
    menu()->genderChanged().subscribe([&](const Gender& g) { changes.push_back(g); }).disposed(bag);
    const auto neutral = menu()->notActiveGenderView;
    EXPECT_EQ(neutral->segmentedControl->selectorView()->backgroundColor(), UIColor::clearColor())
        << "no segment looks chosen";
    UIInput::tap(neutral->femaleButton);
    settle();
    EXPECT_EQ(changes, (std::vector<Gender>{Gender::female, Gender::female}))
        << "once through each selector";
    EXPECT_TRUE(neutral->isHidden());
    const auto active = menu()->activeGenderView;
    EXPECT_FALSE(active->isHidden());
    EXPECT_EQ(active->segmentedControl->selectorIndex(), 1);
    EXPECT_TRUE(nextActive()) << "30 and a gender";

    // A person's tap on the left half of the shown control picks male.
    changes.clear();
    const auto control = active->segmentedControl;
    // A quarter of the width and half the height is the middle of the left one of two segments.
    // The point is converted to the window because the tap is given to the window and not to the
    // control.
    const auto left = control->convert(CGPoint{control->bounds().width() * 0.25,
                                               control->bounds().height() / 2},
                                       window.get());
    UIInput::tap(window, left);
    settle(0.5);
    EXPECT_EQ(changes, std::vector<Gender>{Gender::male});
    EXPECT_EQ(menu()->gender, Gender::male);
    EXPECT_EQ(control->selectorIndex(), 0);
    // Once drawn, a move made in code slides and the control's notice at its end emits, once.
    ASSERT_TRUE(active->didOnce);
    // The first argument is the segment, 1 for female; the second says that there is no gender to
    // report. After 0.1 s the list still holds only male, and after 0.6 s in all the slide has
    // ended and female has been added.
    active->configure(1, false);
    settle(0.1);
    EXPECT_EQ(changes, std::vector<Gender>{Gender::male}) << "not before the slide ends";
    settle(0.5);
    EXPECT_EQ(control->selectorIndex(), 1);
    EXPECT_EQ(changes, (std::vector<Gender>{Gender::male, Gender::female}));
    EXPECT_EQ(menu()->gender, Gender::female);
    active->configure(1, false);
    settle(0.5);
    EXPECT_EQ(changes.size(), 2u) << "already there: nothing emitted";
    // No gender moves the selector at once and reports none (a slide would report male).
    active->configure(0, true);
    EXPECT_EQ(control->currentSegment(), 0);
    settle(0.5);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(menu()->gender, Gender::female) << "untouched by the silent move";
}

// Next is recalculated when Done, Cancel or a gender choice reports, not on each key. The 40
// stored at the start made it active, and it stays so while the field is emptied and 5 is typed.
TEST_F(HRVProfileFlowTest, EditingClearsTheFieldButNextKeepsItsStateAndATypedAgePassesUnchecked) {
    store(40, Gender::female);
    open();
    ASSERT_TRUE(nextActive());
    UIInput::tap(menu()->ageTextField);
    EXPECT_EQ(menu()->ageTextField->text(), "") << "a valid age is cleared too";
    ASSERT_EQ(UIKeyboard::accessoryView(), menu()->accessoryToolbar) << "the toolbar is on the keyboard";
    UIInput::type(menu()->ageTextField, "5");
    EXPECT_TRUE(nextActive()) << "typing does not refresh Next";
    UIInput::tap(view()->nextView->nextButton);
    // Long enough for the slide, which comes before the save, so the stored age can be read.
    settle(1);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->age, 5) << "the range is enforced only through Next's state";
}

TEST_F(HRVProfileFlowTest, ATapWithoutAnAnswerDoesNothing) {
    store(40, std::nullopt);
    open();
    // Without a gender Next is inactive and the tap would stop at the button. Forcing it active
    // lets the tap reach the handler, whose own check for both answers is what this test is about.
    view()->nextView->nextButton->setActive(true);
    // Taken after open(), since opening the screen logs an event of its own.
    const auto before = Backend::Analytics::shared()->events().size();
    UIInput::tap(view()->nextView->nextButton);
    settle(1);
    EXPECT_TRUE(eventsSince(before).empty());
    EXPECT_EQ(view()->transform(), CGAffineTransform::identity()) << "no slide";
    EXPECT_EQ(stored()->gender, std::nullopt);
}

// The source depends on two things. If a yes or no to the permission is stored, two known answers
// give "apple", one gives "mixed" and none gives "manual"; without such an answer it is "manual"
// whatever the profile held.
TEST_F(HRVProfileFlowTest, TheSaveKeepsTheRestOfTheProfileAndLogsWhereTheAnswersCameFrom) {
    enum class Stored { none, both, ageOnly, genderOnly };
    const struct {
        const char* name;
        std::optional<Foundation::PropertyListValue> accepted;
        Stored before;
        const char* source;
    } cases[] = {
        {"connected, both known", true, Stored::both, "apple"},
        {"refused counts as connected", false, Stored::both, "apple"},
        {"not asked", std::nullopt, Stored::both, "manual"},
        {"a text is not an answer", std::string("yes"), Stored::both, "manual"},
        {"connected, only the age", true, Stored::ageOnly, "mixed"},
        {"connected, only the gender", true, Stored::genderOnly, "mixed"},
        {"connected, nothing known", true, Stored::none, "manual"},
        {"not asked, only the age", std::nullopt, Stored::ageOnly, "manual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // This tests whether the row has a value, not whether the value is true: a stored false is
        // written too, and only an empty optional leaves the key unset.
        if (c.accepted) container->healthKitService->userDefaults->set(*c.accepted, "acceptedPermission");
        if (c.before == Stored::both) store(70, Gender::male);
        if (c.before == Stored::ageOnly) store(70, std::nullopt);
        if (c.before == Stored::genderOnly) store(std::nullopt, Gender::male);
        // Taken before open(), so the event for showing the screen is part of the expected list.
        const auto before = Backend::Analytics::shared()->events().size();
        open();
        const auto model = flow->viewModel;
        // Calls the view model directly, without the slide. 33 and female differ from the 70 and
        // male stored before, so a save that changed nothing would be noticed.
        model->save(33, Gender::female);
        const auto user = stored();
        ASSERT_TRUE(user);
        EXPECT_EQ(user->age, 33);
        EXPECT_EQ(user->gender, Gender::female);
        // With nothing stored before, there is no earlier email to keep.
        if (c.before != Stored::none) {
            EXPECT_EQ(user->email, std::optional<std::string>("kept@example.com"));
        }
        EXPECT_EQ(Backend::PushService::shared()->tags(),
                  (std::map<std::string, std::string>{{"age_range", "33"}, {"gender", "female"}}));
        EXPECT_EQ(eventsSince(before),
                  (std::vector<std::string>{"HRV_new_result_shown_profile_screen",
                                            "Settings_profile_account_details_saved",
                                            "HRV_new_result_passed_profile_screen"}));
        const auto all = Backend::Analytics::shared()->events();
        // The size is unsigned, so the subtraction below would wrap round on a shorter log.
        ASSERT_GE(all.size(), 2u);
        // The source belongs to the saved event, which is last but one because the event for
        // passing the screen is logged after it.
        const auto& saved = all[all.size() - 2];
        ASSERT_TRUE(saved.parameters.contains("source"));
        EXPECT_EQ(saved.parameters.at("source"), Backend::AnalyticsValue(std::string(c.source)));
    }
}

// The two "after" spots report to the result flow, but only when there is a measurement to pass
// on; the heart-risk spot reports to its own flow without needing one. The remaining spots dismiss
// the screen and report to neither.
TEST_F(HRVProfileFlowTest, AfterTheSlideTheFlowIsDismissedAndRoutesOnByItsSpot) {
    const struct {
        const char* name;
        HRVResultSpot spot;
        bool measurement;
        int resultEnds;
        int heartRiskEnds;
    } cases[] = {
        {"after a measurement", HRVResultSpot::afterMeasure, true, 1, 0},
        {"after onboarding", HRVResultSpot::afterOnboarding, true, 1, 0},
        {"after a measurement, none given", HRVResultSpot::afterMeasure, false, 0, 0},
        {"before the heart-risk test", HRVResultSpot::heartRiskTest, false, 0, 1},
        {"statistics", HRVResultSpot::statistics, true, 0, 0},
        {"readiness", HRVResultSpot::readiness, true, 0, 0},
        {"dashboard", HRVResultSpot::dashboard, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        store(40, Gender::male);
        open(c.spot, c.measurement);
        ASSERT_TRUE(base->presentedViewController());
        // A weak pointer watches the controller without keeping it alive, so its expiry at the end
        // shows that no cycle holds the screen.
        const std::weak_ptr<HRVProfileViewController> screen = flow->viewController;
        const double tapped = CACurrentMediaTime();
        UIInput::tap(view()->nextView->nextButton);
        // Stops inside the 0.3 s slide, so the state halfway can be looked at.
        settle(0.25);
        EXPECT_EQ(stored()->age, 40) << "not saved before the slide ends";
        EXPECT_FALSE(resultEnds.size() + heartRiskEnds) << "nothing routed yet";
        // During an animation the layer already carries its final geometry; the moving position is
        // found only in the presentation layer.
        EXPECT_GT(view()->layer()->presentationOrSelf()->frame().minY(), 0) << "sliding down";
        // Brings the total to 0.35 s, just past the end of the slide. The view then stands exactly
        // its own height lower, while the dismissal is left for the longer wait below.
        settle(0.1);
        EXPECT_GE(CACurrentMediaTime() - tapped, 0.3);
        EXPECT_EQ(view()->transform(), CGAffineTransform::translation(0, view()->bounds().height()));
        settle(1);
        EXPECT_EQ(base->presentedViewController(), nullptr) << "dismissed";
        EXPECT_EQ(static_cast<int>(resultEnds.size()), c.resultEnds);
        if (c.resultEnds) {
            EXPECT_EQ(resultEnds[0].first.id, "measured");
            EXPECT_EQ(resultEnds[0].second, c.spot);
        }
        EXPECT_EQ(heartRiskEnds, c.heartRiskEnds);
        EXPECT_EQ(flowEvents, 2) << "appeared, then gone";
        // The fixture's own reference has to go first, or the weak pointer could not expire.
        flow.reset();
        settle(1);
        EXPECT_TRUE(screen.expired()) << "nothing of the flow stays";
    }
}

} // namespace
