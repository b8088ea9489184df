/*
 * Adapts the client's network switches, transactions and batch commits to streams. Calls that
 * report only an error go through completionStream, while a transaction builds its own stream
 * because its callback also carries a value.
 */
#include "Vitalune/Services/Firestore/Firestore+Rx.hpp"

#include "Vitalune/Services/Firestore/Firestore+RxStreams.hpp"

using Backend::WriteCompletion;

Rx::Observable<std::monostate> ReactiveFirestore::disableNetwork() const {
    return FirestoreRx::completionStream(
        [base = base_](WriteCompletion completion) { base->disableNetwork(std::move(completion)); });
}

Rx::Observable<std::monostate> ReactiveFirestore::enableNetwork() const {
    return FirestoreRx::completionStream(
        [base = base_](WriteCompletion completion) { base->enableNetwork(std::move(completion)); });
}

Rx::Observable<std::any>
ReactiveFirestore::runTransaction(std::function<std::any(Backend::Transaction&)> update) const {
    return Rx::Observable<std::any>::create(
        [base = base_, update = std::move(update)](const Rx::AnyObserver<std::any>& observer) {
            // The block is passed as a copy and stays in the stream, so a later subscription can
            // run it again.
            base->runTransaction(update, [observer](std::any result, std::exception_ptr error) {
                if (error) {
                    observer.onError(error);
                    return;
                }
                observer.onNext(result);
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}

Rx::Observable<std::monostate> ReactiveWriteBatch::commit() const {
    // The lambda is mutable so that commit acts on the captured batch as a non-const object.
    return FirestoreRx::completionStream([base = base_](WriteCompletion completion) mutable {
        base.commit(std::move(completion));
    });
}
