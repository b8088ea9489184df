#pragma once
// The result screen's information overlay: a darkened blur and, on the second page of a vertically
// paging scroll view, a white card with three fixed items (what the test is, what the ideal drop
// is, why a quick return matters). show() slides the card up and fades the backdrop in over
// 0.5 s; paging back to the empty first page, or the close button, hides it again. The result
// view lays it over its whole area, hidden. Main queue only.
//
// States: hidden → show() → appearing (no touches, backdrop fading in) → end of the fade → shown;
// shown → a swipe back to the first page (at once) or close (500 ms later) → hidden.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"

#include <memory>
#include <string>

class OneTouchScrollView;
class UIImage;
class UIStackView;
class UIVisualEffectView;

class StressTestResultInfoView : public AppSubView {
public:
    using AppSubView::AppSubView;

    std::shared_ptr<UIVisualEffectView> visualEffectView;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UIView> topView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<UIStackView> containerStackView;

    void show();
    void layoutSubviews() override;
    // One item: the icon beside the title, a line under them, and the text below.
    [[nodiscard]] static std::shared_ptr<UIView>
    makeItemView(std::shared_ptr<UIImage> image, const std::string& title, const std::string& text);

protected:
    void setupViews() override;
    void setup() override;

private:
    void bind();
};
