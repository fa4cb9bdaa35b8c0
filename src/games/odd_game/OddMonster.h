#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace playnest::odd_game {

/// A monster of a stage. All of a stage show one picture but the odd one, which shows the other variant of it. A tap
/// on the odd one cheers it; a tap on any other shakes it, and counts as wrong.
class OddMonster : public Component {
public:
    /// The picture, which tilts and swells on its own.
    Ref<Sprite> monsterImg;
    Ref<AudioSource> audioSource;
    Ref<Collider> collider;
    /// Carries the picture up out of the burrow and back down into it, and turns it. The monster's own object stays
    /// upright, so that the cut at the front of the burrow stays level.
    Ref<Object> rise;
    /// How large the pictures are drawn, and how far above the burrow's mouth the picture's middle stands.
    float artScale = 1;
    float pictureLift = 0;
    /// How far below the mouth the cut at the front of the burrow begins: nothing of the monster shows lower.
    float mouthDip = 0;

    /// Takes a tap. False while it shakes, once it is found, and once the stage is over.
    bool canClick = true;
    bool isOdd = false;
    /// Cleared when it is found or leaves.
    bool isActive = true;

    /// Raised the moment the odd one is tapped.
    Event<> OnFound;
    /// Raised once the found one has cheered.
    Event<> OnRightSelected;
    Event<> OnWrongSelected;

    /// The middle of the picture when it stands upright: where a finger aims.
    Vec2 middle() const { return position() + Vec2(0, pictureLift); }
    /// Level with the burrow's mouth, just past the edge of the picture on the side `side` (-1 or 1): where a finger
    /// points at the monster from beside it, clear of its middle, where what tells it apart lies.
    Vec2 besideMouth(float side) const;
    /// Under the cut at the front of the burrow, `reach` lower still: a finger there points up at the monster from the
    /// mound, and a hand that reaches no higher covers nothing of it.
    Vec2 belowCut(float reach) const { return position() - Vec2(0, mouthDip + reach); }

    void SetSprite(const std::string& sprite);
    void SetOdd(const std::string& sprite);
    /// Turns upright and grows in after `delay`, with its picture tilted by `rot` degrees, popping up out of its
    /// burrow.
    void ShowMonster(float delay, float rot);
    /// Drops, turns and shrinks away, down into its burrow.
    void HideMonster();
    /// The stage is over: taps are no longer heard.
    void stopTaps() {
        tapsOver_ = true;
        canClick = false;
    }

    void start() override;
    void released() override;

private:
    void RightMonster();
    void ShakeMonster();
    /// A little cloud of earth from the burrow's mouth.
    void puff() const;

    bool tapsOver_ = false;
};

/// What the game's pictures lack, in words for the log: both variants of every monster, and enough monsters for a
/// game. Empty if nothing does.
std::vector<std::string> problemsWith(const std::vector<std::string>& allSprites,
                                      const std::vector<std::string>& oddSprites, int needed);

}  // namespace playnest::odd_game
