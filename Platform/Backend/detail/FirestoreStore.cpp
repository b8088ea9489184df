/*
 * Keeps documents in a local object store, one record per document with its fields as encoded
 * text, and answers reads, queries, writes and listeners from it. apply runs a batch of writes in
 * one database transaction, then passes the changed paths to notifyChanged, which recomputes the
 * affected listeners and queues a callback where the result differs. The mutex covers the
 * listeners, the write log and the store access made by both; the reading helpers take no lock
 * themselves. User callbacks go through answer to the callback queue, after the lock is released.
 */
#include "Backend/detail/FirestoreStore.hpp"

#include "Backend/detail/FirestorePath.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Console.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Errors.hpp"

#include <algorithm>
#include <string_view>

namespace Backend::detail {
namespace {

// `collection` repeats the parent part of `path` so that readCollection can select by equality.
// apply writes both from the same path, which keeps them in step.
const ObjectStore::SchemaPtr& documentSchema() {
    using ObjectStore::PropertyType;
    static const ObjectStore::SchemaPtr schema =
        Foundation::makeShared<const ObjectStore::ObjectSchema>(
            "FirestoreDocument",
            std::vector<ObjectStore::Property>{{"path", PropertyType::text},
                                               {"collection", PropertyType::text, false, true},
                                               {"fields", PropertyType::text}},
            "path");
    return schema;
}

const ObjectStore::SchemaPtr& ruleRecordSchema() {
    using ObjectStore::PropertyType;
    static const ObjectStore::SchemaPtr schema =
        Foundation::makeShared<const ObjectStore::ObjectSchema>(
            "FirestoreRuleRecord",
            std::vector<ObjectStore::Property>{{"id", PropertyType::text},
                                               {"user", PropertyType::text, false, true},
                                               {"key", PropertyType::text},
                                               {"value", PropertyType::integer}},
            "id");
    return schema;
}

// One text for a user and a key, whatever either holds.
std::string ruleRecordID(const std::string& user, const std::string& key) {
    // The length in front keeps the border between the two parts: user "ab" with key "c" gives
    // "2:abc", user "a" with key "bc" gives "1:abc". Plain joining would give "abc" for both.
    return std::to_string(user.size()) + ":" + user + key;
}

// Turns a database error into the error type callers of this store handle. Being noreturn, it lets
// a function with a result end in a catch block that calls it.
[[noreturn]] void storeFailed(const std::filesystem::path& file, const std::exception& error) {
    throw FirestoreError(FirestoreError::Code::unavailable,
                         "The document store " + file.string() + " failed: " + error.what());
}

const char* kindName(FirestoreWriteRequest::Kind kind) {
    using Kind = FirestoreWriteRequest::Kind;
    switch (kind) {
    case Kind::set:
        return "set";
    case Kind::merge:
        return "merge";
    case Kind::update:
        return "update";
    case Kind::remove:
        return "delete";
    }
    return "write";
}

// `into` with `from` merged in: maps merge recursively (keys are literal), increments add to
// what they find, every other value replaces.
void mergeFields(FieldMap& into, const FieldMap& from) {
    // {"a": {"x": 1}} with {"a": {"y": 2}} merged in becomes {"a": {"x": 1, "y": 2}}. If either
    // side of a key is not a map, the new value takes the place of the old one, unless it is an
    // increment.
    for (const auto& [key, value] : from) {
        const auto found = into.find(key);
        if (found != into.end() && found->second.kind() == FieldValue::Kind::map &&
            value.kind() == FieldValue::Kind::map) {
            auto merged = found->second.asMap();
            mergeFields(merged, value.asMap());
            found->second = FieldValue(std::move(merged));
            continue;
        }
        std::optional<FieldValue> current;
        if (found != into.end()) current = found->second;
        into.insert_or_assign(key, applyIncrements(current, value));
    }
}

// `fields` with every increment resolved against `base` (none: against nothing).
FieldMap resolved(const FieldMap& fields, const FieldMap* base) {
    // Holds the keys of `fields` alone; keys found only in `base` are not carried over, so an
    // update has to lay this result over the old document.
    FieldMap result;
    for (const auto& [key, value] : fields) {
        std::optional<FieldValue> current;
        if (base)
            if (const auto found = base->find(key); found != base->end()) current = found->second;
        result.emplace(key, applyIncrements(current, value));
    }
    return result;
}

// The text that tells two listener results apart.
std::string resultText(const std::vector<StoredDocument>& documents) {
    // The documents' order is part of the text, so a mere change of order counts as a new result.
    // A missing document leaves "-" in place of its fields.
    std::string text;
    for (const auto& [path, fields] : documents) {
        text += path;
        text += '\0';
        text += fields ? encodeStoredFields(*fields) : std::string("-");
        text += '\0';
    }
    return text;
}

// The id of the document at `path`, without a copy.
std::string_view idOf(const std::string& path) {
    // The view points into `path`, which must outlive it. Without a slash, npos + 1 wraps to 0 and
    // the whole text is the id.
    return std::string_view(path).substr(path.rfind('/') + 1);
}

// Whether (a, aID) comes before (b, bID) in the query's order; a missing field sorts as null.
bool comesBefore(const QuerySpec& spec, const FieldMap& a, std::string_view aID, const FieldMap& b,
                 std::string_view bID) {
    static const FieldValue null;
    // The first ordering that tells the two apart decides. With age descending, 30 against 20
    // compares above zero, so 30 comes first. Full ties fall to the id, ascending even when the
    // fields are descending.
    for (const auto& [field, descending] : spec.orderings) {
        const auto x = a.find(field);
        const auto y = b.find(field);
        const auto order =
            compareForOrder(x == a.end() ? null : x->second, y == b.end() ? null : y->second);
        if (order == 0) continue;
        return descending ? order > 0 : order < 0;
    }
    return aID < bID;
}

} // namespace

FirestoreStore::FirestoreStore(std::filesystem::path file, Foundation::DispatchQueue queue)
    : file(std::move(file)), callbackQueue(std::move(queue)) {}

FirestoreStore::~FirestoreStore() = default;

// Decoded fields are cached by path together with the text they came from, and decoded again when
// the stored text differs. A replaced entry does not disturb holders of the old map, since they
// share ownership of it and it is const.
std::shared_ptr<const FieldMap> FirestoreStore::fieldsOf(const ObjectStore::Record& record) const {
    const auto& text = record["fields"].asText();
    auto& cached = decoded_[record["path"].asText()];
    if (!cached.second || cached.first != text)
        cached = {text, Foundation::makeShared<const FieldMap>(decodeStoredFields(text))};
    return cached.second;
}

// Opens one handle per thread, on that thread's first use, and keeps it for later calls. A failed
// open is remembered for the whole store: from then on requests on any thread throw the same
// message without another attempt.
ObjectStore::Database& FirestoreStore::database() const {
    if (openFailure_) throw FirestoreError(FirestoreError::Code::unavailable, *openFailure_);
    auto& handle = handles_[std::this_thread::get_id()];
    if (handle) return *handle;
    ObjectStore::Configuration configuration;
    configuration.name = "Firestore";
    configuration.fileURL = file;
    configuration.schemaVersion = 1;
    configuration.objectTypes = {documentSchema(), ruleRecordSchema()};
    try {
        handle = ObjectStore::Database::open(configuration);
    } catch (const ObjectStore::Error& error) {
        // The lookup above has already put an empty entry in the map; it is taken out again before
        // the failure is reported.
        handles_.erase(std::this_thread::get_id());
        // The file stays exactly as it is; every request answers that the store is unavailable.
        openFailure_ = "The document store " + file.string() + " cannot be opened: " + error.what();
        Foundation::print("Firestore: " + *openFailure_);
        throw FirestoreError(FirestoreError::Code::unavailable, *openFailure_);
    }
    return *handle;
}

// Hands out the injections queued for an operation oldest first, each of them once; nothing is
// returned when none is waiting.
std::optional<FirestoreStore::Injection>
FirestoreStore::takeInjection(FirestoreOperation operation) {
    auto& queue = injections[operation];
    if (queue.empty()) return std::nullopt;
    const auto injection = queue.front();
    queue.pop_front();
    return injection;
}

// The first value is true when the network is off or the cache was asked for, even though the
// documents come from the same local store in both cases.
SnapshotMetadata FirestoreStore::metadata(FirestoreSource source) const {
    return {!networkEnabled || source == FirestoreSource::cache, false};
}

// A null result means there is no such document; a database failure throws instead, so the two
// cannot be confused.
std::shared_ptr<const FieldMap> FirestoreStore::read(const std::string& path) const {
    try {
        const auto record = database().object(documentSchema(), path);
        return record ? fieldsOf(*record) : nullptr;
    } catch (const ObjectStore::Error& error) {
        storeFailed(file, error);
    }
}

std::vector<StoredDocument>
FirestoreStore::readCollection(const std::string& collectionPath) const {
    try {
        auto query = ObjectStore::Query(documentSchema())
                         .where("collection", ObjectStore::Comparison::equal, collectionPath);
        std::vector<StoredDocument> documents;
        for (const auto& record : database().objects(query))
            documents.emplace_back(record["path"].asText(), fieldsOf(record));
        return documents;
    } catch (const ObjectStore::Error& error) {
        storeFailed(file, error);
    }
}

// Filters before it sorts: documents lacking an ordered field go first, then those up to the
// cursor, and the limit is applied last. Applying the limit earlier would let documents that are
// dropped later use up places in the result.
QuerySnapshot FirestoreStore::runQuery(const QuerySpec& spec, SnapshotMetadata metadata) const {
    auto rows = readCollection(spec.collectionPath);
    std::erase_if(rows, [&](const StoredDocument& row) {
        return std::any_of(spec.orderings.begin(), spec.orderings.end(), [&](const auto& ordering) {
            return !row.second->contains(ordering.first);
        });
    });
    if (spec.startAfter) {
        const auto& cursor = spec.startAfter->first;
        const auto& cursorID = spec.startAfter->second;
        // Keeps rows strictly after the cursor, so the cursor's own document is not repeated on
        // the next page. With age ascending and a cursor of age 20 and id "b", the rows (20, "a")
        // and (20, "b") go and (20, "c") stays.
        std::erase_if(rows, [&](const StoredDocument& row) {
            return !comesBefore(spec, cursor, cursorID, *row.second, idOf(row.first));
        });
    }
    // The order is total (ties end on the document id, unique in a collection), so only the
    // first `limit` documents need sorting.
    const auto before = [&](const StoredDocument& a, const StoredDocument& b) {
        return comesBefore(spec, *a.second, idOf(a.first), *b.second, idOf(b.first));
    };
    // With a limit of 0 and some rows, `end` is the beginning, nothing is sorted and all rows are
    // erased, giving an empty result.
    if (spec.limit && rows.size() > *spec.limit) {
        const auto end = rows.begin() + static_cast<std::ptrdiff_t>(*spec.limit);
        std::partial_sort(rows.begin(), end, rows.end(), before);
        rows.erase(end, rows.end());
    } else {
        std::sort(rows.begin(), rows.end(), before);
    }
    QuerySnapshot snapshot;
    snapshot.metadata = metadata;
    // The references handed out need a non-const store, while this method is const.
    // shared_from_this requires the store to be owned by a shared_ptr; otherwise it throws.
    const auto self = std::const_pointer_cast<FirestoreStore>(shared_from_this());
    for (auto& [path, fields] : rows)
        snapshot.documents.push_back(
            DocumentSnapshot(DocumentReference(self, path), std::move(fields), false, metadata));
    return snapshot;
}

// Applies the writes in order as one batch. `expected` holds documents as the caller last saw
// them, null for an absent one, and a difference ends the batch with Conflict. Without checkRules
// the writes are neither logged nor checked. An exception at any stage skips the notification of
// listeners.
void FirestoreStore::apply(const std::vector<PendingWrite>& writes, bool checkRules,
                           const std::map<std::string, std::shared_ptr<const FieldMap>>& expected) {
    std::function<std::optional<std::string>()> user;
    {
        std::lock_guard lock(mutex);
        user = userProvider;
    }
    // Asked outside the lock: the provider may take locks of its own.
    const auto userID = user ? user().value_or("") : std::string();
    std::vector<std::string> changed;
    {
        std::lock_guard lock(mutex);
        // The app's writes join the write log as not applied, and become applied at the end.
        const auto logged = writeLog.size();
        if (checkRules)
            for (const auto& write : writes)
                writeLog.push_back({userID, write.kind, write.path, write.fields, false});
        // Comes after the logging, so writes refused here still appear in the log as not applied.
        if (failsWrites)
            throw FirestoreError(FirestoreError::Code::unavailable, "The database is unavailable");
        const auto checkedRules = checkRules ? rules : nullptr;
        try {
            database().write([&](ObjectStore::Transaction& transaction) {
                // The documents as this transaction has them so far.
                std::map<std::string, std::optional<FieldMap>> overlay;
                const auto document = [&](const std::string& path) -> std::optional<FieldMap> {
                    if (const auto found = overlay.find(path); found != overlay.end())
                        return found->second;
                    const auto records = transaction.objects(
                        ObjectStore::Query(documentSchema())
                            .where("path", ObjectStore::Comparison::equal, path));
                    if (records.empty()) return std::nullopt;
                    return *fieldsOf(records.front());
                };
                // The rules' records of the signed-in user as this transaction has them so far.
                std::map<std::string, std::int64_t> records;
                // A key with no record yet reads as 0. The id includes the user, so a rule sees
                // the values of the user who is writing.
                const auto recorded = [&](const std::string& key) -> std::int64_t {
                    const auto id = ruleRecordID(userID, key);
                    if (const auto found = records.find(id); found != records.end())
                        return found->second;
                    const auto stored =
                        transaction.objects(ObjectStore::Query(ruleRecordSchema())
                                                .where("id", ObjectStore::Comparison::equal, id));
                    return stored.empty() ? 0 : stored.front()["value"].asInteger();
                };
                // Stored twice: in the map for later writes of this batch to read, and in the
                // transaction to be kept.
                const auto record = [&](const std::string& key, std::int64_t value) {
                    records[ruleRecordID(userID, key)] = value;
                    ObjectStore::Record row(ruleRecordSchema());
                    row.set("id", ruleRecordID(userID, key))
                        .set("user", userID)
                        .set("key", key)
                        .set("value", value);
                    transaction.add(row);
                };
                // Must run before the first write: document() prefers the overlay, so a later
                // check would compare against this batch's own changes. Absence counts too: if
                // null was expected and the document now exists, that is a conflict. Contents are
                // compared in encoded form.
                for (const auto& [path, fields] : expected) {
                    const auto now = document(path);
                    if (static_cast<bool>(now) != static_cast<bool>(fields) ||
                        (now && encodeStoredFields(*now) != encodeStoredFields(*fields)))
                        throw Conflict{};
                }
                using Kind = FirestoreWriteRequest::Kind;
                for (const auto& write : writes) {
                    auto before = document(write.path);
                    std::optional<FieldMap> after;
                    switch (write.kind) {
                    // The old document plays no part, so increments start from nothing and fields
                    // not named are dropped.
                    case Kind::set:
                        after = resolved(write.fields, nullptr);
                        break;
                    // A document that does not exist is created, starting from an empty map.
                    case Kind::merge:
                        after = before.value_or(FieldMap{});
                        mergeFields(*after, write.fields);
                        break;
                    // Unlike a merge, an update needs an existing document and replaces named
                    // fields whole: {"a": {"x": 1}} updated with {"a": {"y": 2}} becomes {"a":
                    // {"y": 2}}. Fields not named stay.
                    case Kind::update:
                        if (!before)
                            throw FirestoreError(FirestoreError::Code::notFound,
                                                 "No document to update: \"" + write.path + "\"");
                        after = before;
                        for (auto& [key, value] : resolved(write.fields, &*before))
                            after->insert_or_assign(key, std::move(value));
                        break;
                    // `after` stays empty, which stands for removal. A document that is already
                    // absent raises no error here.
                    case Kind::remove:
                        break;
                    }
                    // The rules get the document before and after this write, plus the three
                    // functions above, through which they see the effect of earlier writes in the
                    // batch.
                    if (checkedRules &&
                        !checkedRules->allows({write.kind, userID, write.path, write.fields, before,
                                               after, document, recorded, record})) {
                        // One line, without the document's fields.
                        Foundation::print(
                            std::string("Firestore: refused ") + kindName(write.kind) + " of \"" +
                            write.path + "\" by " +
                            (userID.empty() ? "no signed-in user" : "user " + userID));
                        throw FirestoreError(FirestoreError::Code::permissionDenied,
                                             "Missing or insufficient permissions to write \"" +
                                                 write.path + "\"");
                    }
                    overlay[write.path] = std::move(after);
                }
                // Documents reach the transaction only once the whole batch has passed, one change
                // per path however often it was written: a set followed by a remove ends as a
                // single remove. For the same reason `changed` names a path once.
                for (const auto& [path, fields] : overlay) {
                    changed.push_back(path);
                    if (!fields) {
                        transaction.remove(documentSchema(), path);
                        // Drops the decoded copy along with the document. Changed documents need
                        // no such step, as fieldsOf compares the text.
                        decoded_.erase(path);
                        continue;
                    }
                    ObjectStore::Record record(documentSchema());
                    record.set("path", path)
                        .set("collection", parentPath(path))
                        .set("fields", encodeStoredFields(*fields));
                    transaction.add(record);
                }
            });
        } catch (const ObjectStore::Error& error) {
            storeFailed(file, error);
        }
        // Reached only if the transaction ended without an exception. If nothing was logged,
        // `logged` equals the log's size and the loop does nothing.
        for (auto entry = writeLog.begin() + static_cast<std::ptrdiff_t>(logged);
             entry != writeLog.end(); ++entry)
            entry->applied = true;
    }
    // Runs after the block above has released the mutex, which notifyChanged takes for itself.
    notifyChanged(changed);
}

// Copies the latency under the lock and queues the work outside it. Even without a delay the work
// goes to the queue rather than being called here.
void FirestoreStore::answer(std::function<void()> work) const {
    Foundation::TimeInterval delay = 0;
    {
        std::lock_guard lock(mutex);
        delay = latency;
    }
    if (delay > 0) return callbackQueue.asyncAfter(delay, std::move(work));
    callbackQueue.async(std::move(work));
}

// A null `error` tells the completion that the write succeeded. The completion may be empty; the
// queued work then does nothing.
void FirestoreStore::finishWrite(const WriteCompletion& completion,
                                 std::exception_ptr error) const {
    answer([completion, error] {
        if (completion) completion(error);
    });
}

// --- Listeners -------------------------------------------------------------------------------

void FirestoreStore::current(const Listener& listener, std::optional<DocumentSnapshot>& document,
                             std::optional<QuerySnapshot>& query, std::string& text) const {
    const auto self = std::const_pointer_cast<FirestoreStore>(shared_from_this());
    const auto source = metadata(FirestoreSource::defaultSource);
    if (!listener.isQuery) {
        auto fields = read(listener.path);
        text = resultText({{listener.path, fields}});
        document = DocumentSnapshot(DocumentReference(self, listener.path), std::move(fields),
                                    false, source);
        return;
    }
    query = runQuery(listener.spec, source);
    std::vector<StoredDocument> documents;
    for (const auto& snapshot : query->documents)
        documents.emplace_back(snapshot.reference().path(),
                               Foundation::makeShared<const FieldMap>(snapshot.fields()));
    text = resultText(documents);
}

void FirestoreStore::deliver(const Listener& listener, std::optional<DocumentSnapshot> document,
                             std::optional<QuerySnapshot> query, std::exception_ptr error,
                             bool neither) const {
    // Copies what the callback needs instead of referring to the listener, which may be gone from
    // the map by the time the work runs.
    answer([active = listener.active, documentCallback = listener.documentCallback,
            queryCallback = listener.queryCallback, document = std::move(document),
            query = std::move(query), error, neither] {
        // Tested when the work runs, not when it is queued, so a result still waiting is dropped
        // once the listener has been removed. A callback that has already started is not stopped.
        if (!active->load()) return;
        if (documentCallback) {
            if (error || neither) return documentCallback(std::nullopt, error);
            return documentCallback(document, nullptr);
        }
        if (!queryCallback) return;
        if (error || neither) return queryCallback(std::nullopt, error);
        queryCallback(query, nullptr);
    });
}

// The first result is delivered whatever it holds and is remembered in lastResult for later
// comparison. If it cannot be computed, the listener gets the error and is not registered.
ListenerRegistration FirestoreStore::addListener(Listener listener) {
    listener.active = Foundation::makeShared<std::atomic<bool>>(true);
    std::optional<DocumentSnapshot> document;
    std::optional<QuerySnapshot> query;
    std::exception_ptr error;
    std::uint64_t id = 0;
    {
        // Reading and registering share one lock, so no write by apply can fall between them. If a
        // write finished just before, its notification finds the text equal to lastResult and does
        // not deliver it twice.
        std::lock_guard lock(mutex);
        try {
            current(listener, document, query, listener.lastResult);
        } catch (const FirestoreError&) {
            error = std::current_exception();
        }
        id = nextListener_++;
        if (!error) listeners_[id] = listener;
    }
    deliver(listener, std::move(document), std::move(query), error, false);
    // The registration holds the store weakly and so does not keep it alive. Removal clears the
    // flag first, which silences results already queued even if the store is gone; erasing an id
    // that was not registered has no effect.
    std::weak_ptr<FirestoreStore> weak = shared_from_this();
    return ListenerRegistration([weak, id, active = listener.active] {
        active->store(false);
        const auto store = weak.lock();
        if (!store) return;
        std::lock_guard lock(store->mutex);
        store->listeners_.erase(id);
    });
}

std::size_t FirestoreStore::listenerCount() const {
    std::lock_guard lock(mutex);
    return listeners_.size();
}

// Works in two passes: results are computed and collected under the lock, then handed to deliver
// after its release, because answer takes the same mutex.
void FirestoreStore::notifyChanged(const std::vector<std::string>& paths) {
    struct Delivery {
        Listener listener;
        std::optional<DocumentSnapshot> document;
        std::optional<QuerySnapshot> query;
        std::exception_ptr error;
    };
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(mutex);
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            auto& listener = it->second;
            // A query is affected by documents directly in its collection: a write to
            // "rooms/a/items/1" reaches a listener on "rooms/a/items" but not one on "rooms".
            const bool affected = std::any_of(paths.begin(), paths.end(), [&](const auto& path) {
                return listener.isQuery ? parentPath(path) == listener.path : path == listener.path;
            });
            if (!affected) {
                ++it;
                continue;
            }
            // The listener is copied, since the entry may be erased below or by a removal before
            // the delivery is sent.
            Delivery delivery{listener, std::nullopt, std::nullopt, nullptr};
            std::string text;
            try {
                current(listener, delivery.document, delivery.query, text);
            } catch (const FirestoreError&) {
                delivery.error = std::current_exception();
            }
            if (delivery.error) {
                deliveries.push_back(std::move(delivery));
                it = listeners_.erase(it); // an error is a listener's last callback
                continue;
            }
            // A write can leave a result as it was, such as one to a document beyond a query's
            // limit; no callback is queued then.
            if (text != listener.lastResult) {
                listener.lastResult = text;
                deliveries.push_back(std::move(delivery));
            }
            ++it;
        }
    }
    for (auto& delivery : deliveries)
        deliver(delivery.listener, std::move(delivery.document), std::move(delivery.query),
                delivery.error, false);
}

// Sends made-up events to the listeners on exactly this path, queries if it is a collection path
// and document listeners otherwise. A metadata event repeats the present result to those that
// asked for such changes; the other kinds carry no document or query.
void FirestoreStore::simulate(const std::string& path, Simulated what, std::exception_ptr error) {
    const bool collection = isPath(path, true);
    std::vector<std::pair<Listener,
                          std::pair<std::optional<DocumentSnapshot>, std::optional<QuerySnapshot>>>>
        deliveries;
    {
        std::lock_guard lock(mutex);
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            const auto& listener = it->second;
            if (listener.isQuery != collection || listener.path != path ||
                (what == Simulated::metadata && !listener.includeMetadataChanges)) {
                ++it;
                continue;
            }
            std::optional<DocumentSnapshot> document;
            std::optional<QuerySnapshot> query;
            if (what == Simulated::metadata) {
                std::string text;
                current(listener, document, query, text);
                if (document) document->metadataChange_ = true;
            }
            deliveries.push_back({listener, {std::move(document), std::move(query)}});
            // An error ends the listener, as a real one does in notifyChanged; the others stay
            // registered. lastResult is left alone, so the next write is still compared with the
            // last real result.
            it = what == Simulated::error ? listeners_.erase(it) : std::next(it);
        }
    }
    for (auto& [listener, result] : deliveries)
        deliver(listener, std::move(result.first), std::move(result.second), error,
                what == Simulated::neither);
}

} // namespace Backend::detail
