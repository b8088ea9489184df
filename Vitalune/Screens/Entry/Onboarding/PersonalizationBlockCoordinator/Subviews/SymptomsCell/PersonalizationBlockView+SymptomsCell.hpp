#pragma once
// The personalisation block's symptoms page: a title the block sets, and in a vertical scroll
// view (as tall as its rows need) the "none" row, a header line and the eight other symptom rows. It keeps the chosen raw
// values in tick order, applies the "none" rule and emits the whole list on selectedSymptoms
// after every tap; it stores nothing. The subviews go in when the cell first moves into a
// superview. Main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationBlockView+SymptomsCell+ItemView.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UICollectionReusableView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UILabel;
class UIScrollView;
class UIStackView;

class PersonalizationBlockViewSymptomsCell : public UICollectionViewCell {
public:
    using ItemView = PersonalizationBlockViewSymptomsCellItemView;

    PersonalizationBlockViewSymptomsCell();
    explicit PersonalizationBlockViewSymptomsCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SymptomsCell"; }

    Rx::PublishRelay<std::vector<std::string>> selectedSymptoms;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIScrollView> scrollView;
    const std::shared_ptr<UIView> containerView;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UILabel> headerLabel;
    // The chosen raw values, in the order they were ticked.
    std::vector<std::string> list;
    // The nine rows in display order: none first, then afib to depression.
    [[nodiscard]] const std::vector<std::shared_ptr<SymptomCheckItemView>>& itemViews() const {
        return items_;
    }
    [[nodiscard]] std::shared_ptr<SymptomCheckItemView> itemView(SymptomElement element) const;

    void willMoveToSuperview(UIView* newSuperview) override;
    void layoutSubviews() override;

private:
    void build();
    void choose(bool selected, SymptomElement element);

    std::vector<std::shared_ptr<SymptomCheckItemView>> items_;
    bool built_ = false;
    std::optional<Rx::DisposeBag> disposeBag;
};
