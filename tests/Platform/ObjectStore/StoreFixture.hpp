/*
 * Gives store tests two schemas and a base fixture that launches a process, finds its documents
 * directory and opens databases there. The schema pointers live in the fixture, so the
 * configuration, the records and the observers of a test all refer to the same two objects. SetUp
 * has to run before a configuration is built, because the file paths come from the directory it
 * sets.
 */
#pragma once
// A fresh process with a temporary sandbox per test, and a sample type holding every value kind.

#include "Foundation/Shared.hpp"
#include "ObjectStore/Database.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ObjectStoreTesting {

using namespace ObjectStore;

// The trailing "id" names the primary key, which must be one of the properties listed above it.
inline SchemaPtr sampleSchema() {
    return Foundation::makeShared<const ObjectSchema>(
        "Sample",
        std::vector<Property>{
            {"id", PropertyType::text},
            {"date", PropertyType::date, false, true},
            {"flag", PropertyType::boolean},
            {"count", PropertyType::integer},
            {"number", PropertyType::real},
            {"single", PropertyType::float32},
            {"name", PropertyType::text},
            {"bytes", PropertyType::data},
            {"intervals", PropertyType::numberList},
            {"tags", PropertyType::textList},
            {"maybeNumber", PropertyType::real, true},
            {"maybeName", PropertyType::text, true},
            {"maybeCount", PropertyType::integer, true},
        },
        "id");
}

inline SchemaPtr otherSchema() {
    return Foundation::makeShared<const ObjectSchema>(
        "Other",
        std::vector<Property>{{"id", PropertyType::text}, {"value", PropertyType::integer}}, "id");
}

class StoreTest : public ::testing::Test {
protected:
    // The launch comes first because the sandbox path is asked of the current process.
    void SetUp() override {
        Foundation::Process::launch();
        directory = Foundation::Process::current().sandboxRoot() / "Documents";
    }
    void TearDown() override { Foundation::Process::terminate(); }

    [[nodiscard]] Configuration configuration(const std::string& name = "Samples",
                                              std::uint64_t version = 6) const {
        return Configuration{name, directory / (name + ".sqlite"), version, {sample, other}};
    }
    // Two calls with the same name give two handles on one file, as the observer tests need;
    // another name gives a separate file.
    [[nodiscard]] std::shared_ptr<Database> open(const std::string& name = "Samples") const {
        return Database::open(configuration(name));
    }
    // Sets just the id and count. The other properties are not touched here.
    [[nodiscard]] Record sampleRecord(const std::string& id, std::int64_t count = 0) const {
        Record record(sample);
        record.set("id", id).set("count", count);
        return record;
    }
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, not an error.
    [[nodiscard]] static std::string fileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path directory;
    SchemaPtr sample = sampleSchema();
    SchemaPtr other = otherSchema();
};

} // namespace ObjectStoreTesting
