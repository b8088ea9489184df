/*
 * Keeps the coach chat in step with its store, supplies suggested questions and sends a question
 * to the coach function over HTTP. Chat changes go to the store first and then through
 * updateKept(), which alters kept_ on the service's queue and publishes the whole list. A question
 * takes its own path: send() builds the request, handleResponse() turns the outcome into a
 * Response, and complete() delivers it and ends the stream. Sending stores nothing, so saving the
 * question and its answer is left to the caller.
 */
#include "Vitalune/Services/AICoach/AICoachService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigBuiltInDefaults.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Network/HTTPClient.hpp"
#include "Network/NetworkError.hpp"
#include "ObjectStore/Database.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <sstream>

namespace {

using Response = AICoachService::Response;
using Case = Response::Case;

void log(const std::string& line) { Foundation::Console::shared().print(line); }

// The body as text, each byte sequence that is not UTF-8 replaced by U+FFFD.
std::string lossyText(const Foundation::Data& body) {
    const std::string bytes(body.begin(), body.end());
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        // The lead byte suggests how long the sequence is. A stray continuation byte such as 0x80
        // keeps length 1 and then fails the UTF-8 check.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        // substr() stops at the end of the text, so a sequence cut off there comes out shorter
        // than length and is replaced.
        const auto piece = std::string_view(bytes).substr(i, length);
        if (piece.size() == length && Foundation::isValidUTF8(piece)) {
            text += piece;
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            // Moves on by one byte and not by length, so valid text after a bad lead byte
            // survives: C3 41 becomes U+FFFD followed by "A".
            ++i;
        }
    }
    return text;
}

std::string describe(const Network::Response& response) {
    std::ostringstream out;
    out << response;
    return out.str();
}

std::string errorText(const std::exception_ptr& error) {
    try {
        // An exception_ptr gives no direct access to its exception; it has to be thrown again to
        // read its message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Compares exact lower-case spellings, so the caller lowercases the host first. The IPv6 form is
// listed with and without brackets.
bool isLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "[::1]" || host == "localhost";
}

} // namespace

std::shared_ptr<AICoachService>
AICoachService::make(std::shared_ptr<UserService> userService,
                     std::shared_ptr<RemoteConfigService> remoteConfigService,
                     std::optional<std::string> functionAddress) {
    auto service = Foundation::makeShared<AICoachService>(Passkey{}, std::move(userService),
                                                          std::move(remoteConfigService),
                                                          std::move(functionAddress));
    // loadItems() relies on weak_from_this(), which is empty until a shared_ptr owns the service,
    // so it runs here and not in the constructor.
    service->loadItems();
    return service;
}

AICoachService::AICoachService(Passkey, std::shared_ptr<UserService> userService,
                               std::shared_ptr<RemoteConfigService> remoteConfigService,
                               std::optional<std::string> functionAddress)
    : userService(std::move(userService)), remoteConfigService(std::move(remoteConfigService)),
      functionAddress_(std::move(functionAddress)) {}

// Returns the address only when it has a scheme and a non-empty host, and uses https, or http to a
// loopback host. HTTP to localhost passes; http to another host gives nullopt, as do a missing
// address and other schemes.
std::optional<Foundation::URL>
AICoachService::validFunctionURL(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto url = Foundation::URL::make(*text);
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return std::nullopt;
    const auto scheme = Foundation::lowercased(*url->scheme());
    if (scheme == "https") return url;
    if (scheme == "http" && isLoopback(Foundation::lowercased(*url->host()))) return url;
    return std::nullopt;
}

void AICoachService::loadItems() {
    const auto store = readerStorageService.open(StorageService::Kind::aiCoach);
    const auto& type = AICoachChatItemDB::objectType();
    auto objects = type.fromRecords(store->objects(type.schema()));
    // Orders the lines from oldest to newest. The sort is stable, so lines with equal dates keep
    // the order in which the store returned them.
    std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
        return a.date.timeIntervalSinceReferenceDate < b.date.timeIntervalSinceReferenceDate;
    });
    std::vector<AICoachChatItem> items;
    items.reserve(objects.size());
    for (const auto& object : objects) items.push_back(AICoachChatItem::make(object));
    // Replaces the whole list, so whatever kept_ held when this change runs is dropped.
    updateKept([items = std::move(items)](std::vector<AICoachChatItem>& kept) { kept = items; });
}

// Applies a change to kept_ and publishes the result in the same queued step, so observers get the
// list as that change left it. The caller returns before the change has run.
void AICoachService::updateKept(std::function<void(std::vector<AICoachChatItem>&)> change) {
    // The weak reference means that a waiting change does not keep the service alive; if the
    // service has gone by then, the change is skipped.
    thread.async([weak = weak_from_this(), change = std::move(change)] {
        const auto self = weak.lock();
        if (!self) return;
        change(self->kept_);
        self->_observeItems.onNext(self->kept_);
    });
}

// Works the questions out on the first call and returns the cached list afterwards, so a remote
// configuration that arrives later is not picked up.
const std::vector<std::string>& AICoachService::popularQuestions() {
    if (popularQuestions_) return *popularQuestions_;
    // The cache is filled with an empty list before anything can fail. A missing or bad value
    // therefore stays an empty list, and later calls do not try again.
    popularQuestions_.emplace();
    // A remote configuration without the key (a static value: no text) gets the built-in
    // questions, so the welcome's "prompts below" are there; a value it holds stands, bad or not.
    const auto remote = remoteConfigService->remoteConfig()->configValue("ai_coach_popular");
    const auto value = remote.source() == Backend::RemoteConfigSource::staticValue
                           ? RemoteConfigBuiltInDefaults::shared().value("ai_coach_popular")
                           : remote.jsonValue();
    if (!value) return *popularQuestions_;
    try {
        for (const auto& item : AICoachPopular::decode(value->dump()).items)
            popularQuestions_->push_back(item.currentLanguageValue().text);
    } catch (const std::exception&) {
        // Drops texts added before a later one threw, so the result is the full list or none of
        // it.
        popularQuestions_->clear();
    }
    return *popularQuestions_;
}

// Writes the line to the store and adds it to the published list only if that succeeded, so the
// screen does not show a line that the store refused.
void AICoachService::storeChatItem(const AICoachChatItem& item) {
    const auto store = writerStorageService.open(StorageService::Kind::aiCoach);
    const auto record = AICoachChatItemDB::objectType().toRecord(item.storageObject());
    const auto failure = StorageService::performWrite(
        store, [&record](ObjectStore::Transaction& transaction) { transaction.add(record); });
    if (failure) return;
    // Appends without sorting. A line dated earlier than the last one stays at the end until
    // loadItems() sorts the list by date again.
    updateKept([item](std::vector<AICoachChatItem>& kept) { kept.push_back(item); });
}

void AICoachService::deleteAllItems() {
    const auto store = writerStorageService.open(StorageService::Kind::aiCoach);
    const auto type = AICoachChatItemDB::objectType().schema();
    const auto failure = StorageService::performWrite(
        store, [&type](ObjectStore::Transaction& transaction) { transaction.removeAll(type); });
    // A failed removal leaves the published list as it was, matching what is still stored.
    if (failure) return;
    updateKept([](std::vector<AICoachChatItem>& kept) { kept.clear(); });
}

// Does nothing until someone subscribes, and each subscription sends its own request. Failures
// arrive as a Response value followed by completion, not as a stream error.
Rx::Observable<Response> AICoachService::send(const std::string& message) {
    return Rx::Observable<Response>::create([weak = weak_from_this(),
                                             message](const Rx::AnyObserver<Response>& observer) {
        const auto startTime = Foundation::Date::now();
        // Subscribing may happen long after send() returned, so the service is looked up again at
        // that moment; if it has gone, the answer is anyError.
        const auto self = weak.lock();
        if (!self) {
            complete(observer, Response::of(Case::anyError), startTime);
            return Rx::Disposable();
        }
        const auto url = validFunctionURL(self->functionAddress_);
        if (!url) {
            log("wrong url");
            complete(observer, Response::of(Case::anyError), startTime);
            return Rx::Disposable();
        }
        Network::Request request(*url);
        request.method = Network::HTTPMethod::post;
        request.timeoutInterval = self->timeoutInterval;
        request.headers.set("Content-Type", "application/json");
        request.headers.set("Accept", "application/json");
        const nlohmann::json body = {{"message", message},
                                     {"user_id", self->userService->authentication.first}};
        log("ChatGPT request: " + body.dump() + " |sent");
        std::string serialised;
        try {
            serialised = body.dump(2);
        } catch (const std::exception& error) {
            log(error.what());
            complete(observer, Response::of(Case::anyError), startTime);
            return Rx::Disposable();
        }
        request.body.assign(serialised.begin(), serialised.end());
        // Disposing only stops the delivery: the transfer runs to its end.
        const auto delivering = Foundation::makeShared<std::atomic<bool>>(true);
        const auto client = Foundation::makeShared<Network::HTTPClient>(
            Foundation::DispatchQueue("AICoachService.request"),
            Network::HTTPClient::Configuration{true});
        (void)client->perform(std::move(request), Foundation::DispatchQueue("AICoachService.reply"),
                              [client, observer, delivering,
                               startTime](const Network::Result<Network::Response>& result) {
                                  // Runs even after disposal, so the outcome is still logged; only
                                  // the delivery below depends on the flag.
                                  const auto response = handleResponse(result);
                                  if (delivering->load()) complete(observer, response, startTime);
                              });
        return Rx::Disposable([delivering] { delivering->store(false); });
    });
}

// Maps a transfer result to one Response and logs the reason for a failure. A transfer error, an
// empty body, a body that does not decode and a status text other than "success" all end as
// anyError.
Response AICoachService::handleResponse(const Network::Result<Network::Response>& result) {
    if (!result.isSuccess()) {
        log(errorText(result.error()) + " nil");
        return Response::of(Case::anyError);
    }
    const auto& response = result.get();
    const auto status = response.statusCode;
    if (status >= 200 && status <= 299) {
        if (response.body.empty()) {
            log("responseData nil nil " + describe(response));
            return Response::of(Case::anyError);
        }
        // Decoding errors are caught here so that they do not escape into the network callback.
        // Both the wrong-status and the exception case fall through to the line that logs the
        // body.
        try {
            auto reply = AICoachChatResponse::decode(response.body);
            if (reply._status == "success") return Response::item(std::move(reply));
            log("ChatGPTMessage status wrong nil " + describe(response));
        } catch (const std::exception& error) {
            log(std::string("JSONDecoder decode ") + error.what() + " " + describe(response));
        }
        log("ChatGPTMessage json " + lossyText(response.body));
        return Response::of(Case::anyError);
    }
    log("statusCode error " + std::to_string(status) + " nil " + describe(response));
    // Three codes have a case of their own; others outside 200 to 299, such as 404 or 503, become
    // anyError.
    switch (status) {
    case 401: return Response::of(Case::missingDataError);
    case 429: return Response::of(Case::limitError);
    case 500: return Response::of(Case::internalError);
    default: return Response::of(Case::anyError);
    }
}

// Logs the seconds since the subscription began, then delivers. onNext() has to come first,
// because an Rx stream carries no values after it has completed.
void AICoachService::complete(const Rx::AnyObserver<Response>& observer, const Response& response,
                              const Foundation::Date& startTime) {
    std::ostringstream line;
    line << "ChatGPT sent response: " << Foundation::Date::now().timeIntervalSince(startTime)
         << " sec";
    log(line.str());
    observer.onNext(response);
    observer.onCompleted();
}

std::ostream& operator<<(std::ostream& out, AICoachService::Response::Case kind) {
    switch (kind) {
    case Case::item: return out << "item";
    case Case::limitError: return out << "limitError";
    case Case::missingDataError: return out << "missingDataError";
    case Case::internalError: return out << "internalError";
    case Case::anyError: return out << "anyError";
    }
    // Reached only by a value outside the listed cases.
    return out << "case?";
}

std::ostream& operator<<(std::ostream& out, const AICoachService::Response& response) {
    out << response.kind();
    // Only a response that carries a reply prints one; the error cases print their name alone.
    if (response.reply()) out << " " << *response.reply();
    return out;
}
