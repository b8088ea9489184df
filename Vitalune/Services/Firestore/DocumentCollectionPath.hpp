#pragma once
// The collections of the hosted document database that the app reads and writes. A plain value.

#include "Backend/Firestore.hpp"

#include <string>
#include <variant>

class DocumentCollectionPath {
public:
    struct Comments {
        std::string postId;
    };
    struct ExternalReplies {
        std::string postId;
        std::string commentId;
    };
    enum class Plain { courses, community, votes, healthCards, healthQuestions, reports };

    [[nodiscard]] static DocumentCollectionPath comments(std::string postId);
    [[nodiscard]] static DocumentCollectionPath externalReplies(std::string postId,
                                                                std::string commentId);
    static const DocumentCollectionPath courses;
    static const DocumentCollectionPath community;
    static const DocumentCollectionPath votes;
    static const DocumentCollectionPath healthCards;
    static const DocumentCollectionPath healthQuestions;
    static const DocumentCollectionPath reports;

    // The collection in `db`: "courses", "community", "votes", "health_cards",
    // "health_questions", "reports"; "community/<postId>/comments"; and the "external_replies" of
    // comment <commentId> of post <postId>. Throws Backend::FirestoreError when an id is not one
    // path segment, so that an id can never name another collection.
    [[nodiscard]] Backend::CollectionReference collection(const Backend::Firestore& db) const;

private:
    using Case = std::variant<Plain, Comments, ExternalReplies>;
    explicit DocumentCollectionPath(Case value) : case_(std::move(value)) {}

    Case case_;
};
