#pragma once

#include <cstddef>
#include <vector>

namespace playnest {

/// Derive `T` from `Listed<T>` to let one of the engine's systems visit every instance, oldest first.
template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    /// Instances made during the visit are visited too.
    template <class Visitor>
    static void forEach(Visitor&& visit) {
        List& all = list();
        if (all.visits == 0 && all.gaps > 0) all.closeGaps();
        ++all.visits;
        for (std::size_t i = 0; i < all.slots.size(); ++i) {
            if (Listed* instance = all.slots[i]) visit(static_cast<T&>(*instance));
        }
        --all.visits;
    }

protected:
    Listed() {
        List& all = list();
        if (all.visits == 0 && all.gaps > all.slots.size() / 2) all.closeGaps();
        slot_ = all.slots.size();
        all.slots.push_back(this);
    }
    ~Listed() {
        list().slots[slot_] = nullptr;
        ++list().gaps;
    }

private:
    struct List {
        std::vector<Listed*> slots;
        std::size_t gaps = 0;
        int visits = 0;

        void closeGaps() {
            std::erase(slots, nullptr);
            for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->slot_ = i;
            gaps = 0;
        }
    };

    static List& list() {
        static List& all = *new List;  // Never freed, so that it outlives every instance.
        return all;
    }

    std::size_t slot_;
};

}  // namespace playnest
