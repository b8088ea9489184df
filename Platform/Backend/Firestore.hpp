#pragma once
// The hosted backend's document database, standing in locally: collections of documents whose
// fields are JSON objects, addressed by slash-separated paths ("community/p1/comments"), kept in
// memory and written through to "Library/Backend/documents.json" of the sandbox (replaced
// atomically after every change). Completions run in a later turn on the callback queue (the
// main queue unless another is given). The default instance is a shared instance of the Process;
// references are cheap handles that keep their database alive; any thread may use them (the
// database's mutex guards the documents).
//
// Paths: a collection path has an odd number of segments, a document path an even one; every
// segment is non-empty and neither "." nor "..". A document id handed to document(_:) must be one
// segment (no "/"), so outside text never reaches another document. A bad path throws
// FirestoreError at once, before anything is read or written.

#include "Foundation/DispatchQueue.hpp"

#include <nlohmann/json_fwd.hpp>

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

class FirestoreError : public std::runtime_error {
public:
    // The client's error domain and its numeric codes.
    static constexpr const char* errorDomain = "FIRFirestoreErrorDomain";
    enum class Code { invalidArgument = 3, notFound = 5, unavailable = 14 };
    FirestoreError(Code code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    [[nodiscard]] Code code() const { return code_; }

private:
    Code code_;
};

namespace detail {
struct FirestoreStore;
}

class CollectionReference;
class DocumentSnapshot;
class QuerySnapshot;

using WriteCompletion = std::function<void(std::exception_ptr error)>;
using DocumentSnapshotCompletion =
    std::function<void(std::optional<DocumentSnapshot>, std::exception_ptr)>;

// Where a single read looks. The local stand-in holds every document itself, so all three read
// the same documents.
enum class FirestoreSource { defaultSource, server, cache };

// A snapshot listener's registration; remove() ends the listening (idempotent, any thread).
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

    // Replaces the document's fields with `data` (a JSON object), or with `merge` sets only the
    // given top-level fields and keeps the others.
    void setData(const nlohmann::json& data, WriteCompletion completion = {}) const;
    void setData(const nlohmann::json& data, bool merge, WriteCompletion completion) const;
    // Sets the given top-level fields of an existing document; a missing document fails with
    // FirestoreError (notFound) and nothing is written.
    void updateData(const nlohmann::json& fields, WriteCompletion completion = {}) const;
    void getDocument(DocumentSnapshotCompletion completion) const;
    void getDocument(FirestoreSource source, DocumentSnapshotCompletion completion) const;
    void deleteDocument(WriteCompletion completion = {}) const;
    // Calls `listener` on the callback queue with the document now, then after every write to it
    // (and, with `includeMetadataChanges`, after metadata-only changes), until removed.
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
    [[nodiscard]] bool exists() const { return static_cast<bool>(data_); }
    // True for a snapshot that only reports a change of metadata.
    [[nodiscard]] bool isMetadataChange() const { return metadataChange_; }
    // The fields (a JSON object); an empty object for a document that does not exist.
    [[nodiscard]] nlohmann::json data() const;

private:
    friend class DocumentReference;
    friend class Query;
    friend struct detail::FirestoreStore;
    DocumentSnapshot(DocumentReference reference, std::shared_ptr<const nlohmann::json> data,
                     bool metadataChange = false);

    DocumentReference reference_;
    std::shared_ptr<const nlohmann::json> data_;
    bool metadataChange_ = false;
};

class QuerySnapshot {
public:
    std::vector<DocumentSnapshot> documents;
    [[nodiscard]] bool isEmpty() const { return documents.empty(); }
};

// The documents of one collection in an order, after a cursor, up to a count.
class Query {
public:
    // Orders by `field`, after any earlier orders; documents without the field are left out.
    // Ties are broken by document id.
    [[nodiscard]] Query order(const std::string& field, bool descending = false) const;
    // Starts after `document` in this query's order.
    [[nodiscard]] Query start(const DocumentSnapshot& afterDocument) const;
    [[nodiscard]] Query limit(std::size_t count) const;
    void getDocuments(
        std::function<void(std::optional<QuerySnapshot>, std::exception_ptr)> completion) const;

protected:
    struct Ordering {
        std::string field;
        bool descending = false;
    };
    Query(std::shared_ptr<detail::FirestoreStore> store, std::string collectionPath);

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

    // While set, every write fails with FirestoreError (unavailable) and changes nothing.
    void setFailsWrites(bool fails);

    // Test controls of snapshot listeners: how many are registered; a metadata-only change of a
    // document; a listener callback with `error`, or with neither snapshot nor error.
    [[nodiscard]] std::size_t activeListenerCount() const;
    void simulateMetadataChange(const std::string& documentPath) const;
    void simulateListenerError(const std::string& documentPath, std::exception_ptr error) const;
    void simulateEmptyListenerCallback(const std::string& documentPath) const;
    [[nodiscard]] const std::filesystem::path& file() const;

private:
    std::shared_ptr<detail::FirestoreStore> store_;
};

} // namespace Backend
