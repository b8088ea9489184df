/*
 * Pages posts and polls from two sources into one list and applies the user's actions to it. Each
 * fetch stores its cursor and flags, then publishes its page in a relay; the two relays are
 * zipped, and each pair is mixed and appended to contentSubject. The actions take a copy of that
 * list, change it and accept the whole copy, which is what makes the screen redraw. They also
 * record the action in the stored user profile, which decides whether a post counts as liked or a
 * poll as answered.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Profile.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+VoteService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/RandomSource.hpp"
#include "Rx/Operators/Combining.hpp"

#include <algorithm>

namespace {

using Posts = std::vector<std::shared_ptr<PostResponse>>;
using Votes = std::vector<std::shared_ptr<VoteResponse>>;

} // namespace

// Works in two steps because weak_from_this() is empty until a shared_ptr owns the object, so the
// constructor cannot subscribe. bindPages() has to come before loadNextPage(): skip(1) must use up
// the relays' initial values and not a real pair.
std::shared_ptr<CommunityViewModel>
CommunityViewModel::make(std::shared_ptr<InstaContentService> contentService,
                         std::shared_ptr<UserService> userService,
                         std::shared_ptr<RateUsService> rateUsService) {
    auto model = Foundation::makeShared<CommunityViewModel>(
        Passkey{}, std::move(contentService), std::move(userService), std::move(rateUsService));
    model->bindPages();
    model->loadNextPage();
    return model;
}

CommunityViewModel::CommunityViewModel(Passkey, std::shared_ptr<InstaContentService> contentService,
                                       std::shared_ptr<UserService> userService,
                                       std::shared_ptr<RateUsService> rateUsService)
    : contentService(std::move(contentService)), userService(std::move(userService)),
      rateUsService(std::move(rateUsService)) {}

void CommunityViewModel::bindPages() {
    // Zip joins the n-th value of one relay with the n-th of the other. The first pair is made of
    // the two empty initial values; without skip(1) it would look like an empty result and trigger
    // another request.
    Rx::zip(postsSubject.asObservable(), votesSubject.asObservable())
        .skip(1)
        .subscribe([weak = weak_from_this()](const std::tuple<Posts, Votes>& pair) {
            const auto self = weak.lock();
            if (!self) return;
            self->mergePages(std::get<0>(pair), std::get<1>(pair));
            // A pair that leaves the list empty cannot be scrolled for more; ask at once, or,
            // with both sides at their end, tell the screen that there is nothing.
            if (!self->contentSubject.value().empty()) return;
            // For example, an empty poll page that still has a cursor, met when the posts are at
            // their end, leads to a further request; the requests stop once an item is listed or
            // both flags are set.
            if (self->isPostsLastPage && self->isVotesLastPage)
                self->emptyFeedSubject.onNext({});
            else
                self->loadNextPage();
        })
        .disposed(disposeBag);
}

void CommunityViewModel::loadNextPage() {
    if (isPostsLastPage && isVotesLastPage) return;
    fetchPosts();
    fetchVotes();
}

// Refused while a fetch is running, since its answer would overwrite the cursors reset here, and
// while items are listed, since the first pages would be appended a second time. The flags must be
// cleared before loadNextPage(), which returns at once when both are set.
void CommunityViewModel::reload() {
    if (isPostsFetching || isVotesFetching || !contentSubject.value().empty()) return;
    postsSnapshot.reset();
    votesSnapshot.reset();
    isPostsLastPage = false;
    isVotesLastPage = false;
    loadNextPage();
}

void CommunityViewModel::fetchPosts() {
    if (isPostsLastPage) {
        // The empty page stands in for the finished side. Without it zip would hold back the other
        // side's pages, waiting for a partner.
        postsSubject.accept({});
        return;
    }
    if (isPostsFetching) return;
    isPostsFetching = true;
    contentService->communityService->fetchPosts(postsSnapshot)
        .subscribe([weak = weak_from_this()](const InstaContentService::CommunityService::PostsPage& page) {
            const auto self = weak.lock();
            if (!self) return;
            // Cursor and flags are settled before accept(), because accept() runs the zipped
            // subscriber straight away, and that may read isPostsLastPage or call loadNextPage()
            // again. Were isPostsFetching still true then, the nested request would be dropped.
            self->postsSnapshot = page.cursor;
            self->isPostsLastPage = !page.cursor;
            self->isPostsFetching = false;
            self->postsSubject.accept(page.records);
        })
        .disposed(disposeBag);
}

// Follows the same steps as fetchPosts(), with one more stage: the fetched votes are turned into
// VoteResponse items before they are published.
void CommunityViewModel::fetchVotes() {
    if (isVotesLastPage) {
        votesSubject.accept({});
        return;
    }
    if (isVotesFetching) return;
    isVotesFetching = true;
    const auto voteService = contentService->voteService;
    voteService->fetcherService
        ->fetchPage<Vote>(votesSnapshot, 10, {}, DocumentCollectionPath::votes)
        .flatMap([weakService = std::weak_ptr(voteService)](
                     const FirestoreFetcherService::Page<Vote>& page) {
            // If the service is gone, the page comes out empty but keeps its cursor, so this case
            // alone does not mark the polls as finished.
            const auto service = weakService.lock();
            if (!service)
                return Rx::Observable<InstaContentService::VoteService::VotesPage>::just(
                    {{}, page.cursor});
            return service->voteResponses(page);
        })
        .subscribe([weak = weak_from_this()](const InstaContentService::VoteService::VotesPage& page) {
            const auto self = weak.lock();
            if (!self) return;
            self->votesSnapshot = page.cursor;
            self->isVotesLastPage = !page.cursor;
            self->isVotesFetching = false;
            self->votesSubject.accept(page.records);
        })
        .disposed(disposeBag);
}

// Posts keep their order and the shuffled polls are spread between them. With three posts, four
// polls and draws of 2, 0 and 3, the result is post, poll, poll, post, post, poll, poll: the last
// draw is cut to the two polls left. Two empty pages return early, so the screen is not redrawn
// for nothing.
void CommunityViewModel::mergePages(const Posts& posts, const Votes& votes) {
    if (posts.empty() && votes.empty()) return;
    auto& random = *Foundation::RandomSource::shared();
    auto remaining = votes;
    random.shuffle(remaining);
    Items merged;
    for (const auto& post : posts) {
        merged.push_back(post);
        const auto draw = random.nextIndex(4);
        const auto taken = std::min(draw, remaining.size());
        merged.insert(merged.end(), remaining.begin(), remaining.begin() + static_cast<long>(taken));
        remaining.erase(remaining.begin(), remaining.begin() + static_cast<long>(taken));
    }
    // Polls that found no place go to the end; when there are no posts at all, this is how the
    // whole poll page gets in.
    random.shuffle(remaining);
    merged.insert(merged.end(), remaining.begin(), remaining.end());
    auto list = contentSubject.value();
    list.insert(list.end(), merged.begin(), merged.end());
    contentSubject.accept(list);
}

void CommunityViewModel::togglePostLike(const std::string& postID) {
    auto list = contentSubject.value();
    const auto at = CommunityProfile::firstPost(list, postID);
    if (!at) return;
    const auto item = std::static_pointer_cast<PostResponse>(list[*at]);
    auto user = CommunityProfile::storedUser(*userService);
    auto liked = user.likedListPostIDs.value_or(VitaluneUser::TextList{});
    // Removing the id and learning whether it was there is one step: success means the post was
    // liked, so this tap is an unlike.
    const bool unlike = CommunityProfile::removeFirst(liked, postID);
    auto& count = item->_post._likesCount;
    // The count changes before the new PostResponse is built from item->_post. An unlike takes 5
    // to 4 but leaves 0 at 0, so a stale count cannot turn negative.
    count = unlike ? std::max<std::int64_t>(count - 1, 0) : count + 1;
    if (!unlike) liked.push_back(postID);
    list[*at] = Foundation::makeShared<PostResponse>(item->topComment, item->reportedCommentsCount,
                                                     !unlike, item->_post);
    contentSubject.accept(list);
    user.likedListPostIDs = liked;
    (void)userService->save(user);
    if (unlike) contentService->communityService->unlikePost(item->_post.documentID);
    else contentService->communityService->likePost(item->_post.documentID);
}

void CommunityViewModel::answerVote(const std::string& voteID, const std::string& answerID) {
    auto list = contentSubject.value();
    // The list mixes posts and polls, so the cast filters out the posts before ids are compared.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& element) {
        const auto vote = std::dynamic_pointer_cast<VoteResponse>(element);
        return vote && vote->_vote.id == voteID;
    });
    if (found == list.end()) return;
    auto user = CommunityProfile::storedUser(*userService);
    auto answered = user.answeredListVoteIDs.value_or(VitaluneUser::TextList{});
    // Checked before anything is changed, so a repeated answer touches neither the count nor the
    // profile nor the service.
    if (std::find(answered.begin(), answered.end(), voteID) != answered.end()) return;
    const auto item = std::static_pointer_cast<VoteResponse>(*found);
    auto& votes = item->_vote._results[answerID];
    votes += 1;
    *found = Foundation::makeShared<VoteResponse>(true, item->_vote);
    contentSubject.accept(list);
    answered.push_back(voteID);
    user.answeredListVoteIDs = answered;
    (void)userService->save(user);
    contentService->voteService->answer(item->_vote.documentID, answerID);
}

void CommunityViewModel::updatePost(const std::shared_ptr<PostResponse>& postResponse,
                                    bool isHidden) {
    if (!postResponse) return;
    auto list = contentSubject.value();
    const auto at = CommunityProfile::firstPost(list, postResponse->_post.id);
    // A post that is no longer listed is ignored altogether, hidden or not, and the profile stays
    // as it was.
    if (!at) return;
    list.erase(list.begin() + static_cast<long>(*at));
    if (isHidden) {
        auto user = CommunityProfile::storedUser(*userService);
        auto hidden = user.reportedListPostIDs.value_or(VitaluneUser::TextList{});
        hidden.push_back(postResponse->_post.id);
        user.reportedListPostIDs = hidden;
        (void)userService->save(user);
    } else {
        // Erasing and inserting at the same index keeps the post's place; this also holds for the
        // last item, where the index now equals the list's size and insert appends.
        list.insert(list.begin() + static_cast<long>(*at), postResponse);
    }
    contentSubject.accept(list);
}
