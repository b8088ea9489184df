#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Section.hpp"

#include "Foundation/DateFormatter.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <algorithm>
#include <map>

namespace DashboardView::DetailView {

using Foundation::Calendar;
using Foundation::Date;

std::string monthTitle(Date date, const Calendar& calendar) {
    Foundation::DateFormatter formatter;
    formatter.setLocale(calendar.locale);
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("MMMM yyyy");
    return PanelText::uppercased(formatter.string(date));
}

std::vector<BloodPressuresSection>
makeBloodPressureSections(const std::vector<BloodPressureMeasurement>& readings,
                          const Calendar& calendar) {
    using Component = Calendar::Component;
    std::map<Date, std::vector<BloodPressureMeasurement>> months;
    for (const auto& reading : readings) {
        const auto parts = calendar.dateComponents({Component::year, Component::month}, reading.date);
        const auto key = calendar.date(Foundation::DateComponents{parts.year, parts.month, 1});
        if (key) months[*key].push_back(reading);
    }
    std::vector<BloodPressuresSection> sections;
    for (auto it = months.rbegin(); it != months.rend(); ++it) {
        auto items = std::move(it->second);
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.date > b.date; });
        sections.push_back({it->first, std::move(items), monthTitle(it->first, calendar)});
    }
    return sections;
}

BloodPressuresHeader::BloodPressuresHeader() : BloodPressuresHeader(CGRect::zero()) {}

BloodPressuresHeader::BloodPressuresHeader(const CGRect& frame) : UICollectionReusableView(frame) {}

const std::shared_ptr<UILabel>& BloodPressuresHeader::titleLabel() {
    if (titleLabel_) return titleLabel_;
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel_, "", TextStyle::semibold14);
    addSubview(titleLabel_);
    titleLabel_->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview();
    });
    return titleLabel_;
}

void BloodPressuresHeader::configure(const std::string& title) {
    PanelText::setStyledText(*titleLabel(), title, TextStyle::semibold14);
}

} // namespace DashboardView::DetailView
