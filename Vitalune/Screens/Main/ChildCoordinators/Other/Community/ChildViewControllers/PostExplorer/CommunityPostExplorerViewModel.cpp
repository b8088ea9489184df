/*
 * Keeps the explorer's list in contentSubject, with the post first, then the user's new comments,
 * then the fetched ones. Pages travel from fetchComments through commentsSubject into
 * mergeCommentsPage, which rebuilds the list and may ask for the next page. Likes and removals
 * replace list items, publish the list at once and then save the profile, and likes also go to the
 * service. New comments are held in userComments until sendAddedComments passes them on, and
 * updatedPostResponse gives the post with the resulting counts and top comment.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Profile.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"
#include "Vitalune/Services/Firestore/FirestoreFetcherService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>
#include <map>

namespace {

using Comments = std::vector<std::shared_ptr<CommentResponse>>;
using Trigger = RateUsConfigSettings::CodingKeys;

} // namespace

std::shared_ptr<CommunityPostExplorerViewModel>
CommunityPostExplorerViewModel::make(std::shared_ptr<PostResponse> postResponse,
                                     std::shared_ptr<InstaContentService> contentService,
                                     std::shared_ptr<UserService> userService,
                                     std::shared_ptr<RateUsService> rateUsService) {
    auto model = Foundation::makeShared<CommunityPostExplorerViewModel>(
        Passkey{}, std::move(postResponse), std::move(contentService), std::move(userService),
        std::move(rateUsService));
    // Subscribes before the first fetch so that no page is missed, and skips the subject's initial
    // value, which is not a fetched page. The capture is weak because the model owns the dispose
    // bag.
    model->commentsSubject.asObservable()
        .skip(1)
        .subscribe([weak = std::weak_ptr(model)](const Comments& page) {
            if (const auto self = weak.lock()) self->mergeCommentsPage(page);
        })
        .disposed(model->disposeBag);
    // Done here and not in the constructor: fetchComments calls weak_from_this, which yields a
    // usable pointer only once a shared_ptr owns the model.
    model->fetchComments();
    return model;
}

// Members are initialised in the order of their declaration, so contentSubject must stay declared
// before postResponse, whose initialiser moves the parameter away. topComment reads
// this->postResponse for the same reason and must come after it.
CommunityPostExplorerViewModel::CommunityPostExplorerViewModel(
    Passkey, std::shared_ptr<PostResponse> postResponse,
    std::shared_ptr<InstaContentService> contentService, std::shared_ptr<UserService> userService,
    std::shared_ptr<RateUsService> rateUsService)
    : contentSubject(postResponse ? Items{postResponse} : Items{}),
      postResponse(std::move(postResponse)), contentService(std::move(contentService)),
      userService(std::move(userService)), rateUsService(std::move(rateUsService)),
      topComment(this->postResponse ? this->postResponse->topComment : std::nullopt) {}

// Guards the static casts of the front item in the methods below.
bool CommunityPostExplorerViewModel::startsWithPost(const Items& list) const {
    return !list.empty() && std::dynamic_pointer_cast<PostResponse>(list.front()) != nullptr;
}

// With fetchedOnly the user's own new comments are passed over; without it the first comment of
// either kind counts.
std::optional<Post::Comment> CommunityPostExplorerViewModel::firstComment(const Items& list,
                                                                          bool fetchedOnly) {
    for (const auto& item : list) {
        const auto comment = std::dynamic_pointer_cast<CommentResponse>(item);
        if (comment && !(fetchedOnly && comment->isUserAdded)) return comment->_comment;
    }
    return std::nullopt;
}

// The index counts the whole list, post included, so the first comment under the post is at 1. A
// hit has passed the dynamic cast, which is why callers may cast that item statically.
std::optional<std::size_t> CommunityPostExplorerViewModel::commentAt(const Items& list,
                                                                     const std::string& commentID) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto comment = std::dynamic_pointer_cast<CommentResponse>(list[i]);
        if (comment && comment->_comment.id == commentID) return i;
    }
    return std::nullopt;
}

// Asks for the page after commentsSnapshot, one request at a time. After the last page it still
// publishes an empty page, so the merge runs again and can signal the end.
void CommunityPostExplorerViewModel::fetchComments() {
    if (!postResponse) return;
    if (isCommentsLastPage) {
        commentsSubject.accept({});
        return;
    }
    if (isCommentsFetching) return;
    isCommentsFetching = true;
    std::vector<FetchPageFilter> orders;
    // Top sorts by likes and uses the creation time only between comments with equal likes.
    if (filter == Filter::top)
        orders = {{"likes_count", true}, {"creationTimeIntervalSince1970", false}};
    else
        orders = {{"creationTimeIntervalSince1970", true}};
    const auto community = contentService->communityService;
    community->fetcherService
        ->fetchPage<Post::Comment>(commentsSnapshot, pageSize, orders,
                                   DocumentCollectionPath::comments(postResponse->_post.documentID))
        .flatMap([weakService = std::weak_ptr(community)](
                     const FirestoreFetcherService::Page<Post::Comment>& page) {
            const auto service = weakService.lock();
            // If the service is gone, an empty page with the same cursor still goes through, so
            // the paging state below is updated.
            if (!service)
                return Rx::Observable<InstaContentService::CommunityService::CommentsPage>::just(
                    {{}, page.cursor});
            return service->commentResponses(page);
        })
        .subscribe([weak = weak_from_this()](
                       const InstaContentService::CommunityService::CommentsPage& page) {
            const auto self = weak.lock();
            if (!self) return;
            // The cursor and both flags are set before the page is published. The merge runs
            // inside accept and may call fetchComments straight away, which would return at once
            // if the fetching flag were still set, or ask for the old page if the cursor were.
            self->commentsSnapshot = page.cursor;
            self->isCommentsLastPage = !page.cursor;
            self->isCommentsFetching = false;
            self->commentsSubject.accept(page.records);
        })
        .disposed(disposeBag);
}

// Rebuilds the list from what is shown plus the new page: placeholders go, the post is put back in
// front if absent, and the user's comments are taken out and inserted afresh from userComments.
void CommunityPostExplorerViewModel::mergeCommentsPage(const Comments& page) {
    Items list;
    for (const auto& item : contentSubject.value())
        if (!std::dynamic_pointer_cast<PlaceholderResponse>(item)) list.push_back(item);
    if (!startsWithPost(list)) list.insert(list.begin(), postResponse);
    list.insert(list.end(), page.begin(), page.end());
    // Every copy of an identity that occurs twice goes, and so does every user-added comment.
    std::map<std::string, int> seen;
    // Counts first and erases afterwards, as a repeat can only be known once the whole list has
    // been seen.
    for (const auto& item : list) ++seen[item->identity()];
    std::erase_if(list, [&](const std::shared_ptr<CommunityResponse>& item) {
        if (std::dynamic_pointer_cast<PlaceholderResponse>(item)) return false;
        const auto comment = std::dynamic_pointer_cast<CommentResponse>(item);
        return (comment && comment->isUserAdded) || seen[item->identity()] > 1;
    });
    // Runs before the user's comments are put back, so the top comment is a fetched one even
    // without the fetchedOnly filter.
    if (filter == Filter::top) topComment = firstComment(list, false);
    if (!userComments.empty()) {
        auto added = userComments;
        // Sorts a copy, newest first, and leaves userComments in the order of writing. Position 1
        // is right behind the post.
        std::stable_sort(added.begin(), added.end(), [](const auto& a, const auto& b) {
            return a->_comment.creationTimeIntervalSince1970 >
                   b->_comment.creationTimeIntervalSince1970;
        });
        list.insert(list.begin() + 1, added.begin(), added.end());
    }
    contentSubject.accept(list);
    // The post counts as one item: with 3 comments the size is 4 and another page is fetched, with
    // 4 comments it is 5 and loading stops. On the last page a short list raises lastPageSubject
    // instead, which also ends the recursion.
    if (list.size() > 4) return;
    if (isCommentsLastPage) lastPageSubject.onNext({});
    else fetchComments();
}

// Shows the post over placeholders while the other order loads. userComments is kept, so the next
// merge brings the user's comments back.
void CommunityPostExplorerViewModel::changeFilter(Filter newFilter) {
    if (newFilter == filter) return;
    const auto list = contentSubject.value();
    if (!startsWithPost(list)) return;
    Items shown{list.front()};
    for (int i = 0; i < placeholderCount; ++i)
        shown.push_back(Foundation::makeShared<PlaceholderResponse>());
    contentSubject.accept(shown);
    filter = newFilter;
    // The new order has to start from its first page, and fetchComments would return early if
    // either flag were still set.
    commentsSnapshot.reset();
    isCommentsLastPage = false;
    isCommentsFetching = false;
    fetchComments();
}

// The comment is only shown and remembered here; the service is not called. Without a stored user
// or avatar index, avatar 1 is used.
void CommunityPostExplorerViewModel::addComment(const std::string& text) {
    const auto user = userService->storedUserObject();
    const auto avatar = user ? VitaluneUser(*user).avatarIndex.value_or(1) : 1;
    auto item = Foundation::makeShared<CommentResponse>(true, false, Post::Comment(text, avatar));
    auto list = contentSubject.value();
    // Position 1 is behind the post; an empty list gives min(1, 0) = 0, which keeps the iterator
    // in range.
    list.insert(list.begin() + std::min<long>(1, static_cast<long>(list.size())), item);
    userComments.push_back(item);
    contentSubject.accept(list);
}

// The stored profile decides the direction: if the post's id could be removed from the liked list
// this is an unlike, otherwise a like.
void CommunityPostExplorerViewModel::togglePostLike() {
    auto list = contentSubject.value();
    if (!startsWithPost(list) || !postResponse) return;
    const auto first = std::static_pointer_cast<PostResponse>(list.front());
    auto user = CommunityProfile::storedUser(*userService);
    auto liked = user.likedListPostIDs.value_or(VitaluneUser::TextList{});
    const auto& id = postResponse->_post.id;
    const bool unlike = CommunityProfile::removeFirst(liked, id);
    auto& count = first->_post._likesCount;
    // A like turns 5 into 6; an unlike turns 5 into 4 but leaves 0 at 0.
    count = unlike ? std::max<std::int64_t>(count - 1, 0) : count + 1;
    if (!unlike) liked.push_back(id);
    // A new item takes the old one's place, carrying the flipped like state and the changed count.
    list.front() = Foundation::makeShared<PostResponse>(
        first->topComment, first->reportedCommentsCount, !unlike, first->_post);
    contentSubject.accept(list);
    user.likedListPostIDs = liked;
    (void)userService->save(user);
    const auto& documentID = postResponse->_post.documentID;
    if (unlike) {
        contentService->communityService->unlikePost(documentID);
        return;
    }
    contentService->communityService->likePost(documentID);
    if (rateUsService) (void)rateUsService->requestReviewIfNeeded(Trigger::afterPostLike);
}

// Works like togglePostLike, but on the comment found by id; an id that is not in the list changes
// nothing.
void CommunityPostExplorerViewModel::toggleCommentLike(const std::string& commentID) {
    if (!postResponse) return;
    auto list = contentSubject.value();
    const auto at = commentAt(list, commentID);
    if (!at) return;
    const auto item = std::static_pointer_cast<CommentResponse>(list[*at]);
    auto user = CommunityProfile::storedUser(*userService);
    auto liked = user.likedListCommentIDs.value_or(VitaluneUser::TextList{});
    const bool unlike = CommunityProfile::removeFirst(liked, commentID);
    auto& count = item->_comment._likesCount;
    count = unlike ? std::max<std::int64_t>(count - 1, 0) : count + 1;
    if (!unlike) liked.push_back(commentID);
    list[*at] = Foundation::makeShared<CommentResponse>(item->isUserAdded, !unlike, item->_comment);
    contentSubject.accept(list);
    user.likedListCommentIDs = liked;
    (void)userService->save(user);
    // The comment's document is addressed by its key, which the profile lists do not keep.
    const auto& postDocumentID = postResponse->_post.documentID;
    const auto& commentDocumentID = item->_comment.documentID;
    if (unlike) {
        contentService->communityService->unlikeComment(postDocumentID, commentDocumentID);
        return;
    }
    contentService->communityService->likeComment(postDocumentID, commentDocumentID);
    if (rateUsService) (void)rateUsService->requestReviewIfNeeded(Trigger::afterCommentLike);
}

// One of the user's new comments is simply dropped, while a fetched one is hidden: it is recorded
// in the profile and added to the post's reported count.
void CommunityPostExplorerViewModel::removeComment(const std::string& commentID) {
    auto list = contentSubject.value();
    const auto at = commentAt(list, commentID);
    if (!at) return;
    const auto item = std::static_pointer_cast<CommentResponse>(list[*at]);
    if (item->isUserAdded) {
        list.erase(list.begin() + static_cast<long>(*at));
        const auto own = std::find_if(userComments.begin(), userComments.end(),
                                      [&](const auto& c) { return c->_comment.id == commentID; });
        // Has to leave userComments too, or the next merge would insert it again and
        // sendAddedComments would send it.
        if (own != userComments.end()) userComments.erase(own);
        contentSubject.accept(list);
        return;
    }
    auto user = CommunityProfile::storedUser(*userService);
    const auto hiddenIDs = user.reportedCommentIDs();
    // An id already hidden returns before anything changes, so the reported count rises once for
    // each comment.
    if (std::find(hiddenIDs.begin(), hiddenIDs.end(), commentID) != hiddenIDs.end()) return;
    list.erase(list.begin() + static_cast<long>(*at));
    const auto first = std::dynamic_pointer_cast<PostResponse>(list.front());
    if (first)
        list.front() = Foundation::makeShared<PostResponse>(
            first->topComment, first->reportedCommentsCount + 1, first->isPostLiked, first->_post);
    contentSubject.accept(list);
    // The list may hold the user's new comments here, ahead of the fetched ones, so fetchedOnly is
    // needed to skip them.
    if (filter == Filter::top) topComment = firstComment(list, true);
    auto hidden = user.reportedPathListCommentIDs.value_or(VitaluneUser::TextList{});
    // Stored as a path of post id and comment id: "p1" and "c7" give "p1.c7".
    hidden.push_back((first ? first->_post.id : postResponse->_post.id) + "." + commentID);
    user.reportedPathListCommentIDs = hidden;
    (void)userService->save(user);
}

// Returns null when the list has no post in front. Otherwise the user's comments are added to the
// count, so 12 comments and 2 new ones give 14, and the model's current topComment replaces the
// one the item was made with.
std::shared_ptr<PostResponse> CommunityPostExplorerViewModel::updatedPostResponse() {
    const auto list = contentSubject.value();
    if (!startsWithPost(list)) return nullptr;
    const auto first = std::static_pointer_cast<PostResponse>(list.front());
    first->_post._commentsCount += static_cast<std::int64_t>(userComments.size());
    return Foundation::makeShared<PostResponse>(topComment, first->reportedCommentsCount,
                                                first->isPostLiked, first->_post);
}

// Hands over the comments still in userComments in one call; those the user removed beforehand are
// no longer among them.
void CommunityPostExplorerViewModel::sendAddedComments() {
    if (!postResponse || userComments.empty()) return;
    contentService->communityService->addComments(postResponse->_post.documentID, userComments);
}
