/*
 * Converts the profile between its stored form, where unset numbers are negative codes or an age
 * below 1, and VitaluneUser, where unset means an absent optional. Loading turns codes into
 * optionals through the small helpers below. Saving goes through overlay, which starts from the
 * stored object and replaces only what the profile supplies, apart from the account identity. The
 * two directions must agree on every code: a value that loads as absent is then left as it was by
 * the next save.
 */
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "Vitalune/Models/SymptomElement.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <random>

std::int64_t UserStorageObject::randomAvatarIndex() {
    // One generator per thread, seeded on that thread's first call, so no lock is needed.
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(1, 11)(generator);
}

// Each defaultValue applies to the property before it. The -1 defaults repeat the struct's own
// initialisers, so a defaulted column loads as unset. avatarIndex differs: its column default is
// the fixed 1, while a newly constructed object draws a random index.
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

namespace {
// Empty text counts as absent, so storing "" is how a weight or height is cleared.
std::optional<std::string> presentText(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}
// Zero is a real value here: 0 gives 0, and -1 gives none.
std::optional<std::int64_t> setCode(std::int64_t code) {
    if (code < 0) return std::nullopt;
    return code;
}
// Three outcomes from one integer: -1 gives none, 1 gives true, and 0 or any other positive code
// gives false.
std::optional<bool> booleanCode(std::int64_t code) {
    if (code < 0) return std::nullopt;
    return code == 1;
}
} // namespace

VitaluneUser::VitaluneUser(const UserStorageObject& object)
    : id(object.id), userId(object.userId), email(object.email), token(object.token),
      unitSystem(unitSystemFromRawValue(object.unitSystem)), avatarIndex(object.avatarIndex),
      reportedListPostIDs(object.reportedListPostIDs),
      reportedPathListCommentIDs(object.reportedPathListCommentIDs),
      likedListPostIDs(object.likedListPostIDs), likedListCommentIDs(object.likedListCommentIDs),
      answeredListVoteIDs(object.answeredListVoteIDs) {
    // A stored key outside the symptom vocabulary (an older or damaged record) is left out.
    symptoms = knownSymptomRawValues(object.symptoms);
    // Exact matches only; any other text, or none, sets nothing.
    if (object.gender == "female") gender = Gender::female;
    if (object.gender == "male") gender = Gender::male;
    if (object.age >= 1) age = object.age;
    if (object.race) race = raceFromRawValue(*object.race);
    weight = presentText(object.weight);
    height = presentText(object.height);
    ClinicData clinic;
    clinic.totalCholesterol = setCode(object.totalCholesterol);
    clinic.hdlc = setCode(object.hdlc);
    clinic.systolicBP = setCode(object.systolicBP);
    clinic.isTreatedForHypertension = booleanCode(object.isTreatedForHypertension);
    // The range is checked on the 64-bit value before the cast. With a 32-bit int, 4294967297
    // would otherwise narrow to 1 and pass for a valid status.
    if (object.smokerStatus >= 0 && object.smokerStatus <= 2)
        clinic.smokerStatus = smokerStatusFromRawValue(static_cast<int>(object.smokerStatus));
    clinic.isDiabetes = booleanCode(object.isDiabetes);
    // Assigned even when every answer in it is unset, so a present clinicData does not mean that
    // anything was answered.
    clinicData = clinic;
}

UserStorageObject UserStorageObject::overlay(const UserStorageObject& old,
                                             const VitaluneUser& user) {
    // Copying keeps the old id, which is the primary key, so adding the result updates the stored
    // profile rather than creating a second one.
    UserStorageObject object = old;
    object.date = Foundation::Date::now();
    // Dropped by default; UserService::save puts it back while the same token is still waiting to
    // be moved.
    object.legacyToken.reset();
    // These three are copied even when absent. Signing out relies on it: it resets them and saves,
    // and a copy made only when present would keep the old account.
    object.userId = user.userId;
    object.email = user.email;
    object.token = user.token;
    if (user.unitSystem) object.unitSystem = static_cast<std::int64_t>(*user.unitSystem);
    if (user.gender) object.gender = *user.gender == Gender::female ? "female" : "male";
    // An age of 0 is written like any other and loads back as unset.
    if (user.age) object.age = *user.age;
    if (user.race) object.race = std::string(rawValue(*user.race));
    if (user.weight) object.weight = user.weight;
    if (user.height) object.height = user.height;
    if (user.clinicData) {
        const auto& clinic = *user.clinicData;
        if (clinic.totalCholesterol) object.totalCholesterol = *clinic.totalCholesterol;
        if (clinic.hdlc) object.hdlc = *clinic.hdlc;
        if (clinic.systolicBP) object.systolicBP = *clinic.systolicBP;
        // Each answer is tested on its own, so a partly filled clinicData leaves the other stored
        // answers alone.
        if (clinic.isTreatedForHypertension)
            object.isTreatedForHypertension = *clinic.isTreatedForHypertension ? 1 : 0;
        if (clinic.smokerStatus)
            object.smokerStatus = static_cast<std::int64_t>(*clinic.smokerStatus);
        if (clinic.isDiabetes) object.isDiabetes = *clinic.isDiabetes ? 1 : 0;
    }
    // Replaces, never merges: with "a" and "b" stored, an absent list keeps both, an empty one
    // leaves none, and a list of "c" leaves only "c".
    const auto replace = [](std::vector<std::string>& stored,
                            const std::optional<std::vector<std::string>>& given) {
        if (given) stored = *given;
    };
    replace(object.reportedListPostIDs, user.reportedListPostIDs);
    replace(object.reportedPathListCommentIDs, user.reportedPathListCommentIDs);
    replace(object.likedListPostIDs, user.likedListPostIDs);
    replace(object.likedListCommentIDs, user.likedListCommentIDs);
    replace(object.answeredListVoteIDs, user.answeredListVoteIDs);
    replace(object.symptoms, user.symptoms);
    // On a first save without an index, the random one drawn when the object was constructed is
    // kept and stored.
    if (user.avatarIndex) object.avatarIndex = *user.avatarIndex;
    return object;
}
