/*
 * Builds a page query at subscription, runs it once and decodes the answer into records. Failures
 * on the way are turned into smaller or empty pages instead of stream errors, so a caller sees
 * only the records and the cursor. The template body lives here, and the instantiations at the end
 * make it available to other source files.
 */
#include "Vitalune/Services/Firestore/FirestoreFetcherService.hpp"

#include "Vitalune/Models/Community/Post.hpp"
#include "Vitalune/Models/Community/Vote.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

template <class Record>
Rx::Observable<FirestoreFetcherService::Page<Record>>
FirestoreFetcherService::fetchPage(std::optional<Backend::DocumentSnapshot> startAfter, int limit,
                                   std::vector<FetchPageFilter> filters,
                                   const DocumentCollectionPath& collection) const {
    using Result = Page<Record>;
    return Rx::Observable<Result>::create([db = db, startAfter = std::move(startAfter), limit,
                                           filters = std::move(filters),
                                           collection](const Rx::AnyObserver<Result>& observer) {
        const auto answer = [observer](Result page) {
            observer.onNext(std::move(page));
            observer.onCompleted();
        };
        // Optional because the query can only be formed inside the try block: collection() throws
        // when an id is not one path segment.
        std::optional<Backend::Query> query;
        try {
            query = collection.collection(*db);
        } catch (const std::exception&) {
            // A collection no path can name has no documents.
            answer({});
            return Rx::Disposable();
        }
        // The ordering clauses come before the cursor, because the start position is defined by
        // the fields the query is ordered by.
        for (const auto& filter : filters)
            query = query->order(filter.key, filter.descending);
        if (startAfter) query = query->start(*startAfter);
        // Clamped before the cast, since a negative int would become a huge size_t: -1 becomes 0
        // here.
        query = query->limit(static_cast<std::size_t>(std::max(limit, 0)));
        query->getDocuments(
            [answer](std::optional<Backend::QuerySnapshot> snapshot, std::exception_ptr error) {
                Result page;
                if (!snapshot || error) return answer(std::move(page));
                // Taken before decoding, so records that fail cannot hold the paging back. If the
                // last of 20 documents does not decode, the page has 19 records, and the next one
                // still starts after the 20th.
                if (!snapshot->documents.empty()) page.cursor = snapshot->documents.back();
                for (const auto& document : snapshot->documents) {
                    try {
                        auto record = Record::decode(document.data());
                        // The key is set after decoding, so it replaces whatever documentID decode
                        // produced.
                        record.documentID = document.documentID();
                        page.records.push_back(std::move(record));
                    } catch (const std::exception&) {
                        continue; // not serialisable or not a record: left out
                    }
                }
                answer(std::move(page));
            });
        return Rx::Disposable();
    });
}

// A record type used from another source file needs its own instantiation here, or the program
// does not link.
template Rx::Observable<FirestoreFetcherService::Page<Post>>
FirestoreFetcherService::fetchPage<Post>(std::optional<Backend::DocumentSnapshot>, int,
                                         std::vector<FetchPageFilter>,
                                         const DocumentCollectionPath&) const;
template Rx::Observable<FirestoreFetcherService::Page<Post::Comment>>
FirestoreFetcherService::fetchPage<Post::Comment>(std::optional<Backend::DocumentSnapshot>, int,
                                                  std::vector<FetchPageFilter>,
                                                  const DocumentCollectionPath&) const;
template Rx::Observable<FirestoreFetcherService::Page<Vote>>
FirestoreFetcherService::fetchPage<Vote>(std::optional<Backend::DocumentSnapshot>, int,
                                         std::vector<FetchPageFilter>,
                                         const DocumentCollectionPath&) const;
