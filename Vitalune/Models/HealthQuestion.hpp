#pragma once
// One question of the health quiz as the hosted document database's "health_questions"
// collection holds it: a multi-language title and optional body, the answers, the number of the
// correct one, a thumbnail address and a few optional extras. Read-only: decoded, never written
// back. A value.

#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HealthQuestion {
    enum class CodingKeys { id, order, type, answers, correntAnswer, courseId, _customAction,
                            peopleCount, rating, title, body, _thumbnail_url, _big_image_url };

    // Empty after decoding; the reader sets the identifier of the document it came from.
    std::string documentID;
    std::string id;
    std::int64_t order = 0;
    std::int64_t type = 0;
    std::vector<LocalizedString> answers;
    // Under "correct_answer" in the document.
    std::int64_t correntAnswer = 0;
    std::optional<std::string> courseId;
    std::optional<std::int64_t> peopleCount;
    std::optional<double> rating;
    LocalizedString title;
    std::optional<LocalizedString> body;
    // The document's plain texts, under "thumbnail", "big_image_url" and "custom_action".
    std::string _thumbnail_url;
    std::optional<std::string> _big_image_url;
    std::optional<std::string> _customAction;

    [[nodiscard]] static std::string_view stringValue(CodingKeys key);
    // The key of exactly that text (case-sensitive); none for any other.
    [[nodiscard]] static std::optional<CodingKeys> codingKey(std::string_view stringValue);

    // "id", "order", "type", "answers", "correct_answer", "title" and "thumbnail" are required
    // and not null; the others may be absent or null, but a present one must have its type. Keys
    // are read in CodingKeys order and the first that fails is named: throws
    // RemoteConfigDecodingError. Other keys are ignored.
    [[nodiscard]] static HealthQuestion decode(const nlohmann::json& json,
                                               const std::string& path = {});
    bool operator==(const HealthQuestion&) const = default;
};

void from_json(const nlohmann::json& json, HealthQuestion& question);
