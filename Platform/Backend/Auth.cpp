/*
 * Keeps one anonymous user in a JSON file and answers sign-ins on the callback queue.
 * signInAnonymously settles the outcome under the mutex, getting the user from signedInUser, which
 * loads the file or makes and stores a new user, and schedules the completion once the mutex is
 * released. currentUser shares the lazy load but never makes a user. Behaviour and delay are read
 * when a sign-in is called, so changing them leaves answers already scheduled as they were.
 */
#include "Backend/Auth.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <system_error>

namespace Backend {

namespace {

// Writes `text` to a temporary file beside `path` and renames it over `path`, so a crash never
// leaves a half-written user file.
void writeAtomically(const std::filesystem::path& path, const std::string& text) {
    // Not checked after create_directories, because a missing directory makes the open below fail,
    // and that throws.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const auto temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Brings buffered write errors, such as a full disk, to light before the check; the
        // destructor would swallow them. The block then closes the file before the rename.
        file.flush();
        if (!file) throw AuthError("Cannot write the signed-in user to " + temporary);
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw AuthError("Cannot keep the signed-in user in " + path.string());
}

} // namespace

std::shared_ptr<Auth> Auth::auth() {
    auto& process = Foundation::Process::current();
    return process.shared<Auth>([&process] {
        return Foundation::makeShared<Auth>(process.sandboxRoot() / "Library" / "Backend" /
                                            "auth-user.json");
    });
}

Auth::Auth(std::filesystem::path userFile, Foundation::DispatchQueue callbackQueue)
    : userFile_(std::move(userFile)), callbackQueue_(std::move(callbackQueue)) {}

void Auth::loadIfNeeded() {
    if (loaded_) return;
    // Set before reading, so the file is tried once per instance even when it is missing or
    // damaged.
    loaded_ = true;
    std::ifstream file(userFile_, std::ios::binary);
    if (!file) return;
    const auto json = nlohmann::json::parse(file, nullptr, false);
    // The order matters: operator[] on a const JSON object requires the key to exist, so contains
    // has to come first.
    const bool valid = json.is_object() && json.contains("uid") && json["uid"].is_string() &&
                       !json["uid"].get<std::string>().empty();
    if (!valid) {
        // A damaged file is set aside, never silently emptied; the next sign-in makes a new user.
        std::error_code error;
        std::filesystem::rename(userFile_, userFile_.string() + ".damaged", error);
        Foundation::print("Auth: the signed-in user file " + userFile_.string() +
                          " is damaged; it was set aside");
        return;
    }
    // A file without "isAnonymous" counts as an anonymous user.
    user_ = AuthUser{json["uid"].get<std::string>(), json.value("isAnonymous", true)};
}

AuthUser Auth::signedInUser() {
    loadIfNeeded();
    if (user_) return *user_;
    AuthUser user{Foundation::UUID().uuidString(), true};
    // Written before user_ is set: if this throws, nobody is signed in and the next sign-in tries
    // again with a new uid.
    writeAtomically(userFile_, nlohmann::json{{"uid", user.uid}, {"isAnonymous", true}}.dump());
    user_ = user;
    return user;
}

void Auth::signInAnonymously(SignInCompletion completion) {
    std::optional<AuthDataResult> result;
    std::exception_ptr error;
    Foundation::TimeInterval delay = 0;
    {
        std::lock_guard lock(mutex_);
        delay = delay_;
        switch (behaviour_) {
        // Returns without scheduling anything, so the completion is dropped uncalled.
        // answerNothing differs: its completion does run, with both arguments empty.
        case SignInBehaviour::neverAnswer:
            return;
        case SignInBehaviour::fail:
            error = std::make_exception_ptr(AuthError("The anonymous sign-in was refused"));
            break;
        case SignInBehaviour::answerNothing:
            break;
        case SignInBehaviour::succeed:
            // A user file that cannot be written reaches the caller through the completion, not as
            // an exception out of this call.
            try {
                result = AuthDataResult{signedInUser()};
            } catch (...) {
                error = std::current_exception();
            }
            break;
        }
    }
    // Captures copies and not this, so a scheduled answer does not depend on the Auth object still
    // existing. An empty completion is allowed and skipped.
    auto answer = [completion = std::move(completion), result, error] {
        if (completion) completion(result, error);
    };
    if (delay > 0) {
        callbackQueue_.asyncAfter(delay, std::move(answer));
    } else {
        callbackQueue_.async(std::move(answer));
    }
}

std::optional<AuthUser> Auth::currentUser() {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    return user_;
}

void Auth::signOut() {
    std::lock_guard lock(mutex_);
    loaded_ = true;
    std::error_code error;
    // Removing a file that does not exist is no error, so signing out twice works. On a real
    // failure the throw comes before the reset, and a user held in memory stays signed in.
    std::filesystem::remove(userFile_, error);
    if (error) throw AuthError("Cannot remove the signed-in user file " + userFile_.string());
    user_.reset();
}

void Auth::setSignInBehaviour(SignInBehaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

void Auth::setResponseDelay(Foundation::TimeInterval seconds) {
    std::lock_guard lock(mutex_);
    delay_ = seconds;
}

std::ostream& operator<<(std::ostream& out, const AuthUser& user) {
    // Prints "AuthUser(abc, anonymous)" or "AuthUser(abc)" for the uid abc.
    return out << "AuthUser(" << user.uid << (user.isAnonymous ? ", anonymous)" : ")");
}

} // namespace Backend
