#include "Foundation/detail/StoredFile.hpp"

#include "Foundation/SystemState.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace stored_file_tests {

namespace fs = std::filesystem;

namespace {

struct TemporaryFolder {
    fs::path path = fs::temp_directory_path() / ("stored-file-test-" + std::to_string(::getpid()));
    TemporaryFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void make(const fs::path& path, std::chrono::seconds age) {
    std::ofstream(path) << "partial";
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

} // namespace

// The first write of a file sweeps what a killed write of that same file left (a name of its own,
// unchanged long enough to be no running peer's), and nothing else.
TEST(StoredFileTest, TheFirstWriteRemovesOnlyTheLeftoversOfItsOwnFile) {
    using std::chrono::seconds;
    const struct {
        const char* name;
        seconds age;
        bool removed;
    } cases[] = {
        {"camera.json.tmp-1631082187", seconds(120), true},   // a killed write of the file
        {"camera.json.tmp-42", seconds(3600), true},
        {"camera.json.tmp-1631082188", seconds(1), false},    // a peer's write in progress
        {"tracking.json.tmp-1631082187", seconds(120), false}, // another file's
        {"camera.json.tmp-", seconds(120), false},             // not a name the writer gives
        {"camera.json.tmp-12ab", seconds(120), false},
        {"camera.json.tmp", seconds(120), false},
        {"xcamera.json.tmp-1", seconds(120), false},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) make(folder.path / c.name, c.age);

    Foundation::detail::writeAtomically(folder.path / "camera.json", "{}",
                                        fs::perms::owner_read | fs::perms::owner_write);

    for (const auto& c : cases)
        EXPECT_EQ(!fs::exists(folder.path / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::exists(folder.path / "camera.json"));
}

// A launch that only reads a state sweeps its file's leftovers too: a camera answer given once is
// read at every launch but written again only when it changes.
TEST(StoredFileTest, ReadingAStateRemovesWhatAKilledWriteOfItLeft) {
    const TemporaryFolder folder;
    const auto system = folder.path / "Library" / "System";
    fs::create_directories(system);
    make(system / "camera.json.tmp-1631082187", std::chrono::seconds(120));

    EXPECT_TRUE(Foundation::SystemState(folder.path, "camera").values().empty());

    EXPECT_FALSE(fs::exists(system / "camera.json.tmp-1631082187"));
}

} // namespace stored_file_tests
