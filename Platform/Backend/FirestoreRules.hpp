#pragma once
// Who may write what to the document database. Every write of an app's client (set, merge,
// update, delete; alone, in a batch or in a transaction) is checked here against the signed-in
// user before anything changes; a write that no rule allows fails with FirestoreError
// (permissionDenied) and its whole batch or transaction changes nothing. Reads stay open.
// Seeding and inspection by tests bypass the rules. An immutable value once built; the database
// holds it behind a shared pointer and reads it from any thread.
//
// A rule belongs to the documents directly inside the collections its pattern names: segments
// separated by "/", where "*" stands for any one segment ("community/*/comments"). A write is
// allowed when a user is signed in, its collection is not read-only, and one rule of its
// collection says yes.

#include "Backend/FirestoreValue.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

struct FirestoreWriteRequest {
    enum class Kind { set, merge, update, remove };

    Kind kind = Kind::set;
    // The signed-in user's id; a write without one is always refused.
    std::string userID;
    // The document written.
    std::string path;
    // The fields as sent (empty for a delete).
    FieldMap sent;
    // The document as this write finds it and as it leaves it (absent: no document), after the
    // earlier writes of the same batch or transaction.
    std::optional<FieldMap> before;
    std::optional<FieldMap> after;
    // Any document as the same batch or transaction has it so far (absent: no document).
    std::function<std::optional<FieldMap>(const std::string& path)> document;
    // What the rules keep for the signed-in user beside the documents (a like recorded on a
    // post, a count of comments written): a whole number under a key of the rules' choosing, 0
    // when none is kept. A record set by an allowed write is kept with it, in the same
    // transaction; the records of a refused write, batch or transaction are dropped with it. A
    // rule that says no records nothing.
    std::function<std::int64_t(const std::string& key)> recorded;
    std::function<void(const std::string& key, std::int64_t value)> record;
};

class FirestoreRules {
public:
    using Rule = std::function<bool(const FirestoreWriteRequest& request)>;

    // The rules of the app's configuration. "courses" is read-only. In "community" and its
    // "comments", a user may like an existing post or comment once ("likes_count" +1) and take
    // that like back (-1); write a new comment of exactly the app's shape (the eight fields, an
    // empty reply list and map, no likes, a non-empty body, the document named by its "id")
    // under an existing post; and raise the post's "comments_count" by 1 for each comment of its
    // own not yet counted. In "votes", a user may answer an existing poll once
    // ("results_array" {<one of its answers' ids>: +1}). Every write is a merge; nothing else is
    // written. What each user did is recorded beside the documents.
    [[nodiscard]] static std::shared_ptr<const FirestoreRules> standard();

    // Allows the writes `rule` says yes to, in the collections `collectionPattern` names.
    FirestoreRules& allow(std::string collectionPattern, Rule rule);
    // Refuses every write in the collections `collectionPattern` names, whatever rule allows it.
    FirestoreRules& makeReadOnly(std::string collectionPattern);

    [[nodiscard]] bool allows(const FirestoreWriteRequest& request) const;

private:
    struct Entry {
        std::string pattern;
        Rule rule; // empty: read-only
    };
    std::vector<Entry> entries_;
};

} // namespace Backend
