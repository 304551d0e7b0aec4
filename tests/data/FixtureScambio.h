#pragma once
// Small lists for the exchange-file tests and fuzz seeds: a few channels with gaps, transponders
// on both oscillators with every FEC text, and favourites kept in the block and in the window's
// copy alike, as the favourites window keeps them.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Dati.h"
#include "data/Numeri.h"
#include "support/ImageBuilder.h"

namespace quorvin::scambio {

inline RecordCanale Canale(std::string_view nome, Byte tp, std::uint16_t sid, std::uint16_t vpid, std::uint16_t apid,
                           Byte codifica, std::uint16_t aecm = 0, std::uint16_t vecm = 0, std::uint16_t pcr = 0) {
  RecordCanale c;
  c.SetNome(nome);
  c.SetTransponder(tp);
  c.SetSID(sid);
  c.SetVPID(vpid);
  c.SetAPID(apid);
  c.SetAECM(aecm);
  c.SetVECM(vecm);
  c.SetPCR(pcr);
  c.SetCodifica(codifica);
  return c;
}

// flag: 1 = 22 kHz, 2 = H, 8 * satellite index.
inline RecordTransponder Transponder(int mhz, Byte flag, std::uint16_t tid, std::uint16_t nid, Byte canali, Byte sr,
                                     Byte fec) {
  return prova::TransponderConFlag(mhz, flag, tid, nid, canali, sr, fec);
}

// Symbol-rate table: 27500, 30000, 22000 and a four-character rate that keeps its sixth byte.
inline std::string TabellaSR() {
  std::string t(96, '\\');
  t.replace(0, 6, "27500\\");
  t.replace(6, 6, "30000\\");
  t.replace(12, 6, "22000\\");
  t.replace(18, 5, "4000\\");
  return t;
}

struct ListaProva {
  int numero;
  std::string nome;  // up to 8 bytes
  std::vector<int> canali;
};

// Writes the lists into a block of `lunghezza` bytes (names placed from its end) and fills the
// window's copy the way the favourites window shows them.
inline void ImpostaPreferiti(Dati& d, std::size_t lunghezza, const std::vector<ListaProva>& liste, char riempimento = '\0') {
  d.BloccoPreferiti.assign(lunghezza, riempimento);
  for (int k = 0; k < 8; ++k) {
    d.BloccoPreferiti.replace(static_cast<std::size_t>(k) * 256, 256, 256, '\0');
    d.BloccoPreferiti.replace(lunghezza - 241 + 8 * static_cast<std::size_t>(k), 8, 8, '\0');
    d.Preferiti.List1[static_cast<std::size_t>(k)].clear();
    d.Preferiti.Label1[static_cast<std::size_t>(k)].clear();
  }
  for (const ListaProva& l : liste) {
    const auto k = static_cast<std::size_t>(l.numero);
    d.BloccoPreferiti.replace(lunghezza - 241 + 8 * k, l.nome.size(), l.nome);
    d.Preferiti.Label1[k] = l.nome;
    for (std::size_t i = 0; i < l.canali.size(); ++i) {
      const auto v = static_cast<std::uint16_t>(l.canali[i]);
      d.BloccoPreferiti[k * 256 + 2 * i] = static_cast<char>(v >> 8);
      d.BloccoPreferiti[k * 256 + 2 * i + 1] = static_cast<char>(v & 0xFF);
      const std::string nome = d.Canali[v].Nome();
      d.Preferiti.List1[k].push_back(Zeri(v, 4) + " " + nome.substr(0, nome.find('\0')));
    }
  }
}

inline std::string Bouquet(std::string_view nome) {
  std::string b(nome);
  b.resize(36, ' ');
  return b;
}

// A list that survives a text round trip unchanged: blank-padded names, the editor's encryption
// codes, whole-MHz frequencies, transponder flags without bit 2, a 2291-byte block.
inline void RiempiProva(Dati& d) {
  d.MaxCanali = 999;
  d.TipoFlash = 1;
  d.TabellaSRInput = TabellaSR();
  d.NumCanali = 12;
  d.NumTransponder = 7;
  d.Canali[1] = Canale("RAI 1", 1, 3401, 512, 650, 0x04, 0, 0, 512);
  d.Canali[2] = Canale("Canale+ Sport", 2, 65535, 65535, 101, 0x24, 1800, 1801, 8190);
  d.Canali[3] = Canale("Radio Tre|Tre", 2, 7, 0, 120, 0xA4);
  d.Canali[5] = Canale("Nome Di 16 Byte!", 3, 300, 1024, 1025, 0x84, 17, 18, 19);
  d.Canali[12] = Canale("Spenta", 7, 12, 0, 0, 0x00);
  d.Transponder[1].Record = Transponder(10827, 0, 1000, 318, 12, 0, 2);
  d.Transponder[1].Bouquet = Bouquet("Rai");
  d.Transponder[2].Record = Transponder(12188, 1 + 2 + 8, 64511, 65535, 3, 1, 5);
  d.Transponder[2].Bouquet = Bouquet("Piattaforma Nord Est Con Un Nome Lu.");
  d.Transponder[3].Record = Transponder(12750, 0, 7, 8, 0, 2, 0);
  d.Transponder[5].Record = Transponder(11054, 2 + 8 * 2, 5, 6, 255, 3, 1);
  d.Transponder[5].Bouquet = Bouquet("Satellite C");
  d.Transponder[6].Record = Transponder(11900, 1 + 8 * 25, 9, 9, 1, 0, 3);
  d.Transponder[7].Record = Transponder(14894, 1 + 2 + 8 * 31, 1, 1, 1, 0, 4);
  ImpostaPreferiti(d, 2291, {{0, "TV", {1, 5}}, {2, "RADIO", {3}}, {7, "ULTIMA78", {12, 2, 1}}});
}

// The bytes of a corpus file.
inline std::string LeggiFileProva(const std::filesystem::path& percorso) {
  std::ifstream in(percorso, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(percorso)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace quorvin::scambio
