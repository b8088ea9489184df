#include "Vitalune/Services/Network/ProfileEnvironment.hpp"

#include "Vitalune/Services/Network/UserEndpoint.hpp"
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"

#include "Backend/Attribution.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIDevice.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ProfileEnvironmentTest {

class ProfileEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        auto profile = UIDeviceProfile::iPhone13Pro();
        profile.name = "Kim's phone";
        profile.systemVersion = "17.4.1";
        UIDevice::current()->setProfile(profile);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// With nothing injected, the body's device and permission facts come from the device and the kits.
TEST_F(ProfileEnvironmentTest, TheDefaultFactsComeFromTheDeviceAndTheKits) {
    UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    SessionAppTrackingTransparencyConfig().handleTrackingAuthorization(
        TrackingAuthorizationStatus::authorized);
    Backend::ProductAnalytics::instance()->setUserId(std::string("analytics-user-7"));
    const auto installation = Backend::Attribution::shared()->installationId();
    ASSERT_FALSE(installation.empty());

    const auto environment = profileEnvironment();
    EXPECT_EQ(environment.device, "Kim's phone");
    EXPECT_EQ(environment.iosVersion, "17.4.1");
    EXPECT_TRUE(environment.pushAccess);
    EXPECT_TRUE(environment.idfa);
    EXPECT_EQ(environment.ampliudeId, "analytics-user-7");
    EXPECT_EQ(environment.appsflyerId, installation);

    nlohmann::ordered_json body;
    ASSERT_TRUE(UserEndpoint::updateUser("u1", std::nullopt).body(body));
    EXPECT_EQ(body["device"], "Kim's phone");
    EXPECT_EQ(body["iosVersion"], "17.4.1");
    EXPECT_EQ(body["pushAccess"], true);
    EXPECT_EQ(body["idfa"], true);
    EXPECT_EQ(body["ampliudeId"], "analytics-user-7");
    EXPECT_EQ(body["appsflyerId"], installation);

    // The installation keeps its attribution id across launches.
    Foundation::Process::relaunch();
    EXPECT_EQ(Backend::Attribution::shared()->installationId(), installation);
}

TEST_F(ProfileEnvironmentTest, OnlyAuthorisedPermissionsCountAsGiven) {
    const struct {
        UNAuthorizationStatus push;
        std::optional<TrackingAuthorizationStatus> tracking;
        bool pushAccess, idfa;
    } cases[] = {
        {UNAuthorizationStatus::provisional, std::nullopt, false, false},
        {UNAuthorizationStatus::denied, TrackingAuthorizationStatus::denied, false, false},
        {UNAuthorizationStatus::notDetermined, TrackingAuthorizationStatus::restricted, false,
         false},
    };
    for (const auto& c : cases) {
        Foundation::Process::relaunch();
        UNUserNotificationCenter::current()->setAuthorizationStatus(c.push);
        if (c.tracking) SessionAppTrackingTransparencyConfig().handleTrackingAuthorization(*c.tracking);
        const auto environment = profileEnvironment();
        EXPECT_EQ(environment.pushAccess, c.pushAccess);
        EXPECT_EQ(environment.idfa, c.idfa);
        EXPECT_FALSE(environment.ampliudeId) << "no analytics user id set";
    }
}

} // namespace ProfileEnvironmentTest
