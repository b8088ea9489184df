#pragma once
// The post explorer's model: one post with its comments, paged 25 at a time in one of two orders,
// and the user's actions on them (likes, new comments, removing one's own new comments, hiding
// others'). After every merge the list reads: the post item, the user's new comments (newest
// first), then the fetched comments in query order with no comment id twice. The new comments
// stay on the device until sendAddedComments(). Paging: idle → fetching → idle, or exhausted once
// a page comes back without a cursor; a change of order returns to idle without a cursor. Made by
// the feed screen with make(...); main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerFilter.hpp"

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

class CommunityPostExplorerViewModel
    : public AppViewModelProtocol,
      public std::enable_shared_from_this<CommunityPostExplorerViewModel> {
    struct Passkey {};

public:
    using Filter = CommunityPostExplorerFilter;
    using Items = std::vector<std::shared_ptr<CommunityResponse>>;
    static constexpr int pageSize = 25;
    static constexpr int placeholderCount = 11;

    // Subscribes the merge and requests the first page.
    [[nodiscard]] static std::shared_ptr<CommunityPostExplorerViewModel>
    make(std::shared_ptr<PostResponse> postResponse, std::shared_ptr<InstaContentService> contentService,
         std::shared_ptr<UserService> userService, std::shared_ptr<RateUsService> rateUsService);
    CommunityPostExplorerViewModel(Passkey, std::shared_ptr<PostResponse> postResponse,
                                   std::shared_ptr<InstaContentService> contentService,
                                   std::shared_ptr<UserService> userService,
                                   std::shared_ptr<RateUsService> rateUsService);
    CommunityPostExplorerViewModel(const CommunityPostExplorerViewModel&) = delete;
    CommunityPostExplorerViewModel& operator=(const CommunityPostExplorerViewModel&) = delete;

    void fetchComments();
    void changeFilter(Filter filter);
    // `text` as the write-comment bar sends it (never empty).
    void addComment(const std::string& text);
    void togglePostLike();
    void toggleCommentLike(const std::string& commentID);
    void removeComment(const std::string& commentID);
    // The post for the feed, its comments count raised by the new comments (on every call).
    [[nodiscard]] std::shared_ptr<PostResponse> updatedPostResponse();
    void sendAddedComments();

    const Rx::BehaviorRelay<Items> contentSubject;
    // The comments are exhausted and the list is short.
    Rx::PublishSubject<std::monostate> lastPageSubject;
    const std::shared_ptr<PostResponse> postResponse;
    const std::shared_ptr<InstaContentService> contentService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<RateUsService> rateUsService;
    const Rx::BehaviorRelay<std::vector<std::shared_ptr<CommentResponse>>> commentsSubject{
        std::vector<std::shared_ptr<CommentResponse>>{}};
    std::optional<Backend::DocumentSnapshot> commentsSnapshot;
    bool isCommentsLastPage = false;
    bool isCommentsFetching = false;
    Filter filter = Filter::top;
    std::optional<Post::Comment> topComment;
    std::vector<std::shared_ptr<CommentResponse>> userComments;

private:
    void mergeCommentsPage(const std::vector<std::shared_ptr<CommentResponse>>& page);
    // The list starts with a post item.
    [[nodiscard]] bool startsWithPost(const Items& list) const;
    // The comment of the first comment item (not user-added ones when `fetchedOnly`).
    [[nodiscard]] static std::optional<Post::Comment> firstComment(const Items& list, bool fetchedOnly);
    [[nodiscard]] static std::optional<std::size_t> commentAt(const Items& list,
                                                              const std::string& commentID);

protected:
    Rx::DisposeBag disposeBag;
};
