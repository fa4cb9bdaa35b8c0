#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/Settings.h"

namespace playnest::platform {

/// Notes events in a file of the data folder, one line of JSON each. They never leave the device.
class Analytics {
public:
    using Value = std::variant<int, std::string>;

    struct Parameter {
        std::string name;
        Value value;
        bool operator==(const Parameter&) const = default;
    };

    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        bool operator==(const Event&) const = default;
    };

    /// The two standard parameters of an event that has both.
    struct Note {
        std::string kind;
        Value value;
        bool operator==(const Note&) const = default;
    };

    static constexpr auto kContentType = "content_type";
    static constexpr auto kItemId = "item_id";

    /// A full file becomes `<file>.old`, replacing the one before, so the disk holds at most twice this.
    static constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxRecentEvents = 4096;
    /// Events are only noted while the disk keeps room besides for the largest settings file that can be saved.
    static constexpr std::uintmax_t kRoomKeptForSettings = Settings::kMaxFileBytes;

    /// Without a file, events are kept in memory only.
    explicit Analytics(std::filesystem::path file = {}) : file_(std::move(file)) {}

    void logEvent(std::string name, std::vector<Parameter> parameters);

    /// The latest events of this run, oldest first.
    const std::deque<Event>& events() const { return recent_; }

    /// Those of events() that have a content type and an item, as kind and value.
    std::vector<Note> notes() const;

    /// Removes the file of the oldest events, to free the disk for what matters more. False if there is none.
    bool dropOldest();

private:
    void appendLine(const std::string& line);
    bool hasRoomFor(std::size_t bytes);

    std::filesystem::path file_;
    std::deque<Event> recent_;
    bool isFailing_ = false;
};

/// The app's analytics client.
Analytics& analytics();

}  // namespace playnest::platform
