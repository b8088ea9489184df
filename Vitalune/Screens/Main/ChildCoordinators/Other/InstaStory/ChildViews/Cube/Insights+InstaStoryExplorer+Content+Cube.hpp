#pragma once
// The story explorer's horizontal pager: a leading spacer, one page per story card and a trailing
// spacer side by side, turned like the faces of a cube while the user drags, each page shaded as
// it turns away. It publishes the selected story, every scroll's edge values (how much of the
// first or last story still covers the screen, and how far it was dragged), and its coming to
// rest on a spacer. Made with make(); owned by the explorer's content view. Main queue only.

#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class UIStackView;

namespace InsightsView::InstaStoryExplorerParts {

class CubeView : public OneTouchScrollView, public UIScrollViewDelegate {
    struct Passkey {};

public:
    // The tag of the shading overlay of each story page.
    static constexpr std::int64_t shadingTag = 101;

    CubeView(Passkey, const CGRect& frame);
    [[nodiscard]] static std::shared_ptr<CubeView> make(const CGRect& frame = CGRect::zero());

    [[nodiscard]] std::string className() const override { return "CubeView"; }

    // The story index (spacers not counted) of each page selected, the latest replayed.
    Rx::ReplaySubject<int> currentScreenIndexSubject{1};
    // On every scroll: (share of the first or last story still covering the screen, the distance
    // it was dragged, positive at the leading edge), (1, 0) between stories.
    Rx::PublishSubject<std::pair<CGFloat, CGFloat>> edgeSwipeSubject;
    // The pager came to rest on a spacer.
    Rx::PublishSubject<std::monostate> edgeFinishedSubject;
    // Degrees between two neighbouring pages.
    const CGFloat maxAngle = 60;

    // Builds the strip: a spacer, the pages (each clipping, with its shading overlay), a spacer.
    // Nothing for no pages. Called once.
    void setup(const std::vector<std::shared_ptr<UIView>>& views, std::optional<int> startIndex);
    // Publishes `page` and scrolls to it; nothing for a page outside the strip. currentPage is
    // the caller's to set.
    void scrollToPage(int page, bool animated);
    // One story back or on; past either end the pager scrolls to the spacer and reports the edge
    // 0.5 s later. Nothing while the pager is between pages.
    void scrollToPreviousPage();
    void scrollToNextPage();

    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& childViews() const {
        return childViews_;
    }
    // The current story; it names the trailing spacer's slot after the pager left at its end.
    [[nodiscard]] int currentPage() const { return currentPage_; }
    // Whether the content offset lies exactly on a page (true without pages).
    [[nodiscard]] bool restsOnPage() const;

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

    // Moves a view's anchor point without moving the view on screen.
    static void setAnchorPoint(UIView& view, CGPoint anchor);

private:
    [[nodiscard]] CGRect pageRect(int page) const;
    void finishEdgeLater();

    std::shared_ptr<UIStackView> stackView_;
    bool didOnce_ = false;
    std::vector<std::shared_ptr<UIView>> childViews_;
    int currentPage_ = 0;
};

} // namespace InsightsView::InstaStoryExplorerParts
