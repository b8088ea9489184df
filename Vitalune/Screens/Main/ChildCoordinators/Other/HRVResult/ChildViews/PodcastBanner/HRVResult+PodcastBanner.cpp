/*
 * Shows one drawn podcast episode as a card and reports taps on the card and on its info button.
 * The view model draws the episode on first use and keeps it, so texts, colour and tap events all
 * speak of the same one. setViewModel stores the model and refresh copies its texts into the
 * labels. The tap handlers read the model at the time of the tap, so they can be connected before
 * it is set and follow a later replacement.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/PodcastBanner/HRVResult+PodcastBanner.hpp"

#include "Foundation/RandomSource.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cassert>

namespace HRVResult {

namespace {
std::size_t sharedDraw(std::size_t count) {
    return Foundation::RandomSource::shared()->nextIndex(count);
}
} // namespace

// An empty `draw` falls back to the shared random source; passing a function makes the choice
// predictable.
PodcastBannerViewModel::PodcastBannerViewModel(PodcastSource model, Draw draw)
    : model(std::move(model)), draw_(draw ? std::move(draw) : Draw(sharedDraw)) {}

// Draws once and then returns the kept episode, which is why a const method writes a member. The
// list must not be empty, since the drawn number is taken modulo its size. The modulo keeps any
// draw in range: with 3 episodes, a draw of 4 gives index 1.
const Podcast& PodcastBannerViewModel::podcast() const {
    if (!podcast_) {
        assert(!model.podcasts.empty() && "a podcast banner needs an episode to draw");
        podcast_ = model.podcasts[draw_(model.podcasts.size()) % model.podcasts.size()];
    }
    return *podcast_;
}

// Two optionals are nested here: the outer one tells whether the search has run, the inner one
// whether it found a playlist. A failed search is therefore remembered and not repeated. The first
// call may also trigger the draw through podcast().
const std::optional<PodcastPlaylist>& PodcastBannerViewModel::playlist() const {
    if (!playlist_) playlist_ = PodcastPlaylist::find(podcast().playlist_id, model.playlists);
    return *playlist_;
}

std::string PodcastBannerViewModel::title() const {
    return playlist() ? playlist()->playlist_name.value_or("") : "";
}

std::string PodcastBannerViewModel::subtitle() const {
    return podcast().podcast_title.value_or("");
}

std::string PodcastBannerViewModel::description() const {
    return podcast().podcast_description.value_or("");
}

// A missing duration reads "0 min".
std::string PodcastBannerViewModel::duration() const {
    return podcast().podcast_duration_min.value_or("0") + " min";
}

// White without a playlist, and no colour when the playlist's text is malformed, which refresh
// turns into clear. One leading '#' is optional and exactly six hex digits must remain: "#1A2B3C"
// and "1A2B3C" are both accepted, "#FFF" is not.
std::optional<UIColor> PodcastBannerViewModel::backgroundColor() const {
    if (!playlist()) return UIColor::make("#FFFFFF");
    const auto& text = playlist()->playlist_color;
    const auto hex = text.empty() || text.front() != '#' ? text : text.substr(1);
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return std::nullopt;
    }
    return UIColor::make(hex);
}

PodcastBanner::PodcastBanner() {
    // Clear, so that the playlist colour refresh sets on the banner itself shows through.
    contentView->setBackgroundColor(UIColor::clearColor());
    titleLabel->setTextColor(namedColor("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 14));
    infoImage->setImage(UIImage::named("Dashboard/Insights/ico_info_button_large"));
    podcastTitleLabel->setTextColor(namedColor("primary_black"));
    podcastTitleLabel->setFont(font("SFProDisplay-Semibold", 17));
    podcastTitleLabel->setNumberOfLines(0);
    descriptionLabel->setTextColor(namedColor("primary_gray"));
    descriptionLabel->setFont(font("SFProDisplay-Semibold", 15));
    descriptionLabel->setNumberOfLines(0);
    divider->setBackgroundColor(namedColor("primary_black", 0.1));
    playImageView->setImage(UIImage::named("Podcast/play_button"));
    playLabel->setText("Listen now");
    playLabel->setTextColor(namedColor("primary_medium_black"));
    playLabel->setFont(font("SFProDisplay-Semibold", 15));
    minutesLabel->setTextColor(namedColor("primary_gray"));
    minutesLabel->setFont(font("SFProDisplay-Semibold", 15));
}

// The info button comes after the info image and so lies on top of it. Everything but contentView
// goes into contentView, which carries the tap recogniser and the press effect's touches.
void PodcastBanner::setupViews() {
    setClipsToBounds(true);
    layer()->setMasksToBounds(true);
    layer()->setCornerRadius(12);
    addSubview(contentView);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>
         {std::static_pointer_cast<UIView>(titleLabel), divider,
          std::static_pointer_cast<UIView>(podcastTitleLabel),
          std::static_pointer_cast<UIView>(infoImage), std::static_pointer_cast<UIView>(infoButton),
          std::static_pointer_cast<UIView>(descriptionLabel),
          std::static_pointer_cast<UIView>(playImageView), std::static_pointer_cast<UIView>(playLabel),
          std::static_pointer_cast<UIView>(minutesLabel)}) {
        contentView->addSubview(view);
    }
}

// The vertical constraints form one chain from the title at the top to the play row at the bottom.
// Both texts may take any number of lines, so the banner's height follows from their length.
void PodcastBanner::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(24);
        make.top().left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    divider->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
    });
    // Ends 8 pt before the info image, so a long title wraps instead of running under it.
    podcastTitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalTo(infoImage->leftAnchor()).offset(-8);
        make.top().equalTo(divider->bottomAnchor()).offset(14);
    });
    infoImage->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(22);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(divider->bottomAnchor()).offset(14);
    });
    // A 54 pt touch area around the 22 pt image: both have their centre 27 pt from the right edge.
    infoButton->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(54);
        make.right().equalToSuperview();
        make.top().equalTo(divider->bottomAnchor());
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(podcastTitleLabel->bottomAnchor()).offset(8);
        make.bottom().equalTo(playLabel->topAnchor()).offset(-16);
    });
    playImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(32);
        make.left().equalToSuperview().offset(16);
        make.bottom().equalToSuperview().offset(-16);
    });
    playLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(playImageView->rightAnchor()).offset(8);
        make.centerY().equalTo(playImageView);
    });
    minutesLabel->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(playImageView);
    });
    // Touches are watched on contentView but the banner is scaled, so its background and rounded
    // corners shrink along.
    const std::shared_ptr<UIView> self = std::static_pointer_cast<UIView>(shared_from_this());
    bindPressEffect(contentView, self, disposeBag);

    // The subscription is kept in the banner's own bag; a strong reference in the handler would
    // keep the banner alive for good.
    std::weak_ptr<PodcastBanner> weak = std::static_pointer_cast<PodcastBanner>(shared_from_this());
    tap(infoButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || !self->viewModel_) return;
            // An episode without sources sends nothing.
            if (const auto& sources = self->viewModel_->podcast().source) {
                self->tappedSourcePodcast.accept(*sources);
            }
        })
        .disposed(disposeBag);
}

void PodcastBanner::setViewModel(std::optional<PodcastBannerViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    refresh();
}

// title() comes first and settles the draw, and the later calls reuse it. Without a view model the
// labels stay as they are, and taps give nothing.
void PodcastBanner::refresh() {
    if (!viewModel_) return;
    titleLabel->setText(viewModel_->title());
    podcastTitleLabel->setText(viewModel_->subtitle());
    descriptionLabel->setText(viewModel_->description());
    minutesLabel->setText(viewModel_->duration());
    setBackgroundColor(viewModel_->backgroundColor().value_or(UIColor::clearColor()));
}

// Nothing is attached until someone subscribes, and every subscription gets a recogniser of its
// own. If the banner is gone by then, the subscriber receives no events.
Rx::Observable<Podcast> PodcastBanner::tappedPodcastObservable() {
    std::weak_ptr<PodcastBanner> weak = std::static_pointer_cast<PodcastBanner>(shared_from_this());
    return Rx::Observable<Podcast>::create([weak](const Rx::AnyObserver<Podcast>& observer) {
        const auto self = weak.lock();
        if (!self) return Rx::Disposable();
        auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
        self->contentView->addGestureRecognizer(recognizer);
        const auto id = recognizer->addTarget([weak, observer](UIGestureRecognizer& r) {
            // A recogniser reports several states; passing on the ended one alone gives one event
            // per tap.
            if (r.state() != UIGestureRecognizer::State::ended) return;
            const auto banner = weak.lock();
            if (!banner || !banner->viewModel_) return;
            observer.onNext(banner->viewModel_->podcast());
        });
        // Disposing removes the target, so the observer hears no further taps. The weak reference
        // leaves the recogniser's lifetime to the view and makes a late disposal harmless.
        std::weak_ptr<UITapGestureRecognizer> weakRecognizer = recognizer;
        return Rx::Disposable([weakRecognizer, id] {
            if (const auto r = weakRecognizer.lock()) r->removeTarget(id);
        });
    });
}

// Fed by the info button's handler in setup.
Rx::Observable<std::vector<std::string>> PodcastBanner::tappedSourcePodcastObservable() const {
    return tappedSourcePodcast;
}

} // namespace HRVResult
