#pragma once
// A post of the editors (collection "community") and a user's comment on it (the post document's
// "comments" sub-collection), under their document keys; the field map a new comment is written
// with, and the avatar image of a comment. Values.
//
// Every record read from the document database carries two identifiers: `documentID`, the key
// of its document (never read from the data: decoding leaves it empty and the paged fetch sets
// it), and `id`, the "id" field inside the document. Paths of writes use `documentID`; the
// user's lists and the identity of list items use `id`.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UIImage;

struct Post {
    struct Comment {
        enum class CodingKeys {
            id,
            body,
            creationTimeIntervalSince1970,
            _likesCount,
            _avatarIndex
        };

        std::string documentID;
        std::string id;
        std::string body;
        // Seconds since 1 January 1970.
        double creationTimeIntervalSince1970 = 0;
        // 1 to 11 select an avatar image.
        std::int64_t _avatarIndex = 0;
        std::int64_t _likesCount = 0;

        Comment() = default;
        // A comment the user has just written: `documentID` and `id` one new upper-case UUID
        // text drawn from the process's random source, the current time cut to whole seconds,
        // no likes.
        Comment(std::string body, std::int64_t avatarIndex);

        [[nodiscard]] static std::string_view stringValue(CodingKeys key);

        // All five keys are required; whole-number fields take an integral double (6.0) and
        // refuse a fractional one. Throws RemoteConfigDecodingError naming the offending key.
        [[nodiscard]] static Comment decode(const nlohmann::json& json,
                                            const std::string& path = {});

        // The eight-entry field map the comment is written with: "id", "body", "likes_count",
        // "replies_count" 0, "creationTimeIntervalSince1970", "internal_replies" [],
        // "replies_likes_count_array" {}, "avatar_index".
        [[nodiscard]] nlohmann::json dictionary() const;

        // "Community/Profile/img_avatar<n>" for an index n of 1 to 11, otherwise avatar 1.
        [[nodiscard]] std::string randomAvatarName() const;
        [[nodiscard]] std::shared_ptr<UIImage> randomAvatar() const;

        bool operator==(const Comment&) const = default;
    };

    enum class CodingKeys {
        id,
        title,
        body,
        creationTimeIntervalSince1970,
        _likesCount,
        _commentsCount,
        _image_url
    };

    std::string documentID;
    std::string id;
    std::string title;
    std::string body;
    // Seconds since 1 January 1970.
    double creationTimeIntervalSince1970 = 0;
    // The address of the post's picture.
    std::optional<std::string> _image_url;
    // Counters as the database holds them; they can be negative.
    std::int64_t _likesCount = 0;
    std::int64_t _commentsCount = 0;

    [[nodiscard]] static std::string_view stringValue(CodingKeys key);

    // "image_url" may be missing or null; every other key is required. Throws
    // RemoteConfigDecodingError naming the offending key.
    [[nodiscard]] static Post decode(const nlohmann::json& json, const std::string& path = {});

    bool operator==(const Post&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Post& post);
std::ostream& operator<<(std::ostream& out, const Post::Comment& comment);
