/*
 * Sends Firestore merge writes for its callers and turns exceptions thrown by them into a log
 * line, next to two small helpers for the stored profile.
 */
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityWrites.hpp"

#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"

#include <algorithm>
#include <exception>

namespace CommunityWrites {

void merge(const Backend::Firestore& db, const DocumentCollectionPath& collection,
           const std::string& documentID, const Backend::FieldMap& fields) {
    try {
        // The `true` asks for a merge: fields of the document that `fields` does not name keep
        // their values, where a plain set would replace the document.
        collection.collection(db).document(documentID).setFields(fields, true);
    } catch (const std::exception& error) {
        Foundation::print(std::string("[Community] Not written: ") + error.what());
    }
}

std::optional<VitaluneUser> storedUser(const UserService& userService) {
    const auto stored = userService.storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

bool contains(const VitaluneUser::TextList& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace CommunityWrites
