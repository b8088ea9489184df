#pragma once
// The cells of a story card's slides, each as large as the card: the plain SlideCell (it shows
// nothing, lasts 0 s and never becomes ready) defines what the card calls; ImageSlideCell loads
// and shows a picture; VideoSlideCell plays, muted at first, a video whose bytes the story
// download service has already stored on the device. A cell signals ready once its slide can be
// timed; it replays that signal to every later subscriber, also after reuse. Made by the card's
// collection; main queue only.

#include "Vitalune/Models/Insights/InstaStory.hpp"

#include "Foundation/Data.hpp"
#include "Foundation/URL.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/ReplaySubject.hpp"
#include "UIKit/UICollectionReusableView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class AVPlayer;
class AVPlayerItem;
class AVPlayerLayer;
class NukeImageView;
class UIActivityIndicatorView;
class UIImage;

namespace KeyValueCache {
class Storage;
}

namespace InsightsView::InstaStoryExplorerParts {

// Where the video slide finds a story video: the on-device store that the story download service
// fills (named "DiskCache", keyed by the video link's absolute text), and the player item that
// plays bytes from memory. The Process's shared instance, a DiskCacheVideoSource unless another
// is set; none means the store cannot be opened, and video slides then never become ready.
class StoryVideoSource {
public:
    virtual ~StoryVideoSource() = default;
    // The stored bytes under `key`, handed to `completion` on the store's own queue; none when
    // there is no entry or it cannot be read.
    virtual void entry(const std::string& key,
                       std::function<void(std::optional<Foundation::Data>)> completion) = 0;
    // An item that plays `bytes` from memory as the type and extension say.
    [[nodiscard]] virtual std::shared_ptr<AVPlayerItem>
    playerItem(const Foundation::Data& bytes, const std::string& mimeType,
               const std::string& fileExtension) = 0;

    [[nodiscard]] static std::shared_ptr<StoryVideoSource> shared();
    static void setShared(std::shared_ptr<StoryVideoSource> source);
};

// The app's video source: the store the download service writes, opened with its settings on the
// first read (none when it cannot be opened, and then no read finds anything), and items that
// play the bytes from memory. Reads start on the main queue and answer on the store's queue.
class DiskCacheVideoSource : public StoryVideoSource {
public:
    void entry(const std::string& key,
               std::function<void(std::optional<Foundation::Data>)> completion) override;
    [[nodiscard]] std::shared_ptr<AVPlayerItem>
    playerItem(const Foundation::Data& bytes, const std::string& mimeType,
               const std::string& fileExtension) override;

    // The store, built on the first call; none when it cannot be built (not tried again).
    [[nodiscard]] std::shared_ptr<KeyValueCache::Storage> storage();

private:
    std::shared_ptr<KeyValueCache::Storage> storage_;
    bool storageTried_ = false;
};

class SlideCell : public UICollectionViewCell {
public:
    SlideCell();
    explicit SlideCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SlideCell"; }

    // Seconds a slide without a duration of its own lasts.
    static constexpr double defaultDuration = 10;

    // Replays its last signal (buffer 1) to every subscriber; not renewed at reuse.
    Rx::ReplaySubject<std::monostate> readySubject{1};

    // Seconds the slide lasts.
    [[nodiscard]] virtual double duration() const { return 0; }
    // The picture shown, for sharing.
    [[nodiscard]] virtual std::shared_ptr<UIImage> image() const { return nullptr; }
    virtual void configure(const InstaStory::Item::Slide& slide,
                           const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched);
    virtual void prepareForDisplay() {}
    virtual void stop() {}
    virtual void play() {}
    virtual void pause() {}
    virtual void setMuted(bool muted) { (void)muted; }

    // The colour of the picture's top-centre pixel, read on the background queue, becomes the
    // content view's background on the main queue (if the cell still exists).
    void applyBackgroundColor(const std::shared_ptr<UIImage>& picture);
};

class ImageSlideCell : public SlideCell {
public:
    ImageSlideCell();
    explicit ImageSlideCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ImageSlideCell"; }

    [[nodiscard]] double duration() const override { return duration_; }
    [[nodiscard]] std::shared_ptr<UIImage> image() const override;
    void configure(const InstaStory::Item::Slide& slide,
                   const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched) override;
    void prepareForReuse() override;
    void willMoveToSuperview(UIView* newSuperview) override;

    const std::shared_ptr<NukeImageView> imageView;
    const std::shared_ptr<UIActivityIndicatorView> spinner;

private:
    void build();
    void finishLoading(const std::shared_ptr<UIImage>& picture);

    double duration_ = 0;
    bool built_ = false;
};

class VideoSlideCell : public SlideCell {
public:
    VideoSlideCell();
    explicit VideoSlideCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "VideoSlideCell"; }

    // The slide's duration, raised to the video's length once the player knows it.
    [[nodiscard]] double duration() const override { return duration_; }
    void configure(const InstaStory::Item::Slide& slide,
                   const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched) override;
    void prepareForReuse() override;
    void willMoveToSuperview(UIView* newSuperview) override;
    // Rewinds.
    void prepareForDisplay() override;
    // Stops and drops the player; the bytes stay, so the next play builds a new one.
    void stop() override;
    // Builds the player when needed and plays once its layer can show a frame.
    void play() override;
    void pause() override;
    // Volume 0 or 1, only while playing.
    void setMuted(bool muted) override;

    [[nodiscard]] std::shared_ptr<AVPlayerLayer> playerLayer() const;
    [[nodiscard]] const std::optional<Foundation::Data>& data() const { return data_; }
    [[nodiscard]] bool isPlaying() const { return isPlaying_; }

    const std::shared_ptr<UIActivityIndicatorView> spinner;
    const std::shared_ptr<UIView> playerView;

private:
    void build();
    void bindPrefetch(const InstaStory::Item::Slide& slide,
                      const Rx::Observable<std::vector<Foundation::URL>>& videoPrefetched);
    void loadVideoData(const Foundation::URL& url);
    void setUpPlayer(const std::optional<Foundation::Data>& bytes);
    [[nodiscard]] std::shared_ptr<AVPlayer> player() const;
    void removePlayerLayers();

    std::optional<Foundation::Data> data_;
    bool isPlaying_ = false;
    double duration_ = 0;
    bool built_ = false;

protected:
    Rx::DisposeBag disposeBag;
};

} // namespace InsightsView::InstaStoryExplorerParts
