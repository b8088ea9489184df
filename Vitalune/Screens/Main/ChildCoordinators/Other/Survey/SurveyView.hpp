#pragma once
// The survey page's root view: the web view under a white header that holds the title
// "dashboard_survey_name" and the close button. The web view has no navigation delegate: the
// page never learns whether the form was sent. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class UIButton;
class UILabel;
class WKWebView;

class SurveyView : public AppView {
public:
    SurveyView();
    explicit SurveyView(const CGRect& frame);

    const std::shared_ptr<UIView> headerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIButton> closeButton;
    const std::shared_ptr<WKWebView> webView;

protected:
    void setup() override;
};
