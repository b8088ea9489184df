#pragma once
// A cpp-httplib server on 127.0.0.1 and a port the system picks, for the HTTP client's tests. It
// records every request it gets and answers by path:
//   /echo            200, the request body back;
//   /status/<code>   that status with the body {"status":<code>} and an "X-Reply: yes" field;
//   /redirect        302 to /echo;
//   /drop            headers that promise 100 bytes, then the connection closes;
//   /stall           nothing at all until release() or the server goes;
//   /trickle         a byte every 20 ms until release(), noting when the client hangs up;
//   /flood           blanks without end.
// Runs on its own threads from construction to destruction.

#include "Support/LoopbackHTTPServer.hpp"

#include <string>

class LoopbackServer : public LoopbackHTTPServer {
public:
    LoopbackServer() { start(); }
    ~LoopbackServer() override { stop(); }

private:
    void handle(const httplib::Request& request, httplib::Response& response,
                std::unique_lock<std::mutex>& lock) override {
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
            drop(response, "text/plain");
        } else if (path == "/stall") {
            hold(lock);
        } else if (path == "/flood") {
            flood(response, "text/plain", 0);
        } else if (path == "/trickle") {
            trickle(response, "text/plain", '.', true);
        } else {
            response.status = 404;
        }
    }
};
