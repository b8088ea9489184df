/*
 * Turns a poll's JSON into a `Vote` and prints one as text. The two key tables tie the coding keys
 * to their document texts, and both decoders look their keys up there. `Vote::decode` reads its
 * fields in turn and hands the elements of "answers" to `Answer::decode`; the first field that
 * fails ends the decoding with an exception, so no half-filled poll reaches the caller.
 */
#include "Vitalune/Models/Community/Vote.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <ostream>
#include <utility>

using RemoteConfigJSON::asCountMap;
using RemoteConfigJSON::asList;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::CodingKeyTable;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

constexpr CodingKeyTable<Vote::CodingKeys, 4> voteKeys{{
    {Vote::CodingKeys::id, "id"},
    {Vote::CodingKeys::title, "title"},
    {Vote::CodingKeys::answers, "answers"},
    {Vote::CodingKeys::_results, "results_array"},
}};

constexpr CodingKeyTable<Vote::Answer::CodingKeys, 2> answerKeys{{
    {Vote::Answer::CodingKeys::id, "id"},
    {Vote::Answer::CodingKeys::title, "title"},
}};

// The two overloads choose the table by the enum's type, so `K::id` is the poll's key in one
// decoder and the answer's key in the other.
std::string key(Vote::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(voteKeys, which));
}
std::string key(Vote::Answer::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(answerKeys, which));
}

LocalizedString asLocalizedString(const nlohmann::json& json, const std::string& path) {
    return LocalizedString::decode(json, path);
}

std::vector<Vote::Answer> asAnswers(const nlohmann::json& json, const std::string& path) {
    return asList(json, path, &Vote::Answer::decode);
}

} // namespace

std::string_view Vote::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(voteKeys, which);
}

Vote::Answer Vote::Answer::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Answer answer;
    answer.id = required(json, key(K::id), path, asString);
    answer.title = required(json, key(K::title), path, asLocalizedString);
    return answer;
}

Vote Vote::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Vote vote;
    vote.id = required(json, key(K::id), path, asString);
    vote.title = required(json, key(K::title), path, asLocalizedString);
    vote.answers = required(json, key(K::answers), path, asAnswers);
    vote._results = required(json, key(K::_results), path, asCountMap);
    return vote;
}

// A poll with answers a and b and three votes for a ends in `answers=[a, b] results={a: 3}}`. Of
// the title only the English text is printed, and the results follow the map's key order, not the
// order of the answers.
std::ostream& operator<<(std::ostream& out, const Vote& vote) {
    out << "Vote{documentID=\"" << vote.documentID << "\" id=\"" << vote.id << "\" title=\""
        << vote.title.en << "\" answers=[";
    const char* separator = "";
    for (const auto& answer : vote.answers)
        out << std::exchange(separator, ", ") << answer.id;
    out << "] results={";
    // Needed because the first loop leaves the comma in `separator` once it has printed an answer.
    separator = "";
    for (const auto& [answer, count] : vote._results)
        out << std::exchange(separator, ", ") << answer << ": " << count;
    return out << "}}";
}
