// The navigation bar's part in the swipe back: its two items cross over as the finger moves (see
// UINavigationBar.hpp). The texts travel as views of their own, so an animation block moves them
// with the screens; the items' custom views fade where they stand.

#include "UIKit/UINavigationBar.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UINavigationItem.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Points of room around a text's box, for ink past it.
constexpr CGFloat textMargin = 4;

// One text of the bar, drawn as the bar draws it: the view stands on whole points, so its pixels
// are the bar's own where it has not moved.
class BarText final : public UIView {
public:
    BarText(std::shared_ptr<NSAttributedString> text, const CGRect& frame)
        : UIView(wholePoints(frame)), text_(std::move(text)) {
        const auto origin = this->frame().origin;
        textFrame_ = {frame.minX() - origin.x, frame.minY() - origin.y, frame.width(),
                      frame.height()};
        setUserInteractionEnabled(false);
        setNeedsDisplay();
    }
    void draw(const CGRect& rect) override {
        (void)rect;
        if (const auto context = UIGraphicsGetCurrentContext()) text_->draw(textFrame_, *context);
    }

private:
    // The text's box with room around it, out to whole points.
    static CGRect wholePoints(const CGRect& frame) {
        const CGFloat x = std::floor(frame.minX() - textMargin);
        const CGFloat y = std::floor(frame.minY() - textMargin);
        return {x, y, std::ceil(frame.maxX() + textMargin) - x,
                std::ceil(frame.maxY() + textMargin) - y};
    }

    std::shared_ptr<NSAttributedString> text_;
    CGRect textFrame_;
};

} // namespace

struct UINavigationBar::PopTransition {
    enum class Fade { out, in, stays };
    // A text of one of the two items, on its way from `fromX` to `toX` (points to the right of
    // where it is drawn).
    struct Piece {
        std::shared_ptr<UIView> view;
        Fade fade = Fade::stays;
        CGFloat fromX = 0;
        CGFloat toX = 0;
    };
    // A custom view of one of the two items, with the alpha it had before the swipe.
    struct Faded {
        std::shared_ptr<UIView> view;
        CGFloat alpha = 1;
        bool fadesIn = false;
    };

    std::shared_ptr<UINavigationItem> leaving;
    std::shared_ptr<UINavigationItem> arriving;
    std::vector<Piece> pieces;
    std::vector<Faded> faded;

    void place(CGFloat progress) const {
        const auto share = [progress](Fade fade) {
            return fade == Fade::in ? progress : fade == Fade::out ? 1 - progress : CGFloat(1);
        };
        for (const auto& piece : pieces) {
            piece.view->setTransform(CGAffineTransform::translation(
                piece.fromX + (piece.toX - piece.fromX) * progress, 0));
            piece.view->setAlpha(share(piece.fade));
        }
        for (const auto& view : faded)
            view.view->setAlpha(view.alpha * (view.fadesIn ? progress : 1 - progress));
    }
};

// Here, where the transition's parts are known.
void UINavigationBar::layoutSubviews() {
    // Views that keep their frames are placed here; constrained ones by their constraints.
    if (popTransition_) placeItemViews(*popTransition_->arriving);
    if (const auto top = popTransition_ ? popTransition_->leaving : topItem()) placeItemViews(*top);
}

namespace {

template <class Runs, class Role>
const auto* findRun(const Runs& runs, Role role) {
    const auto found =
        std::find_if(runs.begin(), runs.end(), [role](const auto& run) { return run.role == role; });
    return found == runs.end() ? nullptr : &*found;
}

// The item's own views: its bar buttons' custom views and its title view.
std::vector<std::shared_ptr<UIView>> customViews(const UINavigationItem& item) {
    std::vector<std::shared_ptr<UIView>> views;
    for (const auto* side : {&item.leftBarButtonItems(), &item.rightBarButtonItems()}) {
        for (const auto& button : *side) {
            if (button->customView()) views.push_back(button->customView());
        }
    }
    if (item.titleView()) views.push_back(item.titleView());
    return views;
}

} // namespace

void UINavigationBar::beginInteractivePop() {
    if (popTransition_ || items_.size() < 2) return;
    using Role = TextRun::Role;
    using Fade = PopTransition::Fade;
    auto transition = Foundation::makeShared<PopTransition>();
    const auto count = items_.size();
    transition->leaving = items_[count - 1];
    transition->arriving = items_[count - 2];
    const UINavigationItem* underArriving = count >= 3 ? items_[count - 3].get() : nullptr;
    const auto going = textRuns(*transition->leaving, transition->arriving.get(), largeTitleShown_);
    const auto coming = textRuns(*transition->arriving, underArriving, false);
    const auto strip = contentStrip();

    const auto* goingBackTitle = findRun(going, Role::backTitle);
    const auto* comingTitle = findRun(coming, Role::title);
    const bool chevronStays = findRun(going, Role::backChevron) && findRun(coming, Role::backChevron);
    const auto add = [&](const TextRun& run, Fade fade, CGFloat fromX, CGFloat toX) {
        auto view = Foundation::makeShared<BarText>(run.text, run.frame);
        addSubview(view);
        transition->pieces.push_back({std::move(view), fade, fromX, toX});
    };
    for (const auto& run : going) {
        switch (run.role) {
        case Role::title: add(run, Fade::out, 0, strip.size.width / 2); break;
        case Role::backChevron: add(run, chevronStays ? Fade::stays : Fade::out, 0, 0); break;
        case Role::backTitle: {
            // On to where the title below settles: the back control's title becomes it.
            const CGFloat to = comingTitle ? comingTitle->frame.minX()
                                           : strip.midX() - run.frame.width() / 2;
            add(run, Fade::out, 0, to - run.frame.minX());
            break;
        }
        case Role::largeTitle:
        case Role::button: add(run, Fade::out, 0, 0); break;
        }
    }
    // The title below comes from the back control's title, or from the bar's leading edge.
    const CGFloat comingFrom =
        goingBackTitle ? goingBackTitle->frame.minX() : strip.origin.x + sideInset;
    for (const auto& run : coming) {
        switch (run.role) {
        case Role::title: add(run, Fade::in, comingFrom - run.frame.minX(), 0); break;
        case Role::backChevron:
            if (!chevronStays) add(run, Fade::in, 0, 0);
            break;
        case Role::backTitle:
        case Role::largeTitle:
        case Role::button: add(run, Fade::in, 0, 0); break;
        }
    }

    // A view of both items (one bar button for two screens) stays as it is.
    const auto arrivingViews = customViews(*transition->arriving);
    for (const auto& view : itemViews_) {
        if (std::find(arrivingViews.begin(), arrivingViews.end(), view) == arrivingViews.end())
            transition->faded.push_back({view, view->alpha(), false});
    }
    const auto before = itemViews_.size();
    installItemViews(*transition->arriving);
    for (auto i = before; i < itemViews_.size(); ++i)
        transition->faded.push_back({itemViews_[i], itemViews_[i]->alpha(), true});

    popTransition_ = std::move(transition);
    popTransition_->place(0);
    setNeedsLayout();
    setNeedsDisplay();
}

void UINavigationBar::setInteractivePopProgress(CGFloat progress) {
    if (popTransition_) popTransition_->place(std::clamp<CGFloat>(progress, 0, 1));
}

void UINavigationBar::endInteractivePop() {
    const auto transition = std::exchange(popTransition_, nullptr);
    if (!transition) return;
    for (const auto& piece : transition->pieces)
        piece.view->removeFromSuperview();
    for (const auto& view : transition->faded)
        view.view->setAlpha(view.alpha);
    // The items as they stand now, whether the swipe popped or not.
    itemsChanged();
}
