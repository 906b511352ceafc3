#include "core/settings/state_folder.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

struct StateCase {
  const char* xdgStateHome;
  const char* home;
  const char* folder;
};

TEST(StateFolder, FollowsTheBaseDirectoryRules) {
  const StateCase cases[] = {
      {"/xdg/state", "/home/u", "/xdg/state/fretwise"},
      {nullptr, "/home/u", "/home/u/.local/state/fretwise"},
      {"", "/home/u", "/home/u/.local/state/fretwise"},
      {"relative/state", "/home/u", "/home/u/.local/state/fretwise"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const StateCase& c : cases) {
    EXPECT_EQ(StateFolder(c.xdgStateHome, c.home), std::filesystem::path(c.folder))
        << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace fretwise
