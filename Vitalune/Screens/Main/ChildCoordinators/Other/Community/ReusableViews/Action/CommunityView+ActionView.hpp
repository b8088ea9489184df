#pragma once
// The icon-and-count pill of the community's post cards: a bouncing button 80 × 25 points that
// holds a 24-point icon and the short count text beside it, so the whole pill reacts as one
// button. Made with make<ActionView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace CommunityView {

// A count in a few characters: up to 999 (negative counts too) the decimal digits; up to 9,999
// one digit, ".", the hundreds digit and "k" (truncated: 1,999 reads "1.9k"); up to 999,999 the
// whole thousands and "k" ("12k"); up to 9,999,999 "<d>.<d>M"; beyond, the whole millions and "M".
[[nodiscard]] std::string shortCountText(std::int64_t count);

class ActionView : public AppSubView {
public:
    static constexpr CGSize size{80, 25};

    [[nodiscard]] std::string className() const override { return "CommunityActionView"; }

    const std::shared_ptr<UIImageView> imageImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BouncingButton> button = Foundation::makeShared<BouncingButton>();

    // The icon and shortCountText(count).
    void configure(std::shared_ptr<UIImage> image, std::int64_t count);

protected:
    void setupViews() override;
};

} // namespace CommunityView
