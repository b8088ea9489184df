#pragma once
// Turns the transition's whole-screen animation into modifiers on the two root views' target
// states. The animation comes from the transition, else from the controllers' own settings, else
// from the kind of transition; a `selectBy` gives its presenting or dismissing member (and so on
// while the member is itself a `selectBy`). Made with each transition; main queue only.

#include "Vitalune/Components/Transitions/ZephDefaultAnimationType.hpp"
#include "Vitalune/Components/Transitions/ZephPreprocessor.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <optional>

class DefaultAnimationPreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
    // Where a view comes from (appearing) or goes to, one container width or height away.
    [[nodiscard]] virtual CGPoint slideOffset(ZephDefaultAnimationType::Direction direction,
                                              bool appearing, std::optional<CGSize> size,
                                              bool transposed) const;
    // The animation this transition plays on its root views, `none` meaning no default one.
    [[nodiscard]] std::optional<ZephDefaultAnimationType> chosenAnimation() const;
};
