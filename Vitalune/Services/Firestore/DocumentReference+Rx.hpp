#pragma once
// The reactive form of a document reference: rx(document).setData(data), .updateData(fields),
// .remove(), .getDocument(), .listen(). Every stream is cold and makes its call when subscribed.
// Writes give one empty element and complete, or fail with the database's error; disposing does
// not cancel them. A read gives the snapshot of an existing document and completes, or fails with
// FirestoreError (code 5, not found). A listener stream registers one listener per subscription,
// emits each snapshot, fails on a listener error and never completes; its disposal removes the
// registration. Events arrive on the database's callback queue.

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

#include <nlohmann/json_fwd.hpp>

#include <variant>

class ReactiveDocumentReference {
public:
    explicit ReactiveDocumentReference(Backend::DocumentReference base) : base_(std::move(base)) {}

    [[nodiscard]] Rx::Observable<std::monostate> setData(const nlohmann::json& data) const;
    [[nodiscard]] Rx::Observable<std::monostate> setData(const nlohmann::json& data,
                                                         bool merge) const;
    [[nodiscard]] Rx::Observable<std::monostate> updateData(const nlohmann::json& fields) const;
    // The document's deletion.
    [[nodiscard]] Rx::Observable<std::monostate> remove() const;
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot> getDocument() const;
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot>
    getDocument(Backend::FirestoreSource source) const;
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot> listen() const;
    [[nodiscard]] Rx::Observable<Backend::DocumentSnapshot>
    listen(bool includeMetadataChanges) const;

private:
    Backend::DocumentReference base_;
};

[[nodiscard]] inline ReactiveDocumentReference rx(const Backend::DocumentReference& document) {
    return ReactiveDocumentReference(document);
}
