/*
 * Holds one pending answer and hands it to the delegate at most once, after both start and a feed
 * have happened, in either order. A feed before start is stored with its delay; one after start is
 * scheduled at once. Both ways lead to deliverLocked, whose queued block takes the answer under
 * the mutex and calls the delegate after releasing it. The installation id and the JSON parsing
 * stand apart from this flow.
 */
#include "Backend/Attribution.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Backend {

Attribution::Attribution() : queue_("backend.attribution") {}

std::shared_ptr<Attribution> Attribution::shared() {
    return Foundation::Process::current().shared<Attribution>();
}

void Attribution::setDeveloperKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // An empty key counts as not set, even after an earlier non-empty one. Only start acts on the
    // flag, so a key set later does not undo the failure.
    hasDeveloperKey_ = !key.empty();
}

void Attribution::setAppID(const std::string& appID) {
    std::lock_guard lock(mutex_);
    appID_ = appID;
}

void Attribution::setDelegate(const std::shared_ptr<AttributionDelegate>& delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
}

void Attribution::start() {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    // The failure replaces an answer fed before start, together with its delay.
    if (!hasDeveloperKey_) {
        answer_ = AttributionError{"The attribution developer key is not set."};
        answerDelay_ = 0;
    }
    // With nothing fed yet, no delivery is scheduled; the next feed sees started_ and does it.
    if (answer_) deliverLocked(answerDelay_);
}

bool Attribution::hasDeveloperKey() const {
    std::lock_guard lock(mutex_);
    return hasDeveloperKey_;
}

std::string Attribution::installationId() const {
    const auto directory = Foundation::Process::current().sandboxRoot() / "Library";
    const auto path = directory / ".attribution-installation-id";
    {
        // Only the first line counts, and it must parse as a UUID; a missing, empty or damaged
        // file leads to a new id. The block closes the file before it is rewritten below.
        std::ifstream in(path);
        std::string text;
        if (in && std::getline(in, text) && Foundation::UUID::make(text)) return text;
    }
    const auto made = Foundation::UUID().uuidString();
    // The error code keeps this from throwing; if the directory could not be made, the stream
    // below fails to open and the message reports it.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    std::ofstream out(path, std::ios::trunc);
    out << made << '\n';
    if (!out) Foundation::print("Attribution: could not keep the installation id in " + path.string());
    return made;
}

std::string Attribution::appID() const {
    std::lock_guard lock(mutex_);
    return appID_;
}

bool Attribution::isStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void Attribution::feedConversionData(ConversionData data, Foundation::TimeInterval after) {
    feed(std::move(data), after);
}

void Attribution::feedFailure(AttributionError error, Foundation::TimeInterval after) {
    feed(std::move(error), after);
}

void Attribution::feed(Answer answer, Foundation::TimeInterval after) {
    std::lock_guard lock(mutex_);
    if (answered_) return;
    answer_ = std::move(answer);
    answerDelay_ = after;
    if (started_) deliverLocked(after);
}

// Each scheduled delivery carries a serial: only the newest one answers, and only once.
void Attribution::deliverLocked(Foundation::TimeInterval after) {
    // Needs mutex_ held. If feeds after start ask for 1 second and then 5, they get serials 1 and
    // 2: the first block finds 2 as the newest serial and returns, and the second delivers.
    const auto serial = ++answerSerial_;
    // The weak reference lets the kit be destroyed while a delivery is pending; the block then
    // does nothing.
    queue_.asyncAfter(after, [weak = weak_from_this(), serial] {
        const auto self = weak.lock();
        if (!self) return;
        // Copied out under the lock and used after it, so the delegate may call back into the kit
        // without deadlocking on the non-recursive mutex.
        std::optional<Answer> answer;
        std::shared_ptr<AttributionDelegate> delegate;
        {
            std::lock_guard lock(self->mutex_);
            if (self->answered_ || serial != self->answerSerial_ || !self->answer_) return;
            // Set before the delegate is checked, so an answer that finds no delegate is spent,
            // and one set later hears nothing.
            self->answered_ = true;
            answer = self->answer_;
            delegate = self->delegate_.lock();
        }
        if (!delegate) return;
        if (const auto* data = std::get_if<ConversionData>(&*answer)) {
            delegate->onConversionDataSuccess(*data);
            return;
        }
        delegate->onConversionDataFail(std::get<AttributionError>(*answer));
    });
}

std::optional<ConversionData> Attribution::conversionData(std::string_view text) {
    // The last argument turns off exceptions, so malformed text comes back as a discarded value.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    ConversionData data;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            data.emplace(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            // Must precede the general number test, which is also true for integers: 3 stays an
            // integer and 3.5 becomes a double.
            data.emplace(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            data.emplace(key, value.get<std::int64_t>());
        } else if (value.is_number()) {
            data.emplace(key, value.get<double>());
        } else if (value.is_null()) {
            data.emplace(key, nullptr);
        } else {
            // A nested list or object rejects the whole text, not just its key.
            return std::nullopt;
        }
    }
    return data;
}

} // namespace Backend
