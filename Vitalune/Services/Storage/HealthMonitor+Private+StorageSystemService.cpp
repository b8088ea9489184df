/*
 * Keeps an in-memory picture of the stored measurements and blood pressures and renews it when the
 * stores change. It starts bounded: a count, the newest few, the first and the last. The first
 * call that needs more switches it to the whole list, and it then stays so. A refresh reads the
 * stores, stops if nothing differs, and otherwise rebuilds the fields under mutex_ and publishes
 * after releasing it. refreshMutex_ orders the reads and is taken before mutex_, not while holding
 * it. The static stored... functions bypass this picture and read the store directly.
 */
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/StoredMeasurementSummaries.hpp"

#include "Foundation/Shared.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Rx/Rx.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UUID.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace HealthMonitor::Private {

namespace {

template <class T> using List = std::vector<T>;
// A list read from a store, shared by every stage of the observation and never changed: the
// stages keep and pass on the one list instead of copies of it.
template <class T> using SharedList = std::shared_ptr<const List<T>>;

// Compares place by place, so the same objects in another order count as a change. Both pointers
// must be set; refresh() tests the kept one first.
bool sameObjects(const SharedList<HealthVariabilityDB>& a, const SharedList<HealthVariabilityDB>& b) {
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
        if ((*a)[i].id != (*b)[i].id || !hasSameStoredValues((*a)[i], (*b)[i])) return false;
    return true;
}

// Two absent objects are equal; one absent and one present are not.
bool sameObject(const std::optional<HealthVariabilityDB>& a, const std::optional<HealthVariabilityDB>& b) {
    if (!a || !b) return !a && !b;
    return a->id == b->id && hasSameStoredValues(*a, *b);
}

// The count is compared as well because the newest objects are a limited selection: an added
// measurement older than all of them, yet not the oldest stored, shows in the count alone.
bool sameRead(const StorageSystemService::BoundedRead& a, const StorageSystemService::BoundedRead& b) {
    if (a.count != b.count || a.newest.size() != b.newest.size()) return false;
    for (std::size_t i = 0; i < a.newest.size(); ++i)
        if (a.newest[i].id != b.newest[i].id || !hasSameStoredValues(a.newest[i], b.newest[i]))
            return false;
    return sameObject(a.first, b.first) && sameObject(a.last, b.last);
}

// The places of the items, newest first (equal dates in their order).
template <class DateOf>
std::vector<std::size_t> newestFirstOrder(std::size_t count, DateOf dateOf) {
    // Sorts places instead of items, so the caller can lay out several lists from one order. Dates
    // 3, 5, 5 give the places 1, 2, 0: the comparison is reversed for newest first, and the stable
    // sort keeps 1 before 2.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return dateOf(b) < dateOf(a); });
    return order;
}

// The places of the oldest and the newest item, as a sort by date that keeps equal dates in their
// order would put them first and last: the first of the oldest, the last of the newest. Nothing
// for no items.
template <class T, class DateOf>
std::optional<std::pair<std::size_t, std::size_t>> oldestAndNewest(const std::vector<T>& items,
                                                                   DateOf dateOf) {
    if (items.empty()) return std::nullopt;
    std::pair<std::size_t, std::size_t> places{0, 0};
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The two tests treat equal dates differently on purpose. For the dates 5, 2, 2, 5 the
        // strict test stops at place 1, the first of the oldest, while the negated one moves on to
        // place 3, the last of the newest.
        if (dateOf(items[i]) < dateOf(items[places.first])) places.first = i;
        if (!(dateOf(items[i]) < dateOf(items[places.second]))) places.second = i;
    }
    return places;
}

// Of a newest-first history, the last entry of `kind` that holds the newest date of its kind.
template <class T>
std::optional<T> lastOfNewest(const std::vector<HealthResponse>& history,
                              std::optional<T> HealthResponse::*kind) {
    // Relies on the newest-first order to stop early. With entries A and B both dated 8 and C
    // dated 7, A is taken, B replaces it as no older, and C ends the walk, so B is returned.
    // Entries without this kind are passed over.
    const T* last = nullptr;
    for (const auto& entry : history) {
        const auto& item = entry.*kind;
        if (!item) continue;
        if (last && item->date < last->date) break;
        last = &*item;
    }
    return last ? std::optional<T>(*last) : std::nullopt;
}

} // namespace

std::vector<HealthVariability>
StorageSystemService::measurements(const std::vector<HealthResponse>& history, std::size_t count) {
    // Takes them in the order of the history, so they are the newest ones just when the history is
    // newest first. A count of 0 gives an empty list, and a short history gives what it has.
    std::vector<HealthVariability> items;
    for (const auto& entry : history) {
        if (items.size() >= count) break;
        if (entry.healthVariability) items.push_back(*entry.healthVariability);
    }
    return items;
}

std::size_t StorageSystemService::measurementCount(const std::vector<HealthResponse>& history) {
    return static_cast<std::size_t>(
        std::count_if(history.begin(), history.end(),
                      [](const HealthResponse& entry) { return entry.healthVariability.has_value(); }));
}

std::optional<HealthVariability>
StorageSystemService::lastMeasurement(const std::vector<HealthResponse>& history) {
    return lastOfNewest(history, &HealthResponse::healthVariability);
}

std::optional<BloodPressureMeasurement>
StorageSystemService::lastBloodPressure(const std::vector<HealthResponse>& history) {
    return lastOfNewest(history, &HealthResponse::bloodPressure);
}

StorageSystemService::StorageSystemService(Passkey)
    : userDefaults(Foundation::UserDefaults::standard()) {}

// Observation starts here and not in the constructor, because weak_from_this() yields a usable
// pointer only once a shared pointer owns the service.
std::shared_ptr<StorageSystemService> StorageSystemService::make() {
    auto service = Foundation::makeShared<StorageSystemService>(Passkey{});
    service->userDefaults->registerDefaults({{didMeasurementCountKey, std::int64_t{0}}});
    service->observeStores();
    return service;
}

void StorageSystemService::observeStores() {
    // The service owns the tokens and the tokens own the observer, so a strong pointer in the
    // observer would keep the service alive for good.
    const auto weak = weak_from_this();
    healthStore_ = readerStorageService.open(StorageService::Kind::hrvHealthVariability);
    bloodPressureStore_ = readerStorageService.open(StorageService::Kind::bloodPressureMeasurement);
    // Fills the fields before make() hands the service out, so the first getters already answer
    // from the stores.
    refresh();
    const auto observer = [weak] {
        if (const auto self = weak.lock()) self->refresh();
    };
    auto health = Foundation::makeShared<ObjectStore::ObservationToken>(
        healthStore_->observe(HealthVariabilityDB::objectType().schema(), observer));
    // markSynced() passes this id with its write, as it brings the fields up to date itself.
    healthObservationIds_.push_back(health->id());
    tokens_.push_back(std::move(health));
    tokens_.push_back(Foundation::makeShared<ObjectStore::ObservationToken>(
        bloodPressureStore_->observe(BloodPressureDB::objectType().schema(), observer)));
}

// Reads the few figures that bounded mode keeps without loading the rest. boundedRead() derives
// the same from a whole list; the two must pick the same objects among equal dates, or sameRead()
// would report a change that never happened.
StorageSystemService::BoundedRead StorageSystemService::readBounded(const ObjectStore::Database& store) {
    const auto& type = HealthVariabilityDB::objectType();
    BoundedRead read;
    read.count = type.count(store, type.query());
    if (read.count == 0) return read;
    read.newest = type.objects(store, summaryQuery().sorted("date", false).limit(newestKept));
    // Sorted oldest first and cut to one object, which gives the first of those sharing the oldest
    // date.
    auto oldest = type.objects(store, summaryQuery().sorted("date", true).limit(1));
    if (!oldest.empty()) read.first = std::move(oldest.front());
    // The front of the newest list is the first of its date, but the last measurement is meant to
    // be the last of it: if A and B share the newest date, in that stored order, the front is A
    // and this second query finds B.
    if (!read.newest.empty()) {
        // Those of the newest date, in stored order: the last of them.
        auto newestDay = type.objects(
            store, summaryQuery().where("date", ObjectStore::Comparison::equal, read.newest.front().date));
        read.last = newestDay.empty() ? read.newest.front() : std::move(newestDay.back());
    }
    return read;
}

// Runs once from observeStores() and then on store notices. The kept objects are replaced only
// after both reads have succeeded, so a failed read leaves the earlier ones for the next
// comparison.
void StorageSystemService::refresh() {
    const std::lock_guard refreshing(refreshMutex_);
    try {
        const auto& bloodPressureType = BloodPressureDB::objectType();
        auto bloodPressure = bloodPressureType.objects(*bloodPressureStore_);
        const bool samePressure = lastBloodPressureObjects_ && *lastBloodPressureObjects_ == bloodPressure;
        if (wholeListKept_) {
            auto objects = Foundation::makeShared<const std::vector<HealthVariabilityDB>>(
                HealthVariabilityDB::objectType().objects(*healthStore_, summaryQuery()));
            // A notice that brings no difference ends here: no rebuild, no new generation and
            // nothing published.
            if (samePressure && lastHealthObjects_ && sameObjects(objects, lastHealthObjects_)) return;
            lastHealthObjects_ = objects;
            lastBloodPressureObjects_ = bloodPressure;
            rebuildItems(*objects, bloodPressure);
            return;
        }
        // Bounded mode holds no whole history, so this path renews the few kept fields and
        // announces the change, but sends nothing to the history's observers.
        auto read = readBounded(*healthStore_);
        if (samePressure && lastBounded_ && sameRead(read, *lastBounded_)) return;
        lastBounded_ = read;
        lastBloodPressureObjects_ = bloodPressure;
        rebuildBounded(std::move(read), bloodPressure);
    } catch (const std::exception& error) {
        // The fields stay as they were.
        Foundation::print(std::string("[StorageSystemService] reading the stores failed: ") +
                          error.what());
    }
}

void StorageSystemService::keepWholeList() const {
    // The service is never made const: keeping the list is a change of its own state only.
    if (!wholeListKept_) const_cast<StorageSystemService*>(this)->readWholeList();
}

void StorageSystemService::readWholeList() {
    const std::lock_guard refreshing(refreshMutex_);
    // Two threads can both pass the check in keepWholeList(); the second waits for the lock and
    // finds the work done.
    if (wholeListKept_) return;
    try {
        // This thread's own handles: the observation's belong to the thread that made the service.
        const StorageService reader;
        auto objects = Foundation::makeShared<const std::vector<HealthVariabilityDB>>(
            HealthVariabilityDB::objectType().objects(
                *reader.open(StorageService::Kind::hrvHealthVariability), summaryQuery()));
        auto bloodPressure = BloodPressureDB::objectType().objects(
            *reader.open(StorageService::Kind::bloodPressureMeasurement));
        // Reading the whole list changes nothing by itself: a change is told only where the
        // stores changed since the last bounded read (a commit whose notice is still on its way).
        const bool changed = !lastBounded_ || !sameRead(boundedRead(*objects), *lastBounded_) ||
                             !lastBloodPressureObjects_ || *lastBloodPressureObjects_ != bloodPressure;
        // Set after both reads, so a failure leaves bounded mode in place and the next caller
        // tries again. From here on refresh() takes its whole-list path.
        wholeListKept_ = true;
        lastHealthObjects_ = objects;
        lastBloodPressureObjects_ = bloodPressure;
        rebuildItems(*objects, bloodPressure, changed);
    } catch (const std::exception& error) {
        Foundation::print(std::string("[StorageSystemService] reading the stores failed: ") +
                          error.what());
    }
}

Rx::Observable<std::vector<HealthResponse>> StorageSystemService::observeHealth() const {
    // Histories are published by rebuildItems() alone, which runs only once the whole list is
    // kept; without this call a subscriber in bounded mode would be sent none.
    keepWholeList();
    return _observeHealth;
}

// Both rebuilds call this with mutex_ held. The first and last are copied out before the list is
// moved into its field, and an empty list clears both.
void StorageSystemService::keepBloodPressures(std::vector<BloodPressureMeasurement> items) {
    firstBloodPressureItem_.reset();
    lastBloodPressureItem_.reset();
    if (const auto places =
            oldestAndNewest(items, [](const BloodPressureMeasurement& item) { return item.date; })) {
        firstBloodPressureItem_ = items[places->first];
        lastBloodPressureItem_ = items[places->second];
    }
    bloodPressureItems_ = std::move(items);
}

// Call with mutex_ held. It keeps a measurement that markSynced() has marked from showing as
// unsynced when a rebuild works from an older read. In such a read the flag is false: it is set to
// true and the mark stays. Once a read shows true, a caller that passes `forget` drops the mark.
void StorageSystemService::applySyncMark(HealthVariability& item, bool forget) {
    const auto mark = syncMarks_.find(item.id);
    if (mark == syncMarks_.end()) return;
    // A list that shows the mark was read after its commit; one that does not is older.
    if (forget && item.isSyncedWithBack) syncMarks_.erase(mark);
    item.isSyncedWithBack = true;
}

// The records are made before mutex_ is taken, so getters on other threads wait only while the
// fields are replaced.
void StorageSystemService::rebuildBounded(BoundedRead read,
                                          const std::vector<BloodPressureDB>& bloodPressureObjects) {
    std::vector<HealthVariability> newest;
    newest.reserve(read.newest.size());
    for (const auto& object : read.newest)
        newest.push_back(summaryRecord(object));
    std::vector<BloodPressureMeasurement> bloodPressures;
    // Entries made from blood-pressure objects always carry a blood pressure, so it is read
    // without a test.
    for (const auto& entry : healthResponses(bloodPressureObjects))
        bloodPressures.push_back(*entry.bloodPressure);
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        firstHealthVariabilityItem_.reset();
        lastHealthVariabilityItem_.reset();
        if (read.first) firstHealthVariabilityItem_ = summaryRecord(*read.first);
        if (read.last) lastHealthVariabilityItem_ = summaryRecord(*read.last);
        // The first and last items are taken as read, as the whole list's rebuild takes them; the
        // marks are forgotten by that rebuild alone (these items are a few).
        for (auto& item : newest)
            applySyncMark(item, false);
        healthVariabilityCount_ = read.count;
        newestHealthVariabilityItems_ = std::move(newest);
        keepBloodPressures(std::move(bloodPressures));
        // Raised without a condition, because refresh() has already returned when nothing changed.
        generation = ++healthVariabilityGeneration_;
    }
    // Sent after the lock is released. The task holds its own subject and number, so it needs
    // neither the service nor the lock, and a later rebuild does not alter the number it reports.
    thread.async([subject = _observeChanges, generation]() mutable { subject.onNext(generation); });
}


// One entry for each object, in the same order, so a place in the result is also the place of its
// object. rebuildItems() depends on this.
std::vector<HealthResponse>
StorageSystemService::healthResponses(const std::vector<HealthVariabilityDB>& objects) {
    std::vector<HealthResponse> responses;
    responses.reserve(objects.size());
    for (const auto& object : objects)
        responses.push_back(HealthResponse{summaryRecord(object), std::nullopt, std::nullopt});
    return responses;
}

std::vector<HealthResponse>
StorageSystemService::healthResponses(const std::vector<BloodPressureDB>& objects) {
    std::vector<HealthResponse> responses;
    responses.reserve(objects.size());
    for (const auto& object : objects)
        responses.push_back(HealthResponse{
            std::nullopt,
            BloodPressureMeasurement{object.id, object.date, object.systolic, object.diastolic},
            std::nullopt});
    return responses;
}

// The in-memory counterpart of readBounded(), used when the whole list is first read to tell
// whether the store has moved on since the last bounded read. Objects are expected in stored
// order, as that decides between equal dates.
StorageSystemService::BoundedRead
StorageSystemService::boundedRead(const std::vector<HealthVariabilityDB>& objects) {
    BoundedRead read;
    read.count = objects.size();
    const auto order =
        newestFirstOrder(objects.size(), [&](std::size_t place) { return objects[place].date; });
    for (std::size_t i = 0; i < order.size() && i < newestKept; ++i)
        read.newest.push_back(objects[order[i]]);
    if (const auto places = oldestAndNewest(
            objects, [](const HealthVariabilityDB& object) { return object.date; })) {
        read.first = objects[places->first];
        read.last = objects[places->second];
    }
    return read;
}

// Makes all whole-list fields from one read, so that the list, its newest-first places, the count
// and the first and last items agree. `changed` is false when the list was merely loaded for the
// first time: the history is still published, but the generation stays and no change is announced.
void StorageSystemService::rebuildItems(const std::vector<HealthVariabilityDB>& healthObjects,
                                        const std::vector<BloodPressureDB>& bloodPressureObjects,
                                        bool changed) {
    // The history's entries are made first; the in-memory fields copy their values, and the
    // entries themselves move into the history.
    auto history = healthResponses(healthObjects);
    auto bloodPressureEntries = healthResponses(bloodPressureObjects);

    std::vector<HealthVariability> measurements;
    measurements.reserve(history.size());
    for (const auto& entry : history)
        measurements.push_back(*entry.healthVariability);
    std::vector<BloodPressureMeasurement> bloodPressures;
    bloodPressures.reserve(bloodPressureEntries.size());
    for (const auto& entry : bloodPressureEntries)
        bloodPressures.push_back(*entry.bloodPressure);

    history.reserve(history.size() + bloodPressureEntries.size());
    // Appending the blood pressures after the measurements is what lets the loop below recognise a
    // measurement by its place alone.
    std::move(bloodPressureEntries.begin(), bloodPressureEntries.end(), std::back_inserter(history));
    // The one sort by date: the places of the entries (the measurements first, then the
    // blood-pressure entries, each in stored order), newest first, equal dates in that order. The
    // history is laid out in it, and the measurements' places in it are the newest-first order
    // every query walks. Every entry here holds a measurement or a blood-pressure value, so no
    // entry is dated now.
    const auto measurementCount = measurements.size();
    std::vector<Foundation::Date> dates;
    dates.reserve(history.size());
    for (const auto& entry : history)
        dates.push_back(entry.date());
    const auto order =
        newestFirstOrder(history.size(), [&](std::size_t place) { return dates[place]; });
    std::vector<std::size_t> newestFirst;
    newestFirst.reserve(measurementCount);
    std::vector<HealthResponse> ordered;
    ordered.reserve(history.size());
    // Two measurements dated 5 and 8 and a blood pressure dated 6 have the places 0, 1 and 2. The
    // order is 1, 2, 0, so the history runs 8, 6, 5, and newestFirst, which takes only places
    // below 2, becomes 1, 0.
    for (const auto place : order) {
        if (place < measurementCount) newestFirst.push_back(place);
        ordered.push_back(std::move(history[place]));
    }
    history = std::move(ordered);

    // These are places, not copies, so they must be used before the measurements are moved into
    // their field further down.
    const auto firstMeasurement =
        oldestAndNewest(measurements, [](const HealthVariability& item) { return item.date; });

    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        // The first and last items are taken as read; the marks below reach the list alone.
        firstHealthVariabilityItem_.reset();
        lastHealthVariabilityItem_.reset();
        if (firstMeasurement) {
            firstHealthVariabilityItem_ = measurements[firstMeasurement->first];
            lastHealthVariabilityItem_ = measurements[firstMeasurement->second];
        }
        for (auto& item : measurements)
            applySyncMark(item, true);
        keepBloodPressures(std::move(bloodPressures));
        healthVariabilityItems_ = std::move(measurements);
        // With no change the old number is reported again, so a caller that compares generations
        // does not redo its work.
        generation = changed ? ++healthVariabilityGeneration_ : healthVariabilityGeneration_;
        newestFirstPlaces_ = std::move(newestFirst);
        healthVariabilityCount_ = healthVariabilityItems_.size();
        newestHealthVariabilityItems_.clear();
        // Copied from the list after the marks were applied, so these items show the same synced
        // state as the list does.
        for (std::size_t i = 0; i < newestFirstPlaces_.size() && i < newestKept; ++i)
            newestHealthVariabilityItems_.push_back(healthVariabilityItems_[newestFirstPlaces_[i]]);
    }

    // Published even when nothing changed, since the first whole read is also the first history
    // the observers can get. The history is moved, as nothing here needs it any more.
    thread.async([subject = _observeHealth, history = std::move(history)]() mutable {
        subject.onNext(std::move(history));
    });
    if (changed)
        thread.async([subject = _observeChanges, generation]() mutable { subject.onNext(generation); });
}

namespace {

// Each stored object, newest first: the store sorts by its index on the date, keeping store order
// among equal dates, and hands the rows over one at a time.
void forEachStoredObject(const std::function<void(HealthVariabilityDB&&)>& object) {
    // A reader of its own for each call, so the handle belongs to the calling thread, not to the
    // one that made the service.
    const StorageService reader;
    const auto& type = HealthVariabilityDB::objectType();
    type.forEach(*reader.open(StorageService::Kind::hrvHealthVariability),
                 type.query().sorted("date", false), object);
}

} // namespace

// Hands over full records, intervals included, one at a time and without keeping them, so the
// caller can walk a large store without holding all of it.
void StorageSystemService::forEachStoredHealthVariability(
    const std::function<void(const HealthVariability&)>& row) {
    forEachStoredObject([&](HealthVariabilityDB&& object) { row(HealthVariability(object)); });
}

void forEachStoredMeasurementSummary(const std::function<void(const HealthVariability&)>& row) {
    forEachStoredObject([&](HealthVariabilityDB&& object) {
        // Dropped before the record is made, so the conversion does not spend work on intervals
        // that a summary leaves out.
        object.bpmRRIntervals.clear();
        row(HealthVariability(object));
    });
}

// Reads the store itself, so it returns the intervals that the kept summaries lack. An unknown id
// gives nothing.
std::optional<HealthVariability> StorageSystemService::storedHealthVariability(const std::string& id) {
    const StorageService reader;
    const auto object = HealthVariabilityDB::objectType().object(
        *reader.open(StorageService::Kind::hrvHealthVariability), id);
    if (!object) return std::nullopt;
    return HealthVariability(*object);
}

std::vector<HealthVariability>
StorageSystemService::storedHealthVariabilities(const std::vector<std::string>& ids) {
    // No ids means no query; the store is not even opened.
    if (ids.empty()) return {};
    const StorageService reader;
    const auto& type = HealthVariabilityDB::objectType();
    std::vector<ObjectStore::Value> keys(ids.begin(), ids.end());
    std::unordered_map<std::string, HealthVariability> found;
    type.forEach(*reader.open(StorageService::Kind::hrvHealthVariability),
                 type.query().whereIn("id", std::move(keys)), [&](HealthVariabilityDB&& object) {
                     // Copied first, because the record beside it is made from the whole object
                     // and still needs its id.
                     auto id = object.id;
                     found.emplace(std::move(id), HealthVariability(object));
                 });
    std::vector<HealthVariability> records;
    records.reserve(found.size());
    // The query returns rows in its own order, so the caller's order is restored here. Unknown ids
    // are skipped, and a repeated id counts once because its record is erased after use: b, x, a,
    // b with x unknown gives b, a.
    for (const auto& id : ids) {
        const auto record = found.find(id);
        if (record == found.end()) continue;
        records.push_back(std::move(record->second));
        found.erase(record);
    }
    return records;
}

std::vector<HMHealthVariability> StorageSystemService::storedScoreFigures() {
    const StorageService reader;
    const auto& schema = *HealthVariabilityDB::objectType().schema();
    // Looks each column up once, before the walk. The names must exist in the schema, because the
    // result is used without a test.
    const auto place = [&](std::string_view name) { return *schema.indexOf(name); };
    const auto date = place("date");
    const auto mean = place("bpmMean");
    const auto rmssd = place("statisticalRmssd");
    const auto sdnn = place("statisticalSdnn");
    std::vector<HMHealthVariability> figures;
    // The records as read, without the stored object and the app's record made of each.
    reader.open(StorageService::Kind::hrvHealthVariability)
        ->forEach(HealthVariabilityDB::objectType()
                      .query()
                      .reading({"date", "bpmMean", "statisticalRmssd", "statisticalSdnn"})
                      .sorted("date", false),
                  [&](ObjectStore::Record&& record) {
                      // Four values are filled in; the other members of the figure keep their
                      // initial values and carry no information from the store.
                      auto& figure = figures.emplace_back();
                      figure.date = record.at(date).asDate();
                      figure.bpm.mean = record.at(mean).asDouble();
                      figure.statistical.rmssd = record.at(rmssd).asDouble();
                      figure.statistical.sdnn = record.at(sdnn).asDouble();
                  });
    return figures;
}

bool StorageSystemService::hasStoredImportedMeasurement() {
    const StorageService reader;
    const auto& type = HealthVariabilityDB::objectType();
    const auto healthKit =
        static_cast<std::int64_t>(HMHealthVariability::Source::Monitor::healthKit);
    // The limit ends the search at the first match, so this answers whether there is one, not how
    // many.
    return type.count(*reader.open(StorageService::Kind::hrvHealthVariability),
                      type.query()
                          .where("sourceMonitorIndex", ObjectStore::Comparison::equal, healthKit)
                          .limit(1)) > 0;
}

// Goes to the store and not to the kept list, so it works in bounded mode without loading the
// whole list. The objects are read in part, so nothing but the id is taken from them.
std::vector<std::string> StorageSystemService::storedUnsyncedIds() {
    const StorageService reader;
    const auto& type = HealthVariabilityDB::objectType();
    std::vector<std::string> ids;
    type.forEach(*reader.open(StorageService::Kind::hrvHealthVariability),
                 type.query()
                     .reading({"id", "date"})
                     .where("isSyncedWithBack", ObjectStore::Comparison::equal, false)
                     .sorted("date", false),
                 [&](HealthVariabilityDB&& object) { ids.push_back(std::move(object.id)); });
    return ids;
}

HealthVariability StorageSystemService::withIntervals(HealthVariability item) {
    // An item that already has either kind of interval is returned as it came, without a read of
    // the store.
    if (!item.bpm.rrIntervals.empty() || !item.bpm.rrBpmIntervals.empty()) return item;
    auto stored = storedHealthVariability(item.id);
    if (!stored) return item;
    // Only the intervals are taken over. The other values stay those of the item passed in, even
    // where the stored record differs. If the record is gone, the item comes back unchanged.
    item.bpm.rrIntervals = std::move(stored->bpm.rrIntervals);
    item.bpm.rrBpmIntervals = std::move(stored->bpm.rrBpmIntervals);
    return item;
}

std::vector<HealthVariability> StorageSystemService::healthVariabilityItems() const {
    // Must come before the lock: loading the list ends in rebuildItems(), which takes mutex_
    // itself.
    keepWholeList();
    const std::lock_guard lock(mutex_);
    return healthVariabilityItems_;
}

std::vector<BloodPressureMeasurement> StorageSystemService::bloodPressureItems() const {
    const std::lock_guard lock(mutex_);
    return bloodPressureItems_;
}

// No whole list is needed here, as both rebuilds maintain the first and last items. The same holds
// for the blood-pressure getters.
std::optional<HealthVariability> StorageSystemService::lastHealthVariabilityItem() const {
    const std::lock_guard lock(mutex_);
    return lastHealthVariabilityItem_;
}

std::optional<HealthVariability> StorageSystemService::firstHealthVariabilityItem() const {
    const std::lock_guard lock(mutex_);
    return firstHealthVariabilityItem_;
}

std::optional<BloodPressureMeasurement> StorageSystemService::lastBloodPressureItem() const {
    const std::lock_guard lock(mutex_);
    return lastBloodPressureItem_;
}

std::optional<BloodPressureMeasurement> StorageSystemService::firstBloodPressureItem() const {
    const std::lock_guard lock(mutex_);
    return firstBloodPressureItem_;
}

// Turns a write into a plain answer for the callers below: true once the write has reported
// success, false when it ends in an error, whose details are dropped.
bool StorageSystemService::commit(const Rx::Observable<StorageService::Done>& write) {
    // The write runs on this thread during subscribe, so the outcome is known on return.
    auto committed = Foundation::makeShared<bool>(false);
    write.subscribe([committed](const StorageService::Done&) { *committed = true; },
                    [](std::exception_ptr) {})
        .disposed(disposeBag);
    return *committed;
}

bool StorageSystemService::save(const HealthVariability& healthVariability) {
    // A record saved as unsynced has to lose its mark before the write. Otherwise the rebuild that
    // follows would find the mark and show the record as synced again.
    if (!healthVariability.isSyncedWithBack) forgetSyncMarks({healthVariability.id});
    const auto store = writerStorageService.open(StorageService::Kind::hrvHealthVariability);
    return commit(StorageService::writeObject(
        store, HealthVariabilityDB::objectType().toRecord(HealthVariabilityDB(healthVariability))));
}

bool StorageSystemService::save(const std::vector<HealthVariability>& healthVariabilities) {
    const auto store = writerStorageService.open(StorageService::Kind::hrvHealthVariability);
    std::vector<ObjectStore::Record> records;
    records.reserve(healthVariabilities.size());
    const auto& type = HealthVariabilityDB::objectType();
    std::vector<std::string> unsynced;
    for (const auto& item : healthVariabilities) {
        records.push_back(type.toRecord(HealthVariabilityDB(item)));
        if (!item.isSyncedWithBack) unsynced.push_back(item.id);
    }
    // Done for the whole batch before the write, for the same reason as in the single save.
    // Records already marked as synced keep their marks.
    forgetSyncMarks(unsynced);
    return commit(StorageService::writeObjects(store, std::move(records)));
}

// Sets the flag in the store and then repeats it by hand in the kept data, because the service's
// own measurement observer is left out of this write. That spares a full reread for a single flag.
// An empty list counts as success.
bool StorageSystemService::markSynced(const std::vector<std::string>& ids) {
    if (ids.empty()) return true;
    const auto store = writerStorageService.open(StorageService::Kind::hrvHealthVariability);
    std::vector<ObjectStore::Value> keys(ids.begin(), ids.end());
    const auto failure = StorageService::performWrite(
        store,
        [&](ObjectStore::Transaction& transaction) {
            transaction.update(HealthVariabilityDB::objectType().query().whereIn("id", keys),
                               "isSyncedWithBack", true);
        },
        healthObservationIds_);
    // A failed write leaves the kept data and the marks untouched, so the memory does not claim
    // more than the store.
    if (failure) return false;
    const std::unordered_set<std::string> marked(ids.begin(), ids.end());
    {
        // The last bounded read as it would read now: the mark alone is no change of the store's
        // to tell when the whole list is read.
        const std::lock_guard refreshing(refreshMutex_);
        if (lastBounded_) {
            for (auto& object : lastBounded_->newest)
                if (marked.contains(object.id)) object.isSyncedWithBack = true;
            for (auto* object : {&lastBounded_->first, &lastBounded_->last})
                if (*object && marked.contains((*object)->id)) (*object)->isSyncedWithBack = true;
        }
    }
    // refreshMutex_ has been released by now. A rebuild that read the store before the write may
    // still come after this, and the marks recorded here are what preserves the flag then.
    const std::lock_guard lock(mutex_);
    syncMarks_.insert(marked.begin(), marked.end());
    for (auto& item : healthVariabilityItems_)
        if (marked.contains(item.id)) item.isSyncedWithBack = true;
    for (auto& item : newestHealthVariabilityItems_)
        if (marked.contains(item.id)) item.isSyncedWithBack = true;
    return true;
}

// Takes mutex_ itself, so call it without holding that lock. Ids without a mark are ignored.
void StorageSystemService::forgetSyncMarks(const std::vector<std::string>& ids) {
    const std::lock_guard lock(mutex_);
    for (const auto& id : ids)
        syncMarks_.erase(id);
}

bool StorageSystemService::deleteHealthVariability(const std::string& id) {
    // Dropped so that a record stored later under the same id does not inherit the mark.
    forgetSyncMarks({id});
    const auto store = writerStorageService.open(StorageService::Kind::hrvHealthVariability);
    return commit(StorageService::writeWithoutNotifying(
        store, [id](ObjectStore::Transaction& transaction) {
            (void)transaction.remove(HealthVariabilityDB::objectType().schema(), id);
        }));
}

bool StorageSystemService::saveBloodPressure(Foundation::Date date, std::int64_t systolic,
                                             std::int64_t diastolic) {
    BloodPressureDB object;
    // Each call makes a new id, so saving the same figures twice stores two entries.
    object.id = Foundation::UUID().uuidString();
    object.date = date;
    object.systolic = systolic;
    object.diastolic = diastolic;
    const auto store = writerStorageService.open(StorageService::Kind::bloodPressureMeasurement);
    return commit(StorageService::writeObject(store, BloodPressureDB::objectType().toRecord(object)));
}

bool StorageSystemService::deleteBloodPressure(const std::string& id) {
    const auto store = writerStorageService.open(StorageService::Kind::bloodPressureMeasurement);
    return commit(StorageService::writeWithoutNotifying(
        store, [id](ObjectStore::Transaction& transaction) {
            (void)transaction.remove(BloodPressureDB::objectType().schema(), id);
        }));
}

// The sleep items and the workout lie in different stores and are removed by separate writes, so
// one can succeed while the other fails; the answer is true only if each write that ran succeeded.
// With nothing to remove it is true.
bool StorageSystemService::deleteActivity(const std::vector<std::string>& sleepItemIds,
                                          const std::optional<std::string>& workoutId) {
    bool committed = true;
    if (!sleepItemIds.empty()) {
        const auto store = writerStorageService.open(StorageService::Kind::activitySleep);
        committed = commit(StorageService::writeWithoutNotifying(
            store, [sleepItemIds](ObjectStore::Transaction& transaction) {
                for (const auto& id : sleepItemIds)
                    (void)transaction.remove(HKSleepDB::objectType().schema(), id);
            }));
    }
    if (workoutId) {
        const auto store = writerStorageService.open(StorageService::Kind::activityWorkout);
        // The write stands to the left of the && so that it runs even when removing the sleep
        // items failed.
        committed = commit(StorageService::writeWithoutNotifying(
                        store, [id = *workoutId](ObjectStore::Transaction& transaction) {
                            (void)transaction.remove(HKWorkoutItemDB::objectType().schema(), id);
                        })) &&
                    committed;
    }
    return committed;
}

// Unlike the other saves this one does not run the write itself: it returns the observable, and
// the caller subscribes to carry it out and to learn the outcome.
Rx::Observable<StorageService::Done>
StorageSystemService::save(const std::vector<BloodPressureDB>& objects) {
    const auto store = writerStorageService.open(StorageService::Kind::bloodPressureMeasurement);
    std::vector<ObjectStore::Record> records;
    records.reserve(objects.size());
    for (const auto& object : objects)
        records.push_back(BloodPressureDB::objectType().toRecord(object));
    return StorageService::writeObjects(store, std::move(records));
}

void StorageSystemService::incrementDidMeasurementCount() {
    const auto count = userDefaults->optionalInt(didMeasurementCountKey).value_or(0);
    userDefaults->set(count + 1, didMeasurementCountKey);
}

std::vector<HealthVariability>
StorageSystemService::healthVariabilityItems(Foundation::Date before) const {
    // At most six, newest first. The comparison is strict, so a measurement at exactly `before` is
    // left out.
    return newestItems(6, [before](const HealthVariability& item) { return item.date < before; });
}

std::vector<HealthVariability> StorageSystemService::newestHealthVariabilityItems(std::size_t count) const {
    {
        const std::lock_guard lock(mutex_);
        const auto& newest = newestHealthVariabilityItems_;
        // Answered from the kept newest items when they suffice, which avoids loading the whole
        // list. With 30 kept of 200 stored, a request for 20 is served here and one for 50 is not;
        // with all 12 stored ones kept, a request for 50 returns the 12.
        if (count <= newest.size() || newest.size() == healthVariabilityCount_)
            return {newest.begin(), newest.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(count, newest.size()))};
    }
    // Outside the block above on purpose: this call may load the whole list, which needs mutex_ to
    // be free.
    return newestItems(count, [](const HealthVariability&) { return true; });
}

std::size_t StorageSystemService::healthVariabilityCount() const {
    const std::lock_guard lock(mutex_);
    return healthVariabilityCount_;
}

// Rises with each rebuild that brought a change, so a caller can keep the number and compare it
// later instead of comparing lists. markSynced() does not raise it.
std::uint64_t StorageSystemService::healthVariabilityGeneration() const {
    const std::lock_guard lock(mutex_);
    return healthVariabilityGeneration_;
}

std::vector<HealthVariability>
StorageSystemService::newestItems(std::size_t count,
                                  const std::function<bool(const HealthVariability&)>& keep) const {
    keepWholeList();
    const std::lock_guard lock(mutex_);
    const auto places = newestFirstPlaces(count, keep);
    std::vector<HealthVariability> newest;
    newest.reserve(places.size());
    for (const auto place : places)
        newest.push_back(healthVariabilityItems_[place]);
    return newest;
}

void StorageSystemService::forEachHealthVariabilityNewestFirst(
    const std::function<void(const HealthVariability&)>& each) const {
    // Loaded before locking. The callback then runs with mutex_ held, so getters and rebuilds on
    // other threads wait until the walk is over.
    keepWholeList();
    const std::lock_guard lock(mutex_);
    for (const auto place : newestFirstPlaces_)
        each(healthVariabilityItems_[place]);
}

// Call with mutex_ held and the whole list loaded. It returns places in healthVariabilityItems_,
// which are valid only until the lock is released, as a rebuild may replace the list. The walk
// ends as soon as enough are found.
std::vector<std::size_t> StorageSystemService::newestFirstPlaces(
    std::size_t count, const std::function<bool(const HealthVariability&)>& keep) const {
    std::vector<std::size_t> places;
    for (const auto place : newestFirstPlaces_) {
        if (places.size() >= count) break;
        if (keep(healthVariabilityItems_[place])) places.push_back(place);
    }
    return places;
}

std::vector<HealthVariability> StorageSystemService::lastWeekHealthVariabilityItems() const {
    keepWholeList();
    const auto calendar = Foundation::Calendar::current();
    std::vector<HealthVariability> recent;
    const std::lock_guard lock(mutex_);
    // Without any measurement there is no day to count back from.
    if (!lastHealthVariabilityItem_) return {};
    // The week is counted back from the day of the newest measurement, not from today, so a user
    // who paused for months still gets the last stretch of measurements.
    const auto newestDay = calendar.startOfDay(lastHealthVariabilityItem_->date);
    // Newest first: once a measurement is 8 days before the newest one's day, so are the rest.
    for (const auto place : newestFirstPlaces_) {
        const auto& item = healthVariabilityItems_[place];
        const auto days = calendar
                              .dateComponents({Foundation::Calendar::Component::day},
                                              calendar.startOfDay(item.date), newestDay)
                              .day.value_or(0);
        // Whole calendar days are compared, whatever the time of day. With the newest on the 20th,
        // one from the 13th is 7 days back and stays, while one from the 12th is 8 days back and
        // ends the walk.
        if (std::abs(days) >= 8) break;
        recent.push_back(item);
    }
    return recent;
}

// Both ends belong to the range. A start later than the end gives false for any date.
bool StorageSystemService::isDateInRange(Foundation::Date date, Foundation::Date start,
                                         Foundation::Date end) {
    return start <= date && date <= end;
}

} // namespace HealthMonitor::Private
