#include "AVKit/AVPlayerViewController.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"

namespace {

// The view that holds the picture: its player layer follows its bounds.
class PlayerContentView : public UIView {
public:
    explicit PlayerContentView(std::shared_ptr<AVPlayerLayer> playerLayer)
        : playerLayer_(std::move(playerLayer)) {
        layer()->addSublayer(playerLayer_);
    }
    void layoutSubviews() override { playerLayer_->setFrame(bounds()); }

private:
    std::shared_ptr<AVPlayerLayer> playerLayer_;
};

std::shared_ptr<UIButton> controlButton(const char* title) {
    auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    button->setTitle(title);
    button->setTitleColor(UIColor::whiteColor());
    button->titleLabel()->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    return button;
}

} // namespace

AVPlayerViewController::AVPlayerViewController()
    : playerLayer_(Foundation::makeShared<AVPlayerLayer>()) {
    playerLayer_->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    // The system player takes the whole screen when presented, not a sheet.
    setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

AVPlayerViewController::~AVPlayerViewController() = default;

void AVPlayerViewController::setPlayer(std::shared_ptr<AVPlayer> player) {
    player_ = std::move(player);
    playerLayer_->setPlayer(player_);
    rateObservation_ = {};
    if (player_) {
        std::weak_ptr<AVPlayerViewController> weak =
            std::static_pointer_cast<AVPlayerViewController>(shared_from_this());
        rateObservation_ = player_->observeRate([weak](float) {
            if (const auto self = weak.lock()) self->updatePlayPauseTitle();
        });
    }
    updatePlayPauseTitle();
}

const std::shared_ptr<UIView>& AVPlayerViewController::contentOverlayView() {
    loadViewIfNeeded();
    return contentOverlayView_;
}

std::shared_ptr<UIView> AVPlayerViewController::valueForKey(const std::string& key) {
    if (key == "contentView") return contentView_;
    return nullptr;
}

void AVPlayerViewController::loadView() {
    auto root = Foundation::makeShared<UIView>();
    root->setBackgroundColor(UIColor::blackColor());
    setView(root);

    contentView_ = Foundation::makeShared<PlayerContentView>(playerLayer_);
    contentOverlayView_ = Foundation::makeShared<UIView>();
    doneButton_ = controlButton("Done");
    playPauseButton_ = controlButton("Pause");
    root->addSubview(contentView_);
    contentView_->addSubview(contentOverlayView_);
    root->addSubview(doneButton_);
    root->addSubview(playPauseButton_);

    contentView_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    contentOverlayView_->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto guide = root->safeAreaLayoutGuide();
    doneButton_->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(guide->topAnchor()).offset(8);
        make.left().equalToSuperview().offset(16);
        make.height().equalTo(44);
    });
    playPauseButton_->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(guide->bottomAnchor()).offset(-16);
        make.centerX().equalToSuperview();
        make.height().equalTo(44);
    });

    std::weak_ptr<AVPlayerViewController> weak =
        std::static_pointer_cast<AVPlayerViewController>(shared_from_this());
    // "Done" stops playback where it stands, then closes the screen.
    doneButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (self->player_) self->player_->pause();
        self->dismiss(true);
    });
    playPauseButton_->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->togglePlayback();
    });
    updatePlayPauseTitle();
}

void AVPlayerViewController::togglePlayback() {
    if (!player_) return;
    if (player_->rate() > 0) player_->pause();
    else player_->play();
}

void AVPlayerViewController::updatePlayPauseTitle() {
    if (!playPauseButton_) return;
    playPauseButton_->setTitle(player_ && player_->rate() > 0 ? "Pause" : "Play");
}
