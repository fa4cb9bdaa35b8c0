#pragma once

#include <string>
#include <vector>

#include "kit/cast/Dino.h"

/// How each dinosaur is put together and moves. Points are pixels of assets/kit/_cast.svg, y down.
namespace playnest {

/// How a build of body performs the shared clips. Angles are degrees, anticlockwise.
struct DinoGait {
    float raiseLeft, raiseRight;  ///< the turn that throws each arm up
    float reachLeft;              ///< the turn that takes the left arm to a hold overhead
    float hangLeft, hangRight;    ///< the turn that lets each arm hang
    float stride;                 ///< the swing of a leg in a walk
    float swingLeft, swingRight;  ///< the swing of each arm in a walk
    float waddle;                 ///< the roll of the body in a walk
    float lean;                   ///< the turn that tips the head or the body forwards by one degree
    float tailUp;                 ///< the turn that lifts the tail by one degree
    float rear;                   ///< how far it rises on its hind legs to free its arms
    float armStretch;             ///< how much longer a raised arm is, so that it shows beside the big head
    float hipsIn;  ///< how far the hips close up in a walk, in world units, so that both steps look alike
};

/// A layer of the body: a joint with its picture, or, as Body, one of the two pictures of the trunk.
struct DinoPart {
    DinoJoint joint;
    const char* sprite;
    Vec2 at;      ///< from between the feet
    Vec2 tip{0};  ///< the hand or the tail's tip, from the joint
};

struct DinoBody {
    std::vector<DinoPart> parts;  ///< from back to front
    Vec2 back, belly;
    float shadowX, shadowWidth;
    DinoGait gait;
};

struct DinoFeature {
    Vec2 at;  ///< from the neck
    float scale = 1;
    float angle = 0;
};

struct DinoHead {
    DinoFeature leftEye, rightEye, mouth;
    Vec2 top;
    const char* mouths = "cast/mouth-";  ///< how the names of its mouth's sprites begin
};

struct DinoRig {
    std::string sheet;
    View view;
    DinoBody body;
    Vec2 neck;
    float headScale;
    DinoHead head;
};

/// The point that every body turns about.
inline constexpr Vec2 kDinoHips{0, -110};

const DinoRig& rigOf(Species species, View view);

struct DinoClipRecipe {
    Clip clip;
    Keys<DinoFace> faces;
};

/// Every shared clip in the order of DinoClip, for a space in which a world unit is `unit` long.
std::vector<DinoClipRecipe> sharedClips(const DinoGait& gait, DinoClip rest, float unit);

}  // namespace playnest
