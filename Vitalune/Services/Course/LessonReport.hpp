#pragma once
// One lesson's progress as the course screens see it. A value.

#include "Vitalune/Models/Course.hpp"

#include <iosfwd>
#include <string>
#include <vector>

struct LessonReport {
    std::string courseId;
    // The lesson's id.
    std::string id;
    Course::Lesson lesson;
    // The playback position the lesson resumes from, in seconds.
    double progress = 0;
    // Watched to its end.
    bool isViewed = false;
    // The lesson the course page offers to resume.
    bool isLastOpened = false;

    bool operator==(const LessonReport&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LessonReport& report);

// Sorts by lesson order, keeping reports of equal order as they stand.
void sortByLessonOrder(std::vector<LessonReport>& reports);
