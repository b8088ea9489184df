#pragma once
// The part every test server shares: a cpp-httplib server on 127.0.0.1 and a port the system
// picks, running on its own threads from start() to stop(), that records every request
// (method, raw target, header fields, body) and can hold a reply back: nothing until release(),
// a byte every 20 ms until release() or the client hangs up, or a reply that promises more bytes
// than it sends. A server derives from it, answers in handle() and calls start() last in its
// constructor and stop() first in its destructor.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackHTTPServer {
public:
    struct Received {
        std::string method;
        std::string target; // raw, escapes kept
        httplib::Headers headers;
        std::string body;

        [[nodiscard]] std::optional<std::string> header(const std::string& name) const {
            const auto found = headers.find(name);
            if (found == headers.end()) return std::nullopt;
            return found->second;
        }
    };

    LoopbackHTTPServer(const LoopbackHTTPServer&) = delete;
    LoopbackHTTPServer& operator=(const LoopbackHTTPServer&) = delete;

    virtual ~LoopbackHTTPServer() { stop(); }

    // `path` on this server, e.g. "/echo".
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
    // Whether a reply is being held back.
    [[nodiscard]] bool isHolding() const {
        std::lock_guard lock(mutex_);
        return holding_ > 0;
    }
    // Lets every held reply go, and every later one until rearm().
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

protected:
    LoopbackHTTPServer() = default;

    // What handle() is called with: the request recorded, and the lock over the derived server's
    // state (mutex_) held, so handle() may read and change it. hold() and the providers of
    // trickled() release it while they wait.
    virtual void handle(const httplib::Request& request, httplib::Response& response,
                        std::unique_lock<std::mutex>& lock) = 0;

    // Binds, starts the accept loop and returns once it runs (stop() is only heard then).
    void start() {
        // The server writes to sockets the client may have closed.
        std::signal(SIGPIPE, SIG_IGN);
        const auto any = R"(/.*)";
        const auto handler = [this](const httplib::Request& q, httplib::Response& r) {
            std::unique_lock lock(mutex_);
            received_.push_back({q.method, q.target, q.headers, q.body});
            handle(q, r, lock);
        };
        server_.Get(any, handler);
        server_.Post(any, handler);
        server_.Put(any, handler);
        server_.Patch(any, handler);
        server_.Delete(any, handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    // Lets held replies go and ends the accept loop. A derived server calls it first in its
    // destructor, so no handler runs while its state goes.
    void stop() {
        release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Held replies wait again from now on.
    void rearm() { released_ = false; }

    // Answers nothing until release().
    void hold(std::unique_lock<std::mutex>& lock) {
        ++holding_;
        changed_.wait(lock, [this] { return released_; });
        --holding_;
    }

    // `byte` every 20 ms until release() (then the reply ends, completed when `completeOnRelease`)
    // or the client hangs up (noted).
    void trickle(httplib::Response& response, const std::string& contentType, char byte,
                 bool completeOnRelease) {
        response.set_chunked_content_provider(
            contentType, [this, byte, completeOnRelease](std::size_t, httplib::DataSink& sink) {
                {
                    std::unique_lock lock(mutex_);
                    ++holding_;
                    const bool released = changed_.wait_for(lock, std::chrono::milliseconds(20),
                                                            [this] { return released_; });
                    --holding_;
                    if (released) {
                        if (!completeOnRelease) return false;
                        sink.done();
                        return true;
                    }
                }
                if (sink.write(&byte, 1)) return true;
                std::lock_guard lock(mutex_);
                clientHungUp_ = true;
                return false;
            });
    }

    // `length` blanks (0: without end) in chunks of 64 KB, none of them kept.
    static void flood(httplib::Response& response, const std::string& contentType,
                      std::size_t length) {
        response.status = 200;
        auto sent = std::make_shared<std::size_t>(0);
        response.set_chunked_content_provider(
            contentType, [sent, length](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, ' ');
                if (length != 0 && *sent >= length) {
                    sink.done();
                    return true;
                }
                const auto size = length == 0 ? chunk.size() : std::min(chunk.size(), length - *sent);
                *sent += size;
                return sink.write(chunk.data(), size);
            });
    }

    // Header fields that promise 100 bytes, then the connection closes.
    static void drop(httplib::Response& response, const std::string& contentType) {
        response.set_content_provider(
            100, contentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }

    mutable std::mutex mutex_; // guards the state below and the derived server's

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    int holding_ = 0;
    bool released_ = false;
    bool clientHungUp_ = false;
};
