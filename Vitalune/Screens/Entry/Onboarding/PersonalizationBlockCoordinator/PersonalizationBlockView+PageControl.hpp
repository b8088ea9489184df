#pragma once
// The personalisation block's progress bars: numberOfPages + 1 flat bars of equal width in a row,
// those up to the current page filled. The owner sets the page, then runs updateCurrentPage()
// (inside an animation); bars never empty again. Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>
#include <vector>

class UIStackView;

class PersonalizationBlockViewPageControl : public AppSubView {
public:
    PersonalizationBlockViewPageControl();

    [[nodiscard]] std::string className() const override { return "PageControl"; }

    // The index of the last page: the control shows numberOfPages + 1 bars.
    int numberOfPages = 0;
    std::optional<UIColor> tintColot;
    std::optional<UIColor> selectedColor;
    int currentPage = 0;
    std::vector<std::shared_ptr<UIView>> pageViews;
    const std::shared_ptr<UIStackView> stackView;

    // Replaces the bars (none for a negative count), then fills them over 0.25 s.
    void reloadPages();
    // Fills the bars 0 to currentPage; the others keep their colour.
    void updateCurrentPage();

protected:
    void setupViews() override;
    void setup() override;
};
