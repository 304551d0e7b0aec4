#pragma once
// The favourites block ("config.pre" data) and its procedures. The block holds eight lists of
// 128 big-endian channel numbers (256 bytes each) from its start, and eight 8-byte list names
// placed relative to its end. The favourites window's working copy is `Dati::Preferiti`.
#include <functional>
#include <string>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

constexpr std::size_t LunghezzaPreferitiIniziale = 2488;  // a load starts from this many NUL bytes
constexpr std::size_t DimensioneListaPreferiti = 256;
constexpr int VociListaPreferiti = 128;

// 0-based offset of the name of list k (0..7) in a block of `lunghezza` bytes; negative when
// the block is too short for it to start inside.
inline long long PosizioneNomePreferiti(std::size_t lunghezza, int k) {
  return static_cast<long long>(lunghezza) - 241 + 8LL * k;
}

// Fills the window lists and labels from the block; the block is not changed (repeated lists
// are kept, so window list k is always block list k). Returns the failures to show, each
// "CaricaFormPreferiti - " followed by the description. An empty or all-NUL block leaves the window as it is.
std::vector<std::string> CaricaFormPreferiti(Dati& d);

// The fill itself, for any block (an all-NUL one clears the lists): window list k from block
// list k, entries of empty slots skipped, the eight names. A selection still inside its list
// stays when `tieniSelezione`; entries past 3996 are reported into `errori` when given.
void ListePreferitiDalBlocco(Dati& d, bool tieniSelezione, std::vector<std::string>* errori);

// Rebuilds block list `Lista` from the first 128 items of window list `Lista`.
void SalvaListaPreferiti(Dati& d, int Lista);

// Removes entry `Posizione` (0-based; negative counts as 0) of list `Lista`: later entries move
// up and the last becomes 0. Returns "" or the failure to show ("Errore in CompattaPreperiti ...").
std::string CompattaPreperiti(Dati& d, int Lista, int Posizione);

// Rewrites every entry of the eight lists, all 128 places (those after a 0 too: the window lists
// them), through `nuovo`: 0 removes the entry (the later ones move up, the last place becomes 0),
// any other number replaces it. A 0 place is kept like an entry: it moves up with the later ones.
void RinumeraPreferiti(Dati& d, const std::function<unsigned(unsigned)>& nuovo);

// After `Quanti` empty slots went in at Da + 1 and the channels up to `Fine` (the list's end) moved
// down: entries Da+1..Fine-Quanti grow by `Quanti`, the entries of channels pushed past `Fine`
// leave their lists, and entries of channels that did not move keep their numbers. Returns the
// number of entries removed.
int SpostaPreferiti(Dati& d, int Da, int Quanti, int Fine);

// After channels Canale..Canale+Quanti-1 were deleted and those after them up to `Fine` moved up:
// every entry of a deleted channel leaves its list, repeated or not, and entries Canale+Quanti..Fine
// go down by `Quanti`; entries of channels that did not move keep their numbers.
void EliminaDaPreferiti(Dati& d, int Canale, int Fine, int Quanti = 1);

}  // namespace quorvin
