#pragma once
// A poll of the editors (collection "votes") and its answers, under their document keys.
// Values; `documentID` as for posts (Post.hpp).

#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Vote {
    // An element of the poll's "answers" array, not a document of its own.
    struct Answer {
        enum class CodingKeys { id, title };

        // Stays empty: answers are never fetched as documents.
        std::string documentID;
        // The key under which the poll's `_results` counts the answer's votes.
        std::string id;
        LocalizedString title;

        // Both keys are required, the title with its English text. Throws
        // RemoteConfigDecodingError.
        [[nodiscard]] static Answer decode(const nlohmann::json& json,
                                           const std::string& path = {});
        bool operator==(const Answer&) const = default;
    };

    enum class CodingKeys { id, title, answers, _results };

    std::string documentID;
    std::string id;
    LocalizedString title;
    std::vector<Answer> answers;
    // Votes by answer id.
    std::map<std::string, std::int64_t> _results;

    [[nodiscard]] static std::string_view stringValue(CodingKeys key);

    // Every key is required ("answers" and "results_array" may be empty). Throws
    // RemoteConfigDecodingError naming the offending key.
    [[nodiscard]] static Vote decode(const nlohmann::json& json, const std::string& path = {});

    bool operator==(const Vote&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Vote& vote);
