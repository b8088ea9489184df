// The small helpers other screens call: the dashboard's flag filter and empty blood-pressure
// map, the readiness indicator's balance percentage, and the check-your-e-mail message.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsTensionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(InsightsHelpersTest, TheFlagFilterPassesTrueAndEveryCloseGivesAnEmptyList) {
    EXPECT_TRUE(DashboardViewController::isTrue(true));
    EXPECT_FALSE(DashboardViewController::isTrue(false));
    // Repeating the call shows that no result is carried over from one close to the next.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(DashboardViewController::emptyBloodPressures({}).empty());
}

TEST(InsightsHelpersTest, TheReadinessIndicatorRoundsTheBalanceHalvesAwayFromZero) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    struct Case {
        double health;
        const char* text;
    };
    // 72.5 goes up to 73 while 72.49 goes down to 72. A small negative value such as -0.4 must
    // read "0%" with no minus sign, and a value that is not a number also becomes "0%", since
    // converting it to an integer would be undefined.
    const Case cases[] = {{72.5, "73%"},
                          {72.49, "72%"},
                          {-0.4, "0%"},
                          {std::numeric_limits<double>::quiet_NaN(), "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        const auto view = make<HRVResult::SummaryView::IndicatorStackView::ReadinessView>();
        HealthVariability item;
        item.bio.balance.health = c.health;
        view->configure(item);
        EXPECT_EQ(view->valueLabel->text(), c.text);
    }
    Foundation::Process::terminate();
}

TEST(InsightsHelpersTest, TheTensionCardChartsMeanTensionsFromTwoPeriodsAndKeepsOneChart) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    using DashboardView::DetailView::TrendPeriodGroup;
    // Builds one measurement per tension and sets nothing else, so the results depend on the
    // tension alone.
    const auto measured = [](std::vector<double> tensions) {
        std::vector<HealthVariability> items;
        for (const double t : tensions) {
            HealthVariability item;
            item.bio.tension = t;
            items.push_back(item);
        }
        return items;
    };
    const auto card = make<DashboardView::DetailView::TrendsTensionView>();
    for (const std::size_t n : {0u, 1u}) {
        SCOPED_TRACE(n);
        // The single group does hold a measurement, which shows that the number of periods decides
        // and not a lack of data: one point makes no trend.
        std::vector<TrendPeriodGroup> groups(n, TrendPeriodGroup{{}, "a", measured({40})});
        card->configure(groups);
        EXPECT_FALSE(card->noMeasurementView->isHidden());
        EXPECT_TRUE(card->graphView->isHidden());
        EXPECT_TRUE(card->graphView->subviews().empty()) << "no chart built";
    }
    // Monday has two measurements, so its point is their mean, (40 + 50) / 2 = 45, while Tuesday's
    // single 60 stays as it is.
    const std::vector<TrendPeriodGroup> two = {{{}, "Mon", measured({40, 50})},
                                               {{}, "Tue", measured({60})}};
    card->configure(two);
    EXPECT_TRUE(card->noMeasurementView->isHidden());
    EXPECT_FALSE(card->graphView->isHidden());
    // The items are built directly here because their values and indexes are easier to check than
    // a drawn chart.
    const auto items = card->makeChartItems(two, {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].value, 45);
    EXPECT_EQ(items[1].value, 60);
    EXPECT_EQ(items[0].index, 0);
    EXPECT_FALSE(items[0].pointColor);
    // The card already shows a chart from the first call, so adding without clearing would leave
    // two on top of each other.
    card->configure(two);
    EXPECT_EQ(card->graphView->subviews().size(), 1u) << "the second chart replaced the first";
    Foundation::Process::terminate();
}

TEST(InsightsHelpersTest, TheCheckEmailMessageReplacesEveryPlaceholderAsPlainText) {
    struct Case {
        const char* message;
        const char* email;
        const char* expected;
    };
    // An empty address simply removes the placeholder. The last case puts in a text that itself
    // contains the placeholder: the inserted part must not be searched again, or the replacement
    // would grow without end.
    const Case cases[] = {
        {"Sent to <email>, check <email>.", "a@b.test", "Sent to a@b.test, check a@b.test."},
        {"No placeholder.", "a@b.test", "No placeholder."},
        {"To <email>!", "", "To !"},
        {"<email>", "<email>x", "<email>x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(AuthWithEmailViewController::checkEmailMessage(c.message, c.email), c.expected);
    }
}

} // namespace
