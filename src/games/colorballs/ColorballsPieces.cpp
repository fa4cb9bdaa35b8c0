/*
 * Turns a drag into a move from tube to tube. Contacts with a tube's mouth set inTube, tube and
 * the lowest height allowed, and for another tube also collidedObj, the place to drop into. On
 * release the ball takes a slot there and raises OnBallInPlace, or flies home with its tube and
 * slot unchanged. The tubes only count their balls, so the listener must free the old slot.
 */
#include "games/colorballs/ColorballsPieces.h"

#include "kit/effects/Effects.h"

namespace playnest::colorballs {
namespace {

constexpr float kLiftScale = 1.12f;
constexpr float kLiftSeconds = 0.12f;
constexpr float kIntoTubeSeconds = 0.35f;
constexpr float kHomeSeconds = 0.3f;
/// Contacts are reported a step late, so a quick drop gets this long to find the tube.
constexpr float kGraceSeconds = 0.05f;
constexpr float kPuffScale = 0.35f;
constexpr float kStarScale = 0.45f;
/// From the middle of a tube, how far the finger may stray before the ball leaves the tube.
constexpr float kColumnReach = 1;

}  // namespace

bool ColorballsTube::TubeIsFull() const {
    return currentNumChildren >= maxNumChildren;
}

ColorBallsSpot* ColorballsTube::AddBall() {
    if (TubeIsFull()) return nullptr;
    // With one ball in the tube this returns slot 1 and leaves the count at 2.
    return tubePositions[currentNumChildren++].get();
}

void ColorballsTube::RemoveBall() {
    if (currentNumChildren == 0) return;
    --currentNumChildren;
}

float ColorballsTube::slotY(int slot) const {
    return y() + slot * kSlotPitch;
}

void ColorballsBall::setColor(const std::string& name) {
    graphic->setSprite("colorballs/" + name);
}

void ColorballsBall::setPickable(bool pickable) {
    // Remembered apart from the collider, which goHome() switches off for the flight and
    // arrivedHome() sets again from this.
    pickable_ = pickable;
    collider->setEnabled(pickable);
    // Switching a collider off ends its contacts unreported.
    if (!pickable && !dragging) leaveTube();
}

void ColorballsBall::cancelDrag() {
    if (!dragging) return;
    letGo();
    goHome();
}

void ColorballsBall::pickedUp() {
    collided = false;
    collidedObj = nullptr;
    dragOffset = position() - input::pointerInWorld();
    wanted_ = position();
    audioSource->playOneShot("colorballs/pick-up");
    tween(graphic).scale(kLiftScale, kLiftSeconds).ease(Ease::OutBack);
}

void ColorballsBall::update() {
    Draggable::update();
    if (!dragging || timeScale() == 0) return;
    // Read before keepInBounds() snaps the ball to the column. Measured afterwards, the distance
    // to the tube would be 0 and the ball could not leave sideways.
    wanted_ = position();
    keepInBounds();
}

bool ColorballsBall::withinReach(const ColorballsTube& column) const {
    // With tubes 2.05 apart, the column at 0 ends at 1 and the next begins at 1.05, so no two
    // overlap.
    return std::abs(wanted_.x - column.x()) <= kColumnReach;
}

void ColorballsBall::keepInBounds() {
    Vec2 at = wanted_;
    // A finger that goes well to the side takes the ball out with it, so that a small child need not lift it first.
    if (inTube && tube && !withinReach(*tube)) {
        leaveTube();
        graphic->order = kHeldOrder;
    }
    // Inside a tube the ball moves only up and down. Over one ball in a tube at height 0, inTubeY
    // is 1.075, so a finger at 0.4 leaves it at 1.075.
    if (inTube && tube) at = {tube->x(), std::max(at.y, inTubeY)};
    const Rect view = mainCamera().view();
    at = glm::clamp(at, view.min + kBallRadius, view.max - kBallRadius);
    setPosition(at);
}

void ColorballsBall::tryEnter(Collider& other) {
    if (other.name() != "tubeCollider" || inTube || (!dragging && !settling_)) return;
    ColorballsTube* entered = other.getInParents<ColorballsTube>();
    if (!entered || entered->TubeIsFull() || (dragging && !withinReach(*entered))) return;
    inTube = true;
    tube = entered;
    graphic->order = kInTubeOrder;
    setX(entered->x());
    if (entered->tubeIndex == tubeNo) {
        // The held ball still counts in its own tube, so its slot is the count less one. collided
        // stays false here, and a drop sends it home.
        inTubeY = entered->slotY(entered->currentNumChildren - 1);
    } else {
        audioSource->playOneShot("colorballs/air-drop");
        collided = true;
        collidedObj = entered;
        inTubeY = entered->slotY(entered->currentNumChildren);
    }
}

void ColorballsBall::triggerEnded(Collider& other) {
    if (other.name() != "tubeCollider" || (!dragging && !settling_)) return;
    // While the ball is in one tube, losing touch with another changes nothing.
    if (!inTube || tube.get() == other.getInParents<ColorballsTube>()) {
        leaveTube();
        graphic->order = kHeldOrder;
    }
}

void ColorballsBall::leaveTube() {
    inTube = false;
    tube = nullptr;
    collided = false;
    collidedObj = nullptr;
}

void ColorballsBall::dropped() {
    tween(graphic).scale(1, kLiftSeconds);
    if (collided && collidedObj && !collidedObj->TubeIsFull()) return moveInto(*collidedObj);
    run(waitForContact());
}

Sequence ColorballsBall::waitForContact() {
    // Lets tryEnter() accept a contact although the drag is over.
    settling_ = true;
    co_await seconds(kGraceSeconds);
    settling_ = false;
    if (collided && collidedObj && !collidedObj->TubeIsFull()) {
        moveInto(*collidedObj);
    } else {
        goHome();
    }
}

void ColorballsBall::moveInto(ColorballsTube& target) {
    ColorBallsSpot* spot = target.AddBall();
    if (!spot) return goHome();
    spawnEffect(parent(), Effect::DustPuff, {.at = localPosition(), .scale = kPuffScale});
    audioSource->playOneShot("colorballs/drop");
    // Kept before tubeNo is overwritten, because the listener needs the old tube. The event comes
    // last, so that the listener already sees the new tube and slot.
    const int from = tubeNo;
    tubeNo = target.tubeIndex;
    posNo = target.currentNumChildren - 1;
    leaveTube();
    changedTube_ = true;
    initPosition = spot->position();
    flyHome(kIntoTubeSeconds, Ease::OutBounce);
    OnBallInPlace(from);
}

void ColorballsBall::goHome() {
    spawnEffect(parent(), Effect::DustPuff, {.at = localPosition(), .scale = kPuffScale});
    audioSource->playOneShot("colorballs/drop");
    collider->setEnabled(false);
    leaveTube();
    graphic->order = kHeldOrder;
    flyHome(kHomeSeconds, Ease::OutBounce);
}

void ColorballsBall::arrivedHome() {
    graphic->order = kInTubeOrder;
    collider->setEnabled(pickable_);
    // Sparkles once after a change of tube, and not after a flight back.
    if (std::exchange(changedTube_, false)) {
        spawnEffect(parent(), Effect::Sparkle, {.at = localPosition(), .scale = kStarScale});
    }
}

}  // namespace playnest::colorballs
