#include "Vitalune/Services/User/UserService.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/NumberList.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Rx/Rx.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Keychain.hpp"

namespace {

constexpr const char* logPrefix = "[UserService] ";

std::optional<std::string> readToken(const std::string& key) {
    try {
        return Foundation::Keychain::shared()->get(key);
    } catch (const std::exception& error) {
        Foundation::print(std::string(logPrefix) +
                          "reading the account token failed: " + error.what());
        return std::nullopt;
    }
}

// Writes (or removes) the entry; false when the secure store could not be changed.
bool writeToken(const std::string& key, const std::optional<std::string>& token) {
    try {
        const auto keychain = Foundation::Keychain::shared();
        const auto current = keychain->get(key);
        if (current == token) return true;
        if (token)
            keychain->set(*token, key);
        else
            keychain->remove(key);
        return true;
    } catch (const std::exception& error) {
        Foundation::print(std::string(logPrefix) +
                          "storing the account token failed: " + error.what());
        return false;
    }
}

} // namespace

UserService::UserService(RegisteredUserSink setRegisteredUser)
    : setRegisteredUser_(std::move(setRegisteredUser)) {}

std::string UserService::tokenKey(const std::string& profileId) {
    return "VitaluneUser.token." + profileId;
}

void UserService::setRegisteredUser(bool registered) const {
    if (setRegisteredUser_) setRegisteredUser_(registered);
}

std::optional<UserStorageObject> UserService::storedUserObject() const {
    const auto& type = UserStorageObject::objectType();
    const auto database = storageService.open(StorageService::Kind::user);
    const auto record = database->first(type.query());
    if (!record) return std::nullopt;
    auto object = type.fromRecord(*record);
    const auto key = tokenKey(object.id);

    if (object.legacyToken) {
        // Moves a plain token into the secure store: the file is cleared only once the entry is
        // known to hold it, so a failure on the way never loses the token.
        const auto legacy = *object.legacyToken;
        const bool moved = legacy.empty() || (writeToken(key, legacy) && readToken(key) == legacy);
        if (!moved) {
            // The column keeps it: a save leaves it there until the secure store can take it.
            object.token = legacy;
            return object;
        }
        const auto failure =
            StorageService::performWrite(database, [&](ObjectStore::Transaction& transaction) {
                transaction.update(
                    type.query().where("id", ObjectStore::Comparison::equal, object.id), "token",
                    ObjectStore::Value());
            });
        (void)failure; // logged; the next read tries again
        object.legacyToken.reset();
    }
    object.token = readToken(key);
    return object;
}

bool UserService::save(const VitaluneUser& user) {
    const auto old = storedUserObject().value_or(UserStorageObject());
    auto object = UserStorageObject::overlay(old, user);
    // A plain token that could not be moved yet stays in its column while it is the token.
    if (old.legacyToken && object.token == old.legacyToken) object.legacyToken = old.legacyToken;
    const auto key = tokenKey(object.id);
    // A changed token goes into the secure store before the profile that carries it, and comes
    // out again when the profile cannot be stored: a saved profile always has its token.
    const bool tokenChanged = object.token != old.token;
    if (tokenChanged && !writeToken(key, object.token)) {
        Foundation::print(std::string(logPrefix) +
                          "saving the profile failed: the account token could not be stored");
        return false;
    }
    const auto& type = UserStorageObject::objectType();
    const auto database = storageService.open(StorageService::Kind::user);
    const auto record = type.toRecord(object);
    if (StorageService::performWrite(
            database, [&](ObjectStore::Transaction& transaction) { transaction.add(record); })) {
        Foundation::print(std::string(logPrefix) + "saving the profile failed");
        if (tokenChanged) writeToken(key, old.token);
        return false;
    }
    const auto stored = storedUserObject();
    user_.onNext(VitaluneUser(stored.value_or(object)));
    return true;
}

void UserService::updateSymptoms(const std::vector<std::string>& symptoms) {
    const auto stored = storedUserObject();
    if (!stored) return;
    VitaluneUser user(*stored);
    user.symptoms = symptoms;
    (void)save(user); // a failed save is logged and leaves the published profile
}

void UserService::storeSignedInUser(const AuthProfileResponse& response) {
    const auto stored = storedUserObject();
    VitaluneUser user = stored ? VitaluneUser(*stored) : VitaluneUser();
    setRegisteredUser(true);
    const auto& data = response.data;
    user.userId = data.id;
    user.email = data.email;
    user.token = response.token;
    if (data.gender == "female") user.gender = Gender::female;
    if (data.gender == "male") user.gender = Gender::male;
    if (data.age) user.age = data.age;
    if (data.race)
        if (const auto race = raceFromRawValue(*data.race)) user.race = race;
    if (data.weight) user.weight = ObjectStore::numberText(*data.weight);
    if (data.height) user.height = ObjectStore::numberText(*data.height);
    if (data.symptoms) user.symptoms = data.symptoms;
    (void)save(user); // a failed save is logged and leaves the published profile
}

void UserService::signOut() {
    const auto stored = storedUserObject();
    if (!stored) return;
    VitaluneUser user(*stored);
    setRegisteredUser(false);
    user.userId.reset();
    user.email.reset();
    user.token.reset();
    (void)save(user); // a failed save is logged and leaves the published profile
}

void UserService::loadOrCreateUser() {
    if (const auto stored = storedUserObject()) {
        user_.onNext(VitaluneUser(*stored));
        return;
    }
    (void)save(VitaluneUser()); // a failed save is logged; the next launch tries again
}

#if RX_STREAMS_COMPILED_ONCE
template class Rx::Observable<VitaluneUser>;
#endif
