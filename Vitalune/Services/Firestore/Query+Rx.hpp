#pragma once
// The reactive form of a query's reads: rx(query).getDocuments(), .getFirstDocument(). Each
// stream is cold and fetches anew when subscribed; disposing does not cancel the fetch, and a
// late answer is dropped. Events arrive on the database's callback queue.

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

class ReactiveQuery {
public:
    explicit ReactiveQuery(Backend::Query base) : base_(std::move(base)) {}

    // The query's documents once: the snapshot, then completion; the database's error; or, for
    // an answer with neither, completion alone.
    [[nodiscard]] Rx::Observable<Backend::QuerySnapshot> getDocuments() const;
    // The first existing document of the query limited to one, then completion; an empty result
    // fails with FirestoreError (code 5, not found).
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot> getFirstDocument() const;

private:
    Backend::Query base_;
};

[[nodiscard]] inline ReactiveQuery rx(const Backend::Query& query) {
    return ReactiveQuery(query);
}
