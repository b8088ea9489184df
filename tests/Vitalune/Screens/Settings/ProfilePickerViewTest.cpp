// The profile's wheel view: its column widths for one to five columns, each row's alignment and
// inner margin, the faint one-row unit column, row views handed back and reused, and what its
// two selection readers give.

#include "../StressTest/StressTestWindowTest.hpp"
#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"

#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <gtest/gtest.h>

namespace profile_picker_view_test {

using PickerView = SettingsViewProfileViewBaseRowPickerPickerView;

class ProfilePickerViewTest : public StressTestWindowTest {
protected:
    // The items have to be in place before the reload, which reads the columns and rows from them.
    // The layout pass then gives the 240 point wide picker its final frames, which the width and
    // margin checks depend on.
    std::shared_ptr<PickerView> wheel(std::vector<std::vector<std::string>> items) {
        const auto picker = make<PickerView>(CGRect{0, 0, 240, 200});
        picker->items = std::move(items);
        picker->pickerView->reloadAllComponents();
        window->addSubview(picker);
        window->layoutIfNeeded();
        return picker;
    }
};

TEST_F(ProfilePickerViewTest, ColumnsShareTheWidthLess18AndTheOuterOfFourOrMoreTakeThirtyPercent) {
    struct Case {
        std::size_t columns;
        std::vector<double> widths;
    };
    // 240 less 18 leaves 222 points. Up to three columns share them evenly, 222 / 3 = 74. From
    // four on, the outer two take 0.3 * 222 = 66.6 each and the inner ones share the remaining
    // 88.8: 44.4 each for two, 29.6 each for three.
    const Case cases[] = {{1, {222}},
                          {2, {111, 111}},
                          {3, {74, 74, 74}},
                          {4, {66.6, 44.4, 44.4, 66.6}},
                          {5, {66.6, 29.6, 29.6, 29.6, 66.6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        const auto picker = wheel(std::vector<std::vector<std::string>>(c.columns, {"1", "2"}));
        for (std::size_t i = 0; i < c.columns; ++i)
            EXPECT_NEAR(picker->pickerView->componentWidth(static_cast<int>(i)), c.widths[i], 1e-9);
        // The window is shared by the rounds of the loop, so the wheel is taken out before the
        // next one is added.
        picker->removeFromSuperview();
    }
}

TEST_F(ProfilePickerViewTest, RowsAlignToTheSeamAndAOneRowColumnIsFaint) {
    const auto weight = wheel({{"50", "51", "52"}, {"lb"}});
    // The row comes first and the column second: (0, 0) is "50" and (0, 1) is "lb".
    const auto number =
        std::dynamic_pointer_cast<PickerView::RowView>(weight->pickerView->viewForRow(0, 0));
    const auto unit =
        std::dynamic_pointer_cast<PickerView::RowView>(weight->pickerView->viewForRow(0, 1));
    ASSERT_TRUE(number && unit);
    EXPECT_EQ(number->label->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(unit->label->textAlignment(), NSTextAlignment::left);
    EXPECT_EQ(number->additionalPadding, 15);
    // The label frames read below are set by layout, so both rows are laid out first.
    number->layoutIfNeeded();
    unit->layoutIfNeeded();
    EXPECT_EQ(number->bounds().size.width - number->label->frame().maxX(), 23)
        << "the number ends 23 points inside its column";
    EXPECT_EQ(unit->label->frame().origin.x, 23);
    EXPECT_NEAR(unit->label->alpha(), 0.3, 1e-9);
    EXPECT_NEAR(number->label->alpha(), 1, 1e-9);
    const auto age = wheel({{"13", "14"}});
    const auto single =
        std::dynamic_pointer_cast<PickerView::RowView>(age->pickerView->viewForRow(0, 0));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->label->textAlignment(), NSTextAlignment::center);
    EXPECT_EQ(single->additionalPadding, 0);
    // Columns alternate number and unit. Column 2 has an even index and is aligned right like
    // column 0, although it has one row like its units.
    const auto height = wheel({{"3"}, {"ft"}, {"0"}, {"in"}});
    const auto even =
        std::dynamic_pointer_cast<PickerView::RowView>(height->pickerView->viewForRow(0, 2));
    ASSERT_TRUE(even);
    EXPECT_EQ(even->label->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(even->additionalPadding, 0) << "no extra margin with more than two columns";
    EXPECT_EQ(weight->pickerView->rowHeight(0), 30);
}

TEST_F(ProfilePickerViewTest, TheReadersGiveTheSelectedTextsByColumnCount) {
    const auto height = wheel({{"3", "4", "5"}, {"ft"}, {"0", "1", "2"}, {"in"}});
    height->pickerView->selectRow(2, 0);
    height->pickerView->selectRow(1, 2);
    // With four columns the numbers stand in columns 0 and 2, and the units between them are left
    // out: row 2 of the first gives "5", row 1 of the third gives "1".
    EXPECT_EQ(height->selectedValues(),
              (std::pair<std::string, std::optional<std::string>>{"5", "1"}));
    const auto weight = wheel({{"50", "51"}, {"lb", "kg"}});
    weight->pickerView->selectRow(1, 1);
    // With two columns the second one is a unit, so "kg" is not reported as a second value here;
    // selection() below does give it. Column 0 was never moved and reads as its first row, "50".
    EXPECT_EQ(weight->selectedValues().second, std::nullopt);
    EXPECT_EQ(weight->selection(),
              (std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>{
                  "50", "kg", std::nullopt}));
    const auto three = wheel({{"5"}, {"7"}, {"ft/in", "m/cm"}});
    EXPECT_EQ(std::get<2>(three->selection()), "ft/in");
    std::vector<std::pair<int, int>> picked;
    // Declared after the vector, so the subscription that writes into it by reference ends before
    // the vector is destroyed.
    Rx::DisposeBag bag;
    weight->rowSelected()
        .subscribe([&](const std::pair<int, int>& p) { picked.push_back(p); })
        .disposed(bag);
    // A selection made by code moves the wheel but emits nothing. The pick after it emits row and
    // column, in that order.
    weight->pickerView->selectRow(0, 0);
    weight->pickerView->pick(1, 0);
    EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{1, 0}})) << "a person's picks only";
}

} // namespace profile_picker_view_test
