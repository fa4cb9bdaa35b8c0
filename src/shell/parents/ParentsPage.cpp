/*
 * Carries out the actions of the parents' page. The links open addresses taken from the platform
 * configuration, and the policy's own active flag is the sole record of whether it is open. Both
 * ways back, button and key, close an open policy first and load the main menu only when there was
 * none to close.
 */
#include "shell/parents/ParentsPage.h"

#include "platform/Platform.h"
#include "shell/catalog/Catalog.h"
#include "shell/parents/Dialogs.h"

namespace playnest {
namespace {

constexpr auto kSocialAppPackage = "com.facebook.katana";

}  // namespace

void ParentsPageManager::created() {
    if (isAmazonVariant()) viewOtherAppsImg->setSprite(viewOtherAppsAmazon);
}

bool ParentsPageManager::checkPackageAppIsPresent(std::string_view package) {
    return std::ranges::count(platform::installedPackages(), package) > 0;
}

void ParentsPageManager::LikeOnFacebook() {
    const platform::Config& config = platform::config();
    platform::openUrl(checkPackageAppIsPresent(kSocialAppPackage) ? config.socialAppLink : config.socialWebLink);
}

void ParentsPageManager::SendMail() {
    platform::openUrl(fmt::format("mailto:{}?subject=Hi!&body=", platform::config().supportAddress));
}

void ParentsPageManager::RateApp() {
    openStorePage();
}

void ParentsPageManager::ViewOtherApps() {
    platform::openUrl(platform::config().publisherLink);
}

void ParentsPageManager::TogglePrivacyPolicy() {
    privacyPolicyScrollView->setActive(!privacyPolicyScrollView->activeSelf());
}

bool ParentsPageManager::closePrivacyPolicy() {
    const bool wasOpen = privacyPolicyScrollView->activeSelf();
    privacyPolicyScrollView->setActive(false);
    return wasOpen;
}

void ParentsPageManager::BackButtonClicked() {
    if (closePrivacyPolicy()) return;
    platform::settings().setInt("BackToMenu", 1);
    scenes::load(kMainMenuScene);
}

void ParentsPageManager::update() {
    // The key is tested first because closePrivacyPolicy() hides the policy as it answers; with
    // the two swapped, an open policy would close on the next frame.
    if (input::backPressed() && !closePrivacyPolicy()) scenes::load(kMainMenuScene);
}

}  // namespace playnest
