/*
 * Shows the source links in a sheet that rises from the bottom over a dimmed background. The
 * sheet's height has one owner, setSheetHeight(), which is called by setup(), by the fit to the
 * table's content after a layout pass and by the pan handler. The close button, a tap on the
 * background and a drag down far enough all end in closeObservable(); the view only reports the
 * wish to close. A tapped row leaves as a URL through selectedRowRelay.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+PlainList.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+Registration.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <algorithm>

namespace {

// Read on each call and not stored, so limits follow the screen's current bounds.
CGFloat screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

} // namespace

class PodcastSourceView::Delegate : public UITableViewDelegate {
public:
    explicit Delegate(PodcastSourceView& owner) : owner_(owner) {}
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override {
        owner_.didSelectRow(indexPath);
    }

private:
    PodcastSourceView& owner_;
};

PodcastSourceView::PodcastSourceCell::PodcastSourceCell() {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(UIColor::whiteColor());
}

// The text is set on each call, while the styling and constraints below run once per cell. The
// text is the only part that depends on the row, so reuse needs no further reset.
void PodcastSourceView::PodcastSourceCell::configure(const PodcastSourceRow& row) {
    viewModel = row;
    titleLabel->setText(row.source);
    if (built_) return;
    built_ = true;
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(UIColor::named("primary_button_blue").value_or(UIColor::blueColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Medium", 13).value_or(UIFont::systemFont(13)));
    linkImageView->setImage(UIImage::named("Dashboard/Insights/link_info_button"));
    containerView->layer()->setCornerRadius(12);
    containerView->setBackgroundColor(UIColor::named("blue_bg").value_or(UIColor::whiteColor()));
    contentView()->addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(linkImageView);
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // The inset of 4 above and below leaves a gap of 8 points between neighbouring cards.
        make.top().bottom().equalToSuperview().inset(4);
    });
    linkImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(18);
        make.top().left().equalToSuperview().inset(12);
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(linkImageView->topAnchor());
        make.left().equalTo(linkImageView->rightAnchor()).offset(12);
        // The right and bottom insets let a long link wrap and stretch the card. The cell is as
        // tall as the text plus 32: 12 + 12 inside the card and 4 + 4 around it.
        make.right().bottom().equalToSuperview().inset(12);
    });
}

PodcastSourceView::~PodcastSourceView() {
    // The table holds its delegate weakly; the delegate refers back to this view.
    if (tableView_) tableView_->setDelegate(nullptr);
}

// Merges the button with closeSwipeAction, which carries both background taps and drags, so a
// subscriber cannot tell which of them asked to close.
Rx::Observable<std::monostate> PodcastSourceView::closeObservable() const {
    return Rx::Observable<std::monostate>::merge({tap(closeButton), closeSwipeAction});
}

Rx::Observable<Foundation::URL> PodcastSourceView::tappedPodcastObservable() const {
    return selectedRowRelay;
}

// Made on the first call and then kept. The cell must be registered before the data source
// dequeues it, and delegate_ keeps the delegate alive.
const std::shared_ptr<UITableView>& PodcastSourceView::tableView() {
    if (tableView_) return tableView_;
    tableView_ = makePlainListTable();
    delegate_ = Foundation::makeShared<Delegate>(*this);
    tableView_->setDelegate(delegate_);
    tableView_->registerClass<PodcastSourceCell>("PodcastSourceCell");
    return tableView_;
}

const std::shared_ptr<PodcastSourceView::DataSource>& PodcastSourceView::dataSource() {
    if (dataSource_) return dataSource_;
    // The closure captures nothing, so unlike the gesture handlers it needs no weak pointer to the
    // view.
    dataSource_ = Foundation::makeShared<DataSource>(
        [](UITableView& view, const IndexPath& indexPath, const PodcastSourceRow& row) {
            auto cell = dequeueCell<PodcastSourceCell>(view, indexPath);
            cell->configure(row);
            return std::static_pointer_cast<UITableViewCell>(cell);
        });
    tableView()->setDataSource(dataSource_);
    return dataSource_;
}

void PodcastSourceView::setupViews() {
    AppView::setupViews();
    setBackgroundColor(UIColor::clearColor());
    // Used by setup() as the first height and by handlePanGesture() as the height to spring back
    // to. On a screen 800 points tall it is 400.
    contentHeigh = screenHeight() / 2;
    backgroundView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.15));
    // Starts invisible; showBackground() and animateClose() change the alpha, so a fade can run
    // apart from the sheet.
    backgroundView->setAlpha(0);
    containerView->setBackgroundColor(UIColor::whiteColor());
    containerView->setClipsToBounds(true);
    containerView->layer()->setCornerRadius(12);
    // Only the two upper corners are rounded, as the sheet's lower edge meets the bottom of the
    // view.
    containerView->layer()->setMaskedCorners(CACornerMask::layerMinXMinYCorner |
                                             CACornerMask::layerMaxXMinYCorner);
    closeButton->setImage(UIImage::named("NavigationItem/ico_close"));
    closeButton->setAccessibilityIdentifier("sources.close");
    closeButton->setTintColor(UIColor::blackColor());
    divider->layer()->setCornerRadius(2.5);
    divider->setBackgroundColor(UIColor::make("#7F7F7F", 0.4).value_or(UIColor::grayColor()));
    titleLabel->setText("Sources");
    titleLabel->setNumberOfLines(1);
    titleLabel->setTextColor(UIColor::blackColor());
    titleLabel->setFont(UIFont::make("SFProDisplay-Bold", 20).value_or(UIFont::boldSystemFont(20)));
}

void PodcastSourceView::setup() {
    AppView::setup();
    addSubview(backgroundView);
    addSubview(containerView);
    containerView->addSubview(divider);
    containerView->addSubview(titleLabel);
    containerView->addSubview(closeButton);
    containerView->addSubview(tableView());
    backgroundView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Gives the container its first constraints; later calls replace them with a new height.
    setSheetHeight(contentHeigh);
    divider->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(6);
        make.centerX().equalToSuperview();
        make.width().equalTo(36);
        make.height().equalTo(5);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(14);
        make.left().equalToSuperview().offset(16);
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(14);
        make.right().equalToSuperview().offset(-16);
        make.width().height().equalTo(28);
    });
    tableView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview();
    });

    // The view owns the recognizers, which own these closures, so a strong capture would keep the
    // view alive for ever.
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastSourceView>(shared_from_this()));
    tap_ = Foundation::makeShared<UITapGestureRecognizer>();
    tap_->addTarget([weak](UIGestureRecognizer& gesture) {
        if (const auto self = weak.lock()) self->handleTapGesture(static_cast<UITapGestureRecognizer&>(gesture));
    });
    // The tap belongs to the background and the pan to the sheet. The sheet is a sibling lying
    // over the background, so touching it does not count as a tap outside.
    backgroundView->addGestureRecognizer(tap_);
    pan_ = Foundation::makeShared<UIPanGestureRecognizer>();
    pan_->setDelaysTouchesBegan(false);
    pan_->addTarget([weak](UIGestureRecognizer& gesture) {
        if (const auto self = weak.lock()) self->handlePanGesture(static_cast<UIPanGestureRecognizer&>(gesture));
    });
    containerView->addGestureRecognizer(pan_);
}

void PodcastSourceView::setSheetHeight(CGFloat height) {
    // The same height again changes nothing (no new layout pass, which would fit it again).
    if (height == sheetHeight_) return;
    sheetHeight_ = height;
    containerView->remakeConstraints([height](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(height);
    });
}

// The table's content height is known only after layout, so the fit is tried again after each
// pass. The fit itself causes another pass, and the check for an equal height in setSheetHeight()
// brings this to rest.
void PodcastSourceView::layoutSubviews() {
    AppView::layoutSubviews();
    updateContentHeight();
}

void PodcastSourceView::updateContentHeight() {
    // Without this flag set, layout leaves the height alone; otherwise a pass during a drag would
    // pull the sheet back to its fitted height.
    if (!startState) return;
    // With a screen of 800, a content of 300 gives 396, while a content of 900 gives 996 and is
    // cut to 720; the table then scrolls inside the sheet.
    const auto height = std::min(tableView()->contentSize().height + 96, 0.9 * screenHeight());
    // Settles pending layout first, so that the animation covers only the change of height.
    layoutIfNeeded();
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastSourceView>(shared_from_this()));
    UIView::animate(0.1, [weak, height] {
        const auto self = weak.lock();
        if (!self) return;
        self->setSheetHeight(height);
        self->layoutIfNeeded();
    });
}

void PodcastSourceView::showBackground() { backgroundView->setAlpha(1); }

// Fades the background and then calls the completion, if there is one, whether or not the
// animation ran to its end. The closure holds the background itself, so the fade does not depend
// on this view staying alive.
void PodcastSourceView::animateClose(std::function<void()> completion) {
    const auto background = backgroundView;
    UIView::animate(
        0.1, [background] { background->setAlpha(0); },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

void PodcastSourceView::handleTapGesture(UITapGestureRecognizer&) { closeSwipeAction.accept({}); }

// Resizes the sheet with the finger and decides on release whether it stays. The translation
// counts from the start of the drag and is positive downwards, so it is subtracted from the
// starting height: 400 with a drag of 150 down gives 250.
void PodcastSourceView::handlePanGesture(UIPanGestureRecognizer& gesture) {
    const auto height = dynamicContentHeigh - gesture.translation(containerView.get()).y;
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastSourceView>(shared_from_this()));
    const auto settle = [weak](CGFloat to) {
        UIView::animate(0.2, [weak, to] {
            const auto self = weak.lock();
            if (!self) return;
            self->setSheetHeight(to);
            self->layoutIfNeeded();
        });
    };
    switch (gesture.state()) {
    case UIGestureRecognizer::State::changed:
        // From 90% of the screen upwards the move is ignored and the sheet keeps its last height.
        if (height < 0.9 * screenHeight()) setSheetHeight(height);
        return;
    case UIGestureRecognizer::State::ended:
        layoutIfNeeded();
        // In effect the sheet must be taller than half of contentHeigh to stay. With 400, a
        // release at 250 springs back to 400, and one at exactly 200 closes.
        if (height >= contentHeigh || height > contentHeigh / 2) {
            settle(contentHeigh);
            // The next drag starts from the height the sheet has sprung back to.
            dynamicContentHeigh = contentHeigh;
        } else {
            settle(0);
            // Sent at once, without waiting for the 0.2 second collapse to finish.
            closeSwipeAction.accept({});
        }
        return;
    default:
        return;
    }
}

void PodcastSourceView::didSelectRow(const IndexPath& indexPath) {
    const auto row = dataSource()->itemIdentifier(indexPath);
    if (!row) return;
    // Text that does not form a URL is ignored, so subscribers receive only parsed URLs.
    if (const auto url = Foundation::URL::make(row->source)) selectedRowRelay.accept(*url);
}
