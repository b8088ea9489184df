#pragma once
// The coach's one long-lived service: sends a question to the hosted coach function and sorts the
// outcome into one Response, keeps the chat history in the "AICoach" store, publishes that
// history, and gives the suggested questions of the remote settings. Made once by the service
// container after start-up (make(), which loads the history) and kept for the process.
//
// Threads: the history is published on the serial queue "aicoach-storage_system-background": the
// stored lines once at creation, then the kept list after every storeChatItem() (with the new
// line) and deleteAllItems() (empty), so a later subscriber starts from what is stored now. The
// outcome of a question comes on the HTTP client's callback queue. storeChatItem() and
// deleteAllItems() write on the calling thread; popularQuestions() is read on the main queue.

#include "Vitalune/Services/AICoach/AICoachChatItem.hpp"
#include "Vitalune/Services/AICoach/AICoachChatResponse.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"
#include "Foundation/URL.hpp"
#include "Network/Response.hpp"
#include "Network/Result.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/ReplaySubject.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RemoteConfigService;
class UserService;

class AICoachService : public std::enable_shared_from_this<AICoachService> {
    struct Passkey {};

public:
    // The outcome of one question.
    class Response {
    public:
        enum class Case { item, limitError, missingDataError, internalError, anyError };

        [[nodiscard]] static Response item(AICoachChatResponse reply) {
            return Response(Case::item, std::move(reply));
        }
        [[nodiscard]] static Response of(Case failure) { return Response(failure, std::nullopt); }

        [[nodiscard]] Case kind() const { return case_; }
        // The accepted reply; present for `item` only.
        [[nodiscard]] const std::optional<AICoachChatResponse>& reply() const { return reply_; }

        bool operator==(const Response&) const = default;

    private:
        Response(Case kind, std::optional<AICoachChatResponse> reply)
            : case_(kind), reply_(std::move(reply)) {}
        Case case_;
        std::optional<AICoachChatResponse> reply_;
    };

    // `functionAddress` is the coach function's full address as set (none: not set). The history
    // is loaded before this returns; a store that cannot be opened stops the program naming
    // "AICoach".
    [[nodiscard]] static std::shared_ptr<AICoachService>
    make(std::shared_ptr<UserService> userService,
         std::shared_ptr<RemoteConfigService> remoteConfigService,
         std::optional<std::string> functionAddress);

    AICoachService(Passkey, std::shared_ptr<UserService> userService,
                   std::shared_ptr<RemoteConfigService> remoteConfigService,
                   std::optional<std::string> functionAddress);
    AICoachService(const AICoachService&) = delete;
    AICoachService& operator=(const AICoachService&) = delete;

    // The address requests go to: an absolute https address with a host, or plain http to
    // 127.0.0.1, ::1 or localhost; none for anything else, empty or absent.
    [[nodiscard]] static std::optional<Foundation::URL>
    validFunctionURL(const std::optional<std::string>& text);

    // The suggested questions in the device language, computed on the first read and kept; empty
    // when "ai_coach_popular" is absent or does not decode. Main queue.
    [[nodiscard]] const std::vector<std::string>& popularQuestions();

    // The kept history, oldest first; a late subscriber gets the last list at once.
    Rx::ReplaySubject<std::vector<AICoachChatItem>> _observeItems{1};

    // A cold stream: each subscription sends its own request and emits exactly one Response, then
    // completes; it never fails. Disposing does not cancel the request; its outcome is dropped.
    [[nodiscard]] Rx::Observable<Response> send(const std::string& message);
    // Writes the line as a new stored object (a new id every time).
    void storeChatItem(const AICoachChatItem& item);
    // Deletes every stored line.
    void deleteAllItems();

    // Seconds a request may take, the wait for a network path included.
    Foundation::TimeInterval timeoutInterval = 60;

private:
    void loadItems();
    // Runs `change` on the kept list on `thread` and publishes the result.
    void updateKept(std::function<void(std::vector<AICoachChatItem>&)> change);
    static Response handleResponse(const Network::Result<Network::Response>& result);
    static void complete(const Rx::AnyObserver<Response>& observer, const Response& response,
                         const Foundation::Date& startTime);

    std::optional<std::vector<std::string>> popularQuestions_; // main queue only
    std::shared_ptr<UserService> userService;
    std::shared_ptr<RemoteConfigService> remoteConfigService;
    std::optional<std::string> functionAddress_;
    StorageService readerStorageService;
    StorageService writerStorageService;
    Foundation::DispatchQueue thread{"aicoach-storage_system-background"};
    std::vector<AICoachChatItem> kept_; // confined to `thread`
    Rx::DisposeBag disposeBag;
};

std::ostream& operator<<(std::ostream& out, AICoachService::Response::Case kind);
std::ostream& operator<<(std::ostream& out, const AICoachService::Response& response);
