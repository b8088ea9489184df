#pragma once
// The one client of the maker's REST server. Turns an endpoint into an HTTP request (base address
// + path, query, JSON body, "Content-Type: application/json", and "Authorization: Bearer <token>"
// for endpoints that carry credentials when the stored profile has a token), sends it, logs one
// status line per reply, and decodes the reply on the main queue. Made once by the service
// container; holds no state beyond its collaborators, so any thread may make requests.
//
// Every request is a cold stream: the request, token included, is built when makeRequest() is
// called, and each subscription sends that same request anew. A subscription delivers one element
// and completion, or one error, always on the main queue; disposing it before the reply cancels
// the transfer. Errors: NetworkServiceError for a status outside 200-299 (code = status, user-info
// = the reply's JSON object) or a 2xx body that does not decode (no user-info); the HTTP client's
// TransportError, TimedOutError or CancelledError when no reply came; with no server set, a
// TransportError at once, before anything is sent. Nothing is retried.
//
// Log lines (through Foundation's console), never with a header, a body or the token:
//   "<prefix> <file> <function> <status> <method> <address>", prefix "✅ Success:",
//   "⛔️ Request error:", "🆘 Server error:" or "⚠️ Other code:";
//   "⚠️ Decoder error: <reply type> <description>" after the success line of an undecodable
//   reply; the error's user-info, on a line of its own, when it has entries.

#include "Vitalune/Models/Network/MeasurementsResponse.hpp"
#include "Vitalune/Models/User/AuthProfileResponse.hpp"
#include "Vitalune/Services/Network/AuthEndpoint.hpp"
#include "Vitalune/Services/Network/Endpoint.hpp"
#include "Vitalune/Services/Network/NetworkServiceError.hpp"
#include "Vitalune/Services/Network/ServerSettings.hpp"
#include "Vitalune/Services/Network/UserEndpoint.hpp"

#include "Network/HTTPClient.hpp"
#include "Network/Request.hpp"
#include "Rx/Observable.hpp"

#include <memory>
#include <optional>
#include <string>

class UserService;

class NetworkService {
public:
    NetworkService(std::shared_ptr<UserService> userService, ServerSettings settings,
                   std::shared_ptr<Network::HTTPClient> client = Network::HTTPClient::shared());
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;

    // The error hook of every request stream: prints an error's user-info dictionary when it has
    // one; the error itself goes on to the subscriber unchanged.
    static void printErrorUserInfo(const std::exception_ptr& error);

    // The stream of one request for `endpoint`, decoding the reply as T: bool (the truth form:
    // `true` for any 2xx, the body unread), MeasurementsResponse, AuthProfileResponse or
    // AuthProfileResponse::User. `function` and `file` label the caller in the status line. When
    // base address and path form no address, the stream completes at once without an element and
    // nothing is sent.
    template <class T>
    [[nodiscard]] Rx::Observable<T> makeRequest(const Endpoint& endpoint,
                                                const std::string& function,
                                                const std::string& file) const;

    // makeRequest<AuthProfileResponse> for the sign-in and sign-up cases.
    [[nodiscard]] Rx::Observable<AuthProfileResponse>
    request(const AuthEndpoint& auth, const std::string& function, const std::string& file) const;

    // makeRequest<bool> and makeRequest<MeasurementsResponse> under the names the measurement
    // sync calls them by.
    [[nodiscard]] Rx::Observable<bool> requestSucceeded(const UserEndpoint& endpoint,
                                                        const std::string& function,
                                                        const std::string& file) const {
        return makeRequest<bool>(endpoint, function, file);
    }
    [[nodiscard]] Rx::Observable<MeasurementsResponse>
    fetchMeasurements(const UserEndpoint& endpoint, const std::string& function,
                      const std::string& file) const {
        return makeRequest<MeasurementsResponse>(endpoint, function, file);
    }

    // The request makeRequest() sends for `endpoint`, or nothing when no address can be formed
    // (also when no server is set).
    [[nodiscard]] std::optional<Network::Request> buildRequest(const Endpoint& endpoint) const;

    [[nodiscard]] const std::shared_ptr<UserService>& userService() const { return userService_; }
    [[nodiscard]] const ServerSettings& settings() const { return settings_; }

private:
    [[nodiscard]] std::optional<std::string> storedToken() const;

    std::shared_ptr<UserService> userService_;
    ServerSettings settings_;
    std::shared_ptr<Network::HTTPClient> client_;
};

extern template Rx::Observable<bool>
NetworkService::makeRequest<bool>(const Endpoint&, const std::string&, const std::string&) const;
extern template Rx::Observable<MeasurementsResponse>
NetworkService::makeRequest<MeasurementsResponse>(const Endpoint&, const std::string&,
                                                  const std::string&) const;
extern template Rx::Observable<AuthProfileResponse>
NetworkService::makeRequest<AuthProfileResponse>(const Endpoint&, const std::string&,
                                                 const std::string&) const;
extern template Rx::Observable<AuthProfileResponse::User>
NetworkService::makeRequest<AuthProfileResponse::User>(const Endpoint&, const std::string&,
                                                       const std::string&) const;
