/*
 * Joins the lessons of a course with their stored progress and writes that progress back. Only
 * ids, progress and the two flags are stored; the lesson in a report comes from the course passed
 * in, so edited lesson content shows up without touching the store.
 */
#include "Vitalune/Services/Course/CourseService.hpp"

#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "ObjectStore/Transaction.hpp"

#include <algorithm>
#include <ostream>

// The sort is stable, so lessons with equal order keep their relative positions.
void sortByLessonOrder(std::vector<LessonReport>& reports) {
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a.lesson.order < b.lesson.order; });
}

std::ostream& operator<<(std::ostream& out, const LessonReport& report) {
    return out << "{report " << report.courseId << "/" << report.id << " order "
               << report.lesson.order << " progress " << report.progress
               << (report.isViewed ? " viewed" : "") << (report.isLastOpened ? " last" : "") << "}";
}

Rx::Observable<std::vector<LessonReport>> CourseService::lessonReports(const Course& course) {
    const auto store = storageService.open(StorageService::Kind::lessonReport);
    const auto& type = LessonReportDB::objectType();
    const auto stored = type.fromRecords(store->objects(type.schema()));
    // One report per lesson of the course, so a lesson added after the first visit is listed and
    // playable; stored objects of lessons that are gone stay stored, unlisted.
    std::vector<LessonReport> reports;
    for (const auto& lesson : course.lessonsInOrder()) {
        // Both ids must match, as the records read above are not filtered by course.
        const auto found = std::find_if(stored.begin(), stored.end(), [&](const auto& object) {
            return object.courseId == course.id && object.id == lesson.id;
        });
        if (found == stored.end()) {
            // A lesson without a stored object gets a report whose progress and flags keep their
            // default values.
            reports.push_back({course.id, lesson.id, lesson});
            continue;
        }
        reports.push_back({found->courseId, found->id, lesson, static_cast<double>(found->progress),
                           found->isViewed, found->isLastOpened});
    }
    return Rx::Observable<std::vector<LessonReport>>::just(std::move(reports));
}

bool CourseService::saveLessonReports(const std::vector<LessonReport>& reports) {
    const auto& type = LessonReportDB::objectType();
    std::vector<ObjectStore::Record> records;
    for (const auto& report : reports) {
        LessonReportDB object;
        object.id = report.id;
        object.courseId = report.courseId;
        // Progress is narrowed to float, so 0.1 reads back as about 0.100000001; compare it with a
        // tolerance.
        object.progress = static_cast<float>(report.progress);
        object.isViewed = report.isViewed;
        object.isLastOpened = report.isLastOpened;
        records.push_back(type.toRecord(object));
    }
    const auto store = storageService.open(StorageService::Kind::lessonReport);
    // Old records with the same ids are removed first, so saving again replaces them. Removal and
    // addition share one transaction, and a null result from performWrite is reported as true.
    return StorageService::performWrite(store, [&](ObjectStore::Transaction& transaction) {
               for (const auto& record : records)
                   (void)transaction.remove(type.schema(), record["id"]);
               transaction.add(records);
           }) == nullptr;
}
