#pragma once
// Sign-in with an Apple ID, standing in for the system sheet. A provider makes requests (with the
// scopes asked for, in order); a controller performs them and later tells its delegate, on the
// main queue, of the authorisation or the error. What the sheet answers is set beforehand by
// whoever drives the app (tests, the command-line driver) with ASAuthorizationStandIn: a
// credential with identity-token bytes, one without a token, or a cancellation. Undriven, every
// performance fails with "not available". Each performance is recorded. Main queue only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ASAuthorizationScope { fullName, email };

class ASAuthorizationAppleIDRequest {
public:
    std::vector<ASAuthorizationScope> requestedScopes;
};

class ASAuthorizationCredential {
public:
    virtual ~ASAuthorizationCredential() = default;
};

class ASAuthorizationAppleIDCredential : public ASAuthorizationCredential {
public:
    std::string user;
    // The identity token's bytes (a UTF-8 text when well formed); none when the sheet gave none.
    std::optional<std::vector<std::uint8_t>> identityToken;
};

struct ASAuthorization {
    std::shared_ptr<ASAuthorizationCredential> credential;
};

struct ASAuthorizationError {
    enum class Code { canceled, failed, notHandled };
    Code code = Code::failed;
    std::string description;
};

class ASAuthorizationController;

class ASAuthorizationControllerDelegate {
public:
    virtual ~ASAuthorizationControllerDelegate() = default;
    virtual void authorizationControllerDidComplete(ASAuthorizationController&,
                                                    const ASAuthorization&) {}
    virtual void authorizationControllerDidCompleteWithError(ASAuthorizationController&,
                                                             const ASAuthorizationError&) {}
};

class ASAuthorizationAppleIDProvider {
public:
    [[nodiscard]] std::shared_ptr<ASAuthorizationAppleIDRequest> createRequest() const;
};

class ASAuthorizationController : public std::enable_shared_from_this<ASAuthorizationController> {
public:
    explicit ASAuthorizationController(
        std::vector<std::shared_ptr<ASAuthorizationAppleIDRequest>> requests);

    [[nodiscard]] const std::vector<std::shared_ptr<ASAuthorizationAppleIDRequest>>&
    authorizationRequests() const {
        return requests_;
    }
    // Held weakly.
    void setDelegate(std::weak_ptr<ASAuthorizationControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    // Records the performance and answers the delegate on the next turn of the main queue (the
    // controller keeps itself alive until then).
    void performRequests();

private:
    std::vector<std::shared_ptr<ASAuthorizationAppleIDRequest>> requests_;
    std::weak_ptr<ASAuthorizationControllerDelegate> delegate_;
};

// What the next performances answer, and what was asked. Per process.
namespace ASAuthorizationStandIn {

struct Answer {
    enum class Kind { token, noToken, cancel } kind = Kind::cancel;
    std::vector<std::uint8_t> identityToken;

    [[nodiscard]] static Answer token(const std::string& text) {
        return {Kind::token, std::vector<std::uint8_t>(text.begin(), text.end())};
    }
    [[nodiscard]] static Answer bytes(std::vector<std::uint8_t> bytes) {
        return {Kind::token, std::move(bytes)};
    }
    [[nodiscard]] static Answer noToken() { return {Kind::noToken, {}}; }
    [[nodiscard]] static Answer cancel() { return {Kind::cancel, {}}; }
};

// Queues the answer of the next performance.
void answerNext(Answer answer);
// The scopes of each performance's requests, in order.
[[nodiscard]] std::vector<std::vector<ASAuthorizationScope>> performed();

} // namespace ASAuthorizationStandIn
