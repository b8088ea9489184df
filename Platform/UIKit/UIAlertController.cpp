#include "UIKit/UIAlertController.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIView.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <algorithm>

namespace {

constexpr CGFloat boxWidth = 270;
constexpr CGFloat padding = 16;
constexpr CGFloat buttonHeight = 44;

std::shared_ptr<NSAttributedString> alertText(const std::string& string, const UIFont& font,
                                              const UIColor& color) {
    return NSAttributedString::make(string, {{NSAttributedString::Key::font, font},
                                             {NSAttributedString::Key::foregroundColor, color}});
}

// Where the parts of an alert go in a view of `bounds`: the box centred, its title and message,
// then one row per button.
struct AlertLayout {
    std::shared_ptr<NSAttributedString> title;
    std::shared_ptr<NSAttributedString> message;
    CGRect box;
    CGRect titleFrame;
    CGRect messageFrame;
    std::vector<CGRect> rows;

    AlertLayout(const UIAlertController& alert, const CGRect& bounds) {
        const CGSize textBox{boxWidth - 2 * padding, NSTextLayoutOptions::unbounded};
        const auto measure = [&](const std::shared_ptr<NSAttributedString>& string) {
            return string
                       ? string
                             ->boundingRect(textBox, NSStringDrawingOptions::usesLineFragmentOrigin)
                             .size.height
                       : CGFloat(0);
        };
        if (alert.title())
            title = alertText(*alert.title(), UIFont::systemFont(17, UIFont::Weight::semibold),
                              UIColor(0, 0, 0, 1));
        if (alert.message())
            message = alertText(*alert.message(), UIFont::systemFont(13), UIColor(0, 0, 0, 1));
        const CGFloat titleHeight = measure(title);
        const CGFloat messageHeight = measure(message);
        const CGFloat height = padding * 2 + titleHeight + messageHeight +
                               buttonHeight * static_cast<CGFloat>(alert.actions().size());
        box = {bounds.midX() - boxWidth / 2, bounds.midY() - height / 2, boxWidth, height};
        CGFloat y = box.origin.y + padding;
        titleFrame = {box.origin.x + padding, y, textBox.width, titleHeight};
        y += titleHeight;
        messageFrame = {box.origin.x + padding, y, textBox.width, messageHeight};
        y += messageHeight + padding;
        for (std::size_t i = 0; i < alert.actions().size(); ++i) {
            rows.push_back({box.origin.x, y, boxWidth, buttonHeight});
            y += buttonHeight;
        }
    }
};

// One button of the alert: a clear control over its row that takes touches like any button; a
// touch lifted inside it taps its action.
class AlertButton final : public UIControl {
public:
    AlertButton(std::weak_ptr<UIAlertController> alert, std::weak_ptr<UIAlertAction> action)
        : alert_(std::move(alert)), action_(std::move(action)) {
        setBackgroundColor(UIColor::clearColor());
        addTarget(UIControlEvents::touchUpInside, [alert = alert_, action = action_] {
            const auto owner = alert.lock();
            const auto tapped = action.lock();
            if (owner && tapped) owner->tapAction(tapped);
        });
    }
    [[nodiscard]] std::string className() const override { return "UIAlertControllerButton"; }
    [[nodiscard]] std::shared_ptr<UIAlertAction> action() const { return action_.lock(); }

private:
    std::weak_ptr<UIAlertController> alert_;
    std::weak_ptr<UIAlertAction> action_;
};

// Dims what lies below and draws the alert's box: title, message and one row per button, each
// row covered by its button.
class AlertView final : public UIView {
public:
    AlertView(const CGRect& frame, std::weak_ptr<UIAlertController> alert)
        : UIView(frame), alert_(std::move(alert)) {
        setOpaque(false);
        setNeedsDisplay();
    }

    void layoutSubviews() override {
        const auto alert = alert_.lock();
        if (!alert) return;
        const auto& actions = alert->actions();
        const bool same = buttons_.size() == actions.size() &&
                          std::equal(buttons_.begin(), buttons_.end(), actions.begin(),
                                     [](const auto& button, const auto& action) {
                                         return button->action() == action;
                                     });
        if (!same) {
            for (const auto& button : buttons_)
                button->removeFromSuperview();
            buttons_.clear();
            for (const auto& action : actions) {
                auto button = std::make_shared<AlertButton>(alert_, action);
                addSubview(button);
                buttons_.push_back(std::move(button));
            }
        }
        const AlertLayout layout(*alert, bounds());
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setFrame(layout.rows[i]);
            buttons_[i]->setEnabled(actions[i]->isEnabled());
        }
    }

    void draw(const CGRect& rect) override {
        (void)rect;
        const auto context = UIGraphicsGetCurrentContext();
        const auto alert = alert_.lock();
        if (!context || !alert) return;
        const auto b = bounds();
        context->setFillColor(UIColor(0, 0, 0, 0.4).cgColor());
        context->fill(b);

        const AlertLayout layout(*alert, b);
        context->setFillColor(UIColor(0.96, 0.96, 0.96, 1).cgColor());
        context->fill(layout.box);
        if (layout.title) layout.title->draw(layout.titleFrame, *context);
        if (layout.message) layout.message->draw(layout.messageFrame, *context);
        const CGSize textBox{boxWidth - 2 * padding, NSTextLayoutOptions::unbounded};
        for (std::size_t i = 0; i < alert->actions().size(); ++i) {
            const auto& action = alert->actions()[i];
            const auto& row = layout.rows[i];
            context->setFillColor(UIColor(0.8, 0.8, 0.8, 1).cgColor());
            context->fill({row.origin.x, row.origin.y, boxWidth, 0.5});
            const bool bold =
                action == alert->preferredAction() || action->style() == UIAlertActionStyle::cancel;
            const UIColor color = action->style() == UIAlertActionStyle::destructive
                                      ? UIColor(1, 0.23, 0.19, 1)
                                      : UIColor(0, 0.48, 1, 1);
            const auto label = alertText(
                action->title().value_or(""),
                UIFont::systemFont(17, bold ? UIFont::Weight::semibold : UIFont::Weight::regular),
                action->isEnabled() ? color : UIColor(0.6, 0.6, 0.6, 1));
            const auto size =
                label->boundingRect(textBox, NSStringDrawingOptions::usesLineFragmentOrigin).size;
            label->draw(CGRect{row.midX() - size.width / 2,
                               row.origin.y + (buttonHeight - size.height) / 2, size.width,
                               size.height},
                        *context);
        }
    }

private:
    std::weak_ptr<UIAlertController> alert_;
    std::vector<std::shared_ptr<AlertButton>> buttons_;
};

} // namespace

UIAlertController::UIAlertController(std::optional<std::string> title,
                                     std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    setTitle(std::move(title));
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

std::shared_ptr<UIPopoverPresentationController> UIAlertController::popoverPresentationController() {
    if (preferredStyle_ != UIAlertControllerStyle::actionSheet ||
        UIDevice::current()->userInterfaceIdiom() != UIUserInterfaceIdiom::pad)
        return nullptr;
    if (!popover_) popover_ = std::make_shared<UIPopoverPresentationController>();
    return popover_;
}

void UIAlertController::loadView() {
    setView(std::make_shared<AlertView>(
        UIScreen::mainScreen()->bounds(),
        std::static_pointer_cast<UIAlertController>(shared_from_this())));
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    actions_.push_back(std::move(action));
    if (const auto& view = viewIfLoaded()) {
        view->setNeedsLayout();
        view->setNeedsDisplay();
    }
}

void UIAlertController::setPreferredAction(std::shared_ptr<UIAlertAction> action) {
    if (action && std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    preferredAction_ = std::move(action);
}

bool UIAlertController::tapAction(const std::string& title) {
    const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const auto& action) {
        return action->isEnabled() && action->title() == title;
    });
    if (found == actions_.end()) return false;
    return tapAction(*found);
}

bool UIAlertController::tapAction(const std::shared_ptr<UIAlertAction>& action) {
    if (tapped_ || !presentingViewController() || isBeingDismissed()) return false;
    if (!action || !action->isEnabled() ||
        std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        return false;
    tapped_ = true;
    std::weak_ptr<UIAlertController> weak =
        std::static_pointer_cast<UIAlertController>(shared_from_this());
    dismiss(true, [weak, action] {
        if (auto alert = weak.lock()) alert->tapped_ = false;
        if (action->handler()) action->handler()(*action);
    });
    return true;
}
