/*
 * Fills the module's function table by position, so the entries must keep the order of the members
 * of PrintModuleFunctions, with the version string first and a new function added in both places.
 */
#include "gui/print_module/print_module.h"

// What the module exports: the one symbol the program looks up.
extern "C" __attribute__((visibility("default"))) const fretwise::gui::PrintModuleFunctions fretwise_print_module{
    FRETWISE_VERSION,
    &fretwise::gui::MakePrinter,
    &fretwise::gui::DeletePrinter,
    &fretwise::gui::PagedDevice,
    &fretwise::gui::SetDocumentName,
    &fretwise::gui::PrintAllPages,
    &fretwise::gui::RunPrintDialog,
    &fretwise::gui::RunPageSetupDialog,
    &fretwise::gui::RunPrintPreview,
    &fretwise::gui::PrinterFailed,
    &fretwise::gui::WriteSvgPage,
    &fretwise::gui::ParseSvg,
    &fretwise::gui::DrawParsedSvg};
