#pragma once
// The failure value the REST client raises itself: the app's error domain, the HTTP status as
// code, and for a refused status the reply's top-level JSON object as user-info (empty when the
// reply is no JSON object, and always empty for a reply that did not decode).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class NetworkServiceError : public std::runtime_error {
public:
    // `userInfo`: the reply object's members, each value as compact JSON text, in reply order.
    using UserInfo = std::vector<std::pair<std::string, std::string>>;

    NetworkServiceError(std::string domain, int code, UserInfo userInfo = {});

    [[nodiscard]] const std::string& domain() const { return domain_; }
    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const UserInfo& userInfo() const { return userInfo_; }
    // The user-info as one compact JSON object ("{}" when empty).
    [[nodiscard]] std::string userInfoText() const;

private:
    std::string domain_;
    int code_;
    UserInfo userInfo_;
};
