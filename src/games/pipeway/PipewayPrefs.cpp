/*
 * Keeps the puzzle's progress and its switches in the game's settings store. Progress is read and
 * written as plain values under text keys, some of them built from the stored current mode, world
 * and level, so those must be set before the calls that rely on them. A switch takes a longer way:
 * a digest of its name becomes the key, and its value is marked, mixed with a byte sequence and
 * written as hex. Reading a switch runs these steps backwards and gives the fallback if one fails.
 */
#include "games/pipeway/PipewayPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "shell/services/GameSettings.h"

namespace playnest::pipeway {
namespace {

/// The salt and the password of the switches' scrambling come from the app's configuration, so that a build for
/// another store or maker can hold its own.
const platform::SwitchScramble& switchKey() {
    return switchScramble();
}

/// What a value unscrambles to begins with this, so that a wrong key or a stray value is told from a switch.
constexpr std::string_view kValueMark = "pw:";

// 64-bit FNV-1a, whose multiplication wraps on overflow. Passing an earlier result as `hash`
// carries on from it, as if the two texts had been joined; empty text gives `hash` back unchanged.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3;
    }
    return hash;
}

/// The bytes that a value is mixed with: a sequence seeded by the password and the key's name.
std::string keystream(std::string_view key, std::size_t length) {
    std::uint64_t state = fnv1a(key, fnv1a(switchKey().password));
    std::string bytes(length, '\0');
    // Each byte takes one xorshift step and keeps the lowest eight bits. The same password and key
    // repeat the sequence exactly, which unscrambling relies on, so a change to the shifts makes
    // stored switches unreadable.
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        byte = static_cast<char>(state & 0xff);
    }
    return bytes;
}

// XOR undoes itself, so Scramble and Unscramble both use this, with the same key.
std::string mixed(std::string_view key, std::string_view bytes) {
    std::string out(bytes);
    const std::string stream = keystream(key, out.size());
    for (std::size_t index = 0; index < out.size(); ++index) out[index] = static_cast<char>(out[index] ^ stream[index]);
    return out;
}

// Empty text gives an empty string, not a failure.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2) {
        unsigned value = 0;
        const auto [end, fault] = std::from_chars(hex.data() + index, hex.data() + index + 2, value, 16);
        // from_chars stops without a fault at a character that is no hex digit: for "1g" it
        // reports 1, and the check of `end` turns the pair down.
        if (fault != std::errc{} || end != hex.data() + index + 2) return std::nullopt;
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

platform::Settings& store() {
    return gameSettings();
}

// Prefix "unlocked_level_", mode "Classic" and world 2 give "unlocked_level_Classic_2".
std::string modeKey(std::string_view prefix, std::string_view mode, int world) {
    return fmt::format("{}{}_{}", prefix, mode, world);
}

}  // namespace

namespace Prefs {

std::string currentMode() {
    return store().getString("currentMode", "Classic");
}
void setCurrentMode(std::string_view mode) {
    store().setString("currentMode", mode);
}
int currentWorld() {
    return store().getInt("currentWorld", 0);
}
void setCurrentWorld(int world) {
    store().setInt("currentWorld", world);
}
int currentLevel() {
    return store().getInt("currentLevel", 0);
}
void setCurrentLevel(int level) {
    store().setInt("currentLevel", level);
}

void setContinuePlayMode(std::string_view mode) {
    store().setString("continue_play_mode", mode);
}
void setContinuePlayWorld(int world) {
    store().setInt("continue_play_world", world);
}
void setContinuePlayLevel(int level) {
    store().setInt("continue_play_level", level);
}

int GetUnlockedLevel(std::string_view mode, int world) {
    return store().getInt(modeKey("unlocked_level_", mode, world), 0);
}
// Writes the level as given, even below the stored one; a caller that wants to keep the highest
// compares first.
void SetUnlockedLevel(std::string_view mode, int world, int level) {
    store().setInt(modeKey("unlocked_level_", mode, world), level);
}
int unlockedLevel() {
    return GetUnlockedLevel(currentMode(), currentWorld());
}
void setUnlockedLevel(int level) {
    SetUnlockedLevel(currentMode(), currentWorld(), level);
}

void UnlockWorld(std::string_view mode, int world) {
    store().setInt(modeKey("unlock_world_", mode, world), 1);
}

int GetNumStar(int world, int level) {
    return store().getInt(fmt::format("num_star_{}_{}_{}", currentMode(), world, level), 0);
}
void SetNumStar(int world, int level, int stars) {
    store().setInt(fmt::format("num_star_{}_{}_{}", currentMode(), world, level), stars);
}

int bestMove() {
    // The default is -1, since 0 would pass for a record that no count of moves can beat.
    return store().getInt(fmt::format("best_move_{}_{}_{}", currentMode(), currentWorld(), currentLevel()), -1);
}
void setBestMove(int moves) {
    store().setInt(fmt::format("best_move_{}_{}_{}", currentMode(), currentWorld(), currentLevel()), moves);
}

}  // namespace Prefs

namespace SecuredPrefs {

// The salt is part of the key, so switches saved under another salt are not found.
std::string Digest(std::string_view key) {
    return fmt::format("{:016x}", fnv1a(key, fnv1a(switchKey().salt)));
}

std::string Scramble(std::string_view key, int value) {
    std::string hex;
    // For 1 the plain text is "pw:1", whose four bytes become eight hex digits. The byte is
    // unsigned, so that one above 127 prints as two digits and not as a negative number.
    for (const unsigned char byte : mixed(key, fmt::format("{}{}", kValueMark, value))) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

std::optional<int> Unscramble(std::string_view key, std::string_view scrambled) {
    const auto bytes = fromHex(scrambled);
    if (!bytes) return std::nullopt;
    const std::string plain = mixed(key, *bytes);
    if (!plain.starts_with(kValueMark)) return std::nullopt;
    const std::string_view number = std::string_view(plain).substr(kValueMark.size());
    int value = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the rest of the text: "pw:" alone and "pw:1x" both give nothing.
    if (fault != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool GetSwitch(std::string_view key, bool fallback) {
    const std::string stored = store().getString(Digest(key));
    const auto value = Unscramble(key, stored);
    // An empty optional equals neither 1 nor 0, so it falls back, as does another number such as
    // 2.
    return value == 1 || value == 0 ? *value == 1 : fallback;
}

void SetSwitch(std::string_view key, bool on) {
    store().setString(Digest(key), Scramble(key, on ? 1 : 0));
}

}  // namespace SecuredPrefs

}  // namespace playnest::pipeway
