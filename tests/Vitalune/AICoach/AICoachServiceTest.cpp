// The coach service against a local stand-in of the coach function: the request it sends, how
// each reply is sorted, which addresses it sends to, waiting for a network path, the kept history
// and its stream, the suggested questions, and a store that cannot be opened.

#include "Vitalune/Services/AICoach/AICoachService.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Support/CoachFunctionServer.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Network/NetworkMonitor.hpp"
#include "Network/Request.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Support/PeakMemory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Case = AICoachService::Response::Case;
using Sender = AICoachChatItem::Sender;

class AICoachServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Backend::RemoteConfig::Seams seams;
        // Fetching fails on purpose, so the configuration values a test sees are the defaults it
        // has set itself.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        users = Foundation::makeShared<UserService>();
        // The first text is the user id that the posted body must carry as user_id.
        users->authentication = {"u-123", "d-1"};
    }
    void TearDown() override {
        // The service goes before the users and the remote configuration it was made from, and all
        // three go before the process ends.
        service.reset();
        users.reset();
        remote.reset();
        Foundation::Process::terminate();
    }

    // Calling this again replaces the service. The new one is made before the assignment lets go
    // of the old one, so for a moment both can exist.
    AICoachService& make(std::optional<std::string> address) {
        service = AICoachService::make(users, remote, std::move(address));
        return *service;
    }
    AICoachService& make() { return make(server.address()); }

    // The one outcome of a question, once everything due has run.
    std::optional<AICoachService::Response> ask(const std::string& question) {
        std::optional<AICoachService::Response> outcome;
        int values = 0;
        service->send(question)
            .subscribe([&](const AICoachService::Response& response) {
                outcome = response;
                ++values;
            })
            .disposed(bag);
        // The outcome is read straight after this, so everything due has to run first. An empty
        // result means that no value was delivered.
        Foundation::RunLoop::main().runUntilIdle();
        // At most one, not exactly one: a question that gave nothing is left for the caller to
        // judge from the empty result.
        EXPECT_LE(values, 1);
        return outcome;
    }

    // What the history stream gives a subscriber arriving now.
    std::vector<AICoachChatItem> published() {
        // Lets pending store changes reach the stream before it is looked at.
        Foundation::RunLoop::main().runUntilIdle();
        std::vector<std::vector<AICoachChatItem>> lists;
        // The subscription is disposed of at once, so only what the stream hands over during
        // subscribe is collected. Exactly one list is expected: the current history, not a replay
        // of older ones.
        service->_observeItems.asObservable()
            .subscribe([&](const std::vector<AICoachChatItem>& list) { lists.push_back(list); })
            .dispose();
        EXPECT_EQ(lists.size(), 1u);
        return lists.empty() ? std::vector<AICoachChatItem>{} : lists.back();
    }

    static bool logged(const std::string& prefix) {
        for (const auto& line : Foundation::Console::shared().lines())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Fills the store without going through the service, so a test can have lines in place before
    // make() loads them. performWrite returns a null error on success.
    static void storeDirectly(const std::vector<AICoachChatItemDB>& objects) {
        const auto store = StorageService().open(StorageService::Kind::aiCoach);
        const auto& type = AICoachChatItemDB::objectType();
        ASSERT_EQ(StorageService::performWrite(store,
                                               [&](ObjectStore::Transaction& transaction) {
                                                   for (const auto& object : objects)
                                                       transaction.add(type.toRecord(object));
                                               }),
                  nullptr);
    }
    // Opens the store again and reads what it holds, which checks the saved data apart from the
    // service's stream. The order is not fixed here; callers look only at the count.
    static std::vector<AICoachChatItemDB> stored() {
        const auto store = StorageService().open(StorageService::Kind::aiCoach);
        const auto& type = AICoachChatItemDB::objectType();
        return type.fromRecords(store->objects(type.schema()));
    }

    // Members are destroyed in reverse order, so the server, declared first, outlasts the other
    // members.
    CoachFunctionServer server;
    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<UserService> users;
    std::shared_ptr<AICoachService> service;
    Rx::DisposeBag bag;
};

TEST_F(AICoachServiceTest, PostsTheQuestionAndUserIdWithBothHeadersOnceAndReadsTheAnswer) {
    make();
    const auto outcome = ask("How can I lower my resting heart rate?");
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->kind(), Case::item);
    // The size is asserted before the first choice is indexed.
    ASSERT_EQ(outcome->reply()->data.choices.size(), 1u);
    EXPECT_EQ(outcome->reply()->data.choices[0].message.content,
              "How can I lower my resting heart rate?");
    EXPECT_EQ(outcome->reply()->data.tokenInfo, (AICoachChatResponse::Data::TokenInfo{10, 0.5}));

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, CoachFunctionServer::path);
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].header("Accept"), "application/json");
    EXPECT_FALSE(received[0].header("Authorization"));
    // Compared as parsed JSON, so key order and spacing in the body do not matter, while an extra
    // key would fail.
    EXPECT_EQ(json::parse(received[0].body),
              (json{{"message", "How can I lower my resting heart rate?"}, {"user_id", "u-123"}}));
    EXPECT_TRUE(logged("ChatGPT request: "));
    EXPECT_TRUE(logged("ChatGPT sent response: "));
}

TEST_F(AICoachServiceTest, SortsEveryReplyIntoOneOutcome) {
    auto valid = CoachFunctionServer::answer("a");
    // Makes a copy of the valid reply with one key removed. For /data/token_info/totalCost the
    // parent pointer finds token_info and the last part, totalCost, is erased from it; `valid`
    // itself is unchanged.
    const auto without = [&](const json::json_pointer& pointer) {
        auto reply = valid;
        reply.at(pointer.parent_pointer()).erase(pointer.back());
        return reply.dump();
    };
    auto withStatus = [&](const char* status) {
        auto reply = valid;
        reply["status"] = status;
        return reply.dump();
    };
    auto noChoices = valid;
    noChoices["data"]["choices"] = json::array();
    auto extra = valid;
    extra["data"]["model"] = "x";
    // Two numbers in braces make a JSON array, so this adds a top-level key of an unexpected kind
    // as well as the extra one inside data.
    extra["more"] = {1, 2};
    auto nullData = valid;
    nullData["data"] = nullptr;
    auto fractionalCreated = valid;
    fractionalCreated["data"]["created"] = 1.5;
    struct Row {
        const char* name;
        int status;
        std::string body;
        Case expected;
    };
    // The status decides first: 401, 429 and 500 have outcomes of their own, and the other failing
    // statuses here, such as 502, 404 and 302, are anyError. With 200 or 201 the body decides. It
    // must decode in full and carry the status "success" in exactly that case, but unknown keys
    // are ignored and an empty list of choices still counts as an item.
    const Row rows[] = {
        {"success", 200, valid.dump(), Case::item},
        {"status error", 200, withStatus("error"), Case::anyError},
        {"status Success", 200, withStatus("Success"), Case::anyError},
        {"empty body", 200, "", Case::anyError},
        {"malformed", 200, "{\"status\": ", Case::anyError},
        {"no totalTokens", 200, without(json::json_pointer("/data/token_info/totalTokens")),
         Case::anyError},
        {"no totalCost", 200, without(json::json_pointer("/data/token_info/totalCost")),
         Case::anyError},
        {"no finish_reason", 200, without(json::json_pointer("/data/choices/0/finish_reason")),
         Case::anyError},
        {"null data", 200, nullData.dump(), Case::anyError},
        {"fractional created", 200, fractionalCreated.dump(), Case::anyError},
        {"no choices", 200, noChoices.dump(), Case::item},
        {"extra keys", 201, extra.dump(), Case::item},
        {"401", 401, "", Case::missingDataError},
        {"429", 429, "{}", Case::limitError},
        {"500", 500, "", Case::internalError},
        {"502", 502, "", Case::anyError},
        {"404", 404, "", Case::anyError},
        {"302", 302, "", Case::anyError},
    };
    make();
    // All rows go through one service, so an error reply must not stop the next question from
    // being sent.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.script(row.status, row.body);
        const auto outcome = ask("q");
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->kind(), row.expected);
    }
    // One request for each of the 18 rows: no failing reply is tried again, and the 302 brings no
    // second request to this server.
    EXPECT_EQ(server.received().size(), std::size(rows));
    EXPECT_TRUE(logged("ChatGPTMessage status wrong"));
    EXPECT_TRUE(logged("JSONDecoder decode"));
    EXPECT_TRUE(logged("responseData nil"));
    EXPECT_TRUE(logged("statusCode error 429"));
}

TEST_F(AICoachServiceTest, ARefusedConnectionADroppedReplyAndAStallPastTheTimeOutAreAnyError) {
    make();
    server.script({CoachFunctionServer::Reply::Kind::drop});
    EXPECT_EQ(ask("q")->kind(), Case::anyError);

    // Shortened so that the held reply runs out of time quickly. The setting belongs to this
    // service, and the one made further down starts with its own default.
    service->timeoutInterval = 0.3;
    server.script({CoachFunctionServer::Reply::Kind::hold});
    EXPECT_EQ(ask("q")->kind(), Case::anyError);
    server.release();

    std::string refused;
    {
        // The server lives only inside this block. Its address is copied out, and once the server
        // is gone a connection to that address is refused.
        CoachFunctionServer gone;
        refused = gone.address();
    }
    make(refused);
    EXPECT_EQ(ask("q")->kind(), Case::anyError);
}

// A coach function that answers without end is cut off at the transfer's bound: an error, with the
// memory held a small multiple of that bound (the body's growth by doubling, and under the address
// sanitizer its quarantine of freed blocks), where an unbounded reply grew by gigabytes.
TEST_F(AICoachServiceTest, AReplyWithoutEndIsAnErrorInBoundedMemory) {
    make();
    server.script({CoachFunctionServer::Reply::Kind::flood});
    // The peak is reset just before the question, so the difference below covers only the memory
    // used while the reply streams in.
    const auto start = PeakMemory::reset();
    EXPECT_EQ(ask("q")->kind(), Case::anyError);
    EXPECT_LT(PeakMemory::peakBytes() - start, 16 * Network::defaultMaximumBodySize);
}

TEST_F(AICoachServiceTest, SendsOnlyToHttpsOrLoopbackHttpAddresses) {
    struct Row {
        const char* name;
        std::optional<std::string> address;
        bool valid;
    };
    const Row rows[] = {
        {"absent", std::nullopt, false},
        {"empty", "", false},
        {"not a url", "not a url", false},
        {"ftp", "ftp://example.com/x/SendMsgToChatAI", false},
        {"plain http elsewhere", "http://example.com/x/SendMsgToChatAI", false},
        {"https without host", "https:///SendMsgToChatAI", false},
        {"https", "https://coach.example.com/api/SendMsgToChatAI", true},
        {"loopback http", "http://127.0.0.1:8080/x/SendMsgToChatAI", true},
        {"localhost http", "http://localhost:8080/x/SendMsgToChatAI", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AICoachService::validFunctionURL(row.address).has_value(), row.valid);
    }
    // A refused address does not prevent the service from being made. The question is answered
    // with anyError and the reason goes to the console.
    make("http://example.com/x/SendMsgToChatAI");
    EXPECT_EQ(ask("q")->kind(), Case::anyError);
    EXPECT_TRUE(logged("wrong url"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(AICoachServiceTest, WaitsForANetworkPathWithinTheTimeOutAndGivesUpAfterIt) {
    make();
    const auto monitor = Network::NetworkMonitor::shared();
    monitor->setCurrentPath({Network::NetworkMonitor::Status::unsatisfied});
    std::optional<AICoachService::Response> outcome;
    service->send("later").subscribe([&](const auto& response) { outcome = response; }).disposed(bag);
    // Simulated time, still inside the time-out: with no network path there is neither an outcome
    // nor a request.
    Foundation::RunLoop::main().advance(30);
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(server.received().empty());
    // An empty initialiser stands for a usable path, and the waiting question is sent as soon as
    // it is set.
    monitor->setCurrentPath({});
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind(), Case::item);
    EXPECT_EQ(server.received().size(), 1u);

    outcome.reset();
    monitor->setCurrentPath({Network::NetworkMonitor::Status::unsatisfied});
    service->send("never").subscribe([&](const auto& response) { outcome = response; }).disposed(bag);
    // The two advances, 59.9 s and then 0.2 s, lie on either side of the 60 s limit, so the error
    // must come neither early nor late.
    Foundation::RunLoop::main().advance(59.9);
    EXPECT_FALSE(outcome);
    Foundation::RunLoop::main().advance(0.2);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind(), Case::anyError);
    // The path returns after the question was given up. The request count must stay at 1, from the
    // first question, so an expired question is not sent late.
    monitor->setCurrentPath({});
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(AICoachServiceTest, ADisposedQuestionIsStillSentButDeliversNothing) {
    make();
    int values = 0;
    // Disposed of before the run loop has had a turn, so the request cannot depend on a listener
    // still being there.
    service->send("q").subscribe([&](const auto&) { ++values; }).dispose();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(values, 0);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(AICoachServiceTest, PublishesTheStoredLinesInDateOrderThenFollowsTheStore) {
    AICoachChatItemDB at2, at0, at1, odd;
    at2.date = {1002};
    at2.message = "third";
    at2.senderIndex = 1;
    at0.date = {1000};
    at0.message = "first";
    at1.date = {1001};
    at1.message = "second";
    at1.senderIndex = 2;
    odd.date = {1003};
    odd.message = "fourth";
    odd.senderIndex = 7;
    // Stored out of date order on purpose. Sender index 1 reads back as bot and 2 as thinking; the
    // unset index and the unknown 7 both read back as user.
    storeDirectly({at2, at0, at1, odd});
    make();
    const std::vector<AICoachChatItem> loaded = {{{1000}, Sender::user, "first"},
                                                 {{1001}, Sender::thinking, "second"},
                                                 {{1002}, Sender::bot, "third"},
                                                 {{1003}, Sender::user, "fourth"}};
    // Subscribed before the run loop runs, and limited to one value. The check at the end of the
    // test shows that the first list delivered is the loaded history, not an empty list sent ahead
    // of it.
    std::vector<std::vector<AICoachChatItem>> first;
    service->_observeItems.asObservable()
        .take(1)
        .subscribe([&](const auto& list) { first.push_back(list); })
        .disposed(bag);
    EXPECT_EQ(published(), loaded);

    const AICoachChatItem line{{2000}, Sender::user, "again"};
    // The same line is stored twice and must stay two entries, so equal content is not merged: 4
    // loaded + 2 added = 6 in the store.
    service->storeChatItem(line);
    service->storeChatItem(line);
    auto expected = loaded;
    expected.push_back(line);
    expected.push_back(line);
    EXPECT_EQ(published(), expected);
    EXPECT_EQ(stored().size(), 6u);
    service->deleteAllItems();
    EXPECT_TRUE(published().empty());
    EXPECT_TRUE(stored().empty());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], loaded);
}

// A remote configuration without the key gets the app's own three questions, so the welcome's
// "choose one of the prompts below" has prompts below it; a value that is there but bad gives none.
TEST_F(AICoachServiceTest, SuggestsTheQuestionsInTheDeviceLanguageOrNoneForABadValue) {
    struct Row {
        const char* name;
        std::optional<std::string> value;
        const char* language;
        std::vector<std::string> expected;
    };
    const std::string two =
        R"({"items": [{"en": {"text": "How can I improve my HRV?"}, "de": {"text": "Wie verbessere ich meine HRV?"}}, {"en": {"text": "Why sleep?"}}]})";
    // An item without the device's language falls back to English: under de_DE the second item,
    // which has only "en", still gives "Why sleep?".
    const Row rows[] = {
        {"absent",
         std::nullopt,
         "en_US",
         {"How can I raise my HRV?", "What does my stress level mean?",
          "How does sleep affect my heart rate?"}},
        {"not JSON", "not json", "en_US", {}},
        {"no items", "{}", "en_US", {}},
        {"empty items", R"({"items": []})", "en_US", {}},
        {"english", two, "en_US", {"How can I improve my HRV?", "Why sleep?"}},
        {"german", two, "de_DE", {"Wie verbessere ich meine HRV?", "Why sleep?"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The locale and the defaults are set before make(), as the service picks its questions
        // when it is made.
        Foundation::Locale::setCurrent(Foundation::Locale(row.language));
        std::map<std::string, std::string> defaults;
        if (row.value) defaults["ai_coach_popular"] = *row.value;
        remote->remoteConfig()->setDefaults(defaults);
        make();
        EXPECT_EQ(service->popularQuestions(), row.expected);
        // Clearing the defaults afterwards must not change the answer: the service keeps the
        // questions it started with.
        remote->remoteConfig()->setDefaults({});
        EXPECT_EQ(service->popularQuestions(), row.expected);
    }
}

using AICoachServiceDeathTest = AICoachServiceTest;

TEST_F(AICoachServiceDeathTest, ACorruptStoreStopsNamingItAndIsLeftInPlace) {
    // The service's threads may hold the allocator's lock as the child forks: it starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = std::filesystem::path(
                          *StorageService().configuration(StorageService::Kind::aiCoach).fileURL);
    // No store has been opened yet, so the folder may not exist, and the stream below would not
    // create it.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "this is not a store";
    // The statement runs in a child process and its error output must contain this text. The
    // parent lives on and can check that the file still has its old content.
    EXPECT_DEATH(make(), "AICoach");
    EXPECT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "this is not a store");
}

} // namespace
