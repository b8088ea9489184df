#include "ProgressLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgressLineTests {

using namespace std::chrono_literals;
using Tools::ProgressLine;

// A progress line writing into `written`, on a clock the test moves by hand.
struct Harness {
    std::string written;
    std::chrono::steady_clock::time_point now{};
    ProgressLine line;

    Harness(std::size_t total, bool terminal)
        : line(total, terminal, [this](std::string_view text) { written += text; },
               [this] { return now; }) {}

    void update(std::size_t done) {
        line.update(done, [done] { return "step " + std::to_string(done); });
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(ProgressLineTest, WithoutATerminalALineEachTenthOfTheWay) {
    struct Case {
        std::size_t total;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {100, {"step 10", "step 20", "step 30", "step 40", "step 50", "step 60", "step 70",
               "step 80", "step 90", "step 100"}},
        // Fewer steps than tenths: each step that reaches a new tenth, no more.
        {3, {"step 1", "step 2", "step 3"}},
        {25, {"step 3", "step 5", "step 8", "step 10", "step 13", "step 15", "step 18", "step 20",
              "step 23", "step 25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Harness h(c.total, false);
        for (std::size_t done = 0; done <= c.total; ++done) {
            h.update(done);
            h.update(done); // a repeated report adds nothing
            h.now += 1s;
        }
        h.line.finish();
        EXPECT_EQ(h.written.find('\r'), std::string::npos);
        EXPECT_EQ(linesOf(h.written), c.lines);
    }
}

TEST(ProgressLineTest, WithoutATerminalAJumpPastSeveralTenthsIsOneLine) {
    Harness h(1000, false);
    h.update(5);   // not yet a tenth
    h.update(350); // three tenths at once
    h.update(399);
    h.update(1200); // past the end counts as the end
    h.update(1000);
    EXPECT_EQ(h.written, "step 350\nstep 1200\n");
}

TEST(ProgressLineTest, OnATerminalOneLineRedrawnAtMostTenTimesASecond) {
    Harness h(1000, true);
    // 1,000 updates over 2 s: one every 2 ms.
    for (std::size_t done = 1; done <= 1000; ++done) {
        h.update(done);
        h.now += 2ms;
    }
    h.line.finish();
    const auto& w = h.written;
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), '\n');
    EXPECT_EQ(w.find('\n'), w.size() - 1); // a single line
    std::size_t redraws = 0;
    for (const char c : w)
        redraws += c == '\r' ? 1 : 0;
    EXPECT_GE(redraws, 20u);
    EXPECT_LE(redraws, 22u); // 2 s at 10 a second, the first draw and the held-back last state
    EXPECT_EQ(w.substr(0, 7), "\rstep 1");
    EXPECT_EQ(w.substr(w.rfind('\r')), "\rstep 1000\n");
}

TEST(ProgressLineTest, OnATerminalAShorterTextBlanksTheRestAndFinishEndsTheLineOnce) {
    Harness h(2000, true);
    h.update(1000);
    h.now += 200ms;
    h.update(7);
    EXPECT_EQ(h.written, "\rstep 1000\rstep 7   ");
    h.line.finish();
    h.line.finish();
    EXPECT_EQ(h.written, "\rstep 1000\rstep 7   \n");

    Harness quiet(10, true);
    quiet.line.finish(); // nothing was drawn: nothing to end
    EXPECT_EQ(quiet.written, "");
}

} // namespace ProgressLineTests
