// The coach screen's view model against the coach function's stand-in: a question refused while
// offline, the question and thinking line at once, the answer and the two stored lines, each
// error's notice and event with the question kept and the notice under it, an answer without
// choices, a reset that drops a late answer, the first history, and the terms address.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewModel.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Support/CoachFunctionServer.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/AnalyticsValue.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Network/NetworkMonitor.hpp"
#include "Network/NetworkReachabilityManager.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sender = AICoachChatItem::Sender;
using Reachability = Network::NetworkReachabilityManager::NetworkReachabilityStatus;

// Runs the view model without a screen and compares four records of each question: the chat lines,
// the stored lines, the logged events and the requests the server received. A test calls make()
// for a model whose error and offline signals are collected in notices and refused, sets the
// connection with online(), sends a question and lets the run loop go idle. The service belongs to
// the fixture rather than to the model, so a second make() in one test stands for a screen opened
// later. Checks placed before the run loop runs prove what happens synchronously inside
// sendQuestion().
class AICoachViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Backend::RemoteConfig::Seams seams;
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        users = Foundation::makeShared<UserService>();
        users->authentication = {"u-1", "d-1"};
        connection = ConnectionService::make("example.com");
        service = AICoachService::make(users, remote, server.address());
    }
    void TearDown() override {
        // The model goes first because it uses the service and the connection; all are gone before
        // the process ends.
        model.reset();
        service.reset();
        connection.reset();
        Foundation::Process::terminate();
    }
    void online(bool isOnline) {
        connection->reachability->setStatus(isOnline ? Reachability::reachableEthernetOrWiFi
                                                     : Reachability::notReachable);
        // Lets the model hear of the new status before the test asks anything.
        Foundation::RunLoop::main().runUntilIdle();
    }
    // Replaces the current model and subscribes before the run loop runs, so signals raised while
    // it starts up are collected too. Subscriptions of an earlier model stay in the same bag, and
    // both models would write to the same two lists.
    AICoachViewModel& make(MediaSourceSettings settings = {}) {
        model = AICoachViewModel::make(std::move(settings), service, connection);
        model->errorSubject.asObservable()
            .subscribe([this](const auto& notice) { notices.push_back(notice); })
            .disposed(bag);
        model->offlineSubject.asObservable()
            .subscribe([this](const std::string& question) { refused.push_back(question); })
            .disposed(bag);
        Foundation::RunLoop::main().runUntilIdle();
        return *model;
    }
    // Leaves out the item ids, so expected chats can be written as sender and text alone.
    std::vector<std::pair<Sender, std::string>> chat() const {
        std::vector<std::pair<Sender, std::string>> lines;
        for (const auto& item : model->itemsSubject.value()) lines.emplace_back(item.sender, item.message);
        return lines;
    }
    // Opens the coach store anew and reads its records, so it shows what was really written rather
    // than what a model holds in memory. The index is 0 for the user's line and 1 for the answer.
    static std::vector<std::pair<std::int64_t, std::string>> stored() {
        const auto store = StorageService().open(StorageService::Kind::aiCoach);
        const auto& type = AICoachChatItemDB::objectType();
        std::vector<std::pair<std::int64_t, std::string>> lines;
        for (const auto& object : type.fromRecords(store->objects(type.schema())))
            lines.emplace_back(object.senderIndex, object.message);
        return lines;
    }
    // The coach's events logged after the first `from` events of the process.
    static std::vector<std::string> coachEvents(std::size_t from = 0) {
        std::vector<std::string> names;
        const auto events = Backend::Analytics::shared()->events();
        // Starting at a mark taken earlier leaves out the events of previous questions; a mark
        // equal to the event count gives an empty list.
        for (std::size_t i = from; i < events.size(); ++i)
            if (const auto& event = events[i]; event.name.rfind("Chat_", 0) == 0)
                names.push_back(event.name + " " + Backend::analyticsJSON(event.parameters).dump());
        return names;
    }
    bool sending() const {
        bool value = false;
        // take(1) picks up the value the subject hands over during the subscription itself; if
        // none came, the result would stay false. The subscription is disposed at once, so the
        // reference to the local never outlives it.
        model->sentRequestSubject.asObservable().take(1).subscribe([&](bool v) { value = v; }).dispose();
        return value;
    }

    // Declared first and so destroyed last, after the service that was given its address.
    CoachFunctionServer server;
    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<UserService> users;
    std::shared_ptr<ConnectionService> connection;
    std::shared_ptr<AICoachService> service;
    std::shared_ptr<AICoachViewModel> model;
    std::vector<std::pair<std::string, std::string>> notices;
    std::vector<std::string> refused;
    Rx::DisposeBag bag;
};

TEST_F(AICoachViewModelTest, AQuestionWithoutAConnectionIsOnlyRefused) {
    make();
    // A connection watcher that has not reported yet.
    const auto unreported = AICoachViewModel::make({}, service, ConnectionService::make("example.com"));
    unreported->offlineSubject.asObservable()
        .subscribe([this](const std::string& question) { refused.push_back(question); })
        .disposed(bag);
    unreported->sendQuestion("before any report");
    online(false);
    model->sendQuestion("offline");
    Foundation::RunLoop::main().runUntilIdle();
    // No report counts the same as offline. Each question comes back through the signal with its
    // text, which lets a caller ask it again.
    EXPECT_EQ(refused, (std::vector<std::string>{"before any report", "offline"}));
    EXPECT_TRUE(chat().empty());
    EXPECT_FALSE(sending());
    EXPECT_TRUE(server.received().empty());
}

TEST_F(AICoachViewModelTest, ShowsTheQuestionAndThinkingAtOnceThenTheAnswerAndStoresBoth) {
    make();
    online(true);
    model->sendQuestion("Q1");
    // Nothing has run on the loop yet, so the flag and both lines must have been set within
    // sendQuestion().
    EXPECT_TRUE(sending());
    EXPECT_EQ(chat(), (std::vector<std::pair<Sender, std::string>>{{Sender::user, "Q1"},
                                                                   {Sender::thinking, ""}}));
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(sending());
    // The answer takes the place of the thinking line instead of being added after it. Its text
    // equals the question because the unscripted server echoes what it was asked.
    EXPECT_EQ(chat(), (std::vector<std::pair<Sender, std::string>>{{Sender::user, "Q1"},
                                                                   {Sender::bot, "Q1"}}));
    EXPECT_EQ(stored(), (std::vector<std::pair<std::int64_t, std::string>>{{0, "Q1"}, {1, "Q1"}}));
    // The answer text is not part of the event, only the two figures the server returned.
    EXPECT_EQ(coachEvents(),
              (std::vector<std::string>{R"(Chat_answer_received {"cost":0.5,"total":10})"}));
    server.script({CoachFunctionServer::Reply::Kind::hold});
    const auto monitor = Network::NetworkMonitor::shared();
    monitor->setCurrentPath({Network::NetworkMonitor::Status::unsatisfied});
    model->sendQuestion("Q2");
    // A second question goes after the earlier exchange, and only its own thinking line is
    // present.
    EXPECT_EQ(chat(), (std::vector<std::pair<Sender, std::string>>{{Sender::user, "Q1"},
                                                                   {Sender::bot, "Q1"},
                                                                   {Sender::user, "Q2"},
                                                                   {Sender::thinking, ""}}));
    // Undoes the hold set above before the fixture is torn down.
    server.release();
}

TEST_F(AICoachViewModelTest, AFailedQuestionStaysWithItsNoticeUnderItAndNothingStored) {
    // The notice is a title and a message. Both are expected in the error signal, but only the
    // message appears in the chat.
    struct Row {
        const char* name;
        int status;
        std::pair<std::string, std::string> notice;
        std::string event;
    };
    // 404 stands for a status without a case of its own: it shows the same notice as 500 but logs
    // a different event.
    const Row rows[] = {
        {"401", 401, {"Waiting for the chat", "It looks like AI Coach is already processing your question. Please wait."}, "Chat_error_pending {}"},
        {"429", 429, {"The AI Chat is unavailable", "The chat is over capacity and unavailable right now. Come back tomorrow for more health tips!"}, R"(Chat_limit_reached {"type":"limit"})"},
        {"500", 500, {"Something went wrong", "AI Coach is having a bit of trouble, please try again"}, "Chat_error_internal {}"},
        {"404", 404, {"Something went wrong", "AI Coach is having a bit of trouble, please try again"}, "Chat_error {}"},
    };
    make();
    online(true);
    // One answered question first, so there are stored lines and chat lines that the failures
    // could damage.
    model->sendQuestion("kept");
    Foundation::RunLoop::main().runUntilIdle();
    // The expected chat grows by two lines with each row: 2 after the answered question, 4 after
    // the 401 and 10 after the last row.
    auto expected = chat();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // notices keeps growing over the life of the model, so it is emptied to compare this row's
        // notice alone.
        notices.clear();
        // The count before the question is the index of the first event that belongs to this row.
        const auto mark = Backend::Analytics::shared()->events().size();
        server.script(row.status, "");
        model->sendQuestion("fails");
        Foundation::RunLoop::main().runUntilIdle();
        expected.emplace_back(Sender::user, "fails");
        // The failure is shown as a line from the bot, in the place of the thinking line.
        expected.emplace_back(Sender::bot, row.notice.second);
        EXPECT_EQ(chat(), expected) << "the question is kept, the notice under it";
        EXPECT_FALSE(sending());
        EXPECT_EQ(notices, (std::vector<std::pair<std::string, std::string>>{row.notice}));
        EXPECT_EQ(coachEvents(mark), std::vector<std::string>{row.event});
    }
    // Still the two lines of the answered question; neither the failed questions nor the notices
    // were written.
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(AICoachViewModelTest, AnAnswerWithoutChoicesKeepsTheThinkingLineAndStoresNothing) {
    auto reply = CoachFunctionServer::answer("x");
    // Only the choices are emptied. The rest of the reply stays valid, which is why the received
    // event below still carries its cost and total.
    reply["data"]["choices"] = nlohmann::json::array();
    server.script(200, reply.dump());
    make();
    online(true);
    model->sendQuestion("Q");
    Foundation::RunLoop::main().runUntilIdle();
    // The waiting state ends even though there is no text to put in place of the thinking line.
    EXPECT_FALSE(sending());
    EXPECT_EQ(chat(), (std::vector<std::pair<Sender, std::string>>{{Sender::user, "Q"},
                                                                   {Sender::thinking, ""}}));
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(coachEvents(),
              (std::vector<std::string>{R"(Chat_answer_received {"cost":0.5,"total":10})"}));
}

TEST_F(AICoachViewModelTest, AResetWhileWaitingDropsTheLateAnswer) {
    make();
    online(true);
    const auto monitor = Network::NetworkMonitor::shared();
    // Holds the request after it was accepted, so that the reset comes before the answer.
    monitor->setCurrentPath({Network::NetworkMonitor::Status::unsatisfied});
    model->sendQuestion("late");
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(sending());
    model->resetChat();
    EXPECT_TRUE(chat().empty());
    EXPECT_FALSE(sending());
    monitor->setCurrentPath({});
    Foundation::RunLoop::main().runUntilIdle();
    // The request did reach the server, so an answer came back and was dropped, rather than never
    // having been asked for.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(chat().empty());
    EXPECT_TRUE(stored().empty());
    // The exact list also proves that no received event was logged for the dropped answer.
    EXPECT_EQ(coachEvents(), std::vector<std::string>{"Chat_reset_tapped {}"});
}

TEST_F(AICoachViewModelTest, StartsFromTheKeptHistoryAndALaterScreenFromTheStore) {
    make();
    online(true);
    model->sendQuestion("Q");
    Foundation::RunLoop::main().runUntilIdle();
    const auto first = chat();
    // The new model shares the service and the process with the old one, so its lines can only
    // come from what outlived that model.
    make();
    EXPECT_EQ(chat(), first);
    model->resetChat();
    // Lets the reset finish before the next model reads the history; that model must then start
    // empty.
    Foundation::RunLoop::main().runUntilIdle();
    make();
    EXPECT_TRUE(chat().empty());
}

// The coach address wins when it is usable. An empty one counts as missing, and text that is no
// address gives no URL when there is no general address to fall back on.
TEST_F(AICoachViewModelTest, TermsComeFromTheCoachAddressElseTheGeneralOne) {
    struct Row {
        const char* name;
        std::optional<std::string> coach;
        std::optional<std::string> general;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {"coach", "https://vitalune.app/coach-terms", "https://vitalune.app/terms",
         "https://vitalune.app/coach-terms"},
        {"empty coach", "", "https://vitalune.app/terms", "https://vitalune.app/terms"},
        {"not an address", "terms", std::nullopt, std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MediaSourceSettings settings;
        settings._aiCoachTermsURL = row.coach;
        settings._termsURL = row.general;
        // The settings are handed over when a model is made, so each row needs a new one.
        make(settings);
        const auto url = model->termsURL();
        // A missing URL is turned into an empty optional, so both outcomes can be compared with
        // one expectation.
        EXPECT_EQ(url ? std::optional<std::string>(url->absoluteString()) : std::nullopt,
                  row.expected);
    }
}

} // namespace
