#pragma once
// The receiver's fixed-size records, kept as their exact bytes with typed accessors.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvin {

using Byte = std::uint8_t;

// The first byte is the high one: 0x12 0x34 reads as 0x1234. The pointer must have two readable
// bytes behind it.
inline std::uint16_t LeggiBE16(const Byte* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline void ScriviBE16(Byte* p, std::uint16_t v) {
  p[0] = static_cast<Byte>(v >> 8);
  p[1] = static_cast<Byte>(v & 0xFF);
}
// Each byte is widened to 32 unsigned bits before its shift; as a plain int, a top byte of 0x80 or
// more would be shifted into the sign bit.
inline std::uint32_t LeggiBE32(const Byte* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
inline void ScriviBE32(Byte* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<Byte>(v >> (24 - 8 * i));
}

// Stores `testo` into a fixed-width field: blanks pad on the right, a longer text is cut.
inline void ScriviCampo(Byte* p, std::size_t larghezza, std::string_view testo) {
  // An empty text leaves blanks, not NULs, so a channel given an empty name no longer counts as
  // Vuoto().
  for (std::size_t i = 0; i < larghezza; ++i) p[i] = i < testo.size() ? static_cast<Byte>(testo[i]) : Byte{' '};
}

// One channel: 30 bytes as in the image's TCS sections.
struct RecordCanale {
  static constexpr std::size_t Dimensione = 30;
  std::array<Byte, Dimensione> b{};

  bool Vuoto() const { return b[0] == 0; }
  void Svuota() { b.fill(0); }
  std::string Nome() const { return std::string(VistaNome()); }
  std::string_view VistaNome() const { return std::string_view(reinterpret_cast<const char*>(b.data()), 16); }
  void SetNome(std::string_view nome) { ScriviCampo(b.data(), 16, nome); }
  Byte Codifica() const { return b[16]; }
  void SetCodifica(Byte v) { b[16] = v; }
  bool Attivo() const { return (b[16] & 0x04) != 0; }
  Byte Transponder() const { return b[17]; }
  void SetTransponder(Byte v) { b[17] = v; }
  std::uint16_t SID() const { return LeggiBE16(&b[18]); }
  std::uint16_t VPID() const { return LeggiBE16(&b[20]); }
  std::uint16_t APID() const { return LeggiBE16(&b[22]); }
  std::uint16_t AECM() const { return LeggiBE16(&b[24]); }
  std::uint16_t VECM() const { return LeggiBE16(&b[26]); }
  std::uint16_t PCR() const { return LeggiBE16(&b[28]); }
  void SetSID(std::uint16_t v) { ScriviBE16(&b[18], v); }
  void SetVPID(std::uint16_t v) { ScriviBE16(&b[20], v); }
  void SetAPID(std::uint16_t v) { ScriviBE16(&b[22], v); }
  void SetAECM(std::uint16_t v) { ScriviBE16(&b[24], v); }
  void SetVECM(std::uint16_t v) { ScriviBE16(&b[26], v); }
  void SetPCR(std::uint16_t v) { ScriviBE16(&b[28], v); }
  bool operator==(const RecordCanale&) const = default;
};

// One transponder: 12 bytes as in the image's TPT sections.
struct RecordTransponder {
  static constexpr std::size_t Dimensione = 12;
  std::array<Byte, Dimensione> b{};

  // A zero stored frequency alone marks the slot empty, even if other fields are set.
  bool Vuoto() const { return Frequenza() == 0; }
  void Svuota() { b.fill(0); }
  std::uint32_t Frequenza() const { return LeggiBE32(&b[0]); }
  void SetFrequenza(std::uint32_t v) { ScriviBE32(&b[0], v); }
  std::uint16_t TID() const { return LeggiBE16(&b[4]); }
  std::uint16_t NID() const { return LeggiBE16(&b[6]); }
  void SetTID(std::uint16_t v) { ScriviBE16(&b[4], v); }
  void SetNID(std::uint16_t v) { ScriviBE16(&b[6], v); }
  Byte NumCanaliTP() const { return b[8]; }
  Byte CodiceSR() const { return b[9]; }
  Byte CodiceFEC() const { return b[10]; }
  Byte Flag() const { return b[11]; }
  void SetNumCanaliTP(Byte v) { b[8] = v; }
  void SetCodiceSR(Byte v) { b[9] = v; }
  void SetCodiceFEC(Byte v) { b[10] = v; }
  void SetFlag(Byte v) { b[11] = v; }
  bool Banda22k() const { return (b[11] & 0x01) != 0; }
  bool Orizzontale() const { return (b[11] & 0x02) != 0; }
  // The upper five bits give 0..31. Flag 0x1B, for example, is satellite 3 with both the
  // horizontal and the 22 kHz bits set.
  int Satellite() const { return b[11] >> 3; }
  // Local oscillator chosen by the 22 kHz bit.
  int OscillatoreLocale() const { return Banda22k() ? 10600 : 9750; }
  bool operator==(const RecordTransponder&) const = default;
};

// Channel kinds by their PIDs.
enum class TipoCanale { TV, Radio, Servizio };
// Both 0 and 65535 stand for no PID.
inline bool PidPresente(std::uint16_t pid) { return pid != 0 && pid != 65535; }
// The video PID is tested first, so a channel with both video and audio is TV.
inline TipoCanale TipoDi(const RecordCanale& c) {
  if (PidPresente(c.VPID())) return TipoCanale::TV;
  if (PidPresente(c.APID())) return TipoCanale::Radio;
  return TipoCanale::Servizio;
}

}  // namespace quorvin
