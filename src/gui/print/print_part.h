#pragma once
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace fretwise::gui {

class TChordFrame;

// The frame's printing: Print, Print preview, Printer Setup and Export, and
// the one printer they share.
class PrintPart {
 public:
  explicit PrintPart(TChordFrame& frame);
  ~PrintPart();
  PrintPart(const PrintPart&) = delete;
  PrintPart& operator=(const PrintPart&) = delete;

  // Made on first use: making one loads the platform's print support, which
  // start-up does not need.
  QPrinter& Printer() const;

  void CmPrint();
  void CmPrintPreview();
  void CmPrinterSetup();
  void CmExport();

  // Asks where Export writes; empty: cancelled. A file dialog unless tests
  // put their own answer here.
  using ExportFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
  void SetExportFileChooser(ExportFileChooser chooser) { chooseExportFile_ = std::move(chooser); }

 private:
  // The steps the commands begin with: the finder closes, the view repaints,
  // and while the view shows no calculation nothing is printed, silently.
  bool ReadyToPrint();
  void ReportFailure();

  TChordFrame& frame_;
  mutable std::unique_ptr<QPrinter> printer_;
  ExportFileChooser chooseExportFile_;
};

}  // namespace fretwise::gui
