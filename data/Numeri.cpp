#include "data/Numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace quorvin {

namespace {
bool Ignorato(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Through strtod, for the numbers the quick path cannot give exactly.
double LeggiNumeroLento(std::string_view testo) {
  std::string cifre;
  bool segno = false, punto = false, qualcosa = false;
  for (char c : testo) {
    if (Ignorato(c)) continue;
    if (!segno && !qualcosa && !punto && (c == '+' || c == '-')) {
      segno = true;
      cifre += c;
      continue;
    }
    if (c >= '0' && c <= '9') {
      qualcosa = true;
      cifre += c;
      continue;
    }
    if (c == '.' && !punto) {
      punto = true;
      cifre += c;
      continue;
    }
    break;
  }
  if (!qualcosa) return 0.0;
  return std::strtod(cifre.c_str(), nullptr);
}

}  // namespace

double LeggiNumero(std::string_view testo) {
  // Digits that fit in 53 bits over a power of ten up to 1e22 are exact doubles, and their
  // quotient is correctly rounded: the same value strtod gives.
  static constexpr double Potenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t Limite = (std::uint64_t{1} << 53) / 10 - 1;
  std::uint64_t m = 0;
  int decimali = 0;
  bool segno = false, negativo = false, punto = false, qualcosa = false, esatto = true;
  for (char c : testo) {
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
  if (!esatto || decimali > 22) return LeggiNumeroLento(testo);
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
  valore = std::strtod(std::string(testo.substr(i, n - i)).c_str(), nullptr);
  return true;
}

ZeriBreve::ZeriBreve(std::int64_t valore, int cifre, std::string_view prefisso) {
  n_ = prefisso.copy(testo_, 8);
  const std::uint64_t modulo = valore < 0 ? 0 - static_cast<std::uint64_t>(valore) : static_cast<std::uint64_t>(valore);
  char numero[20];
  const auto k = static_cast<std::size_t>(std::to_chars(numero, numero + sizeof numero, modulo).ptr - numero);
  if (valore < 0) testo_[n_++] = '-';
  const auto larghezza = static_cast<std::size_t>(std::clamp(cifre, 0, 20));
  const std::size_t zeri = larghezza > k ? larghezza - k : 0;
  std::fill_n(testo_ + n_, zeri, '0');
  n_ += zeri;
  std::copy(numero, numero + k, testo_ + n_);
  n_ += k;
}

std::string Zeri(std::int64_t valore, int cifre) {
  std::string s(ZeriBreve(valore, cifre));
  // Wider than the stack text pads: the rest of the zeros go after the sign.
  if (cifre > 20 && static_cast<std::size_t>(cifre) > s.size() - (valore < 0 ? 1 : 0))
    s.insert(valore < 0 ? 1 : 0, static_cast<std::size_t>(cifre) - (s.size() - (valore < 0 ? 1 : 0)), '0');
  return s;
}

}  // namespace quorvin
