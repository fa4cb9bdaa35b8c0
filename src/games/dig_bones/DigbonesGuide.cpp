/*
 * Drives the guide from events and from what it reads of the game in each frame. Events from the
 * tools and stages set off its reactions. In update it turns to whatever is being dragged,
 * compares the puzzle's count with the last one it cheered, throbs the places that suit the held
 * thing and lets the hand show a move. The game's stages must be assigned before start, which
 * subscribes to them.
 */
#include "games/dig_bones/DigbonesGuide.h"

namespace playnest::dig_bones {
namespace {

constexpr float kHintSeconds = 1.1f;
constexpr float kHopHeight = 1.5f;
constexpr float kHopSeconds = 0.9f;
constexpr float kFrontRowScale = 0.72f;

constexpr float kPulsesPerSecond = 1.6f;
constexpr float kSpotSwell = 0.12f;
constexpr float kFaintBone = 0.3f;
constexpr float kBoneGlow = 0.45f;

}  // namespace

void DigbonesGuide::start() {
    dino->play(DinoClip::Wave);
    game->scrtachDino->onScrtachCompleted.subscribe(this, [this] { react(DinoClip::Cheer, "voice/happy-2"); });
    game->dinoPuzzle->onPuzzleCompleted.subscribe(this, [this] { dino->play(DinoClip::Dance); });
    watch(*game->findParts->hammer);
    watch(*game->findParts->shovel);
}

void DigbonesGuide::watch(DigbonesHammer& tool) {
    tool.onPartStarted.subscribe(this, [this](int) { dino->setFace(DinoFace::Calm); });
    tool.onPartCompleted.subscribe(this, [this](Object&) { react(DinoClip::Cheer, "voice/happy-4"); });
    tool.onPartFinished.subscribe(this, [this] { react(DinoClip::HeadShake, "voice/giggle"); });
}

void DigbonesGuide::react(DinoClip clip, std::string_view voice) {
    dino->setFace(DinoFace::Happy).play(clip);
    playSound(voice, kEffectVolume / 2);
}

void DigbonesGuide::update() {
    const Draggable* held = nullptr;
    for (const Draggable* thing : game->parent()->getAll<Draggable>()) {
        if (thing->dragging) held = thing;
    }
    // With nothing held but a tool still at work, neither branch runs, and the gaze stays where it
    // was last turned.
    if (held) {
        dino->lookAt(held->position());
    } else if (!game->findParts->hammer->actionStarted && !game->findParts->shovel->actionStarted) {
        dino->lookAhead();
    }
    followPuzzle();
    markTargets(held);
    offerHint(held != nullptr);
}

void DigbonesGuide::followPuzzle() {
    if (bonesCheered_ == game->dinoPuzzle->partsCompleted) return;
    // Counts 1 to 4 get a cheer; 5, the last bone, sends the guide hopping to the front row.
    bonesCheered_ = game->dinoPuzzle->partsCompleted;
    if (bonesCheered_ < kBoneCount) return react(DinoClip::Cheer, "voice/happy-2");
    react(DinoClip::Jump, "sfx/jump");
    tween().scale(kFrontRowScale, kHopSeconds);
    tween().jump(frontRow, kHopHeight, kHopSeconds).ease(Ease::Linear).then([this] {
        react(DinoClip::Land, "sfx/land");
    });
}

/// Wherever the thing in the hand may go, something throbs.
void DigbonesGuide::markTargets(const Draggable* held) {
    // Falls from 1 to 0 and climbs back once in 0.625 seconds: a fraction of 0.25 gives 0.5, and
    // 0.5 gives 0.
    const float pulse = eased(Ease::InOutSine, std::abs(2 * glm::fract(kPulsesPerSecond * float(unscaledClock())) - 1));
    // Null when the hand is empty or holds something other than a tool, which puts the open spots
    // back to their plain size.
    const auto* tool = dynamic_cast<const DigbonesHammer*>(held);
    for (const auto& spot : game->findParts->objectsArr) {
        if (!spot->completed) spot->graphic->setScale(tool && tool->worksOn(*spot) ? 1 + kSpotSwell * pulse : 1);
    }
    for (const auto& part : game->dinoPuzzle->parts) {
        // The pattern's children are in bone order, so partIndex finds the right one. The skeleton
        // is made before the parts, so it exists whenever this loop has a turn.
        Object* faint = game->dinoPuzzle->skeleton->pattern->children()[part->partIndex];
        faint->setOpacity(kFaintBone + (part->dragging ? kBoneGlow * pulse : 0));
    }
}

void DigbonesGuide::offerHint(bool busy) {
    const std::optional<Move> move = busy ? std::nullopt : nextMove();
    const bool due = patience_.runsOut(move.has_value());
    // The drag is started just as the hand appears; without the check it would be started anew in
    // each frame.
    if (due && !hand->active()) hand->drag(move->from, move->to, kHintSeconds);
    hand->setActive(due);
}

std::optional<DigbonesGuide::Move> DigbonesGuide::nextMove() const {
    // The first move found in playing order wins: the brush, then an open spot whose tool can be
    // clicked, then a bone that can still be dragged.
    if (game->scrtachDino->active())
        return Move{game->scrtachDino->finger->initPosition, game->findParts->positionLocation->position()};
    for (const auto& spot : game->findParts->objectsArr) {
        const auto& tool = game->findParts->hammer->worksOn(*spot) ? game->findParts->hammer : game->findParts->shovel;
        if (!spot->completed && tool->canClick) return Move{tool->initPosition, spot->position()};
    }
    for (const auto& part : game->dinoPuzzle->parts) {
        if (part->canDrag) return Move{part->initPosition, game->dinoPuzzle->slotOf(*part)};
    }
    return std::nullopt;
}

}  // namespace playnest::dig_bones
