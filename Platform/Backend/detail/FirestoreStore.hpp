#pragma once
// Internal: the state behind one document database. The documents live in one ObjectStore type
// ("FirestoreDocument": the path as primary key, its collection's path, the stored field map),
// the rules' records per user beside them ("FirestoreRuleRecord"); every change of a write,
// batch, transaction or seed is one write transaction of the store. Thread-safe:
// `mutex` guards everything mutable, and no callback is ever called while it is held.

#include "Backend/Firestore.hpp"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ObjectStore {
class Database;
class Record;
} // namespace ObjectStore

namespace Backend::detail {

struct PendingWrite {
    FirestoreWriteRequest::Kind kind = FirestoreWriteRequest::Kind::set;
    std::string path;
    FieldMap fields;
};

struct QuerySpec {
    std::string collectionPath;
    std::vector<std::pair<std::string, bool>> orderings;        // field, descending
    std::optional<std::pair<FieldMap, std::string>> startAfter; // the cursor's fields and id
    std::optional<std::size_t> limit;
};

// A document as read: its path and fields.
using StoredDocument = std::pair<std::string, std::shared_ptr<const FieldMap>>;

struct FirestoreStore : std::enable_shared_from_this<FirestoreStore> {
    FirestoreStore(std::filesystem::path file, Foundation::DispatchQueue queue);
    ~FirestoreStore();

    const std::filesystem::path file;
    const Foundation::DispatchQueue callbackQueue;

    // What a test arranged for the next request of an operation.
    struct Injection {
        enum class Kind { fail, neither, never } kind = Kind::fail;
        FirestoreError::Code code = FirestoreError::Code::unavailable;
    };

    mutable std::mutex mutex; // guards every member below
    bool failsWrites = false;
    bool networkEnabled = true;
    Foundation::TimeInterval latency = 0;
    std::shared_ptr<const FirestoreRules> rules;
    std::function<std::optional<std::string>()> userProvider;
    std::map<FirestoreOperation, std::deque<Injection>> injections;
    std::vector<FirestoreLoggedWrite> writeLog;
    std::vector<std::string> queryLog; // the collection of each one-shot query

    // Takes the arranged answer of the next `operation`, if any; with mutex held.
    [[nodiscard]] std::optional<Injection> takeInjection(FirestoreOperation operation);
    [[nodiscard]] SnapshotMetadata metadata(FirestoreSource source) const; // with mutex held

    // Reads, with mutex held. Throw FirestoreError (unavailable) when the store cannot be read.
    [[nodiscard]] std::shared_ptr<const FieldMap> read(const std::string& path) const;
    // The documents directly in `collectionPath`, in no particular order (runQuery orders them).
    [[nodiscard]] std::vector<StoredDocument>
    readCollection(const std::string& collectionPath) const;
    [[nodiscard]] QuerySnapshot runQuery(const QuerySpec& spec, SnapshotMetadata metadata) const;

    // Applies `writes` in order, in one transaction, all or nothing, then tells the listeners.
    // With `checkRules`, each write is checked by the rules (when there are any). `expected`
    // holds, for a transaction, each document it read as it found it; when one differs now,
    // nothing is written and Conflict is thrown. Throws FirestoreError. Takes the mutex.
    struct Conflict {};
    void apply(const std::vector<PendingWrite>& writes, bool checkRules,
               const std::map<std::string, std::shared_ptr<const FieldMap>>& expected = {});

    // Queues `work` on the callback queue, after the latency.
    void answer(std::function<void()> work) const;
    void finishWrite(const WriteCompletion& completion, std::exception_ptr error) const;

    // Listeners.
    struct Listener {
        bool isQuery = false;
        std::string path; // the document, or the query's collection
        QuerySpec spec;
        bool includeMetadataChanges = false;
        DocumentSnapshotCompletion documentCallback;
        QuerySnapshotCompletion queryCallback;
        std::shared_ptr<std::atomic<bool>> active;
        std::string lastResult; // what the last callback carried, to tell a change
    };
    ListenerRegistration addListener(Listener listener);
    [[nodiscard]] std::size_t listenerCount() const;
    // Hands every listener of the documents at `paths` (and every query listener of their
    // collections) the result now when it changed since its last callback.
    void notifyChanged(const std::vector<std::string>& paths);
    // A test's callback to the listeners of `path` (a document, or a collection's queries): a
    // metadata-only change, an error (which ends them), or neither a result nor an error.
    enum class Simulated { metadata, error, neither };
    void simulate(const std::string& path, Simulated what, std::exception_ptr error = nullptr);

private:
    // The handle of the calling thread, opened on first use; with mutex held. Throws
    // FirestoreError (unavailable) when the file cannot be opened.
    ObjectStore::Database& database() const;
    // The result a listener now shows and its comparison text; with mutex held.
    void current(const Listener& listener, std::optional<DocumentSnapshot>& document,
                 std::optional<QuerySnapshot>& query, std::string& text) const;
    void deliver(const Listener& listener, std::optional<DocumentSnapshot> document,
                 std::optional<QuerySnapshot> query, std::exception_ptr error, bool neither) const;

    // The fields a stored record holds, decoded once for each stored text; with mutex held.
    [[nodiscard]] std::shared_ptr<const FieldMap> fieldsOf(const ObjectStore::Record& record) const;

    mutable std::map<std::thread::id, std::shared_ptr<ObjectStore::Database>> handles_;
    // Decoded fields by path, with the stored text they came from.
    mutable std::map<std::string, std::pair<std::string, std::shared_ptr<const FieldMap>>> decoded_;
    mutable std::optional<std::string> openFailure_;
    std::uint64_t nextListener_ = 0;
    std::map<std::uint64_t, Listener> listeners_;
};

} // namespace Backend::detail
