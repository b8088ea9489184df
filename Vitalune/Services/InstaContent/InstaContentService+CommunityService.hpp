#pragma once
// The community's reads and writes of the document database: the page of posts for the feed
// with each post's top comment and the user's flags, the comment items of a page of comments,
// the like counters of posts and comments, and the writing of new comments. Made once by the
// content service and owned by it; holds no state between calls. Main thread: the streams emit
// on the database's callback queue (main) and hold the service weakly once the database has
// answered.
//
// What the user liked and hid lives in the stored profile, read afresh for every call; nothing
// here changes it. Writes are merge writes with atomic increments, sent without waiting; a write
// the database refuses or loses is not reported. A document id that is not one path segment is
// never written: one line "[Community] Not written: <reason>" is logged instead.

#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Services/Firestore/FirestoreFetcherService.hpp"

#include "Rx/Observable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class InstaContentService::CommunityService
    : public std::enable_shared_from_this<InstaContentService::CommunityService> {
public:
    using PostsPage = FirestoreFetcherService::Page<std::shared_ptr<PostResponse>>;
    using CommentsPage = FirestoreFetcherService::Page<std::shared_ptr<CommentResponse>>;

    CommunityService(std::shared_ptr<FirestoreFetcherService> fetcherService,
                     std::shared_ptr<FirestoreUpdateDateService> updateDateService,
                     std::shared_ptr<UserService> userService);
    CommunityService(const CommunityService&) = delete;
    CommunityService& operator=(const CommunityService&) = delete;

    // One page of the ten newest posts after `cursor` ("community" by
    // "creationTimeIntervalSince1970", descending), without the posts the user has hidden, each
    // with its top comment (the most liked of its first five comments, the older first among
    // equals, without the hidden ones; none when the post counts no comments), the number of its
    // comments the user has hidden and whether the user liked it; in random order (the process's
    // random source). The cursor is the fetched page's. With no stored profile (or the service
    // gone) an empty page without a cursor. At most eleven queries. Emits once, then completes.
    [[nodiscard]] Rx::Observable<PostsPage>
    fetchPosts(std::optional<Backend::DocumentSnapshot> cursor) const;

    // The comments of `page` the user has not hidden, in order, as items that are not
    // user-added and are liked when the user liked them; the cursor passes through. With no
    // stored profile (or the service gone) nothing is dropped and nothing is liked. Reads the
    // profile when subscribed; emits once, then completes.
    [[nodiscard]] Rx::Observable<CommentsPage>
    commentResponses(const FirestoreFetcherService::Page<Post::Comment>& page) const;

    // "likes_count" of the post's document ("community/<postDocumentID>") +1.0 / -1.0.
    void likePost(const std::string& postDocumentID) const;
    void unlikePost(const std::string& postDocumentID) const;
    // "likes_count" of the comment's document ("community/<postDocumentID>/comments/
    // <commentDocumentID>") +1.0 / -1.0. The comment is addressed by its `documentID`, the key
    // of its document, which equals its `id` for every comment the app wrote.
    void likeComment(const std::string& postDocumentID, const std::string& commentDocumentID) const;
    void unlikeComment(const std::string& postDocumentID,
                       const std::string& commentDocumentID) const;
    // Per comment, in order: its field map merged into "community/<postDocumentID>/comments/
    // <comment id>", then "comments_count" of the post's document +1.0; nothing for an empty
    // list. So n comments make 2n writes.
    void addComments(const std::string& postDocumentID,
                     const std::vector<std::shared_ptr<CommentResponse>>& comments) const;

    // One merge write of "likes_count" set to the atomic increment by `delta` (sent as a double).
    void changePostLikes(const std::string& postDocumentID, double delta) const;
    void changeCommentLikes(const std::string& postDocumentID, const std::string& commentDocumentID,
                            double delta) const;

    const std::shared_ptr<FirestoreFetcherService> fetcherService;
    const std::shared_ptr<FirestoreUpdateDateService> updateDateService;
    const std::shared_ptr<UserService> userService;
};
