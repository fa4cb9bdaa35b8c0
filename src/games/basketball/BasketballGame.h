#pragma once

#include <deque>

#include "engine/physics3d/Physics3d.h"
#include "games/basketball/BasketballCrowd.h"
#include "games/basketball/BasketballRabbit.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::basketball {

/// The screen below the top bar, where a swipe up throws the ball.
class BasketBallTouchListener : public Component {
public:
    /// The longest hold that still changes the throw's third part.
    static constexpr float kLongestHoldMs = 2000;

    Ref<TouchArea> area;
    /// Milliseconds of game time at the press.
    float MouseDownTime = 0;
    /// Raised on release with (x share − 0.5, y share from the bottom, 0.5 less the held share of two seconds).
    Event<Vec3> OnThrow;

    void start() override;
};

/// The trigger below the net: every ball that comes into it has gone through the hoop from above.
class BasketBallPointListener : public Component {
public:
    Event<> OnPoint;

    void start() override;
};

/// Plays the sound of whatever the ball hits, and says when it reaches the floor.
class BasketBallBall : public Component {
public:
    Ref<Body3d> body;
    Ref<AudioSource> aSource;
    /// Lies on the floor under the ball.
    Ref<Object> shadow;
    Ref<Sprite> picture;
    /// How much larger the picture is drawn at the hoop's depth and beyond than where the ball waits, so that a child
    /// can follow it as it flies away; the ball itself keeps its size.
    float farGrowth = 0;
    float restDepth = 0, hoopDepth = 1;
    /// Fainter and smaller copies of the ball along the way it has just flown, nearest first.
    std::vector<Ref<Sprite>> trail;
    Event<> OnFlored;

    void start() override;
    void lateUpdate() override;

private:
    void onCollision(const Contact3d& hit);
    void drawTrail();
    /// Where the ball has been in the last frames of its flight, latest first.
    std::deque<Vec3> flown_;
};

/// The line "Throws missed: n" on the end panel.
class UiBasketballPanelAddOn : public Component {
public:
    Ref<Text> ThrowsMissed;

    /// Hides the line for 0. A count below 0, as a ball that came into the hoop twice makes, counts as 0.
    void SetThrowsMissed(int count);
};

/// Ten baskets win. The rabbit brings every ball, cheers a basket and, from the third on, moves the pole after every
/// odd one. Nothing loses; the stars count the balls.
class BasketballGameController : public GameFrame {
public:
    static constexpr int TargetPoints = 10;
    /// How far the camera looks up after a throw, and back down: what stands near it must allow for this.
    static constexpr float kThrowTiltDegrees = 4;

    /// How much higher than where the scene puts it the camera stands on this screen.
    static float cameraRaise();

    Ref<Body3d> Ball;
    Ref<BasketBallBall> BallSounds;
    Ref<BasketBallTouchListener> TouchInput;
    Ref<BasketBallRabbitController> Rabbit;
    Ref<BasketBallPointListener> PointListener;
    /// Activated on every basket, over the hoop.
    Ref<Object> ScoreFx;
    /// Twinkles round the rim as a basket drops through.
    Ref<Object> RimSparkle;
    /// The net's picture, which a basket swishes.
    Ref<Object> NetPicture;
    Ref<BasketballCrowd> Crowd;
    Ref<UiBasketballPanelAddOn> PanelAddOn;
    Ref<Object> ButtonBack;
    /// Swipes up from the ball for the first throw, and again for a child who waits.
    Ref<HintHand> Hand;

    bool hasScored = false;
    bool CanThrow = false;
    int PointCount = 0;
    /// 1 for the first ball, and 1 more at every throw.
    int BallsGenerated = 0;
    /// Width divided by height.
    float aspect = 1;

    void start() override;
    void update() override;

    void OnBallThrow(Vec3 release);
    void OnPoint();
    void OnBallFlored();

    /// Three stars for at most 20 balls, two for up to 30, one beyond.
    static int starsFor(int ballsGenerated);

private:
    Sequence StartGame();
    Sequence ResetBall();
    Sequence DoCheer();
    Sequence ShowEndPanel();
    /// The rabbit gives the next ball and goes back to its place.
    Sequence handOver();
    void tiltCamera();
    /// The net swishes, the hoop sparkles and the stands cheer.
    void celebrateBasket();
    Patience patience_{3};
    bool hasThrown_ = false;
};

}  // namespace playnest::basketball
