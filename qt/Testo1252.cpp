/*
 * Converts texts between the program's Windows-1252 bytes and Qt strings, and file names through
 * the file system's own encoding. Bytes become QString characters one for one, so lengths and
 * indexes match on both sides.
 */
#include "qt/Testo1252.h"

#include <QFile>

#include "text/Windows1252.h"

namespace quorvin {

QString DaWindows1252(std::string_view testo) {
  QString s(static_cast<qsizetype>(testo.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (std::size_t i = 0; i < testo.size(); ++i) out[i] = QChar(CarattereWindows1252(static_cast<unsigned char>(testo[i])));
  return s;
}

QString DaWindows1252Visibile(std::string_view testo) {
  QString s = DaWindows1252(testo);
  for (QChar& c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  return s;
}

std::string AWindows1252(const QString& testo) {
  std::string out;
  out.reserve(static_cast<std::size_t>(testo.size()));
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const char16_t u = testo[i].unicode();
    // A surrogate pair gives one "?", not two: an emoji followed by "a" becomes "?a".
    if (QChar::isHighSurrogate(u) && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
      ++i;  // one character outside the code page
      out += '?';
      continue;
    }
    // The "?" stands unless ByteWindows1252 finds a byte for the character.
    char b = '?';
    ByteWindows1252(u, b);
    out += b;
  }
  return out;
}

QString DaPercorso(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }

std::string APercorso(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

}  // namespace quorvin
