/*
 * Checks how service keys are gathered from a resource file, an optional secrets file and the
 * environment, and how malformed input is reported. Each test writes its JSON into a directory of
 * its own and passes the paths to the loader. Printed keys and error messages are searched for the
 * test values, because neither may reveal them.
 */
#include "Backend/ServiceKeys.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using Backend::ServiceKeys;
using Backend::ServiceKeysError;

namespace {

constexpr const char* apiKey = "0123456789abcdef0123456789abcdef";
constexpr const char* developerKey = "AbCdEfGhIjKlMnOpQrStUv";
constexpr const char* pushAppID = "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5";

class ServiceKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not meet in one
        // directory.
        directory =
            std::filesystem::temp_directory_path() /
            ("service-keys-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
    }
    // Environment variables belong to the whole process, so one left set would override the files
    // in later tests.
    void TearDown() override {
        ::unsetenv("VITALUNE_ATTRIBUTION_DEVELOPER_KEY");
        std::filesystem::remove_all(directory);
    }
    // Replaces the file if it exists, which lets the table of cases reuse two names. The temporary
    // stream closes before the path is returned, so the loader finds the full text.
    std::filesystem::path write(const char* name, const std::string& text) {
        const auto path = directory / name;
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path directory;
};

TEST_F(ServiceKeysTest, IdsComeFromTheResourceSecretsFromTheFileAndTheEnvironmentWins) {
    const auto resource = write(
        "settings.json",
        std::string(R"({"attributionAppID": "id1234567890", "pushAppID": ")") + pushAppID + "\"}");
    const auto secrets =
        write("secrets.json", std::string(R"({"productAnalyticsAPIKey": ")") + apiKey +
                                  R"(", "attributionDeveloperKey": ")" + developerKey + "\"}");
    auto keys = ServiceKeys::load(resource, secrets);
    EXPECT_EQ(keys, (ServiceKeys{apiKey, developerKey, "id1234567890", pushAppID}));

    ::setenv("VITALUNE_ATTRIBUTION_DEVELOPER_KEY", "ZZZZZZZZZZZZZZZZZZZZZZ", 1);
    // Without a secrets file the developer key can come from the environment alone, while the
    // analytics key stays empty instead of causing an error.
    keys = ServiceKeys::load(resource, std::nullopt);
    EXPECT_EQ(keys.attributionDeveloperKey, "ZZZZZZZZZZZZZZZZZZZZZZ");
    EXPECT_TRUE(keys.productAnalyticsAPIKey.empty()) << "no secrets file, no key";

    std::ostringstream printed;
    printed << ServiceKeys::load(resource, secrets);
    EXPECT_EQ(printed.str().find(apiKey), std::string::npos);
    EXPECT_EQ(printed.str().find(pushAppID), std::string::npos);
}

TEST_F(ServiceKeysTest, BadFilesNameTheFileAndKeyButNeverTheValue) {
    struct Case {
        const char* name;
        const char* resource;
        const char* secrets;
        const char* key;
    };
    // The first key has 16 characters where the accepted one above has 32. The second is well
    // formed but stands in the resource instead of the secrets file. Broken JSON expects an empty
    // key, since the fault belongs to the file and not to one entry.
    const Case cases[] = {
        {"short key", "{}", R"({"productAnalyticsAPIKey": "0123456789abcdef"})",
         "productAnalyticsAPIKey"},
        {"secret in the resource", R"({"attributionDeveloperKey": "AbCdEfGhIjKlMnOpQrStUv"})", "{}",
         "attributionDeveloperKey"},
        {"not text", R"({"pushAppID": 5})", "{}", "pushAppID"},
        {"not JSON", "{\"pushAppID\": ", "{}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto resource = write("settings.json", c.resource);
        const auto secrets = write("secrets.json", c.secrets);
        try {
            (void)ServiceKeys::load(resource, secrets);
            // Reached when loading did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const ServiceKeysError& error) {
            EXPECT_EQ(error.key(), c.key);
            const std::string message = error.what();
            EXPECT_EQ(message.find("0123456789abcdef"), std::string::npos);
            EXPECT_EQ(message.find("AbCdEfGhIjKlMnOpQrStUv"), std::string::npos);
        }
    }
    // Absent files are not an error, unlike malformed ones: the result equals a set of keys with
    // nothing filled in.
    EXPECT_EQ(ServiceKeys::load(directory / "missing.json", directory / "missing-secrets.json"),
              ServiceKeys{});
}

} // namespace
