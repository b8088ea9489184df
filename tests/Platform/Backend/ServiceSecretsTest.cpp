/*
 * Gives keys, ids and a push token to the analytics, attribution and push services, then searches
 * the console and the sandbox files for them. The work queued on the main loop is run before the
 * search, so that late output is included. The test also demands that the services took their keys
 * and that expected log text is present, since an empty log would pass the search without proving
 * anything.
 */
#include "Backend/Analytics.hpp"
#include "Backend/Attribution.hpp"
#include "Backend/CrashReporting.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Backend/PushService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using Foundation::Process;

namespace {

// Dummy values of the right form; none of them may show up in any log.
constexpr const char* productAnalyticsKey = "0123456789abcdef0123456789abcdef";
constexpr const char* attributionKey = "AbCdEfGhIjKlMnOpQrStUv";
constexpr const char* pushAppId = "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5";
constexpr const char* pushToken =
    "f00dfeedcafe0123456789abcdef0123456789abcdef0123456789abcdef9876";

// Joins the console's lines and the contents of files under the sandbox into one text for
// searching. It asks the current process for the sandbox, so it has to be called before the
// process is terminated.
std::string everythingLogged() {
    std::ostringstream all;
    for (const auto& line : Foundation::Console::shared().lines())
        all << line << '\n';
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Process::current().sandboxRoot())) {
        // The recursive walk also yields directories, which have no contents to read.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        all << in.rdbuf() << '\n';
    }
    return all.str();
}

TEST(ServiceSecretsTest, KeysIdsAndTokensNeverReachALogOrAFile) {
    Process::launch();
    Foundation::Console::shared().setEcho(false);

    const auto product = Backend::ProductAnalytics::instance();
    product->setMinTimeBetweenSessionsMillis(600000);
    product->initializeApiKey(productAnalyticsKey);
    product->logEvent("App_opened", {});
    Backend::Analytics::logEvent("App_opened", {});
    Backend::CrashReporting::crashReporting()->setUserID("user-1");

    const auto attribution = Backend::Attribution::shared();
    attribution->setDeveloperKey(attributionKey);
    attribution->setAppID("id000000001");
    attribution->start();

    const auto push = Backend::PushService::shared();
    // Verbose logging is switched on before the id and the token are handed over, so the most
    // talkative level is in effect when they could be logged.
    push->setLogLevel(Backend::PushLogLevel::verbose);
    push->initialize(pushAppId, std::nullopt);
    push->setPushToken(pushToken);
    push->login("user-1");
    Foundation::RunLoop::main().runUntilIdle();

    // These three checks show that the services accepted what they were given; a key that was
    // refused could not turn up in a log anyway.
    EXPECT_TRUE(product->isInitialized());
    EXPECT_TRUE(attribution->hasDeveloperKey());
    EXPECT_TRUE(push->isInitialized());
    const auto logged = everythingLogged();
    EXPECT_NE(logged.find("App_opened"), std::string::npos) << "the logs were read";
    // The redacted form must be present: 64 is the token's length and 9876 its last four
    // characters, the part that may be shown.
    EXPECT_NE(logged.find("push token <redacted 64 …9876>"), std::string::npos);
    // Whole values are searched for, so the token's visible tail does not count as a find.
    for (const char* secret : {productAnalyticsKey, attributionKey, pushAppId, pushToken}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
    Process::terminate();
}

} // namespace
