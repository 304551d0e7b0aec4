#include "data/Numeri.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace quorvin {

namespace {
bool Ignorato(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

double LeggiNumero(std::string_view testo) {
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

std::string Zeri(std::int64_t valore, int cifre) {
  std::string s = std::to_string(valore < 0 ? -valore : valore);
  if (static_cast<int>(s.size()) < cifre) s.insert(0, static_cast<std::size_t>(cifre) - s.size(), '0');
  if (valore < 0) s.insert(0, 1, '-');
  return s;
}

}  // namespace quorvin
