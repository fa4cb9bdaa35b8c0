#pragma once

/// Everything that a scene or a component needs of the engine. docs/engine.md is the tour.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rope.h"
#include "engine/physics3d/Physics3d.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Particles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
