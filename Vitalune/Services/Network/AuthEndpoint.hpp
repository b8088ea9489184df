#pragma once
// Sign-in, sign-up, account deletion and the password-reset mail. Only deleteAccount is sent with
// the bearer credentials. A plain value.

#include "Vitalune/Services/Network/Endpoint.hpp"

#include <string>
#include <variant>

class AuthEndpoint final : public Endpoint {
public:
    struct Login {
        std::string email;
        std::string password;
    };
    struct LoginWithGoogle {
        std::string token;
    };
    struct LoginWithApple {
        std::string token;
    };
    struct SignUp {
        std::string email;
        std::string password;
    };
    struct DeleteAccount {
        std::string userId;
    };
    struct SendPasswordInstractions {
        std::string email;
    };
    using Case = std::variant<Login, LoginWithGoogle, LoginWithApple, SignUp, DeleteAccount,
                              SendPasswordInstractions>;

    explicit AuthEndpoint(Case value) : case_(std::move(value)) {}

    // POST auth/login {"email", "password"}.
    [[nodiscard]] static AuthEndpoint login(std::string email, std::string password);
    // POST auth/google {"access_token"}.
    [[nodiscard]] static AuthEndpoint loginWithGoogle(std::string token);
    // POST auth/apple {"access_token"}.
    [[nodiscard]] static AuthEndpoint loginWithApple(std::string token);
    // POST auth/signup {"email", "password"}.
    [[nodiscard]] static AuthEndpoint signUp(std::string email, std::string password);
    // DELETE users/{userId}, with credentials.
    [[nodiscard]] static AuthEndpoint deleteAccount(std::string userId);
    // GET auth/password?email=&source=mobile.
    [[nodiscard]] static AuthEndpoint sendPasswordInstractions(std::string email);

    [[nodiscard]] const Case& value() const { return case_; }

    [[nodiscard]] std::string path() const override;
    [[nodiscard]] Network::HTTPMethod method() const override;
    [[nodiscard]] std::optional<QueryParameters> queryParameters() const override;
    [[nodiscard]] bool body(nlohmann::ordered_json& json) const override;
    [[nodiscard]] bool carriesCredentials() const override;

private:
    Case case_;
};
