/*
 * Builds the bath tools and the sticker packet from sprites, colliders, particles and clips. Every
 * tool comes from addTool, and its own builder adds an On clip and a work area. The packet stacks
 * a dimmer, four cards and a wrapper, and its clips lead from Appear through Closed to Unwrap,
 * which deals the cards. Clips address their parts by name, so a renamed child must be renamed in
 * its clips too. The tools and the packet start inactive, and WashingGame activates them in turn.
 */
#include "games/washing/WashingProps.h"

#include "kit/ui/HintHand.h"

namespace playnest::washing {
namespace {

// These orders layer the packet: the dimmer at 50, the cards from 56 to 59, the packet at 70 and
// its strip at 71.
constexpr int kOverlayOrder = 50;
constexpr int kCardOrder = 60;
constexpr int kPackOrder = 70;

/// Larger than the pictures, for small fingers.
constexpr float kToolReach = 1.1f;
// Smaller than the reach for pressing, so a tool is easy to grab but rubs only what lies close to
// its middle.
constexpr float kRubbingReach = 0.6f;

constexpr Vec2 kShowerRose = px(-74, -44);
constexpr float kSprayAngle = -112;

constexpr Vec2 kPackSize{3.1f, 3.9f};
constexpr Vec2 kCardSize{3, 3};
constexpr float kDealtCardScale = 0.72f;
// Falls while the packet is dropping and starting to fade, so the cards spread out from behind it.
constexpr float kSpreadTime = 0.65f;

// Makes the parts that all tools share. The picture must be called Graphics, because the Off and
// On clips move it by that name and some builders hang further parts on it.
template <class Tool>
Tool& addTool(Object& root, const std::string& name, Vec2 home, const char* sprite, const char* loop) {
    // All tools are given the same home, so each stays inactive until its rise.
    Object& object = root.addChild(name, home).setActive(false);
    object.add<SortGroup>(kToolOrder);
    object.add<CircleCollider>(kToolReach).asPressable();
    object.addSprite(sprite).setName("Graphics");
    auto& tool = object.add<Tool>();
    tool.audioSource = object.add<AudioSource>(loop, true, kEffectVolume);
    tool.animator =
        object.add<Animator>().addClip(Clip("Off", 2).loop().sway("Graphics", 4).bob("Graphics", {0, 0.03f}, 2));
    return tool;
}

// Gives a tool a second collider, apart from the one that is pressed. It sits on a child with a
// body of its own, and the relay there holds the tool it works for.
template <class Shape, class Size>
void addWorkArea(WashingTool& tool, Vec2 at, Size size) {
    Object& area = tool.addChild("WorkArea", at);
    area.add<Body>(BodyType::Kinematic);
    area.add<WorkAreaRelay>().tool = tool;
    tool.WorkArea = area.add<Shape>(size).asTrigger();
    // Starts disabled, so a tool that has just been built touches no dirt.
    tool.WorkArea->setEnabled(false);
}

WashingFan& addFan(Object& root, Vec2 home) {
    auto& fan = addTool<WashingFan>(root, "Fan", home, "washing/fan", "washing/blow");
    // Blades, guard, wind and work area all share this point, so they must move together.
    const Vec2 hub = px(0, -52);
    Object& graphics = *fan.find("Graphics");
    graphics.addSprite("washing/fan-blades", hub, 1).setName("Blades");
    // One order above the blades, so that they turn behind the guard.
    graphics.addSprite("washing/fan-guard", hub, 2);
    // Hidden until the On clip shows it.
    Object& wind = fan.addChild("Wind", hub).setActive(false);
    wind.add<Particles>(ParticleStyle{.sprites = {"washing/gust"},
                                      .rate = 9,
                                      .loop = true,
                                      .area = {0.2f, 0.9f},
                                      .direction = {-14, 18},
                                      .speed = {2.6f, 3.4f},
                                      .life = 0.6f,
                                      .scale = {0.7f, 1.1f},
                                      .alignToMotion = true,
                                      .fadeOut = 0.6f},
                        -1);
    // Two full turns at an even pace bring the blades back to their starting angle, so the loop
    // shows no jump.
    fan.animator->addClip(Clip("On", 0.45f)
                              .loop()
                              .rotate("Blades", {{0, 0}, {0.45f, -720, Ease::Linear}})
                              .sway("Graphics", 1.5f, 3)
                              .show("Wind", {{0, true}}));
    // The area widens away from the fan like its wind, from 1 unit high at the back to 1.6 at the
    // front.
    addWorkArea<PolygonCollider>(fan, hub,
                                 std::vector<Vec2>{{-0.6f, -0.5f}, {1.3f, -0.8f}, {1.3f, 0.8f}, {-0.6f, 0.5f}});
    return fan;
}

WashingShower& addShower(Object& root, Vec2 home) {
    auto& shower = addTool<WashingShower>(root, "Shower", home, "washing/shower", "sfx/water");
    Object& graphics = *shower.find("Graphics");
    // Jets and spray start at the same point, with the jets one order further back.
    graphics.addSprite("washing/jets", kShowerRose, -2).setName("Jets").setActive(false);
    // Drops leave at angles between -128 and -96 degrees, which is downwards and a little to the
    // left, and gravity bends them further down.
    shower.Effect = graphics.addChild("Spray", kShowerRose)
                        .add<Particles>(ParticleStyle{.sprites = {"washing/drip"},
                                                      .loop = true,
                                                      .area = {0.6f, 0.05f},
                                                      .direction = {kSprayAngle - 16, kSprayAngle + 16},
                                                      .speed = {2.5f, 3.4f},
                                                      .life = 0.55f,
                                                      .scale = {0.9f, 1.4f},
                                                      .angle = -15,
                                                      .gravity = {0, -4}},
                                        -1);
    // The jets pulse, and their last scale equals the first so that the loop closes smoothly.
    shower.animator->addClip(Clip("On", 0.6f)
                                 .loop()
                                 .sway("Graphics", 2)
                                 .show("Jets", {{0, true}})
                                 .scale("Jets", {{0, 1}, {0.1f, 1.1f}, {0.2f, 1}, {0.4f, 1.08f}, {0.6f, 1}}));
    // Centred below the rose to cover the spray: it reaches from 0.25 above that point to 1.65
    // below it.
    addWorkArea<BoxCollider>(shower, kShowerRose + Vec2(-0.15f, -0.7f), Vec2(1.4f, 1.9f));
    return shower;
}

// The sponges and the towel differ only in type, pictures and sounds, so they share this clip and
// a round work area.
template <class Tool>
Tool& addRubbingTool(Object& root, const std::string& name, Vec2 home, const char* sprite, const char* loop) {
    Tool& tool = addTool<Tool>(root, name, home, sprite, loop);
    // The squash swaps a flat shape for a narrow one and returns to the first, ready to loop.
    tool.animator->addClip(
        Clip("On", 0.4f)
            .loop()
            .sway("Graphics", 7)
            .squash("Graphics", {{0, {0.94f, 0.84f}}, {0.2f, {0.86f, 0.92f}}, {0.4f, {0.94f, 0.84f}}}));
    addWorkArea<CircleCollider>(tool, {0, 0}, kRubbingReach);
    return tool;
}

// Bubbles are a child of the tool itself, not of Graphics, so the squashing of the picture doesn't
// distort them.
void addBubbles(RubbingTool& tool) {
    tool.Effect = tool.addChild("Bubbles").add<Particles>(ParticleStyle{.sprites = {"washing/bubble"},
                                                                        .loop = true,
                                                                        .radius = 0.55f,
                                                                        .direction = {30, 150},
                                                                        .speed = {0.6f, 1.4f},
                                                                        .life = {1, 1.7f},
                                                                        .scale = {0.4f, 1},
                                                                        .wobble = 0.1f,
                                                                        .growIn = 0.15f},
                                                          1);
}

void addCards(WashingStickerWrap& pack) {
    struct Card {
        Vec2 place;
        float angle;
        Color paper;
        const char *picture, *otherPicture;
    };
    // Each card has a place, a tilt, a paper colour and two pictures, of which the first is shown
    // to begin with.
    constexpr Card kCards[] = {
        {{-1.22f, 1.3f}, 6, palette::sky, "washing/sticker-star", "washing/sticker-duck"},
        {{1.22f, 1.3f}, -5, palette::sun, "washing/sticker-heart", "washing/sticker-butterfly"},
        {{-1.22f, -1.3f}, -4, palette::mint, "washing/sticker-berry", "washing/sticker-flower"},
        {{1.22f, -1.3f}, 5, palette::violet, "washing/sticker-rainbow", "washing/sticker-crown"}};
    pack.StickerWrap = pack.addChild("StickerWrap");
    // The index is raised while the name is made, so names run from Card1 to Card4 and the orders
    // below from 59 down to 56.
    for (int index = 0; const Card& card : kCards) {
        Object& object = pack.StickerWrap->addChild(fmt::format("Card{}", ++index));
        // At this scale a card is 2.16 units wide, which hides the whole pile behind the packet of
        // 3.1 by 3.9.
        object.setScale(kDealtCardScale).setAngle(card.angle);
        object.add<SortGroup>(kCardOrder - index);
        object.add<BoxCollider>(kCardSize).asPressable();
        auto& sticker = object.add<WashingSticler>();
        sticker.StickerBase = object.addSprite("washing/sticker-paper").setSkin(card.paper);
        sticker.StickerGraphics = object.addSprite(card.picture, {0, 0}, 1);
        sticker.possibleSprites = {card.picture, card.otherPicture};
        // Cards and places are added in step, so the same index in both lists belongs to one card.
        pack.StickerCards.push_back(sticker);
        pack.StickerPositions.push_back(card.place);
    }
}

/// The strip is torn off, and the packet drops away from its cards.
Clip unwrapping(WashingStickerWrap& pack) {
    // The strip is gone by 0.5 seconds, the packet falls from 0.25 to 0.8, and the cards spread at
    // 0.65. The events hold a reference to the pack, which must therefore outlive the clip.
    return Clip("Unwrap", 1)
        .show("HintHand", {{0, false}})
        .move("Strip", {{0, {0, 0}}, {0.45f, {1.3f, 1.1f}, Ease::OutQuad}})
        .rotate("Strip", {{0, 0}, {0.45f, -40}})
        .opacity("Strip", {{0.25f, 1}, {0.5f, 0}})
        .moveY("Packet", {{0.25f, 0}, {0.8f, -4, Ease::InBack}})
        .opacity("Packet", {{0.65f, 1}, {0.8f, 0}})
        .event(0.02f, [&pack] { pack.audioSource->playOneShot("washing/tear"); })
        .event(kSpreadTime, [&pack] { pack.SpreadCards(); });
}

}  // namespace

// Fills all five tool references, which WashingGame::start uses without a check. The towel is the
// one rubbing tool without bubbles.
void addTools(Object& root, WashingGame& game, Vec2 home) {
    game.Fan = addFan(root, home);
    game.Sponge = addRubbingTool<WashingSponge>(root, "Sponge", home, "washing/sponge", "sfx/scrub");
    game.Shower = addShower(root, home);
    game.Towel = addRubbingTool<WashingTowel>(root, "Towel", home, "washing/towel", "washing/rub");
    game.StickerSponge =
        addRubbingTool<WashingStickerSponge>(root, "StickerSponge", home, "washing/sticker-sponge", "sfx/scrub");
    addBubbles(*game.Sponge);
    addBubbles(*game.StickerSponge);
}

// Returns the pack inactive; the game activates it once the towel has sunk.
WashingStickerWrap& addStickerPack(Object& root) {
    Object& object = root.addChild("StickerPack").setActive(false);
    object.add<BoxCollider>(kPackSize).asPressable();
    auto& pack = object.add<WashingStickerWrap>();
    pack.audioSource = object.add<AudioSource>();
    // The dimmer lies outside the wrapper, so it neither grows nor sways with the packet and stays
    // when the packet falls.
    Object& dimmer = object.addChild("Overlay");
    pack.Overlay = dimmer.add<Fill>(Vec2(10, 14), Color::hex(0x4b2f7d, 0.7f), kOverlayOrder);
    addCards(pack);

    // Appear and Closed move this parent while Unwrap moves the strip and the packet inside it, so
    // their motions don't overwrite each other.
    Object& wrapper = object.addChild("Wrapper");
    wrapper.addSprite("washing/packet", {0, 0}, kPackOrder).setName("Packet");
    wrapper.addSprite("washing/packet-strip", px(0, -310), kPackOrder + 1).setName("Strip");
    addHintHand(object, {0.7f, -1.1f});
    // Open leads to Unwrap from both Appear and Closed, so a packet can be opened while it is
    // still growing.
    object.add<Animator>()
        .addClip(Clip("Appear", 0.45f)
                     .scale("Wrapper", {{0, 0}, {0.45f, 1, Ease::OutBack}})
                     .opacity("Overlay", {{0, 0}, {0.3f, 1}})
                     .then("Closed"))
        .addClip(Clip("Closed", 1.6f).loop().sway("Wrapper", 3))
        .addClip(unwrapping(pack))
        .on("Open", "Unwrap", "Appear")
        .on("Open", "Unwrap", "Closed");
    return pack;
}

}  // namespace playnest::washing
