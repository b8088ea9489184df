#pragma once
// The information video's screen in its least form: the video area, which a downward swipe
// closes, and a close button above it (#infoVideo.close). Made by its controller; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class UIButton;
class UISwipeGestureRecognizer;

class InfoVideoView : public AppView {
public:
    using AppView::AppView;
    [[nodiscard]] std::string className() const override { return "InfoVideoView"; }

    std::shared_ptr<UIView> videoView;
    std::shared_ptr<UISwipeGestureRecognizer> swipeGesture;
    std::shared_ptr<UIButton> closeButton;

protected:
    void setup() override;
};
