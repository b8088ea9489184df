#include "ControlsFixture.hpp"

#include "Foundation/Clock.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UISwitch.hpp"

#include <vector>

namespace {

class SmallControlsTest : public ControlsTest {};

TEST_F(SmallControlsTest, SwitchAndPageControlReportOnlyWhatAPersonChanges) {
    auto toggle = add<UISwitch>(CGRect{20, 100, 51, 31});
    auto pages = add<UIPageControl>(CGRect{20, 200, 200, 26});
    int toggles = 0;
    int pageChanges = 0;
    toggle->addTarget(UIControlEvents::valueChanged, [&] { ++toggles; });
    pages->addTarget(UIControlEvents::valueChanged, [&] { ++pageChanges; });
    EXPECT_EQ(toggle->intrinsicContentSize(), (CGSize{51, 31}));

    toggle->setOn(true);
    EXPECT_EQ(toggles, 0);
    UIInput::tap(toggle);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggles, 1);

    pages->setNumberOfPages(3);
    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    UIInput::tap(window, CGPoint{200, 213}); // right half: already on the last page
    EXPECT_EQ(pageChanges, 0);
    UIInput::tap(window, CGPoint{40, 213}); // left half
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(pageChanges, 1);
    pages->setNumberOfPages(1);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->setHidesForSinglePage(true);
    EXPECT_TRUE(pages->isHidden());
}

struct Wheels : UIPickerViewDataSource, UIPickerViewDelegate {
    int numberOfComponents(UIPickerView&) override { return 2; }
    int numberOfRowsInComponent(UIPickerView&, int component) override {
        return component == 0 ? rows : 3;
    }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override {
        return std::to_string(row + 18);
    }
    void didSelectRow(UIPickerView&, int row, int component) override {
        picked.push_back({row, component});
    }
    int rows = 100;
    std::vector<std::pair<int, int>> picked;
};

TEST_F(SmallControlsTest, PickerKeepsSelectionsInRangeAndTellsOnlyOfPicks) {
    auto picker = add<UIPickerView>(CGRect{0, 300, 390, 216});
    auto wheels = std::make_shared<Wheels>();
    picker->setDelegate(wheels);
    picker->setDataSource(wheels);
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->title(2, 0), "20");

    picker->selectRow(50, 0);
    picker->selectRow(9, 1);
    EXPECT_EQ(picker->selectedRow(0), 50);
    EXPECT_EQ(picker->selectedRow(1), 2);
    EXPECT_TRUE(wheels->picked.empty());

    picker->pick(60, 0);
    EXPECT_EQ(wheels->picked, (std::vector<std::pair<int, int>>{{60, 0}}));

    wheels->rows = 10;
    picker->reloadComponent(0);
    EXPECT_EQ(picker->selectedRow(0), 9);
    wheels->rows = 0;
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_EQ(picker->selectedRow(5), -1);
}

TEST_F(SmallControlsTest, DatePickerStaysWithinItsBoundsAndRoundsPicks) {
    auto picker = add<UIDatePicker>(CGRect{0, 300, 390, 216});
    int changes = 0;
    picker->addTarget(UIControlEvents::valueChanged, [&] { ++changes; });
    const Foundation::Date noon{800000000 - 800000000 % 86400 + 43200};
    picker->setMinimumDate(noon);
    picker->setMaximumDate(noon.addingTimeInterval(3600));
    picker->setDate(noon.addingTimeInterval(-60));
    EXPECT_EQ(picker->date(), noon);
    EXPECT_EQ(changes, 0);

    picker->setMinuteInterval(15);
    picker->pick(noon.addingTimeInterval(20 * 60));
    EXPECT_EQ(picker->date(), noon.addingTimeInterval(15 * 60));
    picker->pick(noon.addingTimeInterval(5 * 3600));
    EXPECT_EQ(picker->date(), noon.addingTimeInterval(3600));
    picker->pick(noon.addingTimeInterval(5 * 3600));
    EXPECT_EQ(changes, 2) << "the same date again is no change";
}

TEST_F(SmallControlsTest, SpinnerHidesWhenStoppedAndLogsKeepHapticsAndAddresses) {
    UIActivityIndicatorView spinner(UIActivityIndicatorView::Style::large);
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());

    const auto start = Foundation::currentMediaTime();
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::light).impactOccurred();
    advance(0.3);
    UIImpactFeedbackGenerator(UIImpactFeedbackGenerator::FeedbackStyle::heavy).impactOccurred(2);
    using Impact = UIImpactFeedbackGenerator::Impact;
    EXPECT_EQ(
        UIInput::haptics(),
        (std::vector<Impact>{{UIImpactFeedbackGenerator::FeedbackStyle::light, 1, start},
                             {UIImpactFeedbackGenerator::FeedbackStyle::heavy, 1, start + 0.3}}));

    const auto app = UIApplication::shared();
    std::vector<bool> results;
    for (const auto* address : {"https://example.org/terms", "App-Prefs:root=General"})
        app->open(*Foundation::URL::make(address), [&](bool opened) { results.push_back(opened); });
    EXPECT_TRUE(results.empty()) << "completions come in a later turn";
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    ASSERT_EQ(UIInput::openedURLs().size(), 1u);
    EXPECT_EQ(UIInput::openedURLs()[0].absoluteString(), "https://example.org/terms");
}

} // namespace
