/*
 * Checks Firestore field values where JSON and C++ types disagree: whole-number doubles,
 * non-finite numbers, timestamps, byte strings and document references. Plain JSON conversion may
 * refuse a value, while the stored encoding must return each one exactly. Ordering is tested apart
 * from equality, because the two treat numbers differently. The seed tests feed "$"-prefixed
 * escapes to the parser and read back typed values or an error that names the culprit.
 * Table-driven cases run under SCOPED_TRACE, so a failure tells which row broke.
 */
#include "Backend/FirestoreValue.hpp"
#include "Backend/FirestoreError.hpp"
#include "Backend/FirestoreSeed.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

using Backend::Bytes;
using Backend::DocumentPathValue;
using Backend::FieldArray;
using Backend::FieldMap;
using Backend::FieldValue;
using Backend::FirestoreError;
using Backend::FirestoreSeedError;
using Backend::Timestamp;
using Json = nlohmann::json;

namespace {

// Living in the unnamed namespace lets this name win over the nan function that <cmath> may
// declare globally. NaN is unequal to itself, so results are checked with std::isnan instead of
// EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(FirestoreValueTest, JSONFormFailsOnWhatJSONLacksAndNamesTheField) {
    struct Case {
        const char* name;
        FieldMap fields;
        const char* field;
    };
    // The expected text includes the quotes, so a partial path does not match. Nested values are
    // named by joining map keys and zero-based array indices with dots: key lessons, element 0,
    // key start gives "lessons.0.start".
    const Case cases[] = {
        {"timestamp", {{"created", Timestamp{1700000000, 0}}}, "\"created\""},
        {"reference", {{"owner", DocumentPathValue{"users/u1"}}}, "\"owner\""},
        {"bytes", {{"blob", Bytes{1, 2}}}, "\"blob\""},
        {"NaN", {{"rating", nan}}, "\"rating\""},
        {"infinity", {{"rating", infinity}}, "\"rating\""},
        {"minus infinity", {{"rating", -infinity}}, "\"rating\""},
        {"inside an array's map",
         {{"lessons", FieldArray{FieldMap{{"start", Timestamp{1, 0}}}}}},
         "\"lessons.0.start\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Backend::toJSON(c.fields);
            // Reached only when toJSON returns without throwing. The failure is non-fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "serialised";
        } catch (const FirestoreError& e) {
            EXPECT_EQ(e.code(), FirestoreError::Code::invalidArgument);
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(FirestoreValueTest, IntegralDoublesServeWholeNumberFields) {
    const FieldMap fields = {
        {"count", 6.0}, {"rating", 4.5}, {"big", 1e19}, {"order", std::int64_t{3}},
        {"flag", true}, {"name", "n"},   {"zero", -0.0}};
    const auto json = Backend::toJSON(fields);
    // json is const, so operator[] cannot insert a missing key and the key must exist. Keep these
    // names in step with the map above.
    EXPECT_TRUE(json["count"].is_number_integer());
    EXPECT_EQ(json["count"].get<std::int64_t>(), 6);
    EXPECT_TRUE(json["rating"].is_number_float());
    // 1e19 is integral but exceeds the signed maximum of about 9.22e18, so it has to stay a float.
    EXPECT_TRUE(json["big"].is_number_float()) << "beyond the 64-bit range";
    EXPECT_EQ(json["order"], 3);
    // nlohmann compares numbers by value across number types, so this accepts an integer 0 as well
    // as a floating zero of either sign.
    EXPECT_EQ(json["zero"], 0);

    struct Case {
        const char* name;
        FieldValue value;
        std::optional<std::int64_t> whole;
    };
    // 2^63 is one above the largest int64 yet exact as a double. A bound check against the maximum
    // converted to double would round up to 2^63 and wrongly admit it. Text gives no whole number
    // even when it spells one.
    const Case cases[] = {
        {"integral double", 6.0, 6},          {"negative integral double", -2.0, -2},
        {"fraction", 6.5, std::nullopt},      {"NaN", nan, std::nullopt},
        {"infinity", infinity, std::nullopt}, {"2^63", 9223372036854775808.0, std::nullopt},
        {"integer", std::int64_t{7}, 7},      {"text", "6", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.wholeNumber(), c.whole);
    }
}

TEST(FirestoreValueTest, JSONReadsAsTheMatchingKinds) {
    const auto fields = Backend::fieldsFromJSON(
        Json::parse(R"({"i": 5, "d": 5.0, "u": 18446744073709551615, "s": "x", "a": [null, true],
                        "m": {"k": 1}})"));
    using Kind = FieldValue::Kind;
    EXPECT_EQ(fields.at("i").kind(), Kind::integer);
    EXPECT_EQ(fields.at("d").kind(), Kind::real);
    // 18446744073709551615 is 2^64 - 1, which the JSON parser holds as unsigned. It must become a
    // double, not wrap to -1.
    EXPECT_EQ(fields.at("u").kind(), Kind::real) << "beyond the signed range";
    EXPECT_EQ(fields.at("s"), FieldValue("x"));
    EXPECT_EQ(fields.at("a"), FieldValue(FieldArray{nullptr, true}));
    EXPECT_EQ(fields.at("m"), FieldValue(FieldMap{{"k", 1}}));
    EXPECT_NE(fields.at("i"), fields.at("d")) << "an integer is not a double";
    // Fields need names, so a top-level array is refused even when it is empty.
    EXPECT_THROW((void)Backend::fieldsFromJSON(Json::array()), FirestoreError);
}

TEST(FirestoreValueTest, OrderOfValues) {
    // Each row sorts before the next; kinds in their fixed order, numbers as numbers.
    const FieldValue ascending[] = {
        nullptr,
        false,
        true,
        nan,
        -infinity,
        std::int64_t{-5},
        1.5,
        std::int64_t{2},
        2.5,
        std::int64_t{9007199254740993}, // above 2^53: still after the double 2^53
        infinity,
        Timestamp{10, 0},
        Timestamp{10, 1},
        "B",
        "a",
        "z",
        "\xC3\xA9", // "é": its UTF-8 bytes come after "z"
        Bytes{1},
        DocumentPathValue{"a/b"},
        FieldArray{std::int64_t{1}},
        FieldArray{std::int64_t{1}, std::int64_t{2}},
        FieldMap{{"a", 1}},
    };
    const auto count = std::size(ascending);
    // Only neighbours are compared, so a new row must go exactly in its sorted place. The traced
    // index i means the pair i and i + 1.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Backend::compareForOrder(ascending[i], ascending[i + 1]) < 0);
        // The swapped call catches a comparison that answers "less" in both directions.
        EXPECT_TRUE(Backend::compareForOrder(ascending[i + 1], ascending[i]) > 0);
    }
    // A tie in order is not equality: operator== keeps integer 5 and double 5.0 apart, while
    // ordering ranks such pairs together.
    EXPECT_TRUE(Backend::compareForOrder(std::int64_t{1}, 1.0) == 0);
    // NaN must tie with itself here, unlike under the built-in operators, or sorting values that
    // contain it would have no consistent order.
    EXPECT_TRUE(Backend::compareForOrder(nan, nan) == 0) << "a total order";
    EXPECT_TRUE(Backend::compareForOrder(9007199254740992.0, std::int64_t{9007199254740992}) == 0);
}

TEST(FirestoreValueTest, StoredFormKeepsEveryValueExactly) {
    // Each entry is easy to lose in text: the int64 maximum would round to 2^63 if it passed
    // through a double, and 0.1 needs enough digits to return as the same double.
    const FieldMap fields = {
        {"nan", nan},
        {"inf", infinity},
        {"minusInf", -infinity},
        {"minusZero", -0.0},
        {"tenth", 0.1},
        {"max", std::numeric_limits<std::int64_t>::max()},
        {"bytes", Bytes{0, 255, 16}},
        {"when", Timestamp{-1, 999999999}},
        {"ref", DocumentPathValue{"community/p1/comments/k1"}},
        {"nested", FieldMap{{"list", FieldArray{nullptr, "t", FieldMap{}}}}},
    };
    const auto back =
        Backend::detail::decodeStoredFields(Backend::detail::encodeStoredFields(fields));
    // The loop below walks only the input's keys, so the size check is what catches extra decoded
    // fields.
    ASSERT_EQ(back.size(), fields.size());
    EXPECT_TRUE(std::isnan(back.at("nan").asDouble()));
    // -0.0 == 0.0 is true for doubles, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(back.at("minusZero").asDouble()));
    for (const auto& [key, value] : fields) {
        if (key == "nan") continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(back.at(key), value);
    }
    EXPECT_THROW((void)Backend::detail::decodeStoredFields(R"({"a": {"q": 1}})"), FirestoreError);
}

TEST(FirestoreSeedTest, EscapesGiveTheValuesJSONLacks) {
    const auto documents = Backend::parseFirestoreSeed(Json::parse(R"({
        "courses/doc1": { "id": "c1", "order": 1, "rating": { "$double": 4 },
                          "created": { "$timestamp": 1700000000.25 },
                          "owner": { "$ref": "users/u1" },
                          "scores": [ { "$double": "NaN" }, { "$double": "-Infinity" } ],
                          "nested": { "at": { "$timestamp": 5 } } },
        "community/p1/comments/k1": { "likes_count": 5 } })"));
    // Fatal on purpose, because documents[1] below would be out of bounds with fewer entries.
    ASSERT_EQ(documents.size(), 2u);
    // The default nlohmann object keeps keys sorted, so "community/..." precedes "courses/..."
    // although the text lists it second.
    const auto& [path, fields] = documents[1];
    EXPECT_EQ(path, "courses/doc1");
    EXPECT_EQ(fields.at("order"), FieldValue(std::int64_t{1}));
    // The escape makes a whole number a double; a bare 4 would read as an integer, as "order"
    // does.
    EXPECT_EQ(fields.at("rating"), FieldValue(4.0));
    // The fraction .25 is exact in binary, so it yields precisely 250000000 nanoseconds.
    EXPECT_EQ(fields.at("created"), FieldValue(Timestamp{1700000000, 250000000}));
    EXPECT_EQ(fields.at("owner"), FieldValue(DocumentPathValue{"users/u1"}));
    EXPECT_TRUE(std::isnan(fields.at("scores").asArray()[0].asDouble()));
    EXPECT_EQ(fields.at("scores").asArray()[1], FieldValue(-infinity));
    EXPECT_EQ(fields.at("nested").asMap().at("at"), FieldValue(Timestamp{5, 0}));
}

TEST(FirestoreSeedTest, BadSeedsNameTheirCulprit) {
    struct Case {
        const char* name;
        const char* seed;
        const char* message;
    };
    // A document path needs an even number of non-empty segments, so "courses" fails with one. An
    // escape must be the sole key of its object: beside "x", "$ref" is treated as a field and
    // reported as "m.$ref". The special double texts are case-sensitive, so "nan" is refused where
    // "NaN" is accepted.
    const Case cases[] = {
        {"not an object", R"([])", "keyed by document path"},
        {"collection path", R"({"courses": {}})", "\"courses\": not a document path"},
        {"empty segment", R"({"courses//a": {}})", "\"courses//a\": not a document path"},
        {"dot segment", R"({"courses/..": {}})", "not a document path"},
        {"fields not an object", R"({"courses/a": 1})", "must be a JSON object"},
        {"unknown escape", R"({"courses/a": {"t": {"$timestmp": 1}}})",
         "field \"t\": unknown escape \"$timestmp\""},
        {"escape beside fields", R"({"courses/a": {"m": {"$ref": "a/b", "x": 1}}})",
         "field \"m.$ref\": unknown escape"},
        {"timestamp of text", R"({"courses/a": {"t": {"$timestamp": "2023"}}})",
         "field \"t\": \"$timestamp\" takes seconds"},
        {"reference to a collection", R"({"courses/a": {"r": {"$ref": "users"}}})",
         "field \"r\": \"$ref\" takes a document path"},
        {"double of another text", R"({"courses/a": {"d": {"$double": "nan"}}})",
         "field \"d\": \"$double\" takes a number"},
        {"escape in an array", R"({"courses/a": {"l": [1, {"$bytes": "00"}]}})",
         "field \"l.1\": unknown escape \"$bytes\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Backend::parseFirestoreSeed(Json::parse(c.seed));
            ADD_FAILURE() << "accepted";
        } catch (const FirestoreSeedError& e) {
            // Matching a fragment leaves the rest of the message free to change, but rewording the
            // quoted parts means updating the table.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
