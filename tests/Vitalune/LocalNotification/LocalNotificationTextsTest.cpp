// The notification texts as the app ships them: every kind, over the app's own English table,
// reads as words, never as a key or a placeholder.
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace local_notification_texts_test {

using Kind = LocalNotificationService::NotificationType;
using Case = Kind::Case;

class LocalNotificationTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // A text the table lacks comes back as its key: lower-case words joined by "_".
    static void expectWords(const std::string& text) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(std::regex_match(text, std::regex("[a-z0-9_]+")));
        EXPECT_EQ(text.find('<'), std::string::npos);
        EXPECT_NE(text.find(' '), std::string::npos);
    }
};

TEST_F(LocalNotificationTextsTest, EveryKindReadsAsEnglish) {
    for (const auto kind :
         {Case::continueChallengeVersion1, Case::continueChallengeVersion2,
          Case::seeChallengeResults, Case::heartScoreIsChanged, Case::heartScoreIsReady,
          Case::readiness, Case::heartRiskTest, Case::challenge, Case::trends, Case::activitySleep,
          Case::activityWorkout}) {
        SCOPED_TRACE(Kind(kind).identifier());
        const auto texts = LocalNotificationService::texts(kind, std::nullopt);
        expectWords(texts.title);
        expectWords(texts.body);
        EXPECT_NE(texts.title, texts.body);
    }
}

TEST_F(LocalNotificationTextsTest, HeartScoreBodiesNameTheCountInSingularAndPlural) {
    const auto one = LocalNotificationService::texts(Kind::heartScore(1), std::nullopt);
    const auto three = LocalNotificationService::texts(Kind::heartScore(3), std::nullopt);
    expectWords(one.title);
    expectWords(one.body);
    expectWords(three.body);
    EXPECT_EQ(one.title, three.title);
    EXPECT_NE(one.body.find('1'), std::string::npos);
    EXPECT_NE(three.body.find('3'), std::string::npos);
    EXPECT_NE(three.body.find("measurements"), std::string::npos);
    EXPECT_EQ(one.body.find("measurements"), std::string::npos);
}

// Seven morning and seven afternoon variants, each a distinct title and body; a morning
// reminder never shows an afternoon text.
TEST_F(LocalNotificationTextsTest, RemindersDrawSevenDistinctVariantsPerHalfOfTheDay) {
    std::set<std::pair<std::string, std::string>> morning, afternoon;
    for (int draw = 0; draw < 400; ++draw) {
        morning.insert([] {
            const auto t = LocalNotificationService::texts(Case::measurementReminder, 8);
            return std::pair(t.title, t.body);
        }());
        afternoon.insert([] {
            const auto t = LocalNotificationService::texts(Case::measurementReminder, 15);
            return std::pair(t.title, t.body);
        }());
    }
    ASSERT_EQ(morning.size(), 7u);
    ASSERT_EQ(afternoon.size(), 7u);
    std::set<std::string> titles;
    for (const auto* variants : {&morning, &afternoon}) {
        for (const auto& [title, body] : *variants) {
            expectWords(title);
            expectWords(body);
            titles.insert(title);
        }
    }
    EXPECT_EQ(titles.size(), 14u);
    // No hour counts as morning.
    const auto unset = LocalNotificationService::texts(Case::measurementReminder, std::nullopt);
    EXPECT_TRUE(morning.count({unset.title, unset.body}));
}

} // namespace local_notification_texts_test
