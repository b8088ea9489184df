/*
 * Tests the remote configuration client from fetch through activation to reads, against a local
 * HTTP server, a file or forced outcomes. A fetch stores values that reads do not see until
 * activation puts them in force, and reads fall back to in-app defaults when no remote value
 * exists. The fixture's helpers start a call and run the main loop until idle, which suits answers
 * that need no waiting; the latency test starts its fetches itself and moves the clock step by
 * step. The last test needs no client and checks the nesting limit directly on values and
 * documents.
 */
#include "Backend/RemoteConfig.hpp"

#include "Support/LocalHTTPServer.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using Backend::RemoteConfig;
using Backend::RemoteConfigError;
using Backend::RemoteConfigFetchStatus;
using Backend::RemoteConfigSource;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

// Seams with one member set.
template <class Member, class Value>
RemoteConfig::Seams seams(Member RemoteConfig::Seams::*member, Value value) {
    RemoteConfig::Seams result;
    // The pointer to member picks the field to fill, so one helper serves latency, errors and
    // statuses alike. The other fields keep their defaults, and passing the result to setSeams
    // leaves no earlier seam behind.
    result.*member = std::move(value);
    return result;
}

// One answer of a fetch. The tests hold it in an optional, so an empty optional means that the
// callback has not run.
struct FetchResult {
    RemoteConfigFetchStatus status = RemoteConfigFetchStatus::noFetchYet;
    std::optional<RemoteConfigError> error;
    // Filled in by the fixture's fetch helper; the latency test stores false here because it does
    // not look at the queue.
    bool onCallbackQueue = false;
    double answeredAt = 0;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        client = RemoteConfig::shared();
    }
    void TearDown() override {
        // The fixture lets go of its client while the process that it belongs to is still running.
        client.reset();
        Process::terminate();
    }

    // Fetches and waits for the answer; the default expiration of 0 lets no earlier fetch stand in
    // for a new one. The result stays empty if no answer came by the time the loop was idle.
    std::optional<FetchResult> fetch(double expiration = 0) {
        std::optional<FetchResult> result;
        // The callback writes to a local variable by reference, so it must run before this
        // function returns. Fetches with a latency are therefore started by the test itself, which
        // keeps the variable alive while the clock advances.
        client->fetch(expiration, [this, &result](auto status, auto error) {
            result = FetchResult{status, error, client->callbackQueue().isCurrent(),
                                 Foundation::currentMediaTime()};
        });
        RunLoop::main().runUntilIdle();
        return result;
    }
    // Returns whether activation changed the values in force. An empty result means that
    // activation reported an error or did not answer.
    std::optional<bool> activate() {
        std::optional<bool> changed;
        client->activate([&changed](bool didChange, auto error) {
            changed = error ? std::nullopt : std::optional<bool>(didChange);
        });
        RunLoop::main().runUntilIdle();
        return changed;
    }
    void useServer(LocalHTTPServer& server) {
        client->setDocumentSource(Backend::makeRemoteConfigDocumentSource(server.url()));
    }

    std::shared_ptr<RemoteConfig> client;
};

TEST_F(RemoteConfigTest, IsOneClientPerProcess) {
    EXPECT_EQ(RemoteConfig::shared(), client);
    // The fixture still holds the old client, so the new one cannot get the same address and the
    // comparison of pointers is reliable.
    Process::relaunch();
    EXPECT_NE(RemoteConfig::shared(), client);
}

TEST_F(RemoteConfigTest, FetchesFromAnHTTPServerAndActivates) {
    LocalHTTPServer server;
    server.answer(R"({"organic": {"ads_shown": true}, "welcome": "Hello", "count": 3})");
    useServer(server);

    const auto result = fetch();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, RemoteConfigFetchStatus::success);
    EXPECT_FALSE(result->error);
    EXPECT_TRUE(result->onCallbackQueue);
    EXPECT_EQ(server.requests(), 1);
    // Fetched values are not in force before activation.
    EXPECT_EQ(client->configValue("welcome").source(), RemoteConfigSource::staticValue);

    EXPECT_EQ(activate(), true);
    EXPECT_EQ(client->allKeys(RemoteConfigSource::remote),
              (std::vector<std::string>{"count", "organic", "welcome"}));
    EXPECT_EQ(client->configValue("welcome").stringValue(), "Hello");
    EXPECT_FALSE(client->configValue("welcome").jsonValue()); // a plain text is not JSON
    EXPECT_EQ(*client->configValue("organic").jsonValue(), nlohmann::json({{"ads_shown", true}}));
    EXPECT_EQ(*client->configValue("count").jsonValue(), 3);

    // False stands for two different cases here: first there is no newer fetch to activate, then
    // there is one but its values equal those in force.
    EXPECT_EQ(activate(), false); // nothing new fetched
    ASSERT_TRUE(fetch());
    EXPECT_EQ(activate(), false); // the same values again
}

TEST_F(RemoteConfigTest, FailuresKeepTheValuesInForce) {
    LocalHTTPServer server;
    server.answer(R"({"welcome": "Hello"})");
    useServer(server);
    ASSERT_EQ(fetch()->status, RemoteConfigFetchStatus::success);
    ASSERT_EQ(activate(), true);

    // A body and status for the server to answer with, and a piece of text that the error's
    // description must contain.
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* reason;
    };
    // Apart from the cut-off text, these bodies are well-formed JSON, so each is refused for the
    // reason it names. The last has 5 * 1024 * 1024 = 5242880 spaces before a valid object, which
    // exceeds 4194304 bytes on length alone.
    const Case cases[] = {
        {"HTTP 500", R"({"welcome": "Broken"})", 500, "HTTP 500"},
        {"not JSON", R"({"welcome": "Hal)", 200, "not JSON"},
        {"not an object", R"(["welcome", "Bye"])", 200, "not a JSON object"},
        {"nested too deep", R"({"welcome": )" + std::string(300'000, '[') +
                                std::string(300'000, ']') + "}",
         200, "nests deeper than 256 levels"},
        {"longer than a document is", std::string(5 * 1024 * 1024, ' ') + R"({"welcome": "Bye"})",
         200, "longer than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(c.body, c.status);
        const auto result = fetch();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, RemoteConfigFetchStatus::failure);
        ASSERT_TRUE(result->error);
        EXPECT_NE(result->error->localizedDescription.find(c.reason), std::string::npos)
            << result->error->localizedDescription;
        // A failed fetch must leave nothing to activate, so the call returns false and the value
        // from the first fetch stays readable.
        EXPECT_EQ(activate(), false);
        EXPECT_EQ(client->configValue("welcome").stringValue(), "Hello");
    }
}

TEST_F(RemoteConfigTest, UnreachableServerAndMissingSourceFail) {
    // Declared outside the block so that the URL outlives the server that gave it; the fetch below
    // then asks at an address whose server has been destroyed.
    std::string url;
    {
        LocalHTTPServer server;
        url = server.url();
    }
    client->setDocumentSource(Backend::makeRemoteConfigDocumentSource(url));
    EXPECT_EQ(fetch()->status, RemoteConfigFetchStatus::failure);
    client->setDocumentSource(nullptr);
    const auto result = fetch();
    EXPECT_EQ(result->status, RemoteConfigFetchStatus::failure);
    EXPECT_TRUE(result->error);
}

TEST_F(RemoteConfigTest, AnswersAfterTheLatencyAndTimesOut) {
    const auto path = Process::current().sandboxRoot() / "remote-config.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before a fetch can read it.
    std::ofstream(path) << R"({"welcome": "Hello"})";
    client->setDocumentSource(Backend::makeRemoteConfigDocumentSource("file://" + path.string()));
    client->setConfigSettings({.fetchTimeout = 5});

    const auto start = Foundation::currentMediaTime();
    client->setSeams(seams(&RemoteConfig::Seams::latency, 2));
    std::optional<FetchResult> result;
    client->fetch(0, [&result](auto status, auto error) {
        result = FetchResult{status, error, false, Foundation::currentMediaTime()};
    });
    // The clock stops just short of the latency of 2 and no answer may have come; the next step of
    // 0.1 reaches it.
    RunLoop::main().advance(1.9);
    EXPECT_FALSE(result);
    RunLoop::main().advance(0.1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, RemoteConfigFetchStatus::success);
    EXPECT_DOUBLE_EQ(result->answeredAt - start, 2.0);

    client->setSeams(seams(&RemoteConfig::Seams::latency, 30));
    result.reset();
    const auto secondStart = Foundation::currentMediaTime();
    client->fetch(0, [&result](auto status, auto error) {
        result = FetchResult{status, error, false, Foundation::currentMediaTime()};
    });
    // A latency of 30 exceeds the fetch timeout of 5. The clock moves 10 further, yet the recorded
    // time must show the answer at 5, when the timeout fell due.
    RunLoop::main().advance(10);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, RemoteConfigFetchStatus::failure);
    EXPECT_EQ(result->error, RemoteConfigError{"The request timed out."});
    EXPECT_DOUBLE_EQ(result->answeredAt - secondStart, 5.0);
}

TEST_F(RemoteConfigTest, AFetchYoungerThanTheExpirationDoesNotReachTheSource) {
    LocalHTTPServer server;
    useServer(server);
    ASSERT_EQ(fetch(3600)->status, RemoteConfigFetchStatus::success);
    // The fetched values are now 100 old. That is below 3600, so the next fetch succeeds without a
    // request, but above 50, so the one after it asks the server again.
    RunLoop::main().advance(100);
    EXPECT_EQ(fetch(3600)->status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(fetch(50)->status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(RemoteConfigTest, SeamsForceErrorsStatusesAndActivationFailures) {
    client->setSeams(seams(&RemoteConfig::Seams::fetchError, RemoteConfigError{"offline"}));
    EXPECT_EQ(fetch()->error, RemoteConfigError{"offline"});
    client->setSeams(seams(&RemoteConfig::Seams::fetchStatus, RemoteConfigFetchStatus::throttled));
    const auto throttled = fetch();
    EXPECT_EQ(throttled->status, RemoteConfigFetchStatus::throttled);
    EXPECT_FALSE(throttled->error);
    // No source has been set up to this point, and neither forced outcome tried to use one.
    EXPECT_EQ(client->sourceFetchCount(), 0);

    LocalHTTPServer server;
    server.answer(R"({"welcome": "Hello"})");
    useServer(server);
    // This replaces the forced status from above, so the fetch really reaches the server. The
    // error strikes at activation, and the fetched values must then stay out of the remote keys.
    client->setSeams(seams(&RemoteConfig::Seams::activationError, RemoteConfigError{"cannot activate"}));
    ASSERT_EQ(fetch()->status, RemoteConfigFetchStatus::success);
    EXPECT_EQ(activate(), std::nullopt);
    EXPECT_TRUE(client->allKeys(RemoteConfigSource::remote).empty());
}

TEST_F(RemoteConfigTest, ReadsFallBackToTheInAppDefaults) {
    client->setDefaults({{"welcome", "Default"}, {"organic", R"({"ads_shown": false})"}});
    EXPECT_EQ(client->configValue("welcome").stringValue(), "Default");
    EXPECT_EQ(client->configValue("welcome").source(), RemoteConfigSource::defaultValue);
    // A key known neither remotely nor as a default reads as empty text without a JSON value, not
    // as an error.
    EXPECT_EQ(client->configValue("missing").stringValue(), "");
    EXPECT_FALSE(client->configValue("missing").jsonValue());
    EXPECT_TRUE(client->allKeys(RemoteConfigSource::remote).empty());

    LocalHTTPServer server;
    server.answer(R"({"welcome": "Remote"})");
    useServer(server);
    ASSERT_EQ(fetch()->status, RemoteConfigFetchStatus::success);
    ASSERT_EQ(activate(), true);
    EXPECT_EQ(client->configValue("welcome").stringValue(), "Remote");
    // Keys are listed under the source that supplies their value: welcome moves to the remote list
    // once it is activated, while organic, absent from the document, remains a default.
    EXPECT_EQ(client->allKeys(RemoteConfigSource::remote), std::vector<std::string>{"welcome"});
    EXPECT_EQ(client->allKeys(RemoteConfigSource::defaultValue),
              std::vector<std::string>{"organic"});
}

// A value nested a million levels deep is refused before anything walks it (serialising it again
// would run the stack out), alone and inside a document; nesting up to 256 levels is read.
TEST(RemoteConfigDocumentTest, RefusesNestingDeeperThanTheLimitBeforeWalkingIt) {
    // Builds arrays inside one another, so nested(2) is "[[]]" and the number of levels equals the
    // number of opening brackets.
    const auto nested = [](std::size_t levels) {
        return std::string(levels, '[') + std::string(levels, ']');
    };
    struct Case {
        const char* name;
        std::string text;
        bool read;
    };
    // The limit is tested on both sides, 256 being read and 257 refused. The brackets inside a
    // quoted text show that the check has to follow strings and may not simply count brackets.
    const Case values[] = {
        {"a million levels", nested(1'000'000), false},
        {"257 levels", nested(257), false},
        {"256 levels", nested(256), true},
        {"a million brackets inside a text", "\"" + std::string(1'000'000, '[') + "\"", true},
    };
    for (const auto& c : values) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Backend::RemoteConfigValue(c.text, RemoteConfigSource::remote)
                      .jsonValue()
                      .has_value(),
                  c.read);
    }
    // The document's object is one level more.
    const Case documents[] = {
        {"a value a million levels deep", R"({"x": )" + nested(1'000'000) + "}", false},
        {"a value 256 levels deep", R"({"x": )" + nested(256) + "}", false},
        {"a value 255 levels deep", R"({"x": )" + nested(255) + "}", true},
    };
    for (const auto& c : documents) {
        SCOPED_TRACE(c.name);
        // A document is refused by exception, a lone value by an empty optional. The check after
        // decoding is reached when nothing was thrown, so each path confirms that its outcome was
        // the expected one.
        try {
            EXPECT_EQ(Backend::decodeRemoteConfigDocument(c.text).size(), 1u);
            EXPECT_TRUE(c.read);
        } catch (const Backend::RemoteConfigFetchError& error) {
            EXPECT_FALSE(c.read) << error.what();
            EXPECT_NE(std::string(error.what()).find("deeper than 256 levels"), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
