/*
 * Turns a stage's text into planets, lasers and saucers stacked up a column. buildStage() walks
 * the lines from the last to the first, keeps the height reached so far, and hands each line to
 * the function for its kind. Those functions fill in the components' settings and build the
 * pictures, colliders and clips around them. The names of tags, triggers and animated children tie
 * these objects to the code that drives them, so they have to change on both sides together.
 */
#include "games/space_man/SpacemanStage.h"

#include "games/space_man/SpacemanPieces.h"
#include "kit/play/LevelText.h"

namespace playnest::space_man {
namespace {

/// From one planet to the next, and the more when a laser or a saucer lies between.
constexpr float kStorey = 3.2f;
constexpr float kHazardRoom = 0.6f;

constexpr float kAlienReach = 0.18f;
constexpr float kStarReach = 0.2f;
constexpr float kSaucerReach = 0.32f;
constexpr float kBeamThickness = 0.22f;
/// The beacons stand this far either side of the column's middle, wider than any flight goes.
constexpr float kBeaconX = 2.1f;

constexpr int kPlanetOrder = 0;
constexpr int kAlienOrder = 5;
constexpr int kHazardOrder = 8;

const std::array<std::string, SpacemanSpotBase::kLookCount> kPlanetLooks{"space_man/planet-1", "space_man/planet-2",
                                                                         "space_man/planet-3"};

/// A cheeky little alien that rides a planet's rim, standing on it with its feet inwards.
Template alien(int look) {
    // The look is captured by value, because the template is run later, when a planet places its
    // enemies and this call has long returned.
    return {fmt::format("Alien {}", look), [look](Object& alien) {
                // The collider sits on the alien itself and the bounce on its child, so the squash
                // never changes what the dinosaur can touch.
                alien.add<CircleCollider>(kAlienReach).asTrigger();
                alien.addSprite(fmt::format("space_man/alien-{}", look), {0, 0}, kAlienOrder).setName("Figure");
                // Each kind bounces at a pace of its own, so that a crowd does not march in step.
                alien.add<Animator>().addClip(
                    Clip("Bounce", 0.5f + 0.07f * look)
                        .loop()
                        .squash("Figure",
                                {{0, {1, 1}}, {0.25f + 0.035f * look, {1.08f, 0.92f}}, {0.5f + 0.07f * look, {1, 1}}}));
            }};
}

const Template kStar{"Star", [](Object& star) {
                         // The tag is what SpacemanPlayer::triggerBegan() goes by; without it a
                         // star would count as a hit.
                         star.setTag(kStarTag);
                         star.add<CircleCollider>(kStarReach).asTrigger();
                         star.addSprite("ui/star", {0, 0}, kAlienOrder).setScale(0.4f).setName("Look");
                         star.add<Animator>().addClip(Clip("Twinkle", 1.4f).loop().sway("Look", 14));
                     }};

void addPlanet(Object& stage, const LevelLine& line, float y) {
    Object& object = stage.addChild("Planet", {line.number("x", 0), y}).setTag(kPlatformTag);
    auto& planet = object.add<SpacemanSpotBase>();
    // A fraction is cut off and the result held to the four slots: 2.9 gives 2, and 7 gives 4.
    planet.enemyCount = std::clamp(static_cast<int>(line.number("enemies", 0)), 0, SpacemanSpotBase::kSlotCount);
    // A line without a "turn" keeps the component's own default of 3 seconds.
    planet.rotationTime = line.number("turn", planet.rotationTime);
    planet.hasStar = line.has("star");
    planet.circleGraphics = kPlanetLooks;
    // The pictures are numbered from 1 and the array from 0, so place 0 holds alien 1 and place 9
    // alien 10.
    for (int look = 0; look < SpacemanSpotBase::kEnemyKinds; ++look) planet.possibleEnemies[look] = alien(look + 1);
    planet.starGraphics = kStar;
    // The picture has a child of its own so that the landing squash deforms only the planet, not
    // the aliens riding on the parent.
    Object& surface = object.addChild("Surface");
    // The first look is only a start: created() picks one of the three at random.
    planet.SpotRenderer = surface.add<Sprite>(kPlanetLooks[0], kPlanetOrder);
    object.add<Animator>()
        .addClip(Clip("Still", 0))
        .addClip(
            Clip("SpacemanLanded", 0.5f).squash("Surface", {{0, {1, 1}}, {0.12f, {1.12f, 0.88f}}, {0.5f, {1, 1}}}));
}

void addLaser(Object& stage, const LevelLine& line, float y) {
    Object& object = stage.addChild("Laser", {0, y});
    auto& laser = object.add<SpacemanLaser>();
    // Whole seconds only: a "chill" of 2.7 becomes 2.
    laser.chillTime = static_cast<int>(line.number("chill", static_cast<float>(laser.chillTime)));
    laser.fireTime = line.number("fire", laser.fireTime);
    laser.audioSource = object.add<AudioSource>("space_man/laser", true);
    Sprite& beam = object.addSprite("space_man/beam", {0, 0}, kHazardOrder).setSize({2 * kBeaconX, 0.5f});
    beam.setName("Beam");
    // Thinner than the picture, 0.22 against 0.5, so the beam's outer glow does not hurt.
    laser.theCollider = object.add<BoxCollider>(Vec2{2 * kBeaconX, kBeamThickness}).asTrigger();
    for (const float side : {-1.0f, 1.0f}) {
        // A scale of -1 mirrors the left beacon, so the pair faces each other; the names are those
        // the "Charge" clip looks for.
        object.addSprite("space_man/beacon", {side * kBeaconX, 0}, kHazardOrder + 1)
            .setName(side < 0 ? "BeaconLeft" : "BeaconRight")
            .setScale({side, 1});
    }
    // One throb lasts 0.2 seconds, so the charge of 0.8 seconds shows four of them.
    const Keys<Vec2> throb{{0, {1, 1}}, {0.1f, {1.15f, 1.15f}}, {0.2f, {1, 1}}};
    // The clips follow the triggers of SpacemanLaser::fire(): charge, fire, then a hum that loops
    // until the stop. They change only the look; whether the beam hurts is decided by the
    // collider, which fire() switches itself.
    object.add<Animator>()
        .addClip(Clip("Off", 0).squash("Beam", {{0, {1, 0}}}))
        .addClip(Clip("Fire", 0.2f).squash("Beam", {{0, {1, 0}}, {0.1f, {1, 1.3f}}, {0.2f, {1, 1}}}).then("Hum"))
        .addClip(Clip("Hum", 0.3f).loop().squash("Beam", {{0, {1, 1}}, {0.15f, {1, 0.8f}}, {0.3f, {1, 1}}}))
        .addClip(Clip("Stop", 0.15f).squash("Beam", {{0, {1, 1}}, {0.15f, {1, 0}}}))
        .addClip(Clip("Charge", 0.2f).loop().squash("BeaconLeft", throb).squash("BeaconRight", throb))
        .on("ChargeLaser", "Charge")
        .on("FireLaser", "Fire")
        .on("StopLaser", "Stop");
}

void addSaucer(Object& stage, const LevelLine& line, float y) {
    Object& object = stage.addChild("Saucer", {line.number("x", 0), y});
    auto& saucer = object.add<SpacemanUFO>();
    // The value is the seconds for one leg, so a larger number makes a slower saucer.
    saucer.speed = static_cast<int>(line.number("slowness", static_cast<float>(saucer.speed)));
    saucer.theBounds = object.add<Sprite>("ui/white", kHazardOrder);
    // This width becomes the range of the glide: SpacemanUFO::created() takes half of it as the
    // reach to each side.
    saucer.theBounds->setSize({line.number("width", 3), 0.1f});
    Object& ufo = object.addChild("UFO");
    // The collider is on the moving child, so the strip that marks the range cannot be touched.
    // The hover clip bobs the picture below it and leaves the path alone.
    ufo.add<CircleCollider>(kSaucerReach).asTrigger();
    ufo.addSprite("space_man/saucer", {0, 0}, kHazardOrder).setName("Look");
    ufo.add<Animator>().addClip(Clip("Hover", 1.2f).loop().bob("Look", {0, 0.08f}).sway("Look", 6, 1, 0.25f));
    saucer.UFO = ufo;
}

}  // namespace

float buildStage(Object& stage, std::string_view text) {
    std::vector<std::string> lines = levelLines(text);
    // The text reads like the column looks, with the highest piece on its first line, while
    // building goes from the bottom up.
    std::ranges::reverse(lines);
    float y = kStartPoint.y;
    float storey = kStorey;
    for (const std::string& text : lines) {
        const LevelLine line(text);
        if (line.kind == "planet") {
            // Takes the room set aside for this storey and puts the plain one back for the next.
            // From the start at 2.5, a planet, a laser and a planet come to 5.7, 7.6 and 9.5.
            y += std::exchange(storey, kStorey);
            addPlanet(stage, line, y);
        } else if (line.kind == "laser" || line.kind == "saucer") {
            // Set, not added to, so two hazards between the same planets widen the storey once and
            // share one height.
            storey = kStorey + kHazardRoom;
            const float between = y + storey / 2;
            line.kind == "laser" ? addLaser(stage, line, between) : addSaucer(stage, line, between);
        } else {
            // An unknown line is reported and passed over; height and storey stay as they were.
            logging::error("a stage has no such thing as \"{}\"", text);
        }
    }
    // Hazards do not raise this height, so any above the last planet are not counted; a text
    // without planets gives the height of the start.
    return y;
}

}  // namespace playnest::space_man
