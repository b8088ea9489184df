#include "Foundation/BoundedFile.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bounded_file_tests {

// A file is read whole up to the reader's bound and refused past it, a file without end among
// them, with no more than the bound held.
TEST(BoundedFileTest, AFileIsReadWholeUpToItsBoundAndRefusedPastIt) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("bounded-file-test-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
    const struct {
        std::filesystem::path file;
        std::size_t limit;
        bool refused;
    } cases[] = {
        {path, 100000, false},
        {path, 200000, false},
        {path, 99999, true},
        {path, 0, true},
        {"/dev/zero", 1u << 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string() + " within " + std::to_string(c.limit));
        try {
            EXPECT_EQ(Foundation::readFileWithin(c.file, c.limit), std::string(100000, 'x'));
            EXPECT_FALSE(c.refused);
        } catch (const Foundation::FileTooLongError& error) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(error.what(), c.file.string() + " is longer than " + std::to_string(c.limit) +
                                        " bytes");
        }
    }
    std::filesystem::remove(path);
    EXPECT_THROW((void)Foundation::readFileWithin(path, 10), Foundation::FileError);
}

} // namespace bounded_file_tests
