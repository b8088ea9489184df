// The dashboard's screen title, the named timing curves, texts in a chosen language and the
// report's date text.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Vitalune/Extensions/Bundle+Language.hpp"
#include "Vitalune/Extensions/UIKit/CAMediaTimingFunction+NamedCurves.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/ScreenTitle/Dashboard+ScreenTitle.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/ConstraintMaker.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dashboard_screen_title_test {

// The control points come in as double variables, and brace initialisation rejects narrowing those
// to float, so each one is cast explicitly.
CAMediaTimingFunction bezier(double c1x, double c1y, double c2x, double c2y) {
    return {static_cast<float>(c1x), static_cast<float>(c1y), static_cast<float>(c2x),
            static_cast<float>(c2y)};
}

TEST(NamedTimingCurvesTest, FromNameKnowsEightExactNames) {
    Foundation::Process::launch();
    // A name must match exactly. "EaseInOut" fails on its capital and "linear " on its trailing
    // space, and both give an empty result, as the empty name does. "easeOutBack" is refused too,
    // although a curve of that name exists, and "easeInOut" stands for the system's easeInEaseOut.
    const struct {
        const char* name;
        std::optional<CAMediaTimingFunction> expected;
    } cases[] = {
        {"linear", CAMediaTimingFunction(CAMediaTimingFunctionName::linear)},
        {"easeIn", CAMediaTimingFunction(CAMediaTimingFunctionName::easeIn)},
        {"easeOut", CAMediaTimingFunction(CAMediaTimingFunctionName::easeOut)},
        {"easeInOut", CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut)},
        {"standard", bezier(0.4, 0, 0.2, 1)},
        {"deceleration", bezier(0, 0, 0.2, 1)},
        {"acceleration", bezier(0.4, 0, 1, 1)},
        {"sharp", bezier(0.4, 0, 0.6, 1)},
        {"easeOutBack", std::nullopt},
        {"EaseInOut", std::nullopt},
        {"linear ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimingCurves::from(c.name), c.expected);
    }
    EXPECT_EQ(TimingCurves::easeOutBack(), bezier(0.175, 0.885, 0.32, 1.275))
        << "reachable from code only";
    // The second control point has y = 1.275, above the end value of 1, so the curve passes 1 and
    // comes back. At 0.7 of the time it stands near 1.08.
    EXPECT_GT(TimingCurves::easeOutBack().evaluate(0.7), 1.0) << "it overshoots";
    Foundation::Process::terminate();
}

TEST(NamedTimingCurvesTest, CurvesAreMadeOnceAndReadAlikeFromManyThreads) {
    Foundation::Process::launch();
    // The vector gets its full size before any thread starts. It never reallocates, and each
    // thread writes only its own slot, so no lock is needed.
    std::vector<const CAMediaTimingFunction*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &TimingCurves::sharp(); });
    // Joining comes before the slots are read: it makes the threads' writes visible here, and
    // destroying a thread that is still joinable would end the program.
    for (auto& thread : threads)
        thread.join();
    // Addresses are compared, not values, so a second curve with equal control points would still
    // fail.
    for (const auto* curve : seen)
        EXPECT_EQ(curve, seen.front());
    Foundation::Process::terminate();
}

// Points the main bundle at a scratch folder with an English and a German table. Both hold the
// same key with different texts, so the text returned tells which table was read.
class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        original = Foundation::Bundle::main()->resourcePath();
        root = Foundation::Process::current().sandboxRoot() / "language-bundle";
        // Leftovers of an earlier run could add a language that the tests expect to be absent.
        std::filesystem::remove_all(root);
        for (const auto& [language, text] :
             {std::pair{"en", "Answer"}, std::pair{"de", "Antwort"}}) {
            std::filesystem::create_directories(root / (std::string(language) + ".lproj"));
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the bundle is pointed at the folder.
            std::ofstream(root / (std::string(language) + ".lproj") / "Localization.json")
                << "{\"answer_key\": \"" << text << "\"}";
        }
        Foundation::Bundle::main()->setResourcePath(root);
        Foundation::Locale::setCurrent(Foundation::Locale("de_DE"));
    }
    // The main bundle is shared, so its path is put back while the process is still running.
    void TearDown() override {
        Foundation::Bundle::main()->setResourcePath(original);
        Foundation::Process::terminate();
    }
    std::filesystem::path original;
    std::filesystem::path root;
};

TEST_F(LanguageTextTest, AGivenLanguageWinsOverTheDeviceLanguage) {
    // The device is German throughout. "fr" has no folder and falls back to German just as no
    // language does, while a key found in no table comes back as its own text.
    const struct {
        const char* name;
        std::optional<std::string> language;
        const char* key;
        const char* expected;
    } cases[] = {
        {"English on a German device", "en", "answer_key", "Answer"},
        {"no such localisation: the device's", "fr", "answer_key", "Antwort"},
        {"no language: the device's", std::nullopt, "answer_key", "Antwort"},
        {"a missing key gives the key", "en", "missing_key", "missing_key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(localizedString(c.key, "Localization", c.language), c.expected);
    }
}

TEST(ReportDateTextTest, TodayReadsAsMonthDayYearInTheDevicesLocale) {
    Foundation::ProcessOptions options;
    // Reference time counts seconds from 1 January 2001, UTC: 760276800 / 86400 = 8799.5 days,
    // which is noon on 3 February 2025. Noon keeps the date the same in any time zone less than
    // twelve hours from UTC.
    options.startReferenceTime = 760276800; // 3 February 2025, 12:00 UTC
    Foundation::Process::launch(options);
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    EXPECT_EQ(currentMMMDYYYYDate(), "Feb 3, 2025");
    Foundation::Process::terminate();
}

class ScreenTitleViewTest : public ToolkitViewTest {};

TEST_F(ScreenTitleViewTest, TheLargeTitleSitsEightPointsInAndSixteenFromTheSides) {
    const auto title = make<DashboardView::ScreenTitleView>();
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(title);
    // Only the position and width are given. The height has to come from the label and its insets,
    // 8 points above and 8 below, which is the 16 added to the label's height further down.
    title->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(375);
    });
    show();
    const auto label = title->titleLabel->frame();
    EXPECT_DOUBLE_EQ(label.origin.x, 16);
    EXPECT_DOUBLE_EQ(label.origin.y, 8);
    EXPECT_DOUBLE_EQ(label.size.width, 375 - 32);
    EXPECT_DOUBLE_EQ(title->frame().size.height, label.size.height + 16)
        << "the height follows the text";
    EXPECT_EQ(title->titleLabel->text(), "Dashboard");
    EXPECT_EQ(title->titleLabel->numberOfLines(), 2);
}

} // namespace dashboard_screen_title_test
