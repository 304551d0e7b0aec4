#include "data/Preferiti.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/Codec.h"

namespace quorvin {

namespace {

bool SoloNul(std::string_view s) { return s.find_first_not_of('\0') == std::string_view::npos; }

// Bytes [inizio, fine) of list `lista` that the block really holds.
struct Tratto {
  std::size_t inizio = 0, fine = 0;
};
// A block shorter than eight lists gives a shortened or empty range, never one past its end.
Tratto Estensione(const std::string& blocco, int lista) {
  Tratto l;
  l.inizio = static_cast<std::size_t>(lista) * DimensioneListaPreferiti;
  l.fine = std::min(l.inizio + DimensioneListaPreferiti, blocco.size());
  if (l.inizio > l.fine) l.inizio = l.fine;
  return l;
}

unsigned Voce(const std::string& blocco, std::size_t p) {
  return LeggiBE16(reinterpret_cast<const Byte*>(blocco.data() + p));
}
void SetVoce(std::string& blocco, std::size_t p, unsigned v) {
  ScriviBE16(reinterpret_cast<Byte*>(blocco.data() + p), static_cast<std::uint16_t>(v));
}

}  // namespace

void ListePreferitiDalBlocco(Dati& d, bool tieniSelezione, std::vector<std::string>* errori) {
  const std::string& blocco = d.BloccoPreferiti;
  // Window list k is block list k. Repeated lists stay as they are: dropping one would move the
  // later lists under other names and every byte after them on the next save.
  const std::string_view tutto(blocco);
  for (int w = 0; w < 8; ++w) {
    const std::size_t inizio = std::min(static_cast<std::size_t>(w) * DimensioneListaPreferiti, tutto.size());
    const std::string_view pezzo = tutto.substr(inizio, DimensioneListaPreferiti);
    auto& lista = d.Preferiti.List1[static_cast<std::size_t>(w)];
    std::size_t voci = 0;  // items kept; existing strings are reused
    for (std::size_t i = 0; i + 2 <= pezzo.size(); i += 2) {
      const unsigned v = LeggiBE16(reinterpret_cast<const Byte*>(pezzo.data() + i));
      if (v == 0) continue;
      if (v > static_cast<unsigned>(SlotCanali)) {
        if (errori != nullptr)
          errori->push_back("CaricaFormPreferiti - Indice non compreso nell'intervallo (" + std::to_string(v) +
                            ")");
        continue;
      }
      const Byte* nome = d.Canali[v].b.data();
      const std::string_view n16(reinterpret_cast<const char*>(nome), 16);
      if (SoloNul(n16)) continue;
      if (voci == lista.size()) lista.emplace_back();
      std::string& voce = lista[voci++];
      voce.assign({static_cast<char>('0' + v / 1000), static_cast<char>('0' + v / 100 % 10),
                   static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), ' '});
      voce.append(n16.substr(0, n16.find('\0')));
    }
    lista.resize(voci);
    int& selezione = d.Preferiti.ListIndex[static_cast<std::size_t>(w)];
    if (!tieniSelezione || selezione >= static_cast<int>(voci)) selezione = -1;
  }

  for (int k = 0; k < 8; ++k) {
    std::string nome;
    const long long p = PosizioneNomePreferiti(blocco.size(), k);
    for (long long i = p; i < p + 8; ++i) {
      if (i < 0 || i >= static_cast<long long>(blocco.size())) continue;
      const char c = blocco[static_cast<std::size_t>(i)];
      if (c == '\0') break;
      nome += c;
    }
    d.Preferiti.Label1[static_cast<std::size_t>(k)] = nome;
  }
}

std::vector<std::string> CaricaFormPreferiti(Dati& d) {
  std::vector<std::string> errori;
  if (SoloNul(d.BloccoPreferiti)) return errori;
  ListePreferitiDalBlocco(d, false, &errori);
  return errori;
}

void SalvaListaPreferiti(Dati& d, int Lista) {
  if (d.BloccoPreferiti.empty() || Lista < 0 || Lista > 7) return;
  const auto& voci = d.Preferiti.List1[static_cast<std::size_t>(Lista)];
  // Starts zeroed, so the places after the last entry end the list. Items beyond
  // VociListaPreferiti are not stored.
  std::string lista(DimensioneListaPreferiti, '\0');
  const std::size_t n = std::min(voci.size(), static_cast<std::size_t>(VociListaPreferiti));
  for (std::size_t i = 0; i < n; ++i) {
    const std::string due = NumToWord(std::string_view(voci[i]).substr(0, 4));
    lista[2 * i] = due[0];
    lista[2 * i + 1] = due[1];
  }
  if (n > 0) d.Preferiti.ListIndex[static_cast<std::size_t>(Lista)] = static_cast<int>(n) - 1;
  const Tratto l = Estensione(d.BloccoPreferiti, Lista);
  // Replaces as many bytes as it removes, so the block keeps its length and the names do not move.
  d.BloccoPreferiti.replace(l.inizio, l.fine - l.inizio, lista, 0, l.fine - l.inizio);
}

std::string CompattaPreperiti(Dati& d, int Lista, int Posizione) {
  if (Lista < 0 || Lista > 7)
    return "Errore in CompattaPreperiti Lista " + std::to_string(Lista) + " inesistente";
  if (Posizione < 0) Posizione = 0;
  const Tratto l = Estensione(d.BloccoPreferiti, Lista);
  const std::size_t p = l.inizio + 2 * static_cast<std::size_t>(Posizione);
  if (Posizione >= VociListaPreferiti || p >= l.fine)
    return "Errore in CompattaPreperiti Posizione " + std::to_string(Posizione) + " fuori dalla lista";
  char* b = d.BloccoPreferiti.data();
  // Removing position 1 from 5, 9, 7, 0 gives 5, 7, 0, 0. The test also keeps the unsigned length
  // from wrapping when the last entry is removed.
  if (p + 2 < l.fine) std::memmove(b + p, b + p + 2, l.fine - p - 2);
  for (std::size_t i = std::max(p, l.fine >= 2 ? l.fine - 2 : 0); i < l.fine; ++i) b[i] = '\0';
  return {};
}

void RinumeraPreferiti(Dati& d, const std::function<unsigned(unsigned)>& nuovo) {
  if (d.BloccoPreferiti.empty()) return;
  for (int k = 0; k < 8; ++k) {
    const Tratto l = Estensione(d.BloccoPreferiti, k);
    std::size_t scritta = l.inizio;
    std::size_t p = l.inizio;
    for (; p + 2 <= l.fine; p += 2) {
      const unsigned v = Voce(d.BloccoPreferiti, p);
      const unsigned n = v == 0 ? 0 : nuovo(v);
      if (v != 0 && n == 0) continue;
      SetVoce(d.BloccoPreferiti, scritta, n);
      scritta += 2;
    }
    for (; scritta < p; scritta += 2) SetVoce(d.BloccoPreferiti, scritta, 0);
  }
}

int SpostaPreferiti(Dati& d, int Da, int Quanti, int Fine) {
  if (Quanti < 1) return 0;
  const long long da = Da, fine = Fine, quanti = Quanti;
  int tolte = 0;
  RinumeraPreferiti(d, [&](unsigned v) -> unsigned {
    if (v <= da || v > fine) return v;
    if (v + quanti > fine) {
      ++tolte;
      return 0;
    }
    return static_cast<unsigned>(v + quanti);
  });
  return tolte;
}

void EliminaDaPreferiti(Dati& d, int Canale, int Fine, int Quanti) {
  if (Quanti < 1) return;
  const long long primo = Canale, ultimo = static_cast<long long>(Canale) + Quanti - 1, fine = Fine;
  RinumeraPreferiti(d, [&](unsigned v) -> unsigned {
    if (v < primo || v > fine) return v;
    if (v <= ultimo) return 0;
    return static_cast<unsigned>(v - static_cast<unsigned>(Quanti));
  });
}

}  // namespace quorvin
