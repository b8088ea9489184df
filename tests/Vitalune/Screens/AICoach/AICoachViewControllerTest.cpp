// The coach screen bound to its view model: nothing is shown before the first appearance; the
// offline alert's "Try Again" asks again and sends once online; inputs are off while a question
// waits; the new-chat alert's "OK" empties the chat and "Cancel" keeps it.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewController.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Support/CoachFunctionServer.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Network/NetworkMonitor.hpp"
#include "Network/NetworkReachabilityManager.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

namespace {

using Reachability = Network::NetworkReachabilityManager::NetworkReachabilityStatus;

class AICoachViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Backend::RemoteConfig::Seams seams;
        // The seams go in before RemoteConfigService is made, so a fetch meets this error instead
        // of a network.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        connection = ConnectionService::make("example.com");
        model = AICoachViewModel::make(
            {},
            AICoachService::make(Foundation::makeShared<UserService>(), remote, server.address()),
            connection);
        screen = make<AICoachViewController>();
        screen->setViewModel(model);
        screen->bind();
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window and screen go before the model they are bound to, and all three before the
        // process ends.
        window.reset();
        screen.reset();
        model.reset();
        Foundation::Process::terminate();
    }
    void show() {
        window->setRootViewController(screen);
        run();
    }
    static void run() { Foundation::RunLoop::main().advance(1); }
    void online(bool isOnline) {
        connection->reachability->setStatus(isOnline ? Reachability::reachableEthernetOrWiFi
                                                     : Reachability::notReachable);
        run();
    }
    [[nodiscard]] std::shared_ptr<UIAlertController> alert() const {
        // The cast gives null both when nothing is presented and when another kind of controller
        // is, so the result doubles as a check.
        return std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController());
    }
    [[nodiscard]] std::size_t bubbles() const {
        // Two fixed views stand in the column ahead of the chat lines, so 4 arranged views mean 2
        // bubbles.
        return screen->rootView()->stackView()->arrangedSubviews().size() - 2;
    }

    // Declared first so that it is destroyed last, after the objects that were given its address.
    CoachFunctionServer server;
    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<ConnectionService> connection;
    std::shared_ptr<AICoachViewModel> model;
    std::shared_ptr<AICoachViewController> screen;
    std::shared_ptr<UIWindow> window;
};

TEST_F(AICoachViewControllerTest, TryAgainAsksAgainAndSendsOnceOnline) {
    online(false);
    model->sendQuestion("Q");
    run();
    EXPECT_EQ(bubbles(), 0u) << "nothing is shown before the first appearance";
    show();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Can\u2019t reach AI Chat");
    ASSERT_TRUE(alert()->tapAction("Try Again"));
    run();
    ASSERT_TRUE(alert()) << "still offline: the alert again";
    online(true);
    ASSERT_TRUE(alert()->tapAction("Try Again"));
    run();
    EXPECT_FALSE(alert());
    // Three asks were made, two offline and one online, and only the last became a request.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(bubbles(), 2u);
}

TEST_F(AICoachViewControllerTest, InputsAreOffWhileWaitingAndANewChatEmptiesItOnOK) {
    show();
    online(true);
    const auto view = screen->rootView();
    // Reachability still says online, so the question is accepted; this path then keeps its
    // request waiting, which holds the screen in the state checked below.
    Network::NetworkMonitor::shared()->setCurrentPath({Network::NetworkMonitor::Status::unsatisfied});
    model->sendQuestion("Q");
    run();
    EXPECT_FALSE(view->sendMessageView->keyboardAvail);
    EXPECT_FALSE(view->popularView->isUserInteractionEnabled());
    EXPECT_FALSE(view->headerView->isUserInteractionEnabled());
    // These are the question and the thinking line, not yet an answer.
    EXPECT_EQ(bubbles(), 2u);
    // The default path lets the waiting request finish, which turns the inputs back on.
    Network::NetworkMonitor::shared()->setCurrentPath({});
    run();
    EXPECT_TRUE(view->sendMessageView->keyboardAvail);
    EXPECT_TRUE(view->headerView->isUserInteractionEnabled());

    // The action is sent to the button directly, without a touch that has to find it on screen.
    view->headerView->refreshButton->sendActions(UIControl::Event::touchUpInside);
    run();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Start New Chat?");
    ASSERT_TRUE(alert()->tapAction("Cancel"));
    run();
    EXPECT_EQ(bubbles(), 2u);
    view->headerView->refreshButton->sendActions(UIControl::Event::touchUpInside);
    run();
    ASSERT_TRUE(alert()->tapAction("OK"));
    run();
    EXPECT_EQ(bubbles(), 0u);
    // An emptied chat hides the header, and the refresh button with it.
    EXPECT_TRUE(view->headerView->isHidden());
}

} // namespace
