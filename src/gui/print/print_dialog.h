#pragma once
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace fretwise {
struct Context;
}

namespace fretwise::gui {

// Asks how and where to print before a print run; true goes on. The
// platform's print dialog unless another one is installed: tests put their
// own here, as no one is there to answer a dialog for them.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

// Installs dialog for the Print command; an empty one brings back the platform's.
void SetPrintDialog(PrintDialog dialog);

// Shows the installed dialog. The platform's offers neither a page range nor
// a selection: every run prints all its pages.
bool AskToPrint(QPrinter& printer, QWidget* parent);

// The print job's name, "Fretwise [%s%s]" with the key (at most 7 characters)
// and chord (at most 35) of the last Calculate run together: the pages show
// that calculation, whatever the toolbar holds by now.
QString PrintTitle(const Context& ctx);

}  // namespace fretwise::gui
