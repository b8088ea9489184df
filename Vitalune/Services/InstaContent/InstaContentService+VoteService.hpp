#pragma once
// The polls' reads and writes of the document database: the poll items of a page of polls and
// the counting of an answer. Made once by the content service over the same fetcher and
// update-date service as the community service; holds no state between calls. Main thread.

#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Services/Firestore/FirestoreFetcherService.hpp"

#include "Rx/Observable.hpp"

#include <memory>
#include <string>

class InstaContentService::VoteService
    : public std::enable_shared_from_this<InstaContentService::VoteService> {
public:
    using VotesPage = FirestoreFetcherService::Page<std::shared_ptr<VoteResponse>>;

    VoteService(std::shared_ptr<FirestoreFetcherService> fetcherService,
                std::shared_ptr<FirestoreUpdateDateService> updateDateService,
                std::shared_ptr<UserService> userService);
    VoteService(const VoteService&) = delete;
    VoteService& operator=(const VoteService&) = delete;

    // Every poll of `page` as an item, answered when its `id` is in the user's answered polls
    // (none with no stored profile or the service gone), in random order (the process's random
    // source); the cursor passes through. Reads the profile when subscribed; emits once, then
    // completes.
    [[nodiscard]] Rx::Observable<VotesPage>
    voteResponses(const FirestoreFetcherService::Page<Vote>& page) const;

    // One merge write to "votes/<voteDocumentID>" of "results_array" {<answerID>: +1.0}; the
    // other answers' counts stay. A bad id writes nothing and logs one line.
    void answer(const std::string& voteDocumentID, const std::string& answerID) const;

    const std::shared_ptr<FirestoreFetcherService> fetcherService;
    const std::shared_ptr<FirestoreUpdateDateService> updateDateService;
    const std::shared_ptr<UserService> userService;
};
