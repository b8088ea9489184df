#pragma once
// The result card's value panel: tiles side by side ("Ideal Drop", "Active HR"), each a grey
// rounded box with its title, a large value and "bpm". The panel is 112 pt high. Owned by the
// result view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class UIStackView;

class StressTestResultValueItemView : public AppSubView {
public:
    StressTestResultValueItemView(std::string title, std::string value);

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> bpmLabel = Foundation::makeShared<UILabel>();

    // As wide as its widest line (the title, or the value with "bpm"), so that the panel shares
    // its width out in proportion to the tiles' content; no height of its own.
    [[nodiscard]] CGSize intrinsicContentSize() const override;

protected:
    void setupViews() override;
    void setup() override;
};

class StressTestResultValueView : public AppSubView {
public:
    using AppSubView::AppSubView;

    std::shared_ptr<UIStackView> stackView;

protected:
    void setupViews() override;
    void setup() override;
};
