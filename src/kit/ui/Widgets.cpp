/*
 * Builds the shared buttons, panels, ribbons and labels from engine objects. Both the icon and the
 * text button go through addButton() to makeButton(), which puts the Box and Button on the object
 * itself and a Squash on a child named "Face". Pictures and words are then drawn on that face, so
 * they squash together while the touch area keeps its size. Lettering passes through addLabel(),
 * and shrinkToFit() reduces it where the room is limited.
 */
#include "kit/ui/Widgets.h"

namespace playnest {
namespace {

constexpr Vec2 kSquashed{0.94f, 0.84f};
constexpr float kSquashSeconds = 0.07f;
constexpr float kSpringSeconds = 0.5f;
constexpr float kOutlineShare = 0.11f;

constexpr float kRibbonHeight = 184;
constexpr float kRibbonTails = 230;
constexpr float kRibbonTextSize = 84;
/// Buttons and ribbons have a shaded lower lip, so what is written on them sits a little above their middle.
constexpr Vec2 kAboveLip{0, 8};

struct IconLook {
    const char* sprite;
    Color color;
};

// A new Icon needs a case here: without one it falls through to a look whose sprite name is null.
IconLook lookOf(Icon icon) {
    switch (icon) {
        case Icon::Home: return {"ui/home", palette::sky};
        case Icon::Replay: return {"ui/replay", palette::orange};
        case Icon::Next: return {"ui/next", palette::mint};
        case Icon::Play: return {"ui/play", palette::mint};
        case Icon::Pause: return {"ui/pause", palette::orange};
        case Icon::Back: return {"ui/back", palette::orange};
        case Icon::Left: return {"ui/left", palette::orange};
        case Icon::Right: return {"ui/right", palette::orange};
        case Icon::Close: return {"ui/close", palette::berry};
        case Icon::Parents: return {"ui/parents", palette::violet};
        case Icon::Rate: return {"ui/rate", palette::sun};
        case Icon::More: return {"ui/more", palette::berry};
        case Icon::Check: return {"ui/check", palette::mint};
        case Icon::Levels: return {"ui/levels", palette::violet};
        case Icon::Help: return {"ui/help", palette::sky};
    }
    return {};
}

// Sits on the face but listens to the button, so that its tweens scale the face alone.
class Squash : public Component {
public:
    std::string clickSound = kTapSound;

    explicit Squash(Button& button) : button_(button) {
        button.onDown.subscribe(this, [this](Vec2) { press(); });
        button.onUp.subscribe(this, [this](Vec2) { springBack(); });
    }

    /// A button is often hidden by its own click, and must not come back squashed.
    void deactivated() override {
        // The tweens go first, or one still running could overwrite the scale set next.
        killTweens(this);
        setScale(1);
    }

private:
    void press() {
        // A disabled button neither sounds nor squashes. springBack() has no such check, so a
        // button disabled during a press still returns to full size.
        if (!button_->interactable) return;
        playSound(clickSound);
        // A quick second press can arrive during the half-second spring, and the two tweens would
        // fight over the scale.
        killTweens(this);
        tween().scale(kSquashed, kSquashSeconds).unscaled();
    }

    void springBack() {
        killTweens(this);
        tween().scale(1, kSpringSeconds).ease(Ease::OutElastic).unscaled();
    }

    Ref<Button> button_;
};

}  // namespace

Button& addButton(NodeArg parent, std::string name, Vec2 size, Vec2 at) {
    return makeButton(parent->addChild(std::move(name), at), size);
}

Button& makeButton(Object& object, Vec2 size) {
    object.add<Box>(size);
    Button& button = object.add<Button>();
    object.addChild("Face").add<Squash>(button);
    return button;
}

Object& faceOf(const Button& button) {
    // Found by name, so this must match the name given in makeButton().
    return *Ref<Object>(button.find("Face"));
}

void setClickSound(const Button& button, std::string sound) {
    // Works only on a button from makeButton() or the functions built on it, since the sound is
    // kept in the face's Squash.
    faceOf(button).get<Squash>()->clickSound = std::move(sound);
}

Button& addIconButton(NodeArg parent, std::string name, Icon icon, const IconButtonOptions& options) {
    Button& button = addButton(parent, std::move(name), Vec2(options.size));
    // addButton() left the button at its default place; the anchor and offset position it here.
    anchor(button, options.anchor, options.at);
    const IconLook look = lookOf(icon);
    Sprite& base = faceOf(button).addSprite("ui/button").setSkin(options.color.value_or(look.color));
    // The picture is scaled rather than resized: a size of 240 gives 240 / 160 = 1.5.
    base.setScale(options.size / kButtonSize);
    base.addSprite(look.sprite);
    setClickSound(button, options.clickSound);
    return button;
}

Button& addTextButton(NodeArg parent, std::string name, std::string text, Vec2 at, Color color, Vec2 size) {
    Button& button = addButton(parent, std::move(name), size, at);
    faceOf(button).addSprite("ui/wide-button").setSkin(color).setSize(size);
    // The lettering follows the height and the room for it follows both sides. At 480 by 176 the
    // size starts at 73.92, and the text may be 480 - 88 = 392 wide.
    shrinkToFit(addLabel(faceOf(button), "Label", std::move(text), kAboveLip, size.y * 0.42f), size.x - size.y / 2);
    return button;
}

Object& addPanel(NodeArg parent, std::string name, Vec2 size, Vec2 at) {
    Object& panel = parent->addChild(std::move(name), at);
    panel.add<Box>(size);
    // The picture and the Box take the same size, so things anchored in the Box line up with the
    // board.
    panel.add<Sprite>("ui/panel").setSize(size);
    return panel;
}

Text& addRibbon(NodeArg parent, std::string text, Vec2 at, float width, Color color) {
    Object& ribbon = parent->addChild("Ribbon", at);
    ribbon.add<Sprite>("ui/ribbon").setSkin(color).setSize({width, kRibbonHeight});
    Text& title = addLabel(ribbon, "Title", std::move(text), kAboveLip, kRibbonTextSize);
    // The tails take 230 of the width, which leaves the title 570 on a ribbon of 800.
    shrinkToFit(title, width - kRibbonTails);
    return title;
}

TextStyle houseLettering(float size, Color color) {
    // The match is exact, so a colour merely close to ink still gets an outline.
    return {.size = size, .color = color, .outline = color == palette::ink ? 0 : kOutlineShare};
}

Text& addLabel(NodeArg parent, std::string name, std::string text, Vec2 at, float size, Color color) {
    return parent->addChild(std::move(name), at).add<Text>(std::move(text), houseLettering(size, color));
}

// Scales the size by the ratio of allowed to measured width: text 784 wide in a space of 392 gets
// half its size. It never enlarges, and it measures the text once, so a longer text set later
// needs another call.
void shrinkToFit(Text& label, float width) {
    const float natural = label.localBounds().size().x;
    if (natural > width) label.style.size *= width / natural;
}

}  // namespace playnest
