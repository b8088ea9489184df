/*
 * Checks how a JSON document becomes a HealthQuestion and which key is named when it cannot. The
 * tests share one valid document without the optional keys, and add, null, rename or remove keys
 * on copies of it. failingKey turns the outcome of a decode into a text, so that the table can
 * compare paths directly. The last test checks the coding keys, whose texts differ from the
 * property names in several places.
 */
#include "Vitalune/Models/HealthQuestion.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Foundation::Process;
using nlohmann::json;

namespace {

class HealthQuestionTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

// Holds the required keys only. The first answer has English alone and the second German as well,
// since only English is needed.
json questionDocument() {
    return {{"id", "q7"},
            {"order", 3},
            {"type", 1},
            {"answers", json::array({{{"en", "Yes"}}, {{"en", "No"}, {"de", "Nein"}}})},
            {"correct_answer", 1},
            {"title", {{"en", "Does coffee raise your resting heart rate?"}}},
            {"thumbnail", "https://example.test/q7.png"}};
}

// The decoding error's path, or "(decodes)".
std::string failingKey(const json& document) {
    // Only the decoding error is caught; any other exception leaves the function and fails the
    // test that called it.
    try {
        (void)HealthQuestion::decode(document);
        // The brackets keep this from being mistaken for a key, so a document that decodes by
        // mistake shows up as a mismatch.
        return "(decodes)";
    } catch (const RemoteConfigDecodingError& error) {
        return error.path();
    }
}

TEST_F(HealthQuestionTest, ReadsTheRequiredKeysAndLeavesTheDocumentIdEmpty) {
    const auto question = HealthQuestion::decode(questionDocument());
    EXPECT_EQ(question.documentID, "");
    EXPECT_EQ(question.id, "q7");
    EXPECT_EQ(question.order, 3);
    EXPECT_EQ(question.type, 1);
    ASSERT_EQ(question.answers.size(), 2U);
    EXPECT_EQ(question.answers[1].en, "No");
    EXPECT_EQ(question.answers[1].value("de"), "Nein");
    // Filled from "correct_answer"; the property and the document spell the name differently.
    EXPECT_EQ(question.correntAnswer, 1);
    EXPECT_EQ(question.title.en, "Does coffee raise your resting heart rate?");
    EXPECT_EQ(question._thumbnail_url, "https://example.test/q7.png");
    // Asks each optional whether it holds a value, not what the value is, so a rating of 0 would
    // count as present.
    EXPECT_FALSE(question.courseId || question.peopleCount || question.rating || question.body ||
                 question._big_image_url || question._customAction);
}

TEST_F(HealthQuestionTest, ReadsTheOptionalKeysAndLeavesNullOnesAbsent) {
    auto document = questionDocument();
    document["course_id"] = "c1";
    document["people_count"] = 1200;
    document["rating"] = 4; // a whole number reads as the same floating-point value
    document["body"] = {{"en", "Caffeine and the heart"}};
    document["big_image_url"] = "https://example.test/q7-big.png";
    document["custom_action"] = "open_course";
    // A key the record does not know, here with a nested object, must not stop the decoding.
    document["unknown"] = {{"nested", true}};
    auto question = HealthQuestion::decode(document);
    EXPECT_EQ(question.courseId, "c1");
    EXPECT_EQ(question.peopleCount, 1200);
    EXPECT_EQ(question.rating, 4.0);
    ASSERT_TRUE(question.body);
    EXPECT_EQ(question.body->en, "Caffeine and the heart");
    EXPECT_EQ(question._big_image_url, "https://example.test/q7-big.png");
    EXPECT_EQ(question._customAction, "open_course");

    // The keys stay in the document with null values, and the same question is assigned again, so
    // the values read a moment ago must be gone.
    for (const char* key : {"course_id", "people_count", "rating", "body", "big_image_url",
                            "custom_action"})
        document[key] = nullptr;
    question = HealthQuestion::decode(document);
    EXPECT_FALSE(question.courseId || question.peopleCount || question.rating || question.body ||
                 question._big_image_url || question._customAction);

    // The list must be present but may be empty. "correct_answer" is still 1 here, so decoding
    // does not compare it with the number of answers.
    document["answers"] = json::array();
    EXPECT_TRUE(HealthQuestion::decode(document).answers.empty());
}

TEST_F(HealthQuestionTest, NamesTheFirstKeyThatFails) {
    struct Case {
        const char* what;
        json document;
        const char* failingKey;
    };
    // Like the two helpers after it, builds a new document on each call, so every row departs from
    // the valid one in a single respect.
    auto without = [](const char* key) {
        auto document = questionDocument();
        document.erase(key);
        return document;
    };
    // Passing nullptr stores a JSON null and keeps the key, unlike without.
    auto with = [](const char* key, json value) {
        auto document = questionDocument();
        document[key] = std::move(value);
        return document;
    };
    // Copies the value before erasing the old key. The data is still there under the property's
    // name, which shows that only the document's text is looked up.
    auto renamed = [](const char* from, const char* to) {
        auto document = questionDocument();
        document[to] = document[from];
        document.erase(from);
        return document;
    };
    // A list of the wrong type is named as a whole, "answers", while a fault inside it carries the
    // position, "answers[0].en". Optional keys may be null or missing, but a value of the wrong
    // type still fails: "course_id" as 3 is an error.
    const Case cases[] = {
        {"no id", without("id"), "id"},
        {"a null order", with("order", nullptr), "order"},
        {"a fractional type", with("type", 1.5), "type"},
        {"answers as one text", with("answers", "Yes"), "answers"},
        {"an answer without English", with("answers", json::array({{{"de", "Ja"}}})),
         "answers[0].en"},
        {"the correct answer under the property's name", renamed("correct_answer", "correntAnswer"),
         "correct_answer"},
        {"a course id as a number", with("course_id", 3), "course_id"},
        {"a custom action as a list", with("custom_action", json::array()), "custom_action"},
        {"a people count as text", with("people_count", "12"), "people_count"},
        {"a rating as text", with("rating", "4.5"), "rating"},
        {"no title", without("title"), "title"},
        {"a body without English", with("body", {{"fr", "Oui"}}), "body.en"},
        {"the thumbnail under its property's name", renamed("thumbnail", "thumbnail_url"),
         "thumbnail"},
        {"a big image as a number", with("big_image_url", 1), "big_image_url"},
    };
    for (const auto& c : cases) EXPECT_EQ(failingKey(c.document), c.failingKey) << c.what;

    // Keys are read in order: with both "id" and "title" missing, "id" is named.
    auto twoMissing = without("id");
    twoMissing.erase("title");
    EXPECT_EQ(failingKey(twoMissing), "id");
    // A document that is not an object must raise the same error type as a bad key, not an
    // exception from the JSON library.
    EXPECT_THROW((void)HealthQuestion::decode(json::array()), RemoteConfigDecodingError);
}

TEST_F(HealthQuestionTest, CodingKeysAreTheDocumentTexts) {
    using K = HealthQuestion::CodingKeys;
    EXPECT_EQ(HealthQuestion::stringValue(K::correntAnswer), "correct_answer");
    EXPECT_EQ(HealthQuestion::stringValue(K::_thumbnail_url), "thumbnail");
    EXPECT_EQ(HealthQuestion::stringValue(K::_customAction), "custom_action");
    EXPECT_EQ(HealthQuestion::codingKey("big_image_url"), K::_big_image_url);
    // The property's own spelling is not accepted, and neither is a different letter case, as in
    // "Title" below.
    EXPECT_EQ(HealthQuestion::codingKey("correntAnswer"), std::nullopt);
    EXPECT_EQ(HealthQuestion::codingKey("Title"), std::nullopt);
    EXPECT_EQ(HealthQuestion::codingKey("thumbnail_url"), std::nullopt);
}

} // namespace
