#pragma once
// An in-memory stand-in of the maker's REST server on 127.0.0.1 and a port the system picks,
// below "/api/v1/". It keeps accounts by e-mail, their profiles, tokens and measurements, records
// every request (method, raw target, header fields, body) and can be told to answer one path
// with a fault instead. Runs on its own threads from construction to destruction.
//
//   POST auth/signup | auth/login {"email","password"}   200 {"data": user, "token"}; 409 / 401
//   POST auth/google | auth/apple {"access_token"}       200 for a seeded token; 401 otherwise
//   GET  auth/password?email=&source=                    200 for a known e-mail; 404 otherwise
//   GET | PATCH | DELETE users/{id}                      the user; keeps the body; deactivates
//   POST | GET | DELETE users/{id}/measurement           upsert by "id"; a page; removes {"data"}
// Every users/ route answers 401 {"message"} without the account's own "Bearer <token>".

#include "Foundation/Shared.hpp"
#include "Support/LoopbackHTTPServer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FakeRESTServer : public LoopbackHTTPServer {
public:
    using Json = nlohmann::ordered_json;

    struct Received : LoopbackHTTPServer::Received {
        [[nodiscard]] Json json() const { return Json::parse(body); }
    };

    // What to answer instead of the route: a status and body, a connection dropped mid-reply,
    // nothing until the server goes (for time-outs), a byte every 20 ms until the client hangs
    // up (for cancellation), or a 200 reply of `length` blanks sent as fast as the client takes
    // them, without end when `length` is 0 (for replies too long to take).
    struct Fault {
        enum class Kind { reply, drop, stall, trickle, flood } kind = Kind::reply;
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::size_t length = 0;

        [[nodiscard]] static Fault reply(int status, std::string body,
                                         std::string contentType = "application/json") {
            return {Kind::reply, status, std::move(body), std::move(contentType)};
        }
        [[nodiscard]] static Fault of(Kind kind) { return {kind, 0, "", ""}; }
        [[nodiscard]] static Fault flood(std::size_t length) {
            return {Kind::flood, 200, "", "application/json", length};
        }
    };

    FakeRESTServer() { start(); }
    ~FakeRESTServer() override { stop(); }

    [[nodiscard]] std::string baseURL() const { return url("/api/v1/"); }

    // Adds an account; its profile is {"id","email"} plus `profile`'s members.
    void addAccount(const std::string& id, const std::string& email, const std::string& password,
                    const std::string& token, Json profile = Json::object()) {
        std::lock_guard lock(mutex_);
        profile["id"] = id;
        profile["email"] = email;
        accounts_[email] = {id, password};
        users_[id] = profile;
        tokens_[id] = token;
        if (!measurements_.count(id)) measurements_[id] = {};
    }
    // The id and token the next sign-up creates.
    void setNextSignUp(std::string id, std::string token) {
        std::lock_guard lock(mutex_);
        nextId_ = std::move(id);
        nextToken_ = std::move(token);
    }
    // A provider token that signs in as the account of `email`.
    void seedProviderToken(const std::string& providerToken, const std::string& email) {
        std::lock_guard lock(mutex_);
        providerTokens_[providerToken] = email;
    }
    // Puts a raw measurement object on the server, as if uploaded earlier.
    void seedMeasurement(const std::string& userId, Json measurement) {
        std::lock_guard lock(mutex_);
        measurements_[userId].push_back(std::move(measurement));
    }
    // Answers every request whose path below "/api/v1/" is `path` with `fault`.
    void setFault(const std::string& path, Fault fault) {
        std::lock_guard lock(mutex_);
        if (fault.kind == Fault::Kind::stall || fault.kind == Fault::Kind::trickle) rearm();
        faults_[path] = std::move(fault);
    }
    void clearFaults() {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }

    [[nodiscard]] std::vector<Received> received() const {
        std::vector<Received> all;
        for (auto& one : LoopbackHTTPServer::received()) all.push_back({std::move(one)});
        return all;
    }
    [[nodiscard]] std::vector<Json> measurements(const std::string& userId) const {
        std::lock_guard lock(mutex_);
        const auto found = measurements_.find(userId);
        return found == measurements_.end() ? std::vector<Json>{} : found->second;
    }
    [[nodiscard]] std::optional<Json> lastPatch(const std::string& userId) const {
        std::lock_guard lock(mutex_);
        const auto found = patches_.find(userId);
        if (found == patches_.end()) return std::nullopt;
        return found->second;
    }
    [[nodiscard]] bool isDeactivated(const std::string& userId) const {
        std::lock_guard lock(mutex_);
        return deactivated_.count(userId) > 0;
    }
private:
    static std::string decoded(const std::string& text) {
        return httplib::detail::decode_url(text, false);
    }

    static void message(httplib::Response& response, int status, const std::string& text) {
        response.status = status;
        response.set_content(Json{{"message", text}}.dump(), "application/json");
    }

    Json authReply(const std::string& id) const {
        return Json{{"data", users_.at(id)}, {"token", tokens_.at(id)}};
    }

    void handle(const httplib::Request& request, httplib::Response& response,
                std::unique_lock<std::mutex>& lock) override {
        const std::string prefix = "/api/v1/";
        std::string raw = request.target.substr(0, request.target.find('?'));
        if (raw.rfind(prefix, 0) != 0) return message(response, 404, "Not found");
        raw = raw.substr(prefix.size());
        // Segments split before decoding, so an escaped "/" stays inside its segment.
        std::vector<std::string> segments;
        for (std::size_t start = 0;;) {
            const auto slash = raw.find('/', start);
            segments.push_back(decoded(raw.substr(start, slash - start)));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (const auto fault = faults_.find(raw); fault != faults_.end()) {
            const Fault f = fault->second;
            if (f.kind == Fault::Kind::stall) return hold(lock);
            if (f.kind == Fault::Kind::trickle)
                return trickle(response, "application/json", ' ', false);
            if (f.kind == Fault::Kind::drop) return drop(response, "application/json");
            if (f.kind == Fault::Kind::flood) return flood(response, "application/json", f.length);
            response.status = f.status;
            if (!f.body.empty()) response.set_content(f.body, f.contentType.c_str());
            return;
        }
        const Json body = Json::parse(request.body, nullptr, false);
        const std::string& method = request.method;
        if (segments.size() == 2 && segments[0] == "auth")
            return handleAuth(segments[1], method, request, body, response);
        if (segments.size() >= 2 && segments[0] == "users")
            return handleUser(segments, method, request, body, response);
        message(response, 404, "Not found");
    }

    void handleAuth(const std::string& what, const std::string& method,
                    const httplib::Request& request, const Json& body,
                    httplib::Response& response) {
        if (what == "password" && method == "GET") {
            const auto email = request.get_param_value("email");
            if (!accounts_.count(email)) return message(response, 404, "Unknown e-mail");
            response.status = 200;
            return;
        }
        if (method != "POST" || !body.is_object()) return message(response, 400, "Bad request");
        if (what == "signup") {
            const auto email = body.value("email", "");
            if (accounts_.count(email)) return message(response, 409, "E-mail already in use");
            const auto id = nextId_.empty() ? "u" + std::to_string(users_.size() + 1) : nextId_;
            const auto token = nextToken_.empty() ? "token-" + id : nextToken_;
            accounts_[email] = {id, body.value("password", "")};
            users_[id] = Json{{"id", id}, {"email", email}};
            tokens_[id] = token;
            measurements_[id] = {};
            return reply(response, authReply(id));
        }
        if (what == "login") {
            const auto found = accounts_.find(body.value("email", ""));
            if (found == accounts_.end() || found->second.password != body.value("password", "") ||
                deactivated_.count(found->second.id))
                return message(response, 401, "Wrong e-mail or password");
            return reply(response, authReply(found->second.id));
        }
        if (what == "google" || what == "apple") {
            const auto found = providerTokens_.find(body.value("access_token", ""));
            if (found == providerTokens_.end()) return message(response, 401, "Unknown token");
            return reply(response, authReply(accounts_.at(found->second).id));
        }
        message(response, 404, "Not found");
    }

    void handleUser(const std::vector<std::string>& segments, const std::string& method,
                    const httplib::Request& request, const Json& body,
                    httplib::Response& response) {
        const std::string& id = segments[1];
        const auto token = tokens_.find(id);
        if (token == tokens_.end() ||
            request.get_header_value("Authorization") != "Bearer " + token->second ||
            deactivated_.count(id))
            return message(response, 401, "Unauthorized");
        if (segments.size() == 2) {
            if (method == "GET") return reply(response, users_.at(id));
            if (method == "PATCH") {
                patches_[id] = body;
                response.status = 200;
                return;
            }
            if (method == "DELETE") {
                deactivated_.insert({id, true});
                response.status = 204;
                return;
            }
        }
        if (segments.size() == 3 && segments[2] == "measurement") {
            auto& stored = measurements_[id];
            if (method == "POST") {
                if (!body.is_array()) return message(response, 400, "Expected a list");
                for (auto item : body) {
                    item["userId"] = id;
                    bool replaced = false;
                    for (auto& old : stored)
                        if (old.value("id", "") == item.value("id", "")) {
                            old = item;
                            replaced = true;
                        }
                    if (!replaced) stored.push_back(item);
                }
                response.status = 201;
                return;
            }
            if (method == "GET") {
                const auto page = std::stoll(request.get_param_value("page"));
                const auto limit = std::stoll(request.get_param_value("limit"));
                const auto total = static_cast<long long>(stored.size());
                Json data = Json::array();
                for (long long i = (page - 1) * limit; i < std::min(total, page * limit); ++i)
                    data.push_back(stored[static_cast<std::size_t>(i)]);
                return reply(response, Json{{"data", data},
                                            {"pagination",
                                             {{"limit", limit},
                                              {"total", total},
                                              {"page", page},
                                              {"pages", (total + limit - 1) / limit}}}});
            }
            if (method == "DELETE") {
                if (!body.is_object() || !body.contains("data"))
                    return message(response, 400, "Expected {\"data\"}");
                for (const auto& gone : body["data"])
                    std::erase_if(stored, [&](const Json& m) { return m.value("id", "") == gone; });
                response.status = 200;
                return;
            }
        }
        message(response, 404, "Not found");
    }

    static void reply(httplib::Response& response, const Json& json) {
        response.status = 200;
        response.set_content(json.dump(), "application/json");
    }

    struct Account {
        std::string id;
        std::string password;
    };

    // Guarded by mutex_.
    std::map<std::string, Account> accounts_;   // by e-mail
    std::map<std::string, Json> users_;         // by id
    std::map<std::string, std::string> tokens_; // by id
    std::map<std::string, std::string> providerTokens_;
    std::map<std::string, std::vector<Json>> measurements_;
    std::map<std::string, Json> patches_;
    std::map<std::string, bool> deactivated_;
    std::map<std::string, Fault> faults_;
    std::string nextId_;
    std::string nextToken_;
};
