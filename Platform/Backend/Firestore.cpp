#include "Backend/Firestore.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

namespace Backend {

using Json = nlohmann::json;

namespace {

std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        result.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return result;
        start = slash + 1;
    }
}

bool isSegment(const std::string& segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           segment.find('/') == std::string::npos;
}

// Throws unless `path` is made of good segments and names a collection (odd count) or a
// document (even count).
void checkPath(const std::string& path, bool collection) {
    const auto parts = segments(path);
    const bool shaped = (parts.size() % 2 == 1) == collection;
    if (!shaped || !std::all_of(parts.begin(), parts.end(), isSegment))
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             std::string("Not a ") + (collection ? "collection" : "document") +
                                 " path: \"" + path + "\"");
}

std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parentPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void checkObject(const Json& data) {
    if (!data.is_object())
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             "A document's data must be a JSON object");
}

} // namespace

namespace detail {

// The documents of one database by path. Thread-safe.
struct FirestoreStore {
    FirestoreStore(std::filesystem::path file, Foundation::DispatchQueue queue)
        : file(std::move(file)), callbackQueue(std::move(queue)) {}

    const std::filesystem::path file;
    const Foundation::DispatchQueue callbackQueue;
    std::mutex mutex; // guards everything below
    bool loaded = false;
    bool failsWrites = false;
    std::map<std::string, Json> documents;
    struct Listener {
        std::string path;
        bool includeMetadataChanges = false;
        DocumentSnapshotCompletion callback;
    };
    std::uint64_t nextListener = 0;
    std::map<std::uint64_t, Listener> listeners;

    // The snapshot of `path` now; with mutex held.
    std::shared_ptr<const Json> current(const std::string& path) {
        loadIfNeeded();
        const auto found = documents.find(path);
        return found == documents.end() ? nullptr : std::make_shared<const Json>(found->second);
    }

    // Hands every listener of `path` (only those that want metadata, when `metadata`) the
    // document as it is now, or the given error / nothing, on the callback queue.
    void notify(const std::shared_ptr<FirestoreStore>& self, const std::string& path,
                bool metadata = false, std::exception_ptr error = nullptr, bool empty = false) {
        std::vector<DocumentSnapshotCompletion> callbacks;
        std::shared_ptr<const Json> data;
        {
            std::lock_guard lock(mutex);
            data = current(path);
            for (const auto& [id, listener] : listeners) {
                if (listener.path == path && (!metadata || listener.includeMetadataChanges))
                    callbacks.push_back(listener.callback);
            }
        }
        const DocumentSnapshot snapshot(DocumentReference(self, path), data, metadata);
        for (const auto& callback : callbacks) {
            answer([callback, snapshot, error, empty] {
                if (error) return callback(std::nullopt, error);
                if (empty) return callback(std::nullopt, nullptr);
                callback(snapshot, nullptr);
            });
        }
    }

    void loadIfNeeded() { // with mutex held
        if (loaded) return;
        loaded = true;
        std::ifstream in(file, std::ios::binary);
        if (!in) return;
        const auto json = Json::parse(in, nullptr, false);
        if (json.is_object() && json.contains("documents") && json["documents"].is_object()) {
            for (const auto& [path, data] : json["documents"].items())
                if (data.is_object()) documents[path] = data;
            return;
        }
        // A damaged file is set aside under a new name and reported, never emptied in place.
        std::error_code error;
        std::filesystem::rename(file, file.string() + ".damaged", error);
        Foundation::print("Firestore: the document file " + file.string() +
                          " is damaged; it was set aside");
    }

    // Applies `change` to a copy, keeps the copy on disk, then takes it; throws FirestoreError.
    template <class F> void write(F change) {
        std::lock_guard lock(mutex);
        loadIfNeeded();
        if (failsWrites)
            throw FirestoreError(FirestoreError::Code::unavailable, "The database is unavailable");
        auto next = documents;
        change(next);
        save(next);
        documents = std::move(next);
    }

    void save(const std::map<std::string, Json>& next) const { // with mutex held
        Json root = {{"documents", Json::object()}};
        for (const auto& [path, data] : next)
            root["documents"][path] = data;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const auto temporary = file.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << root.dump();
            out.flush();
            if (!out)
                throw FirestoreError(FirestoreError::Code::unavailable,
                                     "Cannot write the documents to " + temporary);
        }
        std::filesystem::rename(temporary, file, error);
        if (error)
            throw FirestoreError(FirestoreError::Code::unavailable,
                                 "Cannot keep the documents in " + file.string());
    }

    void answer(std::function<void()> work) const { callbackQueue.async(std::move(work)); }

    void finishWrite(const WriteCompletion& completion, std::exception_ptr error) const {
        answer([completion, error] {
            if (completion) completion(error);
        });
    }
};

} // namespace detail

// --- DocumentReference -----------------------------------------------------------------------

DocumentReference::DocumentReference(std::shared_ptr<detail::FirestoreStore> store,
                                     std::string path)
    : store_(std::move(store)), path_(std::move(path)), id_(lastSegment(path_)) {}

CollectionReference DocumentReference::parent() const {
    return CollectionReference(store_, parentPath(path_));
}

CollectionReference DocumentReference::collection(const std::string& collectionPath) const {
    const auto path = path_ + "/" + collectionPath;
    checkPath(path, true);
    return CollectionReference(store_, path);
}

void DocumentReference::setData(const nlohmann::json& data, WriteCompletion completion) const {
    setData(data, false, std::move(completion));
}

void DocumentReference::setData(const nlohmann::json& data, bool merge,
                                WriteCompletion completion) const {
    std::exception_ptr error;
    try {
        checkObject(data);
        store_->write([&](auto& documents) {
            auto& document = documents[path_];
            if (!merge || !document.is_object()) {
                document = data;
                return;
            }
            for (const auto& [field, value] : data.items()) document[field] = value;
        });
    } catch (...) {
        error = std::current_exception();
    }
    store_->finishWrite(completion, error);
    if (!error) store_->notify(store_, path_);
}

void DocumentReference::updateData(const nlohmann::json& fields, WriteCompletion completion) const {
    std::exception_ptr error;
    try {
        checkObject(fields);
        store_->write([&](auto& documents) {
            const auto found = documents.find(path_);
            if (found == documents.end())
                throw FirestoreError(FirestoreError::Code::notFound,
                                     "No document to update: \"" + path_ + "\"");
            for (const auto& [field, value] : fields.items()) found->second[field] = value;
        });
    } catch (...) {
        error = std::current_exception();
    }
    store_->finishWrite(completion, error);
    if (!error) store_->notify(store_, path_);
}

void DocumentReference::getDocument(DocumentSnapshotCompletion completion) const {
    getDocument(FirestoreSource::defaultSource, std::move(completion));
}

void DocumentReference::getDocument(FirestoreSource source,
                                    DocumentSnapshotCompletion completion) const {
    (void)source;
    std::shared_ptr<const Json> data;
    {
        std::lock_guard lock(store_->mutex);
        data = store_->current(path_);
    }
    store_->answer([completion, snapshot = DocumentSnapshot(*this, data)] {
        if (completion) completion(snapshot, nullptr);
    });
}

void DocumentReference::deleteDocument(WriteCompletion completion) const {
    std::exception_ptr error;
    try {
        store_->write([&](auto& documents) { documents.erase(path_); });
    } catch (...) {
        error = std::current_exception();
    }
    store_->finishWrite(completion, error);
    if (!error) store_->notify(store_, path_);
}

ListenerRegistration
DocumentReference::addSnapshotListener(bool includeMetadataChanges,
                                       DocumentSnapshotCompletion listener) const {
    std::uint64_t id = 0;
    std::shared_ptr<const Json> data;
    {
        std::lock_guard lock(store_->mutex);
        id = store_->nextListener++;
        store_->listeners[id] = {path_, includeMetadataChanges, listener};
        data = store_->current(path_);
    }
    store_->answer([listener, snapshot = DocumentSnapshot(*this, data)] {
        if (listener) listener(snapshot, nullptr);
    });
    std::weak_ptr<detail::FirestoreStore> weak = store_;
    return ListenerRegistration([weak, id] {
        const auto store = weak.lock();
        if (!store) return;
        std::lock_guard lock(store->mutex);
        store->listeners.erase(id);
    });
}

// --- DocumentSnapshot ------------------------------------------------------------------------

DocumentSnapshot::DocumentSnapshot(DocumentReference reference,
                                   std::shared_ptr<const nlohmann::json> data, bool metadataChange)
    : reference_(std::move(reference)), data_(std::move(data)), metadataChange_(metadataChange) {}

nlohmann::json DocumentSnapshot::data() const {
    return data_ ? *data_ : Json::object();
}

// --- Query -----------------------------------------------------------------------------------

Query::Query(std::shared_ptr<detail::FirestoreStore> store, std::string collectionPath)
    : store_(std::move(store)), collectionPath_(std::move(collectionPath)) {}

Query Query::order(const std::string& field, bool descending) const {
    Query next = *this;
    next.orderings_.push_back({field, descending});
    return next;
}

Query Query::start(const DocumentSnapshot& afterDocument) const {
    Query next = *this;
    next.startAfter_ = afterDocument;
    return next;
}

Query Query::limit(std::size_t count) const {
    Query next = *this;
    next.limit_ = count;
    return next;
}

void Query::getDocuments(
    std::function<void(std::optional<QuerySnapshot>, std::exception_ptr)> completion) const {
    struct Row {
        std::string path;
        std::string id;
        std::shared_ptr<const Json> data;
    };
    std::vector<Row> rows;
    {
        std::lock_guard lock(store_->mutex);
        store_->loadIfNeeded();
        const auto prefix = collectionPath_ + "/";
        for (auto it = store_->documents.lower_bound(prefix);
             it != store_->documents.end() && it->first.compare(0, prefix.size(), prefix) == 0;
             ++it) {
            const auto id = it->first.substr(prefix.size());
            if (id.find('/') != std::string::npos) continue; // a subcollection's document
            rows.push_back({it->first, id, std::make_shared<const Json>(it->second)});
        }
    }
    const auto hasFields = [this](const Json& data) {
        return std::all_of(orderings_.begin(), orderings_.end(),
                           [&](const Ordering& o) { return data.contains(o.field); });
    };
    std::erase_if(rows, [&](const Row& row) { return !hasFields(*row.data); });
    // Whether (a, aId) comes before (b, bId) in this query's order.
    const auto before = [this](const Json& a, const std::string& aId, const Json& b,
                               const std::string& bId) {
        for (const auto& o : orderings_) {
            const auto& x = a[o.field];
            const auto& y = b[o.field];
            if (x == y) continue;
            return o.descending ? y < x : x < y;
        }
        return aId < bId;
    };
    std::sort(rows.begin(), rows.end(),
              [&](const Row& a, const Row& b) { return before(*a.data, a.id, *b.data, b.id); });
    if (startAfter_) {
        const auto cursor = startAfter_->data();
        const auto& cursorId = startAfter_->documentID();
        std::erase_if(rows,
                      [&](const Row& row) { return !before(cursor, cursorId, *row.data, row.id); });
    }
    if (limit_ && rows.size() > *limit_) rows.resize(*limit_);
    QuerySnapshot snapshot;
    for (auto& row : rows)
        snapshot.documents.push_back(
            DocumentSnapshot(DocumentReference(store_, row.path), std::move(row.data)));
    store_->answer([completion, snapshot = std::move(snapshot)] {
        if (completion) completion(snapshot, nullptr);
    });
}

// --- CollectionReference ---------------------------------------------------------------------

CollectionReference::CollectionReference(std::shared_ptr<detail::FirestoreStore> store,
                                         std::string path)
    : Query(std::move(store), std::move(path)) {}

std::string CollectionReference::collectionID() const {
    return lastSegment(collectionPath_);
}

DocumentReference CollectionReference::document(const std::string& documentID) const {
    if (!isSegment(documentID))
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             "A document id must be one path segment: \"" + documentID + "\"");
    return DocumentReference(store_, collectionPath_ + "/" + documentID);
}

DocumentReference CollectionReference::document() const {
    // Twenty characters of a random UUID's hexadecimal digits, as generated ids look.
    auto text = Foundation::UUID().uuidString();
    std::erase(text, '-');
    return DocumentReference(store_, collectionPath_ + "/" + text.substr(0, 20));
}

DocumentReference CollectionReference::addDocument(const nlohmann::json& data,
                                                   WriteCompletion completion) const {
    auto reference = document();
    reference.setData(data, std::move(completion));
    return reference;
}

// --- Firestore -------------------------------------------------------------------------------

std::shared_ptr<Firestore> Firestore::firestore() {
    auto& process = Foundation::Process::current();
    return process.shared<Firestore>([&process] {
        return std::make_shared<Firestore>(process.sandboxRoot() / "Library" / "Backend" /
                                           "documents.json");
    });
}

Firestore::Firestore(std::filesystem::path file, Foundation::DispatchQueue callbackQueue)
    : store_(std::make_shared<detail::FirestoreStore>(std::move(file), std::move(callbackQueue))) {}

CollectionReference Firestore::collection(const std::string& collectionPath) const {
    checkPath(collectionPath, true);
    return CollectionReference(store_, collectionPath);
}

DocumentReference Firestore::document(const std::string& documentPath) const {
    checkPath(documentPath, false);
    return DocumentReference(store_, documentPath);
}

void Firestore::setFailsWrites(bool fails) {
    std::lock_guard lock(store_->mutex);
    store_->failsWrites = fails;
}

std::size_t Firestore::activeListenerCount() const {
    std::lock_guard lock(store_->mutex);
    return store_->listeners.size();
}

void Firestore::simulateMetadataChange(const std::string& documentPath) const {
    store_->notify(store_, documentPath, true);
}

void Firestore::simulateListenerError(const std::string& documentPath,
                                      std::exception_ptr error) const {
    store_->notify(store_, documentPath, false, std::move(error));
}

void Firestore::simulateEmptyListenerCallback(const std::string& documentPath) const {
    store_->notify(store_, documentPath, false, nullptr, true);
}

const std::filesystem::path& Firestore::file() const {
    return store_->file;
}

} // namespace Backend
