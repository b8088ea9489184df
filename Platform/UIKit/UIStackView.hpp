#pragma once
// UIStackView: lays out its arranged subviews in a row or a column through constraints it makes
// for them, solved in the same pass as every other constraint of the tree. Hidden arranged views
// take no space. The stack view has no content of its own: its size comes from outside
// constraints or from its arranged views' sizes. Main queue only.

#include "UIKit/UIView.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

class UIStackView : public UIView {
public:
    // How arranged views share the main axis.
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
    // Where arranged views sit across the main axis (raw values as the platform numbers them).
    enum class Alignment {
        fill = 0,
        leading = 1,
        top = 1,
        firstBaseline = 2,
        center = 3,
        trailing = 4,
        bottom = 4,
        lastBaseline = 5
    };

    UIStackView();
    explicit UIStackView(const CGRect& frame);
    explicit UIStackView(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews);
    ~UIStackView() override;

    [[nodiscard]] UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    [[nodiscard]] Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    [[nodiscard]] Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // Points between neighbours (a minimum for equalSpacing and equalCentering).
    [[nodiscard]] CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    // The space after one arranged view, in place of `spacing`.
    void setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& afterView);
    [[nodiscard]] CGFloat customSpacing(const std::shared_ptr<UIView>& afterView) const;
    // Whether the arranged views keep inside the layout margins (else the edges).
    [[nodiscard]] bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const {
        return arranged_;
    }
    // Adds at the end (moving a view that is already arranged), and as a subview if it is not.
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    // The view stops being arranged but stays a subview.
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    void willRemoveSubview(UIView& subview) override;
    void layoutMarginsDidChange() override;

protected:
    void updateGeneratedConstraints() override;

private:
    void invalidateArrangement();
    void generate();
    [[nodiscard]] CGFloat spacingAfter(const UIView* view) const;

    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;
    std::vector<std::shared_ptr<UIView>> arranged_;
    std::unordered_map<const UIView*, CGFloat> customSpacing_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> generated_;
    std::vector<std::shared_ptr<UILayoutGuide>> spacers_;
    // Which arranged views were visible when the constraints were made.
    std::vector<bool> visibility_;
    bool dirty_ = true;
};
