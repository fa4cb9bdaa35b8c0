#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace playnest {

/// A multicast event. Handlers run inside the raise, in the order of subscription, and end with their owner.
/// A handler added during a raise waits for the next one; a handler removed during a raise is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Ref<const Referable> owner, Handler handler) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
        entries_.push_back(std::make_shared<Entry>(std::move(owner), std::move(handler)));
    }

    /// `bat.onStageLeft.subscribe(this, &TapFlyGame::onBatLeft)`
    template <class Owner, class Class, class Result, class... Params>
    void subscribe(Owner* owner, Result (Class::*method)(Params...)) {
        subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of that owner.
    void unsubscribe(const Referable* owner) {
        for (const auto& entry : entries_) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void clear() {
        for (const auto& entry : entries_) entry->owner = nullptr;
    }

    /// Raises the event.
    void operator()(Args... args) const {
        for (const auto snapshot = entries_; const auto& entry : snapshot) {
            if (entry->owner) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Ref<const Referable> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace playnest
