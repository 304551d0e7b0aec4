#pragma once
// A started window with a list loaded, SatcoDX files written into the test folder, and the user
// of the import-options window played in the wait steps.
#include <functional>
#include <string>
#include <vector>

#include "BancoFinestra.h"
#include "mainwindow/quib_frm1.h"
#include "staging/FixtureStaging.h"

namespace quorvin::prova {

inline constexpr const char* TitoloSDX = "Selezionare il file SDX di input";

// Choices made in the options window.
struct Scelte {
  std::vector<std::string> Codici = {"Tutte"};
  std::string Satellite = "SAT A";
  bool TV = true, Radio = true, Dati = true;
  bool SoloNonInLista = false, FiltraSID = false, Lista = false;
};

class BancoSDX : public FinestraAvviata {
 protected:
  // A line of the small file: its name, type and code.
  static std::string Linea(const std::string& nome, char tipo = 'T', const std::string& codice = "____",
                           const std::string& sid = "03401", const std::string& frequenza = "11766") {
    LineaSDX l;
    l.Nome = nome;
    l.Tipo = tipo;
    l.Codice = codice;
    l.SID = sid;
    l.Frequenza = frequenza;
    if (tipo == 'R') l.VPID = "0000";
    return l.Testo();
  }

  // Sets the controls as `s` says.
  static void Imposta(quib_frm1& f, const Scelte& s) {
    for (int i = 0; i < f.List1.ListCount(); ++i)
      f.List1.SetSelected(i, std::find(s.Codici.begin(), s.Codici.end(), f.List1.List(i)) != s.Codici.end());
    f.Combo1.SetText(s.Satellite);
    f.Check1[0].SetValue(s.TV);
    f.Check1[1].SetValue(s.Radio);
    f.Check1[2].SetValue(s.Dati);
    f.Check3[0].SetValue(s.SoloNonInLista);
    f.Chkfiltra[0].SetValue(s.FiltraSID);
    f.CkLista[0].SetValue(s.Lista);
  }

  // "Carica File (.sdx)" on `percorso`; `utente` plays the open window in one wait step.
  void Carica(const std::string& percorso, const std::function<void(quib_frm1&)>& utente) {
    servizi.AttendiFile(percorso, TitoloSDX);
    servizi.AttendiPasso([&, utente] {
      quib_frm1* f = form.FinestraImportaSDX();
      ASSERT_NE(f, nullptr);
      utente(*f);
    });
    form.SDX.Scegli();
  }
  // Imports the file with choices `s`.
  void Importa(const std::string& percorso, const Scelte& s = {}) {
    Carica(percorso, [&](quib_frm1& f) {
      Imposta(f, s);
      f.Command1.Clic();
    });
  }
  std::string FileSDX(const std::string& nome, const std::vector<std::string>& righe,
                      const char* fine = "\r\n") {
    return File(nome, Unisci(righe, fine));
  }

  // The answer of the Frame4 wait: 0 "Dall' Inizio", 1 "Dal canale", 2 "Annulla".
  void Rispondi(int opzione) {
    servizi.AttendiPasso([this, opzione] {
      EXPECT_TRUE(form.Frame4.Visible());
      EXPECT_EQ(form.Frame4.Caption(), "Importazione canali SDX");
      EXPECT_EQ(form.Finestra.DialogoAttivo(), &form.Frame4);
      form.Option1[opzione].Scegli();
    });
  }

  // A loaded list of `canali` channels on layout 2.
  void ApriLista(int canali = 300, int transponder = 36) { Apri(Immagine("lista.dat", canali, transponder)); }
};

}  // namespace quorvin::prova
