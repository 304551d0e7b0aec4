/*
 * Builds the symbol-rate tables from the INPUT section of "SR.INI" and translates between a code
 * and its rate text. The input table is one string of 96 characters, 16 slots of 6, each a rate of
 * up to 5 characters padded with backslashes. Loading fills it, and both lookups depend on that
 * fixed spacing, so it has to come first.
 */
#include "data/TabelleSR.h"

#include <cerrno>

#include "data/File.h"
#include "data/Numeri.h"
#include "data/Testo.h"

namespace quorvin {
namespace {

// Overwrites in place and stops at the table's end, so the 96 characters never grow.
void ScriviSlot(std::string& tabella, int slot, std::string_view testo) {
  const auto inizio = static_cast<std::size_t>(6 * slot);
  for (std::size_t i = 0; i < testo.size() && inizio + i < tabella.size(); ++i)
    tabella[inizio + i] = testo[i];
}

}  // namespace

EsitoSR LeggiTabelleSR(Dati& d, std::string_view testo, bool srDef0Selezionato) {
  // Built aside and taken over whole: a malformed file leaves the tables as they were.
  std::string input(96, '\\');
  auto lista = d.ListaSR;
  std::int16_t num = 0;
  enum class Sezione { Nessuna, Input, Output } sezione = Sezione::Nessuna;

  for (const std::string& riga : DividiRighe(testo)) {
    if (Trim(riga).empty()) continue;
    const std::string maiuscola = Maiuscolo(riga);
    if (maiuscola.find("INPUT") != std::string::npos) {
      sezione = Sezione::Input;
      continue;
    }
    if (maiuscola.find("OUTPUT") != std::string::npos) {
      sezione = Sezione::Output;
      continue;
    }
    // Lines before INPUT or under OUTPUT are skipped unchecked, so a malformed one there refuses
    // nothing.
    if (sezione != Sezione::Input) continue;

    const std::string_view vista(riga);
    const std::string_view colonne12 = vista.substr(0, 2);
    if (vista.size() < 3 || vista[2] != '=' || colonne12 < "00" || colonne12 > "15")
      return {true, MessaggioFormatoSR};
    // The comparison above already keeps the slot within 0..15 ("1 " reads 1).
    const auto slot = static_cast<int>(LeggiIntero(colonne12));
    if (slot < 0 || slot > 15) return {true, MessaggioFormatoSR};
    const std::string_view rate = vista.substr(3, 5);
    if (LeggiNumero(rate) > 0) {
      num = static_cast<std::int16_t>(slot + 1);
      // ListaSR counts from 1: "02=22000" goes to entry 3 here, but to offset 12 of the string.
      lista[static_cast<std::size_t>(slot + 1)] = std::string(rate);
      ScriviSlot(input, slot, std::string(rate) + '\\');
    }
  }

  // Done after the loop, so the option decides slots 0 and 2 whatever rates the file gave them.
  ScriviSlot(input, 0, srDef0Selezionato ? "22000\\" : "27500\\");
  ScriviSlot(input, 2, srDef0Selezionato ? "27500\\" : "22000\\");
  d.TabellaSRInput = std::move(input);
  d.TabellaSROutput.assign(96, '\\');
  d.ListaSR = std::move(lista);
  d.NumSR = num;
  return {};
}

EsitoSR CaricaTabelleSR(Dati& d, bool srDef0Selezionato) {
  std::string testo, errore;
  int codice = 0;
  if (!LeggiFile(FileProgramma(d, "SR.INI"), testo, &errore, &codice)) {
    // The description names the file, so the user knows which one to put right.
    if (codice == ENOENT) return {true, "CaricaTabelleSR - " + errore + " SR.INI"};
    return {true, "CaricaTabelleSR - Impossibile leggere il file SR.INI: " + errore};
  }
  return LeggiTabelleSR(d, testo, srDef0Selezionato);
}

std::string SRDelCodice(const Dati& d, int codice) {
  if (codice < 0 || codice > 15) return "";
  // Code 2 reads 5 characters from offset 12, leaving out the closing backslash.
  return d.TabellaSRInput.substr(static_cast<std::size_t>(6 * codice), 5);
}

int CodiceDelSR(const Dati& d, std::string_view sr) {
  const auto p = d.TabellaSRInput.find(sr);
  if (p == std::string::npos) return 0;
  // A rate at offset 12 gives 13 / 6 = 2. Code 0 can mean either slot 0 or not found.
  return static_cast<int>((p + 1) / 6);
}

}  // namespace quorvin
