/*
 * Describes the server's calls as values. Each static factory stores its arguments as one case of
 * the endpoint's variant, and the query methods answer by visiting or testing that case; nothing
 * is sent here. NetworkService::buildRequest() asks for path, query, method, reply limit, body and
 * credentials in turn and puts the answers into one HTTP request. User ids are escaped here before
 * they enter a path, while query values are returned as plain text and escaped by the service. The
 * result of body() says whether there is a body at all, so its json argument counts only after
 * true.
 */
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/ProfileEnvironment.hpp"
#include "Vitalune/Services/Network/UserEndpoint.hpp"

#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"

#include "Foundation/URL.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

using Network::HTTPMethod;
using Json = nlohmann::ordered_json;

namespace {

// Joins several lambdas into one callable, so std::visit picks the branch by overload resolution.
// A branch naming the exact case wins over a const auto& branch, and a case that no branch accepts
// stops the build.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Shared by both endpoints: updating, reading and deleting a user address the same resource and
// differ only in the HTTP method.
std::string userPath(const std::string& userId) {
    return "users/" + pathSegment(userId);
}

} // namespace

// Takes a raw id and must be applied once; a second pass would escape the percent signs of the
// first.
std::string pathSegment(const std::string& id) {
    return Foundation::percentEncoded(id, "");
}

// --- UserEndpoint ---------------------------------------------------------------------------

UserEndpoint UserEndpoint::updateUser(std::string userId, std::optional<VitaluneUser> user) {
    return UserEndpoint(UpdateUser{std::move(userId), std::move(user)});
}
UserEndpoint UserEndpoint::getUserInfo(std::string userId) {
    return UserEndpoint(GetUserInfo{std::move(userId)});
}
UserEndpoint UserEndpoint::getMeasurements(std::string userId, std::int64_t page,
                                           std::int64_t limit) {
    return UserEndpoint(GetMeasurements{std::move(userId), page, limit});
}
UserEndpoint UserEndpoint::addMeasurement(std::string userId,
                                          std::vector<AddMeasurementRequestData> items) {
    return UserEndpoint(AddMeasurement{std::move(userId), std::move(items)});
}
UserEndpoint UserEndpoint::removeMeasurement(std::string userId,
                                             std::vector<std::string> measurementIds) {
    return UserEndpoint(RemoveMeasurement{std::move(userId), std::move(measurementIds)});
}

// The generic last branch serves the three measurement cases, which share one path and are told
// apart by method(): the id "42" gives "users/42/measurement". A case added to the variant lands
// in this branch too unless it gets its own.
std::string UserEndpoint::path() const {
    return std::visit(Overloaded{[](const UpdateUser& c) { return userPath(c.userId); },
                                 [](const GetUserInfo& c) { return userPath(c.userId); },
                                 [](const auto& c) { return userPath(c.userId) + "/measurement"; }},
                      case_);
}

// Names each case instead of using a generic branch, so a new case does not compile until its
// method is chosen.
HTTPMethod UserEndpoint::method() const {
    return std::visit(Overloaded{[](const UpdateUser&) { return HTTPMethod::patch; },
                                 [](const GetUserInfo&) { return HTTPMethod::get; },
                                 [](const GetMeasurements&) { return HTTPMethod::get; },
                                 [](const AddMeasurement&) { return HTTPMethod::post; },
                                 [](const RemoveMeasurement&) { return HTTPMethod::delete_; }},
                      case_);
}

// Page and limit go out as given, with no range check: page 2 with limit 50 yields page=2 and
// limit=50.
std::optional<QueryParameters> UserEndpoint::queryParameters() const {
    const auto* get = std::get_if<GetMeasurements>(&case_);
    if (!get) return std::nullopt;
    return QueryParameters{{"page", std::to_string(get->page)},
                           {"limit", std::to_string(get->limit)}};
}

// Lets the accepted reply grow with the page asked for: a limit of 50 allows the default plus 50
// records. A limit of zero or less must be sorted out before the cast below, because -1 as an
// unsigned number would be enormous.
std::size_t UserEndpoint::maximumReplySize() const {
    const auto* get = std::get_if<GetMeasurements>(&case_);
    if (!get || get->limit <= 0) return defaultMaximumReplySize;
    // A page never holds more records than it asked for; an absurd limit saturates.
    const auto records = static_cast<std::uint64_t>(get->limit);
    // The highest record count whose product, added to the default, still fits in size_t. With a
    // maximum of 1000, a default of 100 and records of 30, the ceiling is 30, and a limit of 5000
    // ends at 100 + 30 * 30 = 1000 instead of wrapping round.
    const auto ceiling = (std::numeric_limits<std::size_t>::max() - defaultMaximumReplySize) /
                         maximumMeasurementRecordSize;
    return defaultMaximumReplySize +
           static_cast<std::size_t>(std::min<std::uint64_t>(records, ceiling)) *
               maximumMeasurementRecordSize;
}

bool UserEndpoint::body(nlohmann::ordered_json& json) const {
    return std::visit(Overloaded{[&](const UpdateUser& c) {
                                     // The environment is read on each call of body(), so the
                                     // facts date from building the request, not from creating the
                                     // endpoint. This stands before the try, so an exception
                                     // raised here leaves body().
                                     const UpdateUserRequestData data(c.user,
                                                                      profileEnvironment());
                                     try {
                                         json = data;
                                     } catch (const std::exception&) {
                                         // Replaces whatever a failed conversion left behind; the
                                         // update still goes out, with {} as its body.
                                         json = Json::object();
                                     }
                                     return true;
                                 },
                                 [](const GetUserInfo&) { return false; },
                                 [](const GetMeasurements&) { return false; },
                                 [&](const AddMeasurement& c) {
                                     // Starting from an array makes an empty list go out as [] and
                                     // not as null.
                                     Json items = Json::array();
                                     for (const auto& item : c.items) {
                                         Json object;
                                         // An item whose encode() returns false is left out, and
                                         // the remaining items keep their order.
                                         if (item.encode(object))
                                             items.push_back(std::move(object));
                                     }
                                     json = std::move(items);
                                     return true;
                                 },
                                 [&](const RemoveMeasurement& c) {
                                     // The nested braces make an object, not an array: the ids "a"
                                     // and "b" give {"data":["a","b"]}. This DELETE therefore has
                                     // a body, and the path names only the user.
                                     json = Json{{"data", c.measurementIds}};
                                     return true;
                                 }},
                      case_);
}

// --- AuthEndpoint ---------------------------------------------------------------------------

AuthEndpoint AuthEndpoint::login(std::string email, std::string password) {
    return AuthEndpoint(Login{std::move(email), std::move(password)});
}
AuthEndpoint AuthEndpoint::loginWithGoogle(std::string token) {
    return AuthEndpoint(LoginWithGoogle{std::move(token)});
}
AuthEndpoint AuthEndpoint::loginWithApple(std::string token) {
    return AuthEndpoint(LoginWithApple{std::move(token)});
}
AuthEndpoint AuthEndpoint::signUp(std::string email, std::string password) {
    return AuthEndpoint(SignUp{std::move(email), std::move(password)});
}
AuthEndpoint AuthEndpoint::deleteAccount(std::string userId) {
    return AuthEndpoint(DeleteAccount{std::move(userId)});
}
AuthEndpoint AuthEndpoint::sendPasswordInstractions(std::string email) {
    return AuthEndpoint(SendPasswordInstractions{std::move(email)});
}

std::string AuthEndpoint::path() const {
    return std::visit(
        Overloaded{[](const Login&) { return std::string("auth/login"); },
                   [](const LoginWithGoogle&) { return std::string("auth/google"); },
                   [](const LoginWithApple&) { return std::string("auth/apple"); },
                   [](const SignUp&) { return std::string("auth/signup"); },
                   [](const DeleteAccount& c) { return userPath(c.userId); },
                   [](const SendPasswordInstractions&) { return std::string("auth/password"); }},
        case_);
}

// POST is the fallback, so a new case becomes a POST without any complaint from the compiler,
// unlike in UserEndpoint::method().
HTTPMethod AuthEndpoint::method() const {
    if (std::holds_alternative<DeleteAccount>(case_)) return HTTPMethod::delete_;
    if (std::holds_alternative<SendPasswordInstractions>(case_)) return HTTPMethod::get;
    return HTTPMethod::post;
}

// The password mail is requested with GET and has no body, so the email travels in the query.
std::optional<QueryParameters> AuthEndpoint::queryParameters() const {
    const auto* send = std::get_if<SendPasswordInstractions>(&case_);
    if (!send) return std::nullopt;
    return QueryParameters{{"email", send->email}, {"source", std::string("mobile")}};
}

// Google and Apple tokens share one key, and login and sign-up share one object; the server can
// tell them apart only by path().
bool AuthEndpoint::body(nlohmann::ordered_json& json) const {
    return std::visit(Overloaded{[&](const Login& c) {
                                     json = Json{{"email", c.email}, {"password", c.password}};
                                     return true;
                                 },
                                 [&](const SignUp& c) {
                                     json = Json{{"email", c.email}, {"password", c.password}};
                                     return true;
                                 },
                                 [&](const LoginWithGoogle& c) {
                                     json = Json{{"access_token", c.token}};
                                     return true;
                                 },
                                 [&](const LoginWithApple& c) {
                                     json = Json{{"access_token", c.token}};
                                     return true;
                                 },
                                 [](const DeleteAccount&) { return false; },
                                 [](const SendPasswordInstractions&) { return false; }},
                      case_);
}

// buildRequest() looks up the stored token only when this is true, so login and sign-up go out
// without an Authorization header even while a profile is stored.
bool AuthEndpoint::carriesCredentials() const {
    return std::holds_alternative<DeleteAccount>(case_);
}
