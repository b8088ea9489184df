#pragma once
// The podcast source sheet: a dimmed backdrop and, at the bottom, a white sheet with a drag
// handle, the title "Sources", a close button and one tappable row per source. While it opens
// the sheet fits its list (list height + 96, at most 0.9 of the screen); later it rests at the
// height it had once shown. A drag moves its top with the finger (up to 0.9 of the screen); let
// go, it returns unless it was pulled below half its height, which closes it, as do a tap on the
// backdrop and the close button. Main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewModel.hpp"

#include "Foundation/URL.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishRelay.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITableViewDiffableDataSource.hpp"

#include <functional>
#include <memory>
#include <variant>

class UIPanGestureRecognizer;
class UITapGestureRecognizer;

class PodcastSourceView : public AppView {
public:
    using DataSource = UITableViewDiffableDataSource<PodcastSourceSection, PodcastSourceRow>;

    class PodcastSourceCell : public UITableViewCell {
    public:
        PodcastSourceCell();
        std::optional<PodcastSourceRow> viewModel;
        // Shows `row` (the views are put together the first time).
        void configure(const PodcastSourceRow& row);
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIImageView> linkImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
        [[nodiscard]] std::string className() const override { return "PodcastSourceCell"; }

    private:
        bool built_ = false;
    };

    using AppView::AppView;
    ~PodcastSourceView() override;

    // The close button's taps merged with the backdrop tap and a closing drag.
    [[nodiscard]] Rx::Observable<std::monostate> closeObservable() const;
    // One address per tapped source that forms one (the screen opens only web pages).
    [[nodiscard]] Rx::Observable<Foundation::URL> tappedPodcastObservable() const;

    Rx::PublishRelay<std::monostate> closeSwipeAction;
    const std::shared_ptr<UIView> backgroundView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    Rx::PublishRelay<Foundation::URL> selectedRowRelay;
    const std::shared_ptr<UIView> divider = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    [[nodiscard]] const std::shared_ptr<UITableView>& tableView();
    [[nodiscard]] const std::shared_ptr<DataSource>& dataSource();

    bool startState = true;
    // The sheet's resting height; half the screen at first.
    CGFloat contentHeigh = 0;
    // The sheet's height when the current drag began.
    CGFloat dynamicContentHeigh = 0;

    // While opening, fits the sheet to its list, animated over 0.1 s.
    void updateContentHeight();
    void showBackground();
    // Fades the backdrop out over 0.1 s, then calls `completion`.
    void animateClose(std::function<void()> completion);
    void handleTapGesture(UITapGestureRecognizer& gesture);
    void handlePanGesture(UIPanGestureRecognizer& gesture);
    // The row tap: a source that forms an address goes to selectedRowRelay; another does nothing.
    void didSelectRow(const IndexPath& indexPath);

    // Fits the sheet (updateContentHeight) after laying out.
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    class Delegate;
    // The sheet at `height`, pinned to the bottom.
    void setSheetHeight(CGFloat height);

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<Delegate> delegate_;
    std::shared_ptr<UITapGestureRecognizer> tap_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    // The height the sheet's constraints hold.
    CGFloat sheetHeight_ = -1;
};
