/*
 * The constructor has the socket listening before it starts the thread, so a client can connect as
 * soon as the object exists. The thread then takes connections one after another, answering and
 * closing each before it accepts the next. It ends when accept() fails, which the destructor's
 * shutdown of the listener brings about.
 */
#pragma once
// A plain HTTP/1.0 server on 127.0.0.1 with one body for every path: each request gets the whole
// body (or only its first `sent` bytes under the whole length) and the connection closes; no byte
// ranges, no keep-alive. Serves on a thread of its own until it is destroyed.

#include "Foundation/URL.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>

class PlainHTTPServer {
public:
    PlainHTTPServer(std::string body, std::size_t sent) : body_(std::move(body)), sent_(sent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // Port 0 in the zeroed address lets the system pick a free one; getsockname() writes the
        // pick back for url().
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    PlainHTTPServer(const PlainHTTPServer&) = delete;
    PlainHTTPServer& operator=(const PlainHTTPServer&) = delete;
    ~PlainHTTPServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    [[nodiscard]] Foundation::URL url(const std::string& path = "/lesson.mp4") const {
        return *Foundation::URL::make("http://127.0.0.1:" + std::to_string(port_) + path);
    }
    [[nodiscard]] int requests() const { return requests_; }

private:
    void serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            // Counted on accept, so a client that hangs up without asking anything counts too.
            ++requests_;
            std::string request;
            char buffer[1024];
            // The header may arrive in pieces, so read on until its blank line; the path is never
            // looked at.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const auto got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: " +
                                     std::to_string(body_.size()) + "\r\n\r\n";
            // With a body of 1000 bytes and `sent_` 400, the client is promised 1000 and gets 400;
            // a `sent_` past the end sends the whole body.
            const auto answer = head + body_.substr(0, sent_);
            for (std::size_t done = 0; done < answer.size();) {
                // send() may take only part of the answer. MSG_NOSIGNAL makes a closed connection
                // an error here instead of a SIGPIPE that would end the program.
                const auto put = ::send(connection, answer.data() + done, answer.size() - done, MSG_NOSIGNAL);
                if (put <= 0) break;
                done += static_cast<std::size_t>(put);
            }
            ::close(connection);
        }
    }

    const std::string body_;
    const std::size_t sent_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};
