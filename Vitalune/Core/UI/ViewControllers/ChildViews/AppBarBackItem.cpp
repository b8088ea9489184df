#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView.hpp"

namespace {

constexpr const char* backImageName = "NavigationItem/ico_back";

} // namespace

AppBarBackItem::AppBarBackItem() {
    // The view keeps its size and the button fills it by frames, so the item needs no
    // constraints of its own wherever a bar places it.
    auto view = Foundation::makeShared<UIView>(CGRect{0, 0, side, side});
    setCustomView(view);
    view->addSubview(backButton());
    backButton()->setFrame(view->bounds());
}

const std::shared_ptr<UIButton>& AppBarBackItem::backButton() {
    if (!backButton_) {
        backButton_ = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
        backButton_->setImage(UIImage::named(backImageName), UIControlState::normal);
    }
    return backButton_;
}

void AppBarBackItem::configure(const UIColor& tint) {
    const auto image = UIImage::named(backImageName);
    backButton()->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)
                                 : nullptr,
                           UIControlState::normal);
    backButton()->setTintColor(tint);
}
