#pragma once
// The coach function's reply to one question, and the suggested questions of the remote settings.
// Both decode strictly: every listed key is required with its JSON type (a null counts as
// missing), and keys not listed are ignored. Values.

#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"

#include "Foundation/Data.hpp"

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// A reply body or popular-questions value that does not decode; names the key at fault.
class AICoachDecodingError : public std::runtime_error {
public:
    AICoachDecodingError(std::string key, const std::string& reason);
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

struct AICoachChatResponse {
    struct Data {
        struct Choice {
            struct Message {
                std::string role;
                std::string content; // the answer shown to the user
                bool operator==(const Message&) const = default;
            };
            Message message;
            std::string finishReason;
            std::int64_t index = 0;
            bool operator==(const Choice&) const = default;
        };
        struct TokenInfo {
            std::int64_t total = 0; // "totalTokens"
            double cost = 0;        // "totalCost"
            bool operator==(const TokenInfo&) const = default;
        };
        std::string id;
        std::int64_t created = 0;
        std::vector<Choice> choices; // the first carries the answer; may be empty
        TokenInfo tokenInfo;
        bool operator==(const Data&) const = default;
    };

    std::string _status; // only "success" is accepted
    Data data;

    // Throws AICoachDecodingError for a body that is not JSON or lacks a key of the reply form.
    [[nodiscard]] static AICoachChatResponse decode(const Foundation::Data& body);

    bool operator==(const AICoachChatResponse&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AICoachChatResponse& response);

struct AICoachPopular {
    std::vector<LocalizedText> items;

    // {"items": [LocalizedText, ...]}; throws AICoachDecodingError (or the text's own decoding
    // error) when "items" is missing or an entry does not decode.
    [[nodiscard]] static AICoachPopular decode(const std::string& json);

    bool operator==(const AICoachPopular&) const = default;
};
