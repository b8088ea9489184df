/*
 * Shows progress through an injected sink and clock, in one of two ways fixed at construction. On
 * a terminal, an update either redraws the line or, within the interval, leaves its text in
 * `pending_`, which a later draw drops and the end of the line shows. Elsewhere the clock is not
 * read and `lastTenth_` alone decides whether a line is due.
 */
#include "ProgressLine.hpp"

#include <cstdio>
#include <unistd.h>

namespace Tools {

ProgressLine::ProgressLine(std::size_t total)
    : ProgressLine(
          total, isatty(fileno(stderr)) == 1,
          [](std::string_view text) {
              std::fwrite(text.data(), 1, text.size(), stderr);
              std::fflush(stderr);
          },
          [] { return std::chrono::steady_clock::now(); }) {}

ProgressLine::ProgressLine(std::size_t total, bool terminal, Sink sink, Clock clock)
    : total_(total), terminal_(terminal), sink_(std::move(sink)), clock_(std::move(clock)) {}

ProgressLine::~ProgressLine() {
    finish();
}

void ProgressLine::update(std::size_t done, const std::function<std::string()>& text) {
    if (!terminal_) {
        // Tenth k of the way is reached at done >= k * total / 10; the start is not a step.
        const std::size_t tenths = total_ == 0 ? 10 : (done >= total_ ? 10 : done * 10 / total_);
        // With a total of 50, 12 done is tenth 2 and prints, 14 is still tenth 2 and does not, and
        // a jump to 26 prints tenth 5 alone.
        if (tenths <= lastTenth_) return;
        lastTenth_ = tenths;
        sink_(text() + "\n");
        return;
    }
    const auto now = clock_();
    if (drawn_ && now - lastDraw_ < redrawInterval) {
        pending_ = text();
        return;
    }
    auto line = text();
    // Blanks over what a longer previous text left on the line.
    const std::size_t width = line.size();
    if (line.size() < shownWidth_) line.append(shownWidth_ - line.size(), ' ');
    sink_("\r" + line);
    // The width before padding is kept, so blanks are not counted as text next time.
    shownWidth_ = width;
    pending_.clear();
    lastDraw_ = now;
    drawn_ = true;
}

void ProgressLine::finish() {
    if (!terminal_ || !drawn_) return;
    if (!pending_.empty()) {
        auto line = pending_;
        if (line.size() < shownWidth_) line.append(shownWidth_ - line.size(), ' ');
        sink_("\r" + line);
    }
    sink_("\n");
    pending_.clear();
    // With this cleared, a second call, such as the destructor's, writes nothing.
    drawn_ = false;
    shownWidth_ = 0;
}

} // namespace Tools
