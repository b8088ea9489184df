#pragma once
// The legend under the questionnaire's goal chart: one item (a colour dot and a text) per entry of
// `legends`, side by side 24 points apart and centred. Setting `legends` replaces the items. Made
// with make<LegendView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OnboardingQuestionnaireView {

class LegendView : public AppSubView {
public:
    using Legend = std::pair<std::string, std::optional<UIColor>>;

    LegendView();
    explicit LegendView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "LegendView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    [[nodiscard]] const std::vector<Legend>& legends() const { return legends_; }
    // Stores the entries and rebuilds the items.
    void setLegends(std::vector<Legend> legends);
    // One item per entry of `legends`, in order, replacing the items there were.
    void reloadLegends();

    // One legend item: an 8-point dot of the colour, 4 points of spacing, the text.
    [[nodiscard]] static std::shared_ptr<ImageLabelView> makeItem(const std::string& text,
                                                                  const std::optional<UIColor>& color);

protected:
    void setupViews() override;
    void setup() override;

private:
    std::vector<Legend> legends_;
};

} // namespace OnboardingQuestionnaireView
