#pragma once
// The share screen's tests: a measurement to share, a stand-in interpretation, the sheet placed
// in a phone-sized window, and the point of a character of a label to tap it.

#include "../../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace share_test_support {

// 5 March 2026, 14:07 UTC.
inline Foundation::Date marchFifth() {
    return Foundation::Date::fromTimeIntervalSince1970(1772719620);
}

// Health `health`, mean pulse 71.5, HRV 44.4, stress 61, tension 24.5, energy 30.
inline HealthVariability shared(double health) {
    HealthVariability item;
    item.id = "shared";
    item.date = marchFifth();
    item.bpm.mean = 71.5;
    item.statistical.hrvScore.elite = 44.4;
    item.bio.balance.health = health;
    item.bio.stress = 61;
    item.bio.tension = 24.5;
    item.bio.energy = 30;
    return item;
}

// The parameter's name in capitals-to-be as the title, "Band" in green as the range.
inline ShareView::Interpretation interpretation() {
    return [](HealthMonitor::InterpretationType type, const HealthVariability&) {
        HMHealthMonitor::Interpretation result = ShareView::emptyInterpretation();
        result.title = HealthMonitor::name(type);
        result.range = {"Band", *UIColor::make("#37B155")};
        return result;
    };
}

class ShareScreenTest : public ToolkitViewTest {
protected:
    // The configured root view filling the 390 x 844 window, laid out and drawn.
    std::shared_ptr<ShareView> screen(std::vector<std::int64_t> heartScores, bool fromResultCard,
                                      std::optional<HealthVariability> item = shared(40)) {
        auto view = make<ShareView>(window->bounds());
        view->configure(std::move(item), std::move(heartScores), interpretation(), fromResultCard,
                        "vitalune.app", "https://instagram.example.com/vitalune");
        return place(view, window->bounds());
    }
    static std::shared_ptr<UICollectionView> pager(const ShareView& view) {
        return view.infoView->cardsCollectionView();
    }

    Rx::DisposeBag bag;
};

// A point of `label` (in the window) over the character at UTF-16 `index`, found on the layout
// the label draws; none when no point of its line reads that character.
inline std::optional<CGPoint> pointOfCharacter(const UILabel& label, std::size_t index) {
    const auto layout = label.currentLayout();
    const CGFloat top = (label.bounds().size.height - layout.usedSize().height) / 2;
    for (const auto& line : layout.lines()) {
        if (index < line.range.location || index >= line.range.location + line.range.length)
            continue;
        const CGFloat y = line.frame.midY();
        std::optional<CGFloat> first, last;
        for (CGFloat x = line.frame.minX(); x <= line.frame.maxX(); x += 0.25) {
            if (layout.characterIndex({x, y}) != index) continue;
            if (!first) first = x;
            last = x;
        }
        if (first) return label.convert(CGPoint{(*first + *last) / 2, y + top}, nullptr);
    }
    return std::nullopt;
}

} // namespace share_test_support
