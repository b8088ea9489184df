/*
 * Hands one layer from view to view: adding it to a new superlayer takes it from the old one, so a
 * refit first checks where it sits.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestVideoLayer.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"

void attachVideoLayer(UIView& root, UIView& videoView, const std::shared_ptr<CALayer>& layer) {
    if (!layer) return;
    videoView.layer()->addSublayer(layer);
    root.layoutIfNeeded();
    layer->setFrame(videoView.bounds());
    videoView.setHidden(false);
}

void fitVideoLayer(const UIView& videoView, const std::shared_ptr<CALayer>& layer) {
    if (layer && layer->superlayer() == videoView.layer()) layer->setFrame(videoView.bounds());
}
