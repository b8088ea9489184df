#pragma once
// A stand-in of the hosted coach function on 127.0.0.1: POST on any path ending in
// "/SendMsgToChatAI" answers 200 with a reply whose answer echoes the question ("message") and
// whose token info is 10 and 0.5; any other path or method gets 404. Every request is recorded.
// The next replies can be scripted, one per request, in order: a status with a raw body, a reply
// held until release() (for time-outs), a connection dropped mid-reply, or a reply without end.

#include "Support/LoopbackHTTPServer.hpp"

#include <nlohmann/json.hpp>

#include <deque>
#include <string>

class CoachFunctionServer : public LoopbackHTTPServer {
public:
    static constexpr const char* path = "/coach/SendMsgToChatAI";

    struct Reply {
        enum class Kind { reply, hold, drop, flood } kind = Kind::reply;
        int status = 200;
        std::string body{};
    };

    CoachFunctionServer() { start(); }
    ~CoachFunctionServer() override { stop(); }

    // The address a test sets as the coach function's.
    [[nodiscard]] std::string address() const { return url(path); }

    // The default reply to `question`.
    [[nodiscard]] static nlohmann::json answer(const std::string& question) {
        return {{"status", "success"},
                {"data",
                 {{"id", "r-1"},
                  {"created", 1718000000},
                  {"choices", nlohmann::json::array({{{"message", {{"role", "assistant"},
                                                                   {"content", question}}},
                                                      {"finish_reason", "stop"},
                                                      {"index", 0}}})},
                  {"token_info", {{"totalTokens", 10}, {"totalCost", 0.5}}}}}};
    }

    void script(Reply reply) {
        std::lock_guard lock(mutex_);
        next_.push_back(std::move(reply));
    }
    void script(int status, std::string body) { script(Reply{Reply::Kind::reply, status, std::move(body)}); }

protected:
    void handle(const httplib::Request& request, httplib::Response& response,
                std::unique_lock<std::mutex>& lock) override {
        const std::string ending = "/SendMsgToChatAI";
        const auto& target = request.path;
        if (request.method != "POST" || target.size() < ending.size() ||
            target.compare(target.size() - ending.size(), ending.size(), ending) != 0) {
            response.status = 404;
            return;
        }
        if (next_.empty()) {
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            const auto question = body.is_object() && body.contains("message") &&
                                          body["message"].is_string()
                                      ? body["message"].get<std::string>()
                                      : std::string();
            response.status = 200;
            response.set_content(answer(question).dump(), "application/json");
            return;
        }
        const auto reply = next_.front();
        next_.pop_front();
        switch (reply.kind) {
        case Reply::Kind::hold: hold(lock); break;
        case Reply::Kind::drop: drop(response, "application/json"); return;
        case Reply::Kind::flood: flood(response, "application/json", 0); return;
        case Reply::Kind::reply: break;
        }
        response.status = reply.status;
        if (!reply.body.empty()) response.set_content(reply.body, "application/json");
    }

private:
    std::deque<Reply> next_; // guarded by mutex_
};
