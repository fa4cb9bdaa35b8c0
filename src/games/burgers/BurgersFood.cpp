#include "games/burgers/BurgersFood.h"

namespace playnest::burgers {
namespace {

constexpr const char* kOnPattyTag = "BurgersFoodObj";
constexpr int kHeldOrder = BurgerFood::kTrayOrder + 5;
constexpr float kPlacedGrowth = 1.5f;

constexpr float kLayerHeight = 0.15f;
/// A higher pile would reach the trays.
constexpr int kMostLayers = 7;
constexpr float kMostLayerShift = 0.1f;

constexpr Vec2 kSauceReach{1, 0.5f};
constexpr float kPattyRadius = 1.1f;
/// By then the patty is covered, and the oldest drop is buried.
constexpr std::size_t kMostDrops = 200;

}  // namespace

Vec2 BurgersPlatesMeat::top() const {
    const int layers = std::ranges::count_if(getAll<BurgerFood>(), &BurgerFood::placed);
    return position() + Vec2(0, kLayerHeight * std::min(layers, kMostLayers));
}

void BurgersPlatesMeat::addDrop(const Template& drop, float x) {
    x = std::clamp(x, -kSauceReach.x, kSauceReach.x);
    // The patty is round, so it has less depth towards its sides.
    const float depth = kSauceReach.y * std::cos(std::asin(x / kPattyRadius));
    Object& copy = instantiate(drop, this, {x, top().y + rng::real(-depth, depth)});
    copy.get<Sprite>()->order = BurgerFood::orderinLayer++;
    drops_.push_back(copy);
    if (drops_.size() <= kMostDrops) return;
    drops_.front()->destroy();
    drops_.erase(drops_.begin());
}

void BurgersPlatesMeat::DeactivateChildren() {
    for (Object* piece : findAllTagged(kOnPattyTag)) piece->get<BurgerFood>()->endTurn();
}

void BurgerFood::created() {
    oldParent = parent();
    originalScale = scale();
    placeInSlot_ = localPosition();
}

void BurgerFood::pickedUp() {
    stop("BackToInit");
    settling_.kill();
    audioSource->playOneShot("sfx/pick-up");
    if (isBottle) graphic->setLocalAngle(-180);
    if (parent() == oldParent) graphic->order = kHeldOrder;
    placed_ = false;
    hasCollided = false;
    hasBottleCollided = false;
}

void BurgerFood::update() {
    Draggable::update();
    if (!dragging || !hasBottleCollided || timeScale() == 0) return;
    bottleEffect->setPosition({x(), collidedObject->top().y});
    if (rng::integer(1, 100) <= 50) collidedObject->addDrop(bottlePrefab, x());
}

void BurgerFood::dropped() {
    canDrag = true;  // It may be taken off the patty again, or caught on its way home.
    graphic->setLocalAngle(0);
    if (hasCollided) {
        place();
    } else {
        run("BackToInit", BackToInit());
    }
}

void BurgerFood::place() {
    placed_ = true;
    audioSource->playOneShot("burgers/plop");
    tween().scale(originalScale * kPlacedGrowth, 0.1f);
    const Vec2 shift{std::clamp(x() - collidedObject->x(), -kMostLayerShift, kMostLayerShift), 0};
    settling_ = tween().move(collidedObject->top() + shift, 0.2f);
    collidedObject->onFoodAddedOnPlate(foodIndex);
}

Sequence BurgerFood::BackToInit() {
    co_await seconds(0.05f);
    if (hasCollided) {
        place();  // After a flick, the contact is reported later than the release.
    } else {
        audioSource->playOneShot("sfx/drop");
        flyHome(0.3f);
    }
}

void BurgerFood::triggerBegan(Collider& other) {
    if (other.name() != "meat") return;
    collidedObject = other.get<BurgersPlatesMeat>();
    if (isBottle) return startSquirting();
    hasCollided = true;
    setParent(collidedObject).setTag(kOnPattyTag);
    graphic->order = orderinLayer++;
}

void BurgerFood::startSquirting() {
    audioSource->playOneShot("burgers/squirt");
    hasBottleCollided = true;
    bottleEffect->setPosition({x(), collidedObject->top().y}).setActive(true);
    collidedObject->onFoodAddedOnPlate(foodIndex);
    collidedObject->addDrop(bottlePrefab, x());
}

void BurgerFood::triggerEnded(Collider& other) {
    if (other.name() != "meat") return;
    leavePatty();
    if (!settling_.running()) return;
    // It was flicked off the patty, and let go before the contact's end was reported.
    settling_.kill();
    run("BackToInit", BackToInit());
}

void BurgerFood::leavePatty() {
    const Ref<BurgersPlatesMeat> patty = std::exchange(collidedObject, nullptr);
    hasCollided = hasBottleCollided = placed_ = false;
    if (isBottle) {
        bottleEffect->setActive(false);
        return;
    }
    setParent(oldParent).setTag("Untagged");
    graphic->order = kHeldOrder;
    tween().scale(originalScale, 0.1f);
    patty->onFoodRemovedFromPlate(foodIndex);
}

void BurgerFood::endTurn() {
    disableDrag();
    get<Collider>()->setEnabled(false);
    if (placed_) return;
    // It may be on its way home, to a place that the tray is about to leave.
    if (collidedObject) leavePatty();
    stopAll();
    killTweens(this);
    setLocalPosition(placeInSlot_).setScale(originalScale);
}

void BurgersPlatePrefab::SetFoodIndex(int foodIndex) {
    for (const auto& food : foods) food->foodIndex = foodIndex;
}

void BurgersPlatePrefab::SetBottle() {
    for (const auto& food : foods) food->isBottle = true;
}

void BurgersPlatePrefab::SetInitPosition() {
    for (const auto& food : foods) food->SetInitPosition();
}

void BurgersPlatePrefab::endTurn() {
    for (BurgerFood* food : getAll<BurgerFood>()) food->endTurn();
}

}  // namespace playnest::burgers
