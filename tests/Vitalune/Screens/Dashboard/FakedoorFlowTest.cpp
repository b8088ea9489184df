// The device-interest flow driven through the input driver from the dashboard's card: for each
// answer and way out, the events sent, "isFakedoorHidden", the screens on the flow's stack, the
// Apple answer's signal and the connection prompt after it, and that every way out releases what
// the flow made.

#include "DashboardHostTestSupport.hpp"

#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"

#include <functional>

namespace fakedoor_flow_test {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

// Both tests start from these options, since the flow is opened by a tap on the dashboard's device
// card.
DashboardOptions withDeviceCard() {
    DashboardOptions options;
    options.organic = {{"startup_measurement", "none"}, {"test_device_validation", true}};
    return options;
}

// Gives null when nothing is on top or the top screen is in no navigation controller. It does not
// check whose stack it is; screens() does that.
std::shared_ptr<UINavigationController> flowStack() {
    return std::dynamic_pointer_cast<UINavigationController>(
        DashboardApp::top() ? DashboardApp::top()->navigationController() : nullptr);
}

// The class names of the flow's screens, bottom to top; empty when the flow is not on screen.
std::vector<std::string> screens() {
    std::vector<std::string> names;
    const auto stack = flowStack();
    // A stack counts as the flow's only when its bottom screen is the choice screen. Another stack
    // on top, such as the connection prompt's, therefore gives an empty list.
    if (!stack ||
        !std::dynamic_pointer_cast<FakedoorStartViewController>(
            stack->viewControllers().empty() ? nullptr : stack->viewControllers().front()))
        return names;
    // A screen of an unknown class is listed as "other" and not left out, so an unexpected push
    // makes the comparison fail.
    for (const auto& screen : stack->viewControllers()) {
        if (std::dynamic_pointer_cast<FakedoorStartViewController>(screen))
            names.push_back("choice");
        else if (std::dynamic_pointer_cast<FakedoorEnterDeviceViewController>(screen))
            names.push_back("name");
        else if (std::dynamic_pointer_cast<FakedoorThanksViewController>(screen))
            names.push_back("thanks");
        else
            names.push_back("other");
    }
    return names;
}

// The device-interest lines of the analytics log, in order.
std::vector<std::string> events() {
    std::vector<std::string> found;
    // rfind with position 0 tests only the start of the line. The prefix is 15 characters long, so
    // substr(15) keeps the event's name and its parameters.
    for (const auto& line : Launch::lines())
        if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find("test_device") != std::string::npos)
            found.push_back(line.substr(15));
    return found;
}

// A key that was never stored reads as false, the state expected until an answer has been given.
bool hidden() {
    return Foundation::UserDefaults::standard()->optionalBool("isFakedoorHidden").value_or(false);
}

// Gives null when the choice screen is not on top, so tapCell reports a missing cell and does not
// tap elsewhere.
std::shared_ptr<UIView> cell(int section, int item) {
    const auto start = std::dynamic_pointer_cast<FakedoorStartViewController>(DashboardApp::top());
    if (!start) return nullptr;
    return start->rootView()->collectionView()->cellForItem({section, item});
}

// A failed assertion leaves only this helper, not the test that called it. The second advanced
// after the tap lets the transition finish before the next step looks at the top screen.
void tapCell(int section, int item) {
    const auto target = cell(section, item);
    ASSERT_TRUE(target) << "no cell " << section << "." << item;
    UIInput::tap(target);
    Launch::advance(1);
}

template <class Screen> std::shared_ptr<Screen> onTop() {
    return std::dynamic_pointer_cast<Screen>(DashboardApp::top());
}

// Every case runs the same course: open the flow from the card, give the answer, compare events,
// flag and screens, take the way out, compare again, and check that nothing the flow made is still
// alive.
TEST(FakedoorFlowTest, EachAnswerSendsStoresAndShowsAsTheStateTableSaysAndEveryWayOutReleases) {
    using Step = std::function<void()>;
    const Step close = [] {
        UIInput::tap(onTop<FakedoorStartViewController>()->rootView()->closeButton);
        Launch::advance(1);
    };
    const Step gotIt = [] {
        UIInput::tap(onTop<FakedoorThanksViewController>()->rootView()->gotItButton);
        Launch::advance(1);
    };
    const Step other = [] { tapCell(2, 0); };
    const Step swipeDown = [] {
        ASSERT_TRUE(flowStack()->presentationController()->swipeToDismiss());
        Launch::advance(1);
    };
    const struct Case {
        const char* name;
        // The steps run in order, each on the screen the one before has left on top. An empty list
        // means the flow is left without an answer.
        std::vector<Step> answer;
        std::vector<std::string> events;
        bool hidden;
        std::vector<std::string> screens;
        // Does nothing in the Apple case: that answer closes the flow by itself, so the expected
        // screens are already empty before the way out.
        Step wayOut;
        // Besides the number of signals, this is the number of child coordinators the dashboard
        // must have gained at the end, so it is 1 only where the connection prompt follows.
        int disappeared;
    } cases[] = {
        {"close", {}, {"test_device_screen_open params: [:]"}, false, {"choice"}, close, 0},
        {"swipe down",
         {},
         {"test_device_screen_open params: [:]"},
         false,
         {"choice"},
         swipeDown,
         0},
        {"garmin",
         {[] { tapCell(1, 1); }},
         {"test_device_screen_open params: [:]",
          "test_device_selected params: [\"device\": \"garmin\"]"},
         true,
         {"choice", "thanks"},
         gotIt,
         0},
        {"no device",
         {[] { tapCell(2, 1); }},
         {"test_device_screen_open params: [:]",
          "test_device_selected params: [\"device\": \"none\"]"},
         true,
         {"choice", "thanks"},
         gotIt,
         0},
        {"apple",
         {[] { tapCell(1, 0); }},
         {"test_device_screen_open params: [:]",
          "test_device_selected params: [\"device\": \"apple\"]"},
         true,
         {},
         [] {},
         1},
        {"another device, sent",
         {other,
          [] {
              // The typed name has a blank before it and a tab after it. The event must carry
              // "Polar H10", with the outer white space cut and the inner blank kept.
              const auto name = onTop<FakedoorEnterDeviceViewController>();
              UIInput::type(name->rootView()->deviceNameTextField, " Polar H10\t");
              UIInput::tap(name->rootView()->sendButton);
              Launch::advance(1);
          }},
         {"test_device_screen_open params: [:]",
          "test_device_selected params: [\"device\": \"Polar H10\"]"},
         true,
         {"choice", "name", "thanks"},
         gotIt,
         0},
        {"another device, back",
         {other,
          [] {
              // Going back from the name screen is no answer: only the opening event is sent and
              // the card is not marked hidden. The swipe in the next case must leave the same
              // state as this button.
              UIInput::tap(onTop<FakedoorEnterDeviceViewController>()->backNavButton->button);
              Launch::advance(1);
          }},
         {"test_device_screen_open params: [:]"},
         false,
         {"choice"},
         close,
         0},
        {"another device, swiped back",
         {other,
          [] {
              ASSERT_TRUE(flowStack()->swipeBack());
              Launch::advance(1);
          }},
         {"test_device_screen_open params: [:]"},
         false,
         {"choice"},
         close,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh app whose event log and stored flag start over: the case that
        // sends a name leaves the flag true, and the one after it expects false.
        DashboardApp app(withDeviceCard());
        int disappeared = 0;
        // Starts as true, so only a signal that arrives after the choice screen has left the top
        // can clear it.
        bool coveredWhenSignalled = true;
        // Declared after the app and the two captured variables, so it is destroyed before them
        // and the subscription ends while what it refers to still exists.
        Rx::DisposeBag bag;
        app.router()
            .observers.fakedoor.disappearedSubject.asObservable()
            .subscribe([&](const auto&) {
                ++disappeared;
                coveredWhenSignalled = static_cast<bool>(onTop<FakedoorStartViewController>());
            })
            .disposed(bag);
        const auto childrenBefore = app.dashboard()->childCoordinators().size();
        screen_host::tapPanel(
            app.dashboardScreen()->rootView()->visibleDesign()->fakedoorView->contentView);
        Launch::advance(1);
        ASSERT_EQ(screens(), std::vector<std::string>{"choice"});
        // Weak pointers to void can hold the coordinator and the screens alike, and they watch
        // them without keeping them alive.
        std::vector<std::weak_ptr<void>> made;
        // The coordinator is a child of the dashboard only while the flow runs, so it has to be
        // picked up now, before any answer can end the flow.
        for (const auto& [id, child] : app.dashboard()->childCoordinators())
            if (std::dynamic_pointer_cast<FakedoorStartCoordinator>(child)) made.push_back(child);
        made.push_back(DashboardApp::top());
        for (const auto& step : c.answer) {
            step();
            // After the Apple answer the top screen belongs to the connection prompt, which is
            // meant to stay. It must not be recorded, or the release check at the end would fail.
            if (!screens().empty()) made.push_back(DashboardApp::top());
        }
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(hidden(), c.hidden);
        EXPECT_EQ(screens(), c.screens);
        c.wayOut();
        Launch::advance(1);
        EXPECT_EQ(screens(), std::vector<std::string>{});
        EXPECT_EQ(events(), c.events) << "the way out sends nothing";
        EXPECT_EQ(hidden(), c.hidden) << "the way out stores nothing";
        EXPECT_EQ(disappeared, c.disappeared);
        if (c.disappeared) {
            EXPECT_FALSE(coveredWhenSignalled) << "signalled once the flow had gone";
            const auto prompt = std::dynamic_pointer_cast<UINavigationController>(
                app.dashboardScreen()->presentedViewController());
            ASSERT_TRUE(prompt) << "the connection prompt is presented";
            EXPECT_EQ(prompt->viewControllers().front()->view()->tag(), 1001);
            // A controller that is still presenting one screen cannot present another, so the
            // prompt must wait until the flow has been dismissed; presented too early, it would be
            // refused.
            EXPECT_FALSE(Launch::logged("Presentation refused"));
        }
        // The connection prompt's flow is the dashboard's child; the device-interest flow is not.
        EXPECT_EQ(app.dashboard()->childCoordinators().size(), childrenBefore + c.disappeared);
        // By now the steps' own strong pointers are gone, so an entry that has not expired is held
        // by something that outlived the flow, such as a reference cycle.
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_TRUE(made[i].expired()) << "what the flow made, #" << i;
    }
}

TEST(FakedoorFlowTest, ANameOfWhiteSpaceKeepsSendInactiveAndSendsNothing) {
    DashboardApp app(withDeviceCard());
    screen_host::tapPanel(
        app.dashboardScreen()->rootView()->visibleDesign()->fakedoorView->contentView);
    Launch::advance(1);
    tapCell(2, 0);
    const auto name = onTop<FakedoorEnterDeviceViewController>();
    ASSERT_TRUE(name);
    // These are references into the name screen's view; the pointer in name keeps that screen
    // alive for the rest of the test.
    const auto& field = name->rootView()->deviceNameTextField;
    const auto& send = name->rootView()->sendButton;
    EXPECT_TRUE(field->isFirstResponder()) << "the keyboard opens on appearing";
    for (const char* text : {" ", "\t", " \t ", " \n"}) {
        SCOPED_TRACE(text);
        // Pasting adds to the text already there, so the field is emptied first and each sample is
        // judged on its own.
        field->setText("");
        UIInput::paste(field, text);
        EXPECT_FALSE(send->isActive());
        EXPECT_TRUE(UIInput::unreachableReason(*send)) << "an inactive button takes no tap";
    }
    // None of the four samples has sent an event or left the name screen; only the opening of the
    // flow is logged.
    EXPECT_EQ(events(), std::vector<std::string>{"test_device_screen_open params: [:]"});
    EXPECT_TRUE(onTop<FakedoorEnterDeviceViewController>());
    // The field is not emptied here, so the letter is added to whatever the last sample left. One
    // visible character is enough to make the button active, and deleting it must make it inactive
    // again, so the state follows every edit.
    UIInput::type(field, "x");
    EXPECT_TRUE(send->isActive());
    UIInput::backspace(field);
    EXPECT_FALSE(send->isActive()) << "deleting the last visible character";
}

} // namespace fakedoor_flow_test
