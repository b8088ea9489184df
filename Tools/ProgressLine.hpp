#pragma once
// Progress of a long command on standard error. On a terminal it is one line, redrawn in place at
// most ten times a second; elsewhere (a file, a pipe, a log) it is a plain line each time another
// tenth of the way is done, so logs get at most eleven lines and no carriage returns.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Tools {

class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(std::string_view)>;

    // Writes to standard error, redrawing when it is a terminal.
    explicit ProgressLine(std::size_t total);
    ProgressLine(std::size_t total, bool terminal, Sink sink, Clock clock);
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine(); // finishes the line, so a following error message starts on its own

    // `done` of the total, described by `text` (made only when it is shown).
    void update(std::size_t done, const std::function<std::string()>& text);
    // Ends the line on a terminal, showing the last state if it was held back. Safe to call twice.
    void finish();

private:
    static constexpr std::chrono::milliseconds redrawInterval{100};

    std::size_t total_;
    bool terminal_;
    Sink sink_;
    Clock clock_;
    std::chrono::steady_clock::time_point lastDraw_{};
    bool drawn_ = false;
    std::string pending_;         // the latest text a terminal has not shown yet
    std::size_t shownWidth_ = 0;  // of the text on the terminal line
    std::size_t lastTenth_ = 0;  // the last tenth reported as a line (0: none yet)
};

} // namespace Tools
