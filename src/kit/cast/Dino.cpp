/*
 * Builds a jointed dinosaur out of a rig and keeps its face alive from frame to frame.
 * Dino::assemble makes the object tree and the animator, while buildBody and buildHead fill the
 * maps of joints and sockets that the public methods look up later. Once a frame lateUpdate starts
 * a queued clip, picks face and blink, and moves the pupils. Rig points are pixels that local()
 * turns into the space of the parent, so unit_ has to be set before the body is built.
 */
#include "kit/cast/Dino.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "kit/cast/Rigs.h"

namespace playnest {
namespace {

constexpr const char* kJointNames[]{"Figure",   "Body",    "Head",     "Mouth", "ArmLeft",
                                    "ArmRight", "LegLeft", "LegRight", "Tail"};
constexpr const char* kSocketNames[]{"HeadTopSocket",   "EyesSocket", "MouthSocket", "HandLeftSocket",
                                     "HandRightSocket", "BackSocket", "BellySocket", "TailTipSocket"};

// Lengths are pixels of the drawings.
constexpr float kShadowWidth = 384;
constexpr Vec2 kMiddleOfMouth{0, 26};
constexpr float kPupilTravel = 9;
constexpr float kFarGaze = 120;  ///< From this far away a point draws the pupil all the way.
constexpr float kGazeRate = 16;
// The blink is the end of the countdown in untilBlink_, so a stare of 1.6 s means 1.44 s of open
// eyes and then the blink.
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShortestStare = 1.6f;
constexpr float kLongestStare = 4.5f;

struct Expression {
    const char* eye;
    const char* lid;  ///< null if the eye has no lid and no pupil
    const char* mouth;
    float browHeight;
    float browTilt;  ///< degrees that the inner end is raised
    float pupilScale = 1;
};

/// In the order of DinoFace.
constexpr Expression kExpressions[]{
    {"cast/eye-white", "cast/lid-open", "grin", 68, 10}, {"cast/eye-white", "cast/lid-open", "smile", 66, 8},
    {"cast/eye-joy", nullptr, "grin", 56, 12},           {"cast/eye-joy", nullptr, "smile", 52, 12},
    {"cast/eye-white", "cast/lid-open", "open", 72, 12}, {"cast/eye-white", "cast/lid-open", "oh", 76, 14, 0.68f},
    {"cast/eye-white", "cast/lid-sad", "sad", 62, 28},   {"cast/eye-wince", nullptr, "sad", 52, 24},
    {"cast/eye-dizzy", nullptr, "oh", 68, 24},           {"cast/eye-shut", nullptr, "smile", 40, 8},
};

std::string jointName(DinoJoint joint) {
    return kJointNames[static_cast<int>(joint)];
}

std::optional<DinoSocket> socketAtTipOf(DinoJoint joint) {
    switch (joint) {
        case DinoJoint::ArmLeft: return DinoSocket::HandLeft;
        case DinoJoint::ArmRight: return DinoSocket::HandRight;
        case DinoJoint::Tail: return DinoSocket::TailTip;
        default: return {};
    }
}

// Leans on the order of DinoClip: the looping clips stand before Jump, and a new one has to go
// there too.
bool loops(DinoClip clip) {
    return clip < DinoClip::Jump;
}

}  // namespace

Dino& addDino(NodeArg parent, const DinoOptions& options) {
    return Dino::assemble(*parent, options, false);
}

Dino& addDinoHead(NodeArg parent, const DinoOptions& options) {
    return Dino::assemble(*parent, options, true);
}

Dino& Dino::assemble(Node& parent, const DinoOptions& options, bool headOnly) {
    const DinoRig& rig = rigOf(options.species, options.view);
    Object& object = parent.addChild(options.name, options.at).setScale(options.scale);
    object.add<SortGroup>(options.order);

    Dino& dino = object.add<Dino>();
    dino.species_ = options.species;
    dino.rest_ = options.rest;
    dino.unit_ = isOnCanvas(parent) ? kPixelsPerUnit : 1;
    // The random start keeps several dinosaurs from blinking in step, and its lower bound keeps
    // one from starting in the middle of a blink.
    dino.untilBlink_ = rng::real(kBlinkSeconds, kLongestStare);
    dino.buildBody(rig, headOnly);

    dino.animator_ = object.add<Animator>();
    const std::vector<DinoClipRecipe> recipes = sharedClips(rig.body.gait, options.rest, dino.unit_);
    const Clip& first = recipes[static_cast<int>(options.rest)].clip;
    dino.animator_->addClip(first);
    for (const auto& [clip, faces] : recipes) {
        // The resting clip went in first and is skipped here by address. That works because both
        // names refer to elements of recipes, not to copies.
        if (&clip != &first) dino.animator_->addClip(clip);
        if (!faces.empty()) dino.clipFaces_[clip.name()] = faces;
    }

    // These come last: setSkin runs over the pictures just built, and setFace asks the animator
    // which clip is current.
    dino.setSkin(options.skin.value_or(usualSkin(options.species))).setFace(options.face);
    return dino.faceLeft(options.facingLeft).showShadow(options.shadow && !headOnly);
}

// Parts are added from back to front, which orders them on a canvas as well as in the world.
void Dino::buildBody(const DinoRig& rig, bool headOnly) {
    facing_ = addChild("Facing");
    shadow_ = facing_->addSprite("cast/shadow", local({rig.body.shadowX, -4}));
    shadow_->setScale(rig.body.shadowWidth / kShadowWidth);

    Object& figure = facing_->addChild(jointName(DinoJoint::Figure));
    Object& body = figure.addChild(jointName(DinoJoint::Body), headOnly ? Vec2(0) : local(kDinoHips));
    joints_ = {{DinoJoint::Figure, figure}, {DinoJoint::Body, body}};

    for (const DinoPart& part : rig.body.parts) {
        const bool isTrunk = part.joint == DinoJoint::Body;
        const bool isHead = part.joint == DinoJoint::Head;
        Object& object = body.addChild(isTrunk ? part.sprite : jointName(part.joint), local(part.at - kDinoHips));
        // A lone head still gets objects for its limbs and tail, only without pictures, so joint()
        // and socket() find them there too.
        if (isHead || !headOnly) addPicture(object, rig.sheet + "/" + part.sprite);
        if (!isTrunk) joints_[part.joint] = object;
        // The last picture is this layer, because the same case made addPicture run just above.
        if (isTrunk && !headOnly) trunk_.push_back(pictures_.back());
        if (const auto socket = socketAtTipOf(part.joint)) addSocket(object, *socket, part.tip);
    }
    addSocket(body, DinoSocket::Back, rig.body.back - kDinoHips);
    addSocket(body, DinoSocket::Belly, rig.body.belly - kDinoHips);

    // The loop gave the head a provisional place, which is replaced here by the neck. A lone head
    // is shifted to bring the midpoint between its eyes to the origin: for the rex from the front
    // that point is (0, -150), so the head moves by (0, 150).
    Object& head = joint(DinoJoint::Head);
    const Vec2 middleOfHead = (rig.head.leftEye.at + rig.head.rightEye.at) / 2.0f;
    head.setLocalPosition(local(headOnly ? -middleOfHead : rig.neck - kDinoHips));
    head.setScale(headOnly ? 1 : rig.headScale);
    buildHead(head, rig);
}

void Dino::buildHead(Object& head, const DinoRig& rig) {
    const auto addFeature = [&](std::string name, const DinoFeature& feature) -> Object& {
        return head.addChild(std::move(name), local(feature.at)).setScale(feature.scale).setLocalAngle(feature.angle);
    };
    // From the front the eyes turn in a little, which makes the look a soft one instead of a stare.
    const Vec2 ahead{7, -2};
    const Vec2 rightGaze = rig.view == View::Front ? Vec2(-ahead.x, ahead.y) : ahead;
    // The right eye is built first because from the side it is the far one, so the near eye lies
    // over it.
    eyes_[1] = buildEye(addFeature("EyeRight", rig.head.rightEye), -1, rightGaze);
    eyes_[0] = buildEye(addFeature("EyeLeft", rig.head.leftEye), 1, ahead);

    Object& mouth = addFeature(jointName(DinoJoint::Mouth), rig.head.mouth);
    joints_[DinoJoint::Mouth] = mouth;
    mouth_ = addPicture(mouth, {});
    mouths_ = rig.head.mouths;

    addSocket(head, DinoSocket::HeadTop, rig.head.top);
    addSocket(head, DinoSocket::Eyes, (rig.head.leftEye.at + rig.head.rightEye.at) / 2.0f);
    // This socket hangs on the head and not on the mouth, so the mouth's scale has to be worked in
    // by hand: for the rex from the side, y is -62 + 26 * 1.12 = -32.88.
    addSocket(head, DinoSocket::Mouth, rig.head.mouth.at + kMiddleOfMouth * rig.head.mouth.scale);
}

Dino::Eye Dino::buildEye(Object& eye, float inward, Vec2 restingGaze) {
    const Eye built{addPicture(eye, {}),
                    addPicture(eye.addChild("Pupil", local(restingGaze)), "cast/pupil"),
                    addPicture(eye.addChild("Lid"), {}),
                    addPicture(eye.addChild("Brow"), "cast/brow"),
                    inward,
                    local(restingGaze)};
    built.ball->flipX = built.lid->flipX = inward < 0;
    return built;
}

// Registers the sprite in pictures_, which setSkin and setTint run over. The shadow and things
// hung on sockets do not pass through here and keep their own colours.
Sprite& Dino::addPicture(Object& object, const std::string& sprite) {
    return *pictures_.emplace_back(object.add<Sprite>(sprite));
}

void Dino::addSocket(Object& joint, DinoSocket socket, Vec2 pixels) {
    sockets_[socket] = joint.addChild(kSocketNames[static_cast<int>(socket)], local(pixels));
}

Vec2 Dino::local(Vec2 pixels) const {
    return px(pixels.x, pixels.y) * unit_;
}

// Empties the queue first, so a plain play() cancels what an earlier call with two clips had in
// store. A clip that does not loop starts over even while it is playing.
void Dino::play(DinoClip clip) {
    queued_.reset();
    if (!loops(clip) || !playing(clip)) animator_->play(clipName(clip));
}

// The queue is filled after play(), which empties it. The second clip waits until the animator is
// back in the resting clip, so the first should be one that ends by itself.
void Dino::play(DinoClip clip, DinoClip next) {
    play(clip);
    queued_ = {clip, next};
}

bool Dino::playing(DinoClip clip) const {
    return animator_->current() == clipName(clip);
}

Dino& Dino::on(std::string trigger, DinoClip clip) {
    animator_->on(std::move(trigger), clipName(clip));
    return *this;
}

Dino& Dino::addEvent(DinoClip clip, float time, std::function<void()> call) {
    animator_->addEvent(clipName(clip), time, std::move(call));
    return *this;
}

Dino& Dino::addClip(const Clip& clip, std::optional<DinoFace> face) {
    animator_->addClip(clip);
    if (face) clipFaces_[clip.name()] = {{0, *face}};
    return *this;
}

Dino& Dino::setFace(DinoFace face) {
    face_ = face;
    wear({this->face(), 0});
    return *this;
}

Dino& Dino::setClipFace(DinoClip clip, std::optional<DinoFace> face) {
    clipFaces_.erase(clipName(clip));
    if (face) clipFaces_[clipName(clip)] = {{0, *face}};
    return *this;
}

// The last key that the clip has reached wins, so keys have to be in rising order of time. With
// keys at 0 and 0.25, a clip time of 0.3 gives the second; with a single key at 0.25, face_ shows
// until then.
DinoFace Dino::face() const {
    DinoFace face = face_;
    if (const auto found = clipFaces_.find(animator_->current()); found != clipFaces_.end()) {
        for (const Key<DinoFace>& key : found->second) {
            if (key.time <= animator_->clipTime()) face = key.value;
        }
    }
    return face;
}

Dino& Dino::setSkin(Color skin) {
    skin_ = skin;
    for (const Ref<Sprite>& picture : pictures_) picture->setSkin(skin);
    return *this;
}

Dino& Dino::setTint(Color tint) {
    for (const Ref<Sprite>& picture : pictures_) picture->setColor(tint);
    return *this;
}

Dino& Dino::faceLeft(bool left) {
    facing_->setScale({left ? -1 : 1, 1});
    return *this;
}

Dino& Dino::setOrder(int order) {
    get<SortGroup>()->order = order;
    return *this;
}

Dino& Dino::showShadow(bool shown) {
    shadow_->setActive(shown);
    return *this;
}

// Head, limbs and tail are children of Body, so switching off its object would take them along.
// Only the layers of the trunk are switched instead.
Dino& Dino::hide(DinoJoint part, bool hidden) {
    if (part == DinoJoint::Body) {
        for (const Ref<Sprite>& layer : trunk_) layer->setActive(!hidden);
    } else {
        joint(part).setActive(!hidden);
    }
    return *this;
}

Object& Dino::joint(DinoJoint joint) const {
    return *joints_.at(joint);
}

Object& Dino::socket(DinoSocket socket) const {
    return *sockets_.at(socket);
}

Sprite& Dino::hang(DinoSocket socket, std::string_view sprite, Vec2 offset, int order) {
    return this->socket(socket).addSprite(sprite, offset, order);
}

void Dino::lateUpdate() {
    // A frozen dinosaur neither blinks nor looks about.
    const float seconds = animator_->frozen ? 0 : animator_->unscaled ? kFrameSeconds : deltaTime();
    startQueuedClip();
    wear({face(), advanceBlink(seconds)});
    movePupils(seconds);
}

void Dino::startQueuedClip() {
    if (!queued_ || playing(queued_->first)) return;
    // Copied out before the reset destroys the pair. The queue is emptied even if another clip cut
    // in, so the second clip does not turn up later.
    const DinoClip next = queued_->second;
    queued_.reset();
    // Any other clip means that a trigger cut in, and that wins.
    if (playing(rest_)) play(next);
}

int Dino::advanceBlink(float seconds) {
    untilBlink_ -= seconds;
    if (untilBlink_ <= 0) untilBlink_ = rng::real(kShortestStare, kLongestStare);
    // A pause must not catch it with its eyes shut.
    if (untilBlink_ > kBlinkSeconds || seconds == 0) return 0;
    // The eye goes half shut, shut and half shut again. With 0.14 s left the ratio is 0.875, which
    // is 0.375 from the middle and gives 1; with 0.08 s left it is 0.5 and gives 2.
    return std::abs(untilBlink_ / kBlinkSeconds - 0.5f) < 0.25f ? 2 : 1;
}

void Dino::wear(Look look) {
    if (worn_ == look) return;
    worn_ = look;
    Expression shown = kExpressions[static_cast<int>(look.face)];
    // Faces without a lid pass by both steps, so eyes that are closed already do not blink.
    if (shown.lid && look.blink == 1) shown.lid = "cast/lid-half";
    if (shown.lid && look.blink == 2) {
        shown.eye = "cast/eye-shut";
        shown.lid = nullptr;
    }

    mouth_->setSprite(mouths_ + shown.mouth);
    for (const Eye& eye : eyes_) {
        eye.ball->setSprite(shown.eye);
        eye.lid->setSprite(shown.lid ? shown.lid : "");
        eye.pupil->setScale(shown.pupilScale).setActive(shown.lid != nullptr);
        // The factor inward mirrors the brow, which sits 4 pixels outwards from the middle of the
        // eye. The tilt of 28 for Sad becomes 28 on the left and -28 on the right, raising both
        // inner ends.
        eye.brow->setLocalPosition(local({-4 * eye.inward, -shown.browHeight}));
        eye.brow->setLocalAngle(shown.browTilt * eye.inward);
    }
}

void Dino::movePupils(float seconds) {
    for (const Eye& eye : eyes_) {
        Vec2 goal = eye.restingGaze;
        if (gaze_) {
            const Vec2 towards = eye.ball->toLocal(*gaze_);
            const float pixel = unit_ / kPixelsPerUnit;
            // The larger divisor caps the travel and rules out a division by zero: a point 60
            // pixels away gives 60 / 120 * 9 = 4.5 pixels, one 300 away the full 9.
            goal = towards / std::max(glm::length(towards), kFarGaze * pixel) * kPupilTravel * pixel;
        }
        eye.pupil->setLocalPosition(blend(eye.pupil->localPosition(), goal, clamp01(kGazeRate * seconds)));
    }
}

}  // namespace playnest
