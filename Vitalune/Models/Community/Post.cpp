#include "Vitalune/Models/Community/Post.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/RandomSource.hpp"
#include "UIKit/UIImage.hpp"

#include <cmath>
#include <ostream>
#include <utility>

using RemoteConfigJSON::asDouble;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::CodingKeyTable;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

constexpr CodingKeyTable<Post::CodingKeys, 7> postKeys{{
    {Post::CodingKeys::id, "id"},
    {Post::CodingKeys::title, "title"},
    {Post::CodingKeys::body, "body"},
    {Post::CodingKeys::creationTimeIntervalSince1970, "creationTimeIntervalSince1970"},
    {Post::CodingKeys::_likesCount, "likes_count"},
    {Post::CodingKeys::_commentsCount, "comments_count"},
    {Post::CodingKeys::_image_url, "image_url"},
}};

constexpr CodingKeyTable<Post::Comment::CodingKeys, 5> commentKeys{{
    {Post::Comment::CodingKeys::id, "id"},
    {Post::Comment::CodingKeys::body, "body"},
    {Post::Comment::CodingKeys::creationTimeIntervalSince1970, "creationTimeIntervalSince1970"},
    {Post::Comment::CodingKeys::_likesCount, "likes_count"},
    {Post::Comment::CodingKeys::_avatarIndex, "avatar_index"},
}};

std::string key(Post::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(postKeys, which));
}
std::string key(Post::Comment::CodingKeys which) {
    return std::string(RemoteConfigJSON::keyText(commentKeys, which));
}

} // namespace

std::string_view Post::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(postKeys, which);
}
std::string_view Post::Comment::stringValue(CodingKeys which) {
    return RemoteConfigJSON::keyText(commentKeys, which);
}

Post Post::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Post post;
    post.id = required(json, key(K::id), path, asString);
    post.title = required(json, key(K::title), path, asString);
    post.body = required(json, key(K::body), path, asString);
    post.creationTimeIntervalSince1970 =
        required(json, key(K::creationTimeIntervalSince1970), path, asDouble);
    post._likesCount = required(json, key(K::_likesCount), path, asInt64);
    post._commentsCount = required(json, key(K::_commentsCount), path, asInt64);
    post._image_url = optional(json, key(K::_image_url), path, asString);
    return post;
}

Post::Comment::Comment(std::string body, std::int64_t avatarIndex)
    : documentID(Foundation::RandomSource::shared()->nextUUID().uuidString()), id(documentID),
      body(std::move(body)),
      creationTimeIntervalSince1970(std::trunc(Foundation::Date::now().timeIntervalSince1970())),
      _avatarIndex(avatarIndex) {}

Post::Comment Post::Comment::decode(const nlohmann::json& json, const std::string& path) {
    using K = CodingKeys;
    requireObject(json, path);
    Comment comment;
    comment.id = required(json, key(K::id), path, asString);
    comment.body = required(json, key(K::body), path, asString);
    comment.creationTimeIntervalSince1970 =
        required(json, key(K::creationTimeIntervalSince1970), path, asDouble);
    comment._likesCount = required(json, key(K::_likesCount), path, asInt64);
    comment._avatarIndex = required(json, key(K::_avatarIndex), path, asInt64);
    return comment;
}

nlohmann::json Post::Comment::dictionary() const {
    return {{"id", id},
            {"body", body},
            {"likes_count", _likesCount},
            {"replies_count", 0},
            {"creationTimeIntervalSince1970", creationTimeIntervalSince1970},
            {"internal_replies", nlohmann::json::array()},
            {"replies_likes_count_array", nlohmann::json::object()},
            {"avatar_index", _avatarIndex}};
}

std::string Post::Comment::randomAvatarName() const {
    const auto index = _avatarIndex >= 1 && _avatarIndex <= 11 ? _avatarIndex : 1;
    return "Community/Profile/img_avatar" + std::to_string(index);
}

std::shared_ptr<UIImage> Post::Comment::randomAvatar() const {
    return UIImage::named(randomAvatarName());
}

std::ostream& operator<<(std::ostream& out, const Post& post) {
    return out << "Post{documentID=\"" << post.documentID << "\" id=\"" << post.id << "\" title=\""
               << post.title << "\" created=" << post.creationTimeIntervalSince1970
               << " image=" << (post._image_url ? "\"" + *post._image_url + "\"" : "nil")
               << " likes=" << post._likesCount << " comments=" << post._commentsCount << '}';
}

std::ostream& operator<<(std::ostream& out, const Post::Comment& comment) {
    return out << "Comment{documentID=\"" << comment.documentID << "\" id=\"" << comment.id
               << "\" body=\"" << comment.body
               << "\" created=" << comment.creationTimeIntervalSince1970
               << " avatar=" << comment._avatarIndex << " likes=" << comment._likesCount << '}';
}
