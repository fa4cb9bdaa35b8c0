#pragma once

#include "engine/Engine.h"
#include "kit/Palette.h"
#include "kit/ui/HintHand.h"

/// The house's buttons, panels and lettering. They belong below a Canvas, where a unit is a pixel.
namespace playnest {

enum class Icon { Home, Replay, Next, Play, Pause, Back, Left, Right, Close, Parents, Rate, More, Check, Levels, Help };

/// The least size of anything that a child must hit.
inline constexpr float kButtonSize = 160;
/// What a press of a button plays, unless it is given another sound or none.
inline constexpr const char* kTapSound = "sfx/tap";

struct IconButtonOptions {
    /// From the anchor.
    Vec2 at{0};
    /// A place in the parent's Box.
    Vec2 anchor = anchors::Centre;
    /// Each icon has its usual colour.
    std::optional<Color> color = {};
    float size = kButtonSize;
    /// Empty for a button whose click already makes a sound of its own.
    std::string clickSound = kTapSound;
};

/// A button with a Box and an empty child "Face" to draw on. The face squashes under a finger, also at time scale 0,
/// so the button's own scale is free for tweens. A press plays "sfx/tap".
Button& addButton(NodeArg parent, std::string name, Vec2 size, Vec2 at = {0, 0});
/// Makes a press of such a button play another sound, or none if it is empty: a hop button whose hop is heard
/// anyway would otherwise sound twice.
void setClickSound(const Button& button, std::string sound);
/// The same for an object that exists already, such as the copy of a template.
Button& makeButton(Object& object, Vec2 size);
/// The child of such a button that holds its pictures.
Object& faceOf(const Button& button);

Button& addIconButton(NodeArg parent, std::string name, Icon icon, const IconButtonOptions& options = {});
/// A wide button with a word on it.
Button& addTextButton(NodeArg parent, std::string name, std::string text, Vec2 at = {0, 0}, Color color = palette::mint,
                      Vec2 size = {480, 176});

/// A framed cream board with a Box, at least 240 by 256.
Object& addPanel(NodeArg parent, std::string name, Vec2 size, Vec2 at = {0, 0});
/// A title on a ribbon, made smaller if it would not fit. The ribbon is the parent of the returned text.
Text& addRibbon(NodeArg parent, std::string text, Vec2 at = {0, 0}, float width = 800, Color color = palette::berry);

/// The house lettering: outlined in plum, unless it is plum itself. It also serves in the world, sized in units.
TextStyle houseLettering(float size, Color color = kWhite);
Text& addLabel(NodeArg parent, std::string name, std::string text, Vec2 at = {0, 0}, float size = 72,
               Color color = kWhite);
/// Makes the lettering smaller if its present text is wider than that.
void shrinkToFit(Text& label, float width);

}  // namespace playnest
