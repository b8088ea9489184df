/*
 * Builds a bar item from an image or a title by layering a spinner over a button inside one custom
 * view, then switches those parts. Loading and hidden are separate flags, and both decide whether
 * the button shows.
 */
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"

AppBarButtonItem::AppBarButtonItem(std::shared_ptr<UIImage> image, std::optional<UIColor> tintColor) {
    button->setImage(std::move(image), UIControlState::normal);
    if (tintColor) {
        button->setTintColor(*tintColor);
    }
    build({side, side});
}

AppBarButtonItem::AppBarButtonItem(const std::string& title, const UIFont& font,
                                   const UIColor& color) {
    button->setTitle(title, UIControlState::normal);
    button->titleLabel()->setFont(font);
    button->setTitleColor(color, UIControlState::normal);
    // A temporary label gives the text's size before build() fixes the view's frame; changing the
    // button's title later does not resize it.
    UILabel measure;
    measure.setFont(font);
    measure.setText(title);
    build(measure.intrinsicContentSize());
}

void AppBarButtonItem::build(CGSize size) {
    // As with the back item, the view keeps its size and its parts fill it by frames.
    view_ = Foundation::makeShared<UIView>(CGRect{0, 0, size.width, size.height});
    setCustomView(view_);
    view_->addSubview(button);
    button->setFrame(view_->bounds());
    loadingIndicator->setHidesWhenStopped(true);
    // Added after the button so that it draws on top.
    view_->addSubview(loadingIndicator);
    loadingIndicator->setFrame(view_->bounds());
}

void AppBarButtonItem::setIsLoading(bool loading) {
    isLoading_ = loading;
    if (loading) {
        loadingIndicator->startAnimating();
    } else {
        loadingIndicator->stopAnimating();
    }
    // Either flag hides the button: if it was hidden by request, ending the loading gives true ||
    // false, so it stays hidden.
    button->setHidden(isButtonHidden_ || loading);
}

void AppBarButtonItem::setIsUserInteractionEnabled(bool enabled) {
    isUserInteractionEnabled_ = enabled;
    button->setUserInteractionEnabled(enabled);
    button->setAlpha(enabled ? 1.0 : 0.3);
}

void AppBarButtonItem::setIsButtonHidden(bool hidden) {
    isButtonHidden_ = hidden;
    button->setHidden(hidden || isLoading_);
}
