#pragma once
// The exercise-information step's view: the exercise's still (with its looping video on top once
// a layer is attached) under "Twisting Punches" and "With Vitalune", three fact rows, the
// instruction, "Get Ready" and a close button. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class AVPlayerLayer;
class BounceBottomButton;
class UIImage;

// One fact row: an icon and a bold text side by side, 7 pt apart.
class StressTestExerciseInfoItemView : public AppSubView {
public:
    StressTestExerciseInfoItemView(std::shared_ptr<UIImage> image, std::string title);

    const std::shared_ptr<UIImageView> imageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();

protected:
    void setup() override;
};

class StressTestExerciseInfoView : public AppView {
public:
    using AppView::AppView;

    static constexpr const char* instructionText =
        "Sitting or standing, twist your torso left to right while punching across, alternating "
        "sides and punching each time.";

    const std::shared_ptr<UIImageView> imageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> closeButton = std::make_shared<UIButton>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();
    std::shared_ptr<BounceBottomButton> startButton;
    std::shared_ptr<StressTestExerciseInfoItemView> timerView;
    std::shared_ptr<StressTestExerciseInfoItemView> equipmentView;
    std::shared_ptr<StressTestExerciseInfoItemView> recoveryView;

    // The still shown under the video.
    void setThumbnailImage(std::shared_ptr<UIImage> image);
    // Moves the video layer onto the header picture; none leaves the still alone.
    void setVideoLayer(const std::shared_ptr<AVPlayerLayer>& layer);
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<AVPlayerLayer> videoLayer_;
};
