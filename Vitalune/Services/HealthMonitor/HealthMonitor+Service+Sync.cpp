// The server's copy of the measurement history: uploads of unsynchronised measurements, the paged
// download, and deletions that stay pending until the server confirms them.
//
// In flight: an id joins uploadsInFlight_ (or deletionsInFlight_) before its request is sent and
// leaves on the reply, the error or the end of the stream, so overlapping runs never send the same
// measurement twice at once.

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Models/Network/AddMeasurementRequestData.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/NetworkServiceError.hpp"
#include "Vitalune/Services/Network/UserEndpoint.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace HealthMonitor {

namespace {

constexpr const char* logFile = "HealthMonitor+Service+Sync.cpp";

std::vector<std::string> idsOf(const std::vector<HealthVariability>& items) {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const auto& item : items)
        ids.push_back(item.id);
    return ids;
}

std::vector<std::string> storedTexts(const Foundation::UserDefaults& defaults, const char* key) {
    std::vector<std::string> texts;
    const auto object = defaults.object(key);
    if (!object) return texts;
    const auto* array = object->getIf<Foundation::PropertyListValue::Array>();
    if (!array) return texts;
    for (const auto& value : *array)
        if (const auto* text = value.getIf<std::string>()) texts.push_back(*text);
    return texts;
}

} // namespace

void Service::uploadUnsyncedMeasurements() {
    const auto userId = storedUserId();
    if (!userId || !networkService_) return;
    sendPendingDeletions(*userId);

    // The unsynced ones are found in the store (by its index of the mark, not by walking every
    // measurement) and read whole, intervals and all.
    std::vector<std::string> unsyncedIds;
    {
        const auto ids = Private::StorageSystemService::storedUnsyncedIds();
        std::lock_guard lock(mutex_);
        for (const auto& id : ids)
            if (!uploadsInFlight_.count(id)) unsyncedIds.push_back(id);
    }
    const auto unsynced = Private::StorageSystemService::storedHealthVariabilities(unsyncedIds);
    for (std::size_t start = 0; start < unsynced.size(); start += uploadChunkSize) {
        const auto end = std::min(unsynced.size(), start + uploadChunkSize);
        uploadMeasurements({unsynced.begin() + static_cast<std::ptrdiff_t>(start),
                            unsynced.begin() + static_cast<std::ptrdiff_t>(end)});
    }
}

void Service::uploadMeasurements(const std::vector<HealthVariability>& items) {
    const auto userId = storedUserId();
    if (!userId || !networkService_) return;

    const auto readinessList = readinesses();
    const auto scores = heartScores();
    std::optional<AccuracyInfo> accuracy;
    try {
        accuracy = accuracyInfo(*Foundation::UserDefaults::standard(), accuracyInfoKey);
    } catch (const std::exception&) {
        accuracy.reset();
    }

    std::vector<HealthVariability> sent;
    std::vector<AddMeasurementRequestData> records;
    for (const auto& item : items) {
        std::optional<std::int64_t> readiness;
        std::optional<std::int64_t> itemAccuracy;
        std::optional<std::int64_t> heartAge;
        const auto entry = std::find_if(readinessList.begin(), readinessList.end(),
                                        [&](const Readiness& r) { return r.date == item.date; });
        if (entry != readinessList.end()) {
            readiness = roundedInt(entry->readiness);
            if (accuracy) itemAccuracy = roundedInt(accuracy->accuracy);
        }
        const auto score = std::find_if(scores.begin(), scores.end(),
                                        [&](const HeartScore& s) { return s.date == item.date; });
        if (score != scores.end()) heartAge = score->heartScore;
        AddMeasurementRequestData record(item, readiness, itemAccuracy, heartAge);
        if (!record.isEncodable()) {
            Foundation::print("[HealthMonitor] measurement " + item.id +
                              " is not uploaded: it has a value that is not a finite number");
            continue;
        }
        sent.push_back(item);
        records.push_back(std::move(record));
    }
    {
        // Claimed in one step, so that two runs never both send a measurement.
        std::lock_guard lock(mutex_);
        dropConfirmedUploads(sent, records);
        std::vector<HealthVariability> claimed;
        std::vector<AddMeasurementRequestData> claimedRecords;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (!uploadsInFlight_.insert(sent[i].id).second) continue;
            claimed.push_back(std::move(sent[i]));
            claimedRecords.push_back(std::move(records[i]));
        }
        sent = std::move(claimed);
        records = std::move(claimedRecords);
    }
    if (records.empty()) return;

    const auto ids = idsOf(sent);
    const auto weak = weak_from_this();
    const auto release = [weak, ids] {
        if (const auto self = weak.lock()) self->releaseUploads(ids);
    };
    networkService_
        ->requestSucceeded(UserEndpoint::addMeasurement(*userId, std::move(records)),
                           "uploadMeasurements(items:)", logFile)
        .subscribe(
            [weak, sent, ids](bool) {
                const auto self = weak.lock();
                if (!self) return;
                // Left unmarked, they are sent again; a deletion meanwhile must reach the server.
                if (!self->markSynced(sent)) {
                    std::lock_guard lock(self->mutex_);
                    self->uploadsUnanswered_.insert(ids.begin(), ids.end());
                }
            },
            [weak, ids, release](std::exception_ptr error) {
                // Without a reply (a time-out, a dropped connection) the server may have stored it.
                bool answered = false;
                try {
                    std::rethrow_exception(error);
                } catch (const NetworkServiceError&) {
                    answered = true;
                } catch (...) {
                }
                if (const auto self = weak.lock(); self && !answered) {
                    std::lock_guard lock(self->mutex_);
                    self->uploadsUnanswered_.insert(ids.begin(), ids.end());
                }
                release();
            },
            release)
        .disposed(disposeBag);
}

void Service::dropConfirmedUploads(std::vector<HealthVariability>& items,
                                   std::vector<AddMeasurementRequestData>& records) const {
    // A reply marks its records in the store before it releases them (under mutex_, held by the
    // caller), so a record that is no longer in flight shows here whether it went through.
    const auto stored = Private::StorageSystemService::storedUnsyncedIds();
    const std::unordered_set<std::string> unsyncedIds(stored.begin(), stored.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!unsyncedIds.count(items[i].id)) continue;
        if (kept != i) {
            items[kept] = std::move(items[i]);
            records[kept] = std::move(records[i]);
        }
        ++kept;
    }
    items.resize(kept);
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
}

void Service::releaseUploads(const std::vector<std::string>& ids) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& id : ids)
            uploadsInFlight_.erase(id);
    }
    // A deletion that waited for its measurement's upload goes now.
    const auto pending = pendingMeasurementDeletionIds();
    std::vector<std::string> waiting;
    for (const auto& id : ids)
        if (std::find(pending.begin(), pending.end(), id) != pending.end()) waiting.push_back(id);
    if (waiting.empty()) return;
    if (const auto userId = storedUserId(); userId && networkService_)
        sendDeletions(*userId, std::move(waiting));
}

bool Service::markSynced(const std::vector<HealthVariability>& items) {
    return storageService_->markSynced(idsOf(items));
}

void Service::syncMeasurements() {
    const auto userId = storedUserId();
    if (!userId || !networkService_) return;
    downloadMeasumentChunk(1)
        .subscribe([weak = weak_from_this()](const MeasurementsResponse& first) {
            const auto self = weak.lock();
            if (!self) return;
            self->downloadRemainingPages(first);
        })
        .disposed(disposeBag);
    uploadUnsyncedMeasurements();
}

Rx::Observable<MeasurementsResponse> Service::downloadMeasumentChunk(std::int64_t page) {
    const auto userId = storedUserId();
    if (!userId || !networkService_) return Rx::Observable<MeasurementsResponse>::empty();
    return networkService_
        ->fetchMeasurements(UserEndpoint::getMeasurements(*userId, page, downloadPageSize),
                            "downloadMeasumentChunk(page:)", logFile)
        .doOnNext([weak = weak_from_this()](const MeasurementsResponse& response) {
            const auto self = weak.lock();
            if (!self) return;
            self->storeDownloadedMeasurements(response);
        });
}

void Service::downloadRemainingPages(const MeasurementsResponse& after) {
    for (auto page = after.pagination.page + 1; page <= after.pagination.pages; ++page) {
        const auto userId = storedUserId();
        if (!userId || !networkService_) continue;
        networkService_
            ->fetchMeasurements(UserEndpoint::getMeasurements(*userId, page, downloadPageSize),
                                "downloadMeasumentChunk(page:)", logFile)
            .subscribe([weak = weak_from_this()](const MeasurementsResponse& response) {
                const auto self = weak.lock();
                if (!self) return;
                self->storeDownloadedMeasurements(response);
            })
            .disposed(disposeBag);
    }
}

void Service::storeDownloadedMeasurements(const MeasurementsResponse& response) {
    const auto stored = storageService_->healthVariabilityItems();
    std::map<std::string, const HealthVariability*> storedById;
    for (const auto& item : stored)
        storedById.emplace(item.id, &item);
    const auto pending = pendingMeasurementDeletionIds();
    const std::unordered_set<std::string> pendingIds(pending.begin(), pending.end());

    // The stored copies of the downloaded ids, whole: a download equal to its stored copy, intervals
    // and all, is not stored again.
    std::vector<std::string> storedIds;
    for (const auto& measurement : response.data)
        if (storedById.count(measurement.id)) storedIds.push_back(measurement.id);
    const auto storedWhole = Private::StorageSystemService::storedHealthVariabilities(storedIds);

    std::vector<HealthVariability> toSave;
    for (const auto& measurement : response.data) {
        auto record = measurement.toHealthVariability();
        if (!record || pendingIds.count(record->id)) continue;
        const auto found = storedById.find(record->id);
        // The device's copy wins while it waits for its upload.
        if (found != storedById.end() && !found->second->isSyncedWithBack) continue;
        // The server keeps no interval count: the copy stored here keeps its own.
        if (found != storedById.end() && !record->intervalCount)
            record->intervalCount = found->second->intervalCount;
        if (std::find(storedWhole.begin(), storedWhole.end(), *record) != storedWhole.end()) continue;
        if (std::find(toSave.begin(), toSave.end(), *record) != toSave.end()) continue;
        toSave.push_back(std::move(*record));
    }
    if (toSave.empty()) return;
    // Not stored now, they come again with the next download.
    if (!storageService_->save(toSave))
        Foundation::print("[HealthMonitorService] " + std::to_string(toSave.size()) +
                          " downloaded measurements not stored");
}

bool Service::remove(const HealthVariability& item) {
    // Asked before the deletion, while the store still holds the measurement.
    const bool serverHas = serverMayHave(item);
    // A measurement the device keeps stays on the server too.
    if (!storageService_->deleteHealthVariability(item.id)) return false;
    if (serverHas) {
        setPendingDeletions([&](std::vector<std::string>& ids) {
            if (std::find(ids.begin(), ids.end(), item.id) == ids.end()) ids.push_back(item.id);
        });
        if (const auto userId = storedUserId(); userId && networkService_)
            sendDeletions(*userId, {item.id});
    }
    return true;
}

bool Service::serverMayHave(const HealthVariability& item) const {
    if (item.isSyncedWithBack) return true;
    {
        std::lock_guard lock(mutex_);
        if (uploadsInFlight_.count(item.id) || uploadsUnanswered_.count(item.id)) return true;
    }
    // A reply marks its records before it releases them, so a record no longer in flight shows
    // here whether it went through; the caller's copy may be older than that.
    const auto stored = storageService_->healthVariabilityItems();
    return std::any_of(stored.begin(), stored.end(), [&](const HealthVariability& record) {
        return record.id == item.id && record.isSyncedWithBack;
    });
}

std::vector<std::string> Service::pendingMeasurementDeletionIds() const {
    std::lock_guard lock(pendingMutex_);
    return storedTexts(*Foundation::UserDefaults::standard(), pendingDeletionsKey);
}

void Service::setPendingDeletions(const std::function<void(std::vector<std::string>&)>& change) {
    std::lock_guard lock(pendingMutex_);
    const auto defaults = Foundation::UserDefaults::standard();
    auto ids = storedTexts(*defaults, pendingDeletionsKey);
    change(ids);
    Foundation::PropertyListValue::Array array;
    for (const auto& id : ids)
        array.emplace_back(id);
    defaults->set(array, pendingDeletionsKey);
}

void Service::sendPendingDeletions(const std::string& userId) {
    sendDeletions(userId, pendingMeasurementDeletionIds());
}

void Service::sendDeletions(const std::string& userId, std::vector<std::string> ids) {
    {
        // A deletion sent before its upload's reply could reach the server first; it waits.
        std::lock_guard lock(mutex_);
        std::erase_if(ids, [&](const std::string& id) {
            return deletionsInFlight_.count(id) > 0 || uploadsInFlight_.count(id) > 0;
        });
        deletionsInFlight_.insert(ids.begin(), ids.end());
    }
    const auto weak = weak_from_this();
    // One id a request, so that a 404 (the server never had it) names the one id to drop.
    for (const auto& id : ids) {
        const auto release = [weak, id] {
            if (const auto self = weak.lock()) self->releaseDeletions({id});
        };
        networkService_->requestSucceeded(UserEndpoint::removeMeasurement(userId, {id}), "remove(_:)",
                                          logFile)
            .subscribe(
                [weak, id](bool) {
                    if (const auto self = weak.lock()) self->dropPendingDeletion(id);
                },
                [weak, id, release](std::exception_ptr error) {
                    try {
                        std::rethrow_exception(error);
                    } catch (const NetworkServiceError& refused) {
                        if (refused.code() == 404)
                            if (const auto self = weak.lock()) self->dropPendingDeletion(id);
                    } catch (...) {
                    }
                    release();
                },
                release)
            .disposed(disposeBag);
    }
}

void Service::dropPendingDeletion(const std::string& id) {
    setPendingDeletions([&](std::vector<std::string>& pending) { std::erase(pending, id); });
}

void Service::releaseDeletions(const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    for (const auto& id : ids)
        deletionsInFlight_.erase(id);
}

} // namespace HealthMonitor
