#pragma once
// The hosted backend's document database, standing in locally: collections of documents whose
// fields are FieldValues, addressed by slash-separated paths ("community/p1/comments"), kept in
// the SQLite store "Library/Backend/documents.sqlite" of the sandbox (one write transaction per
// write, batch and transaction; paths reach SQLite only as bound parameters). Completions and
// listener callbacks run in a later turn on the callback queue (the main queue unless another is
// given), never inside the call, after the latency a test sets on the clock. The default instance
// is a shared instance of the Process; references are cheap handles that keep their database
// alive; any thread may use them (the database's mutex guards its state).
//
// Paths: a collection path has an odd number of segments, a document path an even one; every
// segment is non-empty and neither "." nor "..". A document id handed to document(_:) must be one
// segment (no "/"), so outside text never reaches another document. A bad path throws
// FirestoreError at once, before anything is read or written.
//
// Writes are checked by the database's rules (FirestoreRules) when it has any; the app's
// configuration gives the default instance the standard ones. A store file that cannot be opened
// is left as it is, and every operation answers FirestoreError (unavailable).

#include "Backend/FirestoreError.hpp"
#include "Backend/FirestoreRules.hpp"
#include "Backend/FirestoreValue.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Backend {

namespace detail {
struct FirestoreStore;
struct PendingWrite;
struct QuerySpec;
} // namespace detail

class CollectionReference;
class DocumentSnapshot;
class QuerySnapshot;

using WriteCompletion = std::function<void(std::exception_ptr error)>;
using DocumentSnapshotCompletion =
    std::function<void(std::optional<DocumentSnapshot>, std::exception_ptr)>;
using QuerySnapshotCompletion =
    std::function<void(std::optional<QuerySnapshot>, std::exception_ptr)>;

// Where a single read looks. The local stand-in holds every document itself, so all three read
// the same documents; only the server is out of reach while the network is disabled (code 14).
enum class FirestoreSource { defaultSource, server, cache };

// The kinds of request a test can make fail or go unanswered: one-shot reads (getDocument,
// getDocuments), single writes (set, update, delete, addDocument), batch commits, transactions.
enum class FirestoreOperation { read, write, commit, transaction };

struct SnapshotMetadata {
    // Answered while the network was disabled, or from the cache source.
    bool isFromCache = false;
    bool hasPendingWrites = false;
    bool operator==(const SnapshotMetadata&) const = default;
};

// A snapshot listener's registration; remove() ends the listening (idempotent, any thread).
// One write of the client (alone, in a batch or in a transaction) as the database applied or
// refused it, in the order the database took them; seeding writes nothing here.
struct FirestoreLoggedWrite {
    // The signed-in user when the write was made; empty: nobody.
    std::string userID;
    FirestoreWriteRequest::Kind kind = FirestoreWriteRequest::Kind::set;
    std::string path;
    // The fields as sent, increments included (empty for a delete).
    FieldMap fields;
    // False when the write was refused or failed, or its batch or transaction was.
    bool applied = false;
};

class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::function<void()> remove) : remove_(std::move(remove)) {}
    void remove() {
        if (auto remove = std::exchange(remove_, {})) remove();
    }

private:
    std::function<void()> remove_;
};

class DocumentReference {
public:
    [[nodiscard]] const std::string& documentID() const { return id_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] CollectionReference parent() const;
    // The subcollection `collectionPath` (one or more segments) below this document.
    [[nodiscard]] CollectionReference collection(const std::string& collectionPath) const;

    // Replaces the document's fields with `data` (a JSON object, read as fieldsFromJSON reads
    // it), or with `merge` merges `data` into the document: maps recursively (keys are literal,
    // never dotted field paths), every other value replaced; a missing document is created.
    void setData(const nlohmann::json& data, WriteCompletion completion = {}) const;
    void setData(const nlohmann::json& data, bool merge, WriteCompletion completion) const;
    void setFields(const FieldMap& fields, bool merge = false,
                   WriteCompletion completion = {}) const;
    // Replaces the given top-level fields of an existing document; a missing document fails with
    // FirestoreError (notFound) and nothing is written.
    void updateData(const nlohmann::json& fields, WriteCompletion completion = {}) const;
    void updateFields(const FieldMap& fields, WriteCompletion completion = {}) const;
    void getDocument(DocumentSnapshotCompletion completion) const;
    void getDocument(FirestoreSource source, DocumentSnapshotCompletion completion) const;
    void deleteDocument(WriteCompletion completion = {}) const;
    // Calls `listener` on the callback queue with the document now, then after every write that
    // changes it (and, with `includeMetadataChanges`, after metadata-only changes), until removed
    // or an error ends it (the error is its last callback). A callback queued when remove() is
    // called is dropped.
    [[nodiscard]] ListenerRegistration
    addSnapshotListener(bool includeMetadataChanges, DocumentSnapshotCompletion listener) const;

    bool operator==(const DocumentReference& other) const { return path_ == other.path_; }

private:
    friend class CollectionReference;
    friend class Firestore;
    friend class Query;
    friend struct detail::FirestoreStore;
    DocumentReference(std::shared_ptr<detail::FirestoreStore> store, std::string path);

    std::shared_ptr<detail::FirestoreStore> store_;
    std::string path_;
    std::string id_;
};

class DocumentSnapshot {
public:
    [[nodiscard]] const DocumentReference& reference() const { return reference_; }
    [[nodiscard]] const std::string& documentID() const { return reference_.documentID(); }
    [[nodiscard]] bool exists() const { return static_cast<bool>(fields_); }
    // True for a snapshot that only reports a change of metadata.
    [[nodiscard]] bool isMetadataChange() const { return metadataChange_; }
    [[nodiscard]] const SnapshotMetadata& metadata() const { return metadata_; }
    // The fields; an empty map for a document that does not exist.
    [[nodiscard]] const FieldMap& fields() const;
    // The fields as a JSON object (toJSON); an empty object for a document that does not exist.
    // Throws FirestoreError (invalidArgument) when a field holds a value JSON lacks (a timestamp,
    // a reference, bytes, NaN or an infinity).
    [[nodiscard]] nlohmann::json data() const;

private:
    friend class DocumentReference;
    friend class Query;
    friend class Transaction;
    friend struct detail::FirestoreStore;
    DocumentSnapshot(DocumentReference reference, std::shared_ptr<const FieldMap> fields,
                     bool metadataChange = false, SnapshotMetadata metadata = {});

    DocumentReference reference_;
    std::shared_ptr<const FieldMap> fields_;
    bool metadataChange_ = false;
    SnapshotMetadata metadata_;
};

class QuerySnapshot {
public:
    std::vector<DocumentSnapshot> documents;
    SnapshotMetadata metadata;
    [[nodiscard]] bool isEmpty() const { return documents.empty(); }
};

// The documents of one collection in an order, after a cursor, up to a count.
class Query {
public:
    // Orders by `field` (compareForOrder), after any earlier orders; documents without the
    // field are left out. Ties are broken by document id, ascending. Without an order, documents
    // come by id.
    [[nodiscard]] Query order(const std::string& field, bool descending = false) const;
    // Starts after `document` in this query's order, placed by the snapshot's values (not the
    // document's current ones).
    [[nodiscard]] Query start(const DocumentSnapshot& afterDocument) const;
    [[nodiscard]] Query limit(std::size_t count) const;
    void getDocuments(
        std::function<void(std::optional<QuerySnapshot>, std::exception_ptr)> completion) const;
    void getDocuments(FirestoreSource source, QuerySnapshotCompletion completion) const;
    // Calls `listener` with the result now, then once after every write that changes the result
    // (with `includeMetadataChanges`, also after metadata-only changes), until removed or an error
    // ends it. A callback queued when remove() is called is dropped.
    [[nodiscard]] ListenerRegistration addSnapshotListener(bool includeMetadataChanges,
                                                           QuerySnapshotCompletion listener) const;

protected:
    struct Ordering {
        std::string field;
        bool descending = false;
    };
    Query(std::shared_ptr<detail::FirestoreStore> store, std::string collectionPath);
    [[nodiscard]] detail::QuerySpec spec() const;

    std::shared_ptr<detail::FirestoreStore> store_;
    std::string collectionPath_;
    std::vector<Ordering> orderings_;
    std::optional<DocumentSnapshot> startAfter_;
    std::optional<std::size_t> limit_;
};

class CollectionReference : public Query {
public:
    [[nodiscard]] std::string collectionID() const;
    [[nodiscard]] const std::string& path() const { return collectionPath_; }
    // The document `documentID` of this collection; throws FirestoreError when the id is not one
    // path segment.
    [[nodiscard]] DocumentReference document(const std::string& documentID) const;
    // A new document with a generated id.
    [[nodiscard]] DocumentReference document() const;
    // Adds a document with a generated id and `data` (a JSON object); the reference is returned
    // at once, the completion follows the write.
    DocumentReference addDocument(const nlohmann::json& data,
                                  WriteCompletion completion = {}) const;

    bool operator==(const CollectionReference& other) const {
        return collectionPath_ == other.collectionPath_;
    }

private:
    friend class DocumentReference;
    friend class Firestore;
    CollectionReference(std::shared_ptr<detail::FirestoreStore> store, std::string path);
};

// Writes gathered to be applied together: commit() applies all of them in one transaction, or
// none (a refused, failed or invalid write fails the whole batch). An empty batch commits.
// Writes apply in the order given. Used on one thread; commit once.
class WriteBatch {
public:
    WriteBatch& setData(const nlohmann::json& data, const DocumentReference& document,
                        bool merge = false);
    WriteBatch& setFields(const FieldMap& fields, const DocumentReference& document,
                          bool merge = false);
    WriteBatch& updateData(const nlohmann::json& fields, const DocumentReference& document);
    WriteBatch& updateFields(const FieldMap& fields, const DocumentReference& document);
    WriteBatch& deleteDocument(const DocumentReference& document);
    void commit(WriteCompletion completion = {});

private:
    friend class Firestore;
    explicit WriteBatch(std::shared_ptr<detail::FirestoreStore> store);
    WriteBatch& add(const DocumentReference& document, int kind, FieldMap fields);

    std::shared_ptr<detail::FirestoreStore> store_;
    std::shared_ptr<std::vector<detail::PendingWrite>> writes_;
    std::exception_ptr invalid_; // the first write that could not be taken
};

// The reads and writes of one runTransaction update block, used only inside it. Reads see the
// committed documents; the writes apply together when the block returns, unless a document read
// changed meanwhile (the block then runs again, up to five times, before failing with aborted).
class Transaction {
public:
    // Throws FirestoreError.
    [[nodiscard]] DocumentSnapshot getDocument(const DocumentReference& document);
    Transaction& setData(const nlohmann::json& data, const DocumentReference& document,
                         bool merge = false);
    Transaction& setFields(const FieldMap& fields, const DocumentReference& document,
                           bool merge = false);
    Transaction& updateData(const nlohmann::json& fields, const DocumentReference& document);
    Transaction& updateFields(const FieldMap& fields, const DocumentReference& document);
    Transaction& deleteDocument(const DocumentReference& document);

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

private:
    friend class Firestore;
    struct State;
    explicit Transaction(std::shared_ptr<detail::FirestoreStore> store);

    std::shared_ptr<detail::FirestoreStore> store_;
    std::unique_ptr<State> state_;
};

class Firestore {
public:
    // The current process's default database, over its sandbox.
    [[nodiscard]] static std::shared_ptr<Firestore> firestore();

    explicit Firestore(std::filesystem::path file,
                       Foundation::DispatchQueue callbackQueue = Foundation::DispatchQueue::main());
    Firestore(const Firestore&) = delete;
    Firestore& operator=(const Firestore&) = delete;

    // Throws FirestoreError for a path that names no collection.
    [[nodiscard]] CollectionReference collection(const std::string& collectionPath) const;
    // Throws FirestoreError for a path that names no document.
    [[nodiscard]] DocumentReference document(const std::string& documentPath) const;

    [[nodiscard]] WriteBatch batch() const;
    // Runs `update` in a later turn on the callback queue, then applies its writes all together;
    // `completion` gets what `update` returned, or the error it threw (nothing is then written),
    // or the error of the commit.
    void runTransaction(std::function<std::any(Transaction&)> update,
                        std::function<void(std::any result, std::exception_ptr error)> completion);

    // Takes the database off the network or back on; the completion follows in a later turn.
    // While off, server-source reads fail with FirestoreError (unavailable); everything else
    // answers from the local documents, marked as from the cache.
    void disableNetwork(WriteCompletion completion = {});
    void enableNetwork(WriteCompletion completion = {});
    [[nodiscard]] bool isNetworkEnabled() const;

    // The rules every write of this client is checked by; none (the default): every write goes.
    void setRules(std::shared_ptr<const FirestoreRules> rules);
    // Who is signed in, asked at every write (the default instance asks the process's Auth);
    // none: nobody.
    void setUserProvider(std::function<std::optional<std::string>()> provider);

    // Stores every document of a seed (FirestoreSeed.hpp) in one transaction, bypassing the
    // rules. Throws FirestoreSeedError naming the bad path or escape, before anything is written;
    // FirestoreError when the store cannot take them (nothing is written then either).
    void seed(const nlohmann::json& fixture);
    void seed(const std::filesystem::path& file);
    // The document stored at `documentPath` now, read at once for inspection; nothing when there
    // is none. Throws FirestoreError.
    [[nodiscard]] std::optional<FieldMap> storedDocument(const std::string& documentPath) const;

    // Every write of the client so far, oldest first; the collection of every one-shot query
    // (getDocuments) so far, oldest first; and the clearing of both.
    [[nodiscard]] std::vector<FirestoreLoggedWrite> writeLog() const;
    [[nodiscard]] std::vector<std::string> queryLog() const;
    void clearWriteLog();

    // While set, every write fails with FirestoreError (unavailable) and changes nothing.
    void setFailsWrites(bool fails);
    // The next request of `operation` fails with `code` (a write then changes nothing).
    void failNext(FirestoreOperation operation, FirestoreError::Code code);
    // The next one-shot read answers with neither a snapshot nor an error.
    void answerNextWithNeither();
    // The next request of `operation` never answers (a write is then not applied).
    void neverAnswerNext(FirestoreOperation operation);
    // Seconds on the clock between a request and its answer, and before every listener callback.
    void setLatency(Foundation::TimeInterval seconds);

    // Test controls of snapshot listeners: how many are registered; a metadata-only change of a
    // document; a listener callback with `error`, or with neither snapshot nor error. A document
    // path reaches that document's listeners, a collection path the query listeners on it.
    [[nodiscard]] std::size_t activeListenerCount() const;
    void simulateMetadataChange(const std::string& documentPath) const;
    void simulateListenerError(const std::string& documentPath, std::exception_ptr error) const;
    void simulateEmptyListenerCallback(const std::string& documentPath) const;
    [[nodiscard]] const std::filesystem::path& file() const;

private:
    std::shared_ptr<detail::FirestoreStore> store_;
};

} // namespace Backend
