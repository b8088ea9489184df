#pragma once
// A test server of fixed files: each path answers its bytes with its content type, any other path
// 404. Files are set before the app asks for them; what was asked is in received().

#include "Support/LoopbackHTTPServer.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

class MediaHTTPServer : public LoopbackHTTPServer {
public:
    MediaHTTPServer() { start(); }
    ~MediaHTTPServer() override { stop(); }

    void serve(const std::string& path, std::string bytes, std::string contentType) {
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(bytes), std::move(contentType)};
    }
    // How many times `path` was asked for.
    [[nodiscard]] long requests(const std::string& path) const {
        const auto all = received();
        return std::count_if(all.begin(), all.end(),
                             [&](const Received& r) { return r.target == path; });
    }

protected:
    void handle(const httplib::Request& request, httplib::Response& response,
                std::unique_lock<std::mutex>&) override {
        const auto found = files_.find(request.path);
        if (found == files_.end()) {
            response.status = 404;
            response.set_content("not here", "text/plain");
            return;
        }
        response.set_content(found->second.first, found->second.second);
    }

private:
    std::map<std::string, std::pair<std::string, std::string>> files_; // guarded by mutex_
};
