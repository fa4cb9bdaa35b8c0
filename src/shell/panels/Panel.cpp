#include "shell/panels/Panel.h"

#include "engine/assets/SpriteIndex.h"
#include "engine/render/Painter.h"

namespace playnest {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.75f;
constexpr float kFadeSeconds = 1;
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.5f;
/// How long a panel's idle motion plays once the content is in place: a few breaths of its mascot.
constexpr float kIdleSeconds = 6;
/// The longest that a looping clip is waited for to come round to its start.
constexpr float kLongestRound = 4;

/// How far the veil's hidden piece keeps inside what hides it, so that rounding never leaves it showing by a sliver,
/// which would keep it drawn.
constexpr float kHiddenInset = 4;

/// Stops each looping clip below its object where it comes round to its start, so that it rests in its first pose,
/// and each looping emitter, whose particles then live out their lives. Then it goes.
class IdleSettler : public Component {
public:
    explicit IdleSettler(std::function<void()> settled) : settled_(std::move(settled)) {}

    void created() override {
        for (Animator* animator : object().getAll<Animator>()) {
            if (!animator->frozen) turning_.push_back({*animator, animator->clipTime()});
        }
        for (Particles* emitter : object().getAll<Particles>()) {
            if (emitter->style.loop) emitter->stopEmitting();
        }
    }

    void update() override {
        waited_ += kFrameSeconds;
        std::erase_if(turning_, [&](Turning& turning) {
            if (!turning.animator) return true;
            const float time = turning.animator->clipTime();
            const bool roundDone = time < turning.lastTime || waited_ >= kLongestRound;
            turning.lastTime = time;
            if (roundDone) turning.animator->frozen = true;
            return roundDone;
        });
        const bool particlesLive = std::ranges::any_of(object().getAll<Particles>(), &Particles::playing);
        if (!turning_.empty() || particlesLive) return;
        remove();
        settled_();
    }

private:
    struct Turning {
        Ref<Animator> animator;
        float lastTime;
    };

    std::function<void()> settled_;
    std::vector<Turning> turning_;
    float waited_ = 0;
};

}  // namespace

void UIPanel::connect(Button& button, std::string word) {
    button.interactable = false;
    button.onClick.subscribe(this, [this, word = std::move(word)] { onButtonSelected(word); });
    buttons_.emplace_back(button);
}

void UIPanel::appear() {
    // An earlier opening may have been closed half-way, or settled.
    killTweens(this);
    killTweens(PanelHolder);
    wakeIdleMotion();
    get<Fill>()->color = kBlack.withAlpha(0);
    setContentOpacity(0);
    tween().fade(kDimAlpha, kDimSeconds).ease(Ease::OutExpo).unscaled().then([this] { revealContent(); });
}

void UIPanel::revealContent() {
    tween(PanelHolder).value(0, 1, kFadeSeconds, [this](float opacity) { setContentOpacity(opacity); }).unscaled();
    PanelHolder->setLocalPosition({0, dontMove ? 0 : -kSlideDistance});
    tween(PanelHolder).moveLocalY(0, kSlideSeconds).ease(Ease::OutBack).unscaled().then([this] {
        arrived();
        restart("Settle", settleLater());
    });
}

Sequence UIPanel::settleLater() {
    co_await unscaledSeconds(kIdleSeconds);
    object().add<IdleSettler>([this] { onSettled(); });
}

void UIPanel::wakeIdleMotion() {
    stop("Settle");
    if (IdleSettler* settler = get<IdleSettler>()) settler->remove();
    for (Animator* animator : object().getAll<Animator>()) animator->frozen = false;
}

void UIPanel::setContentOpacity(float opacity) {
    PanelHolder->setOpacity(opacity);
    for (const auto& button : buttons_) button->interactable = opacity >= kPressableOpacity;
}

std::optional<Rect> Veil::hidden() const {
    if (!cover || !cover->active()) return std::nullopt;
    const SpriteInfo* info = assets::spriteInfo(cover->spriteName());
    if (!info || info->opaque.size().x <= 0 || info->opaque.size().y <= 0) return std::nullopt;
    // The renderer knows each slice's share of the opaque middle, and those of one row as one: the piece is kept to
    // the middle row, between the borders, which keep their size.
    const Rect drawn = cover->localBounds();
    const Rect middle{
        Vec2(drawn.min.x + info->opaque.min.x - info->bounds.min.x, drawn.min.y + info->nearBorder.y) + kHiddenInset,
        Vec2(drawn.max.x - info->bounds.max.x + info->opaque.max.x, drawn.max.y - info->farBorder.y) - kHiddenInset};
    if (middle.size().x <= 0 || middle.size().y <= 0) return std::nullopt;
    const Vec2 a = toLocal(cover->toWorld(middle.min)), b = toLocal(cover->toWorld(middle.max));
    const Rect hiding = intersection({glm::min(a, b), glm::max(a, b)}, localBounds());
    if (hiding.size().x <= 0 || hiding.size().y <= 0) return std::nullopt;
    return hiding;
}

void Veil::draw(Painter& painter) const {
    const std::optional<Rect> hiding = hidden();
    if (!hiding) return Fill::draw(painter);
    // Bands above and below, the sides between them, and the hidden piece: each whole where the others end.
    const Rect all = localBounds();
    const Rect pieces[] = {{all.min, {all.max.x, hiding->min.y}},
                           {{all.min.x, hiding->max.y}, all.max},
                           {{all.min.x, hiding->min.y}, {hiding->min.x, hiding->max.y}},
                           {{hiding->max.x, hiding->min.y}, {all.max.x, hiding->max.y}},
                           *hiding};
    for (const Rect& piece : pieces) {
        if (piece.size().x > 0 && piece.size().y > 0) painter.fill(piece, painter.setting.fromObject, color);
    }
}

Object& addBackdrop(Object& canvas, std::string name) {
    Object& backdrop = canvas.addChild(std::move(name)).setActive(false);
    backdrop.add<Box>(screen::size());
    backdrop.add<Veil>(screen::size(), kBlack.withAlpha(0));
    backdrop.add<TouchArea>();
    return backdrop;
}

}  // namespace playnest
