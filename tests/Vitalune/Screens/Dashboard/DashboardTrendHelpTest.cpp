// The trend help sheet: topic titles and normal ranges, the coloured passages of the subtitle,
// the summary box, the heart rate's range from the reference analysis, the latest measurement's
// subtitle, the close button, and the sheet drawn to PNG.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "DashboardPanelTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelp+SummaryNormalStateView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpViewController.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using DashboardView::TrendHelpView;
using DashboardView::TrendHelpViewController;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::namedColor;
using Type = HealthMonitor::InterpretationType;

// What each piece of an attributed text looks like: (semibold, colour) per UTF-16 unit.
struct Look {
    bool semibold;
    // Empty where the unit carries no colour of its own.
    std::optional<UIColor> color;
};

// The result has one entry for each unit of the visible text, so a position in the string is also
// the index of its look. A unit without a font counts as not semibold.
std::vector<Look> looks(const NSAttributedString& text) {
    std::vector<Look> result;
    for (std::size_t i = 0; i < text.length(); ++i) {
        const auto font = text.attribute<UIFont>(NSAttributedString::Key::font, i);
        result.push_back({font && font->fontName() == "SFProDisplay-Semibold",
                          text.attribute<UIColor>(NSAttributedString::Key::foregroundColor, i)});
    }
    return result;
}

// Every interpretation with this description and the standard "60 - 80 bpm" behind the range
// lead, as the interpreter writes it.
TrendHelpView::Interpreter interpreterWith(std::string description) {
    // The description is captured by value, since the returned function outlives this call. Both
    // arguments are ignored, so the answer is the same for any parameter and any measurement.
    return [description](Type, const HealthVariability&) {
        return HealthMonitor::Service::Interpretation{
            "Title", description, "bpm", localized("bpm_standard_range") + " 60 - 80 bpm",
            {"Normal", *UIColor::make("#37B155")}, "Fine"};
    };
}

class DashboardTrendHelpTest : public ToolkitViewTest {
protected:
    // Presents the sheet over a fresh root controller, as the tests later read
    // presentedViewController to see whether it is still open. The presentation is not animated,
    // and pending work and layout are run before returning. The service may be null.
    std::shared_ptr<TrendHelpViewController> sheet(TrendHelpType type,
                                                   TrendHelpView::Interpreter interpreter,
                                                   std::shared_ptr<HealthMonitor::Service> service) {
        auto controller =
            make<TrendHelpViewController>(type, std::move(interpreter), std::move(service));
        auto root = Foundation::makeShared<UIViewController>();
        window->setRootViewController(root);
        root->present(controller, false);
        run();
        show();
        return controller;
    }
};

TEST(TrendHelpTypeTest, TopicsHaveTheirTitlesRangesAndParameters) {
    const struct {
        TrendHelpType type;
        const char* title;
        // False for the heart rate as well as the summary: its range is not a fixed text but is
        // taken from an analysis, as the sheet tests below show.
        bool hasRange;
        // Empty for the summary, which covers several parameters and so has none of its own.
        std::optional<Type> parameter;
    } cases[] = {
        {TrendHelpType::summary, "dashboard_trend_summary", false, std::nullopt},
        {TrendHelpType::heartRate, "result_heart_rate", false, Type::bpm},
        {TrendHelpType::stress, "stress_title", true, Type::stress},
        {TrendHelpType::energy, "energy_title", true, Type::energy},
        {TrendHelpType::tension, "tension_title", true, Type::tension},
        {TrendHelpType::healthBalance, "health_balance_title", true, Type::healthBalance},
        {TrendHelpType::hrv, "hrv_title", true, Type::hrv},
        {TrendHelpType::harmony, "harmony_title", true, Type::harmony},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.type.title(), localized(c.title));
        // The equality above would also hold if both sides fell back to the raw key. This line
        // rules that out.
        EXPECT_NE(c.type.title(), c.title) << "an English title";
        EXPECT_EQ(c.type.standardRange().has_value(), c.hasRange);
        EXPECT_EQ(c.type.interpretationType(), c.parameter);
    }
    // The text is cut after the last colon followed by a space, so "Usual range: low: 10-20" gives
    // "10-20". Without such a separator the whole text is kept, as in "Range:40-60", where the
    // space is missing.
    const struct {
        const char* text;
        const char* piece;
    } pieces[] = {{"Normal: 40-60", "40-60"},
                  {"40-60", "40-60"},
                  {"Usual range: low: 10-20", "10-20"},
                  {"Range:40-60", "Range:40-60"}};
    for (const auto& p : pieces) EXPECT_EQ(TrendHelpType::lastPiece(p.text), p.piece) << p.text;
    const std::string lead = localized("bpm_standard_range");
    // The lead is removed only at the very start of the text. In the third case it stands after
    // "About ", and the text comes back unchanged.
    const struct {
        std::string standard;
        std::string range;
    } heartRates[] = {{lead + " 50 - 82 bpm", "50 - 82 bpm"},
                      {"50 - 82 bpm", "50 - 82 bpm"},
                      {"About " + lead + " 50", "About " + lead + " 50"}};
    for (const auto& h : heartRates)
        EXPECT_EQ(TrendHelpType::heartRateRange(h.standard), h.range) << h.standard;
}

TEST_F(DashboardTrendHelpTest, MarkedPassagesAreColouredAtTheirLastOccurrence) {
    const auto black = namedColor("primary_medium_black");
    const auto gray = namedColor("primary_gray");
    const auto green = *UIColor::make("#37B155");
    const auto red = *UIColor::make("#F25568");
    // "ab <cd> ab <ab> <x>": visible "ab cd ab ab x"; cd black, the last "ab" green, x red.
    const auto text = TrendHelpView::subtitleText("ab <cd> ab <ab> <x>", TrendHelpType::healthBalance);
    EXPECT_EQ(text->string(), "ab cd ab ab x");
    const auto l = looks(*text);
    // In "ab cd ab ab x" the word "ab" starts at 0, 6 and 9. The marked one is the last, so 9 and
    // 10 are green while 0 and 6 stay plain, although their letters are the same. Position 2 is a
    // space between passages.
    const struct {
        std::size_t at;
        bool semibold;
        UIColor color;
    } cases[] = {{0, false, gray}, {3, true, black}, {6, false, gray}, {9, true, green},
                 {10, true, green}, {12, true, red}, {2, false, gray}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(l[c.at].semibold, c.semibold);
        EXPECT_EQ(l[c.at].color, c.color);
    }

    // Colours go to the passages by their order. The visible text is "a b c d e", so passage i
    // sits at position 2 * i and the fifth, for which no colour is left, at 8.
    const auto harmony = TrendHelpView::subtitleText("<a> <b> <c> <d> <e>", TrendHelpType::harmony);
    const auto h = looks(*harmony);
    const UIColor harmonyColors[] = {black, *UIColor::make("#59339A"), *UIColor::make("#6DC6E4"),
                                     *UIColor::make("#F68189")};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(h[2 * i].color, harmonyColors[i]) << i;
    EXPECT_FALSE(h[8].semibold) << "a fifth passage has no colour and stays plain";
    EXPECT_EQ(h[8].color, gray);

    // This topic has no passage colours at all. The angle brackets are still taken out, but the
    // word between them looks like the rest.
    const auto stress = TrendHelpView::subtitleText("Your <stress> is low", TrendHelpType::stress);
    EXPECT_EQ(stress->string(), "Your stress is low");
    for (const auto& look : looks(*stress)) {
        EXPECT_FALSE(look.semibold);
        EXPECT_EQ(look.color, gray);
    }
}

TEST_F(DashboardTrendHelpTest, TheSummaryShowsThreeRangesAndTheFixedSubtitle) {
    auto view = place(make<TrendHelpView>(), {0, 0, 390, 844});
    EXPECT_FALSE(view->normalStateView->isHidden()) << "before configure both boxes show";
    EXPECT_EQ(view->normalStateView->descriptionLabel->text(), localized("comparison_take_measurement"));
    // The stream never emits, so what the view shows afterwards comes from configure itself and
    // not from a measurement.
    view->configure(TrendHelpType::summary, interpreterWith("x"), nullptr,
                    Rx::Observable<std::optional<HealthVariability>>::never());
    show();
    EXPECT_TRUE(view->normalStateView->isHidden());
    EXPECT_FALSE(view->summaryNormalStateView->isHidden());
    EXPECT_EQ(view->headerTitleLabel->text(), localized("dashboard_trend_summary"));
    // The interpreter's "x" does not appear: this topic has a fixed subtitle.
    EXPECT_EQ(view->subtitleLabel->text(), localized("dashboard_trends_help_checking_feelings"));
    const auto& box = *view->summaryNormalStateView;
    const auto& rows = box.stackView->arrangedSubviews();
    // An assertion that ends the test here, because the lines below index the rows and would read
    // past the end if there were fewer.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], box.normalLabel);
    EXPECT_EQ(rows[1], box.stressView);
    EXPECT_EQ(rows[2], box.tensionView);
    EXPECT_EQ(rows[3], box.energyView);
    const auto range = TrendHelpType(TrendHelpType::stress).standardRange().value_or("");
    EXPECT_EQ(box.stressView->titleLabel->text(), localized("stress_title") + ": " + range);
    EXPECT_EQ(box.tensionView->imageView->backgroundColor(), namedColor("secondary_orange"));
    EXPECT_EQ(box.stressView->imageView->frame().size, (CGSize{12, 12}));
}

TEST_F(DashboardTrendHelpTest, TheHeartRateRangeComesFromTheReferenceAnalysis) {
    auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    auto controller = sheet(TrendHelpType::heartRate, interpreterWith("About <pulse>."), service);
    for (int i = 0; i < 50 && controller->rootView()->normalStateView->descriptionLabel->text().empty(); ++i) {
        run();
        advance(0.1);
    }
    const auto& root = *controller->rootView();
    // The interpreter's range text is the localised lead followed by these numbers, and the box
    // shows it with the lead cut off.
    EXPECT_EQ(root.normalStateView->descriptionLabel->text(), "60 - 80 bpm");
    EXPECT_EQ(root.headerTitleLabel->text(), localized("result_heart_rate"));
    // The interpreter would describe any measurement as "About <pulse>.", so an empty subtitle
    // shows that the reference analysis fills the range only and is not presented as the user's
    // own result.
    EXPECT_EQ(root.subtitleLabel->text(), "") << "no stored measurement";
}

// With the engine's own interpreter the box under "Normal" shows only the numbers and the unit:
// "L - U bpm", nothing of the range text's lead.
TEST_F(DashboardTrendHelpTest, TheHeartRateBoxShowsTheInterpretersRangeWithoutItsLead) {
    auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    // Capturing the shared pointer by value keeps the service alive for as long as the sheet holds
    // the interpreter.
    const TrendHelpView::Interpreter interpreter = [service](Type type, const HealthVariability& item) {
        return service->interpret(type, item);
    };
    auto controller = sheet(TrendHelpType::heartRate, interpreter, service);
    // A reference to the label, not a copy of its text, so each turn of the loop reads what is
    // shown at that moment.
    const auto& range = controller->rootView()->normalStateView->descriptionLabel;
    // The analysis finishes later, so the loop waits for the placeholder to be replaced, at most
    // 50 turns of 0.1 seconds, or 5 seconds of test time. If that is not enough, the loop just
    // ends and the pattern check below fails, printing the text it found.
    for (int i = 0; i < 50 && range->text() == localized("comparison_take_measurement"); ++i) {
        run();
        advance(0.1);
    }
    // regex_match has to cover the whole text, so a piece of the lead left in front of the numbers
    // would fail. The unit is put in as localised, after two whole numbers.
    const std::regex numbers("[0-9]+ - [0-9]+ " + localized("bpm_unit"));
    EXPECT_TRUE(std::regex_match(range->text(), numbers)) << range->text();
    EXPECT_EQ(controller->rootView()->normalStateView->titleLabel->text(),
              localized("common_words_normal"));
    show();
    UIViewRendering::writePNG(*window, std::filesystem::path(::testing::TempDir()) /
                                           "dashboard_trend_help_heart_rate.png");
}

TEST_F(DashboardTrendHelpTest, TheSubtitleExplainsTheLatestMeasurement) {
    auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(service->storageService()->save(dashboardRecord(1, 40, 50, 60)));
    // The saved record is not assumed to be readable at once. The sheet is opened only when the
    // storage reports a latest item, as the subtitle is checked straight after opening.
    for (int i = 0; i < 50 && !service->storageService()->lastHealthVariabilityItem(); ++i) {
        run();
        advance(0.1);
    }
    auto controller = sheet(TrendHelpType::harmony, interpreterWith("Your <harmony> is fine."), service);
    const auto& root = *controller->rootView();
    // The passage's brackets are gone, which shows that the interpreter's description went through
    // the same marking step as in the colour test.
    EXPECT_EQ(root.subtitleLabel->text(), "Your harmony is fine.");
    EXPECT_EQ(root.normalStateView->descriptionLabel->text(),
              TrendHelpType(TrendHelpType::harmony).standardRange());
    EXPECT_TRUE(root.summaryNormalStateView->isHidden());

    UIInput::tap(controller->rootView()->closeButton);
    run();
    // Gives the dismissal time to finish, since the controller counts as presented until then.
    advance(1);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr) << "closed";
}

TEST_F(DashboardTrendHelpTest, WithoutTheServiceTheSheetKeepsItsFirstContents) {
    // The topic is stress, yet the header below still reads as the summary: without a service the
    // sheet is not configured for its topic and keeps the texts the view was created with.
    auto controller = sheet(TrendHelpType::stress, interpreterWith("x"), nullptr);
    const auto& root = *controller->rootView();
    EXPECT_EQ(root.headerTitleLabel->text(), localized("dashboard_trend_summary"));
    EXPECT_EQ(root.normalStateView->descriptionLabel->text(), localized("comparison_take_measurement"));
    UIInput::tap(controller->rootView()->closeButton);
    run();
    // The same wait as after a working close button, so a dismissal that was merely slow would not
    // pass for none.
    advance(1);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), controller)
        << "the close button has no action";
    // The default modal style leaves the swipe down as the way out.
    EXPECT_TRUE(controller->presentationController()->swipeToDismiss());
    // The swipe has only started the dismissal, and the sheet is gone once its animation has run.
    advance(1);
    EXPECT_FALSE(window->rootViewController()->presentedViewController());
}

TEST_F(DashboardTrendHelpTest, TheSheetRenders) {
    auto view = place(make<TrendHelpView>(), {0, 0, 390, 844});
    view->configure(TrendHelpType::summary, interpreterWith("x"), nullptr,
                    Rx::Observable<std::optional<HealthVariability>>::never());
    show();
    const auto dir = std::filesystem::path(::testing::TempDir());
    UIViewRendering::writePNG(*window, dir / "dashboard_trend_help.png");
    const auto image = UIViewRendering::image(*window);
    // Samples are taken in window coordinates, so the box's frame is converted from its own.
    const auto box = view->summaryNormalStateView->convert(view->summaryNormalStateView->bounds(), nullptr);
    EXPECT_TRUE(pixelIs(*image, {box.origin.x + 6, box.origin.y + 6}, namedColor("secondary_light_green")));
    // The same height as the sample before but 8 points from the window's left edge, outside the
    // box, where the sheet's white background shows.
    EXPECT_TRUE(pixelIs(*image, {8, box.origin.y + 6}, UIColor::whiteColor()));
    const auto swatch = view->summaryNormalStateView->stressView->imageView;
    // The swatch is 12 points square, so (6, 6) is its centre, away from its rim.
    EXPECT_TRUE(pixelIs(*image, swatch->convert(CGPoint{6, 6}, nullptr), namedColor("secondary_red")));
}

} // namespace
