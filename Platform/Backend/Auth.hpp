#pragma once
// The hosted backend's authentication kit, standing in locally: an anonymous sign-in that gives
// this installation one user id, kept in "Library/Backend/auth-user.json" of the sandbox so that
// it survives relaunches. Completions run in a later turn on the callback queue (the main queue
// unless another is given), never inside the call. How a sign-in answers can be set (a success,
// an error, neither, or no answer at all) and delayed. The default instance is a shared instance
// of the Process; any thread may call it (a mutex guards its state).

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace Backend {

// A sign-in that the kit refused, or a user file that could not be kept.
class AuthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AuthUser {
    std::string uid;
    bool isAnonymous = true;
    bool operator==(const AuthUser&) const = default;
};

struct AuthDataResult {
    AuthUser user;
    bool operator==(const AuthDataResult&) const = default;
};

class Auth {
public:
    // How the next sign-ins answer: with the user, with an AuthError, with neither a result nor an
    // error, or never.
    enum class SignInBehaviour { succeed, fail, answerNothing, neverAnswer };

    // The result or the error; both absent when the kit answers with neither.
    using SignInCompletion =
        std::function<void(const std::optional<AuthDataResult>& result, std::exception_ptr error)>;

    // The current process's default instance, over its sandbox.
    [[nodiscard]] static std::shared_ptr<Auth> auth();

    explicit Auth(std::filesystem::path userFile,
                  Foundation::DispatchQueue callbackQueue = Foundation::DispatchQueue::main());
    Auth(const Auth&) = delete;
    Auth& operator=(const Auth&) = delete;

    // Signs in as this installation's anonymous user, made (and kept) on the first sign-in.
    void signInAnonymously(SignInCompletion completion);
    // The signed-in user, if any; read from the user file on first use.
    [[nodiscard]] std::optional<AuthUser> currentUser();
    // Forgets the signed-in user; the next sign-in makes a new one. Throws AuthError when the
    // user file cannot be removed.
    void signOut();

    void setSignInBehaviour(SignInBehaviour behaviour);
    // Seconds between a sign-in and its answer (0: the next turn).
    void setResponseDelay(Foundation::TimeInterval seconds);
    [[nodiscard]] const std::filesystem::path& userFile() const { return userFile_; }

private:
    void loadIfNeeded(); // with mutex_ held
    // Makes the user on first sign-in and keeps it; throws AuthError. With mutex_ held.
    AuthUser signedInUser();

    const std::filesystem::path userFile_;
    const Foundation::DispatchQueue callbackQueue_;
    std::mutex mutex_; // guards everything below
    bool loaded_ = false;
    std::optional<AuthUser> user_;
    SignInBehaviour behaviour_ = SignInBehaviour::succeed;
    Foundation::TimeInterval delay_ = 0;
};

std::ostream& operator<<(std::ostream& out, const AuthUser& user);

} // namespace Backend
