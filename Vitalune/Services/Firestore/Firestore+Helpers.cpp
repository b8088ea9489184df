/*
 * Resolves a collection value to a reference in a given database, and adds documents to a
 * collection as a stream. A value holds either one of the fixed top-level names or the ids of a
 * nested collection, and the reference is built only when collection() is called. Bad ids
 * therefore surface there and not in the factories.
 */
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Firestore/CollectionReference+Rx.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

// Inherits the call operator of each lambda given to it, so std::visit selects one by the type the
// variant holds. A new alternative in Case without a matching lambda does not compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

const char* plainPath(DocumentCollectionPath::Plain plain) {
    using Plain = DocumentCollectionPath::Plain;
    switch (plain) {
    case Plain::courses:
        return "courses";
    case Plain::community:
        return "community";
    case Plain::votes:
        return "votes";
    case Plain::healthCards:
        return "health_cards";
    case Plain::healthQuestions:
        return "health_questions";
    case Plain::reports:
        return "reports";
    }
    return "";
}

} // namespace

// These constants are set up during static initialisation, so a static initialiser in another
// source file cannot count on them being ready.
const DocumentCollectionPath DocumentCollectionPath::courses{Plain::courses};
const DocumentCollectionPath DocumentCollectionPath::community{Plain::community};
const DocumentCollectionPath DocumentCollectionPath::votes{Plain::votes};
const DocumentCollectionPath DocumentCollectionPath::healthCards{Plain::healthCards};
const DocumentCollectionPath DocumentCollectionPath::healthQuestions{Plain::healthQuestions};
const DocumentCollectionPath DocumentCollectionPath::reports{Plain::reports};

DocumentCollectionPath DocumentCollectionPath::comments(std::string postId) {
    return DocumentCollectionPath(Comments{std::move(postId)});
}

DocumentCollectionPath DocumentCollectionPath::externalReplies(std::string postId,
                                                               std::string commentId) {
    return DocumentCollectionPath(ExternalReplies{std::move(postId), std::move(commentId)});
}

Backend::CollectionReference
DocumentCollectionPath::collection(const Backend::Firestore& db) const {
    return std::visit(
        Overloaded{[&](Plain plain) { return db.collection(plainPath(plain)); },
                   // Walked rather than composed as "community/<id>/comments", which names the
                   // same collection but would let an id with "/" in it name another one.
                   [&](const Comments& c) {
                       return db.collection("community").document(c.postId).collection("comments");
                   },
                   [&](const ExternalReplies& c) {
                       // For post "p1" and comment "c1" the walk is community, p1, comments, c1,
                       // external_replies, with each id passed as one document name.
                       return db.collection("community")
                           .document(c.postId)
                           .collection("comments")
                           .document(c.commentId)
                           .collection("external_replies");
                   }},
        case_);
}

Rx::Observable<Backend::DocumentReference>
ReactiveCollectionReference::addDocument(const nlohmann::json& data) const {
    return Rx::Observable<Backend::DocumentReference>::create(
        [base = base_, data](const Rx::AnyObserver<Backend::DocumentReference>& observer) {
            // addDocument returns the new reference while its completion reports only an error.
            // The shared holder brings the two together, so the reference is emitted only once the
            // write has succeeded.
            auto holder = Foundation::makeShared<std::optional<Backend::DocumentReference>>();
            *holder = base.addDocument(data, [observer, holder](std::exception_ptr error) {
                if (error) {
                    observer.onError(error);
                    return;
                }
                // The holder is still empty if the completion runs before addDocument has
                // returned; the stream then completes without an element.
                if (*holder) observer.onNext(**holder);
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}
