#pragma once

#include "shell/menu/Pager.h"

namespace playnest {

inline constexpr auto kMoreAppsScene = "MoreApps";
inline constexpr auto kMoreAppsAmazonScene = "MoreAppsAmazon";

/// One of the maker's other apps.
class MoreAppsItemData {
public:
    MoreAppsItemData(std::string name, std::string url, std::string title)
        : AppName(std::move(name)), AppURL(std::move(url)), title_(std::move(title)) {}

    /// The card's picture, without the "apps/" prefix.
    const std::string& getAppName() const { return AppName; }
    const std::string& getAppURL() const { return AppURL; }
    const std::string& title() const { return title_; }

private:
    std::string AppName;
    std::string AppURL;
    std::string title_;
};

/// An app's card, on an object with a TouchArea. A tap opens its link; a swipe across it does not.
class MoreAppsBannerButton : public Component {
public:
    std::string Link;
    Ref<Sprite> image;
    Ref<Text> title;

    void created() override;

private:
    void pointerUp(Vec2 position);

    Vec2 startClick{0};
};

/// Shows the maker's other apps, one to a page.
class MoreAppsPageHandler : public Component {
public:
    /// Makes a MoreAppsBannerButton.
    Template CardPrefab;
    Template PanelPrefab;
    Ref<UISliderComponent> SliderHolder;

    void goBack();

    void start() override;
    void update() override;

private:
    /// Adds a page.
    Object& GetSlide();

    std::vector<MoreAppsItemData> menuData;
    std::vector<Ref<Object>> Panels;
    bool isSqare = false;
};

/// Serves both store variants.
void buildMoreApps(Object& root);

}  // namespace playnest
