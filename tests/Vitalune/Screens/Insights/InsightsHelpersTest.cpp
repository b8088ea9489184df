// The small helpers other screens call: the dashboard's flag filter and empty blood-pressure
// map, the readiness indicator's balance percentage, and the check-your-e-mail message.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"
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
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(DashboardViewController::emptyBloodPressures({}).empty());
}

TEST(InsightsHelpersTest, TheReadinessIndicatorRoundsTheBalanceHalvesAwayFromZero) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    struct Case {
        double health;
        const char* text;
    };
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

TEST(InsightsHelpersTest, TheCheckEmailMessageReplacesEveryPlaceholderAsPlainText) {
    struct Case {
        const char* message;
        const char* email;
        const char* expected;
    };
    const Case cases[] = {{"Sent to <email>, check <email>.", "a@b.test", "Sent to a@b.test, check a@b.test."},
                          {"No placeholder.", "a@b.test", "No placeholder."},
                          {"To <email>!", "", "To !"},
                          {"<email>", "<email>x", "<email>x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(AuthWithEmailViewController::checkEmailMessage(c.message, c.email), c.expected);
    }
}

} // namespace
