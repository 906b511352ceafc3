#pragma once
#include <string_view>

#include "core/platform/translation.h"

namespace fretwise {

// The chord finder's own texts, looked up in the "Finder" context where they are shown.
inline constexpr std::string_view kFinderCaption = FRETWISE_TR_NOOP("Finder", "Chord Finder");
inline constexpr std::string_view kRootMoveMessage = FRETWISE_TR_NOOP("Finder",
                                                                      "Before changing the root position\n"
                                                                      "please clear (can't change root\n"
                                                                      "position on the fly ...)!");
inline constexpr std::string_view kClearRootMessage = FRETWISE_TR_NOOP("Finder", "Can't clear root string");

// The menu opens on the right button, so the prompts say so.
inline constexpr std::string_view kRootPrompt =
    FRETWISE_TR_NOOP("Finder", "Select root/key position, right button for menu ...");
inline constexpr std::string_view kNextNotePrompt =
    FRETWISE_TR_NOOP("Finder", "Select next note, right button for menu ...");

inline constexpr std::string_view kPlayChordItem = FRETWISE_TR_NOOP("Finder", "Play chord");
inline constexpr std::string_view kClearStringItem = FRETWISE_TR_NOOP("Finder", "Clear string");
inline constexpr std::string_view kClearVoicingItem = FRETWISE_TR_NOOP("Finder", "Clear voicing");

}  // namespace fretwise
