#pragma once
// One row of a symptom list: a check box, the symptom's localised name and an invisible button
// over the row that flips it and reports (selected, element) on stateSubject. The look (images,
// title size, row height, divider) is the variant's; the list of chosen symptoms and the rule
// that "none" excludes the others belong to the containing view, through applySymptomChoice().
// Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/SymptomElement.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UIButton;
class UIImageView;
class UILabel;

class SymptomCheckItemView : public AppView {
public:
    using Element = SymptomElement;

    // How a variant looks.
    struct Style {
        std::string offImage;
        std::string onImage;
        CGFloat titleSize = 17; // points
        // A fixed row height with the icon centred in it and the divider; none: the row is as
        // tall as its title, the icon centred on the title, no divider.
        std::optional<CGFloat> height;
        CGFloat iconLeft = 0; // points from the row's left edge
    };

    SymptomCheckItemView(Element element, Style style);

    [[nodiscard]] std::string className() const override { return "SymptomCheckItemView"; }

    Rx::PublishSubject<std::pair<bool, Element>> stateSubject;
    const std::shared_ptr<UIImageView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel;
    // Only in the variant with a fixed height; hidden for `none`.
    const std::shared_ptr<UIView> divider;
    const std::shared_ptr<UIButton> button;
    const Element element;
    [[nodiscard]] bool selected() const { return selected_; }
    // Sets the flag and the matching image; nothing is emitted.
    void setSelected(bool selected);

protected:
    void setupViews() override;
    void setup() override;

private:
    void layoutRow();

    Style style_;
    bool selected_ = false;
};

// The containing view's rule for one (selected, element) event over the raw values it keeps:
// "none" empties the list and clears the other items; another symptom clears "none" first; an
// unticked symptom leaves the list. The items' ticks then match the list.
void applySymptomChoice(std::vector<std::string>& list, bool selected, SymptomElement element,
                        const std::vector<std::shared_ptr<SymptomCheckItemView>>& items);
