#pragma once
// Owns the user's profile on the device: reads the one stored UserStorageObject, replaces it when
// the profile changes, and publishes the current profile on a replaying stream. Made once by the
// service container; every operation runs synchronously on the calling thread (mostly main) and
// opens the user store anew. Subscribers receive the profile on the thread that published it.
//
// The bearer token lives in the secure credential store, in one entry per profile id; it is written
// or removed only after the profile's commit, and is never written to the store file or logged.

#include "Vitalune/Models/User/AuthProfileResponse.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"

#include "Rx/Observable.hpp"
#include "Rx/ReplaySubject.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UserService {
public:
    // Receives the analytics user property "registeredUser" (the analytics service's
    // setUserProperty in the app).
    using RegisteredUserSink = std::function<void(bool registeredUser)>;

    explicit UserService(RegisteredUserSink setRegisteredUser = {});
    UserService(const UserService&) = delete;
    UserService& operator=(const UserService&) = delete;

    // The latest published profile first, then every later one. Empty until the first load or save.
    [[nodiscard]] Rx::Observable<VitaluneUser> user() const { return user_; }

    // The first stored profile object, its token read from the secure store, or nothing. A token an
    // earlier version left in the file is moved to the secure store (and then cleared from the
    // file) on the way; while the secure store fails, it stays in the file and in `legacyToken`.
    [[nodiscard]] std::optional<UserStorageObject> storedUserObject() const;

    // Lays `user` over the stored profile (or a new default one) and writes the result in one
    // insert-or-update transaction under the stored id, then publishes the profile read back. On a
    // failed write, of the profile or of a changed token into the secure store, the stored profile,
    // the token and the stream stay as they were, the failure is logged and false is returned.
    [[nodiscard]] bool save(const VitaluneUser& user);
    // Replaces the stored profile's symptoms; nothing when no profile is stored.
    void updateSymptoms(const std::vector<std::string>& symptoms);
    // Takes over the account identity and the body data of a sign-in reply; with no stored profile
    // the reply is laid over a new one.
    void storeSignedInUser(const AuthProfileResponse& response);
    // Clears the account identity (user id, e-mail, token); nothing when no profile is stored.
    void signOut();
    // Publishes the stored profile, or saves the first one.
    void loadOrCreateUser();

    // The (user id, device id) pair the user is identified by to analytics and the push kit;
    // both empty until the app coordinator sets it at start-up. Main thread.
    std::pair<std::string, std::string> authentication;

    // The secure-store entry of a profile's token.
    [[nodiscard]] static std::string tokenKey(const std::string& profileId);

private:
    void setRegisteredUser(bool registered) const;

    StorageService storageService;
    RegisteredUserSink setRegisteredUser_;
    Rx::ReplaySubject<VitaluneUser> user_{1};
};

// The streams of these element types compile once, in the source file, not in every file that
// includes this header.
#if RX_STREAMS_COMPILED_ONCE
extern template class Rx::Observable<VitaluneUser>;
#endif
