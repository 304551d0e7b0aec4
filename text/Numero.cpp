#include "text/Numero.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quorvin {

namespace {

bool Ignorato(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The value of a sign, digits and at most one point, as collected by the readers. from_chars
// ignores the C library's locale, which strtod would follow; out of range it leaves the value
// alone, where the number is infinite (a whole part of too many digits) or zero.
double Converti(std::string_view cifre) {
  bool negativo = false;
  if (!cifre.empty() && (cifre.front() == '+' || cifre.front() == '-')) {
    negativo = cifre.front() == '-';
    cifre.remove_prefix(1);
  }
  double v = 0;
  const auto r = std::from_chars(cifre.data(), cifre.data() + cifre.size(), v, std::chars_format::fixed);
  if (r.ec == std::errc::result_out_of_range) {
    const auto primo = cifre.find_first_not_of('0');
    v = primo != std::string_view::npos && cifre[primo] != '.' ? HUGE_VAL : 0.0;
  }
  return negativo ? -v : v;
}

// For the numbers the quick path cannot give exactly: what it took of the text (blanks left
// out), converted whole.
double LeggiNumeroLento(std::string_view letto) {
  std::string cifre;
  for (char c : letto)
    if (!Ignorato(c)) cifre += c;
  return Converti(cifre);
}

}  // namespace

double LeggiNumero(std::string_view testo) {
  // Digits that fit in 53 bits over a power of ten up to 1e22 are exact doubles, and their
  // quotient is correctly rounded: the same value the slow road gives.
  static constexpr double Potenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t Limite = (std::uint64_t{1} << 53) / 10 - 1;
  std::uint64_t m = 0;
  int decimali = 0;
  bool segno = false, negativo = false, punto = false, qualcosa = false, esatto = true;
  std::size_t fine = 0;
  for (; fine < testo.size(); ++fine) {
    const char c = testo[fine];
    if (Ignorato(c)) continue;
    if (!segno && !qualcosa && !punto && (c == '+' || c == '-')) {
      segno = true;
      negativo = c == '-';
      continue;
    }
    if (c >= '0' && c <= '9') {
      qualcosa = true;
      if (m > Limite) {
        esatto = false;
      } else {
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
        if (punto) ++decimali;
      }
      continue;
    }
    if (c == '.' && !punto) {
      punto = true;
      continue;
    }
    break;
  }
  if (!qualcosa) return 0.0;
  if (!esatto || decimali > 22) return LeggiNumeroLento(testo.substr(0, fine));
  double v = static_cast<double>(m);
  if (decimali > 0) v /= Potenze[decimali];
  return negativo ? -v : v;
}

double ArrotondaPari(double valore) { return std::nearbyint(valore); }

std::int64_t LeggiIntero(std::string_view testo) {
  const double v = ArrotondaPari(LeggiNumero(testo));
  constexpr double lim = 9.2e18;
  if (!(v < lim)) return v > 0 ? static_cast<std::int64_t>(lim) : 0;
  if (!(v > -lim)) return -static_cast<std::int64_t>(lim);
  return static_cast<std::int64_t>(v);
}

bool LeggiNumeroStretto(std::string_view testo, double& valore) {
  std::size_t i = 0, n = testo.size();
  while (i < n && testo[i] == ' ') ++i;
  while (n > i && testo[n - 1] == ' ') --n;
  if (i == n) return false;
  std::size_t j = i;
  if (testo[j] == '+' || testo[j] == '-') ++j;
  bool cifra = false, punto = false;
  for (; j < n; ++j) {
    const char c = testo[j];
    if (c >= '0' && c <= '9') {
      cifra = true;
    } else if (c == '.' && !punto) {
      punto = true;
    } else {
      return false;
    }
  }
  if (!cifra) return false;
  valore = Converti(testo.substr(i, n - i));
  return true;
}

}  // namespace quorvin
