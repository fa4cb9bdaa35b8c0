#include "drive/Player.h"
#include "games/music/MusicGame.h"

namespace playnest::music {
namespace {

constexpr float kBetweenPresses = 0.35f;
constexpr float kBeforeRepeating = 0.5f;

/// Watches the buttons light up as the figure lands on them, and then presses them in that order. One that comes in
/// during a showing has not seen all of it, so it presses any button to have a new melody shown.
class Listener : public Player {
public:
    void act(Hands& hands) override {
        const Ref<MusicGame> game = findFirst<MusicGame>();
        const bool listening = game->listening();
        if (!started_) {
            started_ = true;
            whole_ = !listening && game->currentNote == 0 && glowing(*game).empty();
        }
        if (wasListening_ && !listening) {
            seen_.clear();
            // What glows now is the child's own last press, not the next showing.
            lit_ = glowing(*game);
            pressed_ = 0;
            whole_ = true;
        }
        wasListening_ = listening;
        if (!listening) {
            watch(*game);
            return;
        }
        if (pressed_ == 0) hands.wait(kBeforeRepeating);
        const bool known = whole_ && pressed_ < std::ssize(seen_);
        const int value = known ? seen_[pressed_] : 0;
        ++pressed_;
        hands.tapWorld(game->buttons[value]->position());
        hands.wait(kBetweenPresses);
    }

private:
    /// Notes each button as it begins to glow.
    void watch(const MusicGame& game) {
        const std::vector<int> now = glowing(game);
        for (const int value : now) {
            if (std::ranges::find(lit_, value) == lit_.end()) seen_.push_back(value);
        }
        lit_ = now;
    }

    static std::vector<int> glowing(const MusicGame& game) {
        std::vector<int> lit;
        for (int value = 0; value < std::ssize(game.buttons); ++value) {
            if (game.buttons[value]->glowing()) lit.push_back(value);
        }
        return lit;
    }

    std::vector<int> seen_;
    std::vector<int> lit_;
    int pressed_ = 0;
    bool started_ = false;
    bool whole_ = false;
    bool wasListening_ = false;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Music", .make = players::make<Listener>});
}

}  // namespace playnest::music
