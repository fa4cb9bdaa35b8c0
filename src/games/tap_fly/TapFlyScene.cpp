/*
 * Builds the TapFly scene: the jungle picnic, the dinosaur with its whip, and the templates from
 * which TapFlyGame makes its creatures. buildScene puts up the scenery, then creates the game and
 * fills its fields. A creature's position and scale are driven by its component or by physics,
 * while its clips move the Figure below it, so the two motions add up. Clips find their parts by
 * name, and the components start clips by trigger name, so these strings must agree.
 */
#include "games/tap_fly/TapFlyGame.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::tap_fly {
namespace {

constexpr float kCameraSize = 5.5f;
constexpr float kSquarerCameraSize = 5;

// The club rests at -10, behind the dinosaur. During a swing it goes to 0, in front of the
// dinosaur and the picnic but still behind the creatures at 10.
constexpr int kBlanketOrder = -30;
constexpr int kLeavesOrder = -20;
constexpr int kWhipOrder = -12;
constexpr int kDinoOrder = -5;
constexpr int kPicnicOrder = -3;
constexpr int kFrontOrder = -2;
constexpr int kCreatureOrder = 10;

constexpr float kHorizon = -2.7f;
constexpr Vec2 kDinoPlace{-0.2f, -4.55f};
constexpr float kDinoScale = 1;
constexpr Vec2 kTailRest{1.85f, 1.9f};
constexpr float kWhipWidth = 0.62f;
constexpr float kWhipEndWidth = 0.26f;
constexpr float kOutline = 0.1f;

/// Larger than the pictures, for small fingers.
constexpr float kFlyReach = 0.52f;
constexpr float kVisitorReach = 0.8f;

constexpr std::array kFlySkins{palette::sky, palette::sun, palette::blush, palette::orange};

/// Adds "Left" and "Right", mirror images of one picture, so that one turn flaps both alike.
void addPair(Object& figure, std::string_view sprite, Vec2 shoulder) {
    figure.addChild("RightSide").addSprite(sprite, shoulder).setName("Right");
    figure.addChild("LeftSide").setScale({-1, 1}).addSprite(sprite, shoulder).setName("Left");
}

Clip flapping(std::string name, float seconds, float degrees, int flaps) {
    return Clip(std::move(name), seconds).loop().sway("Left", degrees, flaps).sway("Right", degrees, flaps);
}

Object& addFigure(Object& creature, float reach) {
    // The collider sits on the creature and not on the figure, so flapping and swaying do not
    // shift the touch area, and a hit yields the object whose name swat reads.
    creature.add<CircleCollider>(reach).asTrigger();
    creature.add<SortGroup>(kCreatureOrder);
    return creature.addChild("Figure");
}

void buildStunEffect(Object& effect) {
    addEffect(effect, Effect::StunStars, {.at = {0, 0.2f}});
}

void buildFly(Object& fly) {
    // Scaled here and not on the root, whose scale TapDinoFly animates from 0 to 1.15 and, in the
    // burst, to 1.5.
    Object& figure = addFigure(fly, kFlyReach).setScale(0.8f);
    addPair(figure, "tap_fly/fly-wing", px(44, -24));
    figure.addSprite("tap_fly/fly").setSkin(rng::pick(kFlySkins));
    fly.add<Animator>().addClip(flapping("Buzz", 1, 22, 9).sway("Figure", 7).bob("Figure", {0, 0.04f}, 2));
    fly.add<TapDinoFly>().effects = {Effect::StarBurst, Effect::Poof};
}

void buildBat(Object& object) {
    Object& figure = addFigure(object, kVisitorReach);
    addPair(figure, "tap_fly/bat-wing", px(66, 6));
    figure.addSprite("tap_fly/bat");
    auto& bat = object.add<TapFlyBat>();
    bat.face = figure.addSprite("tap_fly/face");
    bat.StunEffect = {"StunEffect", buildStunEffect};
    // The clip names are the triggers that TapFlyBat sets. One flap takes 0.3 seconds in flight
    // and 0.5 in hovering.
    bat.animator = object.add<Animator>()
                       .addClip(flapping("BatFly", 0.3f, 38, 1).rotate("Figure", {{0, 14}}))
                       .addClip(flapping("BatHover", 0.5f, 26, 1).bob("Figure", {0, -0.07f}));
}

void buildSpider(Object& object) {
    auto& spider = object.add<TapFlySpider>();
    spider.audioSource = object.add<AudioSource>();
    spider.StunEffect = {"StunEffect", buildStunEffect};

    // The body starts beside the anchor, out of sight, so that it swings as it comes down.
    const Vec2 start{rng::chance(0.5f) ? -0.2f : 0.2f, 0.2f};
    spider.Anchor = object.addChild("Anchor", {0, 0.7f});
    // Kinematic, so that gravity leaves it in place. An untapped spider is hauled up by moving
    // this anchor, and the joint pulls the body after it.
    spider.Anchor->add<Body>(BodyType::Kinematic);
    spider.web = spider.Anchor->add<Line>();
    spider.web->width = 0.04f;
    spider.web->order = kCreatureOrder - 1;

    // This child carries the collider, so swat reads this name and not that of the root.
    Object& body = object.addChild("Spider", start);
    Object& figure = addFigure(body, kVisitorReach);
    addPair(figure, "tap_fly/spider-legs", px(62, 8));
    figure.addSprite("tap_fly/spider");
    spider.face = figure.addSprite("tap_fly/face");
    body.add<Animator>().addClip(flapping("Dangle", 1.2f, 11, 2).sway("Figure", 5));
    spider.Spider = body.add<Body>();
    spider.Spider->mass = 8;
    spider.Spider->gravityScale = 2;
    // The joint starts at the true distance, about 0.54 for an offset of 0.2 across and 0.5 down,
    // so that it does not tug at the body. TapFlySpider lengthens it to 4.6 from there.
    spider.joint =
        spider.Anchor->add<DistanceJoint>(spider.Spider, glm::distance(spider.Anchor->position(), body.position()));
}

Line& addWhip(Object& player, Color color, float extraWidth) {
    auto& line = player.addChild("Whip").add<Line>();
    line.color = color;
    line.width = kWhipWidth + extraWidth;
    line.endWidth = kWhipEndWidth + extraWidth;
    line.order = kWhipOrder;
    return line;
}

TapFlyPlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", kDinoPlace);
    auto& player = object.add<TapFlyPlayer>();
    // The figure's own tail is hidden because the whip and the club take its place.
    player.dino = addDino(object, {.species = Species::Stego,
                                   .view = View::Front,
                                   .skin = palette::violet,
                                   .scale = kDinoScale,
                                   .order = kDinoOrder})
                      .hide(DinoJoint::Tail)
                      .on("DinoMove", DinoClip::Wave);
    player.MouthSprites = {DinoFace::Happy, DinoFace::Calm, DinoFace::MouthOpen};
    // Both lines follow one curve. The ink line is 0.1 wider, tapering from 0.72 to 0.36 against
    // 0.62 to 0.26, which leaves a rim of 0.05 on each side.
    player.whip = {addWhip(object, palette::ink, kOutline), addWhip(object, palette::violet, 0)};
    player.TailTarget = object.addChild("TailTarget", kTailRest);
    player.Tail = player.TailTarget->addSprite("tap_fly/club", {0, 0}, TapFlyPlayer::kTailRestOrder);
    player.Tail->setName("Tail").setScale(TapFlyPlayer::kTailRestScale);
    // The wag moves the club within TailTarget, while a swing moves TailTarget itself, so neither
    // has to stop for the other.
    player.TailTarget->add<Animator>().addClip(Clip("Wag", 2.2f).loop().bob("Tail", {0.12f, 0}));
    return player;
}

/// Big leaves fan out behind the dinosaur, and a breeze goes through them now and then.
void addLeaves(Object& root) {
    struct Leaf {
        const char* sprite;
        float x, angle, scale;
    };
    constexpr Leaf kLeaves[] = {{"scenery/long-leaf", -1.5f, 22, 1.1f},   {"scenery/long-leaf", 1.3f, -24, 1.05f},
                                {"scenery/split-leaf", -1.9f, 42, 0.95f}, {"scenery/split-leaf", 1.8f, -44, 0.9f},
                                {"scenery/fern", -2.6f, 8, 0.9f},         {"scenery/fern", 2.6f, -8, 0.9f}};
    Object& object = root.addChild("Leaves", {0, kHorizon - 0.9f});
    Clip still = Clip("Still", 4).loop().blendIn(0.4f);
    Clip gust = Clip("LeavesShort", 0.6f).then("Still");
    Clip breeze = Clip("LeavesLong", 1.5f).then("Still");
    for (int index = 0; const Leaf& leaf : kLeaves) {
        // The names run from Leaf1 to Leaf6 and tie each sprite to its sways in the three clips.
        // The last argument of each sway grows with the index, so that the leaves do not move in
        // step.
        const std::string name = fmt::format("Leaf{}", ++index);
        object.addSprite(leaf.sprite, {leaf.x, 0}, kLeavesOrder)
            .setName(name)
            .setScale(leaf.scale)
            .setLocalAngle(leaf.angle);
        still.sway(name, 1.5f, 1, 0.2f * index);
        gust.sway(name, 3, 2, 0.3f * index);
        breeze.sway(name, 6, 3, 0.15f * index);
    }
    auto& leaves = object.add<TapDinoLeaves>();
    leaves.audioSource = object.add<AudioSource>();
    // The clips are added after the loop, when each holds the sways of all six leaves.
    leaves.animator = object.add<Animator>().addClip(still).addClip(gust).addClip(breeze);
    // This second animator only keeps time. Its loop of 15 seconds sets off the short gust at 2
    // and the long one at 9, which ends at 10.5, before the next round begins.
    object.add<Animator>().addClip(
        Clip("Wind", 15).loop().event(2, [&leaves] { leaves.doLeavesShort(); }).event(9, [&leaves] {
            leaves.doLeavesLong();
        }));
}

void addPicnicPlace(Object& root) {
    addPlace(root, Place::Jungle, {.horizon = kHorizon, .sky = Sky::Day, .frontOrder = kFrontOrder});
    addPinned(root, "Cobweb", anchors::TopLeft).addSprite("tap_fly/cobweb", {-0.05f, -0.2f}, kNearestSceneryOrder);
    addLeaves(root);
    root.addSprite("tap_fly/blanket", {0, -4.4f}, kBlanketOrder);
    root.addSprite("tap_fly/basket", {-1.65f, -4.35f}, kPicnicOrder);
    root.addSprite("tap_fly/melon", {1.2f, -4.75f}, kPicnicOrder);
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    addPicnicPlace(root);

    auto& game = addGame<TapFlyGame>(root, {.progressBar = true});
    game.Player = addPlayer(root);
    game.Stage = root.addChild("Stage");
    game.FlyPrefab = {"Fly", buildFly};
    game.BatPrefab = {"Bat", buildBat};
    game.SpiderPrefab = {"Spider", buildSpider};
    // Hidden until showHand places it on the first fly.
    game.Hand = addHintHand(root).setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("TapFly", buildScene);
}

}  // namespace playnest::tap_fly
