#pragma once
// A cpp-httplib server on 127.0.0.1 and a port the system picks, answering GET /config with
// whatever the test sets. Runs on its own thread from construction to destruction.

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>

class LocalHTTPServer {
public:
    LocalHTTPServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++requests_;
            response.status = status_;
            response.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalHTTPServer() {
        server_.stop();
        thread_.join();
    }

    void answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    [[nodiscard]] std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/config";
    }
    [[nodiscard]] int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_; // guards the answer and the count
    std::string body_ = "{}";
    int status_ = 200;
    int requests_ = 0;
};
