#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"

#include <algorithm>
#include <cmath>

// The pager's rules, apart from the sheet's views: the card kinds' names, their order and which
// page and card an offset shows.

using Info = ShareView::InfoView;

std::string Info::cardName(CardCollectionCellType type) {
    switch (type) {
    case CardCollectionCellType::heartScore: return "heart_age";
    case CardCollectionCellType::healthScore: return "summary";
    case CardCollectionCellType::stress: return "circles";
    }
    return "heart_age";
}

std::vector<Info::CardCollectionCellType> Info::cardOrder(bool hasHeartScores,
                                                          bool isFromResultCard) {
    using Type = CardCollectionCellType;
    if (!hasHeartScores) return {Type::healthScore, Type::stress};
    if (isFromResultCard) return {Type::healthScore, Type::stress, Type::heartScore};
    return {Type::heartScore, Type::healthScore, Type::stress};
}

int Info::currentPage(CGFloat x, CGFloat w, CGFloat W) {
    if (!(W > 0)) return 0;
    // An offset that is not a number counts as the left end.
    const double page = std::round(std::min(w, x > 0 ? x : 0) / W);
    return std::isfinite(page) ? static_cast<int>(page) : 0;
}

int Info::centredIndex(CGFloat x, CGFloat W) {
    if (!(W > 0)) return 0;
    const double index = std::trunc((x + W * 0.5) / W);
    return std::isfinite(index) ? static_cast<int>(index) : 0;
}
