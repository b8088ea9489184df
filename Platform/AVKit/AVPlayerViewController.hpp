#pragma once
// The system player screen: its player's picture over black (aspect fit), a view for the owner's
// overlay above the picture, and the system's controls on translucent grey backdrops that keep
// them legible over any picture: "Done" at the top left, which pauses and dismisses the screen,
// and at the foot a panel with the play/pause button (drawn as the pause bars or the play
// triangle), the track of the time played and the time played and left ("0:12", "-1:48"; "--:--"
// before the duration is known), kept up to date twice a second. Subclassed by the app's media
// player, which hooks its appearance and dismissal. Presented full screen by default. Main queue
// only.

#include "Foundation/ObservationToken.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <string>

class AVPlayer;
class AVPlayerLayer;
class UIButton;
class UILabel;
class UIView;

namespace Foundation {
class Timer;
}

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

    // The drawn controls, for tests and the driver. The play/pause button (`#player.playPause`)
    // shows the pause bars while the player plays and the play triangle otherwise.
    [[nodiscard]] const std::shared_ptr<UIButton>& doneButton() const { return doneButton_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& playPauseButton() const {
        return playPauseButton_;
    }
    [[nodiscard]] bool showsPause() const { return showsPause_; }
    // The panel at the foot that holds the play/pause button, the track and the times.
    [[nodiscard]] const std::shared_ptr<UIView>& controlsView() const { return controlsView_; }
    [[nodiscard]] const std::shared_ptr<UILabel>& elapsedLabel() const { return elapsedLabel_; }
    [[nodiscard]] const std::shared_ptr<UILabel>& remainingLabel() const {
        return remainingLabel_;
    }
    // The share of the media played that the track shows, 0 to 1.
    [[nodiscard]] double playedFraction() const { return playedFraction_; }
    // "m:ss" (or "h:mm:ss") of whole seconds; "--:--" for a time not known.
    [[nodiscard]] static std::string timeText(double seconds);

protected:
    void loadView() override;

private:
    void togglePlayback();
    void updatePlayPauseTitle();
    void updateTimes();
    void installControls();

    std::shared_ptr<AVPlayer> player_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<AVPlayerLayer> playerLayer_;
    std::shared_ptr<UIView> contentOverlayView_;
    std::shared_ptr<UIButton> doneButton_;
    std::shared_ptr<UIButton> playPauseButton_;
    std::shared_ptr<UIView> controlsView_;
    std::shared_ptr<UIView> trackView_;
    std::shared_ptr<UIView> playedView_;
    std::shared_ptr<UILabel> elapsedLabel_;
    std::shared_ptr<UILabel> remainingLabel_;
    std::shared_ptr<Foundation::Timer> clock_;
    bool showsPause_ = false;
    double playedFraction_ = 0;
    bool allowsPictureInPicture_ = true;
    bool updatesNowPlaying_ = true;
    Foundation::ObservationToken rateObservation_;
};
