#pragma once
// The system player screen: its player's picture over black (aspect fit), a view for the owner's
// overlay above the picture, and drawn controls: "Done", which pauses and dismisses the screen,
// and a play/pause button. Subclassed by the app's media player, which hooks its appearance and
// dismissal. Presented full screen by default. Main queue only.

#include "Foundation/ObservationToken.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <string>

class AVPlayer;
class AVPlayerLayer;
class UIButton;
class UIView;

class AVPlayerViewController : public UIViewController {
public:
    AVPlayerViewController();
    ~AVPlayerViewController() override;

    [[nodiscard]] const std::shared_ptr<AVPlayer>& player() const { return player_; }
    void setPlayer(std::shared_ptr<AVPlayer> player);

    // Laid over the picture, under the controls; made with the view.
    [[nodiscard]] const std::shared_ptr<UIView>& contentOverlayView();

    [[nodiscard]] bool allowsPictureInPicturePlayback() const { return allowsPictureInPicture_; }
    void setAllowsPictureInPicturePlayback(bool allows) { allowsPictureInPicture_ = allows; }
    [[nodiscard]] bool updatesNowPlayingInfoCenter() const { return updatesNowPlaying_; }
    void setUpdatesNowPlayingInfoCenter(bool updates) { updatesNowPlaying_ = updates; }

    // Key-value reading of the screen's inner views: "contentView" is the view that holds the
    // picture and the overlay (once the view is loaded); any other key gives none.
    [[nodiscard]] std::shared_ptr<UIView> valueForKey(const std::string& key);

    // The drawn controls, for tests and the driver. The play/pause button reads "Pause" while
    // the player plays and "Play" otherwise.
    [[nodiscard]] const std::shared_ptr<UIButton>& doneButton() const { return doneButton_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& playPauseButton() const {
        return playPauseButton_;
    }

protected:
    void loadView() override;

private:
    void togglePlayback();
    void updatePlayPauseTitle();

    std::shared_ptr<AVPlayer> player_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<AVPlayerLayer> playerLayer_;
    std::shared_ptr<UIView> contentOverlayView_;
    std::shared_ptr<UIButton> doneButton_;
    std::shared_ptr<UIButton> playPauseButton_;
    bool allowsPictureInPicture_ = true;
    bool updatesNowPlaying_ = true;
    Foundation::ObservationToken rateObservation_;
};
