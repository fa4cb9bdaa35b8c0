#pragma once

#include <cstdlib>
#include <random>

#include "AppTest.h"
#include "drive/Screen.h"

namespace playnest {

/// Mashes the screen: taps, holds and drags with up to three fingers, double taps on buttons, the back key, pause and
/// resume, lost focus. The same seed does the same.
class Toddler {
public:
    Toddler(Harness& app, std::uint64_t seed) : app_(app), dice_(seed) {}

    /// A number from the environment, to repeat a failure or to run at length.
    static int setting(const char* name, int usual) {
        const char* text = std::getenv(name);
        return text ? std::atoi(text) : usual;
    }

    int roll(int sides) { return static_cast<int>(dice_() % sides); }

    void doSomething() {
        // Left to chance alone, most of the time would go by behind the pause panel.
        if (findObject("PauseGame") && roll(3) == 0) return tapIfThere("Play");
        const int what = roll(100);
        if (what < 30) return app_.tap(somewhere());
        if (what < 55) return pressOrLift(roll(kFingers));
        if (what < 80) return smear(roll(kFingers));
        if (what < 93) return app_.frames(1 + roll(45));
        if (what < 96) return doubleTapAButton();
        if (what < 97) return tapIfThere("PauseButton");
        if (what < 98) return app_.back();
        app_.setFocus(false);
        app_.frames(roll(10));
        app_.setFocus(true);
    }

    /// The name of an object that has lost its place to a NaN or an infinity; empty if there is none.
    static std::string findLostObject() {
        for (const Object* top : scenes::topObjects()) {
            if (const Object* lost = lostBelow(*top)) return lost->name();
        }
        return {};
    }

private:
    static constexpr int kFingers = 3;

    static const Object* lostBelow(const Object& object) {
        const Vec3 corner = object.pose().point({1, 1, 1});
        if (!std::isfinite(corner.x + corner.y + corner.z)) return &object;
        for (const auto& child : object.childList()) {
            if (const Object* lost = lostBelow(*child)) return lost;
        }
        return nullptr;
    }

    /// Half the time on something that can be touched, as a child would.
    Vec2 somewhere() {
        if (roll(2) == 0) {
            const std::vector<Collider*> things = findAll<Collider>();
            if (!things.empty()) {
                const Vec2 pixel = mainCamera().worldToScreen(things[roll(things.size())]->bounds().centre());
                if (screen::rect().contains(pixel)) return pixel;
            }
        }
        return screen::rect().at({roll(1001) / 1000.0f, roll(1001) / 1000.0f});
    }

    void pressOrLift(int finger) {
        if (app_.isDown(finger)) return app_.up(finger);
        places_[finger] = somewhere();
        app_.down(places_[finger], finger);
    }

    void smear(int finger) {
        if (!app_.isDown(finger)) pressOrLift(finger);
        const Vec2 from = places_[finger];
        places_[finger] = somewhere();
        for (int i = 1, steps = 1 + roll(20); i <= steps && app_.isDown(finger); ++i) {
            app_.move(blend(from, places_[finger], 1.0f * i / steps), finger);
        }
    }

    void doubleTapAButton() {
        const std::vector<Button*> buttons = findAll<Button>();
        if (buttons.empty()) return;
        const Vec2 pixel = buttons[roll(buttons.size())]->screenRect().centre();
        if (!screen::rect().contains(pixel)) return;
        app_.tap(pixel);
        app_.tap(pixel);
    }

    void tapIfThere(std::string_view name) {
        const Object* button = findObject(name);
        if (button && screen::rect().contains(button->position())) app_.tap(button->position());
    }

    Harness& app_;
    std::mt19937_64 dice_;
    std::array<Vec2, kFingers> places_{};
};

}  // namespace playnest
