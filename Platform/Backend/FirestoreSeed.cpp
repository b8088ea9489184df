/*
 * Turns a JSON fixture into document paths paired with typed field maps. readFirestoreSeed bounds
 * the file's size and nesting before parsing it, then hands the result to parseFirestoreSeed,
 * which checks each path and converts its fields. seedFields and seedValue call each other down
 * the tree, and escapedValue handles the one-key escape objects. The document path and a dotted
 * field name travel along solely so that an error can say where it arose. The first error ends the
 * whole read.
 */
#include "Backend/FirestoreSeed.hpp"

#include "Backend/detail/FirestorePath.hpp"
#include "Foundation/BoundedFile.hpp"
#include "Foundation/JSONNesting.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace Backend {
namespace {

using Json = nlohmann::json;

// Being noreturn, it can end a branch of a function that returns a value. An empty field leaves
// the field out of the message, for errors about the document as a whole.
[[noreturn]] void badSeed(const std::string& path, const std::string& field,
                          const std::string& what) {
    throw FirestoreSeedError("the document \"" + path + "\"" +
                             (field.empty() ? "" : ", field \"" + field + "\"") + ": " + what);
}

FieldValue seedValue(const Json& json, const std::string& path, const std::string& field);

FieldValue escapedValue(const std::string& escape, const Json& payload, const std::string& path,
                        const std::string& field) {
    if (escape == "$timestamp") {
        if (!payload.is_number()) badSeed(path, field, "\"$timestamp\" takes seconds since 1970");
        // Whole seconds skip the floating-point path below and so keep their exact value.
        if (payload.is_number_integer()) return Timestamp{payload.get<std::int64_t>(), 0};
        const double seconds = payload.get<double>();
        // The bound keeps the later cast to a 64-bit integer in range.
        if (!std::isfinite(seconds) || std::abs(seconds) > 1e15)
            badSeed(path, field, "\"$timestamp\" is out of range");
        // Rounding down keeps the nanoseconds from going negative: -1.5 becomes -2 seconds and
        // 500000000 nanoseconds.
        const double whole = std::floor(seconds);
        auto nanoseconds = static_cast<std::int32_t>(std::llround((seconds - whole) * 1e9));
        auto wholeSeconds = static_cast<std::int64_t>(whole);
        // Rounding can reach a full second: 0.9999999999 gives 1000000000 nanoseconds, which is
        // carried over to 1 second and 0 nanoseconds.
        if (nanoseconds >= 1000000000) {
            nanoseconds -= 1000000000;
            ++wholeSeconds;
        }
        return Timestamp{wholeSeconds, nanoseconds};
    }
    if (escape == "$ref") {
        if (!payload.is_string() || !detail::isPath(payload.get<std::string>(), false))
            badSeed(path, field, "\"$ref\" takes a document path");
        return DocumentPathValue{payload.get<std::string>()};
    }
    if (escape == "$double") {
        // Reading the number as a double is what makes a whole 4 a double field instead of an
        // integer.
        if (payload.is_number()) return payload.get<double>();
        const auto text = payload.is_string() ? payload.get<std::string>() : std::string();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
        badSeed(path, field, "\"$double\" takes a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    badSeed(path, field, "unknown escape \"" + escape + "\"");
}

FieldMap seedFields(const Json& object, const std::string& path, const std::string& prefix) {
    FieldMap fields;
    for (const auto& [key, value] : object.items()) {
        const auto field = prefix.empty() ? key : prefix + "." + key;
        // A lone escape inside a field has already gone to escapedValue, so a "$" key seen here
        // stands beside other keys or directly among a document's fields, where an escape has no
        // meaning.
        if (!key.empty() && key.front() == '$')
            badSeed(path, field, "unknown escape \"" + key + "\"");
        fields.emplace(key, seedValue(value, path, field));
    }
    return fields;
}

FieldValue seedValue(const Json& json, const std::string& path, const std::string& field) {
    // The empty-key test must come before front(), which is undefined on an empty string.
    if (json.is_object() && json.size() == 1 && !json.begin().key().empty() &&
        json.begin().key().front() == '$')
        return escapedValue(json.begin().key(), json.begin().value(), path, field);
    if (json.is_object()) return seedFields(json, path, field);
    if (json.is_array()) {
        FieldArray array;
        // The index joins the field name, so an error in the third item of "tags" is reported at
        // "tags.2".
        for (std::size_t i = 0; i < json.size(); ++i)
            array.push_back(seedValue(json[i], path, field + "." + std::to_string(i)));
        return array;
    }
    // Plain values are wrapped in a one-field object because fieldsFromJSON converts whole
    // objects; the key "v" is only a handle for taking the result out again.
    return fieldsFromJSON(Json{{"v", json}}).at("v");
}

} // namespace

FirestoreSeedDocuments parseFirestoreSeed(const nlohmann::json& fixture) {
    if (!fixture.is_object())
        throw FirestoreSeedError("a seed is a JSON object keyed by document path");
    FirestoreSeedDocuments documents;
    for (const auto& [path, fields] : fixture.items()) {
        // Paths are checked before the fields are converted, so later messages name a valid
        // document path.
        if (!detail::isPath(path, false)) badSeed(path, "", "not a document path");
        if (!fields.is_object()) badSeed(path, "", "a document's fields must be a JSON object");
        documents.emplace_back(path, seedFields(fields, path, ""));
    }
    return documents;
}

FirestoreSeedDocuments readFirestoreSeed(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Foundation::readFileWithin(file, maximumFirestoreSeedSize);
    } catch (const Foundation::FileTooLongError& error) {
        throw FirestoreSeedError("the seed " + std::string(error.what()) + ", more than a seed holds");
    } catch (const Foundation::FileError&) {
        throw FirestoreSeedError("the seed " + file.string() + " cannot be read");
    }
    // Checked on the raw text, before parsing, because seedValue recurses once per level and deep
    // nesting could exhaust the stack.
    if (!Foundation::isJSONNestingWithin(text))
        throw FirestoreSeedError("the seed " + file.string() + " nests deeper than " +
                                 std::to_string(Foundation::maximumJSONNesting) + " levels");
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    const auto json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FirestoreSeedError("the seed " + file.string() + " is not JSON");
    try {
        return parseFirestoreSeed(json);
    } catch (const FirestoreSeedError& error) {
        // Errors from the conversion know only the document and field, so the file name is added
        // here.
        throw FirestoreSeedError("the seed " + file.string() + ": " + error.what());
    }
}

} // namespace Backend
