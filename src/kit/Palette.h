/*
 * Defines the shared colours as compile-time constants, each written as red, green and blue in two
 * hex digits: `sun` is 255, 210, 63. The stylesheet holds the same values, so a change must be
 * made in both places.
 */
#pragma once

#include "engine/core/Math.h"

/// The house colours, as in assets/kit/house.css.
namespace playnest::palette {

inline constexpr Color ink = Color::hex(0x3b2a4a);
inline constexpr Color cream = Color::hex(0xfff3d1);
inline constexpr Color sun = Color::hex(0xffd23f);
inline constexpr Color orange = Color::hex(0xff9442);
inline constexpr Color berry = Color::hex(0xf2557b);
inline constexpr Color blush = Color::hex(0xff8fa3);
inline constexpr Color mint = Color::hex(0x58cf8b);
inline constexpr Color leaf = Color::hex(0x3fae63);
inline constexpr Color sky = Color::hex(0x5cc8f5);
inline constexpr Color violet = Color::hex(0xa98bf0);
inline constexpr Color sand = Color::hex(0xf7e0a3);
inline constexpr Color bark = Color::hex(0xc99a6b);

}  // namespace playnest::palette
