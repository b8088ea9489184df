/*
 * Connects the share view to its model and carries out the three share targets. bind() fills the
 * sheet from the model and passes the view's taps on to the model; the share methods are called
 * back from outside once the model has emitted. Each of them starts with trackedCard() and stops
 * there when no sheet exists. The image and the tracked card name come from the same call, so they
 * describe the same card.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewController.hpp"

#include "Foundation/Console.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/SocialShare.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <exception>
#include <optional>
#include <utility>

namespace {

using Card = std::pair<std::shared_ptr<UIImage>, ShareView::InfoView::CardCollectionCellType>;
using MakeEvent = AnalyticsShareEvent (*)(std::string card);

// The common first steps of a share: the centred card's picture, tracked under the target's event
// before anything is tried. None without a sheet.
std::optional<Card> trackedCard(ShareView& view, MakeEvent event) {
    if (!view.infoView) return std::nullopt;
    auto card = view.infoView->currentCardImage();
    // Tracking at this point counts taps on a target, whether or not the share then succeeds or is
    // cancelled.
    AnalyticsService::shared()->track(
        AnalyticsEvent::share(event(ShareView::InfoView::cardName(card.second))));
    return card;
}

// An exception_ptr can't be inspected directly, so it is rethrown to reach what(). A null pointer
// and an exception not derived from std::exception both end at the fallback text.
std::string describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
    }
    return "unknown error";
}

} // namespace

void ShareViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    // This creates infoView, which the share methods need; until then trackedCard() returns
    // nothing and they do nothing.
    view->configure(model->healthVariability, model->heartScores, model->interpretation,
                    model->isFromResultCard, settings.instagramAccount, settings.instagramPage);
    view->closeButtonTapped.asObservable().bind(model->closeButtonTapped).disposed(disposeBag);
    view->instagramButtonTapped.asObservable()
        .bind(model->instagramButtonTapped)
        .disposed(disposeBag);
    view->facebookButtonTapped.asObservable().bind(model->facebookButtonTapped).disposed(disposeBag);
    view->moreButtonTapped.asObservable().bind(model->moreButtonTapped).disposed(disposeBag);
}

void ShareViewController::shareToInstagramStories() {
    const auto card = trackedCard(*rootView(), &AnalyticsShareEvent::shareInstagramTapped);
    if (!card) return;
    // Only a missing app is reported, and just as a console line; other results of the call are
    // not looked at.
    if (SocialShare::shareSticker({.image = card->first,
                                   .sourceApplication = settings.instagramAppID}) ==
        SocialShare::StickerResult::appMissing)
        Foundation::print("Error on sharing to Instagram: can't open URL.");
}

void ShareViewController::shareToFacebook() {
    const auto card = trackedCard(*rootView(), &AnalyticsShareEvent::shareFacebookTapped);
    if (!card) return;
    SocialKits::PhotoShareContent content;
    content.photos.push_back({card->first, true});
    // The controller is passed twice: as the place the dialog is shown from and as the delegate
    // that gets the callbacks below.
    const auto self = std::static_pointer_cast<ShareViewController>(shared_from_this());
    SocialShare::showShareDialog(self, std::move(content), self);
}

void ShareViewController::shareWithActivitySheet() {
    const auto card = trackedCard(*rootView(), &AnalyticsShareEvent::shareMoreTapped);
    if (!card) return;
    present(make<UIActivityViewController>(std::vector<UIActivityViewController::Item>{card->first}),
            true);
}

// A finished dialog changes nothing here, and neither does a cancelled one: the tap was tracked
// before the dialog opened.
void ShareViewController::sharerDidComplete(const std::shared_ptr<SocialKits::ShareDialog>&,
                                            const std::map<std::string, std::string>&) {}

void ShareViewController::sharerDidFail(const std::shared_ptr<SocialKits::ShareDialog>&,
                                        std::exception_ptr error) {
    Foundation::print(describe(error));
}

void ShareViewController::sharerDidCancel(const std::shared_ptr<SocialKits::ShareDialog>&) {}
