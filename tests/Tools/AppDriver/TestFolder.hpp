#pragma once

// A scratch folder of this test process under GoogleTest's temporary folder: the name with the
// process id, so runs of the same test in other build trees at the same time keep apart.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

inline std::filesystem::path testFolder(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) /
           (name + "-" + std::to_string(static_cast<long>(::getpid())));
}
