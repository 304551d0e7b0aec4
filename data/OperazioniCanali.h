#pragma once
// Block edits of the channel list on the tables alone: inserting empty slots, deleting channels,
// deleting transponders with their channels, the internal clipboard, and the transponder counts
// and favourite lists that follow them. Each edit is done in one pass over the slots it moves and
// gives the tables that repeating the single-row edit once per row would give.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Dati.h"

namespace quorvin {

constexpr int MassimoCanaliCopiati = 2000;

// Last slot of the list as far as shifting goes: NumCanali, within 0..3996.
int FineLista(const Dati& d);

// The refusal of a shift that reaches past the list: only channels 1..NumCanali move.
std::string SoloEntroLaLista(const Dati& d);
// Whether rows Inizio..Fino of a grid of `righe` channel rows reach past the list's end: such a
// selection cannot be shifted.
bool OltreLaLista(const Dati& d, int Inizio, int Fino, int righe);

// Adds `Delta` to the channel count of the transponder of channel slot `Insert`, kept within
// 0..254; a slot on transponder 0 or 255 (or outside 1..3996) changes nothing.
void AggiornaTransponder(Dati& d, int Insert, int Delta);

// The count of transponder `t` (1..254) down by one, not below 0.
void TogliCanaleDaTransponder(Dati& d, int t);

// Channels (non-empty slots) that inserting `quanti` empty slots at `P` would push past the
// list's end.
int CanaliPersiInserendo(const Dati& d, int P, int quanti);

// `quanti` empty slots at `P` (1..FineLista): the slots from P move down, the last `quanti` of the
// list drop off, the favourites of the moved channels follow them and those of the dropped ones
// leave; slots past the list do not move.
void InserisciVuoti(Dati& d, int P, int quanti);

// Deletes channels Inizio..Inizio+quanti-1 (within the list): each one's transponder loses a
// channel, the later channels move up, the freed slots at the end are emptied, and the favourite
// lists forget the deleted channels and follow the moved ones.
void EliminaCanali(Dati& d, int Inizio, int quanti);

// Empties the records of transponders Inizio..Fine and every channel slot (1..3996) tuned to
// one of them; nothing moves: the emptied channels' favourite entries leave their lists and the
// other entries keep their numbers.
void SvuotaTransponder(Dati& d, int Inizio, int Fine);

// The favourite lists forget channels Inizio..Fine (the overwriting paste): every entry of one of
// them leaves its list, repeated or not; the others keep their numbers.
void DimenticaPreferiti(Dati& d, int Inizio, int Fine);
// The same for the slots marked in `tolti` (indexed by slot): their entries leave their lists,
// nothing else moves.
void DimenticaPreferiti(Dati& d, const std::vector<char>& tolti);

// After an edit: the favourites window's working copy shows block list k in window list k, entry
// by entry (entries of empty slots or past 3996 are not listed), and the eight names, through the
// loading fill. A selection still inside its list is kept. An empty block leaves the window as it is.
void MostraPreferitiDopoModifica(Dati& d);

// The internal clipboard: slots 1..NumCanaliCopiati of CanaliCopiati (2001 slots, slot 0 unused).
// Copies channels Inizio..Fine onto it, replacing its content. More than 2000 (or a range outside
// 1..3996) copies nothing and answers false.
bool CopiaInAppunti(const Dati& d, int Inizio, int Fine, std::vector<RecordCanale>& CanaliCopiati,
                    std::int16_t& NumCanaliCopiati);

// Clipboard records tuned to a transponder slot 1..254 that holds no transponder (frequency 0),
// as a transponder deleted after a cut leaves them.
int AppuntiSuTransponderVuoti(const Dati& d, const std::vector<RecordCanale>& CanaliCopiati, int NumCanaliCopiati);

// Writes the clipboard's records into slots Insert, Insert + 1, ..., each one's transponder
// gaining a channel; answers the slot after the last written. Slots past 3996 are not written.
int IncollaAppunti(Dati& d, int Insert, const std::vector<RecordCanale>& CanaliCopiati, int NumCanaliCopiati);

}  // namespace quorvin
