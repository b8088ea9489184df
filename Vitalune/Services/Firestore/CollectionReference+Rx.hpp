#pragma once
// The reactive form of a collection reference: its reads as a query's (Query+Rx.hpp) and
// rx(collection).addDocument(data).

#include "Vitalune/Services/Firestore/Query+Rx.hpp"

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>

class ReactiveCollectionReference : public ReactiveQuery {
public:
    explicit ReactiveCollectionReference(Backend::CollectionReference base)
        : ReactiveQuery(base), base_(std::move(base)) {}

    // A cold stream: each subscription adds one document with a generated id and `data` (a
    // JSON object), then delivers the new document's reference and completes once the database
    // has taken the write, or fails with the database's error. Disposing does not cancel the
    // write. Delivered on the database's callback queue.
    [[nodiscard]] Rx::Observable<Backend::DocumentReference>
    addDocument(const nlohmann::json& data) const;

private:
    Backend::CollectionReference base_;
};

[[nodiscard]] inline ReactiveCollectionReference
rx(const Backend::CollectionReference& collection) {
    return ReactiveCollectionReference(collection);
}
