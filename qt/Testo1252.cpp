/*
 * Converts between one-byte Windows-1252 and Qt's UTF-16. Only 0x80..0x9F need a table, indexed to
 * decode and searched to encode; the other bytes equal their code points. File names bypass the
 * table and go through QFile.
 */
#include "qt/Testo1252.h"

#include <QFile>
#include <array>

namespace quorvin {

namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 controls.
constexpr std::array<char16_t, 32> Alti{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0x80 takes entry 0, U+20AC; 0xE8 lies above the table and passes as U+00E8.
char16_t Carattere(unsigned char b) {
  return b >= 0x80 && b <= 0x9F ? Alti[static_cast<std::size_t>(b - 0x80)] : static_cast<char16_t>(b);
}

}  // namespace

QString DaWindows1252(std::string_view testo) {
  // Left uninitialized because the loop writes every position; zero bytes are kept as characters.
  QString s(static_cast<qsizetype>(testo.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (std::size_t i = 0; i < testo.size(); ++i) out[i] = QChar(Carattere(static_cast<unsigned char>(testo[i])));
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
    if (QChar::isHighSurrogate(u) && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
      // Skipping the low half gives one "?" per pair, not two.
      ++i;  // one character outside the code page
      out += '?';
      continue;
    }
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out += static_cast<char>(u);
      continue;
    }
    char b = '?';
    // The C1 entries make undefined bytes round-trip: U+0081 is found at k = 1 and returns 0x81.
    for (std::size_t k = 0; k < Alti.size(); ++k) {
      if (Alti[k] == u) {
        b = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += b;
  }
  return out;
}

QString DaPercorso(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }

std::string APercorso(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

}  // namespace quorvin
