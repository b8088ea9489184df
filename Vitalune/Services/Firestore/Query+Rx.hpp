#pragma once
// The reactive form of a query's reads: rx(query).getDocuments(), .getDocuments(source),
// .getFirstDocument(), .listen(). Each stream is cold and fetches anew when subscribed; disposing
// does not cancel a fetch, and a late answer is dropped. Events arrive on the database's callback
// queue.

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

class ReactiveQuery {
public:
    explicit ReactiveQuery(Backend::Query base) : base_(std::move(base)) {}

    // The query's documents once: the snapshot, then completion; the database's error; or, for
    // an answer with neither, completion alone.
    [[nodiscard]] Rx::Observable<Backend::QuerySnapshot> getDocuments() const;
    // The same from `source`: the default, the server only or the cache only.
    [[nodiscard]] Rx::Observable<Backend::QuerySnapshot>
    getDocuments(Backend::FirestoreSource source) const;
    // The first existing document of the query limited to one, then completion; an empty result
    // fails with FirestoreError (code 5, not found).
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot> getFirstDocument() const;
    // One listener per subscription: each result (with `includeMetadataChanges`, also after
    // metadata-only changes), failing on a listener error and never completing by itself; its
    // disposal removes the listener.
    [[nodiscard]] Rx::Observable<Backend::QuerySnapshot> listen() const;
    [[nodiscard]] Rx::Observable<Backend::QuerySnapshot> listen(bool includeMetadataChanges) const;

private:
    Backend::Query base_;
};

[[nodiscard]] inline ReactiveQuery rx(const Backend::Query& query) {
    return ReactiveQuery(query);
}
