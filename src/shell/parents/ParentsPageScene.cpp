/*
 * Lays out the parents' page: scenery, a dinosaur family, the board of links, the hidden privacy
 * policy and the header. The heights left over by the header and the board decide where the board
 * hangs and how large the family is. The policy text is read from an asset and stacked into
 * paragraphs, whose total height goes to the scroll view, and ScrollThumb derives its position
 * from that height.
 */
#include <sstream>

#include "kit/cast/Dino.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/parents/Dialogs.h"
#include "shell/parents/ParentsPage.h"

namespace playnest {
namespace {

constexpr float kHeaderY = -125;
constexpr float kHeaderHeight = 240;
constexpr Vec2 kBoardSize{940, 1170};
constexpr Vec2 kLinkSize{780, 164};
constexpr float kLinkPitch = 170;
constexpr float kPolicyWidth = 820;
constexpr Color kHeadingColor = Color::hex(0x7a55d6);

/// Slides down beside a scroll view, to show that there is more to read.
class ScrollThumb : public Component {
public:
    static constexpr Vec2 kSize{12, 160};

    explicit ScrollThumb(ScrollView& view) : view_(view) {}

    void lateUpdate() override {
        const Vec2 window = view_->get<Box>()->size;
        const float hidden = view_->contentHeight - window.y;
        // How far the text has been read, from 0 to 1. With a window 1000 high and 3000 of text,
        // 2000 is hidden: content at y 500 gives 0 and puts the thumb at 420, content at 2500
        // gives 1 and puts it at -420. Text that fits would divide by zero or less, so it counts
        // as 0 and the thumb turns transparent.
        const float read = hidden > 0 ? (view_->content->localPosition().y - window.y / 2) / hidden : 0;
        setLocalPosition({window.x / 2 - kSize.x, (0.5f - read) * (window.y - kSize.y)}).setOpacity(hidden > 0 ? 1 : 0);
    }

private:
    Ref<ScrollView> view_;
};

/// The board's rows, from the top down.
class LinkList {
public:
    LinkList(Object& board, ParentsPageManager& page) : board_(board), page_(page) {}

    /// Returns the row's icon.
    Sprite& add(std::string name, std::string text, const char* icon, Color color,
                void (ParentsPageManager::*action)()) {
        Button& button = addTextButton(board_, std::move(name), std::move(text), {0, y_}, color, kLinkSize);
        button.onClick.subscribe(&page_, action);
        Text& label = *button.getAll<Text>().front();
        label.style.align = Align::Left;
        // Moves the left-aligned text to start at -190, which leaves room for the icon at -285.
        label.setLocalPosition({-190, label.localPosition().y});
        y_ -= kLinkPitch;
        return faceOf(button).addSprite(icon, {-285, 6});
    }

private:
    Object& board_;
    ParentsPageManager& page_;
    // Centre of the next row. Five rows stand at 235, 65, -105, -275 and -445; being 164 high on a
    // pitch of 170, they leave gaps of 6.
    float y_ = 235;
};

void addLinks(Object& board, ParentsPageManager& page) {
    using Page = ParentsPageManager;
    LinkList links(board, page);
    links.add("SocialButton", "Follow us", "parents/follow", palette::sky, &Page::LikeOnFacebook);
    links.add("MailButton", "Write to us", "parents/mail", palette::mint, &Page::SendMail);
    links.add("RateAppButton", "Rate Playnest", "ui/star", palette::orange, &Page::RateApp).setScale(0.6f);
    // ParentsPageManager::created() swaps this icon for viewOtherAppsAmazon on the Amazon variant,
    // so the page needs both.
    page.viewOtherAppsImg =
        links.add("OtherAppsButton", "Our other apps", "parents/apps", palette::berry, &Page::ViewOtherApps);
    page.viewOtherAppsAmazon = "parents/shop";
    links.add("PrivacyButton", "Privacy", "parents/shield", palette::violet, &Page::TogglePrivacyPolicy);
}

/// A grown-up and its hatchling below the board, on a screen with room for them.
void addFamily(Object& canvas, float room) {
    constexpr float kRoomAtFullSize = 720;
    // A room of 360 gives half size, and from 684 up the scale stays at 0.95. Below 216 the scale
    // would fall under 0.3 and the family is left out.
    const float scale = std::min(room / kRoomAtFullSize, 0.95f);
    if (scale < 0.3f) return;
    Object& family = anchor(canvas.addChild("Family"), anchors::Bottom, {0, 60 * scale}).setScale(scale);
    addDino(family, {.species = Species::LongNeck, .at = {-190, 0}, .name = "Parent"});
    addDino(family,
            {.species = Species::Hatchling, .at = {290, 0}, .scale = 0.7f, .facingLeft = true, .name = "Child"});
}

/// Sets the policy's paragraphs one below another, and returns their height. A line with "# " in front is a heading.
float addPolicyText(Object& content) {
    // A missing file reads as empty text: no paragraph is added and the height is 0.
    std::istringstream lines(assets::readText("shell/privacy.txt").value_or(""));
    // Runs downwards from 0, so it is negative until the return. A first heading 60 high is set at
    // -24 and leaves y at -102; a paragraph of 100 after it leaves -220, and 220 is returned.
    float y = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const bool heading = line.starts_with("# ");
        if (heading) y -= 24;
        const TextStyle style{.size = heading ? 56.0f : 42.0f,
                              .color = heading ? kHeadingColor : palette::ink,
                              .align = Align::Left,
                              .wrapWidth = kPolicyWidth,
                              .fromTop = true};
        Text& text =
            content.addChild("Paragraph", {-kPolicyWidth / 2, y}).add<Text>(line.substr(heading ? 2 : 0), style);
        y -= text.localBounds().size().y + 18;
    }
    return -y;
}

Object& addPrivacyPolicy(Object& canvas) {
    Object& policy = canvas.addChild("PrivacyPolicy").setActive(false);
    addVeil(policy);
    const Vec2 size{1000, screen::height() - kHeaderHeight - 40};
    // Lowering the centre by 100 leaves the header's 240 free above the panel and 40 below it.
    Object& panel = addPanel(policy, "PolicyPanel", size, {0, 20 - kHeaderHeight / 2});
    Object& window = panel.addChild("PolicyWindow", {0, 4});
    window.add<Box>(size - Vec2(80, 130));
    window.add<Mask>();
    ScrollView& view = window.add<ScrollView>();
    view.content = window.addChild("PolicyText");
    view.contentHeight = addPolicyText(*view.content);
    // A child of the window and not of the text, so it does not scroll away with it.
    Object& thumb = window.addChild("ScrollThumb");
    thumb.add<Fill>(ScrollThumb::kSize, palette::violet);
    thumb.add<ScrollThumb>(view);
    return policy;
}

}  // namespace

Button& addPageHeader(Object& canvas, std::string title) {
    Object& header = anchor(canvas.addChild("Header"), anchors::Top, {0, kHeaderY});
    addRibbon(header, std::move(title), {70, 0}, 760, palette::violet);
    return addIconButton(header, "Back", Icon::Back, {.at = {110 - screen::kWidth / 2, 0}});
}

void buildParentsPage(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = -2.9f, .sky = Sky::Sunset, .frontOrder = 0});
    Object& canvas = addCanvas(root);
    auto& page = canvas.add<ParentsPageManager>();

    // On a screen 1920 high, 510 is left over: a tenth, 51, goes between header and board, and the
    // other 459 is the family's room below.
    const float spare = screen::height() - kHeaderHeight - kBoardSize.y;
    addFamily(canvas, spare * 0.9f);
    Object& board = addPanel(canvas, "Board", kBoardSize);
    anchor(board, anchors::Top, {0, -kHeaderHeight - spare * 0.1f - kBoardSize.y / 2});
    Text& welcome = addLabel(board, "Welcome", "Forty gentle games for ages 2 to 6.\nNo reading, account or internet.",
                             {0, 420}, 46, palette::ink);
    shrinkToFit(welcome, kLinkSize.x);
    addLinks(board, page);

    page.privacyPolicyScrollView = addPrivacyPolicy(canvas);
    // Added after the policy so that the back button lies above the policy's veil and can still
    // close it.
    addPageHeader(canvas, "For parents").onClick.subscribe(&page, &ParentsPageManager::BackButtonClicked);
}

}  // namespace playnest
