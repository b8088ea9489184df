#include "UIKit/UIAlertController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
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

constexpr CGFloat boxCornerRadius = 14;
constexpr CGFloat titleMessageGap = 4;

std::shared_ptr<NSAttributedString> alertText(const std::string& string, const UIFont& font,
                                              const UIColor& color) {
    return NSAttributedString::make(string, {{NSAttributedString::Key::font, font},
                                             {NSAttributedString::Key::foregroundColor, color}});
}

// A title or message line of an alert or action sheet: centred on its box, as a phone shows them.
std::shared_ptr<NSAttributedString> headerText(const std::string& string, const UIFont& font,
                                               const UIColor& color) {
    const auto centred = NSMutableParagraphStyle::make();
    centred->setAlignment(NSTextAlignment::center);
    return NSAttributedString::make(string, {{NSAttributedString::Key::font, font},
                                             {NSAttributedString::Key::foregroundColor, color},
                                             {NSAttributedString::Key::paragraphStyle,
                                              std::shared_ptr<NSParagraphStyle>(centred)}});
}

// The height of `string` laid out in `box`; 0 for none.
CGFloat textHeight(const std::shared_ptr<NSAttributedString>& string, const CGSize& box) {
    if (!string) return 0;
    return string->boundingRect(box, NSStringDrawingOptions::usesLineFragmentOrigin).size.height;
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
            return textHeight(string, textBox);
        };
        if (alert.title())
            title = headerText(*alert.title(), UIFont::systemFont(17, UIFont::Weight::semibold),
                               UIColor(0, 0, 0, 1));
        if (alert.message())
            message = headerText(*alert.message(), UIFont::systemFont(13), UIColor(0, 0, 0, 1));
        const CGFloat titleHeight = measure(title);
        const CGFloat messageHeight = measure(message);
        const CGFloat gap = title && message ? titleMessageGap : 0;
        const CGFloat height = padding * 2 + titleHeight + gap + messageHeight +
                               buttonHeight * static_cast<CGFloat>(alert.actions().size());
        box = {bounds.midX() - boxWidth / 2, bounds.midY() - height / 2, boxWidth, height};
        CGFloat y = box.origin.y + padding;
        titleFrame = {box.origin.x + padding, y, textBox.width, titleHeight};
        y += titleHeight + gap;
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

// Keeps one button in `parent` for each of the alert's actions, in order (made anew when the
// actions changed), over its row of `rows` and enabled as its action is.
void layOutButtons(UIView& parent, const std::weak_ptr<UIAlertController>& alert,
                   const std::vector<std::shared_ptr<UIAlertAction>>& actions,
                   std::vector<std::shared_ptr<AlertButton>>& buttons,
                   const std::vector<CGRect>& rows) {
    const bool same = buttons.size() == actions.size() &&
                      std::equal(buttons.begin(), buttons.end(), actions.begin(),
                                 [](const auto& button, const auto& action) {
                                     return button->action() == action;
                                 });
    if (!same) {
        for (const auto& button : buttons)
            button->removeFromSuperview();
        buttons.clear();
        for (const auto& action : actions) {
            auto button = Foundation::makeShared<AlertButton>(alert, action);
            parent.addSubview(button);
            buttons.push_back(std::move(button));
        }
    }
    for (std::size_t i = 0; i < buttons.size() && i < rows.size(); ++i) {
        buttons[i]->setFrame(rows[i]);
        buttons[i]->setEnabled(actions[i]->isEnabled());
    }
}

// An action's title as a button draws it: the preferred and the cancel action in semibold, a
// destructive one red, a disabled one grey.
std::shared_ptr<NSAttributedString> actionLabel(const UIAlertController& alert,
                                                const UIAlertAction& action, CGFloat size) {
    const bool bold = &action == alert.preferredAction().get() ||
                      action.style() == UIAlertActionStyle::cancel;
    const UIColor color = action.style() == UIAlertActionStyle::destructive
                              ? UIColor(1, 0.23, 0.19, 1)
                              : UIColor(0, 0.48, 1, 1);
    return alertText(action.title().value_or(""),
                     UIFont::systemFont(size, bold ? UIFont::Weight::semibold
                                                   : UIFont::Weight::regular),
                     action.isEnabled() ? color : UIColor(0.6, 0.6, 0.6, 1));
}

// Draws `label` centred in `row`, wrapped at `width` points.
void drawCentred(CGContext& context, const NSAttributedString& label, const CGRect& row,
                 CGFloat width) {
    const auto size =
        label.boundingRect({width, NSTextLayoutOptions::unbounded},
                           NSStringDrawingOptions::usesLineFragmentOrigin)
            .size;
    label.draw(CGRect{row.midX() - size.width / 2, row.midY() - size.height / 2, size.width,
                      size.height},
               context);
}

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
        const AlertLayout layout(*alert, bounds());
        layOutButtons(*this, alert_, actions, buttons_, layout.rows);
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
        UIColor(0.96, 0.96, 0.96, 1).setFill();
        UIBezierPath::make(layout.box, boxCornerRadius)->fill();
        if (layout.title) layout.title->draw(layout.titleFrame, *context);
        if (layout.message) layout.message->draw(layout.messageFrame, *context);
        for (std::size_t i = 0; i < alert->actions().size(); ++i) {
            const auto& row = layout.rows[i];
            context->setFillColor(UIColor(0.8, 0.8, 0.8, 1).cgColor());
            context->fill({row.origin.x, row.origin.y, boxWidth, 0.5});
            drawCentred(*context, *actionLabel(*alert, *alert->actions()[i], 17), row,
                        boxWidth - 2 * padding);
        }
    }

private:
    std::weak_ptr<UIAlertController> alert_;
    std::vector<std::shared_ptr<AlertButton>> buttons_;
};

// An action sheet on a phone is drawn as a sheet at the bottom (the actions in a rounded group, the
// cancel action in its own below them, over a dimmed screen whose tap cancels); an alert, or an
// action sheet on a tablet, as a centred box.
bool showsAsSheet(const UIAlertController& alert) {
    return alert.preferredStyle() == UIAlertControllerStyle::actionSheet &&
           UIDevice::current()->userInterfaceIdiom() != UIUserInterfaceIdiom::pad;
}

// Where the parts of an action sheet go in a view of `bounds` with `safe` insets: a rounded group
// of the title, the message and the actions at the bottom, inside the safe area, and the first
// cancel action in a group of its own below it. Frames are in the sheet's coordinates, whose
// origin is `sheet`'s in the view.
struct ActionSheetLayout {
    static constexpr CGFloat margin = 8;
    static constexpr CGFloat rowHeight = 57;
    static constexpr CGFloat headerPadding = 14;
    static constexpr CGFloat cornerRadius = 13;

    std::shared_ptr<NSAttributedString> title;
    std::shared_ptr<NSAttributedString> message;
    CGRect sheet;
    std::optional<CGRect> group;
    std::optional<CGRect> cancelGroup;
    CGRect titleFrame;
    CGRect messageFrame;
    // One a button, in the order of the alert's actions.
    std::vector<CGRect> rows;

    ActionSheetLayout(const UIAlertController& alert, const CGRect& bounds,
                      const UIEdgeInsets& safe) {
        const CGFloat width = std::max<CGFloat>(0, bounds.width() - 2 * margin);
        const CGSize textBox{std::max<CGFloat>(0, width - 2 * padding),
                             NSTextLayoutOptions::unbounded};
        const auto measure = [&](const std::shared_ptr<NSAttributedString>& string) {
            return textHeight(string, textBox);
        };
        const UIColor grey(0.56, 0.56, 0.58, 1);
        if (alert.title())
            title =
                headerText(*alert.title(), UIFont::systemFont(13, UIFont::Weight::semibold), grey);
        if (alert.message()) message = headerText(*alert.message(), UIFont::systemFont(13), grey);
        const CGFloat titleHeight = measure(title);
        const CGFloat messageHeight = measure(message);
        const CGFloat header = title || message ? 2 * headerPadding + titleHeight + messageHeight +
                                                      (title && message ? titleMessageGap : 0)
                                                : 0;
        const auto& actions = alert.actions();
        const auto cancel = std::find_if(actions.begin(), actions.end(), [](const auto& action) {
            return action->style() == UIAlertActionStyle::cancel;
        });
        const auto grouped = static_cast<CGFloat>(actions.size() - (cancel != actions.end()));

        const CGFloat bottom = bounds.maxY() - std::max(safe.bottom, margin);
        const CGFloat groupHeight = header + grouped * rowHeight;
        const CGFloat cancelHeight = cancel != actions.end() ? rowHeight : 0;
        const CGFloat gap = groupHeight > 0 && cancelHeight > 0 ? margin : 0;
        const CGFloat top = bottom - cancelHeight - gap - groupHeight;
        sheet = {bounds.minX() + margin, top, width, bottom - top};
        if (groupHeight > 0) group = CGRect{0, 0, width, groupHeight};
        if (cancelHeight > 0) cancelGroup = CGRect{0, groupHeight + gap, width, cancelHeight};
        titleFrame = {padding, headerPadding, textBox.width, titleHeight};
        messageFrame = {padding,
                        headerPadding + titleHeight + (title && message ? titleMessageGap : 0),
                        textBox.width, messageHeight};
        CGFloat y = header;
        for (auto action = actions.begin(); action != actions.end(); ++action) {
            if (action == cancel) {
                rows.push_back(*cancelGroup);
                continue;
            }
            rows.push_back({0, y, width, rowHeight});
            y += rowHeight;
        }
    }
};

// The groups of an action sheet, drawn, with a button over each row. It slides up from below the
// screen when the sheet is presented and back down when it is dismissed.
class ActionSheetGroups final : public UIView {
public:
    explicit ActionSheetGroups(std::weak_ptr<UIAlertController> alert) : alert_(std::move(alert)) {
        setOpaque(false);
        setBackgroundColor(UIColor::clearColor());
        setNeedsDisplay();
    }
    [[nodiscard]] std::string className() const override { return "UIAlertControllerSheet"; }

    void place(const ActionSheetLayout& layout) {
        const auto alert = alert_.lock();
        if (!alert) return;
        const auto& actions = alert->actions();
        if (bounds().size != layout.sheet.size) setNeedsDisplay();
        // Placed by centre and size, so that the slide's transform stays apart from the place.
        setBounds({0, 0, layout.sheet.width(), layout.sheet.height()});
        setCenter({layout.sheet.midX(), layout.sheet.midY()});
        top_ = layout.sheet.minY();
        layOutButtons(*this, alert_, actions, buttons_, layout.rows);
    }

    void draw(const CGRect& rect) override {
        (void)rect;
        const auto context = UIGraphicsGetCurrentContext();
        const auto alert = alert_.lock();
        const auto window = superview();
        if (!context || !alert || !window) return;
        const ActionSheetLayout layout(*alert, window->bounds(), window->safeAreaInsets());
        constexpr CGFloat radius = ActionSheetLayout::cornerRadius;
        if (layout.group) {
            UIColor(0.96, 0.96, 0.96, 1).setFill();
            UIBezierPath::make(*layout.group, radius)->fill();
        }
        if (layout.cancelGroup) {
            UIColor(1, 1, 1, 1).setFill();
            UIBezierPath::make(*layout.cancelGroup, radius)->fill();
        }
        if (layout.title) layout.title->draw(layout.titleFrame, *context);
        if (layout.message) layout.message->draw(layout.messageFrame, *context);
        const auto& actions = alert->actions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const auto& row = layout.rows[i];
            // A line between rows of the group, and under its header.
            if (actions[i]->style() != UIAlertActionStyle::cancel && row.minY() > 0) {
                context->setFillColor(UIColor(0.8, 0.8, 0.8, 1).cgColor());
                context->fill({row.minX(), row.minY(), row.width(), 0.5});
            }
            drawCentred(*context, *actionLabel(*alert, *actions[i], 20), row,
                        row.width() - 2 * padding);
        }
    }

    // Where the groups' top rests, in the sheet view.
    [[nodiscard]] CGFloat restingTop() const { return top_; }

private:
    std::weak_ptr<UIAlertController> alert_;
    std::vector<std::shared_ptr<AlertButton>> buttons_;
    CGFloat top_ = 0;
};

// The screen behind an action sheet, dimmed; a tap on it taps the sheet's cancel action.
class ActionSheetDimming final : public UIControl {
public:
    explicit ActionSheetDimming(std::weak_ptr<UIAlertController> alert) {
        setBackgroundColor(UIColor(0, 0, 0, 0.4));
        addTarget(UIControlEvents::touchUpInside, [alert = std::move(alert)] {
            const auto owner = alert.lock();
            if (!owner) return;
            for (const auto& action : owner->actions())
                if (action->style() == UIAlertActionStyle::cancel) {
                    owner->tapAction(action);
                    return;
                }
        });
    }
    [[nodiscard]] std::string className() const override { return "UIAlertControllerDimming"; }
};

// An action sheet's whole-screen view: the dimming, and the groups over it.
class ActionSheetView final : public UIView {
public:
    ActionSheetView(const CGRect& frame, const std::weak_ptr<UIAlertController>& alert)
        : UIView(frame), alert_(alert), dimming_(Foundation::makeShared<ActionSheetDimming>(alert)),
          groups_(Foundation::makeShared<ActionSheetGroups>(alert)) {
        setOpaque(false);
        setBackgroundColor(UIColor::clearColor());
    }

    // Put on screen, the groups slide up from below it as the dimming fades in.
    void didMoveToSuperview() override {
        UIView::didMoveToSuperview();
        if (dimming_->superviewPointer() != this) {
            addSubview(dimming_);
            addSubview(groups_);
        }
        if (!superview()) return;
        layoutIfNeeded();
        UIView::performWithoutAnimation([this] { setShown(false); });
        slide(true);
    }

    // Animates the groups in or out of sight, with the dimming.
    void slide(bool in) {
        const std::weak_ptr<ActionSheetView> weak =
            std::static_pointer_cast<ActionSheetView>(shared_from_this());
        UIView::animate(UIViewController::defaultTransitionDuration, [weak, in] {
            if (const auto view = weak.lock()) view->setShown(in);
        });
    }

    void layoutSubviews() override {
        const auto alert = alert_.lock();
        if (!alert) return;
        dimming_->setFrame(bounds());
        groups_->place(ActionSheetLayout(*alert, bounds(), safeAreaInsets()));
    }

    void safeAreaInsetsDidChange() override {
        UIView::safeAreaInsetsDidChange();
        setNeedsLayout();
        groups_->setNeedsDisplay();
    }

    // Out of sight: the groups below the bottom edge and no dimming; in sight: both at rest.
    void setShown(bool shown) {
        dimming_->setAlpha(shown ? 1 : 0);
        groups_->setTransform(shown ? CGAffineTransform::identity()
                                    : CGAffineTransform::translation(
                                          0, bounds().maxY() - groups_->restingTop()));
    }

    void redraw() {
        setNeedsLayout();
        groups_->setNeedsDisplay();
    }

private:
    std::weak_ptr<UIAlertController> alert_;
    std::shared_ptr<ActionSheetDimming> dimming_;
    std::shared_ptr<ActionSheetGroups> groups_;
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
    if (!popover_) popover_ = Foundation::makeShared<UIPopoverPresentationController>();
    return popover_;
}

void UIAlertController::loadView() {
    const auto self = std::static_pointer_cast<UIAlertController>(shared_from_this());
    const auto bounds = UIScreen::mainScreen()->bounds();
    if (showsAsSheet(*this))
        setView(Foundation::makeShared<ActionSheetView>(bounds, self));
    else
        setView(Foundation::makeShared<AlertView>(bounds, self));
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    actions_.push_back(std::move(action));
    if (const auto& view = viewIfLoaded()) {
        view->setNeedsLayout();
        view->setNeedsDisplay();
        if (const auto sheet = std::dynamic_pointer_cast<ActionSheetView>(view)) sheet->redraw();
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
    if (const auto sheet = std::dynamic_pointer_cast<ActionSheetView>(viewIfLoaded()))
        sheet->slide(false);
    std::weak_ptr<UIAlertController> weak =
        std::static_pointer_cast<UIAlertController>(shared_from_this());
    dismiss(true, [weak, action] {
        if (auto alert = weak.lock()) alert->tapped_ = false;
        if (action->handler()) action->handler()(*action);
    });
    return true;
}
