#pragma once
// The reactive form of the database client's own operations and of a write batch:
// rx(database).disableNetwork(), .enableNetwork(), .runTransaction<T>(block), .runTransaction(block);
// rx(batch).commit(). Every stream is cold and makes its call anew on each subscription; disposing
// does not cancel it, and a late answer is dropped. Events arrive on the database's callback
// queue.

#include "Backend/Firestore.hpp"
#include "Rx/Observable.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class ReactiveFirestore {
public:
    explicit ReactiveFirestore(std::shared_ptr<Backend::Firestore> base) : base_(std::move(base)) {}

    // One empty element then completion, or the database's error.
    [[nodiscard]] Rx::Observable<std::monostate> disableNetwork() const;
    [[nodiscard]] Rx::Observable<std::monostate> enableNetwork() const;

    // Runs `update` in a transaction. What it throws fails the transaction (nothing is written)
    // and ends the stream with that error, as does the database's own failure; otherwise the
    // block's value is emitted, then completion. A block answering nothing emits one empty value.
    template <class T>
    [[nodiscard]] Rx::Observable<std::optional<T>>
    runTransaction(std::function<std::optional<T>(Backend::Transaction&)> update) const;
    // The same with a value of any type: the block's value, or an empty one.
    [[nodiscard]] Rx::Observable<std::any>
    runTransaction(std::function<std::any(Backend::Transaction&)> update) const;

private:
    std::shared_ptr<Backend::Firestore> base_;
};

class ReactiveWriteBatch {
public:
    explicit ReactiveWriteBatch(Backend::WriteBatch base) : base_(std::move(base)) {}

    // Commits the batch: one empty element then completion, or the database's error (nothing of
    // the batch written). An empty batch commits.
    [[nodiscard]] Rx::Observable<std::monostate> commit() const;

private:
    Backend::WriteBatch base_;
};

[[nodiscard]] inline ReactiveFirestore rx(const std::shared_ptr<Backend::Firestore>& database) {
    return ReactiveFirestore(database);
}

[[nodiscard]] inline ReactiveWriteBatch rx(const Backend::WriteBatch& batch) {
    return ReactiveWriteBatch(batch);
}

template <class T>
Rx::Observable<std::optional<T>>
ReactiveFirestore::runTransaction(std::function<std::optional<T>(Backend::Transaction&)> update) const {
    return runTransaction(std::function<std::any(Backend::Transaction&)>(
                              [update = std::move(update)](Backend::Transaction& transaction) {
                                  auto value = update(transaction);
                                  return value ? std::any(std::move(*value)) : std::any();
                              }))
        .map([](const std::any& result) -> std::optional<T> {
            // A value of another type than asked for counts as none.
            if (const auto* value = std::any_cast<T>(&result)) return *value;
            return std::nullopt;
        });
}
