/*
 * Builds requests from endpoints, sends them and turns the replies into typed streams.
 * buildRequest() assembles address, limits, body and headers; makeRequest() passes the result to
 * the HTTP client, moves the replies to the main scheduler and hands each one to validate(). That
 * function logs the status, refuses what lies outside 200-299 and decodes the rest, reporting
 * failure by throwing. The subscription turns the exception into onError, and errors from
 * validate() and from the client both pass through printErrorUserInfo() on their way to the
 * subscriber.
 */
#include "Vitalune/Services/Network/NetworkService.hpp"

#include "Vitalune/Models/Network/AuthProfileResponse+Coding.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/JSONNesting.hpp"
#include "Network/NetworkError.hpp"
#include "Rx/MainScheduler.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

using Json = nlohmann::ordered_json;

// What the log lines and errors of one request name. Outside the anonymous namespace, since the
// request's closures, which belong to a member template, hold a copy.
namespace NetworkServiceDetail {
struct Labels {
    std::string function;
    std::string file;
    std::string method;
    std::string domain;
};
} // namespace NetworkServiceDetail

namespace {

using NetworkServiceDetail::Labels;

// Has no general definition, so a reply type without a specialisation does not build. bool needs
// none, because validate() discards the decoding branch for it.
template <class T> const char* replyTypeName();
template <> const char* replyTypeName<MeasurementsResponse>() {
    return "MeasurementsResponse";
}
template <> const char* replyTypeName<AuthProfileResponse>() {
    return "AuthProfileResponse";
}
template <> const char* replyTypeName<AuthProfileResponse::User>() {
    return "AuthProfileResponse.User";
}

// Other statuses, such as 304, fall through to the last prefix; validate() still treats them as
// errors.
std::string statusPrefix(int status) {
    if (status >= 200 && status <= 299) return "✅ Success:";
    if (status >= 400 && status <= 499) return "⛔️ Request error:";
    if (status >= 500 && status <= 599) return "🆘 Server error:";
    return "⚠️ Other code:";
}

// Escapes names and values one by one, so the '&' and '=' added here stay separators. A parameter
// without a value is written as its bare name: a with 1, then b with none, gives "a=1&b".
std::string queryText(const QueryParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        if (!text.empty()) text += '&';
        text += Foundation::percentEncoded(name, "");
        if (value) text += "=" + Foundation::percentEncoded(*value, "");
    }
    return text;
}

// The members of the reply's top-level JSON object; empty when the body is no JSON object or nests
// too deep to be read.
NetworkServiceError::UserInfo replyObject(const Foundation::Data& body) {
    // The depth is checked on the raw bytes before parsing, so refused replies obey the same limit
    // as decoded ones.
    if (!Foundation::isJSONNestingWithin(body)) return {};
    // With these arguments malformed text gives a discarded value instead of an exception, so an
    // HTML error page leads to empty user-info and the status error still reaches the subscriber.
    const auto json = Json::parse(body.begin(), body.end(), nullptr, false);
    NetworkServiceError::UserInfo info;
    if (json.is_discarded() || !json.is_object()) return info;
    // Values are kept as JSON text, so strings keep their quotes: {"code":7,"message":"no"} gives
    // 7 for code and "no", quotes included, for message.
    for (const auto& [key, value] : json.items())
        info.emplace_back(key, value.dump(-1, ' ', false, Json::error_handler_t::replace));
    return info;
}

// The reply decoded as T, or nullopt with the decoding error's description in `problem`.
template <class T> std::optional<T> decode(const Foundation::Data& body, std::string& problem) {
    if (!Foundation::isJSONNestingWithin(body)) {
        problem = "the reply nests deeper than " + std::to_string(Foundation::maximumJSONNesting) +
                  " levels";
        return std::nullopt;
    }
    try {
        // Parsing may throw here, unlike in replyObject(), because the exception's text is wanted
        // for the log. The catch covers both malformed JSON and a type conversion that fails.
        return Json::parse(body.begin(), body.end()).template get<T>();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    return std::nullopt;
}

// Sorts one reply by its status class, logs it and decodes it; throws NetworkServiceError.
template <class T> T validate(const Network::Response& response, const Labels& labels) {
    const int status = response.statusCode;
    const std::string address = response.url ? response.url->absoluteString() : "N.A";
    Foundation::print(statusPrefix(status) + " " + labels.file + " " + labels.function + " " +
                      std::to_string(status) + " " + labels.method + " " + address);
    if (status < 200 || status > 299)
        throw NetworkServiceError(labels.domain, status, replyObject(response.body));
    // For bool the status alone decides, so a 204 with an empty body counts as success.
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else {
        std::string problem;
        if (auto value = decode<T>(response.body, problem)) return std::move(*value);
        Foundation::print(std::string("⚠️ Decoder error: ") + replyTypeName<T>() + " " +
                          problem);
        // The error carries the successful status as its code, so a NetworkServiceError with a
        // code from 200 to 299 means that the reply did not decode.
        throw NetworkServiceError(labels.domain, status);
    }
}

} // namespace

// Rethrowing is the way to learn the type behind an exception_ptr; both handlers end the exception
// here. The pointer must not be null, since rethrowing a null one is undefined.
void NetworkService::printErrorUserInfo(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const NetworkServiceError& failure) {
        if (!failure.userInfo().empty()) Foundation::print(failure.userInfoText());
    } catch (...) {
        // The HTTP client's errors carry no user-info.
    }
}

NetworkService::NetworkService(std::shared_ptr<UserService> userService, ServerSettings settings,
                               std::shared_ptr<Network::HTTPClient> client)
    : userService_(std::move(userService)), settings_(std::move(settings)),
      client_(std::move(client)) {}

// Read afresh on each call, so a changed profile shows in the next request built. A missing user
// service, a missing profile and a profile without a token all give nullopt.
std::optional<std::string> NetworkService::storedToken() const {
    if (!userService_) return std::nullopt;
    const auto stored = userService_->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored).token;
}

std::optional<Network::Request> NetworkService::buildRequest(const Endpoint& endpoint) const {
    if (!settings_.baseURL) return std::nullopt;
    // Plain joining works because ServerSettings::make() insists on a base that ends in "api/v1/":
    // with "auth/login" it becomes ".../api/v1/auth/login".
    std::string address = settings_.baseURL->absoluteString() + endpoint.path();
    // Checked before the query is added and again after it, so a bad path is refused even for
    // endpoints with parameters.
    if (!Foundation::URL::make(address)) return std::nullopt;
    if (const auto parameters = endpoint.queryParameters()) address += "?" + queryText(*parameters);
    const auto url = Foundation::URL::make(address);
    if (!url) return std::nullopt;

    Network::Request request(*url);
    request.method = endpoint.method();
    request.timeoutInterval = settings_.requestTimeout;
    // The server's replies are small JSON documents: each comes whole within the time-out, or the
    // server is taken as out of reach, however it trickles.
    request.maximumDuration = settings_.requestTimeout;
    request.maximumBodySize = endpoint.maximumReplySize();
    Json body;
    if (endpoint.body(body)) {
        try {
            // dump() finishes before the request is touched, so a throw leaves no half-written
            // body.
            const auto text = body.dump();
            request.body.assign(text.begin(), text.end());
        } catch (const std::exception&) {
            // A body that cannot be written (text that is not UTF-8) is left off; the request
            // still goes.
        }
    }
    // Set for requests without a body as well.
    request.headers.set("Content-Type", "application/json");
    // With no stored token the request still goes out, just without the header.
    if (endpoint.carriesCredentials())
        if (const auto token = storedToken())
            request.headers.set("Authorization", "Bearer " + *token);
    return request;
}

template <class T>
Rx::Observable<T> NetworkService::makeRequest(const Endpoint& endpoint, const std::string& function,
                                              const std::string& file) const {
    // Without a server the app is offline: the request fails as one that found no network.
    if (!settings_.baseURL)
        return Rx::Observable<T>::error(std::make_exception_ptr(
            Network::TransportError("no server is set", endpoint.path())));
    const auto request = buildRequest(endpoint);
    if (!request) return Rx::Observable<T>::empty();
    // The closures below may run long after this call has returned, so they hold copies of the
    // caller's strings and no reference to the endpoint.
    const NetworkServiceDetail::Labels labels{
        function, file, std::string(Network::rawValue(endpoint.method())), settings_.errorDomain};
    // The switch comes before validate(), so logging and decoding run on the main queue as well as
    // delivery.
    const auto replies = client_->response(*request).observeOn(Rx::MainScheduler::instance());
    return Rx::Observable<T>::create([replies, labels](const Rx::AnyObserver<T>& observer) {
        return replies.subscribe(
            [observer, labels](const Network::Response& response) {
                // Declared outside the try so that onNext() runs after it: an exception thrown by
                // the subscriber is not mistaken for a failed reply.
                std::optional<T> value;
                try {
                    value = validate<T>(response, labels);
                } catch (...) {
                    const auto error = std::current_exception();
                    NetworkService::printErrorUserInfo(error);
                    observer.onError(error);
                    // Without this return an error would be followed by reading an empty optional.
                    return;
                }
                observer.onNext(*value);
            },
            [observer](std::exception_ptr error) {
                NetworkService::printErrorUserInfo(error);
                observer.onError(std::move(error));
            },
            [observer] { observer.onCompleted(); });
    });
}

Rx::Observable<AuthProfileResponse> NetworkService::request(const AuthEndpoint& auth,
                                                            const std::string& function,
                                                            const std::string& file) const {
    return makeRequest<AuthProfileResponse>(auth, function, file);
}

// The template's body is visible only in this file, so callers elsewhere link against these
// instantiations. A new reply type needs one here and a matching extern declaration in the header.
template Rx::Observable<bool> NetworkService::makeRequest<bool>(const Endpoint&, const std::string&,
                                                                const std::string&) const;
template Rx::Observable<MeasurementsResponse>
NetworkService::makeRequest<MeasurementsResponse>(const Endpoint&, const std::string&,
                                                  const std::string&) const;
template Rx::Observable<AuthProfileResponse>
NetworkService::makeRequest<AuthProfileResponse>(const Endpoint&, const std::string&,
                                                 const std::string&) const;
template Rx::Observable<AuthProfileResponse::User>
NetworkService::makeRequest<AuthProfileResponse::User>(const Endpoint&, const std::string&,
                                                       const std::string&) const;
