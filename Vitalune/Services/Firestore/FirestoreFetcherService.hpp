#pragma once
// Carries the document database for the paged queries of the content and community services,
// and makes them: one page of a collection, decoded as records. Made by the content service over
// its database; holds no mutable state. Pages arrive on the database's callback queue (main).

#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"
#include "Vitalune/Services/Firestore/FetchPageFilter.hpp"

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

#include <memory>
#include <optional>
#include <vector>

class FirestoreFetcherService {
public:
    // One page: the records in the order the database returned them, and the cursor, the last
    // document the database returned (even one that did not decode), or none when the page had
    // no documents or the query failed. Callers take a page without a cursor as the end.
    template <class Record> struct Page {
        std::vector<Record> records;
        std::optional<Backend::DocumentSnapshot> cursor;
    };

    explicit FirestoreFetcherService(std::shared_ptr<Backend::Firestore> db) : db(std::move(db)) {}

    // A cold stream of one page of `collection`: ordered by each filter in turn (none: by
    // document key), after `startAfter` when given, at most `limit` documents, read once per
    // subscription. Each document's fields are serialised as JSON and decoded as a `Record`
    // (Post, Post::Comment or Vote), whose `documentID` is then the document's key; a document
    // that cannot be serialised or decoded is left out without a report. A failed query (an
    // error, or an answer without a snapshot) gives an empty page without a cursor. Never fails.
    template <class Record>
    [[nodiscard]] Rx::Observable<Page<Record>>
    fetchPage(std::optional<Backend::DocumentSnapshot> startAfter, int limit,
              std::vector<FetchPageFilter> filters, const DocumentCollectionPath& collection) const;

    const std::shared_ptr<Backend::Firestore> db;
};

// Carries the document database for the update-date bookkeeping of the content service; the
// community writes through its handle.
class FirestoreUpdateDateService {
public:
    explicit FirestoreUpdateDateService(std::shared_ptr<Backend::Firestore> db)
        : db(std::move(db)) {}

    const std::shared_ptr<Backend::Firestore> db;
};
