#pragma once
// The panel shown in place of a podcast while the app is offline: a fixed picture and two fixed
// English texts. Configuring it changes nothing. Made with make<OfflinePlaceholderView>().

#include "Vitalune/Reusable/PodcasrPlaceholderView/RotateViewProtocol.hpp"

class OfflinePlaceholderView : public PodcastPanelView {
public:
    [[nodiscard]] std::string className() const override { return "OfflinePlaceholderView"; }
    void configure(const PodcastSource& source, const Podcast& podcast) override;

protected:
    void setupViews() override;
};
