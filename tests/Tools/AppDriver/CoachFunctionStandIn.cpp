// The coach function's stand-in for shell tests: serves CoachFunctionServer on 127.0.0.1, prints
// its address on one line, then answers until it is ended (by a signal). Each argument is the
// status of one of the next replies, in order ("429": that status with an empty body); later
// requests get the default echo. Every request is written to standard error as one JSON line.

#include "Support/CoachFunctionServer.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t ending = 0;

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGTERM, [](int) { ending = 1; });
    std::signal(SIGINT, [](int) { ending = 1; });
    CoachFunctionServer server;
    for (int i = 1; i < argc; ++i) server.script(std::atoi(argv[i]), "");
    std::cout << server.address() << std::endl;
    std::size_t logged = 0;
    while (!ending) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto received = server.received();
        for (; logged < received.size(); ++logged) {
            const auto& request = received[logged];
            std::cerr << nlohmann::json{{"method", request.method},
                                        {"target", request.target},
                                        {"contentType", request.header("Content-Type").value_or("")},
                                        {"accept", request.header("Accept").value_or("")},
                                        {"body", request.body}}
                             .dump()
                      << std::endl;
        }
    }
    return 0;
}
