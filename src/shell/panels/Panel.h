#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace playnest {

/// A child who is still tapping at the game must not hit a button that cannot be seen yet.
inline constexpr float kPressableOpacity = 0.25f;

/// What the end panels and the pause panel share: a backdrop that darkens the screen and swallows presses, content
/// that slides in, and buttons that report a word. All of it runs on unscaled time.
///
/// Activate the panel's object, subscribe, then call its show method.
class UIPanel : public Component {
public:
    /// "Home", "Replay", "Next" or "Play".
    Event<const std::string&> onButtonSelected;
    /// A while after the content has arrived, its idle motion has come to rest: nothing on the panel moves until it
    /// opens again.
    Event<> onSettled;

    Ref<Object> PanelHolder;
    Ref<Text> BanerTitle;
    /// The content fades in where it stands instead of sliding up.
    bool dontMove = false;

    /// Makes a button report a word. It takes no press until the content can be seen.
    void connect(Button& button, std::string word);

protected:
    /// Brings the panel in from nothing.
    void appear();
    /// The content has reached its place.
    virtual void arrived() {}

private:
    void revealContent();
    Sequence settleLater();
    void wakeIdleMotion();
    void setContentOpacity(float opacity);

    std::vector<Ref<Button>> buttons_;
};

/// The backdrop's darkening. It is drawn in pieces around the opaque middle of the board in front of it, so that once
/// the board is drawn wholly opaque and in its place the renderer leaves out the piece that it hides; the picture is
/// the one that a single Fill draws.
class Veil : public Fill {
public:
    using Fill::Fill;
    /// The board's frame, if there is one.
    Ref<Sprite> cover;

    void draw(Painter& painter) const override;

private:
    /// What the cover's opaque middle hides, in this object's space, or nothing.
    std::optional<Rect> hidden() const;
};

/// Adds an inactive object that covers the screen with a Veil, clear at first, and swallows presses.
Object& addBackdrop(Object& canvas, std::string name);

}  // namespace playnest
