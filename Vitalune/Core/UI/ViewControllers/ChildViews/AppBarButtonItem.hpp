#pragma once
// AppBarButtonItem: a navigation-bar item with an image or a title, whose custom view holds
// `button` (its taps are the item's taps) and a loading indicator over it. The button can be
// dimmed (and then ignores taps) or hidden; the item keeps its space either way. While loading the
// indicator spins in place of the button. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <optional>
#include <string>

class UIImage;

class AppBarButtonItem : public UIBarButtonItem {
public:
    static constexpr CGFloat side = 31;

    // The image in the tint (the default tint without one), in a 31 × 31 point view.
    AppBarButtonItem(std::shared_ptr<UIImage> image, std::optional<UIColor> tintColor);
    // The title in the font and colour, in a view as large as the title's one-line text, measured
    // once here.
    AppBarButtonItem(const std::string& title, const UIFont& font, const UIColor& color);

    [[nodiscard]] bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading);
    [[nodiscard]] bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    // Also dims the button to alpha 0.3 while false.
    void setIsUserInteractionEnabled(bool enabled);
    [[nodiscard]] bool isButtonHidden() const { return isButtonHidden_; }
    void setIsButtonHidden(bool hidden);

    [[nodiscard]] const std::shared_ptr<UIView>& view() const { return view_; }
    const std::shared_ptr<UIButton> button =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIActivityIndicatorView> loadingIndicator =
        Foundation::makeShared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);

private:
    void build(CGSize size);

    bool isLoading_ = false;
    bool isUserInteractionEnabled_ = true;
    bool isButtonHidden_ = false;
    std::shared_ptr<UIView> view_;
};
