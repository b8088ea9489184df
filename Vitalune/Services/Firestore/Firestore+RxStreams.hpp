#pragma once
// The two stream shapes the reactive database adapters share: a one-shot call whose completion
// reports only an error, and a snapshot listener.

#include "Backend/Firestore.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace FirestoreRx {

// Each subscription makes `call` with a completion: an error ends the stream with it; otherwise
// one empty element, then completion. Disposing does not cancel the call.
[[nodiscard]] inline Rx::Observable<std::monostate>
completionStream(std::function<void(Backend::WriteCompletion)> call) {
    return Rx::Observable<std::monostate>::create(
        [call = std::move(call)](const Rx::AnyObserver<std::monostate>& observer) {
            call([observer](std::exception_ptr error) {
                if (error) {
                    observer.onError(error);
                    return;
                }
                observer.onNext(std::monostate{});
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}

template <class Snapshot>
using SnapshotListener = std::function<void(std::optional<Snapshot>, std::exception_ptr)>;

// Each subscription registers one listener through `add`: an error ends the stream, a snapshot is
// emitted, a callback with neither emits nothing; the stream never completes by itself, and its
// disposal removes the registration.
template <class Snapshot>
[[nodiscard]] Rx::Observable<Snapshot>
listenerStream(std::function<Backend::ListenerRegistration(SnapshotListener<Snapshot>)> add) {
    return Rx::Observable<Snapshot>::create(
        [add = std::move(add)](const Rx::AnyObserver<Snapshot>& observer) {
            auto registration = Foundation::makeShared<Backend::ListenerRegistration>(
                add([observer](std::optional<Snapshot> snapshot, std::exception_ptr error) {
                    if (error) {
                        observer.onError(error);
                        return;
                    }
                    if (snapshot) observer.onNext(*snapshot);
                }));
            return Rx::Disposable([registration] { registration->remove(); });
        });
}

} // namespace FirestoreRx
