#pragma once
// Reads printed PDF files back with poppler-utils, for the printing tests.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/print/pagination.h"
#include "support/run_program.h"

namespace fretwise::gui::testing {

// A command line for RunProgram.
inline std::vector<std::string> Argv(const QString& program, const QStringList& arguments) {
  std::vector<std::string> argv{program.toStdString()};
  for (const QString& argument : arguments) argv.push_back(argument.toStdString());
  return argv;
}

// Standard output of a poppler tool; empty when it fails.
inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
  const auto run = fretwise::testing::RunProgram(Argv(tool, arguments), {}, {}, std::chrono::seconds(20));
  return run.exitCode == 0 ? QString::fromStdString(run.out) : QString();
}

inline QString PdfPath(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// A field of pdfinfo ("Pages", "Title"), trimmed.
inline QString PdfInfo(const std::filesystem::path& file, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
  const auto match = line.match(PopplerOutput(QStringLiteral("pdfinfo"), {PdfPath(file)}));
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int PdfPages(const std::filesystem::path& file) { return PdfInfo(file, QStringLiteral("Pages")).toInt(); }

// The text of one page (from 1), in reading order.
inline QString PdfPageText(const std::filesystem::path& file, int page) {
  const QString number = QString::number(page);
  return PopplerOutput(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                        PdfPath(file), QStringLiteral("-")});
}

// A word of a printed page and the left edge of its box, in points.
struct PdfWord {
  QString text;
  double left = 0;
};

// The words of one page (from 1) in the order pdftotext finds them.
inline std::vector<PdfWord> PdfPageWords(const std::filesystem::path& file, int page) {
  const QString number = QString::number(page);
  const QString html = PopplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                                    QStringLiteral("-l"), number, PdfPath(file),
                                                                    QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    words.push_back({match.captured(2), match.captured(1).toDouble()});
  }
  return words;
}

// The root strings of the block titles ("Root/bass note on string %d (...)") in a text, in order.
inline std::vector<int> BlockTitles(const QString& text) {
  static const QRegularExpression title(QStringLiteral("Root/bass note on string (\\d+) \\("));
  std::vector<int> strings;
  for (auto it = title.globalMatch(text); it.hasNext();) strings.push_back(it.next().captured(1).toInt());
  return strings;
}

// What each page should hold: the root strings n, n-1, ... as the pagination deals them out.
inline std::vector<std::vector<int>> ExpectedTitles(const Pagination& pages, int strings) {
  std::vector<std::vector<int>> expected;
  for (int page = 1; page <= pages.PageCount; ++page) {
    std::vector<int> titles;
    const int first = FirstBlockOfPage(pages, page);
    for (int b = first; b < first + BlocksOnPage(pages, page); ++b) titles.push_back(strings - b);
    expected.push_back(titles);
  }
  return expected;
}

// What each page of a printed file holds.
inline std::vector<std::vector<int>> PrintedTitles(const std::filesystem::path& file) {
  std::vector<std::vector<int>> printed;
  for (int page = 1; page <= PdfPages(file); ++page) printed.push_back(BlockTitles(PdfPageText(file, page)));
  return printed;
}

}  // namespace fretwise::gui::testing
