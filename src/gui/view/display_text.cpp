/*
 * Converts between the program's byte strings or paths and Qt's text.
 */
#include "gui/view/display_text.h"

#include <QFile>
#include <QStringDecoder>

namespace fretwise::gui {

QString DisplayText(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  // Asked only after the decoding above has run. A lone byte 0xE9 is an error in UTF-8 and becomes
  // "é" through Latin-1.
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(view);
}

std::string TextBytes(const QString& text) { return text.toUtf8().toStdString(); }

QString PathText(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

}  // namespace fretwise::gui
