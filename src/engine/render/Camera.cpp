#include "engine/render/Camera.h"

namespace playnest::screen {
namespace {

constexpr float kSquarestShape = 4.0f / 3;
constexpr float kTallestShape = 21.0f / 9;

float heightInPixels = 1920;

}  // namespace

float height() {
    return heightInPixels;
}

void setShape(float heightOverWidth) {
    heightInPixels = std::round(kWidth * std::clamp(heightOverWidth, kSquarestShape, kTallestShape));
}

}  // namespace playnest::screen
