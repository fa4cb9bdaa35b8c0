#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace playnest::platform {

/// Integers, floats and texts by key, kept between runs. An entry that cannot be read, or a value asked for as another
/// type, reads as missing for its own key only: it is logged once, and the file is copied aside for a person to mend.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Frees space on the disk for the settings, and says whether it found anything to free.
    using RoomMaker = std::function<bool()>;

    /// Far more than all the games together keep. A larger file counts as damaged, and a larger save fails.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    /// Reads `file` if it exists; a damaged one is set aside under another name. Without a file, nothing is kept.
    /// A save that finds the disk full calls `makeRoom` and tries again, for as long as it frees something.
    explicit Settings(std::filesystem::path file = {}, RoomMaker makeRoom = {});

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const { return values_.contains(key); }
    void deleteKey(std::string_view key);
    const Values& all() const { return values_; }

    /// Puts the values on the disk if they changed. A kill at any moment leaves the old values or the new.
    /// A failure is logged and returns false; the values stay in memory and the next save tries again.
    bool save();

private:
    template <class T>
    T read(std::string_view key, T fallback) const;
    void reportWrongType(const std::string& key, std::string_view wanted) const;
    std::string keepCopy(const std::string& contents) const;

    void setDamagedFileAside(std::string_view why);
    bool moveDamagedFileAside();

    std::filesystem::path file_;
    RoomMaker makeRoom_;
    Values values_;
    Values saved_;
    bool damagedFileInPlace_ = false;
    /// Keys read as another type than they hold, each logged once in a run.
    mutable std::set<std::string, std::less<>> wrongTypeKeys_;
};

/// The app's settings.
Settings& settings();

}  // namespace playnest::platform
