#include "platform/Device.h"

#include <SDL_misc.h>

#include <cctype>

#include "platform/Internal.h"

namespace playnest::platform {
namespace {

LinkOpener replacementOpener;

/// The system's opener would take a text without a scheme for a file to open, or for one of its own options.
bool hasScheme(const std::string& url) {
    return std::isalpha(static_cast<unsigned char>(url[0])) && url.find(':') < url.find('/');
}

bool tryToOpen(const std::string& url) {
    if (!hasScheme(url)) return false;
    return replacementOpener ? replacementOpener(url) : SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

void setLinkOpener(LinkOpener opener) {
    replacementOpener = std::move(opener);
}

void openUrl(const std::string& url) {
    if (!tryToOpen(url)) logWarning("Cannot open the link " + url);
}

std::vector<std::string> installedPackages() {
    return {};
}

void InAppReview::requestFlow(Answer answer) const {
    answerLater(std::bind_front(std::move(answer), hasStore));
}

void InAppReview::launchFlow(Answer answer) const {
    answerLater(std::bind_front(std::move(answer), hasStore));
}

InAppReview& inAppReview() {
    static InAppReview instance;
    return instance;
}

}  // namespace playnest::platform
