#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include <random>

std::int64_t UserStorageObject::randomAvatarIndex() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(1, 11)(generator);
}

const ObjectStore::ObjectType<UserStorageObject>& UserStorageObject::objectType() {
    using T = UserStorageObject;
    // Immutable once built and shared by every thread; built on first use. The "token" column
    // maps to legacyToken: the in-memory token never reaches the file.
    static const auto type =
        ObjectStore::ObjectType<T>::Builder("UserStorageObject")
            .property("id", &T::id)
            .property("date", &T::date)
            .indexed()
            .property("userId", &T::userId)
            .property("email", &T::email)
            .property("token", &T::legacyToken)
            .property("unitSystem", &T::unitSystem)
            .defaultValue(-1)
            .property("gender", &T::gender)
            .property("age", &T::age)
            .property("race", &T::race)
            .property("weight", &T::weight)
            .property("height", &T::height)
            .property("totalCholesterol", &T::totalCholesterol)
            .defaultValue(-1)
            .property("hdlc", &T::hdlc)
            .defaultValue(-1)
            .property("systolicBP", &T::systolicBP)
            .defaultValue(-1)
            .property("isTreatedForHypertension", &T::isTreatedForHypertension)
            .defaultValue(-1)
            .property("smokerStatus", &T::smokerStatus)
            .defaultValue(-1)
            .property("isDiabetes", &T::isDiabetes)
            .defaultValue(-1)
            .property("avatarIndex", &T::avatarIndex)
            .defaultValue(1)
            .property("reportedListPostIDs", &T::reportedListPostIDs)
            .property("reportedPathListCommentIDs", &T::reportedPathListCommentIDs)
            .property("likedListPostIDs", &T::likedListPostIDs)
            .property("likedListCommentIDs", &T::likedListCommentIDs)
            .property("answeredListVoteIDs", &T::answeredListVoteIDs)
            .property("symptoms", &T::symptoms)
            .primaryKey("id")
            .build();
    return type;
}
