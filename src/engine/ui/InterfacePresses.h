#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace playnest {

/// Remembers which area each finger went down on, and raises the areas' events. For the engine's input.
class InterfacePresses {
public:
    void press(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);

private:
    struct Hold {
        Ref<TouchArea> area;
        /// As it was when pressed: a button that squashes must not slip out from under the finger.
        Rect rect;
        Vec2 start{0};
    };

    void take(TouchArea& area, const Touch& touch);
    void letGo(const Touch& touch);

    std::map<int, Hold> holds_;
};

}  // namespace playnest
