#pragma once
// The community feed's model: the list of posts and polls the feed shows, paged in pairs (one
// page of posts and one of polls enter the list together), and the user's actions on it (liking a
// post, answering a poll, taking a post back from the post explorer, possibly hidden). Each side
// pages on its own: idle → fetching → idle, or last page once a page comes back without a
// cursor, after which every request emits an empty page at once so that the pairing goes on.
// The first pair is requested while the model is made. Made by the community coordinator with
// make(...); main queue only (the database answers there).

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include "Backend/Firestore.hpp"
#include "Rx/BehaviorRelay.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class InstaContentService;
class RateUsService;
class UserService;

class CommunityViewModel : public AppViewModelProtocol,
                           public std::enable_shared_from_this<CommunityViewModel> {
    struct Passkey {};

public:
    using Items = std::vector<std::shared_ptr<CommunityResponse>>;

    // Binds the pages and requests the first pair.
    [[nodiscard]] static std::shared_ptr<CommunityViewModel>
    make(std::shared_ptr<InstaContentService> contentService, std::shared_ptr<UserService> userService,
         std::shared_ptr<RateUsService> rateUsService);
    CommunityViewModel(Passkey, std::shared_ptr<InstaContentService> contentService,
                       std::shared_ptr<UserService> userService,
                       std::shared_ptr<RateUsService> rateUsService);
    CommunityViewModel(const CommunityViewModel&) = delete;
    CommunityViewModel& operator=(const CommunityViewModel&) = delete;

    // Asks for the next pair of pages unless both sides are at their last page.
    void loadNextPage();
    // Starts the paging again from the first pair of pages (the empty feed's retry).
    void reload();
    // Likes or unlikes the first listed post with this `id`, as the stored profile says.
    void togglePostLike(const std::string& postID);
    // Counts the answer once per profile, on the first listed poll with this `id`.
    void answerVote(const std::string& voteID, const std::string& answerID);
    // Takes back the explorer's item at the place of the listed post with its `id`; a hidden post
    // leaves the list and joins the profile's hidden posts.
    void updatePost(const std::shared_ptr<PostResponse>& postResponse, bool isHidden);

    // The screen asks for the settings.
    Rx::PublishSubject<std::monostate> settingsSubject;
    const Rx::BehaviorRelay<Items> contentSubject{Items{}};
    // Both sides reached their last page (or failed) with nothing listed: the feed is empty.
    Rx::PublishSubject<std::monostate> emptyFeedSubject;
    const std::shared_ptr<InstaContentService> contentService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<RateUsService> rateUsService;
    const Rx::BehaviorRelay<std::vector<std::shared_ptr<PostResponse>>> postsSubject{
        std::vector<std::shared_ptr<PostResponse>>{}};
    const Rx::BehaviorRelay<std::vector<std::shared_ptr<VoteResponse>>> votesSubject{
        std::vector<std::shared_ptr<VoteResponse>>{}};
    std::optional<Backend::DocumentSnapshot> postsSnapshot;
    bool isPostsLastPage = false;
    bool isPostsFetching = false;
    std::optional<Backend::DocumentSnapshot> votesSnapshot;
    bool isVotesLastPage = false;
    bool isVotesFetching = false;

private:
    void bindPages();
    void fetchPosts();
    void fetchVotes();
    void mergePages(const std::vector<std::shared_ptr<PostResponse>>& posts,
                    const std::vector<std::shared_ptr<VoteResponse>>& votes);

protected:
    Rx::DisposeBag disposeBag;
};
