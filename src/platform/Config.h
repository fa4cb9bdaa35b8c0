#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playnest::platform {

enum class Store { Google, Amazon };

/// What the ad networks know this app by. A network serves nothing for an identifier that is empty or 0.
struct AdIdentifiers {
    std::string interstitialUnit;
    std::string bannerUnit;
    int childSafeInterstitial = 0;
    int childSafeVideo = 0;
    std::string videoGame;
};

/// One of the maker's other apps.
struct OtherApp {
    std::string key;  ///< The name of its card picture.
    std::string title;
    std::string package;
};

/// The salt and password with which stored switches are scrambled. Changing them makes the switches already stored
/// read as missing.
struct SwitchScramble {
    std::string salt;
    std::string password;
};

/// The identifiers and addresses of `assets/shell/services.json`, as they hold for one store.
struct Config {
    Store store = Store::Google;
    AdIdentifiers ads;

    std::string package;          ///< This app's package name.
    std::string storeLinkPrefix;  ///< Followed by a package name, it leads to that app's page in the store.
    std::string publisherLink;    ///< The store's list of the maker's apps.
    std::string socialAppLink;    ///< The maker's page, in the social network's app.
    std::string socialWebLink;    ///< The same page on the web.
    std::string supportAddress;   ///< A mail address.
    std::vector<OtherApp> moreApps;
    SwitchScramble switchScramble;

    std::string storeLink(const std::string& appPackage) const { return storeLinkPrefix + appPackage; }
};

/// Reads the file's "common" section, overlaid with the store's own. A faulty file is logged and configures nothing.
Config readConfig(const std::filesystem::path& file, Store store);

/// The configuration that start() read.
Config& config();

}  // namespace playnest::platform
