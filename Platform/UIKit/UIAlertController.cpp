#include "UIKit/UIAlertController.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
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

// Dims what lies below and draws the alert's box: title, message and one row per button.
class AlertView final : public UIView {
public:
    AlertView(const CGRect& frame, std::weak_ptr<UIAlertController> alert)
        : UIView(frame), alert_(std::move(alert)) {
        setOpaque(false);
        setNeedsDisplay();
    }

    void draw(const CGRect& rect) override {
        (void)rect;
        const auto context = UIGraphicsGetCurrentContext();
        const auto alert = alert_.lock();
        if (!context || !alert) return;
        const auto b = bounds();
        context->setFillColor(UIColor(0, 0, 0, 0.4).cgColor());
        context->fill(b);

        const auto text = [](const std::string& string, const UIFont& font, const UIColor& color) {
            return NSAttributedString::make(string,
                                            {{NSAttributedString::Key::font, font},
                                             {NSAttributedString::Key::foregroundColor, color}});
        };
        const CGSize box{boxWidth - 2 * padding, NSTextLayoutOptions::unbounded};
        const auto measure = [&](const std::shared_ptr<NSAttributedString>& string) {
            return string->boundingRect(box, NSStringDrawingOptions::usesLineFragmentOrigin).size;
        };
        std::shared_ptr<NSAttributedString> title;
        if (alert->title())
            title = text(*alert->title(), UIFont::systemFont(17, UIFont::Weight::semibold),
                         UIColor(0, 0, 0, 1));
        std::shared_ptr<NSAttributedString> message;
        if (alert->message())
            message = text(*alert->message(), UIFont::systemFont(13), UIColor(0, 0, 0, 1));
        const CGFloat titleHeight = title ? measure(title).height : 0;
        const CGFloat messageHeight = message ? measure(message).height : 0;
        const CGFloat height = padding * 2 + titleHeight + messageHeight +
                               buttonHeight * static_cast<CGFloat>(alert->actions().size());
        const CGRect frame{b.midX() - boxWidth / 2, b.midY() - height / 2, boxWidth, height};
        context->setFillColor(UIColor(0.96, 0.96, 0.96, 1).cgColor());
        context->fill(frame);
        CGFloat y = frame.origin.y + padding;
        if (title) {
            title->draw(CGRect{frame.origin.x + padding, y, box.width, titleHeight}, *context);
            y += titleHeight;
        }
        if (message) {
            message->draw(CGRect{frame.origin.x + padding, y, box.width, messageHeight}, *context);
            y += messageHeight;
        }
        y += padding;
        for (const auto& action : alert->actions()) {
            context->setFillColor(UIColor(0.8, 0.8, 0.8, 1).cgColor());
            context->fill({frame.origin.x, y, boxWidth, 0.5});
            const bool bold =
                action == alert->preferredAction() || action->style() == UIAlertActionStyle::cancel;
            const UIColor color = action->style() == UIAlertActionStyle::destructive
                                      ? UIColor(1, 0.23, 0.19, 1)
                                      : UIColor(0, 0.48, 1, 1);
            const auto label = text(
                action->title().value_or(""),
                UIFont::systemFont(17, bold ? UIFont::Weight::semibold : UIFont::Weight::regular),
                action->isEnabled() ? color : UIColor(0.6, 0.6, 0.6, 1));
            const auto size = measure(label);
            label->draw(CGRect{frame.midX() - size.width / 2, y + (buttonHeight - size.height) / 2,
                               size.width, size.height},
                        *context);
            y += buttonHeight;
        }
    }

private:
    std::weak_ptr<UIAlertController> alert_;
};

} // namespace

UIAlertController::UIAlertController(std::optional<std::string> title,
                                     std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {
    setTitle(std::move(title));
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

void UIAlertController::loadView() {
    setView(std::make_shared<AlertView>(
        UIScreen::mainScreen()->bounds(),
        std::static_pointer_cast<UIAlertController>(shared_from_this())));
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    actions_.push_back(std::move(action));
    if (viewIfLoaded()) viewIfLoaded()->setNeedsDisplay();
}

void UIAlertController::setPreferredAction(std::shared_ptr<UIAlertAction> action) {
    if (action && std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    preferredAction_ = std::move(action);
}

bool UIAlertController::tapAction(const std::string& title) {
    if (tapped_ || !presentingViewController() || isBeingDismissed()) return false;
    const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const auto& action) {
        return action->isEnabled() && action->title() == title;
    });
    if (found == actions_.end()) return false;
    tapped_ = true;
    const auto action = *found;
    std::weak_ptr<UIAlertController> weak =
        std::static_pointer_cast<UIAlertController>(shared_from_this());
    dismiss(true, [weak, action] {
        if (auto alert = weak.lock()) alert->tapped_ = false;
        if (action->handler()) action->handler()(*action);
    });
    return true;
}
