#pragma once
// A cpp-httplib server on 127.0.0.1 and a port the system picks, for the HTTP client's tests. It
// records every request it gets and answers by path:
//   /echo            200, the request body back;
//   /status/<code>   that status with the body {"status":<code>} and an "X-Reply: yes" field;
//   /redirect        302 to /echo;
//   /drop            headers that promise 100 bytes, then the connection closes;
//   /stall           nothing at all until release() or the server goes;
//   /trickle         a byte every 20 ms until release(), noting when the client hangs up.
// Runs on its own threads from construction to destruction.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string target;
        httplib::Headers headers;
        std::string body;
    };

    LoopbackServer() {
        // The server writes to sockets the client may have closed.
        std::signal(SIGPIPE, SIG_IGN);
        const auto any = R"(/.*)";
        server_.Get(any, [this](const auto& q, auto& r) { handle(q, r); });
        server_.Post(any, [this](const auto& q, auto& r) { handle(q, r); });
        server_.Put(any, [this](const auto& q, auto& r) { handle(q, r); });
        server_.Patch(any, [this](const auto& q, auto& r) { handle(q, r); });
        server_.Delete(any, [this](const auto& q, auto& r) { handle(q, r); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is only heard once the accept loop runs.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        release();
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    [[nodiscard]] bool clientHungUp() const {
        std::lock_guard lock(mutex_);
        return clientHungUp_;
    }
    // Whether a request to /stall or /trickle is being held.
    [[nodiscard]] bool isHolding() const {
        std::lock_guard lock(mutex_);
        return holding_ > 0 || trickling_;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    void handle(const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.target, request.headers, request.body});
        }
        const std::string& path = request.path;
        if (path == "/echo") {
            response.set_content(request.body, "application/octet-stream");
        } else if (path.rfind("/status/", 0) == 0) {
            response.status = std::stoi(path.substr(8));
            response.set_header("X-Reply", "yes");
            response.set_content("{\"status\":" + path.substr(8) + "}", "application/json");
        } else if (path == "/redirect") {
            response.set_redirect("/echo", 302);
        } else if (path == "/drop") {
            response.set_content_provider(
                100, "text/plain",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else if (path == "/stall") {
            std::unique_lock lock(mutex_);
            ++holding_;
            changed_.wait(lock, [this] { return released_; });
            --holding_;
        } else if (path == "/trickle") {
            response.set_chunked_content_provider(
                "text/plain",
                [this](std::size_t, httplib::DataSink& sink) { return trickle(sink); });
        } else {
            response.status = 404;
        }
    }

    bool trickle(httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        trickling_ = true;
        ++holding_;
        const bool released =
            changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return released_; });
        --holding_;
        if (released) {
            sink.done();
            return true;
        }
        lock.unlock();
        if (sink.write(".", 1)) return true;
        lock.lock();
        clientHungUp_ = true;
        return false;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_; // guards everything below
    std::condition_variable changed_;
    std::vector<Received> received_;
    int holding_ = 0;
    bool released_ = false;
    bool clientHungUp_ = false;
    bool trickling_ = false;
};
