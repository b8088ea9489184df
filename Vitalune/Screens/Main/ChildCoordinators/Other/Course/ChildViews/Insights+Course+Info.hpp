#pragma once
// The course page's info block: the title, the one-line summary ("5 min • 3 Lessons • 5.6K
// Enrolled", its bullets in a lighter grey) and the description; its height follows the texts.
// Filled by configure(course:); made by the course page; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Course.hpp"

#include <memory>
#include <string>

class UILabel;

namespace InsightsView::CourseViewParts {

class InfoView : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "CourseInfoView"; }

    // The course's duration text as stored, its own lesson count and its enrolled students:
    // "<duration> • <n> Lessons • <abbreviated count> Enrolled" (U+2022 bullets).
    [[nodiscard]] static std::string infoText(const Course& course);

    void configure(const Course& course);

    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> infoLabel;
    std::shared_ptr<UILabel> descriptionLabel;

protected:
    void setup() override;
};

} // namespace InsightsView::CourseViewParts
