#pragma once

#include "engine/Engine.h"
#include "kit/play/Draggable.h"

namespace playnest::colorballs {

/// Of a ball in play, in world units.
inline constexpr float kBallRadius = 0.5f;
/// From one slot of a tube to the next: a ball and a little air.
inline constexpr float kSlotPitch = 2 * kBallRadius + 0.075f;

/// One place for a ball in a tube.
class ColorBallsSpot : public Component {};

/// A tube, whose balls stand one on another.
class ColorballsTube : public Component {
public:
    /// Its slots, bottom first.
    std::vector<Ref<ColorBallsSpot>> tubePositions;
    int currentNumChildren = 0;
    int maxNumChildren = 0;
    /// 0 to 2, from the left.
    int tubeIndex = 0;

    void created() override { maxNumChildren = static_cast<int>(tubePositions.size()); }

    bool TubeIsFull() const;
    /// Takes the lowest free slot; null if there is none.
    ColorBallsSpot* AddBall();
    /// Frees the top slot, if a ball is in it.
    void RemoveBall();
    /// The height of a slot's middle in the world, also of one above the top, for a tube at its full size.
    float slotY(int slot) const;
};

/// A ball in play, which a finger moves from the top of one tube to another.
class ColorballsBall : public Draggable {
public:
    static constexpr int kInTubeOrder = 0;
    /// Over the glass and everything else while it is out of a tube.
    static constexpr int kHeldOrder = 1000;

    Ref<Sprite> graphic;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    int tubeNo = 0;
    int posNo = 0;
    /// The tube whose mouth it is in, while it is held.
    Ref<ColorballsTube> tube;
    bool inTube = false;
    /// Over another tube that has room.
    bool collided = false;
    Ref<ColorballsTube> collidedObj;
    /// The lowest that it may go in the tube that it is in.
    float inTubeY = 0;
    /// Raised with the tube that it came from, once it is in another.
    Event<int> OnBallInPlace;

    void setColor(const std::string& name);
    /// Lets the ball be picked up, or not. While it flies, the flight ends first.
    void setPickable(bool pickable);
    bool pickable() const { return pickable_; }
    /// Drops a held ball where it came from; a pause does that.
    void cancelDrag();

    void update() override;
    void triggerBegan(Collider& other) override { tryEnter(other); }
    /// A ball that was taken out sideways may go back into the tube that it still touches.
    void triggerStays(Collider& other) override { tryEnter(other); }
    void triggerEnded(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override;
    Sequence waitForContact();
    void moveInto(ColorballsTube& target);
    void goHome();
    void leaveTube();
    /// Over another tube that has room, or back over its own.
    void tryEnter(Collider& other);
    bool withinReach(const ColorballsTube& column) const;
    /// Keeps the ball in its tube's column and on the screen.
    void keepInBounds();

    /// Where the finger would take it.
    Vec2 wanted_{0};
    bool pickable_ = false;
    /// Released, and waiting a moment for a contact that comes late.
    bool settling_ = false;
    bool changedTube_ = false;
};

}  // namespace playnest::colorballs
