#pragma once
// A main window on fresh tables with scripted services, its settings files in a temporary
// program folder, and helpers to write images and open them through the menu.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/CartellaProva.h"
#include "mainwindow/CopiaTCSTPT.h"
#include "support/ServiziFinti.h"
#include "support/ImageBuilder.h"

namespace quorvin::prova {

inline constexpr const char* SRIniProva =
    "[INPUT]\r\n00=27500\r\n01=30000\r\n02=22000\r\n03=29900\r\n04=27000\r\n[OUTPUT]\r\n00=22000\r\n";
inline constexpr const char* BouquetsProva =
    "# prova\r\nSat Uno 13E,13.0E,SAT=A\r\nPacchetto Base,11766,01\r\nSat Due 19E,19.2E,SAT=B\r\nNotizie,10744,02\r\n";

inline constexpr const char* TitoloInput = "Selezionare la flash di input";
inline constexpr const char* TitoloOutput = "Selezionare la flash di output";

class BancoFinestra : public ::testing::Test {
 protected:
  BancoFinestra() {
    dati->CartellaProgramma = cartella.Percorso();
    cartella.Scrivi("SR.INI", SRIniProva);
    cartella.Scrivi("Bouquets.txt", BouquetsProva);
  }
  void TearDown() override { EXPECT_EQ(servizi.Verifica(), ""); }

  // Writes an image (or any bytes) into the test folder and answers its path.
  std::string File(const std::string& nome, const std::string& byte) {
    cartella.Scrivi(nome, byte);
    return cartella.File(nome);
  }
  std::string Immagine(const std::string& nome, int canali, int transponder, int layout = 2) {
    return File(nome, ImmagineRealistica(layout, canali, transponder));
  }

  // "Apri Flash Input" on a window with no list loaded, choosing `percorso`.
  void Apri(const std::string& percorso) {
    servizi.AttendiFile(percorso, TitoloInput);
    form.ApriFlashInput.Scegli();
  }

  CartellaProva cartella;
  std::unique_ptr<Dati> dati = std::make_unique<Dati>();
  ServiziFinti servizi;
  CopiaTCSTPT form{*dati, servizi};
};

// A started window.
class FinestraAvviata : public BancoFinestra {
 protected:
  FinestraAvviata() { form.Form_Load(); }
};

// What a command may change and a cancelled or refused one must leave: tables, counters, grid
// (cells, rows, where it is scrolled to and its current cell) and menus.
struct Istantanea {
  std::vector<RecordCanale> Canali;
  std::vector<RecordTransponder> Transponder;
  std::vector<std::string> Bouquet;
  std::string Blocco;
  std::array<std::string, 8> Nomi;
  std::vector<int> Numeri;
  std::vector<std::string> Celle;
  std::vector<int> Menu;

  explicit Istantanea(const CopiaTCSTPT& w) {
    const Dati& d = w.dati;
    for (const auto& c : d.Canali) Canali.push_back(c);
    for (const auto& t : d.Transponder) {
      Transponder.push_back(t.Record);
      Bouquet.push_back(t.Bouquet);
    }
    Blocco = d.BloccoPreferiti;
    Nomi = d.Preferiti.Label1;
    const Grid& g = w.Griglia;
    Numeri = {d.NumCanali, d.MaxCanali, d.TipoFlash, d.NumTransponder, g.Rows(), g.Cols(), g.TopRow(), g.Row(), g.Col()};
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) Celle.emplace_back(g.TextMatrix(r, c));
    std::function<void(const MenuItem&)> menu = [&](const MenuItem& m) {
      Menu.push_back(m.Enabled() * 2 + m.Checked());
      for (const MenuItem* v : m.Voci())
        if (v) menu(*v);
    };
    menu(w.BarraMenu);
  }
  bool operator==(const Istantanea&) const = default;
};

// The staging pane as "SDX > Visualizza" off leaves it.
inline void VerificaPannelloSDXNascosto(const CopiaTCSTPT& w) {
  EXPECT_FALSE(w.GrigliaSDX.Visible());
  EXPECT_FALSE(w.Label11.Visible());
  EXPECT_FALSE(w.VediSDX.Checked());
  for (const MenuItem* m : {&w.RicercaSDX, &w.StampaSDX, &w.ImportaTuttoSDX}) EXPECT_FALSE(m->Enabled()) << m->Caption();
  EXPECT_TRUE(w.TreeView2.Visible());
  EXPECT_TRUE(w.VisualizzaBouquet.Checked());
}

// The 11 cell texts of a grid row.
inline std::vector<std::string> Riga(const Grid& g, int r) {
  std::vector<std::string> celle;
  for (int c = 0; c < g.Cols(); ++c) celle.emplace_back(g.TextMatrix(r, c));
  return celle;
}

}  // namespace quorvin::prova
