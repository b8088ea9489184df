/*
 * Decides whether a user's write may go ahead, by matching the document's collection against a
 * table of patterns and asking the predicates found there until one accepts. standard() fills the
 * table with the predicates defined above it, and allows() reads it, with the read-only entries
 * first. The predicates share state only through the request's recorded and record callbacks.
 * newCommentRule raises a "written:" count that commentCountRule later spends, so a comment has to
 * be written before it can be counted. Each predicate records only once its checks have passed,
 * because a refusal must leave no trace.
 */
#include "Backend/FirestoreRules.hpp"

#include "Foundation/Shared.hpp"

#include <algorithm>
#include <variant>

namespace Backend {
namespace {

// Whether the collection of the document at `documentPath` is the one `pattern` names.
bool inCollection(const std::string& pattern, const std::string& documentPath) {
    // Everything before the last slash is the collection: "community/p1/comments/c1" gives
    // "community/p1/comments". A path without a slash names no document in a collection and
    // matches nothing.
    const auto slash = documentPath.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string_view collection(documentPath.data(), slash);
    std::size_t p = 0;
    std::size_t c = 0;
    while (true) {
        // find gives npos on the last segment; clamping it to the size lets that segment be cut
        // and compared like the others, and makes the end test below work.
        const auto patternEnd = std::min(pattern.find('/', p), pattern.size());
        const auto collectionEnd = std::min(collection.find('/', c), collection.size());
        const std::string_view want(pattern.data() + p, patternEnd - p);
        if (want != "*" && want != collection.substr(c, collectionEnd - c)) return false;
        const bool patternDone = patternEnd == pattern.size();
        const bool collectionDone = collectionEnd == collection.size();
        if (patternDone || collectionDone) return patternDone && collectionDone;
        p = patternEnd + 1;
        c = collectionEnd + 1;
    }
}

using Kind = FieldValue::Kind;

// The parent document of the document at `path` ("community/p1" for
// "community/p1/comments/c1").
std::string parentDocument(const std::string& path) {
    // Cuts two segments off the end, so the path needs at least four to yield a document:
    // "votes/v1" would give "votes", a collection.
    const auto collection = path.substr(0, path.rfind('/'));
    return collection.substr(0, collection.rfind('/'));
}

// Whether `value` is the atomic increment by exactly `delta`.
bool isIncrementBy(const FieldValue& value, double delta) {
    if (value.kind() != Kind::increment) return false;
    // The operand is a variant of numeric types, so it is compared as a double: a whole 1 and a
    // 1.0 both match a delta of 1.
    return std::visit([delta](auto operand) { return static_cast<double>(operand) == delta; },
                      value.asIncrement().operand);
}

// Whether the write merges exactly one field, `field`, as the increment by `delta`.
bool mergesOnlyIncrement(const FirestoreWriteRequest& request, const std::string& field,
                         double delta) {
    // The size test keeps other fields from riding along with a permitted increment.
    if (request.kind != FirestoreWriteRequest::Kind::merge || request.sent.size() != 1)
        return false;
    const auto found = request.sent.find(field);
    return found != request.sent.end() && isIncrementBy(found->second, delta);
}

// A like (+1) or the taking back of this user's like (-1) of an existing post or comment; one
// like per user and document, recorded beside it.
bool likeRule(const FirestoreWriteRequest& request) {
    if (!request.before) return false;
    // The record under this key is 1 while the user's like stands and 0 otherwise. From 0, +1 is
    // accepted and stores 1, a second +1 is refused, and -1 stores 0 again, so one user never
    // shifts the total by more than one.
    const auto key = "like:" + request.path;
    if (mergesOnlyIncrement(request, "likes_count", 1.0)) {
        if (request.recorded(key) != 0) return false;
        request.record(key, 1);
        return true;
    }
    if (mergesOnlyIncrement(request, "likes_count", -1.0)) {
        if (request.recorded(key) != 1) return false;
        request.record(key, 0);
        return true;
    }
    return false;
}

bool isZero(const FieldValue& value) {
    return value.isNumber() && value.asDouble() == 0;
}

// A new comment of exactly the app's shape under an existing post, at the path of its "id";
// the writer's count of comments under the post goes up.
bool newCommentRule(const FirestoreWriteRequest& request) {
    // Requiring that no document exists keeps a merge from altering a comment already there.
    if (request.kind != FirestoreWriteRequest::Kind::merge || request.before) return false;
    const auto post = parentDocument(request.path);
    if (!request.document(post)) return false;
    const auto& sent = request.sent;
    // Together with the eight lookups below, which must all succeed, an exact size of eight rules
    // out any extra field.
    if (sent.size() != 8) return false;
    const auto field = [&](const char* name) -> const FieldValue* {
        const auto found = sent.find(name);
        return found == sent.end() ? nullptr : &found->second;
    };
    const auto* id = field("id");
    const auto* body = field("body");
    const auto* likes = field("likes_count");
    const auto* replies = field("replies_count");
    const auto* created = field("creationTimeIntervalSince1970");
    const auto* internalReplies = field("internal_replies");
    const auto* replyLikes = field("replies_likes_count_array");
    const auto* avatar = field("avatar_index");
    // Each pointer is tested before it is dereferenced, so the order within each pair of
    // conditions matters. The last path segment must equal "id", which ties the field to the
    // document's own name.
    const bool shaped =
        id && id->kind() == Kind::text &&
        request.path.substr(request.path.rfind('/') + 1) == id->asText() && body &&
        body->kind() == Kind::text && !body->asText().empty() && likes && isZero(*likes) &&
        replies && isZero(*replies) && created && created->isNumber() && internalReplies &&
        internalReplies->kind() == Kind::array && internalReplies->asArray().empty() &&
        replyLikes && replyLikes->kind() == Kind::map && replyLikes->asMap().empty() && avatar &&
        avatar->wholeNumber().has_value();
    if (!shaped) return false;
    // The count is kept under the post's path, not the comment's, because commentCountRule sees
    // only the post.
    request.record("written:" + post, request.recorded("written:" + post) + 1);
    return true;
}

// "comments_count" +1 on an existing post, only while the writer has written more comments
// under it than it has counted.
bool commentCountRule(const FirestoreWriteRequest& request) {
    if (!request.before || !mergesOnlyIncrement(request, "comments_count", 1.0)) return false;
    const auto counted = request.recorded("counted:" + request.path);
    // With two comments written and one counted, the increment passes and the count becomes two;
    // the next one is refused until another comment is written.
    if (request.recorded("written:" + request.path) <= counted) return false;
    request.record("counted:" + request.path, counted + 1);
    return true;
}

// One answer per user and poll: "results_array" {<answer id>: +1} for an answer the poll has.
bool answerRule(const FirestoreWriteRequest& request) {
    if (!request.before || request.kind != FirestoreWriteRequest::Kind::merge ||
        request.sent.size() != 1)
        return false;
    const auto results = request.sent.find("results_array");
    if (results == request.sent.end() || results->second.kind() != Kind::map ||
        results->second.asMap().size() != 1)
        return false;
    // The single entry's key is the chosen answer's id and its value the increment, so one write
    // can't vote for two answers.
    const auto& answerEntry = *results->second.asMap().begin();
    const auto& answerID = answerEntry.first;
    if (!isIncrementBy(answerEntry.second, 1.0)) return false;
    const auto answers = request.before->find("answers");
    if (answers == request.before->end() || answers->second.kind() != Kind::array) return false;
    const auto& list = answers->second.asArray();
    // The id is looked up in the poll as stored before the write; list items that are not maps or
    // lack a text id are passed over.
    const bool known = std::any_of(list.begin(), list.end(), [&](const FieldValue& answer) {
        if (answer.kind() != Kind::map) return false;
        const auto id = answer.asMap().find("id");
        return id != answer.asMap().end() && id->second.kind() == Kind::text &&
               id->second.asText() == answerID;
    });
    // The key names the poll and not the answer, so a vote for a different answer is refused too.
    // Nothing resets it, so a vote is final.
    const auto key = "answer:" + request.path;
    if (!known || request.recorded(key) != 0) return false;
    request.record(key, 1);
    return true;
}

} // namespace

std::shared_ptr<const FirestoreRules> FirestoreRules::standard() {
    auto rules = Foundation::makeShared<FirestoreRules>();
    rules->makeReadOnly("courses");
    rules->allow("community", [](const FirestoreWriteRequest& request) {
        return likeRule(request) || commentCountRule(request);
    });
    // At most one of these two can accept a given write: likeRule needs an existing document and
    // newCommentRule needs none.
    rules->allow("community/*/comments", [](const FirestoreWriteRequest& request) {
        return likeRule(request) || newCommentRule(request);
    });
    rules->allow("votes", answerRule);
    return rules;
}

// An empty rule passed here would make the collections read-only, since allows() recognises
// read-only entries by their missing rule.
FirestoreRules& FirestoreRules::allow(std::string collectionPattern, Rule rule) {
    entries_.push_back({std::move(collectionPattern), std::move(rule)});
    return *this;
}

FirestoreRules& FirestoreRules::makeReadOnly(std::string collectionPattern) {
    entries_.push_back({std::move(collectionPattern), {}});
    return *this;
}

bool FirestoreRules::allows(const FirestoreWriteRequest& request) const {
    if (request.userID.empty()) return false;
    const auto applies = [&](const Entry& entry) {
        return inCollection(entry.pattern, request.path);
    };
    // Read-only entries are searched before any rule runs, so they win whatever the order of
    // registration, and no rule records anything for a write they refuse.
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const Entry& entry) { return !entry.rule && applies(entry); }))
        return false;
    // The search stops at the first rule that accepts, so later ones don't record for the same
    // write. A collection that matches no entry is refused.
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.rule && applies(entry) && entry.rule(request);
    });
}

} // namespace Backend
