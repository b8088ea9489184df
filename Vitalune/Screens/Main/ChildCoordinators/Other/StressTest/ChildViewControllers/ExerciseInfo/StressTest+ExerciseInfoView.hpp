#pragma once
// The exercise-information step's view: the exercise's still (with its looping video on top once
// a layer is attached) under "Twisting Punches" and "With Vitalune", three fact rows, the
// instruction, "Get Ready" and a close button, all on a scroll view the size of the screen. On
// its first draw the texts fade in and glide 30 pt into place; pulling the content down
// stretches the picture so that it always reaches the top edge. The step's controller owns it as
// its root view and observes the two buttons. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class AVPlayerLayer;
class BounceBottomButton;
class OneTouchScrollView;
class UIImage;
class UIStackView;
class UIViewPropertyAnimator;

// One fact row, 28 pt high: a 28-pt icon and a bold text side by side, 7 pt apart.
class StressTestExerciseInfoItemView : public AppSubView {
public:
    StressTestExerciseInfoItemView(std::shared_ptr<UIImage> image, std::string title);

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<UIStackView> stackView;

protected:
    void setup() override;
};

class StressTestExerciseInfoView : public AppView {
public:
    using AppView::AppView;

    static constexpr const char* instructionText =
        "Sitting or standing, twist your torso left to right while punching across, alternating "
        "sides and punching each time.";

    // The layout values of the small and the regular layout (points).
    struct Metrics {
        CGFloat pictureHeight;
        CGFloat rowSpacing;
        // From the subtitle's bottom to the picture's bottom.
        CGFloat subtitleBottom;
        // From the picture to the fact rows, and from the rows to the instruction.
        CGFloat rowsTop;
        CGFloat descriptionTop;
    };
    [[nodiscard]] static Metrics metrics(bool isSmallLayout);
    // How far the texts glide into place (points) and over how long (seconds).
    static constexpr CGFloat entranceShift = 30;
    static constexpr double entranceDuration = 0.8;

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<BounceBottomButton> startButton;
    // Holds the video layer over the picture; hidden until a layer is attached.
    const std::shared_ptr<UIView> videoView = Foundation::makeShared<UIView>();
    std::shared_ptr<StressTestExerciseInfoItemView> timerView;
    std::shared_ptr<StressTestExerciseInfoItemView> equipmentView;
    std::shared_ptr<StressTestExerciseInfoItemView> recoveryView;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    std::shared_ptr<OneTouchScrollView> scrollView;
    // True once the entrance animation has started.
    bool didOnce = false;

    // The still shown under the video.
    void setThumbnailImage(std::shared_ptr<UIImage> image);
    // Moves the video layer onto the header picture; none leaves the still alone.
    void setVideoLayer(const std::shared_ptr<AVPlayerLayer>& layer);
    void layoutSubviews() override;
    // Draws as every view does, then starts the entrance animation the first time.
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void animateAppearance();
    void bindHeaderStretch();

    std::shared_ptr<AVPlayerLayer> videoLayer_;
    std::shared_ptr<UIViewPropertyAnimator> entranceAnimator_;
};
