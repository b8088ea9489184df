/*
 * Builds the playlist screen from a diffable table, two kinds of cell and a hand-made top bar.
 * configure() applies a snapshot, the data source picks a cell for each row by the variant it
 * holds, and the cell lays itself out on its first configure(). Row taps and scrolling come back
 * through Delegate, info taps through the cell's weak delegate, and both kinds of tap leave
 * through relays. The table and its data source are made on first use, so callers go through
 * tableView() and dataSource() and not the fields.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastListCoordinator/PodcastListView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+PlainList.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+Registration.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/PlaylistPicture.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection+VitaluneTalkCell.hpp"

#include "HealthMonitor/Capture/Device.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

namespace PanelText = DashboardView::PanelText;
using TalkCell = DashboardView::PodcastCollectionView::VitaluneTalkCell;

namespace {

// A line count of 0 means no limit. When the named face cannot be made, the label keeps the font
// it had.
void style(UILabel& label, const char* color, const char* font, CGFloat size, std::size_t lines) {
    label.setTextColor(PanelText::namedColor(color));
    if (const auto face = UIFont::make(font, size)) label.setFont(*face);
    label.setNumberOfLines(lines);
}

bool isTablet() { return HMHealthMonitor::Device::isIPad(); }

} // namespace

// Passes table events on to the view. It holds a plain reference, so it must not be called once
// the view is gone; the view's destructor detaches it from the table.
class PodcastListView::Delegate : public UITableViewDelegate {
public:
    explicit Delegate(PodcastListView& owner) : owner_(owner) {}
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override { owner_.didSelectRow(indexPath); }
    void scrollViewDidScroll(UIScrollView& scrollView) override {
        owner_.didScroll(scrollView.contentOffset().y);
    }

private:
    PodcastListView& owner_;
};

// ---- Header cell ------------------------------------------------------------------------------

PodcastListView::PodcastHeaderCell::PodcastHeaderCell() {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(UIColor::whiteColor());
}

// Runs its body once per cell: a reused cell keeps its subviews and constraints, and a second pass
// would add the constraints again.
void PodcastListView::PodcastHeaderCell::build() {
    if (built_) return;
    built_ = true;
    TalkCell::styleTitleLabel(*sessionsLabel);
    TalkCell::styleSubtitleLabel(*titleLabel);
    TalkCell::styleDescriptionLabel(*descriptionLabel);
    const auto& content = contentView();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             collectionImageView, sessionsLabel, titleLabel, descriptionLabel})
        content->addSubview(view);
    collectionImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(16);
        make.size().equalTo(105);
    });
    // The title sits on the picture's bottom edge and grows upwards, pushing the episode count
    // above it; the count is placed from the title and not from the top.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(collectionImageView->bottomAnchor());
        make.left().equalTo(collectionImageView->rightAnchor()).offset(12);
        make.right().equalToSuperview().offset(-16);
    });
    sessionsLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(titleLabel->topAnchor()).offset(-12);
        make.left().right().equalTo(titleLabel);
    });
    // Closes the vertical chain that gives the cell its height: 16 + 105 + 16 + text + 16, so 153
    // points plus the description.
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(collectionImageView->bottomAnchor()).offset(16);
        make.bottom().equalToSuperview().offset(-16);
    });
}

void PodcastListView::PodcastHeaderCell::configure() {
    build();
    // value() throws std::bad_optional_access when no model was set before the call.
    const auto& model = viewModel.value();
    const auto color = UIColor::make(model.playlist.playlist_color, 1);
    setBackgroundColor(color);
    // Both the cell and its content view take the colour, because the content view lies over the
    // cell's own background.
    contentView()->setBackgroundColor(color);
    titleLabel->setText(model.playlist.playlist_name.value_or(""));
    descriptionLabel->setText(model.playlist.playlist_description.value_or(""));
    sessionsLabel->setText(TalkCell::sessionsText(TalkCell::podcasts(model.playlist, model.source).size()));
    showPlaylistPicture(collectionImageView, model.playlist);
}

void PodcastListView::PodcastHeaderCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // Clears the old picture, so that a reused cell does not show another playlist's image while
    // its own is still to come.
    collectionImageView->setImage(std::shared_ptr<UIImage>());
}

// ---- Episode cell -----------------------------------------------------------------------------

PodcastListView::PodcastItemCell::PodcastItemCell() {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(UIColor::whiteColor());
}

void PodcastListView::PodcastItemCell::stylePlayLabel(UILabel& label) {
    style(label, "primary_medium_black", "SFProDisplay-Semibold", 15, 1);
    label.setText("Listen now");
}

// Called from configure() and not from the constructor, because subscribeInfo() uses
// shared_from_this(), which throws while no shared_ptr owns the cell yet.
void PodcastListView::PodcastItemCell::build() {
    if (built_) return;
    built_ = true;
    style(*titleLabel, "primary_black", "SFProDisplay-Semibold", 17, 0);
    style(*descriptionLabel, "primary_gray", "SFProDisplay-Regular", 15, 0);
    stylePlayLabel(*playLabel);
    style(*minutesLabel, "primary_gray", "SFProDisplay-Semibold", 15, 1);
    infoImage->setImage(UIImage::named("Dashboard/Insights/ico_info_button_large"));
    playImageView->setImage(UIImage::named("Podcast/play_button"));
    divider->setBackgroundColor(PanelText::namedColor("primary_black").withAlphaComponent(0.1));
    const auto& content = contentView();
    // The order sets the stacking: infoButton comes after infoImage and so lies over it and takes
    // the touches.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             titleLabel, infoImage, infoButton, descriptionLabel, playLabel, playImageView,
             minutesLabel, divider})
        content->addSubview(view);
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.right().equalTo(infoImage->leftAnchor()).offset(-16);
    });
    infoImage->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.size().equalTo(22);
    });
    // The clear button is larger than the icon to be easier to hit. The icon's 22 points and its
    // margin of 16 on both sides make 54, so the icon sits in the middle of the button.
    infoButton->makeConstraints([](ConstraintMaker& make) {
        make.top().right().equalToSuperview();
        make.size().equalTo(54);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    playImageView->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(16);
        // Ties the play row to the divider, which is pinned to the bottom, and so completes the
        // chain that sets the height: 16 + title + 12 + description + 16 + 32 + 16 + 1, or 93
        // points plus the two texts.
        make.bottom().equalTo(divider->topAnchor()).offset(-16);
        make.size().equalTo(32);
    });
    playLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(playImageView->rightAnchor()).offset(8);
        make.centerY().equalTo(playImageView);
    });
    minutesLabel->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(playImageView);
    });
    divider->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview();
    });
    subscribeInfo();
}

// Sends a tap on the info button to the delegate. The model is read at the time of the tap and not
// captured, so a reused cell reports the episode it shows now. The capture is weak because the
// cell owns the bag that holds the closure.
void PodcastListView::PodcastItemCell::subscribeInfo() {
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastItemCell>(shared_from_this()));
    tap(infoButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || !self->viewModel) return;
            if (const auto delegate = self->delegate.lock()) delegate->didTapInfo(*self->viewModel);
        })
        .disposed(disposeBag_);
}

void PodcastListView::PodcastItemCell::configure() {
    build();
    const auto& model = viewModel.value();
    titleLabel->setText(model.podcast.podcast_title.value_or(""));
    descriptionLabel->setText(model.podcast.podcast_description.value_or(""));
    // An episode without a duration shows "0 min".
    minutesLabel->setText(model.podcast.podcast_duration_min.value_or("0") + " min");
    infoButton->setAccessibilityIdentifier("podcast.info." + std::to_string(model.podcast.podcast_id));
}

void PodcastListView::PodcastItemCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // A cell that was never built has no subscription yet; build() will make the first one.
    if (!built_) return;
    // Replacing the bag disposes of the old subscription before the new one is made. Without this,
    // reuse would pile up subscriptions and a single tap would open the sources several times.
    disposeBag_ = Rx::DisposeBag();
    subscribeInfo();
}

// ---- The list ---------------------------------------------------------------------------------

PodcastListView::~PodcastListView() {
    // The delegate refers back to this view, and the table can outlive the view if something else
    // still holds it.
    if (tableView_) tableView_->setDelegate(nullptr);
}

// Makes the table on the first call and returns the same one afterwards. delegate_ keeps the
// delegate alive, as a table view does not own its delegate. Both cell classes must be registered
// before a row is dequeued.
const std::shared_ptr<UITableView>& PodcastListView::tableView() {
    if (tableView_) return tableView_;
    tableView_ = makePlainListTable();
    delegate_ = Foundation::makeShared<Delegate>(*this);
    tableView_->setDelegate(delegate_);
    registerCell<PodcastHeaderCell>(*tableView_);
    registerCell<PodcastItemCell>(*tableView_);
    return tableView_;
}

// Makes the data source on the first call and attaches it to the table. It needs a view already
// owned by a shared_ptr, so it cannot be called from a constructor. The closure holds the view
// weakly, because the view owns the data source that owns the closure.
const std::shared_ptr<PodcastListView::DataSource>& PodcastListView::dataSource() {
    if (dataSource_) return dataSource_;
    const auto weak = std::weak_ptr(std::static_pointer_cast<PodcastListView>(shared_from_this()));
    dataSource_ = Foundation::makeShared<DataSource>(
        [weak](UITableView& view, const IndexPath& indexPath,
               const PodcastRow& row) -> std::shared_ptr<UITableViewCell> {
            if (const auto* header = std::get_if<PodcastHeaderCellModel>(&row.content)) {
                auto cell = dequeueReusableCell<PodcastHeaderCell>(view, indexPath);
                cell->viewModel = *header;
                cell->configure();
                return cell;
            }
            auto cell = dequeueReusableCell<PodcastItemCell>(view, indexPath);
            // The header case has returned above, so the variant holds an episode here and
            // std::get does not throw.
            cell->viewModel = std::get<PodcastItemCellModel>(row.content);
            cell->configure();
            // Set on each dequeue, as a cell may be new. Once the view is gone, the weak pointer
            // no longer locks and a tap does nothing.
            cell->delegate = weak;
            return cell;
        });
    tableView()->setDataSource(dataSource_);
    return dataSource_;
}

void PodcastListView::setupViews() {
    AppView::setupViews();
    setBackgroundColor(UIColor::whiteColor());
    navBarView->setBackgroundColor(UIColor::clearColor());
    backgroundBarView->setBackgroundColor(UIColor::clearColor());
    backButton->setImage(UIImage::named("HRVResult/Detail/ico_close"));
    backButton->setAccessibilityIdentifier("podcast.back");
    backButton->setTintColor(PanelText::namedColor("primary_black"));
    style(*navBarTitle, "primary_black", "SFProDisplay-Semibold", 15, 2);
    navBarTitle->setTextAlignment(NSTextAlignment::center);
    // Hidden at rest; didScroll() raises the alpha as the list moves up.
    navBarTitle->setAlpha(0);
}

void PodcastListView::setup() {
    AppView::setup();
    addSubview(navBarView);
    navBarView->addSubview(backButton);
    navBarView->addSubview(navBarTitle);
    // Added before the table, so the coloured strip lies behind the rows.
    addSubview(backgroundBarView);
    addSubview(tableView());
    navBarView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(isTablet() ? 64 : 88);
    });
    backButton->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(8);
        make.bottom().equalToSuperview();
        make.size().equalTo(44);
    });
    navBarTitle->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(backButton);
    });
    // Gives the strip its first constraints, with a height of 0. It must come after the bar and
    // the strip are in the hierarchy, since the strip is pinned to the bar's lower edge.
    didScroll(0);
    tableView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(navBarView->bottomAnchor());
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(isTablet() ? -65 : -85);
    });
}

void PodcastListView::configure(const PodcastListViewModel::Snapshot& snapshot,
                                const PodcastListViewModel& viewModel) {
    dataSource()->apply(*tableView(), snapshot, true);
    navBarTitle->setText(viewModel.playlist.playlist_name.value_or(""));
    // A colour text that cannot be read leaves the bar and the strip clear.
    const auto color = viewModel.backgroundColor().value_or(UIColor::clearColor());
    navBarView->setBackgroundColor(color);
    backgroundBarView->setBackgroundColor(color);
}

void PodcastListView::didTapInfo(const PodcastItemCellModel& model) {
    // Only a missing source list is dropped; an empty one is still passed on.
    if (model.podcast.source) didSelectPodcastSource.accept(*model.podcast.source);
}

void PodcastListView::didSelectRow(const IndexPath& indexPath) {
    // The row is looked up by its index path in the data source, so no separate list has to be
    // kept in step with the table. A path without a row is ignored, and so is the header row.
    const auto row = dataSource()->itemIdentifier(indexPath);
    if (!row) return;
    if (const auto* episode = std::get_if<PodcastItemCellModel>(&row->content))
        selectedRowRelay.accept(episode->podcast);
}

// Drives the title and the strip from the scroll offset. At y = 44 the title is half visible, from
// y = 88 it is opaque, and the strip has no height. When the list is pulled down to y = -30, the
// title is hidden and the strip is 30 points tall, filling the gap that opens under the bar.
void PodcastListView::didScroll(CGFloat y) {
    navBarTitle->setAlpha(y < 0 ? 0 : std::min<CGFloat>(y / 88, 1));
    const auto strip = y < 0 ? -y : 0;
    // Remade and not added to, because this runs on every scroll event and old heights would stay
    // behind and conflict with the new one.
    backgroundBarView->remakeConstraints([this, strip](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(navBarView->bottomAnchor());
        make.height().equalTo(strip);
    });
}
