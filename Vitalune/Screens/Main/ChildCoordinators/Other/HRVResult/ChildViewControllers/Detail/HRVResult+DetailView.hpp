#pragma once
// The root view of a parameter's detail page: white, with the fixed header along its top; the
// screen puts the content page below the header. The header and the three kinds of content page
// are nested types, each in a file of its own. Made with make<DetailView>(frame); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

namespace HRVResult {

class DetailView : public AppView {
public:
    class HeaderView;
    class ContentView;
    class SummaryView;
    class StatisticalView;
    class RegularView;

    explicit DetailView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "DetailView"; }

    const std::shared_ptr<HeaderView> headerView;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
