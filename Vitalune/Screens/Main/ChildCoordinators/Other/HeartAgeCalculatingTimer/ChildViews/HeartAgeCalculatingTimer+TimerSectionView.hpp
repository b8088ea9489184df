#pragma once
// The running part of the heart-age countdown: the explanation and a rounded card with the time
// left until the end date, refreshed every second from the end date itself (so ticks skipped in
// the background lose nothing). timerIsOverSubject fires once when the end is reached, or at once
// for an absent or past end date. Owned by the countdown's root view; main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace Foundation {
class Timer;
}
class TitleDescriptionView;

class HeartAgeCalculatingTimerTimerSectionView : public AppSubView {
public:
    HeartAgeCalculatingTimerTimerSectionView();
    explicit HeartAgeCalculatingTimerTimerSectionView(const CGRect& frame);
    ~HeartAgeCalculatingTimerTimerSectionView() override;

    [[nodiscard]] std::string className() const override {
        return "HeartAgeCalculatingTimerView.TimerSectionView";
    }

    // Starts counting down to `endDate`; an absent end date or one not later than now ends the
    // countdown at once.
    void configure(std::optional<Foundation::Date> endDate);
    // Writes the time left until `endDate` into the card; nothing for an absent date.
    void updateTimeLeft(std::optional<Foundation::Date> endDate);

    Rx::PublishSubject<std::monostate> timerIsOverSubject;
    std::shared_ptr<Foundation::Timer> timer;
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<TitleDescriptionView> timerView;

protected:
    void setup() override;

private:
    void tick(Foundation::Date endDate);
    void finish();
};
