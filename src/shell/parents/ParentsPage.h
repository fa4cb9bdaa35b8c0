#pragma once

#include "engine/Engine.h"

namespace playnest {

inline constexpr auto kParentsScene = "ParentsPage";

/// The links to the maker, and the privacy policy.
class ParentsPageManager : public Component {
public:
    Ref<Sprite> viewOtherAppsImg;
    std::string viewOtherAppsAmazon;
    /// Hidden at first.
    Ref<Object> privacyPolicyScrollView;

    void LikeOnFacebook();
    void SendMail();
    void RateApp();
    void ViewOtherApps();
    void TogglePrivacyPolicy();
    void BackButtonClicked();
    static bool checkPackageAppIsPresent(std::string_view package);

    void created() override;
    void update() override;

private:
    /// False if it was not open.
    bool closePrivacyPolicy();
};

void buildParentsPage(Object& root);

/// Adds what the grown-ups' pages share at the top of a canvas: a title, and the back button, which is returned.
Button& addPageHeader(Object& canvas, std::string title);

}  // namespace playnest
