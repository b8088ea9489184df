/*
 * Decodes the coach's JSON reply and the list of suggested questions into plain values. Both
 * decoders check the nesting depth, parse without exceptions, then fetch fields through small
 * helpers that throw AICoachDecodingError. The helpers share a path prefix, which grows on the way
 * down so that an error names the exact spot.
 */
#include "Vitalune/Services/AICoach/AICoachChatResponse.hpp"

#include "Foundation/JSONNesting.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

using nlohmann::json;

// The base is initialised before key_, so the message is built from key while it is still intact;
// only then is key moved.
AICoachDecodingError::AICoachDecodingError(std::string key, const std::string& reason)
    : std::runtime_error("\"" + key + "\": " + reason), key_(std::move(key)) {}

namespace {

std::string tooDeep() {
    return "nested deeper than " + std::to_string(Foundation::maximumJSONNesting) + " levels";
}

// Finds a required key or throws. The path is the prefix of the enclosing object, with its
// trailing dot: key "id" under "data." is reported as "data.id". The result refers into the
// object, so it must not outlive the parsed document.
const json& member(const json& object, const char* key, const std::string& path) {
    // Checked first because the lookup below is meant for objects. The error carries the enclosing
    // path alone, since the fault lies in the container and not in the key.
    if (!object.is_object()) throw AICoachDecodingError(path, "not an object");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        throw AICoachDecodingError(path + key, "missing");
    return *found;
}

std::string text(const json& object, const char* key, const std::string& path) {
    const auto& value = member(object, key, path);
    if (!value.is_string()) throw AICoachDecodingError(path + key, "not a string");
    return value.get<std::string>();
}

std::int64_t integer(const json& object, const char* key, const std::string& path) {
    const auto& value = member(object, key, path);
    // Tests the JSON type and not the value, so 3 passes while 3.0 and "3" are refused.
    if (!value.is_number_integer()) throw AICoachDecodingError(path + key, "not an integer");
    return value.get<std::int64_t>();
}

double number(const json& object, const char* key, const std::string& path) {
    const auto& value = member(object, key, path);
    // Whole numbers pass as well, so a cost written as 0 decodes like 0.0.
    if (!value.is_number()) throw AICoachDecodingError(path + key, "not a number");
    return value.get<double>();
}

AICoachChatResponse::Data::Choice choice(const json& value, const std::string& path) {
    const auto& message = member(value, "message", path);
    const auto messagePath = path + "message.";
    // Braced initialisers run from left to right, so when several fields are bad the error names
    // the first in this order: role, content, finish_reason, index.
    return {{text(message, "role", messagePath), text(message, "content", messagePath)},
            text(value, "finish_reason", path),
            integer(value, "index", path)};
}

} // namespace

AICoachChatResponse AICoachChatResponse::decode(const Foundation::Data& body) {
    // Runs before the parser, so a body nested too deeply is refused without building a document
    // from it.
    if (!Foundation::isJSONNestingWithin(body)) throw AICoachDecodingError("", tooDeep());
    // The false turns the parser's own exceptions off. Bad input then comes back as a discarded
    // value, and callers see the same error type as for a missing key.
    const auto document = json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded()) throw AICoachDecodingError("", "not JSON");
    AICoachChatResponse response;
    response._status = text(document, "status", "");
    const auto& data = member(document, "data", "");
    response.data.id = text(data, "id", "data.");
    response.data.created = integer(data, "created", "data.");
    const auto& choices = member(data, "choices", "data.");
    if (!choices.is_array()) throw AICoachDecodingError("data.choices", "not an array");
    // The index goes into the path: a second choice without content is reported as
    // "data.choices[1].message.content". An empty array passes and leaves no choices.
    for (std::size_t i = 0; i < choices.size(); ++i)
        response.data.choices.push_back(
            choice(choices[i], "data.choices[" + std::to_string(i) + "]."));
    const auto& tokens = member(data, "token_info", "data.");
    response.data.tokenInfo = {integer(tokens, "totalTokens", "data.token_info."),
                               number(tokens, "totalCost", "data.token_info.")};
    return response;
}

std::ostream& operator<<(std::ostream& out, const AICoachChatResponse& response) {
    out << "{status " << response._status << ", " << response.data.choices.size()
        << " choices, tokens " << response.data.tokenInfo.total << ", cost "
        << response.data.tokenInfo.cost;
    // front() needs an element, so a reply without choices prints no answer.
    if (!response.data.choices.empty())
        out << ", \"" << response.data.choices.front().message.content << "\"";
    return out << "}";
}

AICoachPopular AICoachPopular::decode(const std::string& text) {
    if (!Foundation::isJSONNestingWithin(text)) throw AICoachDecodingError("", tooDeep());
    const auto document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw AICoachDecodingError("", "not JSON");
    const auto& items = member(document, "items", "");
    if (!items.is_array()) throw AICoachDecodingError("items", "not an array");
    AICoachPopular popular;
    // One entry that does not decode throws out of the loop, so a partly filled list is never
    // returned.
    for (std::size_t i = 0; i < items.size(); ++i)
        popular.items.push_back(LocalizedText::decode(items[i], "items[" + std::to_string(i) + "]"));
    return popular;
}
