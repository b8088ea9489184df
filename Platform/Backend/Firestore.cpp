/*
 * Turns calls on references, queries, batches and transactions into lists of pending writes or
 * one-shot reads on a FirestoreStore that all these handles share. Writes funnel through
 * applyAndAnswer, and transactions through a retry loop in runTransaction; both first ask for an
 * arranged answer, then call the store's apply. Reads pass beforeRead and take their result while
 * the store's mutex is held. Completions are handed to the store's answer or finishWrite after the
 * lock is released, and errors met on the way travel to them as exception pointers.
 */
#include "Backend/Firestore.hpp"

#include "Backend/Auth.hpp"
#include "Backend/FirestoreSeed.hpp"
#include "Backend/detail/FirestorePath.hpp"
#include "Backend/detail/FirestoreStore.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Backend {

using Json = nlohmann::json;
using WriteKind = FirestoreWriteRequest::Kind;
using detail::FirestoreStore;
using detail::PendingWrite;

namespace {

// What an arranged answer or the store's state makes of a request before it runs: nothing (it
// goes ahead), or the injection to answer with.
std::optional<FirestoreStore::Injection> takeArranged(FirestoreStore& store,
                                                      FirestoreOperation operation) {
    // The lock ends with this function, so callers go on to apply or answer without holding the
    // mutex.
    std::lock_guard lock(store.mutex);
    return store.takeInjection(operation);
}

std::exception_ptr injectedError(FirestoreError::Code code) {
    return std::make_exception_ptr(FirestoreError(code, "The request failed as arranged"));
}

// Applies one request's writes and answers its completion, unless a test arranged otherwise.
void applyAndAnswer(const std::shared_ptr<FirestoreStore>& store, FirestoreOperation operation,
                    const std::vector<PendingWrite>& writes, const WriteCompletion& completion,
                    std::exception_ptr invalid = nullptr) {
    // Checked before takeArranged, so a request with unusable data does not use up an answer meant
    // for the next valid one.
    if (invalid) return store->finishWrite(completion, invalid);
    if (const auto injection = takeArranged(*store, operation)) {
        // Neither the writes nor the completion run: the caller simply hears nothing.
        if (injection->kind == FirestoreStore::Injection::Kind::never) return;
        // Returns before apply is reached, so a write that is arranged to fail leaves the
        // documents as they were.
        return store->finishWrite(completion,
                                  injection->kind == FirestoreStore::Injection::Kind::fail
                                      ? injectedError(injection->code)
                                      : nullptr);
    }
    std::exception_ptr error;
    // Whatever apply throws becomes the completion's error; a caller of setData or commit does not
    // see it as an exception.
    try {
        store->apply(writes, true);
    } catch (...) {
        error = std::current_exception();
    }
    store->finishWrite(completion, error);
}

// What comes of a one-shot read before it looks at the documents: an arranged answer, or the
// server out of reach while the network is off. With the store's mutex held.
struct ReadOutcome {
    bool answers = true; // false: it never answers
    bool reads = true;   // false: it answers `error`, or neither a snapshot nor an error
    std::exception_ptr error;
};

// Calls takeInjection directly because the caller already holds the mutex, which takeArranged
// would lock again. The arranged answer comes before the network check: after failNext(read,
// notFound), a server read made offline answers notFound, not unavailable.
ReadOutcome beforeRead(FirestoreStore& store, FirestoreSource source) {
    using Injection = FirestoreStore::Injection;
    if (const auto injection = store.takeInjection(FirestoreOperation::read)) {
        if (injection->kind == Injection::Kind::never) return {false, false, nullptr};
        if (injection->kind == Injection::Kind::neither) return {true, false, nullptr};
        return {true, false, injectedError(injection->code)};
    }
    // Only the server source is refused while offline; the default and cache sources go on to the
    // documents.
    if (source == FirestoreSource::server && !store.networkEnabled)
        return {true, false,
                std::make_exception_ptr(
                    FirestoreError(FirestoreError::Code::unavailable, "The client is offline"))};
    // The defaults mean: answer, and read the documents.
    return {};
}

// The fields stay empty for a remove, which needs only the path.
PendingWrite pendingWrite(WriteKind kind, const std::string& path, FieldMap fields = {}) {
    return PendingWrite{kind, path, std::move(fields)};
}

} // namespace

// --- DocumentReference -----------------------------------------------------------------------

DocumentReference::DocumentReference(std::shared_ptr<detail::FirestoreStore> store,
                                     std::string path)
    : store_(std::move(store)), path_(std::move(path)), id_(detail::lastPathSegment(path_)) {}

// The collection that holds this document: for "community/p1" it is "community".
CollectionReference DocumentReference::parent() const {
    return CollectionReference(store_, detail::parentPath(path_));
}

CollectionReference DocumentReference::collection(const std::string& collectionPath) const {
    // The joined path is checked as a whole, since collectionPath may have several segments. Below
    // "community/p1", "comments" gives three segments and passes; "comments/c1" gives four, which
    // names a document, and throws.
    const auto path = path_ + "/" + collectionPath;
    detail::checkPath(path, true);
    return CollectionReference(store_, path);
}

void DocumentReference::setData(const nlohmann::json& data, WriteCompletion completion) const {
    setData(data, false, std::move(completion));
}

void DocumentReference::setData(const nlohmann::json& data, bool merge,
                                WriteCompletion completion) const {
    FieldMap fields;
    // A conversion error is answered through the completion like a failed write, not thrown at the
    // caller. The empty write list is never applied, because applyAndAnswer returns as soon as it
    // sees the error.
    try {
        fields = fieldsFromJSON(data);
    } catch (...) {
        return applyAndAnswer(store_, FirestoreOperation::write, {}, completion,
                              std::current_exception());
    }
    setFields(fields, merge, std::move(completion));
}

void DocumentReference::setFields(const FieldMap& fields, bool merge,
                                  WriteCompletion completion) const {
    // A single write is a list of one, so it takes the same route as a batch but counts as the
    // write operation for arranged answers.
    applyAndAnswer(store_, FirestoreOperation::write,
                   {pendingWrite(merge ? WriteKind::merge : WriteKind::set, path_, fields)},
                   completion);
}

void DocumentReference::updateData(const nlohmann::json& fields, WriteCompletion completion) const {
    FieldMap converted;
    // As in setData, fields that cannot be converted reach the completion as an error and nothing
    // is applied.
    try {
        converted = fieldsFromJSON(fields);
    } catch (...) {
        return applyAndAnswer(store_, FirestoreOperation::write, {}, completion,
                              std::current_exception());
    }
    updateFields(converted, std::move(completion));
}

void DocumentReference::updateFields(const FieldMap& fields, WriteCompletion completion) const {
    applyAndAnswer(store_, FirestoreOperation::write,
                   {pendingWrite(WriteKind::update, path_, fields)}, completion);
}

void DocumentReference::getDocument(DocumentSnapshotCompletion completion) const {
    getDocument(FirestoreSource::defaultSource, std::move(completion));
}

void DocumentReference::getDocument(FirestoreSource source,
                                    DocumentSnapshotCompletion completion) const {
    // At most one of the two gets set. A document that does not exist is not an error: the
    // snapshot is present, with exists() false.
    std::optional<DocumentSnapshot> snapshot;
    std::exception_ptr error;
    {
        // The document is read during this call, so a write made after it returns does not show in
        // the snapshot, however late the completion runs.
        std::lock_guard lock(store_->mutex);
        const auto outcome = beforeRead(*store_, source);
        // Leaves without queuing an answer, so the completion is dropped uncalled.
        if (!outcome.answers) return;
        error = outcome.error;
        if (outcome.reads) {
            try {
                snapshot =
                    DocumentSnapshot(*this, store_->read(path_), false, store_->metadata(source));
            } catch (...) {
                error = std::current_exception();
            }
        }
    }
    // Runs after the lock's block has ended. The closure owns the completion and the snapshot, so
    // both outlive this call.
    store_->answer([completion, snapshot = std::move(snapshot), error] {
        if (completion) completion(snapshot, error);
    });
}

void DocumentReference::deleteDocument(WriteCompletion completion) const {
    applyAndAnswer(store_, FirestoreOperation::write, {pendingWrite(WriteKind::remove, path_)},
                   completion);
}

// Registers with the store and does not call beforeRead, so this method uses up no answer arranged
// for a one-shot read.
ListenerRegistration
DocumentReference::addSnapshotListener(bool includeMetadataChanges,
                                       DocumentSnapshotCompletion listener) const {
    FirestoreStore::Listener entry;
    entry.path = path_;
    entry.includeMetadataChanges = includeMetadataChanges;
    entry.documentCallback = std::move(listener);
    return store_->addListener(std::move(entry));
}

// --- DocumentSnapshot ------------------------------------------------------------------------

DocumentSnapshot::DocumentSnapshot(DocumentReference reference,
                                   std::shared_ptr<const FieldMap> fields, bool metadataChange,
                                   SnapshotMetadata metadata)
    : reference_(std::move(reference)), fields_(std::move(fields)), metadataChange_(metadataChange),
      metadata_(metadata) {}

const FieldMap& DocumentSnapshot::fields() const {
    // One shared empty map lets this return a reference even when the document does not exist. For
    // an existing document the reference is good only while something still holds the fields, such
    // as this snapshot.
    static const FieldMap none;
    return fields_ ? *fields_ : none;
}

nlohmann::json DocumentSnapshot::data() const {
    return toJSON(fields());
}

// --- Query -----------------------------------------------------------------------------------

Query::Query(std::shared_ptr<detail::FirestoreStore> store, std::string collectionPath)
    : store_(std::move(store)), collectionPath_(std::move(collectionPath)) {}

// Flattens the query into what the store needs to run it. A limit that was never set stays empty.
detail::QuerySpec Query::spec() const {
    detail::QuerySpec spec{collectionPath_, {}, std::nullopt, limit_};
    for (const auto& ordering : orderings_)
        spec.orderings.emplace_back(ordering.field, ordering.descending);
    // The cursor carries the snapshot's own values and id, so it keeps its place even if that
    // document is changed or deleted later. The id settles ties between equal values.
    if (startAfter_) spec.startAfter.emplace(startAfter_->fields(), startAfter_->documentID());
    return spec;
}

// Works on a copy, as start and limit do, so a base query can be kept and refined in several ways.
// Orders add up with the earlier one leading: order("a").order("b") sorts by a, then by b among
// equals.
Query Query::order(const std::string& field, bool descending) const {
    Query next = *this;
    next.orderings_.push_back({field, descending});
    return next;
}

Query Query::start(const DocumentSnapshot& afterDocument) const {
    Query next = *this;
    // A second call replaces the cursor. The stored snapshot keeps its fields alive for as long as
    // the query exists.
    next.startAfter_ = afterDocument;
    return next;
}

Query Query::limit(std::size_t count) const {
    Query next = *this;
    // The last call wins: limit(10).limit(5) gives at most 5 documents.
    next.limit_ = count;
    return next;
}

void Query::getDocuments(
    std::function<void(std::optional<QuerySnapshot>, std::exception_ptr)> completion) const {
    getDocuments(FirestoreSource::defaultSource, std::move(completion));
}

void Query::getDocuments(FirestoreSource source, QuerySnapshotCompletion completion) const {
    std::optional<QuerySnapshot> snapshot;
    std::exception_ptr error;
    {
        std::lock_guard lock(store_->mutex);
        // Logged before beforeRead, so a query that is arranged to fail or never to answer still
        // appears in queryLog.
        store_->queryLog.push_back(collectionPath_);
        const auto outcome = beforeRead(*store_, source);
        if (!outcome.answers) return;
        error = outcome.error;
        if (outcome.reads) {
            try {
                // The query runs inside the lock, so the result shows one state of the collection;
                // only the answer is put off.
                snapshot = store_->runQuery(spec(), store_->metadata(source));
            } catch (...) {
                error = std::current_exception();
            }
        }
    }
    store_->answer([completion, snapshot = std::move(snapshot), error] {
        if (completion) completion(snapshot, error);
    });
}

ListenerRegistration Query::addSnapshotListener(bool includeMetadataChanges,
                                                QuerySnapshotCompletion listener) const {
    FirestoreStore::Listener entry;
    // Marks which kind of listener this is, since document and query listeners share one entry
    // type with a separate callback for each.
    entry.isQuery = true;
    entry.path = collectionPath_;
    // The description is fixed at registration; the listener does not depend on this Query object
    // staying alive.
    entry.spec = spec();
    entry.includeMetadataChanges = includeMetadataChanges;
    entry.queryCallback = std::move(listener);
    return store_->addListener(std::move(entry));
}

// --- CollectionReference ---------------------------------------------------------------------

CollectionReference::CollectionReference(std::shared_ptr<detail::FirestoreStore> store,
                                         std::string path)
    : Query(std::move(store), std::move(path)) {}

std::string CollectionReference::collectionID() const {
    return detail::lastPathSegment(collectionPath_);
}

DocumentReference CollectionReference::document(const std::string& documentID) const {
    // Without this check an id such as "c1/comments/x" would reach a document in another
    // collection. The collection's path has an odd number of segments, so adding exactly one gives
    // a valid document path.
    if (!detail::isPathSegment(documentID))
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             "A document id must be one path segment: \"" + documentID + "\"");
    return DocumentReference(store_, collectionPath_ + "/" + documentID);
}

DocumentReference CollectionReference::document() const {
    // Twenty characters of a random UUID's hexadecimal digits, as generated ids look; drawn from
    // the process's random source, so a seeded test gets the same ids every run.
    auto text = Foundation::RandomSource::shared()->nextUUID().uuidString();
    // A UUID's 36 characters include 4 hyphens; dropping them first leaves 32 digits, of which 20
    // are kept. Nothing is stored yet, only a reference is made.
    std::erase(text, '-');
    return DocumentReference(store_, collectionPath_ + "/" + text.substr(0, 20));
}

DocumentReference CollectionReference::addDocument(const nlohmann::json& data,
                                                   WriteCompletion completion) const {
    auto reference = document();
    // The write is attempted before this returns. If the data is invalid or the write is refused,
    // the reference still comes back and only the completion tells of the error.
    reference.setData(data, std::move(completion));
    return reference;
}

// --- WriteBatch ------------------------------------------------------------------------------

WriteBatch::WriteBatch(std::shared_ptr<detail::FirestoreStore> store)
    : store_(std::move(store)), writes_(Foundation::makeShared<std::vector<PendingWrite>>()) {}

WriteBatch& WriteBatch::add(const DocumentReference& document, int kind, FieldMap fields) {
    // Only gathers; the store is not touched before commit. The order of these calls is the order
    // in which the writes apply. Copies of a batch share this list through writes_.
    writes_->push_back(
        pendingWrite(static_cast<WriteKind>(kind), document.path(), std::move(fields)));
    return *this;
}

WriteBatch& WriteBatch::setData(const nlohmann::json& data, const DocumentReference& document,
                                bool merge) {
    // A chained call cannot report to a completion, so the error is kept for commit. Only the
    // first is remembered. Example: a setData with bad data followed by a deleteDocument still
    // chains, but commit answers the setData's error and deletes nothing.
    try {
        return setFields(fieldsFromJSON(data), document, merge);
    } catch (const FirestoreError&) {
        if (!invalid_) invalid_ = std::current_exception();
        return *this;
    }
}

WriteBatch& WriteBatch::setFields(const FieldMap& fields, const DocumentReference& document,
                                  bool merge) {
    return add(document, static_cast<int>(merge ? WriteKind::merge : WriteKind::set), fields);
}

WriteBatch& WriteBatch::updateData(const nlohmann::json& fields,
                                   const DocumentReference& document) {
    // Conversion fails before add is reached, so the bad write never enters the list; invalid_
    // alone makes the commit fail.
    try {
        return updateFields(fieldsFromJSON(fields), document);
    } catch (const FirestoreError&) {
        if (!invalid_) invalid_ = std::current_exception();
        return *this;
    }
}

WriteBatch& WriteBatch::updateFields(const FieldMap& fields, const DocumentReference& document) {
    return add(document, static_cast<int>(WriteKind::update), fields);
}

WriteBatch& WriteBatch::deleteDocument(const DocumentReference& document) {
    return add(document, static_cast<int>(WriteKind::remove), {});
}

void WriteBatch::commit(WriteCompletion completion) {
    // Counted as a commit, so failNext(write) does not affect it. A null invalid_ lets the writes
    // go ahead. The list is not emptied afterwards, so a second commit would apply the same writes
    // again.
    applyAndAnswer(store_, FirestoreOperation::commit, *writes_, completion, invalid_);
}

// --- Transaction -----------------------------------------------------------------------------

struct Transaction::State {
    // Held back until the update block has returned; if the block throws, they are discarded with
    // the transaction.
    std::vector<PendingWrite> writes;
    // Each document read, as it was found.
    std::map<std::string, std::shared_ptr<const FieldMap>> reads;
};

Transaction::Transaction(std::shared_ptr<detail::FirestoreStore> store)
    : store_(std::move(store)), state_(std::make_unique<State>()) {}

// Defaulted here, where State is complete; the header only declares it, and the unique_ptr needs
// the full type to delete it.
Transaction::~Transaction() = default;

DocumentSnapshot Transaction::getDocument(const DocumentReference& document) {
    std::shared_ptr<const FieldMap> fields;
    {
        // Locked for this one read only, so others can write while the update block runs. That is
        // why each read is recorded and handed to apply.
        std::lock_guard lock(store_->mutex);
        fields = store_->read(document.path());
    }
    // emplace keeps the first entry for a path: if a document is read twice and changed in
    // between, the earlier state stays on record. A missing document is recorded too, as null.
    state_->reads.emplace(document.path(), fields);
    // Built from the stored document alone; writes already gathered in this transaction do not
    // show in it.
    return DocumentSnapshot(document, fields);
}

Transaction& Transaction::setData(const nlohmann::json& data, const DocumentReference& document,
                                  bool merge) {
    // Unlike in a batch, a conversion error is thrown into the update block. If the block lets it
    // through, runTransaction answers with it and writes nothing.
    return setFields(fieldsFromJSON(data), document, merge);
}

Transaction& Transaction::setFields(const FieldMap& fields, const DocumentReference& document,
                                    bool merge) {
    state_->writes.push_back(
        pendingWrite(merge ? WriteKind::merge : WriteKind::set, document.path(), fields));
    return *this;
}

Transaction& Transaction::updateData(const nlohmann::json& fields,
                                     const DocumentReference& document) {
    // Throws on bad fields in the same way as setData.
    return updateFields(fieldsFromJSON(fields), document);
}

Transaction& Transaction::updateFields(const FieldMap& fields, const DocumentReference& document) {
    state_->writes.push_back(pendingWrite(WriteKind::update, document.path(), fields));
    return *this;
}

Transaction& Transaction::deleteDocument(const DocumentReference& document) {
    state_->writes.push_back(pendingWrite(WriteKind::remove, document.path()));
    return *this;
}

// --- Firestore -------------------------------------------------------------------------------

std::shared_ptr<Firestore> Firestore::firestore() {
    auto& process = Foundation::Process::current();
    return process.shared<Firestore>([&process] {
        auto db = Foundation::makeShared<Firestore>(process.sandboxRoot() / "Library" / "Backend" /
                                                    "documents.sqlite");
        // The provider looks up Auth each time it is called instead of capturing a user, so
        // signing in or out later takes effect without setting it again.
        db->setUserProvider([]() -> std::optional<std::string> {
            const auto user = Auth::auth()->currentUser();
            if (!user) return std::nullopt;
            return user->uid;
        });
        return db;
    });
}

Firestore::Firestore(std::filesystem::path file, Foundation::DispatchQueue callbackQueue)
    : store_(Foundation::makeShared<detail::FirestoreStore>(std::move(file),
                                                            std::move(callbackQueue))) {}

CollectionReference Firestore::collection(const std::string& collectionPath) const {
    // The flag chooses the kind of path: true wants a collection, false a document.
    // "community/p1/comments" has three segments, so it passes here and throws in document().
    detail::checkPath(collectionPath, true);
    return CollectionReference(store_, collectionPath);
}

DocumentReference Firestore::document(const std::string& documentPath) const {
    detail::checkPath(documentPath, false);
    return DocumentReference(store_, documentPath);
}

WriteBatch Firestore::batch() const {
    return WriteBatch(store_);
}

void Firestore::runTransaction(
    std::function<std::any(Transaction&)> update,
    std::function<void(std::any result, std::exception_ptr error)> completion) {
    // Holds the store itself, not this object, so a transaction can still finish after the
    // Firestore is gone.
    const auto answer = [store = store_, completion](std::any result, std::exception_ptr error) {
        store->answer([completion, result = std::move(result), error] {
            if (completion) completion(result, error);
        });
    };
    // Taken during the call, not in the later turn: a failNext made after runTransaction returns
    // no longer affects this transaction. When an arranged answer is found, the update block is
    // not run at all.
    if (const auto injection = takeArranged(*store_, FirestoreOperation::transaction)) {
        if (injection->kind == FirestoreStore::Injection::Kind::never) return;
        return answer({}, injection->kind == FirestoreStore::Injection::Kind::fail
                              ? injectedError(injection->code)
                              : nullptr);
    }
    // The block runs in a later turn, never inside this call.
    store_->callbackQueue.async([store = store_, update = std::move(update), answer] {
        constexpr int attempts = 5;
        // All attempts run back to back in the same turn. Each gets a new Transaction, so reads
        // and writes of a failed attempt do not leak into the next; effects the block has
        // elsewhere are repeated.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            Transaction transaction(store);
            std::any result;
            try {
                result = update(transaction);
                // Passing the recorded reads lets apply throw Conflict when one of those documents
                // has changed since.
                store->apply(transaction.state_->writes, true, transaction.state_->reads);
            } catch (const FirestoreStore::Conflict&) {
                continue;
            } catch (...) {
                // Any other error, from the block or from apply, ends the transaction without a
                // further attempt.
                return answer({}, std::current_exception());
            }
            return answer(std::move(result), nullptr);
        }
        // Reached only when all five attempts ended in a conflict.
        answer({}, std::make_exception_ptr(FirestoreError(
                       FirestoreError::Code::aborted,
                       "The transaction's documents kept changing; nothing was written")));
    });
}

void Firestore::disableNetwork(WriteCompletion completion) {
    {
        // The flag has changed by the time this call returns; the completion only follows later.
        // Answers arranged for writes are not consulted, so failNext cannot make this fail.
        std::lock_guard lock(store_->mutex);
        store_->networkEnabled = false;
    }
    store_->finishWrite(completion, nullptr);
}

void Firestore::enableNetwork(WriteCompletion completion) {
    {
        std::lock_guard lock(store_->mutex);
        store_->networkEnabled = true;
    }
    store_->finishWrite(completion, nullptr);
}

bool Firestore::isNetworkEnabled() const {
    std::lock_guard lock(store_->mutex);
    return store_->networkEnabled;
}

std::vector<FirestoreLoggedWrite> Firestore::writeLog() const {
    // The log is copied under the lock, so the caller's list stays fixed while further writes are
    // recorded.
    std::lock_guard lock(store_->mutex);
    return store_->writeLog;
}

void Firestore::clearWriteLog() {
    // Clears both logs under one lock, so no other thread sees one cleared and the other not.
    std::lock_guard lock(store_->mutex);
    store_->writeLog.clear();
    store_->queryLog.clear();
}

std::vector<std::string> Firestore::queryLog() const {
    std::lock_guard lock(store_->mutex);
    return store_->queryLog;
}

void Firestore::setRules(std::shared_ptr<const FirestoreRules> rules) {
    std::lock_guard lock(store_->mutex);
    store_->rules = std::move(rules);
}

void Firestore::setUserProvider(std::function<std::optional<std::string>()> provider) {
    std::lock_guard lock(store_->mutex);
    store_->userProvider = std::move(provider);
}

void Firestore::seed(const nlohmann::json& fixture) {
    std::vector<PendingWrite> writes;
    // The whole fixture is parsed before the loop begins, so a bad path throws while nothing has
    // been applied. Each entry becomes a set, replacing the document at its path.
    for (auto& [path, fields] : parseFirestoreSeed(fixture))
        writes.push_back(pendingWrite(WriteKind::set, path, std::move(fields)));
    // One apply call for all documents. The false sets seeding apart from client writes, which
    // pass true. Errors are thrown to the caller, as there is no completion.
    store_->apply(writes, false);
}

void Firestore::seed(const std::filesystem::path& file) {
    std::vector<PendingWrite> writes;
    for (auto& [path, fields] : readFirestoreSeed(file))
        writes.push_back(pendingWrite(WriteKind::set, path, std::move(fields)));
    store_->apply(writes, false);
}

std::optional<FieldMap> Firestore::storedDocument(const std::string& documentPath) const {
    // Bypasses beforeRead, so a check in a test works while offline and uses up no arranged
    // answer.
    detail::checkPath(documentPath, false);
    std::lock_guard lock(store_->mutex);
    const auto fields = store_->read(documentPath);
    if (!fields) return std::nullopt;
    return *fields;
}

void Firestore::setFailsWrites(bool fails) {
    // Stays in force until it is set back to false, unlike failNext, which is for a single
    // request.
    std::lock_guard lock(store_->mutex);
    store_->failsWrites = fails;
}

void Firestore::failNext(FirestoreOperation operation, FirestoreError::Code code) {
    std::lock_guard lock(store_->mutex);
    // Each operation has its own list, so a failure arranged for write leaves commits and
    // transactions alone.
    store_->injections[operation].push_back({FirestoreStore::Injection::Kind::fail, code});
}

void Firestore::answerNextWithNeither() {
    std::lock_guard lock(store_->mutex);
    // Arranged for reads only. The code merely fills the entry; beforeRead does not look at it for
    // this kind.
    store_->injections[FirestoreOperation::read].push_back(
        {FirestoreStore::Injection::Kind::neither, FirestoreError::Code::unavailable});
}

void Firestore::neverAnswerNext(FirestoreOperation operation) {
    std::lock_guard lock(store_->mutex);
    store_->injections[operation].push_back(
        {FirestoreStore::Injection::Kind::never, FirestoreError::Code::unavailable});
}

void Firestore::setLatency(Foundation::TimeInterval seconds) {
    std::lock_guard lock(store_->mutex);
    store_->latency = seconds;
}

std::size_t Firestore::activeListenerCount() const {
    return store_->listenerCount();
}

void Firestore::simulateMetadataChange(const std::string& documentPath) const {
    // The path is passed on without checkPath, since a document path and a collection path are
    // both meaningful here.
    store_->simulate(documentPath, FirestoreStore::Simulated::metadata);
}

void Firestore::simulateListenerError(const std::string& documentPath,
                                      std::exception_ptr error) const {
    store_->simulate(documentPath, FirestoreStore::Simulated::error, std::move(error));
}

void Firestore::simulateEmptyListenerCallback(const std::string& documentPath) const {
    store_->simulate(documentPath, FirestoreStore::Simulated::neither);
}

const std::filesystem::path& Firestore::file() const {
    // A reference into the store, so it stays valid only while this database or one of its handles
    // is alive.
    return store_->file;
}

} // namespace Backend
