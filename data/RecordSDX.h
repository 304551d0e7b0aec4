#pragma once
// One staging record: the fields of a channel on its way in from an outside source, as fixed-width
// 8-bit texts and small numbers at fixed offsets of a 200-byte record.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Record.h"

namespace quorvin {

constexpr int MaxRecordSDX = 4000;  // RecordSDX(1..4000); record 0 unused

struct DatiSDX {
  static constexpr std::size_t Dimensione = 200;
  std::array<Byte, Dimensione> b{};

  // An empty record: the first character of the name has code 0.
  bool Vuoto() const { return b[7] == 0; }

  std::string Frequenza() const { return Testo(0, 6); }
  void SetFrequenza(std::string_view t) { ScriviCampo(&b[0], 6, t); }
  Byte Polarizzazione() const { return b[6]; }
  void SetPolarizzazione(Byte v) { b[6] = v; }
  std::string Nome() const { return Testo(7, 20); }
  void SetNome(std::string_view t) { ScriviCampo(&b[7], 20, t); }
  Byte Banda() const { return b[27]; }
  void SetBanda(Byte v) { b[27] = v; }
  std::string SR() const { return Testo(28, 5); }
  void SetSR(std::string_view t) { ScriviCampo(&b[28], 5, t); }
  std::string FEC() const { return Testo(33, 1); }
  void SetFEC(std::string_view t) { ScriviCampo(&b[33], 1, t); }
  std::string VPID() const { return Testo(34, 5); }
  void SetVPID(std::string_view t) { ScriviCampo(&b[34], 5, t); }
  std::string APID() const { return Testo(39, 5); }
  void SetAPID(std::string_view t) { ScriviCampo(&b[39], 5, t); }
  std::string PCR() const { return Testo(44, 5); }
  void SetPCR(std::string_view t) { ScriviCampo(&b[44], 5, t); }
  std::string SID() const { return Testo(49, 5); }
  void SetSID(std::string_view t) { ScriviCampo(&b[49], 5, t); }
  std::string NID() const { return Testo(54, 5); }
  void SetNID(std::string_view t) { ScriviCampo(&b[54], 5, t); }
  std::string TID() const { return Testo(59, 5); }
  void SetTID(std::string_view t) { ScriviCampo(&b[59], 5, t); }
  std::string AECM() const { return Testo(64, 5); }
  void SetAECM(std::string_view t) { ScriviCampo(&b[64], 5, t); }
  std::string VECM() const { return Testo(69, 5); }
  void SetVECM(std::string_view t) { ScriviCampo(&b[69], 5, t); }
  // The transponder slot the conversion linked the channel to, as a character code.
  Byte SlotTransponder() const { return b[74]; }
  void SetSlotTransponder(Byte v) { b[74] = v; }
  std::string Riservato() const { return Testo(75, 1); }
  void SetRiservato(std::string_view t) { ScriviCampo(&b[75], 1, t); }
  Byte Satellite() const { return b[76]; }
  void SetSatellite(Byte v) { b[76] = v; }
  std::string Tipo() const { return Testo(77, 1); }
  void SetTipo(std::string_view t) { ScriviCampo(&b[77], 1, t); }
  std::int16_t Codifica() const { return static_cast<std::int16_t>(b[78] | (b[79] << 8)); }
  void SetCodifica(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b[78] = static_cast<Byte>(u & 0xFF);
    b[79] = static_cast<Byte>(u >> 8);
  }
  std::string Bouquet() const { return Testo(80, 20); }
  void SetBouquet(std::string_view t) { ScriviCampo(&b[80], 20, t); }
  std::string CodiceBouquet() const { return Testo(100, 2); }
  void SetCodiceBouquet(std::string_view t) { ScriviCampo(&b[100], 2, t); }

  bool operator==(const DatiSDX&) const = default;

 private:
  // ScriviCampo without a test per byte: the readers fill 4,000 records of 15 texts.
  static void ScriviCampo(Byte* p, std::size_t larghezza, std::string_view t) {
    const std::size_t n = t.size() < larghezza ? t.size() : larghezza;
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<Byte>(t[i]);
    for (std::size_t i = n; i < larghezza; ++i) p[i] = Byte{' '};
  }
  std::string Testo(std::size_t da, std::size_t n) const {
    return std::string(reinterpret_cast<const char*>(b.data() + da), n);
  }
};

// Storage for the staging tables: 800 KB of zeros, mostly never written. It comes zeroed from
// calloc (fresh pages from the system, which cost no memory until written), and an element made
// empty over bytes that already hold an empty one is left untouched.
template <typename T>
struct AllocatoreZeri {
  using value_type = T;
  AllocatoreZeri() = default;
  template <typename U>
  AllocatoreZeri(const AllocatoreZeri<U>&) noexcept {}
  T* allocate(std::size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  template <typename U>
  void construct(U* p) {
    static_assert(std::is_trivially_copyable_v<U>);
    static const U vuoto{};
    if (std::memcmp(static_cast<const void*>(p), &vuoto, sizeof(U)) != 0) ::new (static_cast<void*>(p)) U();
  }
  template <typename U, typename... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  friend bool operator==(const AllocatoreZeri&, const AllocatoreZeri&) { return true; }
};

// Records 0..MaxRecordSDX; record 0 unused.
using RecordsSDX = std::vector<DatiSDX, AllocatoreZeri<DatiSDX>>;

}  // namespace quorvin
