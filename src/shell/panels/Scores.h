#pragma once

#include <string>
#include <string_view>

namespace playnest {

/// Seconds and hundredths: 7.5 reads "7:50". Everything from 99.1 seconds up reads "99:99".
std::string toTimeFormat(float duration);
/// A stored count, without decimals if it is whole.
std::string toCountFormat(float count);

/// The setting that holds a level's best time or count. A game without levels passes an empty level.
std::string bestScoreKey(std::string_view game, std::string_view level);
/// The stored best of that key, or 0 for none. A damaged one, negative or not finite, reads as none, so that it
/// neither blocks a record nor shows as played.
float readBest(const std::string& key);
/// The setting that holds the stars earned in a level.
std::string starsKey(std::string_view game, int level);

}  // namespace playnest
