/*
 * Builds a podcast card on first use and refills it on each configure. Construction is kept apart
 * from filling because a collection view reuses its cells: views and constraints are added once,
 * while colour, texts and picture are rewritten for each row. Between two uses prepareForReuse
 * drops the old picture. The session count is not stored in the playlist but worked out from the
 * source's podcasts.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection+VitaluneTalkCell.hpp"

#include "Vitalune/Reusable/PodcasrPlaceholderView/PlaylistPicture.hpp"

#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {

// A font that cannot be made leaves the label's current font in place. Zero lines means no limit.
void style(UILabel& label, const char* color, const char* font, CGFloat size, std::size_t lines) {
    label.setTextColor(PanelText::namedColor(color));
    if (const auto face = UIFont::make(font, size)) label.setFont(*face);
    label.setNumberOfLines(lines);
}

} // namespace

PodcastCollectionView::VitaluneTalkCell::VitaluneTalkCell() = default;

void PodcastCollectionView::VitaluneTalkCell::styleTitleLabel(UILabel& label) {
    style(label, "primary_gray", "SFProDisplay-Semibold", 14, 1);
}

void PodcastCollectionView::VitaluneTalkCell::styleSubtitleLabel(UILabel& label) {
    style(label, "primary_medium_black", "SFProDisplay-Medium", 24, 2);
}

void PodcastCollectionView::VitaluneTalkCell::styleDescriptionLabel(UILabel& label) {
    style(label, "primary_gray", "SFProDisplay-Regular", 17, 0);
}

std::vector<Podcast> PodcastCollectionView::VitaluneTalkCell::podcasts(
    const PodcastPlaylist& playlist, const PodcastSource& source) {
    std::vector<Podcast> result;
    // Walks the whole list on each call and keeps copies of the matches; configure needs just
    // their number.
    for (const auto& podcast : source.podcasts)
        if (podcast.playlist_id == playlist.playlist_id) result.push_back(podcast);
    return result;
}

std::string PodcastCollectionView::VitaluneTalkCell::sessionsText(std::size_t count) {
    // Only exactly one takes the singular, so an empty playlist reads "0 SESSIONS".
    return PanelText::uppercased(std::to_string(count) + (count == 1 ? " session" : " sessions"));
}

void PodcastCollectionView::VitaluneTalkCell::build() {
    // configure comes here each time, so without this guard a reused cell would add its subviews
    // and constraints again.
    if (built_) return;
    built_ = true;
    const auto& content = contentView();
    content->layer()->setCornerRadius(12);
    content->setClipsToBounds(true);
    collectionImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    collectionImageView->setClipsToBounds(true);
    styleTitleLabel(*sessionsLabel);
    styleSubtitleLabel(*titleLabel);
    styleDescriptionLabel(*descriptionLabel);
    divider->setBackgroundColor(PanelText::namedColor("primary_black").withAlphaComponent(0.1));
    playImageView->setImage(UIImage::named("Podcast/play_button"));
    playLabel->setText("Listen now");
    style(*playLabel, "primary_medium_black", "SFProDisplay-Semibold", 15, 0);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             collectionImageView, sessionsLabel, titleLabel, descriptionLabel, divider,
             playImageView, playLabel})
        content->addSubview(view);

    collectionImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(16);
        make.size().equalTo(105);
    });
    // Hangs from the picture's lower edge, 16 + 105 - 4 = 117 points down, and grows upwards: a
    // second line of title pushes the session line up and leaves the description where it is.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(collectionImageView->bottomAnchor()).offset(-4);
        make.left().equalTo(collectionImageView->rightAnchor()).offset(12);
        make.right().equalToSuperview().offset(-16);
    });
    sessionsLabel->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(titleLabel->topAnchor()).offset(-12);
        make.left().right().equalTo(titleLabel);
    });
    // The text starts at 16 + 105 + 12 = 133 points. The lower part is chained up from the card's
    // bottom, so in a 271-point card the play image starts at 223, the divider at 210, and the
    // description must end by 198, which leaves it 65 points.
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(collectionImageView->bottomAnchor()).offset(12);
        make.bottom().lessThanOrEqualTo(divider->topAnchor()).offset(-12);
    });
    divider->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(1);
        make.bottom().equalTo(playImageView->topAnchor()).offset(-12);
    });
    playImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.bottom().equalToSuperview().offset(-16);
        make.size().equalTo(32);
    });
    playLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(playImageView->rightAnchor()).offset(8);
        make.centerY().equalTo(playImageView);
    });
}

void PodcastCollectionView::VitaluneTalkCell::configure() {
    build();
    // value() throws when no row was set, so the cell provider has to assign viewModel first.
    const auto& row = viewModel.value();
    const auto& playlist = row.model;
    contentView()->setBackgroundColor(UIColor::make(playlist.playlist_color, 1));
    sessionsLabel->setText(sessionsText(podcasts(playlist, row.source).size()));
    // A missing name or description becomes an empty text; skipping it would leave the previous
    // playlist's words on a reused card.
    titleLabel->setText(playlist.playlist_name.value_or(""));
    descriptionLabel->setText(playlist.playlist_description.value_or(""));

    showPlaylistPicture(collectionImageView, playlist);
}

void PodcastCollectionView::VitaluneTalkCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    // Without this a reused card would show the former playlist's picture until the new one
    // arrives. The labels can wait, since configure overwrites them.
    collectionImageView->setImage(std::shared_ptr<UIImage>());
}

} // namespace DashboardView
