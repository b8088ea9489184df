/*
 * Turns a query's one-time reads and its listener into streams. The read that takes a source does
 * the work for the others: the plain form supplies the default source, and getFirstDocument
 * narrows the query and checks the result.
 */
#include "Vitalune/Services/Firestore/Query+Rx.hpp"

#include "Vitalune/Services/Firestore/Firestore+RxStreams.hpp"

#include <algorithm>

using Backend::DocumentSnapshot;
using Backend::QuerySnapshot;

Rx::Observable<QuerySnapshot> ReactiveQuery::getDocuments() const {
    return getDocuments(Backend::FirestoreSource::defaultSource);
}

Rx::Observable<QuerySnapshot> ReactiveQuery::getDocuments(Backend::FirestoreSource source) const {
    return Rx::Observable<QuerySnapshot>::create(
        [base = base_, source](const Rx::AnyObserver<QuerySnapshot>& observer) {
            base.getDocuments(source,
                [observer](std::optional<QuerySnapshot> snapshot, std::exception_ptr error) {
                    if (error) {
                        observer.onError(error);
                        return;
                    }
                    if (snapshot) observer.onNext(*snapshot);
                    // Completion follows even without a snapshot, so subscribers are not left
                    // waiting.
                    observer.onCompleted();
                });
            return Rx::Disposable();
        });
}

Rx::Observable<DocumentSnapshot> ReactiveQuery::getFirstDocument() const {
    // The temporary adapter may be destroyed before anyone subscribes, because getDocuments copies
    // the limited query into its stream. If that stream completes without a snapshot, this lambda
    // does not run and no element is emitted.
    return ReactiveQuery(base_.limit(1)).getDocuments().flatMap([](const QuerySnapshot& snapshot) {
        const auto& documents = snapshot.documents;
        const auto first = std::find_if(documents.begin(), documents.end(),
                                        [](const DocumentSnapshot& d) { return d.exists(); });
        // Reached for an empty result and also when the one document returned does not exist.
        if (first == documents.end())
            return Rx::Observable<DocumentSnapshot>::error(std::make_exception_ptr(
                Backend::FirestoreError(Backend::FirestoreError::Code::notFound, "")));
        return Rx::Observable<DocumentSnapshot>::just(*first);
    });
}

Rx::Observable<QuerySnapshot> ReactiveQuery::listen() const { return listen(false); }

Rx::Observable<QuerySnapshot> ReactiveQuery::listen(bool includeMetadataChanges) const {
    return FirestoreRx::listenerStream<QuerySnapshot>(
        [base = base_, includeMetadataChanges](FirestoreRx::SnapshotListener<QuerySnapshot> listener) {
            return base.addSnapshotListener(includeMetadataChanges, std::move(listener));
        });
}
