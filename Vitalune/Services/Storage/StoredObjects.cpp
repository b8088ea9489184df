/*
 * Describes to the object store how seven plain structs map to stored records. A shared helper
 * starts each description with the id and date columns, and each objectType() adds its own
 * columns, builds the type once and hands out a reference to it. The quoted names are what the
 * store knows and the member pointers are what the code knows, so a member can be renamed freely,
 * while changing a quoted name changes the stored schema.
 */
#include "Vitalune/Services/Storage/StoredObjects.hpp"

// Each type is immutable once built and shared by every thread; built on first use.
namespace {
// T names the derived struct, yet id and date are members it inherits from StorageObject.
// indexed() takes no name and applies to the property just before it, so it must stay directly
// after date.
template <class T> typename ObjectStore::ObjectType<T>::Builder base(const char* className) {
    typename ObjectStore::ObjectType<T>::Builder builder(className);
    builder.property("id", &T::id).property("date", &T::date).indexed().primaryKey("id");
    return builder;
}
} // namespace

const ObjectStore::ObjectType<BloodPressureDB>& BloodPressureDB::objectType() {
    using T = BloodPressureDB;
    // Concurrent first calls are safe to make: the language lets one thread run a static local's
    // initialiser while the others wait.
    static const auto type = base<T>("BloodPressureDB")
                                 .property("systolic", &T::systolic)
                                 .property("diastolic", &T::diastolic)
                                 .build();
    return type;
}

const ObjectStore::ObjectType<LessonReportDB>& LessonReportDB::objectType() {
    using T = LessonReportDB;
    // The primary key is id, not courseId, so this type alone does not stop two records with
    // different ids from naming the same course.
    static const auto type = base<T>("LessonReportDB")
                                 .property("courseId", &T::courseId)
                                 .property("progress", &T::progress)
                                 .property("isViewed", &T::isViewed)
                                 .property("isLastOpened", &T::isLastOpened)
                                 .build();
    return type;
}

const ObjectStore::ObjectType<InstaFavoriteDB>& InstaFavoriteDB::objectType() {
    using T = InstaFavoriteDB;
    // As with courses, storyId is an ordinary column: uniqueness per story is up to the code that
    // adds records.
    static const auto type = base<T>("InstaFavoriteDB").property("storyId", &T::storyId).build();
    return type;
}

const ObjectStore::ObjectType<AICoachChatItemDB>& AICoachChatItemDB::objectType() {
    using T = AICoachChatItemDB;
    // The sender is stored as a bare integer, so the meaning of existing codes must not shift.
    static const auto type = base<T>("AICoachChatItemDB")
                                 .property("message", &T::message)
                                 .property("senderIndex", &T::senderIndex)
                                 .build();
    return type;
}

const ObjectStore::ObjectType<HKSleepDB>& HKSleepDB::objectType() {
    using T = HKSleepDB;
    // Only the inherited date is indexed; startDate and endDate are plain columns.
    static const auto type = base<T>("HKSleepDB")
                                 .property("periodType", &T::periodType)
                                 .property("deviceType", &T::deviceType)
                                 .property("startDate", &T::startDate)
                                 .property("endDate", &T::endDate)
                                 .build();
    return type;
}

const ObjectStore::ObjectType<HKHeartRateDB>& HKHeartRateDB::objectType() {
    using T = HKHeartRateDB;
    static const auto type = base<T>("HKHeartRateDB")
                                 .property("parentId", &T::parentId)
                                 .property("heartRates", &T::heartRates)
                                 .build();
    return type;
}

const ObjectStore::ObjectType<HKWorkoutItemDB>& HKWorkoutItemDB::objectType() {
    using T = HKWorkoutItemDB;
    // The rates and their times are two separate texts, and nothing here checks that both lists
    // have the same length.
    static const auto type = base<T>("HKWorkoutItemDB")
                                 .property("totalEnergyBurned", &T::totalEnergyBurned)
                                 .property("name", &T::name)
                                 .property("totalDistance", &T::totalDistance)
                                 .property("deviceType", &T::deviceType)
                                 .property("duration", &T::duration)
                                 .property("startDate", &T::startDate)
                                 .property("endDate", &T::endDate)
                                 .property("heartRates", &T::heartRates)
                                 .property("heartRatesDates", &T::heartRatesDates)
                                 .build();
    return type;
}
