#pragma once
// Google sign-in, standing in for the provider's sheet: one shared instance, configured with the
// client id from the app's settings, signs in presenting from a view controller and completes on
// the main queue with a result holding the user's access-token text, or with nothing and an
// error. What the sheet answers is set beforehand with GIDSignInStandIn (a token or a
// cancellation); undriven, a sign-in fails with "not available". Each sign-in is recorded.
// Main queue only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIViewController;

struct GIDConfiguration {
    std::string clientID;
};

struct GIDToken {
    std::string tokenString;
};

struct GIDGoogleUser {
    GIDToken accessToken;
};

struct GIDSignInResult {
    GIDGoogleUser user;
};

struct GIDSignInError {
    enum class Code { canceled, unknown } code = Code::unknown;
    std::string description;
};

class GIDSignIn {
public:
    using Completion =
        std::function<void(std::optional<GIDSignInResult>, std::optional<GIDSignInError>)>;

    // The process's instance.
    [[nodiscard]] static std::shared_ptr<GIDSignIn> sharedInstance();

    [[nodiscard]] const std::optional<GIDConfiguration>& configuration() const {
        return configuration_;
    }
    void setConfiguration(std::optional<GIDConfiguration> configuration) {
        configuration_ = std::move(configuration);
    }
    // Records the controller and answers on the next turn of the main queue.
    void signIn(const std::shared_ptr<UIViewController>& presenting, Completion completion);

private:
    std::optional<GIDConfiguration> configuration_;
};

namespace GIDSignInStandIn {

// A token text, or none for a cancellation.
void answerNext(std::optional<std::string> accessToken);
// The controllers each sign-in presented from, held weakly.
[[nodiscard]] std::vector<std::weak_ptr<UIViewController>> presentedFrom();

} // namespace GIDSignInStandIn
