#pragma once
// The panel shown in place of a podcast's video: its playlist's cover (the playlist's type
// picture while it loads or when none comes), the playlist's name and the podcast's title.
// Made with make<PodcastPlaceholderView>().

#include "Vitalune/Reusable/PodcasrPlaceholderView/RotateViewProtocol.hpp"

class PodcastPlaceholderView : public PodcastPanelView {
public:
    [[nodiscard]] std::string className() const override { return "PodcastPlaceholderView"; }
    // A podcast whose playlist the source lacks changes nothing.
    void configure(const PodcastSource& source, const Podcast& podcast) override;

protected:
    void setupViews() override;
};
