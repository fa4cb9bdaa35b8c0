#pragma once

#include "engine/Engine.h"

namespace playnest::monster_dive {

/// A star inside a bubble, which bursts into sparkles when the bubble is popped.
class MonsterDiveStar : public Component {
public:
    /// Sparkles, dormant until the bubble pops.
    Ref<Object> explodeEffect;
    Ref<Sprite> graphics;
    std::vector<std::string> Sprites;
    bool isColected = false;

    void start() override;
    void ExplodeStar();
};

/// A bubble that the dinosaur pops by swimming into it.
class MonsterDiveBubble : public Component {
public:
    Template StarTemplate;
    Ref<MonsterDiveStar> Star;
    Ref<Sprite> graphics;
    bool isPoped = false;
    Ref<AudioSource> audioSource;
    Event<> onBubbleColected;

    void created() override;
    void showBubble(float delay);
    void triggerBegan(Collider& other) override;

private:
    void dispatchBubbleCollect() { onBubbleColected(); }
};

/// A pattern of bubbles on the screen. It tells when one is popped, and when all are.
class MonsterDiveBubbleGroup : public Component {
public:
    std::vector<Ref<MonsterDiveBubble>> Bubbles;
    int bubbleCount = 0;
    Event<> onAllBubbleColected, onSingleBubbleColected;

    void InitGroup();
    int getBubbleCount() const { return static_cast<int>(Bubbles.size()); }

private:
    void onBubbleColected();
};

}  // namespace playnest::monster_dive
