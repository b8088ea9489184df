#pragma once
// One row of the blood-pressure history: a white rounded card with the systolic and diastolic
// values, the category in its colour and the date over the time, on a cell that swipes to the
// left to uncover its delete action. Pressing scales the card to 0.95. Made by the page's
// collection view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/SwipeCells/SwipeCollectionViewCell.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <optional>

namespace DashboardView::DetailView {

class BloodPressuresCell : public SwipeCollectionViewCell {
public:
    BloodPressuresCell();
    explicit BloodPressuresCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> systolicView;
    const std::shared_ptr<TitleDescriptionView> diastolicView;
    const std::shared_ptr<TitleDescriptionView> statusView;
    const std::shared_ptr<TitleDescriptionView> dateView;
    Rx::DisposeBag disposeBag;
    // The reading shown; what a delete removes.
    std::optional<BloodPressureMeasurement> item;

    void configure(const BloodPressureMeasurement& reading);
    void prepareForReuse() override;
    void setHighlighted(bool highlighted) override;

private:
    void build();

    bool built_ = false;
};

} // namespace DashboardView::DetailView
