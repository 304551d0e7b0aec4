#pragma once
// Downloading a SatcoDX list: the addresses of "SDX.INI", the line ends of the fetched text,
// and the file written only once a whole, accepted answer is in.
#include <string>
#include <string_view>
#include <vector>

#include "data/Dati.h"
#include "platform/Scaricamento.h"

namespace quorvin {

inline constexpr const char* MessaggioInternetSenzaCanali =
    "Per poter importare da Internet si deve visualizzare la griglia Canali";
inline constexpr const char* MessaggioIndirizzoMancante = "Si deve specificare il file da scaricare";
inline constexpr const char* TitoloFileSDXOutput = "Selezionare il file SDX di OUTPUT";
inline constexpr const char* FiltroFileSDX = "SatcoDX files(*.sdx)|*.sdx|";
inline constexpr const char* MessaggioErroreConnessione = "Errore di connessione a : ";
inline constexpr const char* MessaggioIndirizzoNonAmmesso = "Indirizzo non ammesso (solo http e https) : ";
inline constexpr const char* MessaggioFileNonScritto = "Impossibile scrivere il file ";
// After MessaggioErroreConnessione, the address and " - ": an accepted answer that is no list.
inline constexpr const char* DescrizioneRispostaVuota = "risposta vuota";
inline constexpr const char* DescrizioneNonSDX = "la risposta non contiene una lista SatcoDX: ";
inline constexpr int IndirizziSDXMassimi = 30;

// The first 30 lines of "SDX.INI" in file order.
std::vector<std::string> LeggiIndirizziSDX(std::string_view testo);
// Reads "SDX.INI" in the program folder; a missing or unreadable file gives no addresses.
std::vector<std::string> CaricaIndirizziSDX(const Dati& d);

// The file stored from a downloaded text: each line followed by CR LF. A CR, an LF or a CR LF
// ends a line; a last line without a line end is kept when not empty.
std::string RigheSDX(std::string_view testo);

struct EsitoScaricaSDX {
  bool Accettato = false;        // the file holds the list: go on into the import-options window
  std::string Messaggio;         // to show (OK, no title) when not accepted; "" when cancelled
  std::string NomeSatelliteSDX;  // columns 11-27 of the header line
};

// Fetches `indirizzo` (blanks around it dropped) and, when the whole answer arrived and begins
// with "SATCODX", replaces `file` with its lines. Otherwise `file` is not touched.
EsitoScaricaSDX ScaricaSDX(Scaricamento& inet, const std::string& indirizzo, const std::string& file,
                           const AttesaScaricamento& attendi, const LimitiScaricamento& limiti = {});

}  // namespace quorvin
