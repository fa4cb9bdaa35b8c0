/*
 * Holds the measurements from which a dinosaur is built: a body with its parts, shadow and gait,
 * and a head with eyes and mouth. Builds that are alike share a body, through a constant or
 * through a function that takes the points that differ. kRigs joins body, neck and head for a
 * species and a view, and rigOf picks the entry by index. Points are pixels with y growing
 * downwards; parts, back, belly and neck count from the feet, and a tip counts from its own joint.
 */
#include "kit/cast/Rigs.h"

namespace playnest {
namespace {

using enum DinoJoint;

// clang-format off
//                                  raise   reach   hang   stride  swing   waddle lean  tail rear stretch hips
constexpr DinoGait kOnTwoLegs    {-165, 36,   55, -30, -30,  26,  -20,  20,  2,   -1,    -1,  0,  0.22f,  0.36f};
constexpr DinoGait kOnFourLegs   {  58, 70,   58,   0,   0,  20,  -20,  20,  1,   -0.4f, -1, 20,  0,      0};
constexpr DinoGait kWinged       { -30, 38,  -30,  26, -22,  26,   -8,   8,  3,   -1,    -1,  0,  0.1f,   0.26f};
constexpr DinoGait kUpright      { -72, 72,  -72,  26, -26,   4,  -16, -16,  5,    0,     1,  0,  0.22f,  0};
constexpr DinoGait kUprightWinged{ -36, 36,  -36,  24, -24,   4,   -8,  -8,  5,    0,     1,  0,  0.1f,   0};

// This and kTrunk are two layers of the one Body joint. Both lie at the hips, so their offset from
// it is zero, and in the side views the tail goes between them.
constexpr DinoPart kEdge{Body, "body-edge", kDinoHips};
constexpr DinoPart kTrunk{Body, "body", kDinoHips};
constexpr DinoPart kHead{Head, "head", {0, 0}};  // Each species has its own neck.

// The order of the parts is the stacking order: far leg and arm first, near arm last and over the
// head. The second point of a part is its tip, so the right hand is at (92 + 76, -208 + 10) =
// (168, -198) from the feet.
const DinoBody kBiped{{
    {LegRight, "leg-right", {48, -112}},
    {ArmRight, "arm-right", {92, -208}, {76, 10}},
    kEdge,
    {Tail, "tail", {-70, -124}, {-196, -90}},
    kTrunk,
    {LegLeft, "leg-left", {-44, -112}},
    kHead,
    {ArmLeft, "arm-left", {-14, -208}, {60, 47}},
}, {-96, -220}, {66, -146}, 0, 330, kOnTwoLegs};

// Back and tail tip are all that differs between the bodies on four legs. The shadow sits 30
// pixels towards the tail, under the middle of the longer trunk.
DinoBody quadruped(Vec2 back, Vec2 tailTip) {
    return {{
        {LegRight, "leg-right", {-72, -110}},
        {ArmRight, "arm-right", {72, -110}, {0, 84}},
        kEdge,
        {Tail, "tail", {-160, -146}, tailTip},
        kTrunk,
        {LegLeft, "leg-left", {-126, -110}},
        {ArmLeft, "arm-left", {24, -110}, {0, 84}},
        kHead,
    }, back, {-40, -140}, -30, 440, kOnFourLegs};
}

// Unlike the near arm of a biped, the near wing comes before the trunk and lies behind it.
const DinoBody kFlierSide{{
    {LegRight, "leg-right", {34, -78}},
    {ArmRight, "arm-right", {44, -150}, {116, -36}},
    {ArmLeft, "arm-left", {-44, -164}, {-106, -88}},
    kEdge,
    {Tail, "tail", {-52, -76}, {-82, -34}},
    kTrunk,
    {LegLeft, "leg-left", {-28, -78}},
    kHead,
}, {-72, -170}, {48, -108}, 0, 270, kWinged};

const DinoBody kHatchlingSide{{
    {LegRight, "leg-right", {34, -78}},
    {ArmRight, "arm-right", {66, -142}, {55, 8}},
    kEdge,
    {Tail, "tail", {-56, -92}, {-102, -42}},
    kTrunk,
    {LegLeft, "leg-left", {-30, -78}},
    kHead,
    {ArmLeft, "arm-left", {-16, -142}, {43, 34}},
}, {-76, -160}, {48, -108}, 0, 250, kOnTwoLegs};

// The limbs mirror each other about x = 0, so a change to one needs the same change in the other
// with x negated. The tail comes first because it is behind everything from the front.
DinoBody upright(Vec2 tailTip) {
    return {{
        {Tail, "tail", {50, -106}, tailTip},
        {LegLeft, "leg-left", {-62, -100}},
        {LegRight, "leg-right", {62, -100}},
        kEdge,
        kTrunk,
        kHead,
        {ArmLeft, "arm-left", {-76, -198}, {-63, 43}},
        {ArmRight, "arm-right", {76, -198}, {63, 43}},
    }, {0, -220}, {0, -140}, 0, 350, kUpright};
}

const DinoBody kFlierFront{{
    {Tail, "tail", {44, -70}, {72, -30}},
    {ArmLeft, "arm-left", {-48, -160}, {-120, -68}},
    {ArmRight, "arm-right", {48, -160}, {120, -68}},
    {LegLeft, "leg-left", {-42, -72}},
    {LegRight, "leg-right", {42, -72}},
    kEdge,
    kTrunk,
    kHead,
}, {0, -160}, {0, -108}, 0, 270, kUprightWinged};

const DinoBody kHatchlingFront{{
    {Tail, "tail", {50, -80}, {87, -36}},
    {LegLeft, "leg-left", {-42, -72}},
    {LegRight, "leg-right", {42, -72}},
    kEdge,
    kTrunk,
    kHead,
    {ArmLeft, "arm-left", {-56, -138}, {-45, 31}},
    {ArmRight, "arm-right", {56, -138}, {45, 31}},
}, {0, -160}, {0, -108}, 0, 250, kUpright};

// The second eye is the far one from the side and therefore smaller, 0.8 against 0.95.
constexpr DinoHead softFace(Vec2 top) {
    return {{{2, -112}, 0.95f}, {{92, -128}, 0.8f}, {{94, -42}, 0.8f, 7}, top};
}

constexpr DinoHead roundFace(Vec2 top) {
    return {{{-62, -118}, 0.95f}, {{62, -118}, 0.95f}, {{0, -36}, 0.78f}, top};
}

/// In the order of Species, the side before the front.
const DinoRig kRigs[]{
    {"rex-side", View::Side, kBiped, {10, -276}, 1,
     {{{-4, -140}, 1.05f}, {{96, -158}, 0.88f}, {{104, -62}, 1.12f, 7}, {6, -266}, "cast/fangs-"}},
    {"rex-front", View::Front, upright({167, -76}), {0, -276}, 1,
     {{{-66, -150}, 1.05f}, {{66, -150}, 1.05f}, {{0, -54}, 1.1f}, {0, -264}, "cast/fangs-"}},
    {"trike-side", View::Side, quadruped({-110, -280}, {-176, -52}), {92, -206}, 1,
     {{{6, -116}, 0.95f}, {{98, -132}, 0.8f}, {{96, -44}, 0.85f, 7}, {30, -226}}},
    {"trike-front", View::Front, upright({150, -44}), {0, -276}, 1, roundFace({0, -224})},
    {"stego-side", View::Side, quadruped({-50, -292}, {-176, -52}), {132, -176}, 0.9f, softFace({14, -212})},
    {"stego-front", View::Front, upright({150, -44}), {0, -276}, 1, roundFace({0, -224})},
    {"long-neck-side", View::Side, quadruped({-70, -268}, {-196, -90}), {74, -432}, 0.82f, softFace({6, -232})},
    {"long-neck-front", View::Front, upright({167, -76}), {0, -430}, 0.82f, roundFace({0, -240})},
    {"flier-side", View::Side, kFlierSide, {8, -204}, 1,
     {{{-14, -108}}, {{80, -124}, 0.84f}, {{42, -44}}, {0, -212}, "flier-side/beak-"}},
    {"flier-front", View::Front, kFlierFront, {0, -204}, 1,
     {{{-58, -112}, 0.95f}, {{58, -112}, 0.95f}, {{0, -42}, 0.95f}, {0, -212}, "flier-front/beak-"}},
    {"crested-side", View::Side, kBiped, {10, -276}, 1,
     {{{-4, -130}}, {{90, -146}, 0.82f}, {{116, -46}, 0.9f, 9}, {10, -240}}},
    {"crested-front", View::Front, upright({167, -76}), {0, -276}, 1,
     {{{-62, -124}, 0.95f}, {{62, -124}, 0.95f}, {{0, -36}, 0.72f}, {0, -224}}},
    {"hatchling-side", View::Side, kHatchlingSide, {6, -198}, 1,
     {{{-12, -96}, 1.08f}, {{90, -110}, 0.88f}, {{76, -26}, 0.6f, 7}, {4, -212}}},
    {"hatchling-front", View::Front, kHatchlingFront, {0, -198}, 1,
     {{{-58, -98}, 1.08f}, {{58, -98}, 1.08f}, {{0, -24}, 0.58f}, {0, -212}}},
};
// clang-format on

}  // namespace

// A species has two neighbouring entries, so Trike from the front is 1 * 2 + 1 = 3. A new species
// needs its pair in kRigs at the place that matches the enum.
const DinoRig& rigOf(Species species, View view) {
    return kRigs[static_cast<int>(species) * 2 + static_cast<int>(view)];
}

Color usualSkin(Species species) {
    using namespace palette;
    // In the order of Species, so a species added there needs its colour at the same place here.
    constexpr Color kSkins[]{mint, sky, violet, sun, berry, orange, mint};
    return kSkins[static_cast<int>(species)];
}

}  // namespace playnest
