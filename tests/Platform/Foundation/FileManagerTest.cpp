#include "Foundation/FileManager.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using Foundation::FileManager;
using Foundation::Process;
using Directory = Foundation::FileManager::SearchPathDirectory;

namespace {

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(FileManagerTest, SandboxDirectoriesLiveUnderTheHomeDirectory) {
    const auto files = FileManager::defaultManager();
    const std::filesystem::path home = Foundation::NSHomeDirectory();
    EXPECT_EQ(home, Process::current().sandboxRoot());

    struct Case {
        Directory directory;
        const char* relative;
    };
    const Case cases[] = {{Directory::documentDirectory, "Documents"},
                          {Directory::libraryDirectory, "Library"},
                          {Directory::applicationSupportDirectory, "Library/Application Support"},
                          {Directory::cachesDirectory, "Library/Caches"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        const auto urls = files->urls(c.directory);
        ASSERT_EQ(urls.size(), 1u);
        EXPECT_TRUE(urls[0].isFileURL());
        EXPECT_EQ(urls[0].path(), (home / c.relative).string());
        bool isDirectory = false;
        EXPECT_TRUE(files->fileExists(urls[0].path(), isDirectory));
        EXPECT_TRUE(isDirectory);
    }
    EXPECT_EQ(files->preferencesDirectory(), home / "Library/Preferences");
    EXPECT_EQ(Foundation::NSTemporaryDirectory(), (home / "tmp").string() + "/");
    EXPECT_FALSE(files->fileExists(home / "Documents/none.txt"));
}

TEST_F(FileManagerTest, EachLaunchWithoutARootGetsItsOwnSandbox) {
    const auto first = Foundation::NSHomeDirectory();
    Process::launch();
    EXPECT_NE(Foundation::NSHomeDirectory(), first);
    EXPECT_FALSE(std::filesystem::exists(first));
}

} // namespace
