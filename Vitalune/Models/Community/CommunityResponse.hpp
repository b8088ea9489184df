#pragma once
// The items of the community's lists (the feed and the post explorer). Shared reference objects,
// held as std::shared_ptr<CommunityResponse>, so that the feed and an open explorer can hold one
// item together: two items are equal only when they are the same object (compare the pointers),
// and `identity()` tells which rows of two versions of a list are the same row. A model that
// changes an item puts a new object in its place, so the list reloads that row. Main thread.

#include "Vitalune/Models/Community/Post.hpp"
#include "Vitalune/Models/Community/Vote.hpp"

#include <cstdint>
#include <optional>
#include <string>

class CommunityResponse {
public:
    CommunityResponse() = default;
    CommunityResponse(const CommunityResponse&) = delete;
    CommunityResponse& operator=(const CommunityResponse&) = delete;
    virtual ~CommunityResponse() = default;

    // A new random UUID text on every call.
    [[nodiscard]] virtual std::string identity() const;
};

class PostResponse : public CommunityResponse {
public:
    PostResponse(std::optional<Post::Comment> topComment, std::int64_t reportedCommentsCount,
                 bool isPostLiked, Post post)
        : topComment(std::move(topComment)), reportedCommentsCount(reportedCommentsCount),
          isPostLiked(isPostLiked), _post(std::move(post)) {}

    // The post's `id`.
    [[nodiscard]] std::string identity() const override { return _post.id; }

    // The comment shown under the post in the feed.
    std::optional<Post::Comment> topComment;
    // How many of this post's comments the user has hidden.
    std::int64_t reportedCommentsCount = 0;
    // The post's `id` is in the user's liked posts.
    bool isPostLiked = false;
    Post _post;
};

class VoteResponse : public CommunityResponse {
public:
    VoteResponse(bool isAnswered, Vote vote) : isAnswered(isAnswered), _vote(std::move(vote)) {}

    // The poll's `id`.
    [[nodiscard]] std::string identity() const override { return _vote.id; }

    // The poll's `id` is in the user's answered polls.
    bool isAnswered = false;
    Vote _vote;
};

class CommentResponse : public CommunityResponse {
public:
    CommentResponse(bool isUserAdded, bool isCommentLiked, Post::Comment comment)
        : isUserAdded(isUserAdded), isCommentLiked(isCommentLiked), _comment(std::move(comment)) {}

    // The comment's `id`.
    [[nodiscard]] std::string identity() const override { return _comment.id; }

    // Written by the user on this device and not yet sent.
    bool isUserAdded = false;
    // The comment's `id` is in the user's liked comments.
    bool isCommentLiked = false;
    Post::Comment _comment;
};

// A loading row of the post explorer; a new random UUID text as identity on every call, so two
// placeholder lists never share a row.
class PlaceholderResponse : public CommunityResponse {};
