#pragma once
// The profile's wheel of text columns, shared by the profile editor's rows and the onboarding's
// age, height and weight steps: the owner sets `items`, reloads `pickerView`, selects rows on it
// and hears of the rows a person picks through rowSelected(). Rows are 30 points high; up to three
// columns share the width less 18 points equally, with four or more the outer two take 30 % each.
// A one-row column (a unit title) is drawn faint. Made with make<>(); main queue only.

#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class UILabel;

class SettingsViewProfileViewBaseRowPickerPickerView : public UIView,
                                                       public UIPickerViewDataSource,
                                                       public UIPickerViewDelegate {
public:
    using TwoPhaseRoot = SettingsViewProfileViewBaseRowPickerPickerView;

    // A row's look: its label inset 8 on each side, plus `additionalPadding` on the side it
    // aligns to.
    class RowView : public UIView {
    public:
        RowView();
        [[nodiscard]] std::string className() const override { return "RowView"; }
        const std::shared_ptr<UILabel> label;
        CGFloat additionalPadding = 0;
        void layoutSubviews() override;
    };

    SettingsViewProfileViewBaseRowPickerPickerView();
    explicit SettingsViewProfileViewBaseRowPickerPickerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PickerView"; }

    const std::shared_ptr<UIPickerView> pickerView;
    std::vector<std::vector<std::string>> items;

    // Each (row, column) a person picks.
    [[nodiscard]] Rx::Observable<std::pair<int, int>> rowSelected() const {
        return rowSelected_.asObservable();
    }
    // The selected text of column 0, and of column 2 on a four-column wheel.
    [[nodiscard]] std::pair<std::string, std::optional<std::string>> selectedValues() const;
    // The selected texts of columns 0 and 1, and of column 2 when there are three or more.
    [[nodiscard]] std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>
    selection() const;

    // The wheel's data source and delegate.
    int numberOfComponents(UIPickerView& picker) override;
    int numberOfRowsInComponent(UIPickerView& picker, int component) override;
    std::optional<std::string> titleForRow(UIPickerView& picker, int row, int component) override;
    void didSelectRow(UIPickerView& picker, int row, int component) override;
    std::optional<CGFloat> widthForComponent(UIPickerView& picker, int component) override;
    CGFloat rowHeightForComponent(UIPickerView& picker, int component) override;
    std::shared_ptr<UIView> viewForRow(UIPickerView& picker, int row, int component,
                                       const std::shared_ptr<UIView>& reusing) override;

    // Wires the wheel to this view; run once by make<>().
    void didConstruct();

    Rx::DisposeBag disposeBag;

private:
    [[nodiscard]] std::optional<std::string> selectedText(int component) const;

    Rx::PublishSubject<std::pair<int, int>> rowSelected_;
};
