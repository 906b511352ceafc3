#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace fretwise {

// The texts the core builds for the window are English source; the window
// shows them in the desktop's language through Qt's catalogues, which the
// core does not link. The shell installs the lookup once at start, before any
// text is built; with none installed (fretwise-cli, the core's tests) the
// English source is the text, so the command line stays English.
//
// The catalogue tool (lupdate, see translations/CMakeLists.txt) reads
// Translated(context, source[, comment, n]) as Qt's translate() and
// FRETWISE_TR_NOOP(context, source) as QT_TRANSLATE_NOOP: the second marks a
// text kept in a table, looked up with Translated where it is shown. Contexts
// are fixed names per area ("Finder", "Spoken", ...). A number in a text is
// %1..%9, filled by FillArgs after the lookup, so that a translation can move
// it; a count is n, as Qt's %n.
#define FRETWISE_TR_NOOP(context, source) source

// context, source, comment (nullptr for none) and count (-1 for none) as
// QCoreApplication::translate takes them; returns UTF-8.
using TextLookup = std::string (*)(const char* context, const char* source, const char* comment, int n);

void InstallTextLookup(TextLookup lookup);
// The lookup installed, if any: handed to a program module, which links a
// core of its own.
TextLookup InstalledTextLookup();

// source in the window's language; source itself (with %n filled when n >= 0)
// without a lookup.
std::string Translated(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// text with %1, %2, ... replaced by values in order (%1 by the first), as
// QString::arg does; a marker without a value stays as it is.
std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace fretwise
