#include "Vitalune/Services/Course/CourseService.hpp"

#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "ObjectStore/Transaction.hpp"

#include <algorithm>
#include <ostream>

void sortByLessonOrder(std::vector<LessonReport>& reports) {
    std::stable_sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) {
        return a.lesson.order < b.lesson.order;
    });
}

std::ostream& operator<<(std::ostream& out, const LessonReport& report) {
    return out << "{report " << report.courseId << "/" << report.id << " order "
               << report.lesson.order << " progress " << report.progress
               << (report.isViewed ? " viewed" : "") << (report.isLastOpened ? " last" : "")
               << "}";
}

Rx::Observable<std::vector<LessonReport>> CourseService::lessonReports(const Course& course) {
    const auto store = storageService.open(StorageService::Kind::lessonReport);
    const auto& type = LessonReportDB::objectType();
    const auto lessons = course.lessonsInOrder();
    std::vector<LessonReport> reports;
    for (const auto& stored : type.fromRecords(store->objects(type.schema()))) {
        if (stored.courseId != course.id) continue;
        const auto lesson = std::find_if(lessons.begin(), lessons.end(),
                                         [&](const auto& l) { return l.id == stored.id; });
        if (lesson == lessons.end()) continue;
        reports.push_back({stored.courseId, stored.id, *lesson, static_cast<double>(stored.progress),
                           stored.isViewed, stored.isLastOpened});
    }
    sortByLessonOrder(reports);
    if (reports.empty()) {
        for (const auto& lesson : lessons) reports.push_back({course.id, lesson.id, lesson});
    }
    return Rx::Observable<std::vector<LessonReport>>::just(std::move(reports));
}

void CourseService::saveLessonReports(const std::vector<LessonReport>& reports) {
    const auto& type = LessonReportDB::objectType();
    std::vector<ObjectStore::Record> records;
    for (const auto& report : reports) {
        LessonReportDB object;
        object.id = report.id;
        object.courseId = report.courseId;
        object.progress = static_cast<float>(report.progress);
        object.isViewed = report.isViewed;
        object.isLastOpened = report.isLastOpened;
        records.push_back(type.toRecord(object));
    }
    const auto store = storageService.open(StorageService::Kind::lessonReport);
    StorageService::writeWithoutNotifying(store,
                                          [records, &type](ObjectStore::Transaction& transaction) {
                                              for (const auto& record : records)
                                                  transaction.remove(type.schema(),
                                                                     record["id"]);
                                              transaction.add(records);
                                          })
        .subscribe()
        .disposed(disposeBag);
}
