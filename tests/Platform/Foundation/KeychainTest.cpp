#include "Foundation/Keychain.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using Foundation::Console;
using Foundation::Keychain;
using Foundation::Process;

namespace {

constexpr const char* secret = "token-5f1c9a2e7b";

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }
};

TEST_F(KeychainTest, SetGetRemoveSurviveARelaunch) {
    auto keychain = Keychain::shared();
    EXPECT_EQ(keychain->get("uid"), std::nullopt);
    keychain->set(secret, "uid");
    keychain->set("device-1", "idfv");
    keychain->set("device-2", "idfv");
    keychain->remove("missing");

    Process::relaunch();
    keychain = Keychain::shared();
    EXPECT_EQ(keychain->get("uid"), secret);
    EXPECT_EQ(keychain->get("idfv"), "device-2");
    keychain->remove("uid");

    Process::relaunch();
    EXPECT_EQ(Keychain::shared()->get("uid"), std::nullopt);
    EXPECT_EQ(Keychain::shared()->get("idfv"), "device-2");
}

TEST_F(KeychainTest, FileIsOwnerOnlyAndTheSecretStaysOutOfDefaultsAndLog) {
    Keychain::shared()->set(secret, "uid");
    Foundation::UserDefaults::standard()->set(true, "passedOnboarding");

    const auto file = Keychain::shared()->file();
    const auto perms = std::filesystem::status(file).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(contents(Foundation::UserDefaults::standard()->file()).find(secret),
              std::string::npos);
    EXPECT_FALSE(Console::shared().contains(secret));
}

TEST_F(KeychainTest, DamagedFileIsSetAsideWithoutLoggingItsBytes) {
    const auto file = Process::current().sandboxRoot() / "keychain.json";
    const std::string damaged = std::string("{\"uid\": \"") + secret; // cut off
    std::ofstream(file, std::ios::binary) << damaged;

    EXPECT_EQ(Keychain::shared()->get("uid"), std::nullopt);
    EXPECT_EQ(contents(file.string() + ".corrupt-1"), damaged);
    EXPECT_TRUE(Console::shared().contains(file.string()));
    EXPECT_FALSE(Console::shared().contains(secret));

    Keychain::shared()->set("fresh", "uid");
    EXPECT_EQ(contents(file.string() + ".corrupt-1"), damaged);
}

} // namespace
