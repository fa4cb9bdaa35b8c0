#pragma once

#include "games/dentist/DentistGame.h"

/// What the files that build the scene share.
namespace playnest::dentist {

inline constexpr int kChairOrder = -100;
inline constexpr int kPatientOrder = 0;
inline constexpr int kDishOrder = 50;
inline constexpr int kTrayOrder = 100;

/// The height of the middle of the open mouth, which is the origin of the patients' and the chair's pictures.
inline constexpr float kMouthY = -0.6f;

/// The intro's times, which the camera and the patient both keep.
inline constexpr float kZoomInTime = 1.5f;
inline constexpr float kSayATime = 2.6f;
inline constexpr float kIntroSeconds = 2.65f;

/// Adds the three trays of tools and the dish for twigs.
void addTrays(Object& root, DentistGame& game);
/// Adds the patients' templates, intros and outros. The trays come first, since the patients watch the tools.
void addPatients(DentistGame& game, Animator& camera);

}  // namespace playnest::dentist
