#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/render/Graphics.h"
#include "kit/Palette.h"

/// The dinosaurs. docs/cast.md shows them all.
namespace playnest {

enum class Species { Rex, Trike, Stego, LongNeck, Flier, Crested, Hatchling };

inline constexpr std::array kGrownSpecies{Species::Rex,      Species::Trike, Species::Stego,
                                          Species::LongNeck, Species::Flier, Species::Crested};

/// From the side a dinosaur faces right, and Trike, Stego and LongNeck stand on all fours. From the front all stand
/// upright.
enum class View { Side, Front };

enum class DinoFace {
    Happy,      ///< an open grin
    Calm,       ///< a closed smile
    Joy,        ///< laughing with closed eyes
    Yum,        ///< closed eyes and a closed smile
    MouthOpen,  ///< wide, ready for a bite
    Surprised,
    Sad,
    Ouch,
    Dizzy,
    Asleep,
};

/// The shared clips. On the animator each has the name of its enumerator: "Idle", "HeadShake".
enum class DinoClip {
    // These loop.
    Idle,
    Walk,
    Run,
    Fall,
    Climb,
    Fly,
    Dance,  ///< cheering without end
    Sulk,   ///< sad without end
    // This holds its last pose. It does not lift the dinosaur: the game does.
    Jump,
    // These play once and go back to the resting clip.
    Land,       ///< 0.35 s
    Cheer,      ///< 1.1 s
    Sad,        ///< 1.6 s
    Eat,        ///< 1.1 s; the mouth shuts at kDinoBiteTime
    Hit,        ///< 0.8 s
    Wave,       ///< 1.3 s
    HeadShake,  ///< 0.8 s
};

inline constexpr float kDinoBiteTime = 0.25f;

/// What a clip can move. Each object has the name of its enumerator. Figure is the whole dinosaur and turns about the
/// feet; Body turns about the hips and carries the rest. Left and right are the screen's while it faces right, so from
/// the side the left limbs are the near ones. Wings and front legs are arms.
enum class DinoJoint { Figure, Body, Head, Mouth, ArmLeft, ArmRight, LegLeft, LegRight, Tail };

/// Points that move with the dinosaur, to hang things on or to aim at. They are upright at rest.
enum class DinoSocket { HeadTop, Eyes, Mouth, HandLeft, HandRight, Back, Belly, TailTip };

struct DinoOptions {
    Species species = Species::Rex;
    View view = View::Side;
    /// The species' own colour unless given.
    std::optional<Color> skin;
    Vec2 at{0, 0};
    /// At 1 a rex is 3.1 units tall, or 600 pixels on a canvas.
    float scale = 1;
    int order = 0;
    bool shadow = true;
    bool facingLeft = false;
    DinoFace face = DinoFace::Happy;
    /// The clip that it starts in, and goes back to after one that plays once.
    DinoClip rest = DinoClip::Idle;
    std::string name = "Dino";
};

struct DinoRig;

/// A jointed dinosaur that breathes and blinks by itself. Its own object is the game's to move, turn and scale: the
/// clips only touch what is below it.
class Dino : public Component {
public:
    /// @name Movement
    /// Starts a clip now. One that loops and is playing already just goes on.
    void play(DinoClip clip);
    /// Plays `clip` once and then `next`, in place of the resting clip.
    void play(DinoClip clip, DinoClip next);
    bool playing(DinoClip clip) const;
    /// Makes `animator().setTrigger(trigger)` start a shared clip.
    Dino& on(std::string trigger, DinoClip clip);
    /// Calls whenever a shared clip passes `time`.
    Dino& addEvent(DinoClip clip, float time, std::function<void()> call);
    /// Adds a clip of the game's own over the joints, with the face to wear while it plays.
    Dino& addClip(const Clip& clip, std::optional<DinoFace> face = {});
    Animator& animator() const { return *animator_; }

    /// @name Face
    /// The face that it wears whenever the clip brings none. Cheer, Dance, Sad, Sulk, Eat, Hit, HeadShake and Fall do.
    Dino& setFace(DinoFace face);
    /// Gives a shared clip another face, or none.
    Dino& setClipFace(DinoClip clip, std::optional<DinoFace> face);
    /// The face that it wears now.
    DinoFace face() const;
    /// Keeps its eyes on a point of the world.
    void lookAt(Vec2 point) { gaze_ = point; }
    void lookAhead() { gaze_.reset(); }

    /// @name Look
    Dino& setSkin(Color skin);
    Color skin() const { return skin_; }
    /// Multiplies every colour; black gives a silhouette.
    Dino& setTint(Color tint);
    Dino& faceLeft(bool left = true);
    bool facingLeft() const { return facing_->scale().x < 0; }
    Dino& setOrder(int order);
    Dino& showShadow(bool shown);
    /// Hides a part with what hangs on it. Hiding Body leaves the head, the limbs and the tail.
    Dino& hide(DinoJoint part, bool hidden = true);
    Species species() const { return species_; }

    /// @name Parts
    Object& joint(DinoJoint joint) const;
    Object& socket(DinoSocket socket) const;
    /// Hangs a picture on a socket. Every part has order 0, so 1 is in front of the whole dinosaur, -1 behind it, and
    /// 0 just over the part that has the socket.
    Sprite& hang(DinoSocket socket, std::string_view sprite, Vec2 offset = {0, 0}, int order = 1);

    void lateUpdate() override;

private:
    friend Dino& addDino(NodeArg parent, const DinoOptions& options);
    friend Dino& addDinoHead(NodeArg parent, const DinoOptions& options);

    struct Eye {
        Ref<Sprite> ball, pupil, lid, brow;
        float inward = 1;  ///< towards the nose, along x
        Vec2 restingGaze{0};
    };
    struct Look {
        DinoFace face;
        int blink;  ///< 0 open, 1 half shut, 2 shut
        bool operator==(const Look&) const = default;
    };

    static Dino& assemble(Node& parent, const DinoOptions& options, bool headOnly);
    void buildBody(const DinoRig& rig, bool headOnly);
    void buildHead(Object& head, const DinoRig& rig);
    Eye buildEye(Object& eye, float inward, Vec2 restingGaze);
    Sprite& addPicture(Object& object, const std::string& sprite);
    void addSocket(Object& joint, DinoSocket socket, Vec2 pixels);
    Vec2 local(Vec2 pixels) const;

    void startQueuedClip();
    int advanceBlink(float seconds);
    void wear(Look look);
    void movePupils(float seconds);

    Species species_ = Species::Rex;
    Color skin_;
    float unit_ = 1;  ///< one world unit in the space that it stands in
    std::string mouths_;
    Ref<Animator> animator_;
    Ref<Object> facing_;
    Ref<Sprite> shadow_, mouth_;
    std::vector<Ref<Sprite>> pictures_, trunk_;
    std::map<DinoJoint, Ref<Object>> joints_;
    std::map<DinoSocket, Ref<Object>> sockets_;
    std::array<Eye, 2> eyes_;

    DinoClip rest_ = DinoClip::Idle;
    std::optional<std::pair<DinoClip, DinoClip>> queued_;
    DinoFace face_ = DinoFace::Happy;
    std::map<std::string, Keys<DinoFace>> clipFaces_;
    std::optional<Look> worn_;
    std::optional<Vec2> gaze_;
    float untilBlink_ = 0;
};

/// Places a dinosaur, in the world or on a canvas, with its origin between its feet:
///
///     Dino& dino = addDino(root, {.species = Species::Trike, .skin = palette::sky, .at = {0, -2}, .scale = 0.5f});
Dino& addDino(NodeArg parent, const DinoOptions& options = {});

/// Only a head, about 2 units across, with its origin in the middle. It has all the faces and nods along to the clips.
Dino& addDinoHead(NodeArg parent, const DinoOptions& options = {});

/// The colour that a species has unless it is given another.
Color usualSkin(Species species);

/// The name of a shared clip on the animator.
std::string clipName(DinoClip clip);

}  // namespace playnest
