/*
 * Shows a patient's mood on mirrored eyes and brows. Progress events from the watched tools set a
 * passing feeling through feel(); update() counts it down, picks the mood to show and passes it
 * with the held tool to wear(), which changes sprites, gaze and brows. A feeling outranks worry
 * about a wrong tool, and both outrank the lasting mood.
 */
#include "games/dentist/DentistFace.h"

namespace playnest::dentist {
namespace {

constexpr Vec2 kBrowPlace = px(-6, -148);
constexpr Vec2 kRestingGaze = px(-12, 4);
constexpr float kGazeReach = 0.11f;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kWorriedBrowAngle = -24;
constexpr float kReliefSeconds = 0.9f;

}  // namespace

void DentistFace::addEyes(Vec2 at, float scale) {
    for (const float side : {-1.0f, 1.0f}) {
        // The left socket is mirrored by its negative scale, so one brow place, brow angle and
        // resting gaze serve both eyes: px(-12, 4) turns each pupil towards the nose.
        Object& socket = addChild("Eye", at * Vec2(side, 1)).setScale({side * scale, scale});
        Eye eye{socket.addSprite("dentist/eye"), socket.addSprite("dentist/pupil", kRestingGaze),
                socket.addSprite("dentist/brow", kBrowPlace)};
        eye.pupil->flipX = side < 0;  // Both glints come from the same lamp.
        eye.brow->setName(side < 0 ? "BrowLeft" : "BrowRight");
        eyes_.push_back(eye);
    }
}

void DentistFace::watch(DentistTool& tool) {
    tools_.push_back(tool);
    const bool hurts = tool.get<DentistDrillTool>() != nullptr;
    tool.onProgress.subscribe(this, [this, &tool, hurts, finished = 0.0f](float) mutable {
        // exchange stores the new count and yields the old one, so only a rise in ProgressCount
        // brings relief. The 0.1 limit lets a wince renew itself just before it runs out, yet
        // keeps it from cutting into the first 0.8 seconds of gladness.
        if (std::exchange(finished, tool.ProgressCount) < tool.ProgressCount) {
            feel(Mood::Glad, kReliefSeconds);
        } else if (hurts && tool.effect->style.rate > 0 && feelingLeft_ < 0.1f) {
            feel(Mood::Wincing, 0.2f);
        }
    });
}

void DentistFace::feel(Mood feeling, float seconds) {
    feeling_ = feeling;
    feelingLeft_ = seconds;
}

const DentistTool* DentistFace::heldTool() const {
    const auto held = std::ranges::find_if(tools_, [](const auto& tool) { return tool->dragging && tool->active(); });
    return held == tools_.end() ? nullptr : held->get();
}

void DentistFace::update() {
    feelingLeft_ -= deltaTime();
    untilBlink_ -= deltaTime();
    // The eye is shut from 0 down to -0.12, then a new wait of 2 to 4.5 seconds begins.
    if (untilBlink_ < -kBlinkSeconds) untilBlink_ = rng::real(2, 4.5f);

    const DentistTool* held = heldTool();
    const bool wrongTool = held && !held->isActive && held->progress < 1;
    const Mood shown = feelingLeft_ > 0 ? feeling_ : wrongTool ? Mood::Worried : mood;
    for (const Eye& eye : eyes_) wear(eye, shown, held);
}

void DentistFace::wear(const Eye& eye, Mood shown, const DentistTool* held) const {
    const std::string_view open = "dentist/eye";
    const std::string_view picture = shown == Mood::Glad      ? "dentist/eye-glad"
                                     : shown == Mood::Wincing ? "dentist/eye-wince"
                                     : untilBlink_ < 0        ? "dentist/eye-blink"
                                                              : open;
    eye.ball->setSprite(picture);
    eye.pupil->setEnabled(picture == open);

    // A frame of 0.02 seconds closes a fifth of the remaining distance; the clamp keeps a long
    // frame from overshooting.
    const float pace = clamp01(10 * deltaTime());
    const Vec2 gaze = held ? moveTowards({0, 0}, eye.ball->toLocal(held->tip->position()), kGazeReach) : kRestingGaze;
    eye.pupil->setLocalPosition(blend(eye.pupil->localPosition(), gaze, pace));
    const bool uneasy = shown == Mood::Worried || shown == Mood::Wincing;
    eye.brow->setLocalAngle(blend(eye.brow->localAngle(), uneasy ? kWorriedBrowAngle : 0, pace));
}

}  // namespace playnest::dentist
