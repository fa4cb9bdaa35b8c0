#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"
#include "shell/frame/GameFrame.h"

namespace playnest::bubble_gum {

/// What a released bubble earns, by its size against the ring.
enum class Verdict { Bingo, Fly, Fail };

/// Sizes are horizontal scales. The firm border's band is a bingo; between the dashed borders, one point.
Verdict judge(float bubble, float outerDash, float innerDash, float firm);

/// Points for a bingo with so many bingos in a row, this one included (at most five).
inline int bingoPoints(int combo) {
    return combo + 1;
}

/// Stars by the bubbles that burst.
int starsFor(int bursts);

/// The dinosaur, with its four faces.
class BubbleGumPlayer : public Component {
public:
    Ref<Dino> dino;
    /// Pursed lips over the mouth, shown while it blows.
    Ref<Object> pout;

    void start() override { faceReady(); }
    void faceReady();
    void faceBlow();
    void faceSmile();
    void faceSad();
};

/// A dinosaur blows gum while a finger is held down, and the bubble must be let go when it fills the ring. Thirty
/// points win; nothing loses.
class BubblegumGame : public GameFrame {
public:
    static constexpr int maxPoints = 30;
    static constexpr float maxScale = 1.5f;
    static constexpr float timeToScale = 7;
    static constexpr float minSize = 0.4f;
    static constexpr float maxAspectRatio = 1.33f;
    static constexpr float minRotation = -15, maxRotation = 15;

    Ref<BubbleGumPlayer> player;
    Ref<Object> dashBorder1, dashBorder2, firmBorder;
    Ref<Object> stick;
    Template bubble, effectBingo;
    Ref<Animator> LeavesAnimator;
    Ref<Object> expression, comboExpression;
    /// Holds a finger down in the play area until the child first blows.
    Ref<Object> hand;
    Ref<Sprite> expressionSprite, comboExpressionSprite;
    std::vector<std::string> perfect, expressions, perfectExpressions, perfectExpressionsSounds, comboExpressions;
    /// Where the dinosaur stands once it has come in.
    Vec2 dinoInitPos{0};
    Vec2 bubbleHome{0};

    Ref<Object> newBubble;
    bool canClick = false;
    bool gameCompleted = false;
    float maxSize = 1;
    float newSize = 0.5f;
    float newRotation = 0;
    int comboIndex = 0;
    int points = 0;
    int numBursts = 0;
    bool isBlowing = false;
    bool mouseDown = false;
    bool addTutorial = false;
    bool canScale = false;
    bool hasBlown = false;

    void created() override;
    void start() override;
    void pressed() override;
    void released() override;
    void update() override;

    /// Called by the leaves once they have opened.
    void ActivateBubbleGame();
    void GameStart();
    Verdict CheckBubble(const Object& judged) const;

protected:
    void halt() override;
    void resume() override;

private:
    Sequence enter();
    void AddBubble();
    bool inPlayArea() const;
    void burst(Ref<Object> judged);
    void score(Ref<Object> judged, Verdict verdict);
    Sequence flyAway(Ref<Object> judged, Verdict verdict);
    void showPicture(Object& holder, Sprite& picture, const std::string& sprite);
    Sequence AdjustSizes();
    void onProgress();
    Sequence ShowEndPanel();
};

}  // namespace playnest::bubble_gum
