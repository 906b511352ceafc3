#pragma once
#include <string_view>

namespace fretwise {

// The chord finder's own texts, used as they stand.
inline constexpr std::string_view kFinderCaption = "Chord Finder";
inline constexpr std::string_view kRootMoveMessage =
    "Before changing the root position\n"
    "please clear (can't change root\n"
    "position on the fly ...)!";
inline constexpr std::string_view kClearRootMessage = "Can't clear root string";

// The menu opens on the right button, so the prompts say so.
inline constexpr std::string_view kRootPrompt = "Select root/key position, right button for menu ...";
inline constexpr std::string_view kNextNotePrompt = "Select next note, right button for menu ...";

inline constexpr std::string_view kPlayChordItem = "Play chord";
inline constexpr std::string_view kClearStringItem = "Clear string";
inline constexpr std::string_view kClearVoicingItem = "Clear voicing";

}  // namespace fretwise
