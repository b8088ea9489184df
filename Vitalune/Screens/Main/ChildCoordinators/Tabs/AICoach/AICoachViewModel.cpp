/*
 * Runs the coach conversation: loads the stored lines once, sends questions and turns responses
 * into chat lines, notices and analytics events. itemsSubject holds what the screen shows,
 * including a temporary thinking line that gives way to the answer or the notice. Service
 * callbacks go through onMain(), which drops them if resetChat() has raised generation_ in the
 * meantime. A question is stored only together with its answer.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <algorithm>

namespace {

using ResponseCase = AICoachService::Response::Case;
using Sender = AICoachChatItem::Sender;

void trackCoach(AnalyticsAICoachEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::aicoach(std::move(event)));
}

// Works on a copy, so itemsSubject keeps its value until the caller accepts the result.
std::vector<AICoachChatItem> withoutThinking(std::vector<AICoachChatItem> items) {
    std::erase_if(items, [](const AICoachChatItem& item) { return item.sender == Sender::thinking; });
    return items;
}

// Lets through only http and https addresses with a host. The scheme is lowercased first, so
// "HTTPS" passes, while "mailto" or a text without a scheme gives nullopt.
std::optional<Foundation::URL> webAddress(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto url = Foundation::URL::make(*text);
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return std::nullopt;
    const auto scheme = Foundation::lowercased(*url->scheme());
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return url;
}

} // namespace

std::shared_ptr<AICoachViewModel>
AICoachViewModel::make(MediaSourceSettings mediaSourceSettings,
                       std::shared_ptr<AICoachService> aiCoachService,
                       std::shared_ptr<ConnectionService> connectionService) {
    auto model = Foundation::makeShared<AICoachViewModel>(Passkey{}, std::move(mediaSourceSettings),
                                                          std::move(aiCoachService),
                                                          std::move(connectionService));
    // bindHistory() uses weak_from_this(), which is still empty inside the constructor, so it is
    // called once the shared_ptr exists.
    model->bindHistory();
    return model;
}

AICoachViewModel::AICoachViewModel(Passkey, MediaSourceSettings mediaSourceSettings,
                                   std::shared_ptr<AICoachService> aiCoachService,
                                   std::shared_ptr<ConnectionService> connectionService)
    : mediaSourceSettings(std::move(mediaSourceSettings)),
      aiCoachService(std::move(aiCoachService)), connectionService(std::move(connectionService)) {}

// Runs `work` at once on the main thread and queues it otherwise. The generation is compared when
// the work runs, not when it is queued: a reply to a question sent at generation 3 is dropped if a
// reset has made it 4 by then.
void AICoachViewModel::onMain(std::uint64_t generation,
                              std::function<void(AICoachViewModel&)> work) {
    const auto run = [weak = weak_from_this(), generation, work = std::move(work)] {
        const auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        work(*self);
    };
    if (Foundation::isMainThread()) {
        run();
        return;
    }
    Foundation::DispatchQueue::main().async(run);
}

void AICoachViewModel::bindHistory() {
    // The stored chat only seeds the screen. Later emissions are ignored, so they cannot overwrite
    // lines that exist only on screen, such as the thinking line.
    aiCoachService->_observeItems.asObservable()
        .take(1)
        .subscribe([weak = weak_from_this(),
                    generation = generation_](const std::vector<AICoachChatItem>& items) {
            const auto self = weak.lock();
            if (!self) return;
            self->onMain(generation,
                         [items](AICoachViewModel& model) { model.itemsSubject.accept(items); });
        })
        .disposed(disposeBag);
}

void AICoachViewModel::sendQuestion(const std::string& question) {
    const auto status = connectionService ? connectionService->_status() : std::nullopt;
    // A missing service or an unknown status counts as offline. The question is then not added to
    // the chat; it travels with the event so that the alert can send it again.
    if (!status || *status == ConnectionStatus::offline) {
        offlineSubject.onNext(question);
        return;
    }
    sentRequestSubject.onNext(true);
    const auto now = Foundation::Date::now();
    const AICoachChatItem userItem{now, Sender::user, question};
    // Removing an earlier thinking line first leaves at most one, at the end of the chat.
    auto items = withoutThinking(itemsSubject.value());
    items.push_back(userItem);
    items.push_back({now, Sender::thinking, ""});
    itemsSubject.accept(items);
    // userItem goes along with the request so that the question is stored with the time it was
    // asked, not the time of the answer.
    aiCoachService->send(question)
        .subscribe([weak = weak_from_this(), generation = generation_,
                    userItem](const AICoachService::Response& response) {
            const auto self = weak.lock();
            if (!self) return;
            self->onMain(generation, [response, userItem](AICoachViewModel& model) {
                model.handle(response, userItem);
            });
        })
        .disposed(disposeBag);
}

void AICoachViewModel::handle(const AICoachService::Response& response,
                              const AICoachChatItem& userItem) {
    sentRequestSubject.onNext(false);
    if (response.kind() == ResponseCase::item) {
        const auto& reply = *response.reply();
        trackCoach(AnalyticsAICoachEvent::answerReceived(reply.data.tokenInfo.total,
                                                    reply.data.tokenInfo.cost));
        if (reply.data.choices.empty()) return;
        // The question is stored before the answer, which keeps the two in the order they were
        // spoken.
        aiCoachService->storeChatItem(userItem);
        const AICoachChatItem botItem{Foundation::Date::now(), Sender::bot,
                                      reply.data.choices.front().message.content};
        auto items = withoutThinking(itemsSubject.value());
        items.push_back(botItem);
        itemsSubject.accept(items);
        aiCoachService->storeChatItem(botItem);
        return;
    }
    // The general trouble text is the default. Limit and missing-data responses replace it; the
    // others differ only in the event they track.
    std::pair<std::string, std::string> notice{AICoachTexts::troubleTitle,
                                               AICoachTexts::troubleMessage};
    switch (response.kind()) {
    case ResponseCase::limitError:
        notice = {AICoachTexts::limitTitle, AICoachTexts::limitMessage};
        trackCoach(AnalyticsAICoachEvent::limitReached(AICoachTexts::limitType));
        break;
    case ResponseCase::missingDataError:
        notice = {AICoachTexts::pendingTitle, AICoachTexts::pendingMessage};
        trackCoach(AnalyticsAICoachEvent::chatErrorPending());
        break;
    case ResponseCase::internalError:
        trackCoach(AnalyticsAICoachEvent::chatErrorInternal());
        break;
    default:
        trackCoach(AnalyticsAICoachEvent::chatError());
        break;
    }
    errorSubject.onNext(notice);
    // The question stays where the user asked it, with the notice under it in the coach's
    // place; neither is stored, so the next launch shows the chat as it was.
    auto items = withoutThinking(itemsSubject.value());
    items.push_back({Foundation::Date::now(), Sender::bot, notice.second});
    itemsSubject.accept(items);
}

void AICoachViewModel::resetChat() {
    // Raising the generation voids work already queued on the main queue, which cancelling a
    // subscription would not reach. The new bag then ends the subscriptions still waiting for a
    // response.
    ++generation_;
    disposeBag = Rx::DisposeBag();
    // The cancelled request can no longer report its end, so the input is released here.
    sentRequestSubject.onNext(false);
    itemsSubject.accept({});
    aiCoachService->deleteAllItems();
    trackCoach(AnalyticsAICoachEvent::resetTapped());
}

std::optional<Foundation::URL> AICoachViewModel::termsURL() const {
    // The coach's own terms come first; the general terms serve when those are absent or not a web
    // address. If neither qualifies the result is nullopt.
    if (auto url = webAddress(mediaSourceSettings._aiCoachTermsURL)) return url;
    return webAddress(mediaSourceSettings._termsURL);
}
