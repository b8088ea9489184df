/*
 * Decodes one quiz question from its JSON document and maps its coding keys to document texts and
 * back. One table serves both directions as well as the decoder. `decode` fills a local question
 * field by field and returns it only when every read has succeeded; `from_json` calls it with an
 * empty path.
 */
#include "Vitalune/Models/HealthQuestion.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

using RemoteConfigJSON::asDouble;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::CodingKeyTable;
using RemoteConfigJSON::keyNamed;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

using K = HealthQuestion::CodingKeys;

// Some texts cannot be guessed from the enumerator: `_thumbnail_url` is stored under "thumbnail",
// while `_big_image_url` keeps its full name.
constexpr CodingKeyTable<K, 13> questionKeys{{
    {K::id, "id"},
    {K::order, "order"},
    {K::type, "type"},
    {K::answers, "answers"},
    {K::correntAnswer, "correct_answer"},
    {K::courseId, "course_id"},
    {K::_customAction, "custom_action"},
    {K::peopleCount, "people_count"},
    {K::rating, "rating"},
    {K::title, "title"},
    {K::body, "body"},
    {K::_thumbnail_url, "thumbnail"},
    {K::_big_image_url, "big_image_url"},
}};

std::string key(K which) {
    return std::string(RemoteConfigJSON::keyText(questionKeys, which));
}

LocalizedString questionLocalizedString(const nlohmann::json& json, const std::string& path) {
    return LocalizedString::decode(json, path);
}

// Applies the single-text converter to each element of the list, so an answer that does not decode
// fails the whole question.
std::vector<LocalizedString> asLocalizedStrings(const nlohmann::json& json,
                                                const std::string& path) {
    return RemoteConfigJSON::asList(json, path, questionLocalizedString);
}

} // namespace

std::string_view HealthQuestion::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(questionKeys, which);
}

std::optional<HealthQuestion::CodingKeys> HealthQuestion::codingKey(std::string_view text) {
    return keyNamed(questionKeys, text);
}

// Keep the statements in the order of the coding keys, which is not the order of the struct's
// fields. With "type" and "title" both missing, the error names "type" because it is read first.
HealthQuestion HealthQuestion::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    HealthQuestion question;
    question.id = required(json, key(K::id), path, asString);
    question.order = required(json, key(K::order), path, asInt64);
    question.type = required(json, key(K::type), path, asInt64);
    question.answers = required(json, key(K::answers), path, asLocalizedStrings);
    question.correntAnswer = required(json, key(K::correntAnswer), path, asInt64);
    question.courseId = optional(json, key(K::courseId), path, asString);
    question._customAction = optional(json, key(K::_customAction), path, asString);
    question.peopleCount = optional(json, key(K::peopleCount), path, asInt64);
    question.rating = optional(json, key(K::rating), path, asDouble);
    question.title = required(json, key(K::title), path, questionLocalizedString);
    // Uses the same converter as the title but through `optional`, so a question without a body
    // holds no value rather than an empty text.
    question.body = optional(json, key(K::body), path, questionLocalizedString);
    question._thumbnail_url = required(json, key(K::_thumbnail_url), path, asString);
    question._big_image_url = optional(json, key(K::_big_image_url), path, asString);
    return question;
}

void from_json(const nlohmann::json& json, HealthQuestion& question) {
    // If decoding throws, the assignment never happens and `question` keeps its old content.
    question = HealthQuestion::decode(json);
}
