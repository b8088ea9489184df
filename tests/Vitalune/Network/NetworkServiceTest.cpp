/*
 * Drives NetworkService against a fake REST server and compares four things: what the stream
 * delivered, what the server received, what the console logged and what the user service still
 * stores. A test builds a stream from an endpoint, and run() subscribes to it, turns the main run
 * loop until it ends and returns an Outcome. Server faults set per path produce the failing
 * replies. The token comes from the user service when a request is built, so a test has to sign in
 * before it builds a request that should carry one. A second fixture repeats the setup on the live
 * clock for threading and cancellation.
 */
#include "Vitalune/Services/Network/NetworkService.hpp"

#include "Foundation/Shared.hpp"
#include "Support/FakeRESTServer.hpp"
#include "Support/PeakMemory.hpp"
#include "TestMeasurements.hpp"
#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Network/NetworkError.hpp"
#include "Rx/Rx.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::ordered_json;

namespace {

// A distinctive token, so that a plain text search through bodies, headers, targets and log lines
// finds any place it has leaked to.
constexpr const char* secret = "bearer-SECRET-9c1e";
// The file label handed to the service, which puts it in front of the function label in its log
// lines.
constexpr const char* file = "Vitalune/NetworkServiceTest";

// Collects what one stream delivered. Elements alone don't end a stream; it is done once an error
// or a completion has arrived.
template <class T> struct Outcome {
    std::vector<T> elements;
    std::exception_ptr error;
    bool completed = false;
    // Set by the first event that arrives off the main thread and not cleared by later ones.
    bool offMain = false;

    [[nodiscard]] bool done() const { return error || completed; }
    // The error rethrown as E; fails the test when it is something else or absent.
    template <class E> std::optional<E> errorAs() const {
        if (!error) {
            ADD_FAILURE() << "no error";
            return std::nullopt;
        }
        // An exception_ptr can be inspected only by rethrowing it. The handler for E stands first,
        // because the one for std::exception would also catch an E derived from it.
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unexpected error: " << e.what();
        }
        return std::nullopt;
    }
};

// An endpoint whose path cannot form an address.
class BrokenEndpoint final : public Endpoint {
public:
    std::string path() const override { return "users/a b"; }
    Network::HTTPMethod method() const override { return Network::HTTPMethod::get; }
    std::optional<QueryParameters> queryParameters() const override { return std::nullopt; }
    // Returning false means the request has no body, so the argument is left as it was.
    bool body(nlohmann::ordered_json&) const override { return false; }
    bool carriesCredentials() const override { return true; }
};

class NetworkServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
        // Replaces the source of device facts with fixed values, so that the body of a profile
        // update can be compared in full.
        Process::current().shared<UpdateUserRequestData::EnvironmentSource>()->read = [] {
            UpdateUserRequestData::Environment environment;
            environment.country = "DE";
            environment.lang = "de";
            environment.device = "Test Phone";
            environment.iosVersion = "17.2";
            environment.appVersion = "2.4.1";
            environment.pushAccess = true;
            environment.ampliudeId = "amp-1";
            environment.appsflyerId = "af-1";
            return environment;
        };
        userService = Foundation::makeShared<UserService>();
        // Creates the stored user that many tests dereference through storedUserObject() without a
        // check.
        userService->loadOrCreateUser();
        // The server is a fixture member and already exists here, so its address can be handed to
        // the service. The second argument comes back as the domain of NetworkServiceError.
        service = std::make_unique<NetworkService>(
            userService, ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 0.3));
    }
    void TearDown() override {
        // After the server is released, the objects go in the reverse of the order in which SetUp
        // made them: the service, the user service it shares, then the process.
        server.release();
        service.reset();
        userService.reset();
        Process::terminate();
    }

    // Stores a signed-in user without sending anything, so the server's list of received requests
    // stays empty. The server doesn't learn of the account this way; tests that need it to answer
    // for one also call addAccount().
    void signIn(const std::string& userId, const std::string& token = secret) {
        AuthProfileResponse reply;
        reply.data.id = userId;
        reply.data.email = "a@b.io";
        reply.token = token;
        userService->storeSignedInUser(reply);
    }

    template <class T> Outcome<T> run(const Rx::Observable<T>& stream) {
        Outcome<T> outcome;
        // Subscribing is what sends the request. The three handlers write into the local outcome,
        // which is returned once the loop below has finished.
        const auto subscription = stream.subscribe(
            [&](const T& value) {
                // Joined with the earlier value, so that a later event on the main thread can't
                // hide an earlier one that came from elsewhere.
                outcome.offMain = outcome.offMain || !Foundation::isMainThread();
                outcome.elements.push_back(value);
            },
            [&](std::exception_ptr error) {
                outcome.offMain = outcome.offMain || !Foundation::isMainThread();
                outcome.error = error;
            },
            [&] {
                outcome.offMain = outcome.offMain || !Foundation::isMainThread();
                outcome.completed = true;
            });
        // The wait ends with the stream or after 10 seconds, so a stream that hangs fails the
        // expectation below and doesn't block the run.
        RunLoop::main().runUntil([&] { return outcome.done(); }, 10);
        EXPECT_TRUE(outcome.done()) << "the stream did not end";
        EXPECT_FALSE(outcome.offMain) << "an event arrived off the main thread";
        return outcome;
    }

    // Sends with fixed labels. Tests that check the labels in the log call the service themselves
    // and pass the stream to run(). With T as bool a successful reply yields true and its body
    // isn't read.
    template <class T> Outcome<T> send(const Endpoint& endpoint) {
        return run(service->makeRequest<T>(endpoint, "test()", file));
    }

    [[nodiscard]] std::string address(const std::string& path) const {
        // The path is appended as it stands, so the base address has to end with a slash.
        return server.baseURL() + path;
    }

    FakeRESTServer server;
    std::shared_ptr<UserService> userService;
    std::unique_ptr<NetworkService> service;
};

TEST_F(NetworkServiceTest, EveryEndpointSendsItsMethodTargetHeadersAndBody) {
    signIn("u1");
    struct Case {
        const char* name;
        // Wrapped in a std::function so that user and auth endpoints, which are different types,
        // fit in one table.
        std::function<Outcome<bool>()> send;
        const char* method;
        const char* target;
        bool authorised;
        // nullopt expects no body at all, which differs from Json::array(), a body that holds an
        // empty list.
        std::optional<Json> body;
    };
    // Copies the endpoint into the function, since the temporary passed in is gone by the time the
    // case runs.
    auto m = [this](auto endpoint) { return [this, endpoint] { return send<bool>(endpoint); }; };
    // The query puts limit before page although getMeasurements() takes the page first. In the
    // e-mail, "+" becomes %2B and "@" becomes %40; a bare "+" in a query is commonly read as a
    // space. An empty upload or removal still sends its list, as [] or as an empty "data" member.
    const Case cases[] = {
        {"getUserInfo", m(UserEndpoint::getUserInfo("u1")), "GET", "users/u1", true, {}},
        {"getMeasurements",
         m(UserEndpoint::getMeasurements("u1", 2, 100)),
         "GET",
         "users/u1/measurement?limit=100&page=2",
         true,
         {}},
        {"addMeasurement empty", m(UserEndpoint::addMeasurement("u1", {})), "POST",
         "users/u1/measurement", true, Json::array()},
        {"removeMeasurement", m(UserEndpoint::removeMeasurement("u1", {"m2", "m1"})), "DELETE",
         "users/u1/measurement", true, Json{{"data", {"m2", "m1"}}}},
        {"removeMeasurement empty", m(UserEndpoint::removeMeasurement("u1", {})), "DELETE",
         "users/u1/measurement", true, Json{{"data", Json::array()}}},
        {"login", m(AuthEndpoint::login("a+b@x.io", "Pa ss")), "POST", "auth/login", false,
         Json{{"email", "a+b@x.io"}, {"password", "Pa ss"}}},
        {"signUp", m(AuthEndpoint::signUp("a@x.io", "p")), "POST", "auth/signup", false,
         Json{{"email", "a@x.io"}, {"password", "p"}}},
        {"loginWithGoogle", m(AuthEndpoint::loginWithGoogle("g-tok")), "POST", "auth/google", false,
         Json{{"access_token", "g-tok"}}},
        {"loginWithApple", m(AuthEndpoint::loginWithApple("a-tok")), "POST", "auth/apple", false,
         Json{{"access_token", "a-tok"}}},
        {"deleteAccount", m(AuthEndpoint::deleteAccount("u1")), "DELETE", "users/u1", true, {}},
        {"sendPasswordInstractions",
         m(AuthEndpoint::sendPasswordInstractions("a+b@x.io")),
         "GET",
         "auth/password?email=a%2Bb%40x.io&source=mobile",
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps requests from earlier cases, so the count taken here shows that the
        // case sent exactly one, with no repeat. The result of send() is dropped because no
        // account is registered and just the request matters.
        const auto before = server.received().size();
        (void)c.send();
        const auto received = server.received();
        ASSERT_EQ(received.size(), before + 1);
        const auto& got = received.back();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.target, "/api/v1/" + std::string(c.target));
        EXPECT_EQ(got.header("Content-Type"), "application/json");
        // Counted as well as read, because a header sent twice would still satisfy the comparison
        // above.
        EXPECT_EQ(got.headers.count("Content-Type"), 1u);
        for (const auto& [name, value] : got.headers) {
            // Beyond these two the transport's own fields, and the server's notes on the peer.
            static const std::set<std::string> allowed = {
                "Content-Type", "Authorization", "Host",       "Accept",    "Content-Length",
                "REMOTE_ADDR",  "REMOTE_PORT",   "LOCAL_ADDR", "LOCAL_PORT"};
            EXPECT_TRUE(allowed.count(name)) << name << ": " << value;
        }
        if (c.authorised) {
            EXPECT_EQ(got.header("Authorization"), std::string("Bearer ") + secret);
        } else {
            EXPECT_FALSE(got.header("Authorization")) << "a sign-in case never carries the token";
        }
        if (c.body) {
            EXPECT_EQ(got.json(), *c.body);
        } else {
            EXPECT_TRUE(got.body.empty()) << got.body;
        }
    }
}

TEST_F(NetworkServiceTest, ProfileUpdateSendsTheRequestDataAndNeverTheTokenOrEMail) {
    // The account has to exist on the server for the update to be accepted and kept for
    // lastPatch().
    server.addAccount("u1", "a@b.io", "pw", secret);
    signIn("u1");
    auto user = VitaluneUser(*userService->storedUserObject());
    user.age = 41;
    user.gender = Gender::male;
    user.weight = "70.0";
    // This text is no plain number, and the expected body has no height member. The weight "70.0"
    // does read as a number and is sent as 70.0, not as text.
    user.height = "181 cm";
    user.race = Race::eastAsian;
    // An empty list is a value of its own: it has to arrive as [] and not be dropped like an
    // absent member.
    user.symptoms = std::vector<std::string>{};
    ASSERT_TRUE(userService->save(user));
    // Read again after saving, so that the request is built from the stored profile, whose id is
    // expected below as iosUserId.
    const auto stored = VitaluneUser(*userService->storedUserObject());

    const auto outcome = send<bool>(UserEndpoint::updateUser("u1", stored));

    EXPECT_EQ(outcome.elements, std::vector<bool>{true});
    const auto body = server.lastPatch("u1");
    ASSERT_TRUE(body);
    const Json expected = {{"country", "DE"},
                           {"age", 41},
                           {"gender", "male"},
                           {"weight", 70.0},
                           {"race", "eastAsian"},
                           {"device", "Test Phone"},
                           {"iosVersion", "17.2"},
                           {"appVersion", "2.4.1"},
                           {"lang", "de"},
                           {"pushAccess", true},
                           {"idfa", false},
                           {"iosUserId", *stored.id},
                           {"ampliudeId", "amp-1"},
                           {"appsflyerId", "af-1"},
                           {"symptoms", Json::array()}};
    EXPECT_EQ(*body, expected);
    // Searches the raw text of the body, which would also reveal a value nested under some other
    // member.
    EXPECT_EQ(server.received().back().body.find(secret), std::string::npos);
    EXPECT_EQ(server.received().back().body.find("a@b.io"), std::string::npos);
}

TEST_F(NetworkServiceTest, AccountLifecycleAgainstTheServer) {
    // A server id with "/" and "?" must stay one path segment in every user route.
    const std::string id = "user/7?x#y";
    // Fixes the id and token the server hands out at the next sign-up, so the awkward id reaches
    // the client the way a real one would, in a reply.
    server.setNextSignUp(id, secret);

    const auto signedUp = run(service->request(AuthEndpoint::signUp("new@x.io", "password1"),
                                               "signUp(email:password:)", file));
    ASSERT_EQ(signedUp.elements.size(), 1u);
    EXPECT_TRUE(signedUp.completed);
    // The service doesn't store a sign-up reply itself. Until the caller does, requests carry no
    // token, and the user routes below depend on it.
    userService->storeSignedInUser(signedUp.elements[0]);
    const auto profile = VitaluneUser(*userService->storedUserObject());
    EXPECT_EQ(profile.userId, id);
    EXPECT_EQ(profile.token, secret);

    const auto info = send<AuthProfileResponse::User>(UserEndpoint::getUserInfo(id));
    ASSERT_EQ(info.elements.size(), 1u);
    EXPECT_EQ(info.elements[0].email, "new@x.io");

    EXPECT_EQ(send<bool>(UserEndpoint::updateUser(id, profile)).elements, std::vector<bool>{true});
    ASSERT_TRUE(server.lastPatch(id));

    // 45 measurements go up in chunks of 19 and come back down in pages of 20.
    std::vector<AddMeasurementRequestData> items;
    // Steps of 60.125 s give most dates a fraction of a second, so a date cut to whole seconds on
    // the way would be noticed below.
    for (int i = 0; i < 45; ++i)
        items.emplace_back(testMeasurement("m" + std::to_string(i), 7.3e8 + i * 60.125), 80,
                           std::nullopt, std::nullopt);
    // The starts are 0, 19 and 38, which makes chunks of 19, 19 and 7. std::min keeps the last end
    // iterator from running past the vector.
    for (std::size_t start = 0; start < items.size(); start += 19) {
        const std::vector chunk(
            items.begin() + static_cast<std::ptrdiff_t>(start),
            items.begin() + static_cast<std::ptrdiff_t>(std::min(start + 19, items.size())));
        EXPECT_EQ(send<bool>(UserEndpoint::addMeasurement(id, chunk)).elements,
                  std::vector<bool>{true});
    }
    ASSERT_EQ(server.measurements(id).size(), 45u);

    std::vector<HealthVariability> downloaded;
    // Starts at 1 so that the first page is fetched before the total is known. Each reply then
    // sets the real count: 45 records at 20 a page make 3, numbered from 1.
    std::int64_t pages = 1;
    for (std::int64_t page = 1; page <= pages; ++page) {
        const auto reply = send<MeasurementsResponse>(UserEndpoint::getMeasurements(id, page, 20));
        ASSERT_EQ(reply.elements.size(), 1u) << "page " << page;
        EXPECT_EQ(reply.elements[0].pagination.page, page);
        pages = reply.elements[0].pagination.pages;
        for (const auto& record : reply.elements[0].healthVariabilities())
            downloaded.push_back(record);
    }
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(downloaded.size(), 45u);
    for (std::size_t i = 0; i < downloaded.size(); ++i) {
        EXPECT_EQ(downloaded[i].id, items[i].id);
        // Half a millisecond of tolerance allows for rounding in the date text but not for a lost
        // fraction such as the .125 of the second record.
        EXPECT_NEAR(downloaded[i].date.timeIntervalSinceReferenceDate, 7.3e8 + i * 60.125, 5e-4);
        // Records that came from the server count as synced already, although nothing here marked
        // them.
        EXPECT_TRUE(downloaded[i].isSyncedWithBack);
    }

    EXPECT_EQ(send<bool>(UserEndpoint::removeMeasurement(id, {"m3"})).elements,
              std::vector<bool>{true});
    EXPECT_EQ(server.measurements(id).size(), 44u);

    EXPECT_EQ(send<bool>(AuthEndpoint::deleteAccount(id)).elements, std::vector<bool>{true});
    EXPECT_TRUE(server.isDeactivated(id));

    for (const auto& request : server.received()) {
        SCOPED_TRACE(request.method + " " + request.target);
        if (request.target.find("/users/") != std::string::npos) {
            // rfind() from position 0 tests for a prefix. Left unescaped, the "/" would split the
            // id into two segments, the "?" would begin a query and the "#" would cut off the
            // rest.
            EXPECT_EQ(request.target.rfind("/api/v1/users/user%2F7%3Fx%23y", 0), 0u);
        }
        EXPECT_EQ(request.target.find(secret), std::string::npos);
        EXPECT_EQ(request.body.find(secret), std::string::npos);
        // Authorization is the one place where the token belongs, so the other headers are
        // searched for it.
        for (const auto& [name, value] : request.headers)
            if (name != "Authorization") {
                EXPECT_EQ(value.find(secret), std::string::npos) << name;
            }
    }
    for (const auto& line : Console::shared().lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(NetworkServiceTest, EachReplyClassGivesItsLogLineAndErrorAndStoresNothing) {
    using Fault = FakeRESTServer::Fault;
    struct Case {
        const char* name;
        Fault fault;
        // An empty list means that nothing may be logged, as for a connection that breaks before a
        // status arrives.
        std::vector<std::string> lines; // the lines logged, "<url>" for the request's address
        std::optional<int> code;        // a NetworkServiceError with this code
        std::string userInfo;           // its user-info, as text
        bool transport = false;         // a TransportError
    };
    const std::string status = " Vitalune/AuthWithEmailViewModel login(email:password:) ";
    // Brackets nested this deep could exhaust the stack of a parser that recurses per level. The
    // reply has to be handled as one without a usable object: the status is still reported, but no
    // body is logged or kept.
    const std::string nestedAMillionDeep =
        R"({"error":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    // The status class picks the log line: 4xx is a request error, 5xx a server error, 302 falls
    // under other codes. A body that is a JSON object gets a second line and becomes the user
    // info; [1,2] gets neither and leaves "{}". A 200 that doesn't decode logs its success line
    // first, then the decoder line, and still fails with code 200.
    const Case cases[] = {
        {"401 with a body",
         Fault::reply(401, R"({"message":"x"})"),
         {"⛔️ Request error:" + status + "401 POST <url>", R"({"message":"x"})"},
         401,
         R"({"message":"x"})"},
        {"404 without a body",
         Fault::reply(404, ""),
         {"⛔️ Request error:" + status + "404 POST <url>"},
         404,
         "{}"},
        {"4xx whose body is no object",
         Fault::reply(422, "[1,2]"),
         {"⛔️ Request error:" + status + "422 POST <url>"},
         422,
         "{}"},
        {"500",
         Fault::reply(500, R"({"error":"down","retry":false})"),
         {"🆘 Server error:" + status + "500 POST <url>", R"({"error":"down","retry":false})"},
         500,
         R"({"error":"down","retry":false})"},
        {"500 nested a million levels deep",
         Fault::reply(500, nestedAMillionDeep),
         {"🆘 Server error:" + status + "500 POST <url>"},
         500,
         "{}"},
        {"302 without Location",
         Fault::reply(302, ""),
         {"⚠️ Other code:" + status + "302 POST <url>"},
         302,
         "{}"},
        {"200 that is not JSON",
         Fault::reply(200, "<html>hi</html>", "text/html"),
         {"✅ Success:" + status + "200 POST <url>", "⚠️ Decoder error: AuthProfileResponse"},
         200,
         "{}"},
        {"200 without the token",
         Fault::reply(200, R"({"data":{"id":"u9","email":"e"}})"),
         {"✅ Success:" + status + "200 POST <url>", "⚠️ Decoder error: AuthProfileResponse"},
         200,
         "{}"},
        {"dropped connection", Fault::of(Fault::Kind::drop), {}, std::nullopt, "", true},
    };
    // Taken once before the loop, so a change made by an earlier case would also show in the later
    // ones.
    const auto before = VitaluneUser(*userService->storedUserObject());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setFault("auth/login", c.fault);
        // Cleared for each case, because the lines are compared by count and position.
        Console::shared().clear();

        const auto outcome =
            run(service
                    ->request(AuthEndpoint::login("a@b.io", "secret-password"),
                              "login(email:password:)", "Vitalune/AuthWithEmailViewModel")
                    .doOnNext([this](const AuthProfileResponse& reply) {
                        userService->storeSignedInUser(reply);
                    }));

        EXPECT_TRUE(outcome.elements.empty());
        EXPECT_FALSE(outcome.completed) << "an error ends the stream; no completion follows";
        const auto lines = Console::shared().lines();
        // Has to hold before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(lines.size(), c.lines.size()) << (lines.empty() ? "" : lines[0]);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto expected = c.lines[i];
            if (const auto at = expected.find("<url>"); at != std::string::npos)
                expected.replace(at, 5, address("auth/login"));
            // The decoder line goes on with the decoder's own message, so just its start and the
            // following space are compared. Other lines have to match in full.
            if (expected.rfind("⚠️ Decoder error:", 0) == 0) {
                EXPECT_EQ(lines[i].rfind(expected + " ", 0), 0u) << lines[i];
            } else {
                EXPECT_EQ(lines[i], expected);
            }
        }
        if (c.code) {
            const auto error = outcome.errorAs<NetworkServiceError>();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), *c.code);
            EXPECT_EQ(error->domain(), "com.vitalune.test");
            EXPECT_EQ(error->userInfoText(), c.userInfo);
        }
        if (c.transport) {
            EXPECT_TRUE(outcome.errorAs<Network::TransportError>());
        }
        EXPECT_EQ(VitaluneUser(*userService->storedUserObject()), before);
        for (const auto& line : lines)
            EXPECT_EQ(line.find("secret-password"), std::string::npos);
        server.release();
    }
}

// A stalled GET: after a request body the transport's idle check averages over several seconds.
TEST_F(NetworkServiceTest, StalledReplyTimesOutWithoutAStatusLine) {
    // The fault is set on the path of the password request, the one unauthenticated GET among the
    // endpoints used here.
    server.setFault("auth/password", FakeRESTServer::Fault::of(FakeRESTServer::Fault::Kind::stall));
    const auto before = VitaluneUser(*userService->storedUserObject());

    const auto outcome = send<bool>(AuthEndpoint::sendPasswordInstractions("a@b.io"));

    EXPECT_TRUE(outcome.elements.empty());
    // The timeout surfaces as its own error type, not as a NetworkServiceError, since no status
    // was received. For the same reason the console stays empty.
    EXPECT_TRUE(outcome.errorAs<Network::TimedOutError>());
    EXPECT_TRUE(Console::shared().lines().empty());
    EXPECT_EQ(VitaluneUser(*userService->storedUserObject()), before);
}

// A reply is taken only up to what its endpoint's reply can hold: a sign-up reply of 300 MB and a
// measurement page without end fail as too large, with no more than a few megabytes of either
// ever held, and nothing stored changes.
TEST_F(NetworkServiceTest, RepliesLongerThanTheirEndpointTakesFailAsTooLargeInBoundedMemory) {
    using Fault = FakeRESTServer::Fault;
    signIn("u1");
    const auto before = VitaluneUser(*userService->storedUserObject());
    server.setFault("auth/signup", Fault::flood(300u * 1024 * 1024));
    // A size of 0 asks for a flood that doesn't end, so this request can finish only if the client
    // stops reading by itself.
    server.setFault("users/u1/measurement", Fault::flood(0));
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks in its quarantine, and in the resident set with
    // them: a few megabytes held and let go count many times over.
    const std::size_t bound = 128u * 1024 * 1024;
#else
    // Far below the 300 MB sent, so a client that gathered the whole reply before checking its
    // length would exceed it.
    const std::size_t bound = 64u * 1024 * 1024;
#endif

    // reset() begins a new peak and returns the level to measure from. It is repeated before the
    // second request so that the first one's peak isn't counted again.
    auto start = PeakMemory::reset();
    const auto signUp = send<AuthProfileResponse>(AuthEndpoint::signUp("a@b.io", "password 1"));
    EXPECT_TRUE(signUp.elements.empty());
    EXPECT_TRUE(signUp.errorAs<Network::ReplyTooLargeError>());
    EXPECT_LT(PeakMemory::peakBytes() - start, bound);

    start = PeakMemory::reset();
    const auto page = send<MeasurementsResponse>(UserEndpoint::getMeasurements("u1", 1, 100));
    EXPECT_TRUE(page.elements.empty());
    EXPECT_TRUE(page.errorAs<Network::ReplyTooLargeError>());
    EXPECT_LT(PeakMemory::peakBytes() - start, bound);
    EXPECT_EQ(VitaluneUser(*userService->storedUserObject()), before);
}

TEST_F(NetworkServiceTest, SuccessLinesAndTheTruthFormIgnoringTheBody) {
    server.addAccount("u1", "a@b.io", "pw", secret, Json{{"age", 41}});
    signIn("u1");
    // A fault belongs to a path, not to a method: this one answers the deletion, and the next call
    // replaces it for the update on the same path.
    server.setFault("users/u1", FakeRESTServer::Fault::reply(204, ""));

    const auto deleted = run(service->makeRequest<bool>(AuthEndpoint::deleteAccount("u1"),
                                                        "deleteAccount()", "Vitalune/Settings"));
    server.setFault("users/u1", FakeRESTServer::Fault::reply(200, "not json"));
    // An update without a user is still sent. Its reply isn't JSON, yet it yields true, because
    // for bool the success status alone decides.
    const auto patched = send<bool>(UserEndpoint::updateUser("u1", std::nullopt));
    server.clearFaults();
    const auto login = run(service->request(AuthEndpoint::login("a@b.io", "pw"), "f()", file));

    EXPECT_EQ(deleted.elements, std::vector<bool>{true});
    EXPECT_TRUE(deleted.completed);
    EXPECT_EQ(patched.elements, std::vector<bool>{true});
    ASSERT_EQ(login.elements.size(), 1u);
    // The age given to addAccount() returns in the login reply, which shows that this stream does
    // decode its body.
    EXPECT_EQ(login.elements[0].data.age, 41);
    const auto lines = Console::shared().lines();
    // The line is looked up by its full text, so labels, status, method and address all have to
    // match; where it stands among the other lines is left open.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "✅ Success: Vitalune/Settings deleteAccount() 204 DELETE " + address("users/u1")),
        lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  std::string("✅ Success: ") + file + " f() 200 POST " + address("auth/login")),
        lines.end());
}

TEST_F(NetworkServiceTest, RequestIsBuiltOnceAndSentAnewForEverySubscription) {
    server.addAccount("u1", "a@b.io", "pw", secret);
    signIn("u1");
    // The token is read here, while the user is signed in. Signing out below doesn't alter this
    // stream, and both of its subscriptions still send the header.
    const auto stream = service->makeRequest<bool>(UserEndpoint::getUserInfo("u1"), "f()", file);
    EXPECT_TRUE(server.received().empty()) << "nothing is sent before a subscription";
    userService->signOut();

    const auto first = run(stream);
    const auto second = run(stream);
    // Built after signing out, so it finds no token and the server answers 401. Together with the
    // two runs above that makes three requests, one per subscription.
    const auto afterSignOut = send<bool>(UserEndpoint::getUserInfo("u1"));

    EXPECT_EQ(first.elements, std::vector<bool>{true});
    EXPECT_EQ(second.elements, std::vector<bool>{true});
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].header("Authorization"), std::string("Bearer ") + secret);
    EXPECT_EQ(received[1].header("Authorization"), std::string("Bearer ") + secret);
    EXPECT_FALSE(received[2].header("Authorization")) << "no token stored, no header";
    ASSERT_TRUE(afterSignOut.error);
    EXPECT_EQ(afterSignOut.errorAs<NetworkServiceError>()->code(), 401);
}

TEST_F(NetworkServiceTest, AddressThatCannotBeFormedCompletesWithoutSending) {
    const auto outcome = send<bool>(BrokenEndpoint());

    // The stream ends without an element or an error. A caller that reacts to those alone is told
    // nothing; only the completion shows that the request is over.
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.elements.empty());
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(Console::shared().lines().empty());
}

TEST_F(NetworkServiceTest, WithoutAServerEveryRequestFailsAtOnceAndNothingIsSent) {
    // Replaces the service from SetUp with one that has no base address. The fake server keeps
    // running, so its empty list of requests below means something.
    service = std::make_unique<NetworkService>(
        userService, ServerSettings::make(std::nullopt, "com.vitalune.test"));
    const auto outcome = send<AuthProfileResponse>(AuthEndpoint::login("a@b.io", "password1"));

    EXPECT_TRUE(outcome.elements.empty());
    ASSERT_TRUE(outcome.error);
    EXPECT_THROW(std::rethrow_exception(outcome.error), Network::TransportError);
    EXPECT_TRUE(server.received().empty()) << "no e-mail or password leaves the device";
}

TEST_F(NetworkServiceTest, UploadLeavesOutRecordsThatCannotBeEncoded) {
    server.addAccount("u1", "a@b.io", "pw", secret);
    signIn("u1");
    auto broken = testMeasurement("bad", 7.3e8);
    // JSON has no form for NaN, and the library would write it as null. The record has to be left
    // out as a whole so that no null reaches the server.
    broken.bio.stress = std::numeric_limits<double>::quiet_NaN();
    const std::vector<AddMeasurementRequestData> items = {
        {testMeasurement("ok1", 7.3e8), {}, {}, {}},
        {broken, {}, {}, {}},
        {testMeasurement("ok2", 7.3e8 + 60), {}, {}, {}}};

    (void)send<bool>(UserEndpoint::addMeasurement("u1", items));

    const auto body = server.received().back().json();
    // The neighbours of the broken record are still sent, in their order; one bad record doesn't
    // stop the upload.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]["id"], "ok1");
    EXPECT_EQ(body[1]["id"], "ok2");
    EXPECT_EQ(server.received().back().body.find("null"), std::string::npos);
}

// Cancellation and delivery across threads need the live clock and real queues.
class NetworkServiceLiveTest : public NetworkServiceTest {
protected:
    // Doesn't call the base version, which would launch the process with the default clock. The
    // fixed device facts aren't installed here either, so a test on this fixture can't rely on
    // them. TearDown is inherited unchanged.
    void SetUp() override {
        Foundation::ProcessOptions options;
        options.clockMode = Foundation::ClockMode::live;
        Process::launch(options);
        Console::shared().setEcho(false);
        userService = Foundation::makeShared<UserService>();
        userService->loadOrCreateUser();
        service = std::make_unique<NetworkService>(
            userService, ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 2));
    }

    // Polls in steps of 0.01 s and lets the main run loop work in between, so events can arrive
    // while it waits. The condition is tested before the first step and once more after the last,
    // so one that comes true during the final step still counts.
    static bool waitFor(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.01) {
            if (done()) return true;
            RunLoop::main().advance(0.01);
        }
        return done();
    }
};

TEST_F(NetworkServiceLiveTest, RepliesArriveOnTheMainThread) {
    server.addAccount("u1", "a@b.io", "pw", secret);

    // run() itself fails when an event arrives off the main thread, so the lines below need to
    // check just the content.
    const auto outcome = run(service->request(AuthEndpoint::login("a@b.io", "pw"), "f()", file));

    ASSERT_EQ(outcome.elements.size(), 1u);
    EXPECT_EQ(outcome.elements[0].token, secret);
}

TEST_F(NetworkServiceLiveTest, ErrorsArriveOnTheMainThread) {
    // No account was added, so the server refuses with 401. The dropped connection that follows
    // fails in the transport instead, which covers errors from a reply and errors without one.
    const auto refused = run(service->request(AuthEndpoint::login("a@b.io", "pw"), "f()", file));
    server.setFault("auth/login", FakeRESTServer::Fault::of(FakeRESTServer::Fault::Kind::drop));
    const auto dropped = run(service->request(AuthEndpoint::login("a@b.io", "pw"), "f()", file));

    EXPECT_EQ(refused.errorAs<NetworkServiceError>()->code(), 401);
    EXPECT_TRUE(dropped.errorAs<Network::TransportError>());
}

TEST_F(NetworkServiceLiveTest, DisposingBeforeTheReplyCancelsTheTransfer) {
    // A trickled reply stays under way, which leaves time to dispose of the subscription in the
    // middle of the transfer.
    server.setFault("auth/login", FakeRESTServer::Fault::of(FakeRESTServer::Fault::Kind::trickle));
    // Counts elements, errors and completions alike, since none of them may follow the disposal.
    int events = 0;
    const auto subscription =
        service->request(AuthEndpoint::login("a@b.io", "pw"), "f()", file)
            .subscribe([&](const AuthProfileResponse&) { ++events; },
                       [&](std::exception_ptr) { ++events; }, [&] { ++events; });
    // Waits until the server holds the request. Disposing earlier could cancel it before it was
    // sent and would prove nothing about a running transfer.
    ASSERT_TRUE(waitFor([&] { return server.isHolding(); }, 10));

    subscription.dispose();

    // The closed connection shows that the transfer was really stopped, not just that its events
    // were muted.
    EXPECT_TRUE(waitFor([&] { return server.clientHungUp(); }, 5));
    // Delivers whatever is still queued for the main thread, so that an event already on its way
    // would be counted before the check for zero.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Console::shared().lines().empty()) << "no reply was validated";
}

} // namespace
