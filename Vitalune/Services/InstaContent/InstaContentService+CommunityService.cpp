/*
 * Turns pages of stored posts and comments into items carrying the user's own flags, and sends the
 * like and comment writes. Reading posts runs in three stages: fetch a page, ask for the leading
 * comments of each visible post, then join the answers back to the posts by id. The stored profile
 * is read again at each stage, so a stage works with the profile as it stands when its data
 * arrives. Closures that outlive a call hold the service weakly and fall back to empty lists once
 * it is gone. The writes go through one merge helper and return nothing to wait for.
 */
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityWrites.hpp"

#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/RandomSource.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

using CommunityWrites::contains;
using CommunityWrites::storedUser;

// The top comment of one post: the post's `id` and its comment, if any.
using TopComment = std::pair<std::string, std::optional<Post::Comment>>;

// Every answer of `requests`, in the order they arrive, once all have answered (at once for
// none).
Rx::Observable<std::vector<TopComment>>
allAnswers(std::vector<Rx::Observable<TopComment>> requests) {
    // The requests are kept in the closure and subscribed to only when the result is, so a second
    // subscriber runs them all again with its own state.
    return Rx::Observable<std::vector<TopComment>>::create(
        [requests = std::move(requests)](const Rx::AnyObserver<std::vector<TopComment>>& observer) {
            struct State {
                std::vector<TopComment> answers;
                std::size_t pending = 0;
            };
            // The full count is set before the first subscription because a ready-made answer can
            // complete inside subscribe. With three requests of which the first two are ready,
            // pending goes 3, 2, 1 and the list waits for the third; counting up while subscribing
            // would reach zero after the first.
            const auto state = Foundation::makeShared<State>();
            state->pending = requests.size();
            const auto finish = [observer, state] {
                observer.onNext(state->answers);
                observer.onCompleted();
            };
            // With no requests no completion callback would ever run, so the empty list has to be
            // sent from here.
            if (requests.empty()) {
                finish();
                return Rx::Disposable();
            }
            auto disposables = Foundation::makeShared<std::vector<Rx::Disposable>>();
            // One answer is taken from each request, and its completion, not its value, lowers the
            // count, so the answer is already in the list when the last one calls finish.
            for (const auto& request : requests)
                disposables->push_back(request.take(1).subscribe(
                    [state](const TopComment& answer) { state->answers.push_back(answer); }, {},
                    [state, finish] {
                        if (--state->pending == 0) finish();
                    }));
            // Disposing the combined stream cancels every request still running; the shared list
            // keeps their handles alive after this function has returned.
            return Rx::Disposable([disposables] {
                for (auto& disposable : *disposables)
                    disposable.dispose();
            });
        });
}

} // namespace

InstaContentService::CommunityService::CommunityService(
    std::shared_ptr<FirestoreFetcherService> fetcherService,
    std::shared_ptr<FirestoreUpdateDateService> updateDateService,
    std::shared_ptr<UserService> userService)
    : fetcherService(std::move(fetcherService)), updateDateService(std::move(updateDateService)),
      userService(std::move(userService)) {}

// The outer flatMap filters the page and builds one request per remaining post; the inner map runs
// once, when all of those have answered, and assembles the result.
Rx::Observable<InstaContentService::CommunityService::PostsPage>
InstaContentService::CommunityService::fetchPosts(
    std::optional<Backend::DocumentSnapshot> cursor) const {
    const auto weak = weak_from_this();
    return fetcherService
        ->fetchPage<Post>(std::move(cursor), 10, {{"creationTimeIntervalSince1970", true}},
                          DocumentCollectionPath::community)
        .flatMap([weak](const FirestoreFetcherService::Page<Post>& page) {
            const auto self = weak.lock();
            const auto user = self ? storedUser(*self->userService) : std::nullopt;
            // Leaves before any comment query is built; past this point self is known to be
            // non-null.
            if (!user) return Rx::Observable<PostsPage>::just({});
            // Hidden posts are dropped after the fetch and not replaced: ten fetched with three
            // hidden gives a page of seven.
            const auto hiddenPosts = user->reportedListPostIDs.value_or(VitaluneUser::TextList{});
            std::vector<Post> posts;
            for (const auto& post : page.records)
                if (!contains(hiddenPosts, post.id)) posts.push_back(post);

            std::vector<Rx::Observable<TopComment>> requests;
            for (const auto& post : posts) {
                // A ready-made empty answer saves the query but still counts as an answer. Ten
                // posts of which four have no comments cost six comment queries.
                if (post._commentsCount < 1) {
                    requests.push_back(Rx::Observable<TopComment>::just({post.id, std::nullopt}));
                    continue;
                }
                // The query path needs the post's documentID, while the answer is labelled with
                // its id, the key used for matching later.
                requests.push_back(
                    self->fetcherService
                        ->fetchPage<Post::Comment>(
                            std::nullopt, 5,
                            {{"likes_count", true}, {"creationTimeIntervalSince1970", false}},
                            DocumentCollectionPath::comments(post.documentID))
                        .map([weak, id = post.id](
                                 const FirestoreFetcherService::Page<Post::Comment>& comments) {
                            const auto service = weak.lock();
                            const auto reader =
                                service ? storedUser(*service->userService) : std::nullopt;
                            if (!reader) return TopComment{id, std::nullopt};
                            const auto hidden = reader->reportedCommentIDs();
                            // The records arrive already sorted, so the first one not hidden is
                            // the top comment. If the first two of five are hidden the third is
                            // taken; if all five are, the post gets none, however many more it
                            // has.
                            for (const auto& comment : comments.records)
                                if (!contains(hidden, comment.id)) return TopComment{id, comment};
                            return TopComment{id, std::nullopt};
                        }));
            }
            // The posts are copied into the closure because the answers hold only ids and
            // comments.
            return allAnswers(std::move(requests))
                .map([weak, posts, cursor = page.cursor](const std::vector<TopComment>& answers) {
                    const auto service = weak.lock();
                    const auto liked = [&] {
                        const auto reader =
                            service ? storedUser(*service->userService) : std::nullopt;
                        return reader ? reader->likedListPostIDs.value_or(VitaluneUser::TextList{})
                                      : VitaluneUser::TextList{};
                    }();
                    PostsPage result;
                    result.cursor = cursor;
                    // Answers are in order of arrival, not of posts, so each is looked up by id
                    // and never by position.
                    for (const auto& post : posts) {
                        std::optional<Post::Comment> topComment;
                        const auto answer = std::find_if(
                            answers.begin(), answers.end(),
                            [&](const TopComment& each) { return each.first == post.id; });
                        if (answer != answers.end()) topComment = answer->second;
                        // Read from the store for each post, as the hidden comments may change.
                        const auto reader =
                            service ? storedUser(*service->userService) : std::nullopt;
                        const std::int64_t reported =
                            reader ? reader->reportedCommentsCount(post.id) : 0;
                        result.records.push_back(Foundation::makeShared<PostResponse>(
                            std::move(topComment), reported, contains(liked, post.id), post));
                    }
                    // Only the records are shuffled; the cursor was taken from the fetched page,
                    // so the next page does not depend on this order.
                    Foundation::RandomSource::shared()->shuffle(result.records);
                    return result;
                });
        });
}

Rx::Observable<InstaContentService::CommunityService::CommentsPage>
InstaContentService::CommunityService::commentResponses(
    const FirestoreFetcherService::Page<Post::Comment>& page) const {
    const auto weak = weak_from_this();
    // Deferring puts the profile read at subscription, so the same stream subscribed to again
    // after a like or a hide shows the new flags.
    return Rx::Observable<CommentsPage>::deferred([weak, page] {
        const auto self = weak.lock();
        const auto user = self ? storedUser(*self->userService) : std::nullopt;
        const auto hidden = user ? user->reportedCommentIDs() : VitaluneUser::TextList{};
        const auto liked = user ? user->likedListCommentIDs.value_or(VitaluneUser::TextList{})
                                : VitaluneUser::TextList{};
        CommentsPage result;
        result.cursor = page.cursor;
        for (const auto& comment : page.records) {
            if (contains(hidden, comment.id)) continue;
            result.records.push_back(Foundation::makeShared<CommentResponse>(
                false, contains(liked, comment.id), comment));
        }
        return Rx::Observable<CommentsPage>::just(std::move(result));
    });
}

// Each call counts, with no check for an earlier like: two calls add 2. Keeping the user's own
// list of liked posts in step is up to the caller.
void InstaContentService::CommunityService::likePost(const std::string& postDocumentID) const {
    changePostLikes(postDocumentID, 1.0);
}

void InstaContentService::CommunityService::unlikePost(const std::string& postDocumentID) const {
    changePostLikes(postDocumentID, -1.0);
}

void InstaContentService::CommunityService::likeComment(
    const std::string& postDocumentID, const std::string& commentDocumentID) const {
    changeCommentLikes(postDocumentID, commentDocumentID, 1.0);
}

void InstaContentService::CommunityService::unlikeComment(
    const std::string& postDocumentID, const std::string& commentDocumentID) const {
    changeCommentLikes(postDocumentID, commentDocumentID, -1.0);
}

// The increment is applied by the database to its current value, so no read is needed first and
// simultaneous likes add up: 5 with two likes sent at once becomes 7.
void InstaContentService::CommunityService::changePostLikes(const std::string& postDocumentID,
                                                            double delta) const {
    CommunityWrites::merge(*updateDateService->db, DocumentCollectionPath::community,
                           postDocumentID,
                           {{"likes_count", Backend::FieldValue::increment(delta)}});
}

void InstaContentService::CommunityService::changeCommentLikes(const std::string& postDocumentID,
                                                               const std::string& commentDocumentID,
                                                               double delta) const {
    CommunityWrites::merge(*updateDateService->db, DocumentCollectionPath::comments(postDocumentID),
                           commentDocumentID,
                           {{"likes_count", Backend::FieldValue::increment(delta)}});
}

// The comment's id becomes its document key, so passing the same comment twice merges into one
// document yet raises the count twice; pass each comment once.
void InstaContentService::CommunityService::addComments(
    const std::string& postDocumentID,
    const std::vector<std::shared_ptr<CommentResponse>>& comments) const {
    for (const auto& item : comments) {
        // A null item skips both writes, which keeps the count in step: three items with one null
        // make four writes and add 2.
        if (!item) continue;
        const auto& comment = item->_comment;
        CommunityWrites::merge(*updateDateService->db,
                               DocumentCollectionPath::comments(postDocumentID), comment.id,
                               Backend::fieldsFromJSON(comment.dictionary()));
        CommunityWrites::merge(*updateDateService->db, DocumentCollectionPath::community,
                               postDocumentID,
                               {{"comments_count", Backend::FieldValue::increment(1.0)}});
    }
}
