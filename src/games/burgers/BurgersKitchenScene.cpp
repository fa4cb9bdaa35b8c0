// The part of the scene that the child cooks with: the stove, the plate and the trays.

#include "games/burgers/BurgersScene.h"
#include "kit/effects/Effects.h"

namespace playnest::burgers {
namespace {

// Where the stove rests. The knob, timer and spatula are its children, so the knob's -2.15 ends up
// at -1.45 - 2.15 = -3.6 in the root's terms.
constexpr Vec2 kPanPlace{0, -1.45f};
/// From the pan.
constexpr Vec2 kKnobPlace{1.35f, -2.15f};
constexpr Vec2 kTimerPlace{-0.98f, -2.15f};
constexpr Vec2 kSpatulaPlace{-1.6f, 1.05f};

/// The cooked patty falls from where the spatula held it.
constexpr Vec2 kLiftedPatty = kPanPlace + Vec2(0, 2);
constexpr float kTrayY = -0.45f;
constexpr float kPieceScale = 2.0f / 3;
constexpr float kPieceReach = 1.1f;
constexpr float kBottleReach = 0.8f;
constexpr Color kKetchup = Color::hex(0xf03b3b);
constexpr Color kMustard = Color::hex(0xffc61f);

// Fills the two references that ShowSignal and hideSignal use without a check, so each hinted
// control needs this call. Both objects start switched off.
void addHint(HintedControl& control, Vec2 at) {
    control.hand = addHintHand(control, at).setActive(false);
    control.glow = control.addChild("Glow", at).setActive(false);
    control.glow->addSprite("burgers/glow", {0, 0}, kStoveOrder + 3);
    // The first and last keys are equal, so the loop closes without a jump.
    control.glow->add<Animator>().addClip(
        Clip("Pulse", 0.8f).loop().scale("glow", {{0, 0.9f}, {0.4f, 1.15f}, {0.8f, 0.9f}}));
}

// BurgersKnob::created disables the collider and reads the scale of kswitch, so both references
// must be set by the time it runs.
BurgersKnob& addKnob(Object& stove) {
    Object& object = stove.addChild("Knob", kKnobPlace);
    auto& knob = object.add<BurgersKnob>();
    knob.collider = object.add<BoxCollider>(Vec2(1.9f, 1.3f)).asPressable();
    object.addSprite("burgers/switch-track", {0, 0}, kStoveOrder + 4);
    knob.kswitch = object.addSprite("burgers/switch", {0, 0}, kStoveOrder + 5).object();
    addHint(knob, {-0.3f, 0});
    return knob;
}

BurgersSpatula& addSpatula(Object& stove) {
    constexpr Vec2 kMiddle{-0.2f, 0.3f};
    Object& object = stove.addChild("Spatula", kSpatulaPlace).setActive(false);
    // The circle can be pressed as soon as the spatula is shown. Early presses are turned away by
    // isActive, which the oven sets only at the fifth tick.
    object.add<CircleCollider>(1.2f).asPressable().at(kMiddle);
    object.addSprite("burgers/spatula", {0, 0}, kStoveOrder + 6);
    auto& spatula = object.add<BurgersSpatula>();
    addHint(spatula, {0, 0.05f});
    return spatula;
}

/// Steam, and fat that spits.
Object& addSizzle(Object& patty) {
    // Both emitters hang below this one object, because ActivateSmoke replays it as a whole and
    // DeactivateSmoke looks for the Particles under it. Steam is drawn over the patty and fat
    // behind it.
    Object& sizzle = patty.addChild("Sizzle").setActive(false);
    sizzle.addChild("Steam").add<Particles>(ParticleStyle{.sprites = {"burgers/steam"},
                                                          .rate = 4,
                                                          .loop = true,
                                                          .area = {1.8f, 0.4f},
                                                          .direction = {85, 95},
                                                          .speed = {0.9f, 1.2f},
                                                          .life = {1.2f, 1.6f},
                                                          .endScale = 1.5f,
                                                          .wobble = 0.08f,
                                                          .fadeIn = 0.3f,
                                                          .fadeOut = 0.5f},
                                            kPattyOrder + 1);
    // A drop thrown straight up at 2.8 against a gravity of 9 peaks after about 0.31 s, some 0.44
    // up. Even the shortest life of 0.35 s therefore lets it begin to fall.
    sizzle.addChild("Fat").add<Particles>(ParticleStyle{.sprites = {"fx/dot"},
                                                        .colors = {palette::sun, palette::cream},
                                                        .rate = 22,
                                                        .loop = true,
                                                        .area = {2.6f, 0.9f},
                                                        .direction = {50, 130},
                                                        .speed = {1.5f, 2.8f},
                                                        .life = {0.35f, 0.55f},
                                                        .scale = {0.12f, 0.24f},
                                                        .gravity = {0, -9}},
                                          kPattyOrder - 1);
    return sizzle;
}

BurgersMeat& addRawPatty(Object& stove) {
    Object& object = stove.addChild("Patty");
    auto& meat = object.add<BurgersMeat>();
    meat.audioSource = object.add<AudioSource>();
    // The order matters: FlipMeat shows entry 1 and BurnMeat entry 2.
    meat.meatTypes = {"burgers/patty-raw", "burgers/patty", "burgers/patty-burnt"};
    // The picture is a child of its own, so that FlipMeat can mirror and lift it without turning
    // the steam and smoke over as well.
    meat.meatGraphic = object.addSprite(meat.meatTypes[0], {0, 0}, kPattyOrder);
    meat.smokeEffect = addSizzle(object);
    meat.burnEffect = addDormantEffect(object, Effect::Smoke,
                                       {.at = {0, 0.4f}, .scale = 1.6f, .loop = true, .color = Color::hex(0x6f6480)});
    return meat;
}

BurgerTimer& addTimer(Object& stove) {
    Object& object = stove.addChild("Timer", kTimerPlace).setActive(false);
    object.addSprite("burgers/timer", {0, 0}, kStoveOrder + 1);
    auto& timer = object.add<BurgerTimer>();
    // SetProgress changes only the x scale of the bar, so this offset is the fixed point that it
    // is scaled about.
    timer.rect = object.addSprite("burgers/timer-bar", px(-176, 0), kStoveOrder + 2);
    return timer;
}

Object& addFlames(Object& stove) {
    // Hidden by opacity and not switched off, since setHeat fades the flames in and out. Their
    // order lies below the pan's, so they show only around it.
    Object& flames = stove.addChild("Flames").setOpacity(0);
    flames.addSprite("burgers/flames", {0, 0}, kStoveOrder + 1);
    flames.add<Animator>().addClip(
        Clip("Flicker", 0.4f).loop().squash("flames", {{0, {1, 1}}, {0.2f, {1.03f, 1.05f}}, {0.4f, {1, 1}}}));
    return flames;
}

// Shared by both kinds of slot. The name must be an entry of kFoods, because it also forms the
// path of the picture. Call it once for each slot, as every call adds a BurgersPlatePrefab that
// lists just the one food.
BurgerFood& addFood(Object& slot, const char* name, float reach) {
    Object& object = slot.addChild(name);
    // Kinematic, so the food goes where code puts it and gravity doesn't pull it off the tray.
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(reach).asPressable();
    auto& food = object.add<BurgerFood>();
    food.audioSource = object.add<AudioSource>();
    food.graphic = object.addSprite(fmt::format("burgers/{}", name), {0, 0}, BurgerFood::kTrayOrder);
    food.graphic->setName("graphic");
    slot.add<BurgersPlatePrefab>().foods = {food};
    return food;
}

void buildPieceSlot(Object& slot, const char* name) {
    slot.addSprite("burgers/saucer", {0, -0.08f}, kSlotOrder);
    // The scale shrinks the press circle too: 1.1 * 2/3 is about 0.73. Neighbours 1.84 apart
    // therefore don't overlap, while at full size their circles would.
    addFood(slot, name, kPieceReach).setScale(kPieceScale);
}

void buildBottleSlot(Object& slot, const char* name, Color sauce) {
    slot.addSprite("burgers/saucer", {0, -0.45f}, kSlotOrder).setScale(0.75f);
    BurgerFood& bottle = addFood(slot, name, kBottleReach);
    bottle.setLocalPosition({0, 0.2f});
    // The colour is captured by value because the template builds its drops after this function
    // has returned. A reference to the parameter would dangle by then.
    bottle.bottlePrefab = {"Drop", [sauce](Object& drop) {
                               drop.add<Sprite>("burgers/drop").setSkin(sauce).setScale(rng::real(0.8f, 1.2f));
                           }};
    // A child of the slot and not of the bottle, so it doesn't follow the bottle when that moves
    // or tilts.
    bottle.bottleEffect = slot.addChild("Squirt").setActive(false);
    bottle.bottleEffect->add<Particles>(ParticleStyle{.sprites = {"burgers/drop"},
                                                      .colors = {sauce},
                                                      .rate = 24,
                                                      .loop = true,
                                                      .direction = {30, 150},
                                                      .speed = {1.5f, 2.5f},
                                                      .life = {0.3f, 0.45f},
                                                      .scale = {0.3f, 0.5f},
                                                      .gravity = {0, -10}},
                                        kSlotOrder);
}

// Expects an index from 0 to kFoodCount - 1. The sauces are the last step and start at 11: onion,
// 7, gives -4 and becomes a piece; ketchup, 11, gives 0 and mustard, 12, gives 1, so both become
// bottles. Capturing the bare name pointer is fine, since it points to a string literal.
Template slotOf(int foodIndex) {
    const char* name = kFoods[foodIndex];
    const int sauce = foodIndex - kStepStarts[kSauceStep];
    if (sauce < 0) return {"Slot", [name](Object& slot) { buildPieceSlot(slot, name); }};
    return {"Slot", [name, sauce](Object& slot) { buildBottleSlot(slot, name, sauce == 0 ? kKetchup : kMustard); }};
}

// Starts at y = -1.45 + 2 = 0.55, where the stove's patty ends its lift. The 2 has to agree with
// kLiftHeight in the oven's code, or the patty would jump when one takes over from the other.
BurgersPlatesMeat& addPlatePatty(Object& burger) {
    Object& patty = burger.addChild("meat", kLiftedPatty);
    patty.add<SortGroup>(kPattyOrder);
    patty.addSprite("burgers/patty");
    // It reaches up through the pile, but stays clear of the trays.
    patty.add<BoxCollider>(Vec2(2, 1.3f)).asTrigger().at({0, 0.15f});
    return patty.add<BurgersPlatesMeat>();
}

}  // namespace

// Puts the stove together at its resting place, which BurgersOven::created remembers before it
// moves the stove offstage. From back to front come the stove, the flames, the pan, the glow, the
// switch and the spatula. The references must all be set before BurgersOven::start subscribes to
// the knob and the spatula.
BurgersOven& addOven(Object& root) {
    Object& stove = root.addChild("Oven", kPanPlace);
    stove.addSprite("burgers/stove", {0, 0}, kStoveOrder);
    stove.addSprite("burgers/pan", {0, 0}, kStoveOrder + 2);
    auto& oven = stove.add<BurgersOven>();
    oven.audioSource = stove.add<AudioSource>();
    oven.flames = addFlames(stove);
    oven.meat = addRawPatty(stove);
    oven.knot = addKnob(stove);
    oven.spatula = addSpatula(stove);
    oven.Timer = addTimer(stove);
    return oven;
}

BurgersPlate& addPlates(Object& root) {
    constexpr float kPattyY = BurgersPlate::finalMeatYPos;
    // Stays off until the stove has finished and BurgersGame::HideOven switches it on.
    Object& object = root.addChild("Plates").setActive(false);
    auto& plates = object.add<BurgersPlate>();
    plates.audioSource = object.add<AudioSource>();
    // Filled by ingredient index, the same index that recipe, result and the card's items use.
    for (int food = 0; food < kFoodCount; ++food) plates.foodPrefabs[food] = slotOf(food);
    // The steps hold 3, 3, 3, 2 and 2 foods, hence one row of three places and one of two.
    plates.platePos = {{-1.84f, kTrayY}, {0, kTrayY}, {1.84f, kTrayY}};
    plates.platePos2 = {{-1.3f, kTrayY}, {1.3f, kTrayY}};
    plates.dish = object.addSprite("burgers/plate", {0, kPattyY - 0.58f}, kDishOrder).object();
    // Bun and patty share this parent while the dish stays outside it, so the burger can be moved
    // or hidden without the dish.
    Object& burger = object.addChild("Burger");
    plates.burger = burger;
    plates.bunBottom = burger.addSprite("burgers/bun-bottom", {0, kPattyY - 0.28f}, kDishOrder + 1).object();
    plates.meat = addPlatePatty(burger);
    plates.bunTop = burger.addSprite("burgers/bun-top", {0, kPattyY}, kPattyOrder + 1).setActive(false);
    plates.stars = addDormantEffect(object, Effect::StarBurst, {.at = {0, kPattyY + 0.8f}, .scale = 1.8f});
    plates.nextBtn = addNextButton(object, "PlatesNext", {2.15f, -2.45f});
    plates.hand = addHintHand(object);
    plates.hand->setActive(false);
    return plates;
}

}  // namespace playnest::burgers
