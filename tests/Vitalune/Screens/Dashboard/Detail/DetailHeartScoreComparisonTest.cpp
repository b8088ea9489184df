// The heart-score comparison card over the shipped heart-score tables: the table and words by sex
// (none reads as male), the age brackets' texts, the share below the score with the bar it
// highlights (no score: the first bar and 0 %; a score equal to a key: that bar, only the bars
// before it count; above every key: 100 % and the last bar), and a profile without an age,
// for which the tables hold no row, leaving the card as it was.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Comparison.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"

#include <cmath>
#include <string>

namespace detail_heart_score_comparison_test {

using DashboardView::DetailView::HeartScoreView;
using ComparisonView = HeartScoreView::ComparisonView;

// Configures the card with small made-up profiles and compares its title, description and
// highlighted bar with values worked out from the same shipped tables. The expected shares are
// computed from the parser's bars and not written down as numbers, so they follow the tables if
// those change. This helper and the two after it build the profiles and the expected title, and
// the fixture keeps one card that several tests configure repeatedly. The last test also reads
// pixels from the drawn window.
VitaluneUser user(std::optional<Gender> gender, std::optional<std::int64_t> age) {
    VitaluneUser profile;
    profile.gender = gender;
    profile.age = age;
    return profile;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would keep finding it.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Builds the title for a whole percentage: for 37, {value} becomes 37 and {percent} becomes the
// sign.
std::string higherThan(long long percent) {
    return replaced(
        replaced(localized("heart_score_higher_than"), "{value}", std::to_string(percent)),
        "{percent}", "%");
}

class DetailHeartScoreComparisonTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        card = place(make<ComparisonView>(), {0, 0, 390, 420});
    }
    void TearDown() override {
        card.reset();
        ToolkitViewTest::TearDown();
    }
    // The x of a highlight is the bar's position counted from 0, so 8 means the ninth bar. No
    // highlight gives an empty optional, which differs from bar 0.
    [[nodiscard]] std::optional<double> highlightedBar() const {
        if (card->chartView->highlighted().empty()) return std::nullopt;
        return card->chartView->highlighted().front().x;
    }
    std::shared_ptr<ComparisonView> card;
};

TEST(DetailHeartScoreComparisonTablesTest,
     BothTablesShipWithEveryAgeAndTheirBracketsFillFifteenBars) {
    Foundation::Process::launch();
    for (const char* name : {"ComparisonHeartScoreMale", "ComparisonHeartScoreFemale"}) {
        SCOPED_TRACE(name);
        const CSVParser table(name);
        // Ages 13 to 100 inclusive make 88 rows, and scores 0 to 100 make 101 columns.
        ASSERT_EQ(table.csvData.size(), 88u) << "ages 13 to 100";
        EXPECT_EQ(table.csvData.front().row, 13);
        EXPECT_EQ(table.csvData.back().row, 100);
        EXPECT_EQ(table.csvData.front().data.size(), 101u) << "scores 0 to 100";
        const auto bars = table.distribution({30, 34});
        ASSERT_EQ(bars.size(), 15u);
        EXPECT_EQ(bars.back().column, 100);
    }
    // If both names led to the same numbers, choosing the table by sex would have no visible
    // effect.
    EXPECT_NE(CSVParser("ComparisonHeartScoreMale").csvData,
              CSVParser("ComparisonHeartScoreFemale").csvData);
    Foundation::Process::terminate();
}

// The ages sit on the brackets' edges: 19 and 20, 59 and 60, 79 and 80. Brackets are five years
// wide from 20 to 59, ten years from 60 to 79, and open from 80 on. One card serves all cases, so
// each configure must replace the previous text.
TEST_F(DetailHeartScoreComparisonTest, TheTableAndWordsFollowTheSexAndTheAgeTextItsBracket) {
    struct Case {
        std::optional<Gender> gender;
        std::int64_t age;
        const char* table;
        const char* words;
        const char* ageText;
    };
    const Case cases[] = {
        {std::nullopt, 19, "ComparisonHeartScoreMale", "heart_score_of_all_males", "13 - 19"},
        {Gender::male, 20, "ComparisonHeartScoreMale", "heart_score_of_all_males", "20 - 24"},
        {Gender::female, 59, "ComparisonHeartScoreFemale", "heart_score_of_all_females", "55 - 59"},
        {Gender::female, 60, "ComparisonHeartScoreFemale", "heart_score_of_all_females", "60 - 69"},
        {Gender::male, 69, "ComparisonHeartScoreMale", "heart_score_of_all_males", "60 - 69"},
        {Gender::male, 79, "ComparisonHeartScoreMale", "heart_score_of_all_males", "70 - 79"},
        {Gender::female, 80, "ComparisonHeartScoreFemale", "heart_score_of_all_females", "80+"},
        {std::nullopt, 95, "ComparisonHeartScoreMale", "heart_score_of_all_males", "80+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ageText);
        const auto profile = user(c.gender, c.age);
        EXPECT_EQ(ComparisonView::tableName(profile), c.table);
        card->configure(profile, 60);
        EXPECT_EQ(card->chartTitleView->descriptionLabel->text(),
                  localized(c.words) + " " + c.ageText);
    }
}

TEST_F(DetailHeartScoreComparisonTest, TheShareBelowTheScoreAndItsBar) {
    const auto profile = user(Gender::male, 33);
    const auto bars = CSVParser("ComparisonHeartScoreMale").distribution({30, 34});
    ASSERT_EQ(bars.size(), 15u);
    // Kept as a double so that the share below is not cut off by integer division.
    double total = 0;
    for (const auto& bar : bars)
        total += static_cast<double>(bar.value);
    // The share of the users of the bars before `position`, as the title shows it.
    const auto shareBefore = [&](std::size_t position) {
        // The bar at the position itself is left out, so position 0 gives 0. With 30 of 80 users
        // below, 37.5 is rounded to 38.
        double below = 0;
        for (std::size_t k = 0; k < position; ++k)
            below += static_cast<double>(bars[k].value);
        return std::llround(below / total * 100);
    };
    struct Case {
        const char* name;
        std::optional<int> score;
        std::size_t bar;
        long long percent;
    };
    // Positions count from 0, so bars[4] is the fifth. A score equal to its key stays on bar 4,
    // and one point more moves to bar 5 and adds the fifth bar's users to the share. At 101 the
    // highlight stays on bar 14 but all users count.
    const Case cases[] = {
        {"no score", std::nullopt, 0, 0},
        {"a score equal to the fifth key", static_cast<int>(bars[4].column), 4, shareBefore(4)},
        {"one above the fifth key", static_cast<int>(bars[4].column) + 1, 5, shareBefore(5)},
        {"the last key", 100, 14, shareBefore(14)},
        {"above every key", 101, 14, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card->configure(profile, c.score);
        EXPECT_EQ(card->chartTitleView->titleLabel->text(), higherThan(c.percent));
        EXPECT_EQ(highlightedBar(), static_cast<double>(c.bar));
    }
    // These two bounds keep the last cases apart: a score of 100 shows a high share, but not the
    // 100 % that 101 gives.
    EXPECT_GT(shareBefore(14), 90) << "most users score below 100";
    EXPECT_LT(shareBefore(14), 100);
}

// Covers a missing age both on a new card and on one already filled. The last call also changes
// the score from 50 to 90, so a card that updated only in part could show a new share.
TEST_F(DetailHeartScoreComparisonTest, WithoutAnAgeTheCardKeepsWhatItShowed) {
    card->configure(user(Gender::female, std::nullopt), 50);
    EXPECT_TRUE(card->chartTitleView->titleLabel->text().empty())
        << "no row for the bracket (0, 0)";
    EXPECT_FALSE(card->chartView->data());
    card->configure(user(Gender::female, 41), 50);
    const auto shown = card->chartTitleView->titleLabel->text();
    ASSERT_FALSE(shown.empty());
    card->configure(user(Gender::female, std::nullopt), 90);
    EXPECT_EQ(card->chartTitleView->titleLabel->text(), shown);
    EXPECT_EQ(card->chartTitleView->descriptionLabel->text(),
              localized("heart_score_of_all_females") + " 40 - 44");
}

TEST_F(DetailHeartScoreComparisonTest, TheCardLooksAsDrawn) {
    // A backdrop other than white lets the pixel test tell the rounded corner from the card.
    window->setBackgroundColor(*UIColor::make("#EDF1F3"));
    card->configure(user(Gender::male, 33), 70);
    show();
    EXPECT_EQ(card->chartView->frame().size.height, 118);
    EXPECT_EQ(card->chartDescriptionLabel->textAlignment(), NSTextAlignment::justified);
    EXPECT_EQ(card->titleLabel->text(), "HEART SCORE COMPARISON");
    const auto picture = UIViewRendering::image(*window);
    ASSERT_TRUE(picture);
    const auto corner = card->contentView->convert(CGPoint{2, 2}, nullptr);
    EXPECT_TRUE(pixelIs(*picture, corner, *UIColor::make("#EDF1F3"))) << "the corner is rounded";
    const auto inside = card->contentView->convert(CGPoint{8, 60}, nullptr);
    EXPECT_TRUE(pixelIs(*picture, inside, UIColor::whiteColor()));
    // The highlighted bar (70 falls in the ninth of the bracket's bars) is drawn dark, its
    // neighbour light.
    const auto& set = card->chartView->data()->dataSets().front();
    // Finds the middle of a bar, halfway between its top and the zero line, in window coordinates
    // to match the picture.
    const auto barAt = [&](std::size_t index) {
        const auto& entry = set->entries()[index];
        const auto top = card->chartView->pixelForValues(entry->x, entry->y);
        const auto bottom = card->chartView->pixelForValues(entry->x, 0);
        return card->chartView->convert(CGPoint{top.x, (top.y + bottom.y) / 2}, nullptr);
    };
    // Asserted before the pixels are read, since the colour checks below assume that bar 8 is the
    // highlighted one.
    ASSERT_EQ(highlightedBar(), 8.0);
    EXPECT_TRUE(pixelIs(*picture, barAt(8), *UIColor::named("primary_medium_black")));
    EXPECT_TRUE(pixelIs(*picture, barAt(7), *UIColor::named("secondary_light_gray")));
    UIViewRendering::writePNG(*window, "heart-score-comparison.png", 2);
}

} // namespace detail_heart_score_comparison_test
