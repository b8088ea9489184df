/*
 * Drives the shared HTTP client against a real server on the loopback address and checks both
 * sides: what the server recorded and what the completion was handed. Most cases go through the
 * fixture's `send`, which performs the request, runs the main loop dry and returns the result;
 * `errorURL` then turns a failed result into the address its typed error carries, so that one
 * comparison checks type and address together. Cancelling a transfer under way needs the
 * live-clock fixture near the end, which polls the server's state while it serves the main queue.
 */
#include "Network/HTTPClient.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "LoopbackServer.hpp"
#include "Network/NetworkError.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <optional>
#include <string>

namespace http_client_tests {

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;
using Foundation::URL;
using namespace Network;

namespace {

// Copies by iterator range, so the length comes from the string and an embedded zero byte would
// not end the body early.
Foundation::Data bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string text(const Foundation::Data& data) {
    return {data.begin(), data.end()};
}

Request makeRequest(const std::string& address) {
    const auto url = URL::make(address);
    EXPECT_TRUE(url) << address;
    return Request(*url);
}

// The error a failed result holds, rethrown as E; fails the test when it is something else.
template <class E> std::optional<std::string> errorURL(const Result<Response>& result) {
    // `get()` rethrows the error the result holds. A success throws nothing and falls through to
    // nullopt, which then fails the caller's comparison with an address.
    try {
        (void)result.get();
    } catch (const E& error) {
        // This handler comes first because handlers are tried in order, and it also takes types
        // derived from E: the reply from /drop matches both as `TransportError` and as
        // `ReplyCutShortError`.
        return error.url();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "unexpected error: " << error.what();
    }
    return std::nullopt;
}

// The server is a member, so it is built before SetUp launches the process and destroyed after
// TearDown has terminated it.
class HTTPClientTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }

    // Sends `request` through the shared client and runs the loop until the completion ran on main.
    Result<Response> send(Request request) {
        // The completion writes to these locals by reference, so the loop has to run it before
        // `send` returns.
        std::optional<Result<Response>> outcome;
        bool onMain = false;
        (void)HTTPClient::shared()->perform(std::move(request), DispatchQueue::main(),
                                            [&](const Result<Response>& result) {
                                                onMain = DispatchQueue::main().isCurrent();
                                                outcome = result;
                                            });
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(outcome.has_value()) << "the completion did not run";
        EXPECT_TRUE(onMain) << "the completion ran off the main queue";
        // Gives callers a failed result when no completion ran, so they need not handle an empty
        // optional. Its logic_error is not what `errorURL` looks for, so it shows up there as
        // "unexpected error: none".
        return outcome.value_or(
            Result<Response>::failure(std::make_exception_ptr(std::logic_error("none"))));
    }

    LoopbackServer server;
};

TEST_F(HTTPClientTest, EachMethodReachesTheServerExactly) {
    struct Case {
        HTTPMethod method;
        std::string body;
    };
    // DELETE appears with and without a body, since a transport may treat the two differently.
    const Case cases[] = {
        {HTTPMethod::get, ""},
        {HTTPMethod::post, std::string(3000, 'p')}, // large enough for curl to want "100 Continue"
        {HTTPMethod::put, R"({"a":1})"},
        {HTTPMethod::patch, R"({"b":[1,2]})"},
        {HTTPMethod::delete_, R"({"data":["x"]})"},
        {HTTPMethod::delete_, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.method)) + " with " + std::to_string(c.body.size()) +
                     " bytes");
        // The query holds escapes and a name without a value, so decoding or re-encoding it on the
        // way would show: "a%2Bb" turned into "a+b" no longer equals the target compared below.
        auto request = makeRequest(server.url("/echo?page=1&email=a%2Bb%40x.io&bare"));
        request.method = c.method;
        request.headers.set("Content-Type", "application/json");
        request.headers.set("Authorization", "Bearer t1");
        request.body = bytes(c.body);

        const auto response = send(request).get();

        EXPECT_EQ(response.statusCode, 200);
        const auto received = server.received();
        ASSERT_FALSE(received.empty());
        // One server serves the whole loop and its record grows with each case, so the last entry
        // belongs to the request just sent.
        const auto& got = received.back();
        EXPECT_EQ(got.method, rawValue(c.method));
        EXPECT_EQ(got.target, "/echo?page=1&email=a%2Bb%40x.io&bare");
        EXPECT_EQ(got.body, c.body);
        EXPECT_EQ(text(response.body), c.body);
        // Counted, not just looked up, so that a second Content-Type added beside the caller's
        // would be noticed.
        EXPECT_EQ(got.headers.count("Content-Type"), 1u);
        EXPECT_EQ(got.headers.find("Content-Type")->second, "application/json");
        EXPECT_EQ(got.headers.find("Authorization")->second, "Bearer t1");
        // The 3000-byte post is the case that could bring this field in; the smaller bodies would
        // pass without the client doing anything about it.
        EXPECT_EQ(got.headers.count("Expect"), 0u);
    }
    // One recorded request per case: nothing was sent twice or ahead of the real request.
    EXPECT_EQ(server.received().size(), std::size(cases));
}

// Uses a post because curl by itself labels a post body as application/x-www-form-urlencoded,
// which would misdescribe the JSON sent here.
TEST_F(HTTPClientTest, SendsOnlyTheFieldsTheCallerSet) {
    auto request = makeRequest(server.url("/echo"));
    request.method = HTTPMethod::post;
    request.body = bytes("{}");

    (void)send(request).get();

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const auto& headers = received[0].headers;
    EXPECT_EQ(headers.count("Content-Type"), 0u) << "no form content type of the transport's";
    EXPECT_EQ(headers.count("Expect"), 0u);
}

// An HTTP error status is a successful result: `get()` must not throw for 404 or 500, and the
// caller judges `statusCode` itself.
TEST_F(HTTPClientTest, EveryStatusComesBackWithItsBodyAndFields) {
    for (const int status : {200, 201, 302, 400, 401, 404, 500, 503}) {
        SCOPED_TRACE(status);
        const auto address = server.url("/status/" + std::to_string(status));

        const auto response = send(makeRequest(address)).get();

        EXPECT_EQ(response.statusCode, status);
        EXPECT_EQ(text(response.body), "{\"status\":" + std::to_string(status) + "}");
        // The server writes this field as "X-Reply"; the lower-case lookup also checks that
        // received names match without regard to case.
        EXPECT_EQ(response.headers.value("x-reply"), "yes");
        // ASSERT leaves the test here, so the next line never dereferences an absent URL.
        ASSERT_TRUE(response.url);
        EXPECT_EQ(response.url->absoluteString(), address);
    }
}

// The server's handler sets a JSON body for 204 as it does for the other codes; the response must
// come out empty regardless.
TEST_F(HTTPClientTest, NoContentReplyHasAnEmptyBody) {
    const auto response = send(makeRequest(server.url("/status/204"))).get();

    EXPECT_EQ(response.statusCode, 204);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HTTPClientTest, RedirectIsNotFollowed) {
    const auto response = send(makeRequest(server.url("/redirect"))).get();

    EXPECT_EQ(response.statusCode, 302);
    EXPECT_EQ(response.headers.value("Location"), "/echo");
    // A followed redirect would have left a second request, for /echo, in the record.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].target, "/redirect");
}

// Asks for the general error type; the next test uses the same path and expects the more specific
// one.
TEST_F(HTTPClientTest, DroppedConnectionIsATransportError) {
    const auto address = server.url("/drop");

    EXPECT_EQ(errorURL<TransportError>(send(makeRequest(address))), address);
}

// A reply cut mid-body and a connection dropped before any reply are told apart, each still a
// transport error.
TEST_F(HTTPClientTest, AReplyCutShortAndADroppedConnectionEachHaveTheirOwnError) {
    const auto cut = server.url("/drop");
    EXPECT_EQ(errorURL<ReplyCutShortError>(send(makeRequest(cut))), cut);

    // A listener that takes the connection and closes it unanswered.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the port stays 0 and `bind` picks a free one; `getsockname` reads the choice back
    // into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening starts before the thread does, so the client's connection can queue here even if
    // `accept` has not been reached yet.
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // Accepting needs its own thread because `send` keeps this one busy until the transfer has
    // ended.
    std::thread hangUp([listener] {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection >= 0) ::close(connection);
    });
    // The port is stored in network byte order. Without `ntohs`, port 8080 (0x1F90) would read as
    // 36895 (0x901F) on a little-endian machine.
    const auto dropped = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/echo";
    EXPECT_EQ(errorURL<ConnectionDroppedError>(send(makeRequest(dropped))), dropped);
    // Joined before the listener is closed, since the thread still uses that descriptor until
    // `accept` returns.
    hangUp.join();
    ::close(listener);
}

TEST_F(HTTPClientTest, RefusedConnectionIsATransportError) {
    std::string address;
    {
        // Lives just long enough to yield an address; once the inner scope ends, nothing listens
        // on that port and a connection attempt is refused.
        LoopbackServer gone;
        address = gone.url("/echo");
    }

    EXPECT_EQ(errorURL<TransportError>(send(makeRequest(address))), address);
}

// A reply without end fails as too large at the default limit when the caller set none, and at the
// caller's own when it raised it.
TEST_F(HTTPClientTest, EveryReplyIsBoundedByDefaultAndACallerMayRaiseItsOwnLimit) {
    const auto address = server.url("/flood");
    auto request = makeRequest(address);
    auto result = send(request);
    EXPECT_EQ(errorURL<ReplyTooLargeError>(result), address);
    // Looks at the message alone. An error of another type was already reported by `errorURL`
    // above, so the catch-all below stays silent.
    try {
        (void)result.get();
    } catch (const ReplyTooLargeError& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(defaultMaximumBodySize) + " bytes"),
                  std::string::npos)
            << error.what();
    } catch (...) {
    }

    // The same request is sent again with twice the limit; finding the doubled number in the
    // message shows that the caller's limit was applied and not the default.
    request.maximumBodySize = 2 * defaultMaximumBodySize;
    result = send(request);
    try {
        (void)result.get();
        // Reached if `get()` returns, which would mean the endless reply was accepted as complete.
        ADD_FAILURE() << "a reply without end was taken";
    } catch (const ReplyTooLargeError& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(2 * defaultMaximumBodySize)),
                  std::string::npos)
            << error.what();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST_F(HTTPClientTest, StalledReplyTimesOut) {
    auto request = makeRequest(server.url("/stall"));
    // In seconds. /stall sends no byte at all, so this idle limit is what runs out, whereas
    // `maximumDuration` in the next test bounds the whole transfer.
    request.timeoutInterval = 0.5;

    EXPECT_EQ(errorURL<TimedOutError>(send(request)), request.url.absoluteString());
}

// A byte every 20 ms never trips the idle time-out; the overall one ends the transfer all the
// same, with the error a stalled reply gets.
TEST_F(HTTPClientTest, ATricklingReplyEndsAtTheOverallTimeOut) {
    auto request = makeRequest(server.url("/trickle"));
    // Far above the 20 ms between bytes, so the half-second `maximumDuration` has to end the
    // transfer, after roughly 25 bytes.
    request.timeoutInterval = 5;
    request.maximumDuration = 0.5;
    std::optional<Result<Response>> outcome;
    (void)HTTPClient::shared()->perform(request, DispatchQueue::main(),
                                        [&](const Result<Response>& result) { outcome = result; });
    // Bounded: a transfer the limit does not end is let go by the server after 10 s.
    std::thread releaser([this] {
        for (int i = 0; i < 1000 && !server.clientHungUp(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Releases the server on both paths, whether the client hung up or the 1000 waits of 10 ms
        // ran out.
        server.release();
    });
    RunLoop::main().runUntilIdle();
    // Joined before the first ASSERT: leaving the test with the thread still joinable would call
    // std::terminate.
    releaser.join();
    ASSERT_TRUE(outcome.has_value());
    // Tells a real time-out from the fallback: if the wait ran out first, the client had not hung
    // up by then.
    EXPECT_TRUE(server.clientHungUp()) << "the server was let go before the client gave up";
    EXPECT_EQ(errorURL<TimedOutError>(*outcome), request.url.absoluteString());
}

TEST_F(HTTPClientTest, RefusesAnythingButHTTPBeforeAnyIO) {
    const std::string port = server.url("").substr(std::string("http://127.0.0.1:").size());
    for (const std::string& address :
         std::vector<std::string>{"ftp://127.0.0.1:" + port + "/echo", "file:///etc/passwd",
                                  "gopher://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port,
                                  "mailto:a@b.io", "/echo"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(errorURL<UnsupportedURLError>(send(makeRequest(address))), address);
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HTTPClientTest, RefusesHeaderFieldsThatWouldAddFieldsOfTheirOwn) {
    struct Case {
        const char* name;
        std::string field;
        std::string value;
    };
    // Written out as they stand, these would change the header block: the first would become two
    // fields, and the name "X-A: b" with value "c" would read as field X-A with value "b: c".
    const Case cases[] = {{"line break in value", "Authorization", "Bearer t\r\nX-Evil: 1"},
                          {"bare newline in value", "X-A", "a\nb"},
                          {"colon in name", "X-A: b", "c"},
                          {"empty name", "", "c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = makeRequest(server.url("/echo"));
        // Setting such a field raises no error here; the refusal is expected from the client when
        // the request is performed.
        request.headers.set(c.field, c.value);

        EXPECT_TRUE(errorURL<InvalidRequestError>(send(request)).has_value());
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HTTPClientTest, ErrorTextNamesTheAddressButNeverTheHeaders) {
    // /drop fails after the server has taken the request, so the error arises from a transfer that
    // really carried the Authorization field.
    auto request = makeRequest(server.url("/drop"));
    request.headers.set("Authorization", "Bearer secret-token");

    const auto result = send(request);

    try {
        (void)result.get();
        FAIL() << "expected an error";
    } catch (const NetworkError& error) {
        EXPECT_NE(std::string(error.what()).find(request.url.absoluteString()), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("secret-token"), std::string::npos);
    }
}

TEST_F(HTTPClientTest, ResponseStreamSendsTheRequestAnewForEachSubscription) {
    auto request = makeRequest(server.url("/status/201"));
    const auto stream = HTTPClient::shared()->response(request);
    EXPECT_TRUE(server.received().empty()) << "a cold stream sends nothing before it is subscribed";

    std::vector<int> statuses;
    int completions = 0;
    // The returned subscriptions are discarded, and both transfers still complete: letting go of
    // one does not cancel it, `dispose()` does.
    for (int i = 0; i < 2; ++i) {
        (void)stream.subscribe([&](const Response& r) { statuses.push_back(r.statusCode); },
                               [](std::exception_ptr) { ADD_FAILURE() << "unexpected error"; },
                               [&] { ++completions; });
    }
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(statuses, (std::vector<int>{201, 201}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(server.received().size(), 2u);
}

// The refusal arrives through the stream's error handler, not as an exception out of `response` or
// `subscribe`.
TEST_F(HTTPClientTest, ResponseStreamFailsWithTheTypedError) {
    std::exception_ptr failure;
    (void)HTTPClient::shared()
        ->response(makeRequest("ftp://127.0.0.1/x"))
        .subscribe([](const Response&) { ADD_FAILURE() << "unexpected element"; },
                   [&](std::exception_ptr error) { failure = error; });
    RunLoop::main().runUntilIdle();

    // Must hold before the rethrow, because rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), UnsupportedURLError);
}

TEST_F(HTTPClientTest, TaskDisposedBeforeItStartsSendsNothing) {
    std::optional<Result<Response>> outcome;
    const auto task =
        HTTPClient::shared()->perform(makeRequest(server.url("/echo")), DispatchQueue::main(),
                                      [&](const Result<Response>& result) { outcome = result; });
    // Disposed before the main loop has had a turn. The completion still runs afterwards, with
    // `CancelledError`, so a caller waiting for it is not left hanging.
    task.dispose();
    RunLoop::main().runUntilIdle();

    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(errorURL<CancelledError>(*outcome).has_value());
    EXPECT_TRUE(server.received().empty());
}

// Cancellation needs a second thread to dispose while the transfer waits, so these run live.
class HTTPClientLiveTest : public ::testing::Test {
protected:
    // Serves the main queue in short steps until `done()` holds: the server's state changes on its
    // own threads, which does not wake the run loop.
    static bool waitFor(const std::function<bool()>& done, Foundation::TimeInterval seconds) {
        // Steps of 0.01 s, so a limit of 10 s allows about 1000 checks.
        for (Foundation::TimeInterval waited = 0; waited < seconds; waited += 0.01) {
            if (done()) return true;
            RunLoop::main().advance(0.01);
        }
        // One last check, so a change during the final step still counts.
        return done();
    }

    void SetUp() override {
        Foundation::ProcessOptions options;
        options.clockMode = Foundation::ClockMode::live;
        Process::launch(options);
    }
    // Releases the server first, so that a handler still holding a reply can finish before the
    // process is terminated.
    void TearDown() override {
        server.release();
        Process::terminate();
    }

    LoopbackServer server;
};

TEST_F(HTTPClientLiveTest, DisposingATaskCancelsItAtOnce) {
    std::optional<Result<Response>> outcome;
    const auto task =
        HTTPClient::shared()->perform(makeRequest(server.url("/stall")), DispatchQueue::main(),
                                      [&](const Result<Response>& result) { outcome = result; });
    // Waits until the server holds the request, so that the dispose hits a transfer in progress
    // and not one that has yet to start.
    ASSERT_TRUE(waitFor([&] { return server.isHolding(); }, 10));

    task.dispose();

    // The server holds the reply until torn down, so only a cancel ends the wait.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }, 5));
    EXPECT_TRUE(errorURL<CancelledError>(*outcome).has_value());
}

TEST_F(HTTPClientLiveTest, DisposingASubscriptionAbortsTheTransfer) {
    // Counts elements, errors and completions alike. Disposing a subscription must stay silent,
    // unlike disposing a task, which reports `CancelledError`.
    int events = 0;
    const auto subscription =
        HTTPClient::shared()
            ->response(makeRequest(server.url("/trickle")))
            .subscribe([&](const Response&) { ++events; }, [&](std::exception_ptr) { ++events; },
                       [&] { ++events; });
    ASSERT_TRUE(waitFor([&] { return server.isHolding(); }, 10));

    subscription.dispose();

    EXPECT_TRUE(waitFor([&] { return server.clientHungUp(); }, 5));
    // Runs whatever is still queued for main, so a late event would be counted before the check
    // for zero.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, 0);
}

} // namespace

} // namespace http_client_tests
