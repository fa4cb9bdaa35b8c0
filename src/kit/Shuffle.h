#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Neither shuffle is uniform, and the games are tuned to the orders that they give.
namespace playnest {

/// Shuffles that work in place, on any list with indices, and return it. An element may end where it began.
struct ShuffleHelper {
    /// Swaps each element in turn with one drawn from the whole list.
    static auto& shuffle(auto& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) std::swap(list[i], list[rng::integer(0, count)]);
        return list;
    }

    static auto& ShuffleGM(auto& inputArr) { return shuffle(inputArr); }
    static auto& ShuffleSprite(auto& inputArr) { return shuffle(inputArr); }
    static auto& ShuffleStrings(auto& inputArr) { return shuffle(inputArr); }
    static auto& ShuffleInt(auto& inputArr) { return shuffle(inputArr); }
    static auto& ShuffleIntList(auto& inputArr) { return shuffle(inputArr); }

    static bool IntInArray(int findInt, const auto& searchArr) {
        return std::ranges::find(searchArr, findInt) != std::end(searchArr);
    }

    /// 0, 1, ... up to `inputLen` - 1.
    static std::vector<int> GenerateIntArr(int inputLen) {
        std::vector<int> numbers(std::max(inputLen, 0));
        std::iota(numbers.begin(), numbers.end(), 0);
        print_r_int(numbers);
        return numbers;
    }

    /// @name Printers for the debug log
    static void print_r(const auto& inputArr) {
        for (const auto& text : inputArr) logging::debug("{}", text);
    }

    static void print_r_int(const auto& inputArr) {
        std::string numbers;
        for (const int number : inputArr) numbers += fmt::format("{}, ", number);
        logging::debug("{{ {} }} ", numbers);
    }

    static void print_r_list(const auto& inputList) { print_r_int(inputList); }
};

struct Utils {
    /// Moves the elements round one random cycle, so that none of two or more stays in its place.
    static void ShuffleArray(auto& arr) {
        for (int i = static_cast<int>(std::size(arr)) - 1; i > 0; --i) std::swap(arr[i], arr[rng::integer(0, i)]);
    }
};

}  // namespace playnest
