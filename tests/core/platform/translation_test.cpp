// The core's texts without a lookup (the command line) and with one (the window).
#include "core/platform/translation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace fretwise {
namespace {

TEST(FillArgs, PutsEachValueAtItsMarkerWhereverTheTextMovesIt) {
  struct Case {
    const char* text;
    const char* filled;
  };
  for (const Case& c : {Case{"Root on string %1, %2", "Root on string 5, A2"},
                        Case{"%2 auf Saite %1", "A2 auf Saite 5"},
                        Case{"%1%1 100% %", "55 100% %"},
                        Case{"%3 stays, %0 too", "%3 stays, %0 too"}}) {
    EXPECT_EQ(FillArgs(c.text, {"5", "A2"}), c.filled) << c.text;
  }
}

std::string Shouting(const char* context, const char* source, const char* comment, int n) {
  std::string text = std::string(context) + ":" + source + (comment ? comment : "");
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n >= 0 ? text + "#" + std::to_string(n) : text;
}

TEST(Translated, IsTheEnglishSourceUntilALookupIsInstalled) {
  EXPECT_EQ(Translated("Spoken", "open"), "open");
  EXPECT_EQ(Translated("Shapes", "No playable shape within %n frets", nullptr, 5), "No playable shape within 5 frets");
  InstallTextLookup(&Shouting);
  EXPECT_EQ(Translated("Spoken", "open"), "SPOKEN:OPEN");
  EXPECT_EQ(Translated("Shapes", "%n frets", nullptr, 5), "SHAPES:%N FRETS#5");
  InstallTextLookup(nullptr);
  EXPECT_EQ(Translated("Spoken", "open"), "open");
}

}  // namespace
}  // namespace fretwise
