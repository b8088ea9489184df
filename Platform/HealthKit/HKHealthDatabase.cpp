/*
 * Keeps a phone's simulated health data and an app's authorisation in memory, guarded by one
 * mutex, and mirrors them to two JSON files that are replaced whole on a change. A change to the
 * data first takes the file lock through lockForWriting, which also picks up what another process
 * wrote, then takes mutex_, edits the members and calls saveData. Authorisation changes take only
 * mutex_ and call saveAuthorization. Samples enter through add or apply, which meet in addLocked,
 * where they get their anchors and, if needed, a uuid before observers hear of the batch.
 * Completions of authorisation requests are posted to the queue, so they run outside the mutex.
 */
#include "HealthKit/HKHealthDatabase.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/SystemState.hpp"
#include "Foundation/detail/StoredFile.hpp"
#include "HealthKit/HKFeed.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>

using nlohmann::json;

namespace {

// A uuid text from a 128-bit FNV-1a hash of the sample's type, dates and addition number.
std::string derivedUUID(const HKSample& sample, std::uint64_t anchor) {
    // The 128-bit start value and the prime are the published FNV constants. Changing either, or
    // the order of the mix calls below, gives other uuids for the same samples.
    unsigned __int128 hash = (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
    const unsigned __int128 prime = (static_cast<unsigned __int128>(0x0000000001000000ULL) << 64) | 0x000000000000013BULL;
    // The FNV-1a step: xor the byte in first, then multiply. The product wraps modulo 2^128, which
    // unsigned arithmetic defines.
    const auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= prime;
        }
    };
    mix(sample.sampleType.identifier.data(), sample.sampleType.identifier.size());
    // The dates go in as the raw bytes of their doubles, so two dates that differ in the last bit
    // give different hashes.
    mix(&sample.startDate.timeIntervalSinceReferenceDate, sizeof(double));
    mix(&sample.endDate.timeIntervalSinceReferenceDate, sizeof(double));
    // The addition number keeps apart two samples of the same type and dates. As anchors are
    // handed out in order, the same additions made to an empty database give the same uuids again.
    mix(&anchor, sizeof anchor);
    auto high = static_cast<std::uint64_t>(hash >> 64);
    auto low = static_cast<std::uint64_t>(hash);
    // Bits 12 to 15 of the high word become the 13th hex digit, which lands at text position 14,
    // so the third group always starts with 4.
    high = (high & ~0xF000ULL) | 0x4000ULL;                          // version 4
    // The top two bits of the low word become 10, so the fourth group starts with 8, 9, A or B.
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);            // variant
    static constexpr char hex[] = "0123456789ABCDEF";
    // Filled with dashes beforehand, so the loop only has to step over positions 8, 13, 18 and 23
    // to leave the separators in place.
    std::string text(36, '-');
    std::size_t at = 0;
    for (int nibble = 0; nibble < 32; ++nibble) {
        if (at == 8 || at == 13 || at == 18 || at == 23) ++at;
        const auto word = nibble < 16 ? high : low;
        // Takes the highest digit first: nibble 0 shifts by 60, nibble 15 by 0, and nibble 16
        // starts again at 60 in the low word.
        const int shift = 60 - 4 * (nibble % 16);
        text[at++] = hex[(word >> shift) & 0xF];
    }
    return text;
}

std::filesystem::path temporaryOf(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

std::filesystem::path lockFileOf(const std::filesystem::path& file) {
    return file.string() + ".lock";
}

// Seconds, shared by the databases of the process. It is atomic because setWriterWait is static
// and holds no database's mutex.
std::atomic<double> writerWait{30};
constexpr auto lockPoll = std::chrono::milliseconds(20);

// Formats with %g so that messages read "30" or "0.5" rather than "30.000000".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Only its owner reads the phone's health data, as the stores of the data folder.
constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Replaces `file` whole with what `write` writes: beside it first, flushed, renamed over it and its
// folder flushed; a failed write leaves `file` as it was and removes what it wrote. Throws
// Foundation::FileError.
void writeFile(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) {
    // An empty path means the part lives in memory only, so there is nothing to write.
    if (file.empty()) return;
    Foundation::detail::writeAtomically(file, write, ownerOnly);
}

// Removes the temporary files of `file` that a killed save left: the ones of earlier builds
// ("<name>.tmp") and of writeAtomically, once unchanged for long enough not to be a save in
// progress. Takes no lock, so a launch that writes nothing needs none.
void removeLeftoversOf(const std::filesystem::path& file) {
    if (file.empty()) return;
    const auto legacy = temporaryOf(file).filename().string();
    // A bare file name has an empty parent path; "." makes the search run in the working directory
    // instead.
    const auto parent = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    Foundation::detail::removeLeftovers(parent, [&](std::string_view name) {
        return name == legacy || Foundation::detail::isTemporaryNameOf(file, name);
    });
}

// Returns nothing for an empty path or a file that cannot be opened, but an empty text for an
// empty file; callers load in the second case and not in the first.
std::optional<std::string> readText(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    // Opening at the end lets tellg give the size. A failed tellg returns -1, which the max below
    // turns into an empty text instead of a huge allocation.
    std::ifstream input(file, std::ios::binary | std::ios::ate);
    if (!input) return std::nullopt;
    // Read straight into one text of the file's size.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(input.tellg(), 0)), '\0');
    input.seekg(0);
    input.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the text to what was really read, in case the read ended before the size measured
    // above.
    text.resize(static_cast<std::size_t>(input.gcount()));
    return text;
}

} // namespace

// An exclusive flock on the data file's lock file, released when the lock file is closed. Locks of
// two opens exclude each other, in one process as in two.
class HKHealthDatabase::WriterLock {
public:
    // Waits up to `wait` seconds for another holder (none: only one try); HKDatabaseBusyError
    // when it still holds the lock, std::system_error when the lock file cannot be opened.
    WriterLock(const std::filesystem::path& dataFile, std::optional<double> wait) {
        const auto file = lockFileOf(dataFile);
        std::error_code ignored;
        // A failure here is not reported by itself: if the folder is still missing, the open below
        // fails and its error names both files.
        std::filesystem::create_directories(file.parent_path(), ignored);
        // O_CLOEXEC keeps a program started by this process from inheriting the descriptor, which
        // would hold the lock on after this object has closed its own.
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            throw std::system_error(errno, std::generic_category(),
                                    "cannot write the health data " + dataFile.string() + " (its lock " +
                                        file.string() + ")");
        // One an earlier build made readable by all is narrowed; another user's stays as it is.
        (void)::fchmod(fd_, 0600);
        // Measured on the steady clock, so setting the system time neither shortens nor stretches
        // the wait. With a wait of 0 the deadline has passed at the first check, which leaves one
        // try.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(wait.value_or(0)));
        // LOCK_NB makes a taken lock return at once with EWOULDBLOCK. A blocking flock could not
        // keep to the deadline.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            // Copied at once, because the close inside release may overwrite errno before the
            // exception is built.
            const int error = errno;
            // A signal interrupted the call, which says nothing about the lock, so it is tried
            // again without a pause or a look at the deadline.
            if (error == EINTR) continue;
            if (error != EWOULDBLOCK) {
                // The destructor does not run for an object whose constructor throws, so the
                // descriptor has to be closed here.
                release();
                throw std::system_error(error, std::generic_category(),
                                        "the health database's lock " + file.string() + " cannot be taken");
            }
            if (!wait || std::chrono::steady_clock::now() >= deadline) {
                release();
                // Without a wait the constructor ends normally with held() false, so a caller
                // using that form must ask held() before writing.
                if (!wait) return;
                throw HKDatabaseBusyError("another import has held the health database " + dataFile.string() +
                                          " for more than " + secondsText(*wait) +
                                          " s; nothing was changed, try again when it has finished");
            }
            std::this_thread::sleep_for(lockPoll);
        }
        held_ = true;
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    ~WriterLock() { release(); }

    [[nodiscard]] bool held() const { return held_; }

private:
    // Closing the descriptor gives up the flock. The lock file itself stays on disk: if it were
    // deleted, one process could lock the old file while another locks a new one of the same name.
    // Setting fd_ to -1 makes a second call harmless.
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    bool held_ = false;
};

// Zero, negative, NaN and infinite values all become 0, which means a single try; infinity does
// not mean waiting without end.
void HKHealthDatabase::setWriterWait(double seconds) { writerWait = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

// Gives nothing for an empty path or a file that cannot be examined. A file put in place by rename
// normally has another inode, so a rewrite of equal length is still noticed.
std::optional<HKHealthDatabase::FileStamp> HKHealthDatabase::stampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (file.empty() || ::stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uintmax_t>(status.st_ino), static_cast<std::intmax_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// Must be called without mutex_, which it takes itself and which is not recursive. Waiting for the
// file lock before taking mutex_ also lets readers in this process go on while another process
// writes.
std::unique_ptr<HKHealthDatabase::WriterLock> HKHealthDatabase::lockForWriting() {
    // A database in memory has no other writers; callers hold the null pointer and go on just the
    // same.
    if (dataFile_.empty()) return nullptr;
    auto lock = std::make_unique<WriterLock>(dataFile_, writerWait.load());
    // Taken under the file lock, so no writer that respects the lock can replace the file between
    // this stamp and the reading below.
    const auto stamp = stampOf(dataFile_);
    std::lock_guard guard(mutex_);
    // When the file is missing, what is in memory is kept and the next save writes it out. An
    // unset dataStamp_ differs from any stamp, so a file that has appeared since the start is
    // read.
    if (stamp && stamp != dataStamp_) {
        // Another process wrote since: go on from what it left.
        if (const auto text = readText(dataFile_)) loadData(*text);
    }
    dataStamp_ = stamp;
    return lock;
}

std::filesystem::path HKHealthDatabase::dataFileForCurrentProcess() {
    auto& process = Foundation::Process::current();
    if (process.options().sandboxRoot.empty()) return {};
    auto root = process.sandboxRoot();
    // A path with a trailing slash has an empty last part: "/data/App/" becomes "/data/App", and
    // the file beside it "/data/App.health.json" rather than one inside the folder.
    if (root.filename().empty()) root = root.parent_path();
    auto beside = root.parent_path() / (root.filename().string() + ".health.json");
    auto inside = root / Foundation::SystemState::relativePath(Foundation::healthStateName);
    // Beside the folder, so a fresh data folder keeps it; in it where its owner may not write the
    // folder's parent. The one that exists wins, so what either holds is read on every launch.
    std::error_code error;
    if (std::filesystem::exists(beside, error)) return beside;
    if (std::filesystem::exists(inside, error)) return inside;
    const auto parent = root.parent_path().empty() ? std::filesystem::path(".") : root.parent_path();
    // Reached only when neither file exists yet, so this choice settles where a new one goes.
    return ::access(parent.c_str(), W_OK) == 0 ? beside : inside;
}

std::shared_ptr<HKHealthDatabase> HKHealthDatabase::current() {
    auto& process = Foundation::Process::current();
    return process.shared<HKHealthDatabase>([&process] {
        const auto data = dataFileForCurrentProcess();
        // Without a data file, as on a temporary sandbox, the authorisation path is left empty too
        // and both parts stay in memory.
        const auto authorization = data.empty() ? std::filesystem::path()
                                                : process.sandboxRoot() / "Library" / "HealthKit" / "Authorization.json";
        auto database = Foundation::makeShared<HKHealthDatabase>(data, authorization);
        // The device profile: a pad has no health data unless a feed says otherwise.
        if (process.options().machineIdentifier.starts_with("iPad") && !database->availabilityFed_)
            database->available_ = false;
        return database;
    });
}

HKHealthDatabase::HKHealthDatabase(std::filesystem::path dataFile, std::filesystem::path authorizationFile)
    : queue_("HealthKit"), dataFile_(std::move(dataFile)), authorizationFile_(std::move(authorizationFile)) {
    loadFiles();
}

void HKHealthDatabase::setConcurrentSampleAnswers(bool concurrent) {
    // The flag is atomic, so neither this nor sampleAnswerQueue needs mutex_.
    concurrentSampleAnswers_ = concurrent;
}

Foundation::DispatchQueue HKHealthDatabase::sampleAnswerQueue() const {
    return concurrentSampleAnswers_ ? Foundation::DispatchQueue::global() : queue_;
}

// Replaces the whole data part of the state; settings the text does not give fall back to their
// defaults rather than keeping their old values. The authorisation members are left alone.
void HKHealthDatabase::loadData(const std::string& text) {
    // Parsed before any member is touched, so an exception from the parser leaves the state as it
    // was.
    auto stored = HKFeedFormat::parseStored(text);
    auto& feed = stored.feed;
    available_ = feed.available.value_or(true);
    availabilityFed_ = feed.available.has_value();
    unavailableTypes_.clear();
    if (feed.unavailableTypes) unavailableTypes_ = {feed.unavailableTypes->begin(), feed.unavailableTypes->end()};
    sheetAnswer_ = feed.sheetAnswer.value_or(HKSheetAnswer::allowAll);
    dateOfBirth_ = feed.dateOfBirth;
    biologicalSex_ = feed.biologicalSex;
    nextAnchor_ = stored.nextAnchor;
    samples_.clear();
    byUUID_.clear();
    samples_.reserve(feed.samples.size());
    // anchors runs parallel to samples: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < feed.samples.size(); ++i)
        samples_.push_back({std::move(feed.samples[i]), HKQueryAnchor{stored.anchors[i]}});
    // Puts the samples in order of addition, which stored() relies on when it returns them without
    // sorting.
    std::stable_sort(samples_.begin(), samples_.end(),
                     [](const Stored& a, const Stored& b) { return a.anchor.value < b.anchor.value; });
    // Built only after the sort, because it holds positions in samples_ that sorting would change.
    for (std::size_t i = 0; i < samples_.size(); ++i) byUUID_[samples_[i].sample.uuidString] = i;
}

void HKHealthDatabase::loadFiles() {
    // A save cut short by a crash leaves its temporary file; the file it was to replace still holds
    // the last finished save.
    removeLeftoversOf(dataFile_);
    removeLeftoversOf(authorizationFile_);
    // Taken before the text is read. If another process replaces the file in between, the stamp is
    // the older one, and the next lockForWriting sees a difference and reads again. The other
    // order could hide that change.
    const auto stamp = stampOf(dataFile_);
    if (const auto text = readText(dataFile_)) {
        std::lock_guard lock(mutex_);
        loadData(*text);
        dataStamp_ = stamp;
    }
    if (const auto text = readText(authorizationFile_)) {
        // With exceptions off, malformed text yields a discarded value that is not an object, so
        // the app starts with nothing determined instead of failing to launch.
        const auto root = json::parse(*text, nullptr, false);
        if (root.is_object()) {
            for (const auto& id : root.value("determined", json::array())) determined_.insert(id.get<std::string>());
            for (const auto& id : root.value("readRefused", json::array())) readRefused_.insert(id.get<std::string>());
            // items() views its object, so the objects are kept alive for the loops.
            const json statuses = root.value("statuses", json::object());
            for (const auto& [id, status] : statuses.items())
                statuses_[id] = static_cast<HKAuthorizationStatus>(status.get<int>());
            const json delivery = root.value("backgroundDelivery", json::object());
            for (const auto& [id, frequency] : delivery.items())
                backgroundDelivery_[id] = frequency.get<int>();
            sheetsShown_ = root.value("sheetsShown", 0);
        }
    }
}

// Writes the complete data, samples included, for even a single changed setting. Callers hold the
// writer lock as well as mutex_; without it, the rewrite could drop what another process has just
// added.
void HKHealthDatabase::saveData() const {
    if (dataFile_.empty()) return;
    HKFeed feed;
    // Stored only when it was set explicitly, so a value that comes from the device profile is not
    // read back later as one that was fed.
    if (availabilityFed_) feed.available = available_;
    feed.unavailableTypes = std::vector<std::string>(unavailableTypes_.begin(), unavailableTypes_.end());
    feed.sheetAnswer = sheetAnswer_;
    feed.dateOfBirth = dateOfBirth_;
    feed.biologicalSex = biologicalSex_;
    writeFile(dataFile_, [&](std::ostream& out) { HKFeedFormat::writeStored(out, feed, samples_, nextAnchor_); });
    // Remembers this process's own write; otherwise the next lockForWriting would take it for
    // another's and load the file again.
    dataStamp_ = stampOf(dataFile_);
}

void HKHealthDatabase::saveAuthorization() const {
    if (authorizationFile_.empty()) return;
    json statuses = json::object();
    // Statuses are stored as the enum's numbers and cast back in loadFiles, so renumbering
    // HKAuthorizationStatus would change the meaning of existing files.
    for (const auto& [id, status] : statuses_) statuses[id] = static_cast<int>(status);
    json delivery = json::object();
    for (const auto& [id, frequency] : backgroundDelivery_) delivery[id] = frequency;
    const json authorization{{"determined", determined_},
                             {"readRefused", readRefused_},
                             {"statuses", statuses},
                             {"backgroundDelivery", delivery},
                             {"sheetsShown", sheetsShown_}};
    writeFile(authorizationFile_, [&](std::ostream& out) { out << authorization.dump(); });
}

bool HKHealthDatabase::isHealthDataAvailable() const {
    std::lock_guard lock(mutex_);
    return available_;
}

void HKHealthDatabase::setHealthDataAvailable(bool available) {
    // Comes before the guard because lockForWriting takes mutex_ itself. As locals go in reverse
    // order, mutex_ is released first and the file lock last, after the save. The other data
    // setters follow the same order.
    const auto writer = lockForWriting();
    std::lock_guard lock(mutex_);
    available_ = available;
    availabilityFed_ = true;
    saveData();
}

bool HKHealthDatabase::isTypeUnavailable(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    return unavailableTypes_.contains(identifier);
}

void HKHealthDatabase::setTypeUnavailable(const std::string& identifier, bool unavailable) {
    const auto writer = lockForWriting();
    std::lock_guard lock(mutex_);
    if (unavailable) unavailableTypes_.insert(identifier);
    else unavailableTypes_.erase(identifier);
    saveData();
}

// Decides only sheets shown from now on; requests already held go on waiting for answerHeldSheet.
void HKHealthDatabase::setSheetAnswer(HKSheetAnswer answer) {
    const auto writer = lockForWriting();
    std::lock_guard lock(mutex_);
    sheetAnswer_ = answer;
    saveData();
}

HKSheetAnswer HKHealthDatabase::sheetAnswer() const {
    std::lock_guard lock(mutex_);
    return sheetAnswer_;
}

// Does not make the type determined: until it is, readDenial answers "not determined" whatever is
// set here.
void HKHealthDatabase::setReadRefused(const std::string& identifier, bool refused) {
    std::lock_guard lock(mutex_);
    if (refused) readRefused_.insert(identifier);
    else readRefused_.erase(identifier);
    saveAuthorization();
}

bool HKHealthDatabase::isReadRefused(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    return readRefused_.contains(identifier);
}

// A sheet's answer records no status, so after a sheet that allowed everything this still reports
// sharingDenied, until setStatus gives the type another one.
HKAuthorizationStatus HKHealthDatabase::status(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    if (!determined_.contains(identifier)) return HKAuthorizationStatus::notDetermined;
    const auto found = statuses_.find(identifier);
    return found == statuses_.end() ? HKAuthorizationStatus::sharingDenied : found->second;
}

void HKHealthDatabase::setStatus(const std::string& identifier, HKAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    // Going back to notDetermined drops the stored status too, so the type counts again as one
    // that needs a sheet. Its read refusal stays until the next answer.
    if (status == HKAuthorizationStatus::notDetermined) {
        determined_.erase(identifier);
        statuses_.erase(identifier);
    } else {
        determined_.insert(identifier);
        statuses_[identifier] = status;
    }
    saveAuthorization();
}

int HKHealthDatabase::sheetsShown() const {
    std::lock_guard lock(mutex_);
    return sheetsShown_;
}

bool HKHealthDatabase::hasHeldSheet() const {
    std::lock_guard lock(mutex_);
    return !held_.empty();
}

// Covers all the types it is given, those determined earlier included, so a new answer overrides
// an older one.
void HKHealthDatabase::determineAll(const std::set<std::string>& identifiers, bool allow) {
    for (const auto& id : identifiers) {
        determined_.insert(id);
        if (allow) readRefused_.erase(id);
        else readRefused_.insert(id);
    }
    saveAuthorization();
}

void HKHealthDatabase::answerHeldSheet(bool allow) {
    std::vector<PendingRequest> answered;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties held_ under the mutex, so two answers at the same time cannot complete
        // one request twice.
        answered.swap(held_);
        for (const auto& request : answered) determineAll(request.types, allow);
        log_.push_back(std::string("sheet answered ") + (allow ? "allow" : "deny"));
    }
    for (auto& request : answered)
        queue_.async([completion = std::move(request.completion)] { completion(true, std::nullopt); });
}

void HKHealthDatabase::failNextAuthorization(std::optional<std::string> errorDescription) {
    std::lock_guard lock(mutex_);
    // Two optionals, one in the other: the outer says that a failure is waiting, the inner whether
    // it has a description. Passing nothing therefore still arms a failure, one without an error.
    authorizationFailure_ = std::move(errorDescription);
}

void HKHealthDatabase::requestAuthorization(const std::vector<HKObjectType>& read,
                                            AuthorizationCompletion completion) {
    std::set<std::string> types;
    // The set removes repeats, so a request for types A, B and A is logged as 2 types.
    for (const auto& type : read) types.insert(type.identifier);
    std::optional<HKError> error;
    bool success = true;
    bool wait = false;
    {
        std::lock_guard lock(mutex_);
        log_.push_back("request " + std::to_string(types.size()) + " types");
        // Tested before the injected failure, so a request on a phone without health data does not
        // use that failure up.
        if (!available_) {
            success = false;
            error = HKError("Health data is unavailable on this device.");
        } else if (authorizationFailure_) {
            success = false;
            if (*authorizationFailure_) error = HKError(**authorizationFailure_);
            authorizationFailure_.reset();
        } else {
            bool undetermined = false;
            // One undetermined type is enough for a sheet, and its answer then applies to the
            // whole request: with A allowed earlier and B new, denyAll refuses A as well. When all
            // are determined, or none are asked for, the request succeeds without a sheet.
            for (const auto& id : types) undetermined = undetermined || !determined_.contains(id);
            if (undetermined) {
                ++sheetsShown_;
                log_.push_back("sheet shown");
                if (sheetAnswer_ == HKSheetAnswer::hold) {
                    held_.push_back({types, std::move(completion)});
                    wait = true;
                } else {
                    determineAll(types, sheetAnswer_ == HKSheetAnswer::allowAll);
                }
                // A held sheet has not gone through determineAll, so without this save its count
                // in sheetsShown_ would not reach the file.
                saveAuthorization();
            }
        }
    }
    // The completion has been moved into held_ by now, so it must not be posted below.
    if (wait) return;
    queue_.async([completion = std::move(completion), success, error] { completion(success, error); });
}

void HKHealthDatabase::setDateOfBirth(std::optional<Foundation::DateComponents> components) {
    const auto writer = lockForWriting();
    std::lock_guard lock(mutex_);
    // Passing nothing clears the date. A feed cannot do that, since apply skips settings it was
    // not given.
    dateOfBirth_ = std::move(components);
    saveData();
}

void HKHealthDatabase::setBiologicalSex(std::optional<HKBiologicalSex> sex) {
    const auto writer = lockForWriting();
    std::lock_guard lock(mutex_);
    biologicalSex_ = sex;
    saveData();
}

std::optional<std::string> HKHealthDatabase::readDenial(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    // Tested first, so a type that is both undetermined and refused reports an error rather than
    // looking like no data.
    if (!determined_.contains(identifier)) return std::string("Authorization not determined.");
    if (readRefused_.contains(identifier)) return std::string();
    return std::nullopt;
}

Foundation::DateComponents HKHealthDatabase::dateOfBirthComponents() const {
    // readDenial takes and releases mutex_ itself, so it has to run before the guard below. Its
    // empty text means refused and is replaced by a message of its own.
    if (const auto denial = readDenial(HKTypeIdentifier::dateOfBirth))
        throw HKError(denial->empty() ? "Reading the date of birth is not allowed." : *denial);
    std::lock_guard lock(mutex_);
    if (!dateOfBirth_) throw HKError("No date of birth is set.");
    return *dateOfBirth_;
}

HKBiologicalSex HKHealthDatabase::biologicalSex() const {
    if (const auto denial = readDenial(HKTypeIdentifier::biologicalSex))
        throw HKError(denial->empty() ? "Reading the biological sex is not allowed." : *denial);
    std::lock_guard lock(mutex_);
    // Unlike the date of birth, a missing value is an ordinary answer here and does not throw.
    return biologicalSex_.value_or(HKBiologicalSex::notSet);
}

HKFeedOutcome HKHealthDatabase::apply(HKFeed feed) {
    // Names a sample for messages, counting from one where the feed gives no place: index 2
    // becomes "sample 3".
    const auto where = [&feed](std::size_t i) {
        return i < feed.where.size() ? feed.where[i] : "sample " + std::to_string(i + 1);
    };
    // These checks need only the feed, so they run before any lock is taken, and a feed refused
    // here never makes another writer wait.
    for (std::size_t i = 0; i < feed.samples.size(); ++i) HKFeedFormat::check(feed.samples[i], where(i));
    HKFeedFormat::checkRepeats(feed);
    HKFeedOutcome outcome;
    const auto writer = lockForWriting();
    {
        std::lock_guard lock(mutex_);
        // Runs under the writer lock, after any reload, so uuids added by other processes count
        // too. It must also come before the erase below, which shifts the samples while feed.where
        // keeps its old positions.
        for (std::size_t i = 0; i < feed.samples.size(); ++i) {
            const auto& id = feed.samples[i].uuidString;
            if (!id.empty() && byUUID_.contains(id))
                throw HKFeedError(where(i) + ", uuid: " + id + " is already in the database");
        }
        // The predicate holds pointers into samples_, so it is used up here, before addLocked lets
        // that vector grow.
        outcome.alreadyThere =
            std::erase_if(feed.samples, storedReadings(feed.samples));
        if (feed.available) {
            available_ = *feed.available;
            availabilityFed_ = true;
        }
        if (feed.unavailableTypes) unavailableTypes_ = {feed.unavailableTypes->begin(), feed.unavailableTypes->end()};
        if (feed.sheetAnswer) sheetAnswer_ = *feed.sheetAnswer;
        if (feed.dateOfBirth) dateOfBirth_ = feed.dateOfBirth;
        if (feed.biologicalSex) biologicalSex_ = feed.biologicalSex;
        if (feed.readRefused) {
            // Refusals are added to those already there, whereas the unavailable types above are
            // replaced as a whole.
            readRefused_.insert(feed.readRefused->begin(), feed.readRefused->end());
            saveAuthorization();
        }
        // With samples left, addLocked does the saving, so settings and samples reach the file in
        // one write.
        if (feed.samples.empty()) saveData();
    }
    // Counted before the move below, which leaves the vector's contents unspecified.
    outcome.added = feed.samples.size();
    if (!feed.samples.empty()) addLocked(std::move(feed.samples));
    return outcome;
}

std::function<bool(const HKSample&)> HKHealthDatabase::storedReadings(const std::vector<HKSample>& samples) const {
    // Only a stored sample of the same type and dates can be the same reading.
    using Key = std::tuple<std::string, double, double>;
    const auto keyOf = [](const HKSample& sample) {
        return Key{sample.sampleType.identifier, sample.startDate.timeIntervalSinceReferenceDate,
                   sample.endDate.timeIntervalSinceReferenceDate};
    };
    // Collecting the keys first means one pass over samples_ picks out the few stored samples
    // worth comparing in full, instead of comparing each new sample with the whole database.
    std::set<Key> wanted;
    for (const auto& sample : samples)
        if (sample.uuidString.empty()) wanted.insert(keyOf(sample));
    auto candidates = Foundation::makeShared<std::map<Key, std::vector<const HKSample*>>>();
    for (const auto& stored : samples_)
        if (const auto key = keyOf(stored.sample); wanted.contains(key)) (*candidates)[key].push_back(&stored.sample);
    return [candidates, keyOf](const HKSample& sample) {
        // A sample with a uuid is identified by that alone, and apply has already looked it up.
        if (!sample.uuidString.empty()) return false;
        const auto found = candidates->find(keyOf(sample));
        if (found == candidates->end()) return false;
        return std::any_of(found->second.begin(), found->second.end(),
                           [&](const HKSample* stored) { return HKFeedFormat::isSameSample(*stored, sample); });
    };
}

void HKHealthDatabase::add(std::vector<HKSample> batch) {
    const auto writer = lockForWriting();
    addLocked(std::move(batch));
}

void HKHealthDatabase::addLocked(std::vector<HKSample> batch) {
    std::set<std::string> types;
    std::vector<ChangeObserver> observers;
    {
        std::lock_guard lock(mutex_);
        for (auto& sample : batch) {
            if (sample.uuidString.empty()) sample.uuidString = derivedUUID(sample, nextAnchor_);
            types.insert(sample.sampleType.identifier);
            // The size before the push is the position the sample is about to get. Type and uuid
            // are read here because the next line moves the sample away.
            byUUID_[sample.uuidString] = samples_.size();
            samples_.push_back({std::move(sample), HKQueryAnchor{nextAnchor_++}});
        }
        saveData();
        // Copied so that the observers run without mutex_ and may read the database. One removed
        // in the meantime can still be called for this batch.
        for (const auto& [token, observer] : observers_) observers.push_back(observer);
    }
    // An empty batch has still been saved, but is no change to tell observers of.
    if (types.empty()) return;
    for (const auto& observer : observers) observer(types);
}

std::vector<HKHealthDatabase::Stored> HKHealthDatabase::stored(const std::string& typeIdentifier) const {
    std::lock_guard lock(mutex_);
    std::vector<Stored> result;
    for (const auto& entry : samples_)
        if (entry.sample.sampleType.identifier == typeIdentifier) result.push_back(entry);
    return result;
}

std::optional<HKSample> HKHealthDatabase::sample(const std::string& uuidString) const {
    std::lock_guard lock(mutex_);
    const auto found = byUUID_.find(uuidString);
    if (found == byUUID_.end()) return std::nullopt;
    // Positions stay valid because samples_ only grows, except in loadData, which rebuilds the
    // index with it.
    return samples_[found->second].sample;
}

std::size_t HKHealthDatabase::sampleCount() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
}

HKQueryAnchor HKHealthDatabase::latestAnchor() const {
    std::lock_guard lock(mutex_);
    // Numbering starts at 1, so an empty new database gives 0; after three additions nextAnchor_
    // is 4 and this gives 3.
    return {nextAnchor_ - 1};
}

void HKHealthDatabase::failNextQuery(const std::string& typeIdentifier) {
    std::lock_guard lock(mutex_);
    // Counts rather than sets a flag, so two calls make the next two queries of the type fail.
    ++queryFailures_[typeIdentifier];
}

// Testing and counting down under one lock means two queries at the same time cannot both take the
// same failure.
bool HKHealthDatabase::takeQueryFailure(const std::string& typeIdentifier) {
    std::lock_guard lock(mutex_);
    auto found = queryFailures_.find(typeIdentifier);
    if (found == queryFailures_.end() || found->second == 0) return false;
    --found->second;
    return true;
}

void HKHealthDatabase::failNextSeriesRead() {
    std::lock_guard lock(mutex_);
    ++seriesReadFailures_;
}

bool HKHealthDatabase::takeSeriesReadFailure() {
    std::lock_guard lock(mutex_);
    if (seriesReadFailures_ == 0) return false;
    --seriesReadFailures_;
    return true;
}

std::uint64_t HKHealthDatabase::addChangeObserver(ChangeObserver observer) {
    std::lock_guard lock(mutex_);
    // Tokens only go up, so a removed observer's token is never given to a later one; the map also
    // makes observers run in the order they were added.
    const auto token = nextObserver_++;
    observers_[token] = std::move(observer);
    return token;
}

void HKHealthDatabase::removeChangeObserver(std::uint64_t token) {
    std::lock_guard lock(mutex_);
    observers_.erase(token);
}

void HKHealthDatabase::enableBackgroundDelivery(const std::string& identifier, int frequency) {
    std::lock_guard lock(mutex_);
    // A second call for the same type replaces its frequency. It is stored with the authorisation,
    // so a relaunch keeps it.
    backgroundDelivery_[identifier] = frequency;
    log_.push_back("background delivery " + identifier + " " + std::to_string(frequency));
    saveAuthorization();
}

std::map<std::string, int> HKHealthDatabase::backgroundDelivery() const {
    std::lock_guard lock(mutex_);
    return backgroundDelivery_;
}

void HKHealthDatabase::log(std::string line) {
    std::lock_guard lock(mutex_);
    log_.push_back(std::move(line));
}

std::vector<std::string> HKHealthDatabase::logLines() const {
    std::lock_guard lock(mutex_);
    return log_;
}
