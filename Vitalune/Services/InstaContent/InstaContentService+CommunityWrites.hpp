#pragma once
// Internal to the community and vote services: their one way of writing (a merge write sent
// without waiting, a bad document id logged instead of written) and the profile reads they share.

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"

#include "Backend/Firestore.hpp"

#include <optional>
#include <string>

class UserService;

namespace CommunityWrites {

// Merges `fields` into the document `documentID` of `collection`, without a completion. An id
// (or a collection) that is not one path segment writes nothing and logs one line
// "[Community] Not written: <reason>".
void merge(const Backend::Firestore& db, const DocumentCollectionPath& collection,
           const std::string& documentID, const Backend::FieldMap& fields);

// The stored profile, or none.
[[nodiscard]] std::optional<VitaluneUser> storedUser(const UserService& userService);

[[nodiscard]] bool contains(const VitaluneUser::TextList& list, const std::string& id);

} // namespace CommunityWrites
