/*
 * Builds the picture and video cells of a story card and brings their content onto the screen.
 * Both kinds build their subviews once, show a spinner while loading and signal ready when the
 * load ends with something to time. A video cell first waits for a list of stored links that
 * contains its own, then reads the bytes from the shared video source, and makes a player from
 * them only when asked to play. That player is held through its layer alone, so playing, pausing,
 * rewinding and stopping all look it up in the layer tree.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/UIImage+PixelColor.hpp"
#include "Vitalune/Reusable/MediaPlayer/AVLocalPlayerItem.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "KeyValueCache/Storage.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <cmath>

namespace InsightsView::InstaStoryExplorerParts {

namespace {

// Gives callbacks a handle that does not keep the cell alive, typed as the caller's own class. The
// cell must already be owned by a shared pointer, so this cannot be used from a constructor.
template <class T> std::weak_ptr<T> weakCell(T* cell) {
    return std::static_pointer_cast<T>(cell->shared_from_this());
}

// The slide's spinner: black, the rotating arc, turning from the start.
std::shared_ptr<UIActivityIndicatorView> makeSpinner() {
    auto spinner =
        Foundation::makeShared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
    spinner->setColor(UIColor::blackColor());
    spinner->startAnimating();
    return spinner;
}

// The media view fills the content view; the spinner sits in its middle at 50 × 50.
void layOut(UIView& content, const std::shared_ptr<UIView>& media,
            const std::shared_ptr<UIActivityIndicatorView>& spinner) {
    // The spinner is added after the media view so that it lies on top of it.
    content.addSubview(media);
    content.addSubview(spinner);
    media->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    spinner->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().height().equalTo(50);
    });
}

// The flag tells "nobody has chosen yet" from "chosen, and it is none". Without it a source
// deliberately set to null would be replaced by the default on the next read.
struct SharedVideoSource {
    std::shared_ptr<StoryVideoSource> source;
    bool chosen = false;
};

} // namespace

std::shared_ptr<StoryVideoSource> StoryVideoSource::shared() {
    const auto shared = Foundation::Process::current().shared<SharedVideoSource>();
    if (!shared->chosen) {
        shared->chosen = true;
        shared->source = Foundation::makeShared<DiskCacheVideoSource>();
    }
    return shared->source;
}

void StoryVideoSource::setShared(std::shared_ptr<StoryVideoSource> source) {
    const auto shared = Foundation::Process::current().shared<SharedVideoSource>();
    shared->chosen = true;
    shared->source = std::move(source);
}

// ---- DiskCacheVideoSource

std::shared_ptr<KeyValueCache::Storage> DiskCacheVideoSource::storage() {
    if (storageTried_) return storage_;
    // Raised before the attempt, so a failure counts as the one try and later calls return the
    // empty pointer at once.
    storageTried_ = true;
    try {
        storage_ = KeyValueCache::Storage::make(
            InstaContentService::DownloadService::videoStoreDiskConfig,
            InstaContentService::DownloadService::videoStoreMemoryConfig);
    } catch (const KeyValueCache::StorageError&) {
        storage_.reset();
    }
    return storage_;
}

void DiskCacheVideoSource::entry(const std::string& key,
                                 std::function<void(std::optional<Foundation::Data>)> completion) {
    // Without a store the completion runs right here, on the caller's thread and before this
    // method returns, so callers must cope with an immediate answer as well as a later one.
    const auto store = storage();
    if (!store) {
        completion(std::nullopt);
        return;
    }
    store->entry(key, [completion = std::move(completion)](
                          const std::optional<Foundation::Data>& bytes) { completion(bytes); });
}

std::shared_ptr<AVPlayerItem> DiskCacheVideoSource::playerItem(const Foundation::Data& bytes,
                                                               const std::string& mimeType,
                                                               const std::string& fileExtension) {
    return AVLocalPlayerItem::make(bytes, mimeType, fileExtension);
}

// ---- SlideCell

SlideCell::SlideCell() : SlideCell(CGRect::zero()) {}

SlideCell::SlideCell(const CGRect& frame) : UICollectionViewCell(frame) {}

void SlideCell::configure(const InstaStory::Item::Slide&,
                          const Rx::Observable<std::vector<Foundation::URL>>&) {}

void SlideCell::applyBackgroundColor(const std::shared_ptr<UIImage>& picture) {
    if (!picture) return;
    // Only a weak handle to the cell goes to the background, while the picture is held strongly so
    // that it outlives the read. A picture 1080 wide is sampled at x = 540, y = 0; when no colour
    // comes back, the background stays as it was.
    Async::runInBackground([weak = weakCell(this), picture] {
        const auto color = pixelColor(*picture, {picture->size().width * 0.5, 0});
        if (!color) return;
        Foundation::DispatchQueue::main().async([weak, color] {
            if (const auto cell = weak.lock()) cell->contentView()->setBackgroundColor(*color);
        });
    });
}

// ---- ImageSlideCell

ImageSlideCell::ImageSlideCell() : ImageSlideCell(CGRect::zero()) {}

ImageSlideCell::ImageSlideCell(const CGRect& frame)
    : SlideCell(frame), imageView(Foundation::makeShared<NukeImageView>()), spinner(makeSpinner()) {
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
}

void ImageSlideCell::build() {
    // Both configure and the move into a superview call this, in whichever order they come; the
    // flag keeps the second call from adding the views and constraints again.
    if (built_) return;
    built_ = true;
    layOut(*contentView(), imageView, spinner);
}

void ImageSlideCell::willMoveToSuperview(UIView* newSuperview) {
    SlideCell::willMoveToSuperview(newSuperview);
    if (newSuperview) build();
}

void ImageSlideCell::prepareForReuse() {
    SlideCell::prepareForReuse();
    imageView->setImage(std::shared_ptr<UIImage>());
    spinner->setHidden(false);
}

std::shared_ptr<UIImage> ImageSlideCell::image() const {
    return imageView->image();
}

void ImageSlideCell::configure(const InstaStory::Item::Slide& slide,
                               const Rx::Observable<std::vector<Foundation::URL>>&) {
    // Built here too because a cell may be configured before it has a superview.
    build();
    contentView()->setBackgroundColor(slide.backgroundColor());
    spinner->setHidden(false);
    // A slide without its own duration gets 10 seconds; one that states 4 gets 4.
    duration_ = slide._duration.value_or(defaultDuration);
    const auto url = Foundation::URL::make(slide._url);
    if (!url) {
        // No address to load: the load ends at once, without a picture.
        imageView->setImage(std::optional<Foundation::URL>());
        // Posted rather than called directly, so the ready signal comes after configure has
        // returned, when the caller has had the chance to subscribe.
        Foundation::DispatchQueue::main().async([weak = weakCell(this)] {
            if (const auto cell = weak.lock()) cell->finishLoading(nullptr);
        });
        return;
    }
    imageView->setImage(url, [weak = weakCell(this)](const std::shared_ptr<UIImage>& picture) {
        if (const auto cell = weak.lock()) cell->finishLoading(picture);
    });
}

// Both ends of a load come here. A null picture leaves the slide's own background colour in place
// but still hides the spinner and signals ready, so a slide that failed to load can be timed and
// passed like any other.
void ImageSlideCell::finishLoading(const std::shared_ptr<UIImage>& picture) {
    imageView->setImage(picture);
    if (picture) applyBackgroundColor(picture);
    spinner->setHidden(true);
    readySubject.onNext({});
}

// ---- VideoSlideCell

VideoSlideCell::VideoSlideCell() : VideoSlideCell(CGRect::zero()) {}

VideoSlideCell::VideoSlideCell(const CGRect& frame)
    : SlideCell(frame), spinner(makeSpinner()), playerView(Foundation::makeShared<UIView>()) {}

void VideoSlideCell::build() {
    if (built_) return;
    built_ = true;
    layOut(*contentView(), playerView, spinner);
}

void VideoSlideCell::willMoveToSuperview(UIView* newSuperview) {
    SlideCell::willMoveToSuperview(newSuperview);
    if (newSuperview) build();
}

void VideoSlideCell::removePlayerLayers() {
    // Walks a copy of the list, because each removal changes the layer's own list. Taking out the
    // player layer also gives up the cell's hold on the player.
    for (const auto& sublayer : std::vector(playerView->layer()->sublayers()))
        sublayer->removeFromSuperlayer();
}

void VideoSlideCell::prepareForReuse() {
    SlideCell::prepareForReuse();
    data_.reset();
    isPlaying_ = false;
    spinner->setHidden(false);
    removePlayerLayers();
    // Replacing the bag ends the subscription made for the former slide; otherwise a later list of
    // stored links could still start loading that slide's video into this cell.
    disposeBag = Rx::DisposeBag();
}

void VideoSlideCell::configure(
    const InstaStory::Item::Slide& slide,
    const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched) {
    build();
    duration_ = slide._duration.value_or(defaultDuration);
    isPlaying_ = false;
    spinner->setHidden(false);
    contentView()->setBackgroundColor(slide.backgroundColor());
    // Comes last, so that a list delivered straight away finds the views built and the spinner
    // showing, and its result is not undone by the resets above.
    bindPrefetch(slide, videoPrefetched);
}

void VideoSlideCell::bindPrefetch(
    const InstaStory::Item::Slide& slide,
    const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched) {
    const auto link = Foundation::URL::make(slide._url);
    // A link that does not parse leaves the cell unbound: the spinner stays and ready is never
    // signalled from here.
    if (!link) return;
    videoPrefetched.observeOn(Rx::MainScheduler::instance())
        .subscribe(
            [weak = weakCell(this), link = *link](const std::vector<Foundation::URL>& stored) {
                const auto cell = weak.lock();
                if (!cell) return;
                // The whole list is searched on each emission, since the link may turn up only in
                // a later one. Until it does, the cell goes on waiting with its spinner.
                const auto found = std::find(stored.begin(), stored.end(), link);
                if (found != stored.end()) cell->loadVideoData(*found);
            })
        .disposed(disposeBag);
}

void VideoSlideCell::loadVideoData(const Foundation::URL& url) {
    const auto storage = StoryVideoSource::shared();
    if (!storage) return;
    storage->entry(
        url.absoluteString(), [weak = weakCell(this)](std::optional<Foundation::Data> bytes) {
            if (!bytes) return;
            // The read may answer on another queue, so the cell is touched only after the hop to
            // the main queue. The lambda is mutable so that the bytes can be moved into the cell
            // instead of copied.
            Foundation::DispatchQueue::main().async([weak, bytes = std::move(*bytes)]() mutable {
                const auto cell = weak.lock();
                if (!cell) return;
                cell->data_ = std::move(bytes);
                cell->spinner->setHidden(true);
                // Signalled after the bytes are stored, because a subscriber may call play at once
                // and play builds the player from them.
                cell->readySubject.onNext({});
            });
        });
}

std::shared_ptr<AVPlayerLayer> VideoSlideCell::playerLayer() const {
    for (const auto& sublayer : playerView->layer()->sublayers())
        if (auto layer = std::dynamic_pointer_cast<AVPlayerLayer>(sublayer)) return layer;
    return nullptr;
}

std::shared_ptr<AVPlayer> VideoSlideCell::player() const {
    const auto layer = playerLayer();
    return layer ? layer->player() : nullptr;
}

void VideoSlideCell::setUpPlayer(const std::optional<Foundation::Data>& bytes) {
    // A layer that is already there means a player exists and is kept, so repeated calls to play
    // neither rebuild nor rewind it. Missing bytes leave the view without a layer.
    if (!playerView->layer()->sublayers().empty() || !bytes) return;
    const auto source = StoryVideoSource::shared();
    if (!source) return;
    const auto item = source->playerItem(*bytes, "audio/mpeg", "mp4");
    if (!item) return;
    auto newPlayer = Foundation::makeShared<AVPlayer>(item);
    // The whole video is already in memory, so there is no buffering worth holding back playback
    // for.
    newPlayer->setAutomaticallyWaitsToMinimizeStalling(false);
    auto layer = Foundation::makeShared<AVPlayerLayer>(newPlayer);
    layer->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    // Layers do not follow constraints, so the size is taken from the cell's bounds at the moment
    // the player is built.
    layer->setFrame(bounds());
    playerView->layer()->addSublayer(layer);
    newPlayer->seek(kCMTimeZero);
    // Each new player starts silent; sound comes only from a setMuted(false) made while it plays.
    newPlayer->setVolume(0);
}

void VideoSlideCell::play() {
    // This runs before the playing check so that calls made during playback can still pick up the
    // length, which is NaN until the item knows it. The larger value wins: a 10 s slide with a 14
    // s video lasts 14, with a 6 s video it still lasts 10.
    if (const auto current = player(); current && current->currentItem()) {
        const double length = CMTimeGetSeconds(current->currentItem()->duration());
        if (!std::isnan(length)) duration_ = std::max(duration_, length);
    }
    if (isPlaying_) return;
    setUpPlayer(data_);
    const auto layer = playerLayer();
    // The first call usually only builds the player, as a fresh layer needs time before it can
    // show a frame. The flag then stays false, so the caller has to call play again until it
    // takes.
    if (!layer || !layer->isReadyForDisplay()) return;
    isPlaying_ = true;
    layer->player()->play();
}

void VideoSlideCell::pause() {
    // The layer and the position are kept, so the next play goes on from the same place.
    if (!isPlaying_) return;
    isPlaying_ = false;
    if (const auto current = player()) current->pause();
}

void VideoSlideCell::setMuted(bool muted) {
    const auto current = player();
    // A request made while nothing plays is dropped, not remembered, so the caller repeats it once
    // playback has begun.
    if (!isPlaying_ || !current) return;
    current->setVolume(muted ? 0 : 1);
}

void VideoSlideCell::prepareForDisplay() {
    if (const auto current = player()) current->seek(kCMTimeZero);
    // With the flag cleared, the next play gets past its own check and starts the rewound player.
    isPlaying_ = false;
}

void VideoSlideCell::stop() {
    // The player has to be paused before the layers go, since afterwards it can no longer be
    // reached from here.
    if (const auto current = player()) {
        current->pause();
        current->seek(kCMTimeZero);
    }
    isPlaying_ = false;
    removePlayerLayers();
}

} // namespace InsightsView::InstaStoryExplorerParts
