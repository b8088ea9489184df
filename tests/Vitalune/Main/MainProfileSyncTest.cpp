/*
 * Runs the app against a fake REST server, saves a signed-in user and inspects the PATCH this
 * causes. The server comes in through a launch adjustment that replaces the network service. After
 * the save the test makes no sync call of its own; it waits for the request to arrive.
 */
#include "MainHarness.hpp"

#include "Foundation/Shared.hpp"
#include "Support/FakeRESTServer.hpp"

#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace main_profile_sync_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

// The signed-in user's profile goes to the server as its update record whenever it changes.
TEST(MainProfileSyncTest, AProfileWithAServerIdIsPatchedAsAnUpdateRecord) {
    // Declared before the options and the app, so it outlives the lambda that refers to it and the
    // app that talks to it.
    FakeRESTServer server;
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    options.adjustments.services = [&server](Dependencies::Services& services) {
        services.networkService = Foundation::makeShared<NetworkService>(
            services.userService,
            ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 2));
    };
    const MainApp app(options);
    auto& container = app.app->dependencies();
    VitaluneUser user;
    user.userId = "u42";
    user.token = "secret-token";
    user.email = "someone@example.com";
    user.age = 37;
    EXPECT_TRUE(container.userService->save(user));
    const auto patch = [&server]() -> std::optional<FakeRESTServer::Received> {
        for (const auto& request : server.received())
            if (request.method == "PATCH") return request;
        return std::nullopt;
    };
    // The request arrives in real time while the app's clock is simulated, so the loop sleeps and
    // looks again, 200 × 10 ms or about 2 s at most.
    for (int i = 0; i < 200 && !patch(); ++i) {
        Launch::runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto request = patch();
    ASSERT_TRUE(request) << "no PATCH reached the server";
    EXPECT_NE(request->target.find("users/u42"), std::string::npos) << request->target;
    const auto body = request->json();
    EXPECT_EQ(body.value("age", 0), 37);
    EXPECT_TRUE(body.contains("appVersion"));
    for (const char* key : {"token", "email", "userId", "id"})
        EXPECT_FALSE(body.contains(key)) << key << " is not part of the update record";
}

} // namespace main_profile_sync_test
