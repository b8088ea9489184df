/*
 * Checks that a device identifier and a user identifier, once made, stay the same for as long as
 * the keychain keeps them. The identifiers are taken from the keychain when usable, otherwise made
 * from the vendor identifier or a random UUID, and written back. The fixture models a phone as a
 * sandbox folder: launching again over the same folder is a relaunch or reinstall, and deleting
 * the folder first gives a fresh phone. The tests therefore follow one pattern: launch, read the
 * identifiers, change the phone's state, launch again and compare.
 */
#include "Vitalune/Services/User/UserService+Authentication.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Keychain.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/UUID.hpp"
#include "UIKit/UIDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

using Foundation::Keychain;
using Foundation::Process;
using Foundation::ProcessOptions;
using Identifiers = UserServiceAuthentication::Identifiers;

namespace {

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An upper-case 8-4-4-4-12 UUID text.
bool isUUIDText(const std::string& text) {
    const auto uuid = Foundation::UUID::make(text);
    // Parsing alone may accept other spellings; comparing with the text written back accepts only
    // the standard upper-case form.
    return uuid && uuid->uuidString() == text;
}

class UserServiceAuthenticationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        // The first launch serves to obtain a sandbox path; the phone's folder lies beneath it,
        // and the second launch then uses that folder as its own sandbox.
        root = Process::current().sandboxRoot() / "phone";
        launchApp();
    }
    void TearDown() override {
        // The process ends before its folder is deleted, so nothing is still running over the
        // files.
        Process::terminate();
        std::filesystem::remove_all(root);
    }

    // Launches the app over the phone's sandbox, installed anew when `reinstall`.
    void launchApp(bool reinstall = false, bool hasVendorIdentifier = true) {
        ProcessOptions options;
        options.sandboxRoot = root;
        options.reinstall = reinstall;
        Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        auto profile = UIDeviceProfile::iPhone13Pro();
        profile.hasVendorIdentifier = hasVendorIdentifier;
        // The profile is set on every launch, as the current device belongs to the process.
        UIDevice::current()->setProfile(profile);
    }

    std::filesystem::path root;
};

TEST_F(UserServiceAuthenticationTest, AFirstLaunchKeepsTheVendorIdentifierAndItsUserId) {
    const auto vendor = UIDevice::current()->identifierForVendor()->uuidString();
    const auto ids = UserServiceAuthentication::identifiers();
    EXPECT_EQ(ids.deviceId, vendor);
    EXPECT_EQ(ids.userId, "user_" + lowerCased(vendor));
    EXPECT_EQ(Keychain::shared()->get("idfv"), vendor);
    // The user id is kept under its own key, so it can outlive a lost device id, as a later test
    // shows.
    EXPECT_EQ(Keychain::shared()->get("uid"), ids.userId);

    launchApp();
    EXPECT_EQ(UserServiceAuthentication::identifiers(), ids) << "a relaunch";
}

TEST_F(UserServiceAuthenticationTest, AReinstallKeepsBothIdentifiersAndAFreshPhoneMakesNewOnes) {
    const auto ids = UserServiceAuthentication::identifiers();
    const auto vendor = UIDevice::current()->identifierForVendor()->uuidString();

    launchApp(/*reinstall=*/true);
    // The vendor identifier has to change here, or the next check would pass even if the keychain
    // were ignored.
    EXPECT_NE(UIDevice::current()->identifierForVendor()->uuidString(), vendor)
        << "a reinstalled app gets a new vendor identifier";
    EXPECT_EQ(UserServiceAuthentication::identifiers(), ids) << "the keychain outlives the app";

    Process::terminate();
    // Deleting the folder takes the keychain with it, which a reinstall doesn't do.
    std::filesystem::remove_all(root);
    launchApp();
    const auto fresh = UserServiceAuthentication::identifiers();
    EXPECT_NE(fresh.deviceId, ids.deviceId);
    EXPECT_EQ(fresh.userId, "user_" + lowerCased(fresh.deviceId));
}

TEST_F(UserServiceAuthenticationTest, MissingOrDamagedItemsAreMadeAgain) {
    struct Case {
        const char* what;
        std::optional<std::string> idfv;
        std::optional<std::string> uid;
        bool keepsUserId;
    };
    const Case cases[] = {
        {"a user id kept without its device id", std::nullopt, "user_kept", true},
        {"a device id of invalid UTF-8", std::string("\xC3\x28 bad", 6), std::nullopt, false},
        {"a user id of invalid UTF-8", "0F1E2D3C-0000-4000-8000-000000000001",
         std::string("user_\xFF", 6), false},
    };
    for (const auto& c : cases) {
        Process::terminate();
        std::filesystem::remove_all(root);
        // Starts from an empty keychain, so it holds just the items this case puts there.
        launchApp();
        if (c.idfv) Keychain::shared()->set(*c.idfv, "idfv");
        if (c.uid) Keychain::shared()->set(*c.uid, "uid");
        const auto ids = UserServiceAuthentication::identifiers();
        EXPECT_TRUE(Foundation::isValidUTF8(ids.deviceId)) << c.what;
        // The device id is either newly made or the stored one, as in the last case, where only
        // the user id is damaged.
        EXPECT_TRUE(isUUIDText(ids.deviceId) || ids.deviceId == c.idfv) << c.what;
        if (c.keepsUserId) {
            // A readable user id wins even though it doesn't match the new device id; making it
            // again would turn the user into a new one.
            EXPECT_EQ(ids.userId, *c.uid) << c.what;
        } else {
            EXPECT_EQ(ids.userId, "user_" + lowerCased(ids.deviceId)) << c.what;
        }
        // Both items are written back, so the repair is done once and the next launch finds usable
        // values.
        EXPECT_EQ(Keychain::shared()->get("idfv"), ids.deviceId) << c.what;
        EXPECT_EQ(Keychain::shared()->get("uid"), ids.userId) << c.what;
    }
}

TEST_F(UserServiceAuthenticationTest, WithoutAVendorIdentifierARandomUUIDIsKept) {
    Process::terminate();
    std::filesystem::remove_all(root);
    launchApp(false, /*hasVendorIdentifier=*/false);
    const auto ids = UserServiceAuthentication::identifiers();
    EXPECT_TRUE(isUUIDText(ids.deviceId)) << ids.deviceId;
    launchApp(false, false);
    // A random UUID would differ on the second launch, so equality shows that it was read from the
    // keychain.
    EXPECT_EQ(UserServiceAuthentication::identifiers(), ids);
}

TEST_F(UserServiceAuthenticationTest, ADamagedKeychainFileIsSetAsideAndNewIdentifiersMade) {
    const auto ids = UserServiceAuthentication::identifiers();
    launchApp();
    // The temporary stream closes at the end of the statement, so the damaged content is on disk
    // before the identifiers are read.
    std::ofstream(root / Keychain::fileName, std::ios::trunc) << "{ not json";
    const auto made = UserServiceAuthentication::identifiers();
    EXPECT_EQ(made.deviceId, ids.deviceId) << "the vendor identifier is the same";
    EXPECT_EQ(made.userId, "user_" + lowerCased(made.deviceId));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        setAside |= entry.path().filename().string().rfind("keychain.json.", 0) == 0;
    EXPECT_TRUE(setAside);
    launchApp();
    // A further launch reads the same values, so the keychain written after the damage is a
    // readable one.
    EXPECT_EQ(UserServiceAuthentication::identifiers(), made);
}

} // namespace
