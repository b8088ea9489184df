/*
 * Checks how the main bundle finds localized strings, resource files and info values. The fixture
 * builds a resource folder inside the process's sandbox and points the bundle at it through an
 * environment value. The current locale then decides which language folder is searched, so tests
 * change it between lookups.
 */
#include "Foundation/Bundle.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/ProcessInfo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Foundation::Bundle;
using Foundation::Console;
using Foundation::Locale;
using Foundation::Process;

namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        // The broken German table makes the bundle write to the console; with echo off the text is
        // still kept for the test to search.
        Console::shared().setEcho(false);
        resources = Process::current().sandboxRoot() / "Resources";
        write("en.lproj/Localization.json", R"({"greeting": "Hello", "only_en": "English only"})");
        write("ru.lproj/Localization.json", R"({"greeting": "Привет"})");
        // Cut off on purpose, so the table exists but cannot be parsed.
        write("de.lproj/Localization.json", R"({"greeting": )");
        write("intro.mp4", "video");
        write("ru.lproj/local.txt", "ru");
        Foundation::ProcessInfo::processInfo().setEnvironmentValue("VITALUNE_RESOURCES",
                                                                   resources.string());
    }
    void TearDown() override { Process::terminate(); }

    void write(const std::string& relative, const std::string& text) const {
        // An ofstream does not create folders, so the language folder has to exist before the file
        // is opened.
        std::filesystem::create_directories((resources / relative).parent_path());
        std::ofstream(resources / relative) << text;
    }

    std::filesystem::path resources;
};

TEST_F(BundleTest, LocalizedStringFallsBackToValueThenKey) {
    struct Case {
        const char* locale;
        const char* key;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US", "greeting", "", "Hello"},           {"ru_RU", "greeting", "", "Привет"},
        {"ru_RU", "only_en", "", "only_en"},          {"fr_FR", "greeting", "", "Hello"},
        {"en_US", "missing", "Fallback", "Fallback"}, {"en_US", "missing", "", "missing"},
        {"de_DE", "greeting", "", "greeting"},
    };
    // English stands in for a language that has no folder, as with French. It does not fill gaps
    // in one that has: Russian lacks only_en and gives the key, not "English only", and the
    // unreadable German table also gives the key.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.key);
        Locale::setCurrent(Locale(c.locale));
        EXPECT_EQ(Bundle::main()->localizedString(c.key, c.value, "Localization"), c.expected);
    }
    // The parse failure is not silent: the console names the file that could not be read.
    EXPECT_TRUE(Console::shared().contains((resources / "de.lproj/Localization.json").string()));
    EXPECT_EQ(Bundle::main()->localizedString("greeting", "", "NoSuchTable"), "greeting");
}

TEST_F(BundleTest, FindsResourcesAtTheRootThenInTheLanguageFolder) {
    const auto bundle = Bundle::main();
    EXPECT_EQ(bundle->resourcePath(), resources);
    EXPECT_EQ(bundle->path("intro", "mp4"), (resources / "intro.mp4").string());
    EXPECT_EQ(bundle->path("intro.mp4", ""), (resources / "intro.mp4").string());
    EXPECT_EQ(bundle->path("intro", "mov"), std::nullopt);
    // A folder counts as a resource too and is found by name and extension like a file.
    EXPECT_EQ(bundle->path("ru", "lproj"), (resources / "ru.lproj").string());
    // The file exists only in the Russian folder, so it stays hidden until the locale is Russian.
    // The same bundle object then finds it, which shows that the language is looked up per call
    // and not fixed when the bundle is obtained.
    EXPECT_EQ(bundle->path("local", "txt"), std::nullopt);
    Locale::setCurrent(Locale("ru_RU"));
    EXPECT_EQ(bundle->path("local", "txt"), (resources / "ru.lproj/local.txt").string());

    const auto url = bundle->url("intro", "mp4");
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isFileURL());
    EXPECT_EQ(url->path(), (resources / "intro.mp4").string());
    // A bundle cannot be made for a folder that does not exist.
    EXPECT_EQ(Bundle::make(resources / "missing"), nullptr);
}

TEST_F(BundleTest, InfoDictionaryCarriesTheVersionAndCanBeReplaced) {
    const auto bundle = Bundle::main();
    const auto version = bundle->object("CFBundleShortVersionString");
    ASSERT_TRUE(version && version->is<std::string>());
    EXPECT_FALSE(version->getIf<std::string>()->empty());

    bundle->setInfoDictionary({{"CFBundleShortVersionString", "2.3.9"}});
    EXPECT_EQ(bundle->object("CFBundleShortVersionString"), Foundation::PropertyListValue("2.3.9"));
    // The new dictionary holds only the short version string, so another key has no value.
    EXPECT_EQ(bundle->object("CFBundleVersion"), std::nullopt);
}

} // namespace
