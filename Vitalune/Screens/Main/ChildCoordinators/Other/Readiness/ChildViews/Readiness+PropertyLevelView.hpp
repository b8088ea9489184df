#pragma once
// One contributor row of the readiness screen: a name and a level text, a bar of three segments
// (red, orange, green; the bad end on the left) of which one is lit, and an arrow marker under
// the bar at the value's place inside the lit segment. Bars are laid out for values 0 to 100;
// the marker's place is kept inside its segment for any other value. Made with
// make<ReadinessPropertyLevelView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <string>

class ReadinessPropertyLevelView : public AppSubView {
public:
    enum class Kind { stress, energy };

    // What a value shows: the lit segment (0-2), the level text's key and the marker's place in
    // the lit segment (0 its left end, 1 its right end; clamped, NaN gives 0).
    struct Level {
        int segment = 0;
        const char* key = "";
        double fraction = 0;
    };
    [[nodiscard]] static Level level(Kind kind, double value);

    ReadinessPropertyLevelView();
    explicit ReadinessPropertyLevelView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PropertyLevelView"; }

    const std::shared_ptr<UIStackView> labelsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> propertyNameLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> propertyLevelLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> levelsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> markerImageView = Foundation::makeShared<UIImageView>();

    void configure(Kind kind, double value);
    // Three new segments, `selectedIndex` lit (8 high, opaque), the others 6 high at alpha 0.2.
    void updateLevels(Kind kind, int selectedIndex);

protected:
    void setup() override;

private:
    // Under the bar, from 6 past the segment's left edge over `fraction` of its width; the row's
    // bottom 2 below it. Set at set-up too, so a row not yet configured has its full height.
    void placeMarker(int segmentIndex, double fraction);
};
