#include "games/air_hockey/AirHockeyLook.h"

#include "games/air_hockey/Game6AirHockeyGameplay.h"
#include "kit/effects/Effects.h"

namespace playnest::air_hockey {
namespace {

// The table, from the floor up. The puck and the mallets are drawn above all of it.
constexpr int kShadowOrder = -400;
constexpr int kFrameSideOrder = -390;
constexpr int kFrameOrder = -380;
constexpr int kIceOrder = -200;
constexpr int kMarkingOrder = -190;
constexpr int kBumperOrder = -150;
constexpr int kStudOrder = -140;
constexpr int kGoalOrder = -100;
constexpr int kGlowOrder = -90;
constexpr int kLampGlowOrder = -85;
constexpr int kPostOrder = -80;

constexpr float kRailWidth = 0.34f;
constexpr float kInkWidth = 0.07f;
/// The rubber strip along the inside of the rail, half over the surface.
constexpr float kBumperWidth = 0.1f;
/// How far the frame's side shows below its top: the table's thickness, seen a little from the front.
constexpr Vec2 kFrameDepth{0, -0.17f};
/// The shadow that the table casts on the floor, down and to the right, in two soft steps.
constexpr Vec2 kShadowOffset{0.12f, -0.3f};
constexpr std::array kShadowSpreads{0.55f, 0.3f};
constexpr float kShadowAlpha = 0.12f;
constexpr float kStudSpacing = 1.25f;
/// Studs keep this far from a corner and from a goal's frame.
constexpr float kStudClearance = 0.45f;
constexpr float kLampGlowAlpha = 0.8f;
/// A rink drawn round this many points or more has rounded corners.
constexpr std::size_t kFewestRoundedPoints = 12;

constexpr float kGlowSeconds = 0.25f;
constexpr int kGlowPulses = 3;
/// The goal swells by this share as the puck goes in, and shakes back.
constexpr float kGoalPunch = 0.12f;
constexpr float kGoalPunchSeconds = 0.6f;
constexpr float kLampFlashSeconds = 0.18f;
constexpr int kLampFlashes = 4;

/// How each design looks: the rail's colour, the surface, its marks and their colour.
struct DesignLook {
    Color rail;
    Color mark;
    const char* ice;
    const char* centreMark;
    const char* crease;
};

constexpr std::array kLooks{
    DesignLook{palette::berry, palette::violet, "air_hockey/ice", "air_hockey/circle", "air_hockey/crease"},
    DesignLook{palette::sky, palette::leaf, "air_hockey/ice-mint", "air_hockey/mark-hex", "air_hockey/crease-hex"},
    DesignLook{palette::orange, palette::berry, "air_hockey/ice-sun", "air_hockey/mark-star", "air_hockey/crease-tri"}};

Color darker(Color color, float share) {
    return blend(color, palette::ink, share);
}

/// The outline moved outwards by `distance`, each edge parallel to its own: the line through the middle of a band
/// of twice that width that lies along the outside of the outline.
std::vector<Vec2> grown(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> result;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const Vec2 after = glm::normalize(outline[(i + 1) % n] - outline[i]);
        // Anticlockwise, so the outward normal is the edge turned clockwise.
        const Vec2 normalBefore{before.y, -before.x}, normalAfter{after.y, -after.x};
        const Vec2 mitre = glm::normalize(normalBefore + normalAfter);
        result.push_back(outline[i] + mitre * (distance / glm::dot(mitre, normalAfter)));
    }
    result.push_back(result.front());
    return result;
}

std::vector<Vec2> shifted(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& point : points) point += by;
    return points;
}

Line& addLine(Object& parent, std::vector<Vec2> points, float width, Color color, int order) {
    auto& line = parent.addChild("Line").add<Line>();
    line.points = std::move(points);
    line.width = width;
    line.color = color;
    line.order = order;
    return line;
}

bool nearAGoal(Vec2 point, const RinkSize& size) {
    const float frame = kGoalFrameHalfWidth * size.scale;
    return std::abs(point.x) < frame + kStudClearance && std::abs(point.y) > size.halfHeight - kStudClearance;
}

/// The shadow, and the frame: its side in a deeper shade below, its top in the rail's colour with a shine.
void drawFrame(Object& table, const std::vector<Vec2>& outline, Color rail) {
    const std::vector<Vec2> middle = grown(outline, kRailWidth / 2 + kInkWidth);
    const float outer = kRailWidth + 2 * kInkWidth;
    for (const float spread : kShadowSpreads) {
        addLine(table, shifted(middle, kShadowOffset), outer + spread, palette::ink.withAlpha(kShadowAlpha),
                kShadowOrder);
    }
    const std::vector<Vec2> side = shifted(middle, kFrameDepth);
    addLine(table, side, outer, palette::ink, kFrameSideOrder);
    addLine(table, side, kRailWidth, darker(rail, 0.3f), kFrameSideOrder + 1);
    addLine(table, middle, outer, palette::ink, kFrameOrder);
    addLine(table, middle, kRailWidth, rail, kFrameOrder + 1);
    addLine(table, grown(outline, kRailWidth * 0.62f + kInkWidth), kRailWidth / 4, kWhite.withAlpha(0.45f),
            kFrameOrder + 2);
    // The bumper: a cream strip along the inside of the rail, edged in ink on the rink's side.
    addLine(table, grown(outline, 0), kBumperWidth + kInkWidth, palette::ink, kBumperOrder);
    addLine(table, grown(outline, 0.01f), kBumperWidth, palette::cream, kBumperOrder + 1);
}

/// Where the lamp posts stand on the rail's middle line: on the middle of each rounded corner, or on every corner but
/// those beside the goals, where the goals' own posts stand.
std::vector<Vec2> cornersOf(const std::vector<Vec2>& outline, const std::vector<Vec2>& middle, const RinkSize& size) {
    std::vector<Vec2> corners;
    if (outline.size() >= kFewestRoundedPoints) {
        for (const Vec2 diagonal : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            corners.push_back(
                *std::ranges::max_element(middle, {}, [diagonal](Vec2 point) { return glm::dot(point, diagonal); }));
        }
        return corners;
    }
    // The middle line is closed, so its last point is its first again.
    for (std::size_t i = 0; i + 1 < middle.size(); ++i) {
        if (!nearAGoal(middle[i], size)) corners.push_back(middle[i]);
    }
    return corners;
}

/// Rubber studs along the long stretches of rail, and a lamp post on each corner.
void drawRailFittings(Object& table, const std::vector<Vec2>& outline, const RinkSize& size, Color rail,
                      AirHockeyTableLights& lights) {
    const std::vector<Vec2> middle = grown(outline, kRailWidth / 2 + kInkWidth);
    for (std::size_t i = 0; i + 1 < middle.size(); ++i) {
        const Vec2 from = middle[i], to = middle[i + 1];
        const int studs = static_cast<int>(glm::length(to - from) / kStudSpacing);
        for (int k = 1; k < studs; ++k) {
            const Vec2 at = blend(from, to, static_cast<float>(k) / studs);
            if (!nearAGoal(at, size)) table.addSprite("air_hockey/stud", at, kStudOrder).setScale(size.scale);
        }
    }
    for (const Vec2 corner : cornersOf(outline, middle, size)) {
        Sprite& glow = table.addSprite("air_hockey/lamp-glow", corner, kLampGlowOrder);
        glow.setColor(kWhite.withAlpha(kLampGlowAlpha));
        lights.lamps.emplace_back(glow);
        table.addSprite("air_hockey/post", corner, kPostOrder).setSkin(rail).object().setScale(size.scale);
    }
}

/// The surface, stretched over the outline, with the centre line and mark and a crease before each goal.
void drawSurface(Object& table, const std::vector<Vec2>& outline, const RinkSize& size, const DesignLook& look) {
    auto& surface = table.addChild("Ice").add<Fan>(look.ice, kIceOrder);
    surface.ring = outline;
    addLine(table, {{-size.halfWidth, 0}, {size.halfWidth, 0}}, 0.1f, look.mark.withAlpha(0.45f), kMarkingOrder);
    table.addSprite(look.centreMark, {0, 0}, kMarkingOrder).setColor(look.mark).object().setScale(size.scale);
    for (const float end : {1.0f, -1.0f}) {
        table.addSprite(look.crease, {0, end * size.halfHeight}, kMarkingOrder)
            .setColor(look.mark)
            .object()
            .setScale({size.scale, end * size.scale});
    }
}

/// A goal at one end, with the light that floods its mouth and the confetti that bursts from it.
void drawGoal(Object& table, float end, const RinkSize& size, Color rail, AirHockeyTableLights& lights) {
    const Vec2 mouth{0, end * size.halfHeight};
    Object& goal = table.addSprite("air_hockey/goal", mouth, kGoalOrder).setSkin(rail).object();
    goal.setScale({size.scale, end * size.scale});
    Sprite& glow = table.addSprite("air_hockey/goal-glow", mouth, kGlowOrder);
    glow.object().setScale(size.scale);
    glow.setEnabled(false);
    Object& burst = addDormantEffect(table, Effect::Confetti, {.at = mouth - Vec2(0, end * 0.3f), .scale = 0.8f});
    burst.setAngle(end > 0 ? 180 : 0);
    (end > 0 ? lights.enemyGlow : lights.playerGlow) = glow;
    (end > 0 ? lights.enemyBurst : lights.playerBurst) = burst;
    (end > 0 ? lights.enemyGoal : lights.playerGoal) = goal;
}

}  // namespace

void drawTable(Object& table, Design design, const std::vector<Vec2>& outline, const RinkSize& size) {
    const DesignLook& look = kLooks[static_cast<std::size_t>(design)];
    auto& lights = table.add<AirHockeyTableLights>();
    drawFrame(table, outline, look.rail);
    drawSurface(table, outline, size, look);
    for (const float end : {1.0f, -1.0f}) drawGoal(table, end, size, look.rail, lights);
    drawRailFittings(table, outline, size, look.rail, lights);
}

// The lights.

void AirHockeyTableLights::start() {
    if (auto* game = findFirst<Game6AirHockeyGameplay>())
        game->onGoal.subscribe(this, &AirHockeyTableLights::goalScored);
}

void AirHockeyTableLights::goalScored(bool childScored) {
    // The child scores in the computer's goal, at the top.
    restart("Goal", flashGoal(childScored ? enemyGlow : playerGlow));
    replayEffect(childScored ? enemyBurst : playerBurst);
    Object& goal = *(childScored ? enemyGoal : playerGoal);
    tween(goal).punchScale(goal.scale() * kGoalPunch, kGoalPunchSeconds);
    restart("Lamps", flashLamps());
}

Sequence AirHockeyTableLights::flashGoal(Ref<Sprite> glow) {
    glow->setEnabled(true);
    for (int pulse = 0; pulse < kGlowPulses; ++pulse) {
        glow->setColor(kWhite);
        co_await tween(glow).fade(0.25f, kGlowSeconds).ease(Ease::InSine);
    }
    co_await tween(glow).fade(0, kGlowSeconds);
    glow->setEnabled(false);
}

Sequence AirHockeyTableLights::flashLamps() {
    for (int flash = 0; flash < kLampFlashes; ++flash) {
        for (const Ref<Sprite>& lamp : lamps) lamp->setColor(kWhite);
        co_await seconds(kLampFlashSeconds);
        for (const Ref<Sprite>& lamp : lamps) lamp->setColor(kWhite.withAlpha(kLampGlowAlpha / 2));
        co_await seconds(kLampFlashSeconds);
    }
    for (const Ref<Sprite>& lamp : lamps) lamp->setColor(kWhite.withAlpha(kLampGlowAlpha));
}

// The fans.

void AirHockeyFans::start() {
    if (auto* game = findFirst<Game6AirHockeyGameplay>()) {
        game->onGoal.subscribe(this, &AirHockeyFans::goalScored);
        game->onMatchOver.subscribe(this, &AirHockeyFans::matchOver);
    }
}

void AirHockeyFans::goalScored(bool childScored) {
    for (const Ref<Dino>& fan : fans) fan->play(childScored ? DinoClip::Cheer : DinoClip::Sad);
    if (childScored) replayEffect(cheer);
}

void AirHockeyFans::matchOver(bool childWon) {
    for (const Ref<Dino>& fan : fans) fan->play(childWon ? DinoClip::Dance : DinoClip::Sulk);
    if (childWon) replayEffect(cheer);
}

}  // namespace playnest::air_hockey
