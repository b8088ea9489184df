#pragma once
// The lesson progress of the courses, kept on the device in the "LessonReport" store: one stored
// object per lesson id across all courses. Made once by the service container; every call opens
// the store afresh on the calling thread (the main thread for every caller). A store that cannot
// be opened stops the program, as every store does.

#include "Vitalune/Services/Course/LessonReport.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"

#include <vector>

class CourseService {
public:
    CourseService() = default;
    CourseService(const CourseService&) = delete;
    CourseService& operator=(const CourseService&) = delete;

    // One list, then completion: one report per lesson of the course in ascending order, the
    // stored object of that lesson id and course where there is one, else a fresh report
    // (progress 0, neither viewed nor last opened). Stored objects naming no lesson of the course
    // are left out and stay stored. Computed before the stream is returned.
    [[nodiscard]] Rx::Observable<std::vector<LessonReport>> lessonReports(const Course& course);
    // Replaces, in one write transaction, the stored object of each report's lesson id (whatever
    // its course) with the report; the progress is kept as a 32-bit float. A failed write keeps
    // what was stored, is logged and answers false.
    [[nodiscard]] bool saveLessonReports(const std::vector<LessonReport>& reports);

    StorageService storageService;
    Rx::DisposeBag disposeBag;
};
