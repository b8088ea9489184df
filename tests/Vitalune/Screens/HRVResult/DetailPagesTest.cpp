// The parameter detail pages: which content each parameter gets and what it shows, the age
// groups, the statistical bar and its one fill, the regular page's value, trend, explanation,
// graphs and comparison; a regular and a statistical page drawn to PNG and probed.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+PulseRhythm.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Statistical/HRVResult+DetailView+Statistical.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Summary/HRVResult+DetailView+Summary.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailViewViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "ResultBlockFixtures.hpp"

#include <filesystem>
#include <limits>

namespace detailPages {

using namespace HRVResult;
using Type = HealthMonitor::InterpretationType;
using Direction = HealthMonitor::TrendDirection;
using Key = NSAttributedString::Key;
// Stand for readings that could not be computed. In the tests below such values are shown as 0 and
// are left out of bins and graphs.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Used wherever a case does not turn on age or gender; it is also the default profile of page().
const HealthVariability::Profile man40{40, Gender::male};

// Writes the view at double scale into the test's temporary directory for looking at. No check
// reads these files; the pixel probes render their own image at scale 1.
void writePicture(UIView& view, const std::string& name) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "detail-pages";
    std::filesystem::create_directories(dir);
    UIViewRendering::writePNG(view, dir / (name + ".png"), 2);
}

// Unit "%" ("ms" for hrv and the statistics, "bpm" for the heart rate), standard "40-60", band
// "Normal" in green, the interpretation (empty for cv) and the description given.
struct Texts {
    std::string interpretation = "Fine";
    std::string description = "About the parameter.";

    // The lambda captures a copy of the texts, so it stays valid after a temporary such as Texts{}
    // is gone.
    Interpreter function() const {
        return [texts = *this](Type type, const HealthVariability&) {
            // Relies on the order of the enum, in which the statistical parameters start at avrr.
            // Hrv is taken out here because it has a regular page, and is named again below since
            // it shares their unit.
            const bool statistic = type >= Type::avrr && type != Type::hrv;
            return Interpretation{HealthMonitor::name(type), texts.description,
                                  type == Type::bpm ? "bpm" : statistic || type == Type::hrv ? "ms" : "%",
                                  "40-60", {"Normal", *UIColor::make("#37B155")},
                                  type == Type::cv ? std::string() : texts.interpretation};
        };
    }
};

// Ignores the values and reports the same rise each time, so a page that has a trend shows its
// arrow and delta whatever the measurements are. Tests of the real trend pass the service's
// function instead.
TrendResult risingTrend(const std::vector<std::int64_t>&) {
    return {2, Direction::increased};
}

// Gives each test a service of its own and builds content pages through the same factory as the
// screen. The service is made after the base fixture is up and released before the base goes down.
class DetailPagesTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        service.reset();
        ToolkitViewTest::TearDown();
    }
    // The content page for `type`, placed on the window and drawn once. Without `texts` the page
    // reads the service's own interpreter and trend.
    template <class Page = DetailView::ContentView>
    std::shared_ptr<Page> page(Type type, const HealthVariability& item,
                               HealthVariability::Profile profile = man40,
                               std::vector<HealthVariability> earlier = {},
                               std::optional<Texts> texts = Texts{},
                               Trend trend = risingTrend) {
        // Left empty when no texts are given, which makes the factory fall back on the service.
        // Otherwise both the texts and the trend are replaced, so expectations do not depend on
        // the real wording.
        std::optional<DetailBindings> bindings;
        if (texts) bindings = DetailBindings{texts->function(), std::move(trend)};
        const auto content = DetailViewViewController::makeContent(item, service, type, profile,
                                                                   earlier, bindings);
        // The factory chooses the class from the parameter, so the cast is also a check of that
        // choice. A wrong class records a failure and returns null, and callers that go on to use
        // the page may assert on it first.
        auto typed = std::dynamic_pointer_cast<Page>(content);
        EXPECT_NE(typed, nullptr) << HealthMonitor::name(type);
        if (typed) place(typed, {0, 0, 390, 844});
        return typed;
    }

    std::shared_ptr<HealthMonitor::Service> service;
};

// Both ends belong to a group: 19 is still in 13-19 and 20 opens 20-24. An age below the first
// group, such as 5, is counted in it, and from 80 on there is no upper end, which the text shows
// as "80+".
TEST(DetailAgeRangeTest, GroupsAgesAsTheComparisonTablesDo) {
    const struct {
        std::int64_t age;
        AgeRange range;
    } cases[] = {{5, {13, 19}},  {19, {13, 19}}, {20, {20, 24}}, {24, {20, 24}},
                 {25, {25, 29}}, {59, {55, 59}}, {60, {60, 69}}, {69, {60, 69}},
                 {70, {70, 79}}, {79, {70, 79}}, {80, {80, std::nullopt}}, {125, {80, std::nullopt}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(ageRange(c.age), c.range);
    }
    EXPECT_EQ(ageText(ageRange(27)), "25-29");
    EXPECT_EQ(ageText(ageRange(83)), "80+");
}

// Only regular pages are checked beyond their class. Harmony and the brain-body page are the
// exceptions among them: neither has a comparison or a trend, and the latter has no graph or norm
// either.
TEST_F(DetailPagesTest, EachParameterGetsItsContentGraphComparisonNormAndTrend) {
    const struct {
        Type type;
        const char* content;
        const char* chart; // "" for no graph
        CGFloat graphHeight;
        bool comparison, norm, description, trend;
    } cases[] = {
        {Type::bpm, "DetailView.RegularView", "RestPulseChart", 170, true, true, true, true},
        {Type::stress, "DetailView.RegularView", "ClickableResultsChartView", 150, true, true, true, true},
        {Type::energy, "DetailView.RegularView", "ClickableResultsChartView", 150, true, true, true, true},
        {Type::tension, "DetailView.RegularView", "ClickableResultsChartView", 150, true, true, true, true},
        {Type::healthBalance, "DetailView.RegularView", "BalanceChartView", 183, true, true, true, true},
        {Type::harmony, "DetailView.RegularView", "SystemsInteractionChartView", 183, false, true, true, false},
        {Type::brainBodySynthesis, "DetailView.RegularView", "", 0, false, false, true, false},
        {Type::hrv, "DetailView.RegularView", "ClickableResultsChartView", 150, true, true, false, true},
        {Type::summary, "DetailView.SummaryView", "", 0, false, false, false, false},
        {Type::avrr, "DetailView.StatisticalView", "", 0, false, false, false, false},
        {Type::cv, "DetailView.StatisticalView", "", 0, false, false, false, false},
        {Type::respiratoryRate, "DetailView.StatisticalView", "", 0, false, false, false, false},
    };
    const auto item = ResultBlockFixtures::measurement(63, 0);
    const std::vector<HealthVariability> earlier{ResultBlockFixtures::measurement(50, -1)};
    Texts texts;
    // The hrv graph reads its points from the number in the interpretation text. With the default
    // "Fine" there would be none and the hrv row would find no chart.
    texts.interpretation = "63%";
    for (const auto& c : cases) {
        SCOPED_TRACE(HealthMonitor::name(c.type));
        const auto content = page(c.type, item, man40, earlier, texts);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->className(), c.content);
        const auto regular = std::dynamic_pointer_cast<DetailView::RegularView>(content);
        // Summary and statistical rows end here, so their remaining columns are fillers.
        if (!regular) continue;
        const auto& charts = regular->graphView->subviews();
        EXPECT_EQ(charts.empty() ? "" : charts.front()->className(), c.chart);
        EXPECT_EQ(regular->graphView->frame().height(), c.graphHeight);
        EXPECT_EQ(!regular->comparisonContainerView->isHidden(), c.comparison);
        // Being hidden is not enough: the container must also give up its height, or a gap would
        // stay in the page.
        if (!c.comparison) {
            EXPECT_EQ(regular->comparisonContainerView->frame().height(), 0);
        }
        EXPECT_EQ(!regular->normaLabel->isHidden(), c.norm);
        EXPECT_EQ(!regular->topSeparateLineImageView->isHidden(), c.norm);
        EXPECT_EQ(!regular->descriptionLabel->isHidden(), c.description);
        EXPECT_EQ(regular->trendDirectionImageView->image() != nullptr, c.trend);
        EXPECT_EQ(regular->trendDeltaLabel->text().empty(), !c.trend);
        // Holds for the rows with a hidden norm as well, since the text is set whether or not it
        // is shown.
        EXPECT_EQ(regular->normaLabel->text(), "| 40-60");
    }
}

TEST_F(DetailPagesTest, TheScreenShowsTheTitleOverItsContentAndCloses) {
    const struct {
        Type type;
        const char* titleKey;
        const char* content;
    } cases[] = {{Type::summary, "summary_title", "DetailView.SummaryView"},
                 {Type::hrv, "hrv_title", "DetailView.RegularView"},
                 {Type::cv, "cv_title", "DetailView.StatisticalView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleKey);
        // The detail screen is pushed over a root controller, so closing it can be seen as the
        // stack going back to one.
        const auto root = make<UIViewController>();
        const auto navigation = make<UINavigationController>(root);
        window->setRootViewController(navigation);
        const auto detail = make<DetailViewViewController>(ResultBlockFixtures::measurement(63),
                                                           service, c.type, man40);
        EXPECT_TRUE(detail->prevHealthVariabilityItems.empty()) << "nothing stored yet";
        navigation->pushViewController(detail, false);
        run();
        show();
        EXPECT_EQ(detail->rootView()->headerView->titleLabel->text(), localized(c.titleKey));
        ASSERT_NE(detail->contentView, nullptr);
        EXPECT_EQ(detail->contentView->className(), c.content);
        // The first subview is the lowest, so the header is drawn over content that scrolls up
        // beneath it.
        EXPECT_EQ(detail->rootView()->subviews().front(), detail->contentView)
            << "the content lies under the header";
        // Minus the top inset of 116. An offset of 0 would start the page with its first lines
        // behind the header.
        EXPECT_EQ(detail->contentView->scrollView->contentOffset().y, -116) << "opens at its top";
        writePicture(*detail->rootView(), std::string("detail-screen-") + c.titleKey);
        UIInput::tap(detail->rootView()->headerView->closeButton);
        advance(1);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
}

TEST_F(DetailPagesTest, TheScreenKeepsTheSixNewestStrictlyEarlierMeasurements) {
    const auto shown = ResultBlockFixtures::measurement(63, 0);
    // Has the same moment as the shown measurement but another id, so leaving out the shown id
    // alone would not be enough; the comparison of dates has to be strict.
    auto sameMoment = ResultBlockFixtures::measurement(10, 0);
    sameMoment.id = "same moment";
    std::vector<HealthVariability> stored{shown, sameMoment, ResultBlockFixtures::measurement(20, 1)};
    // Seven earlier days are stored oldest first. The expected list runs newest first and stops at
    // six, so both the sorting and the cut at m-7 are tested.
    for (int day = -7; day <= -1; ++day) stored.push_back(ResultBlockFixtures::measurement(30, day));
    EXPECT_TRUE(service->storageService()->save(stored));
    run();
    // Confirms that the storage holds all the items, so a short list further down can come only
    // from the screen's own selection.
    ASSERT_EQ(service->storageService()->healthVariabilityItems().size(), stored.size());
    const auto detail = make<DetailViewViewController>(shown, service, Type::stress, man40);
    std::vector<std::string> ids;
    for (const auto& m : detail->prevHealthVariabilityItems) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"m-1", "m-2", "m-3", "m-4", "m-5", "m-6"}));
    // Asking for the view loads it, and the content page is built then. The earlier measurements
    // above could be read before that because they are gathered on construction.
    ASSERT_NE(detail->view(), nullptr);
    const auto regular = std::dynamic_pointer_cast<DetailView::RegularView>(detail->contentView);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->prevHealthVariabilityItems.size(), 6u) << "the regular page gets them";
}

// The content starts 20 below the header on both machines: 96 gives 116 and 80 gives 100. The
// bottom inset changes with the notch as well.
TEST_F(DetailPagesTest, HeaderAndInsetsFollowTheNotch) {
    const struct {
        const char* machine;
        CGFloat header, top, bottom;
    } cases[] = {{"iPhone14,2", 96, 116, 30}, {"iPhone10,1", 80, 100, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        // The service and window belong to the running process, so they are dropped before it is
        // launched again as another machine and are then made anew.
        service.reset();
        window.reset();
        Foundation::ProcessOptions options;
        options.machineIdentifier = c.machine;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
        const auto header = place(make<DetailView::HeaderView>(), {0, 0, 390, DetailView::HeaderView::height()});
        EXPECT_EQ(DetailView::HeaderView::height(), c.header);
        // The title's lower edge is 15 above the header's, so its middle lies a further half title
        // height up. Taking off 22, half of the button's 44, centres the button on the title.
        EXPECT_EQ(header->closeButton->frame(), (CGRect{14, c.header - 15 - header->titleLabel->frame().height() / 2 - 22, 44, 44}));
        const auto content = page(Type::sdnn, ResultBlockFixtures::measurement(63));
        EXPECT_EQ(content->scrollView->contentInset(), (UIEdgeInsets{c.top, 0, c.bottom, 0}));
    }
}

// An average RR is cut to a whole number, 812.9 to 812, while the other values are rounded to one
// decimal, 45.25 to 45.3. Values that are not finite read as 0, and a negative one keeps its text
// but leaves the bar empty.
TEST_F(DetailPagesTest, StatisticalValuesAndBarScales) {
    const HealthVariability::Profile woman30{30, Gender::female};
    const struct {
        const char* name;
        Type type;
        // Age and gender choose the scale for avrr and rmssd. The paired rows sit on either side
        // of a step, which falls after the named age: a man of 35 has 1424.5 and one of 36 has
        // 1400.
        HealthVariability::Profile profile;
        double value;
        const char* text;
        // Value over scale in whole percent, cut and not rounded: 43.5 of 66 is 65.9 and fills 65.
        // It is held between 0 and 100, so 1500 on the scale of 1311.1 fills 100.
        double percent;
    } cases[] = {
        {"respiratory rate 12.04 of 40", Type::respiratoryRate, man40, 12.04, "12.0ms", 30},
        {"avrr fraction dropped, woman's scale 1311.1", Type::avrr, woman30, 812.9, "812ms", 62},
        {"avrr above the woman's scale", Type::avrr, woman30, 1500, "1500ms", 100},
        {"avrr man of 35, scale 1424.5", Type::avrr, {35, Gender::male}, 1400, "1400ms", 98},
        {"avrr man of 36, scale 1400", Type::avrr, {36, Gender::male}, 1400, "1400ms", 100},
        {"sdnn one decimal", Type::sdnn, man40, 45.25, "45.3ms", 45},
        {"sdnn whole", Type::sdnn, man40, 45, "45.0ms", 45},
        {"rmssd man of 25, scale 87", Type::rmssd, {25, Gender::male}, 43.5, "43.5ms", 50},
        {"rmssd man of 26, scale 66", Type::rmssd, {26, Gender::male}, 43.5, "43.5ms", 65},
        {"rmssd woman of 75, scale 25", Type::rmssd, {75, Gender::female}, 25, "25.0ms", 100},
        {"rmssd woman of 76, scale 26", Type::rmssd, {76, Gender::female}, 25, "25.0ms", 96},
        {"pnn50 99.9 fills 99", Type::pnn50, man40, 99.9, "99.9ms", 99},
        {"cv at its scale", Type::cv, man40, 10, "10.0ms", 100},
        {"NaN avrr", Type::avrr, man40, nan, "0ms", 0},
        {"infinite sdnn", Type::sdnn, man40, inf, "0.0ms", 0},
        {"negative pnn50", Type::pnn50, man40, -5, "-5.0ms", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = ResultBlockFixtures::measurement(63);
        // The conditional below yields a reference to one field, so the assignment writes only the
        // parameter under test and leaves the others as the fixture set them. A type not named in
        // it would write the respiratory rate.
        auto& s = item.statistical;
        (c.type == Type::avrr ? s.avrr : c.type == Type::sdnn ? s.sdnn : c.type == Type::rmssd ? s.rmssd
         : c.type == Type::pnn50 ? s.pnn50 : c.type == Type::cv ? s.cv : s.respiratoryRate) = c.value;
        const auto content = page<DetailView::StatisticalView>(c.type, item, c.profile);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->valueLabel->text(), c.text);
        EXPECT_TRUE(content->didOnce);
        // The fill is animated from the first draw, so its width is read only after the clock has
        // passed the end.
        advance(1.1);
        show();
        const CGFloat bar = content->stackView->bounds().width();
        EXPECT_NEAR(bar, 390 * 0.9, 0.5);
        // The bar is 351 wide on this page, so 62 percent, for example, is 217.62.
        EXPECT_NEAR(content->progressImageView->frame().width(), bar * c.percent / 100, 0.01);
        // The window is shared by all rows, so each page is taken off before the next is placed.
        content->removeFromSuperview();
    }
}

TEST_F(DetailPagesTest, TheBarFillsOnceAtTheFirstDraw) {
    auto item = ResultBlockFixtures::measurement(63);
    item.statistical.sdnn = 50;
    // Built by hand because page() also draws the view, and the state between layout and first
    // draw is what matters here.
    const auto content = make<DetailView::StatisticalView>(item, service, Type::sdnn, man40,
                                                           std::vector<HealthVariability>{},
                                                           DetailBindings{Texts{}.function(), {}});
    content->setFrame({0, 0, 390, 844});
    window->addSubview(content);
    window->layoutIfNeeded();
    // Layout alone must not start the fill; only drawing does, and didOnce records that it has
    // happened.
    EXPECT_FALSE(content->didOnce);
    EXPECT_EQ(content->progressImageView->frame().width(), 0) << "empty until drawn";
    window->displayIfNeeded();
    advance(1.1);
    window->layoutIfNeeded();
    // 50 on a scale of 100 fills half of the bar, 175.5 of 351.
    EXPECT_NEAR(content->progressImageView->frame().width(), 351 * 0.5, 0.01);
    // At this width the bar would be 270 and a new fill 135, so a page that filled again would
    // miss the width expected below.
    content->setFrame({0, 0, 300, 844});
    window->layoutIfNeeded();
    window->displayIfNeeded();
    advance(1.1);
    window->layoutIfNeeded();
    EXPECT_NEAR(content->progressImageView->frame().width(), 351 * 0.5, 0.01)
        << "a later width does not refill it";
}

// The line divides the bar from an interpretation, so it goes when that text is empty. The first
// row passes "Fine", but the interpreter of Texts returns an empty text for cv regardless.
TEST_F(DetailPagesTest, TheSeparatorFollowsTheInterpretation) {
    const struct {
        const char* name;
        Type type;
        double pnn50;
        std::string interpretation;
        bool separator;
    } cases[] = {{"cv", Type::cv, 10, "Fine", false},
                 {"pnn50 without text", Type::pnn50, 0, "", false},
                 {"pnn50 with text", Type::pnn50, 12, "Fine", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = ResultBlockFixtures::measurement(63);
        item.statistical.pnn50 = c.pnn50;
        Texts texts;
        texts.interpretation = c.interpretation;
        const auto content = page<DetailView::StatisticalView>(c.type, item, man40, {}, texts);
        EXPECT_EQ(!content->separateLineImageView->isHidden(), c.separator);
        // The description stands 15 below the last thing shown: the line if there is one,
        // otherwise the bar. A hidden line must therefore not keep its room.
        const CGFloat above = c.separator ? content->separateLineImageView->frame().maxY()
                                          : content->stackView->frame().maxY();
        EXPECT_EQ(content->paramDescriptionLabel->frame().minY(), above + 15);
        content->removeFromSuperview();
    }
}

TEST_F(DetailPagesTest, SummaryShowsTheThreeRingsAndGrowsWithItsTexts) {
    auto item = ResultBlockFixtures::measurement(0);
    // 42.5 and 42.4 lie on either side of the rounding step and give 43 and 42; the NaN shows as
    // 0.
    item.bio.stress = 42.5;
    item.bio.tension = 42.4;
    item.bio.energy = nan;
    Texts texts;
    // Replacing zero characters at position 0 inserts the prefix, which gives 3005 characters.
    texts.interpretation = std::string(3000, 'w').replace(0, 0, "Long ");
    // A space every 50 characters gives the text places to wrap, so it grows in height as ordinary
    // prose would.
    for (std::size_t k = 50; k < texts.interpretation.size(); k += 50) texts.interpretation[k] = ' ';
    const auto content = page<DetailView::SummaryView>(Type::summary, item, man40, {}, texts);
    ASSERT_EQ(content->stackView->arrangedSubviews().size(), 3u);
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"STRESS", 43}, {"TENSION", 42}, {"ENERGY", 0}};
    advance(1.5);
    for (std::size_t k = 0; k < 3; ++k) {
        // The order in the stack is checked along with the texts, since the rings are told apart
        // only by position.
        const auto ring = std::dynamic_pointer_cast<SummaryItemView>(content->stackView->arrangedSubviews()[k]);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->titleLabel->text(), expected[k].first);
        EXPECT_EQ(ring->valueLabel->text(), std::to_string(expected[k].second) + "%");
    }
    EXPECT_EQ(content->stackView->frame().height(), 120);
    EXPECT_GT(content->scrollView->contentSize().height, 844) << "the page scrolls";
    EXPECT_EQ(content->instructionLabel->text(),
              localized("summary_instruction") + "\n\n" + localized("summary_recommendation"));
}

// A half is rounded away from zero: 71.5 gives 72 and 42.5 gives 43. Hrv is the only row that puts
// the interpretation first and its number, with one decimal, in brackets.
TEST_F(DetailPagesTest, RegularValueTexts) {
    const struct {
        const char* name;
        Type type;
        double value;
        const char* text;
    } cases[] = {{"bpm rounded half away", Type::bpm, 71.5, "72 bpm"},
                 {"bpm not finite", Type::bpm, nan, "0 bpm"},
                 {"stress", Type::stress, 42.5, "43 %"},
                 {"hrv one decimal in brackets", Type::hrv, 45.25, "Fine (45.3 ms)"},
                 {"hrv whole", Type::hrv, 45, "Fine (45.0 ms)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = ResultBlockFixtures::measurement(63);
        // The value goes into all three sources, and the type decides which is read: the mean
        // pulse, the stress or the hrv score.
        item.bpm.mean = c.value;
        item.bio.stress = c.value;
        item.statistical.hrvScore.elite = c.value;
        EXPECT_EQ(regularValueText(c.type, item, Texts{}.function()(c.type, item)), c.text);
    }
    // A parameter without a regular page has no such text, so the result is empty and not a bare
    // unit.
    EXPECT_EQ(regularValueText(Type::cv, ResultBlockFixtures::measurement(1), Texts{}.function()(Type::cv, {})), "");
    const auto hrv = page<DetailView::RegularView>(Type::hrv, ResultBlockFixtures::measurement(45.25));
    EXPECT_EQ(hrv->topSeparateLineImageView->frame().minY(), hrv->stateLabel->frame().maxY() + 15)
        << "the upper line moves up when the interpretation is hidden";
}

TEST_F(DetailPagesTest, TheTrendComparesWithTheEarlierMeasurements) {
    // The mean pulse is set separately, so one number drives the bpm row as well as the other two.
    const auto withValue = [](double v, int day) {
        auto m = ResultBlockFixtures::measurement(v, day);
        m.bpm.mean = v;
        return m;
    };
    // Oldest first, with the shown measurement last, the values run 66, 64, 60. The line through
    // them falls by (60 - 66) / 2 = -3 for each measurement, which is the delta expected in the
    // rows.
    const std::vector<HealthVariability> earlier{withValue(64, -1), withValue(66, -2)};
    const struct {
        Type type;
        const char* arrow;
        // The colour judges the change and the arrow gives its direction: a falling pulse is good
        // and green, falling energy or hrv is red. Hrv also shows its delta without a unit.
        const char* color;
        const char* delta;
    } cases[] = {{Type::bpm, "HRVResult/TrendDirection/ico_green_down", "secondary_green", "-3.0 bpm"},
                 {Type::energy, "HRVResult/TrendDirection/ico_red_down", "secondary_red", "-3.0 %"},
                 {Type::hrv, "HRVResult/TrendDirection/ico_red_down", "secondary_red", "-3.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        // The texts stay fixed but the trend comes from the service, in place of the constant
        // risingTrend.
        const auto content = page<DetailView::RegularView>(c.type, withValue(60, 0), man40, earlier, Texts{},
                                                           detailBindings(service).trend);
        ASSERT_NE(content->trendDirectionImageView->image(), nullptr) << content->trendDeltaLabel->text();
        // Compared by picture data, so it does not matter whether both lookups return the same
        // image object.
        EXPECT_EQ(content->trendDirectionImageView->image()->pngData(), UIImage::named(c.arrow)->pngData());
        EXPECT_TRUE(colorNear(content->trendDeltaLabel->textColor(), *UIColor::named(c.color)));
        EXPECT_EQ(content->trendDeltaLabel->text(), c.delta);
        EXPECT_FALSE(content->trendDirectionImageView->isHidden());
        content->removeFromSuperview();
    }
    // 60 after 60 has no slope, and then both the arrow and the number are hidden.
    const auto flat = page<DetailView::RegularView>(Type::stress, withValue(60, 0), man40,
                                                    {withValue(60, -1)}, Texts{}, detailBindings(service).trend);
    EXPECT_TRUE(flat->trendDirectionImageView->isHidden()) << "a slope of 0.0 shows nothing";
    EXPECT_TRUE(flat->trendDeltaLabel->isHidden());
}

// The font and colour over the UTF-16 position `at`.
std::pair<std::string, UIColor> styleAt(const NSAttributedString& text, std::size_t at) {
    // Both attributes have to cover the position, as the results are dereferenced unchecked.
    return {text.attribute<UIFont>(Key::font, at)->fontName(),
            *text.attribute<UIColor>(Key::foregroundColor, at)};
}

// Angle brackets mark the terms and are taken out of the shown text. A term is then styled where
// it last occurs, even inside a word: the marked calm at 0 stays plain and the one within calmness
// at 5 is styled.
TEST(DetailMarkedTermsTest, OnlyTheLastOccurrenceOfEachTermIsStyledInItsColour) {
    // No fixture launches the process here, and the fonts and named colours are looked up in it.
    // The test ends it again itself.
    Foundation::Process::launch();
    const std::string description = "<calm> calmness is <tone> and <flow>, then <rest> and flow.";
    const std::string shown = "calm calmness is tone and flow, then rest and flow.";
    const auto regular = font("SFProDisplay-Regular", 16).fontName();
    const auto semibold = font("SFProDisplay-Semibold", 16).fontName();
    const UIColor black = *UIColor::named("primary_medium_black");

    const auto harmony = markedTermsText(description, Type::harmony);
    EXPECT_EQ(harmony->string(), shown);
    const struct {
        const char* what;
        // A position in the shown text, after the brackets are gone; flow, for instance, is at 26
        // and again at 46.
        std::size_t at;
        std::string font;
        UIColor color;
    } cases[] = {{"calm, first", 0, regular, black},
                 {"calm inside calmness, last", 5, semibold, black},
                 {"tone", 17, semibold, *UIColor::make("#59339A")},
                 {"flow, first", 26, regular, black},
                 {"rest, the fourth term", 37, semibold, *UIColor::make("#F68189")},
                 {"flow, last", 46, semibold, *UIColor::make("#6DC6E4")},
                 {"plain text", 14, regular, black}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [fontName, color] = styleAt(*harmony, c.at);
        EXPECT_EQ(fontName, c.font);
        EXPECT_TRUE(colorNear(color, c.color)) << color;
    }
    const auto balance = markedTermsText(description, Type::healthBalance);
    // Colours go by the order in which the terms are marked, not by where they end up. Flow is
    // marked third, after calm and tone, and keeps the third colour although its last occurrence
    // comes after rest.
    EXPECT_EQ(styleAt(*balance, 46).second, *UIColor::make("#F25568")) << "third colour of its list";
    EXPECT_EQ(styleAt(*balance, 37).first, regular) << "a fourth term has no colour and stays plain";
    const auto stress = markedTermsText(description, Type::stress);
    EXPECT_EQ(stress->string(), shown);
    // A parameter without colours of its own still loses the brackets, but none of its terms is
    // styled.
    for (const std::size_t at : {0u, 5u, 17u, 46u}) EXPECT_EQ(styleAt(*stress, at).first, regular);
    Foundation::Process::terminate();
}

TEST(DetailPulseRhythmTest, BinsSharesAndRhythmMaps) {
    // An interval goes to the nearest multiple of 50, and one exactly halfway goes down: 612
    // counts at 600, while 637.9 and 675 both count at 650. The shares are then 1/3 and 2/3, and
    // bins with a share of 0 fill the list up to seven.
    const auto bins = pulseBins({612, 637.9, 675});
    EXPECT_EQ(bins, (std::map<int, double>{{600, 1.0 / 3}, {650, 2.0 / 3}, {700, 0}, {750, 0},
                                           {800, 0}, {850, 0}, {900, 0}}));
    // Without intervals there are still seven bins, now from 50 to 350, and their shares are 0 and
    // not the result of dividing by no values.
    EXPECT_EQ(pulseBins({}), (std::map<int, double>{{50, 0}, {100, 0}, {150, 0}, {200, 0},
                                                    {250, 0}, {300, 0}, {350, 0}}));
    // The share is taken over the counted values only, so 800 gets 1 and not 1/2.
    EXPECT_EQ(pulseBins({nan, 800}).at(800), 1.0) << "a value that is not finite counts nowhere";

    // Returns the rhythm of the first map that holds the bin. If none does, a failure is recorded,
    // and the value returned after it is only there to complete the call.
    const auto mapOf = [](const std::vector<RestPulseChartModel>& models, int bin) {
        for (const auto& model : models)
            if (model.xValuesToYValues.contains(bin)) return model.type;
        ADD_FAILURE() << bin << " is in no map";
        return RestPulseChartModelType::normal;
    };
    using M = RestPulseChartModelType;
    const std::vector<double> rr{700, 750, 1150, 1200, 1200, 1300, 1400};
    // The bounds depend on the person, so one bin can change its map: 1150 is bradycardia for a
    // woman of 30 but normal for a man of 60, and 750 is normal for her but tachycardia for a man
    // of 70. A bin exactly on a bound is normal.
    const struct {
        const char* who;
        HealthVariability::Profile profile;
        int bin;
        M map;
    } cases[] = {{"woman 30", {30, Gender::female}, 700, M::tachycardia},
                 {"woman 30", {30, Gender::female}, 750, M::normal},
                 {"woman 30", {30, Gender::female}, 1150, M::bradycardia},
                 {"man 60", {60, Gender::male}, 1150, M::normal},
                 {"man 60", {60, Gender::male}, 1200, M::bradycardia},
                 {"man 40, a bin on the bound", {40, Gender::male}, 1200, M::normal},
                 {"man 70, a bin on the bound", {70, Gender::male}, 1200, M::normal},
                 {"man 70", {70, Gender::male}, 750, M::tachycardia}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.bin));
        EXPECT_EQ(mapOf(pulseRhythmModels(rr, c.profile), c.bin), c.map);
    }
    // The shares over all maps add up to 1 only if no bin is lost between two maps and none is
    // drawn in both.
    double total = 0;
    for (const auto& model : pulseRhythmModels(rr, {40, Gender::male}))
        for (const auto& [bin, share] : model.xValuesToYValues) total += share;
    EXPECT_DOUBLE_EQ(total, 1) << "every bin is drawn";
    // One map remains for an empty list, and it is the fast one: the bins of an empty list end at
    // 350, far below the 700 that counts as tachycardia above.
    const auto empty = pulseRhythmModels({}, man40);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty.front().type, M::tachycardia);
}

TEST(DetailComparisonTest, PositionShareAndNumber) {
    // The users add up to 100, so a share in percent can be read straight off the bars.
    const std::vector<CSVParser::Entry> spread{{60, 10}, {70, 30}, {80, 40}, {90, 20}};
    const struct {
        const char* name;
        std::vector<CSVParser::Entry> distribution;
        double value;
        // Chooses which side is counted. For 72 the bars from 80 up hold 40 + 20 = 60, and those
        // below hold 10 + 30 = 40.
        bool namesUsersAbove;
        // Index of the first bar whose value is not below the user's, so 72 and 80 both give 2.
        // Above the last bar it equals the number of bars, as 5 against 0, 1 and 2 gives 3, and is
        // then no valid index.
        std::size_t position;
        // Percent of users on the chosen side. It is 0 when the list is empty or holds no users,
        // where a plain division would have a total of 0.
        std::int64_t number;
    } cases[] = {
        {"pulse 72 between 70 and 80", spread, 72, true, 2, 60},
        {"tension 72, higher-than", spread, 72, false, 2, 40},
        {"equal to a bar's value", spread, 80, true, 2, 60},
        {"at the first bar", spread, 60, true, 0, 100},
        {"below the first bar, higher-than", spread, 10, false, 0, 0},
        {"not finite stands as 0", spread, nan, false, 0, 0},
        {"empty", {}, 72, true, 0, 0},
        {"no users", {{60, 0}, {70, 0}}, 72, true, 2, 0},
        {"above every bar", {{0, 10}, {1, 10}, {2, 10}}, 5, true, 3, 0},
        {"above every bar, higher-than", {{0, 10}, {1, 10}, {2, 10}}, 5, false, 3, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto where = standing(c.distribution, c.value, c.namesUsersAbove);
        EXPECT_EQ(where.position, c.position);
        EXPECT_EQ(where.number, c.number);
    }
    Foundation::Process::launch();
    // Zero has to appear as a number in the sentence, and the placeholder's braces must be gone.
    EXPECT_NE(comparisonPhrase(true, 0).find("0%"), std::string::npos);
    EXPECT_EQ(comparisonPhrase(true, 0).find("{"), std::string::npos);
    Foundation::Process::terminate();
}

TEST_F(DetailPagesTest, TheComparisonSentenceNamesTheAgeGroupInSemibold) {
    const struct {
        std::int64_t age;
        const char* group;
    } cases[] = {{27, "25-29"}, {83, "80+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const auto content = page<DetailView::RegularView>(Type::tension, ResultBlockFixtures::measurement(50),
                                                           {c.age, Gender::female});
        const auto text = content->comparisonPercentageLabel->attributedText();
        ASSERT_NE(text, nullptr);
        const std::string sentence = text->string();
        // The fixed end of the sentence, which closes with the age group. The part before it
        // depends on the figures and is not compared.
        const std::string tail = " " + localized("heart_score_of_all_users") + " " + c.group;
        ASSERT_TRUE(sentence.ends_with(tail)) << sentence;
        // The first character belongs to the emphasised opening and the last to the age group, so
        // these two positions tell the styles apart.
        EXPECT_EQ(styleAt(*text, 0).first, font("SFProDisplay-Semibold", 16).fontName());
        EXPECT_EQ(styleAt(*text, text->length() - 1).first, font("SFProDisplay-Regular", 16).fontName());
        EXPECT_TRUE(colorNear(styleAt(*text, text->length() - 1).second, *UIColor::named("primary_gray")));
        const auto bars = content->comparisonGraphView->barData();
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->dataSets().front()->entryCount(), 15u);
        EXPECT_EQ(content->comparisonGraphView->legend.enabled, true);
        content->removeFromSuperview();
    }
}

TEST_F(DetailPagesTest, GraphItemsEndWithTheShownMeasurementAndHarmonySelectionShowsItsValue) {
    auto item = ResultBlockFixtures::measurement(63, 0);
    item.bio.balance.harmony = 67.5;
    // Given newest first, as the screen supplies them. The graph items keep that order and add the
    // shown measurement at the end.
    const std::vector<HealthVariability> earlier{ResultBlockFixtures::measurement(50, -1),
                                                 ResultBlockFixtures::measurement(40, -2)};
    for (const Type type : {Type::stress, Type::healthBalance, Type::harmony}) {
        SCOPED_TRACE(HealthMonitor::name(type));
        const auto content = page<DetailView::RegularView>(type, item, man40, earlier);
        std::vector<std::string> ids;
        for (const auto& point : content->graphItems) ids.push_back(point.item->id);
        EXPECT_EQ(ids, (std::vector<std::string>{"m-1", "m-2", "m0"}));
        if (type == Type::harmony) {
            const auto chart = std::dynamic_pointer_cast<SystemsInteractionChartView>(content->graphView->subviews().front());
            ASSERT_NE(chart, nullptr);
            // A harmony point carries three parts that add up to 1, where the percentage label
            // below shows the harmony value of the whole measurement.
            EXPECT_EQ(*content->graphItems.back().values, (std::vector<double>{0.6, 0.2, 0.2}));
            // Sent through the chart's subject, as a selection would be. Index 2 is the shown
            // measurement, whose 67.5 is rounded to 68; index 0 is the earlier one made with 50.
            chart->selectedIndexSubject.onNext(2);
            EXPECT_EQ(chart->percentageLabel->text(), "68%");
            chart->selectedIndexSubject.onNext(0);
            EXPECT_EQ(chart->percentageLabel->text(), "50%");
        }
        content->removeFromSuperview();
    }
    // The NaN item is dropped from the points, while the shown measurement still makes a graph of
    // one.
    auto broken = ResultBlockFixtures::measurement(nan, -3);
    const auto withBroken = page<DetailView::RegularView>(Type::stress, item, man40, {broken});
    ASSERT_EQ(withBroken->graphItems.size(), 1u) << "a value that is not finite reaches no chart";
    EXPECT_EQ(withBroken->graphItems.front().item->id, "m0");
    // With a text that holds no number, none of the three measurements gives an hrv point, and no
    // chart is added at all.
    Texts noNumber;
    noNumber.interpretation = "high";
    const auto hrv = page<DetailView::RegularView>(Type::hrv, item, man40, earlier, noNumber);
    EXPECT_TRUE(hrv->graphView->subviews().empty()) << "no hrv point reads as a number";
}

TEST_F(DetailPagesTest, ARegularPageDrawsItsHighlightedBarAndAStatisticalPageItsFilledBar) {
    auto item = ResultBlockFixtures::measurement(40, 0);
    item.bpm.rrIntervals = {700, 760, 800, 820, 850, 870, 900, 950, 1000, 1210};
    item.bpm.mean = 75;
    Texts texts;
    texts.description = "The pulse tells how fast the heart beats at rest.";
    const auto regular = page<DetailView::RegularView>(Type::bpm, item, {27, Gender::female},
                                                       {ResultBlockFixtures::measurement(42, -1)}, texts);
    writePicture(*regular, "detail-bpm");
    // At scale 1 a pixel in the image has the same coordinates as the point in the page, so
    // converted positions can be probed directly.
    const auto image = UIViewRendering::image(*regular, 1);
    const auto& chart = *regular->comparisonGraphView;
    ASSERT_EQ(chart.highlighted().size(), 1u);
    // The highlight's x is the index of the user's bar among the entries.
    const auto position = static_cast<std::size_t>(chart.highlighted().front().x);
    const auto& entries = chart.barData()->dataSets().front()->entries();
    // Despite the name, the point is centred only across the bar and lies 2 above its lower edge,
    // where even a short bar has colour. It is converted to the page, since the image shows the
    // whole page.
    const auto barCentre = [&](std::size_t k) {
        const auto bar = std::dynamic_pointer_cast<BarChartDataEntry>(entries.at(k));
        const CGRect r = chart.barRect(*bar);
        return chart.convert(CGPoint{r.midX(), r.maxY() - 2}, regular.get());
    };
    EXPECT_TRUE(pixelIs(*image, barCentre(position), *UIColor::named("primary_medium_black")))
        << "the user's bar";
    // Any other bar will do for comparison. The one before is taken, or the second when the user's
    // bar is the first, which keeps the index in range.
    const std::size_t other = position == 0 ? 1 : position - 1;
    EXPECT_TRUE(pixelIs(*image, barCentre(other), *UIColor::named("secondary_light_gray")));

    regular->removeFromSuperview();
    item.statistical.respiratoryRate = 12.04;
    const auto statistical = page<DetailView::StatisticalView>(Type::respiratoryRate, item);
    advance(1.1);
    show();
    writePicture(*statistical, "detail-respiratory-rate");
    const auto bars = UIViewRendering::image(*statistical, 1);
    const CGRect bar = statistical->stackView->convert(statistical->stackView->bounds(), statistical.get());
    // 12.04 of 40 is 30 percent, so the fill should end about 105 into a bar of 351.
    const CGFloat filled = bar.width() * 0.3;
    const UIColor green = *UIColor::make("#37B155");
    // The probes stay 2 inside the two ends of the fill and 6 beyond its end, so a blended pixel
    // at the edge cannot decide the result.
    EXPECT_TRUE(pixelIs(*bars, {bar.minX() + 2, bar.midY()}, green));
    EXPECT_TRUE(pixelIs(*bars, {bar.minX() + filled - 2, bar.midY()}, green));
    EXPECT_FALSE(pixelIs(*bars, {bar.minX() + filled + 6, bar.midY()}, green)) << "30 % filled";
}

// Passing no texts makes the page use the service's own interpreter, so the real interpretation
// has to cope with the NaN as well as the label and the bar.
TEST_F(DetailPagesTest, ANaNAverageRRShowsZeroAndAnEmptyBar) {
    auto item = ResultBlockFixtures::measurement(63);
    item.statistical.avrr = nan;
    const auto content = page<DetailView::StatisticalView>(Type::avrr, item, man40, {}, std::nullopt);
    advance(1.1);
    show();
    EXPECT_TRUE(content->valueLabel->text().starts_with("0"));
    // The unit is taken from the service and not written out, so the check holds whatever unit it
    // gives.
    EXPECT_EQ(content->valueLabel->text(), "0" + service->interpret(Type::avrr, item).unit);
    EXPECT_EQ(content->progressImageView->frame().width(), 0);
}

} // namespace detailPages
