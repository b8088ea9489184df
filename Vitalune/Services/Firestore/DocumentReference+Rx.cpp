/*
 * Wraps a document reference's callback operations as streams. The four writes share writeStream,
 * which ties the reference to one call and leaves the success or error handling to
 * completionStream. Reads build their own stream, because a snapshot has to be checked for
 * existence before it counts as a result. Listeners go through listenerStream, which owns the
 * registration. Each stream holds its own copy of the reference, so it can outlive the adapter
 * that made it.
 */
#include "Vitalune/Services/Firestore/DocumentReference+Rx.hpp"

#include "Vitalune/Services/Firestore/Firestore+RxStreams.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using Backend::DocumentReference;
using Backend::DocumentSnapshot;

namespace {

using Write = std::function<void(const DocumentReference&, Backend::WriteCompletion)>;

// The reference and the write stay in the returned stream, not in a started call, so two
// subscriptions perform the write twice.
Rx::Observable<std::monostate> writeStream(DocumentReference base, Write write) {
    return FirestoreRx::completionStream(
        [base = std::move(base), write = std::move(write)](Backend::WriteCompletion completion) {
            write(base, std::move(completion));
        });
}

std::exception_ptr notFound(const DocumentReference& document) {
    return std::make_exception_ptr(Backend::FirestoreError(
        Backend::FirestoreError::Code::notFound, "No document at \"" + document.path() + "\""));
}

} // namespace

Rx::Observable<std::monostate> ReactiveDocumentReference::setData(const nlohmann::json& data) const {
    // The JSON is captured by value because the write runs at subscription, when the caller's
    // object may already be gone.
    return writeStream(base_, [data](const DocumentReference& document, auto completion) {
        document.setData(data, std::move(completion));
    });
}

Rx::Observable<std::monostate> ReactiveDocumentReference::setData(const nlohmann::json& data,
                                                                  bool merge) const {
    return writeStream(base_, [data, merge](const DocumentReference& document, auto completion) {
        document.setData(data, merge, std::move(completion));
    });
}

Rx::Observable<std::monostate>
ReactiveDocumentReference::updateData(const nlohmann::json& fields) const {
    return writeStream(base_, [fields](const DocumentReference& document, auto completion) {
        document.updateData(fields, std::move(completion));
    });
}

Rx::Observable<std::monostate> ReactiveDocumentReference::remove() const {
    return writeStream(base_, [](const DocumentReference& document, auto completion) {
        document.deleteDocument(std::move(completion));
    });
}

Rx::Observable<DocumentSnapshot> ReactiveDocumentReference::getDocument() const {
    return getDocument(Backend::FirestoreSource::defaultSource);
}

Rx::Observable<DocumentSnapshot>
ReactiveDocumentReference::getDocument(Backend::FirestoreSource source) const {
    return Rx::Observable<DocumentSnapshot>::create(
        [base = base_, source](const Rx::AnyObserver<DocumentSnapshot>& observer) {
            // The callback keeps its own copy of the reference, since notFound needs the path for
            // its message.
            base.getDocument(source, [observer, base](std::optional<DocumentSnapshot> snapshot,
                                                      std::exception_ptr error) {
                if (error) {
                    observer.onError(error);
                    return;
                }
                // A missing snapshot and one whose document does not exist both fall through to
                // notFound, so an answer without an error still ends the stream.
                if (snapshot && snapshot->exists()) {
                    observer.onNext(*snapshot);
                    observer.onCompleted();
                    return;
                }
                observer.onError(notFound(base));
            });
            return Rx::Disposable();
        });
}

Rx::Observable<DocumentSnapshot> ReactiveDocumentReference::listen() const { return listen(false); }

Rx::Observable<DocumentSnapshot>
ReactiveDocumentReference::listen(bool includeMetadataChanges) const {
    return FirestoreRx::listenerStream<DocumentSnapshot>(
        [base = base_, includeMetadataChanges](FirestoreRx::SnapshotListener<DocumentSnapshot> listener) {
            // The returned registration is what listenerStream removes on disposal.
            return base.addSnapshotListener(includeMetadataChanges, std::move(listener));
        });
}
