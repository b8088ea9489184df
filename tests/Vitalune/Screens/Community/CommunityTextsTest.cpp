// The community's short texts and numbers: counts on the pills, the comments' elapsed time, the
// cut of a comment preview, a poll's shares, and the write-comment bar's white-space rules.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Comment/CommunityView+PostExplorerView+CommentCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/WriteComment/CommunityView+PostExplorerView+WriteCommentView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Post/CommunityView+PostCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Vote/CommunityView+VoteCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ReusableViews/Action/CommunityView+ActionView.hpp"

#include "Foundation/Characters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using CommunityView::PostExplorerView::timeAgoText;
using CommunityView::PostExplorerView::WriteCommentView;

// Counts are cut, not rounded: 1999 gives "1.9k" and 999'999 gives "999k" rather than "1000k". One
// decimal is kept below ten of a unit, so 9999 is "9.9k" and 12'345 is "12k". Numbers under 1000,
// negative ones included, are shown as they are.
TEST(CommunityTextsTest, ShortCountsKeepAFewCharacters) {
    struct Case { std::int64_t count; const char* text; };
    const Case cases[] = {{-3, "-3"},         {0, "0"},         {999, "999"},        {1000, "1.0k"},
                          {1099, "1.0k"},     {1250, "1.2k"},   {1999, "1.9k"},      {9999, "9.9k"},
                          {12'345, "12k"},    {999'999, "999k"}, {1'000'000, "1.0M"}, {9'999'999, "9.9M"},
                          {12'000'000, "12M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(CommunityView::shortCountText(c.count), c.text);
    }
}

// A month is five weeks (35 days, 3'024'000 seconds) and a year is twelve of those (36'288'000
// seconds), so "11mon" turns into "1y" without a "12mon" between. The cases sit on both sides of
// each limit.
TEST(CommunityTextsTest, ElapsedTimeUsesWholeUnits) {
    struct Case { double seconds; const char* text; };
    // Times in the future, NaN and infinity read "Just now". A finite but enormous time does not
    // overflow: the years for 1e300 are the largest signed 64-bit number of seconds divided by
    // 36'288'000.
    const Case cases[] = {{0, "Just now"},       {59.9, "Just now"},   {-120, "Just now"},
                          {60, "1m"},            {3599, "59m"},        {3600, "1h"},
                          {86'399, "23h"},       {86'400, "1d"},       {604'799, "6d"},
                          {604'800, "1w"},       {3'023'999, "4w"},    {3'024'000, "1mon"},
                          {36'287'999, "11mon"}, {36'288'000, "1y"},   {72'576'000, "2y"},
                          {std::nan(""), "Just now"},
                          {std::numeric_limits<double>::infinity(), "Just now"},
                          {-1e300, "Just now"},
                          {1e300, "254171407541y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timeAgoText(c.seconds), c.text);
    }
}

// The limit lies between 184 and 185: 184 characters come back unchanged, while 185 keep all their
// characters and still get the dots.
TEST(CommunityTextsTest, PreviewCutsAfter185Characters) {
    const std::string a184(184, 'a');
    EXPECT_EQ(CommunityView::commentPreviewText(a184), a184);
    EXPECT_EQ(CommunityView::commentPreviewText(a184 + "b"), a184 + "b...");
    EXPECT_EQ(CommunityView::commentPreviewText(std::string(300, 'c')), std::string(185, 'c') + "...");
    // Characters as a person counts them: an emoji of four bytes and a letter with a combining
    // accent are one each and are never split.
    std::string emoji;
    for (int i = 0; i < 190; ++i) emoji += "\xF0\x9F\x98\x80";
    const auto cut = CommunityView::commentPreviewText(emoji);
    // 185 emoji and three dots make 188 characters. The last 7 bytes are one whole emoji (4) and
    // the dots (3), which shows that the cut did not fall inside an emoji.
    EXPECT_EQ(Foundation::characterCount(cut), 188u);
    EXPECT_EQ(cut.substr(cut.size() - 7), "\xF0\x9F\x98\x80...");
    std::string accents;
    // Each letter with its accent takes 3 bytes, so 185 of them end at byte 555 and just the dots
    // may follow. Counting code points instead would cut after about half as many letters.
    for (int i = 0; i < 186; ++i) accents += "e\xCC\x81";
    EXPECT_EQ(CommunityView::commentPreviewText(accents).substr(185 * 3), "...");
}

// The order of the answers is given apart from the results, which a map sorts by key. That lets a
// test tell the order shown on screen from the order of the keys, and lets it add votes for a key
// that has no answer.
Vote answeredPoll(std::map<std::string, std::int64_t> results, std::vector<std::string> answers) {
    Vote vote;
    vote.id = "v";
    for (const auto& id : answers) {
        Vote::Answer answer;
        answer.id = id;
        vote.answers.push_back(answer);
    }
    vote._results = std::move(results);
    return vote;
}

// Answers behind the leader get their own percentage and the leader takes what is left of 100.
// With one vote each for three answers the others get 33 and the leader 100 - 33 - 33 = 34, so the
// bars add up to 100.
TEST(CommunityTextsTest, PollSharesGiveTheLeaderTheRemainder) {
    struct Case {
        const char* name;
        std::map<std::string, std::int64_t> results;
        std::vector<std::string> answers;
        std::vector<std::int64_t> shares;
        // An index into the answers. It is empty when the most voted key belongs to none of them,
        // and it is 0 when there are no votes at all.
        std::optional<std::size_t> leading;
    };
    constexpr auto huge = std::numeric_limits<std::int64_t>::max();
    // Ties go by the order of the answers, not of the keys: with answers c, b, a the leader is c
    // at index 0. The key x with 3 of 4 votes still counts in the total, so a gets 25 and nobody
    // takes the remainder. A total beyond 64 bits is treated like no votes.
    const Case cases[] = {
        {"two of four lead", {{"a", 2}, {"b", 1}, {"c", 1}}, {"a", "b", "c"}, {50, 25, 25}, 0},
        {"b leads with 67", {{"a", 1}, {"b", 2}}, {"a", "b"}, {33, 67}, 1},
        {"a tie goes to the first answer", {{"a", 1}, {"b", 1}, {"c", 1}}, {"a", "b", "c"}, {34, 33, 33}, 0},
        {"{1, 1, 0} after the third answer", {{"a", 1}, {"b", 1}, {"c", 1}}, {"c", "b", "a"}, {34, 33, 33}, 0},
        {"a key of no answer leads", {{"x", 3}, {"a", 1}}, {"a", "b"}, {25, 0}, std::nullopt},
        {"no votes", {}, {"a", "b"}, {0, 0}, 0},
        {"an answer without votes", {{"b", 4}}, {"a", "b"}, {0, 100}, 1},
        {"an overflowing total", {{"a", huge}, {"b", huge}}, {"a", "b"}, {0, 0}, 0},
        {"huge counts", {{"a", huge / 2}, {"b", huge / 4}}, {"a", "b"}, {67, 33}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = CommunityView::voteShares(answeredPoll(c.results, c.answers));
        EXPECT_EQ(result.shares, c.shares);
        EXPECT_EQ(result.leading, c.leading);
    }
}

// Two functions are checked on the same typed text: trimmedText gives what is sent and keeps
// leading spaces and inner empty lines, while normalizedText only decides, by being empty or not,
// whether there is something to send.
TEST(CommunityTextsTest, CommentTextsLoseOnlyTheirTrailingWhiteSpace) {
    struct Case { const char* name; std::string typed; std::string sent; bool sendable; };
    const Case cases[] = {
        {"a word between spaces", "  word  ", "  word", true},
        {"white space only", " \n\t \n", "", false},
        {"empty lines inside", "one\n\n\ntwo\n", "one\n\n\ntwo", true},
        {"empty", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteCommentView::trimmedText(c.typed), c.sent);
        EXPECT_EQ(!WriteCommentView::normalizedText(c.typed).empty(), c.sendable);
    }
}

} // namespace
