/*
 * Builds poll items from fetched votes and counts answers in Firestore. Reading joins a page of
 * votes with the list of answered polls in the stored profile; writing sends an increment through
 * the shared merge helper. `answer` leaves that profile as it is, and `voteResponses` takes its
 * answered marks from the profile alone.
 */
#include "Vitalune/Services/InstaContent/InstaContentService+VoteService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityWrites.hpp"

#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"

#include "Foundation/RandomSource.hpp"

#include <utility>

InstaContentService::VoteService::VoteService(
    std::shared_ptr<FirestoreFetcherService> fetcherService,
    std::shared_ptr<FirestoreUpdateDateService> updateDateService,
    std::shared_ptr<UserService> userService)
    : fetcherService(std::move(fetcherService)), updateDateService(std::move(updateDateService)),
      userService(std::move(userService)) {}

Rx::Observable<InstaContentService::VoteService::VotesPage>
InstaContentService::VoteService::voteResponses(
    const FirestoreFetcherService::Page<Vote>& page) const {
    const auto weak = weak_from_this();
    // Deferring moves the work to subscription time: a second subscription reads the profile
    // again, so it sees polls answered since, and shuffles anew.
    return Rx::Observable<VotesPage>::deferred([weak, page] {
        const auto self = weak.lock();
        const auto user = self ? CommunityWrites::storedUser(*self->userService) : std::nullopt;
        const auto answered = user ? user->answeredListVoteIDs.value_or(VitaluneUser::TextList{})
                                   : VitaluneUser::TextList{};
        VotesPage result;
        result.cursor = page.cursor;
        for (const auto& vote : page.records)
            result.records.push_back(Foundation::makeShared<VoteResponse>(
                CommunityWrites::contains(answered, vote.id), vote));
        Foundation::RandomSource::shared()->shuffle(result.records);
        return Rx::Observable<VotesPage>::just(std::move(result));
    });
}

void InstaContentService::VoteService::answer(const std::string& voteDocumentID,
                                              const std::string& answerID) const {
    // Firestore applies the increment on the server, so answers sent at the same time from several
    // devices add up. A count of 4 becomes 5, and an answer without a count yet starts at 1.
    CommunityWrites::merge(
        *updateDateService->db, DocumentCollectionPath::votes, voteDocumentID,
        {{"results_array", Backend::FieldMap{{answerID, Backend::FieldValue::increment(1.0)}}}});
}
