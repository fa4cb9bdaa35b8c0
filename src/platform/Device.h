#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace playnest::platform {

/// Opens a link and says whether it could.
using LinkOpener = std::function<bool(const std::string& url)>;

/// Hands a link to the system's opener, never through a shell. One that cannot be opened is only logged.
void openUrl(const std::string& url);

/// The package names of the apps on this device: none where there is no store.
std::vector<std::string> installedPackages();

/// The store's own prompt for a review, shown inside the app.
struct InAppReview {
    /// Told, in the next poll(), whether the step succeeded.
    using Answer = std::function<void(bool succeeded)>;

    /// Asks the store for a review flow.
    void requestFlow(Answer answer) const;
    /// Shows the flow that was granted.
    void launchFlow(Answer answer) const;

    /// Without a store, as on a desktop, both steps fail.
    bool hasStore = false;
};

InAppReview& inAppReview();

}  // namespace playnest::platform
