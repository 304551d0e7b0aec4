#include "data/ScambioFls.h"

#include <algorithm>
#include <optional>

#include "data/Numeri.h"

namespace quorvin {

namespace {

// Any record shorter than 30 bytes is filled up with blanks.
void AggiungiRecord(std::string& out, std::string_view dati) {
  out += dati.substr(0, DimensioneRecordFls);
  // The min keeps the unsigned subtraction from wrapping when the data is longer than a record.
  out.append(DimensioneRecordFls - std::min(dati.size(), DimensioneRecordFls), ' ');
}

// The result is a view into the record, valid only while that record exists.
std::string_view Bytes(const Byte* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

// The file's records by number from 1; the last one may be short and reads as padded.
class Records {
 public:
  explicit Records(std::string_view bytes) : bytes_(bytes) {}
  // Rounds up, so 61 bytes count as 3 records and an empty file as 0.
  std::size_t Numero() const { return (bytes_.size() + DimensioneRecordFls - 1) / DimensioneRecordFls; }
  std::optional<std::string> Leggi(std::size_t n) const {
    if (n < 1 || n > Numero()) return std::nullopt;
    std::string r(bytes_.substr((n - 1) * DimensioneRecordFls, DimensioneRecordFls));
    r.resize(DimensioneRecordFls, ' ');
    return r;
  }
  // Raw bytes from the start of record n to the end of the file.
  std::string_view Da(std::size_t n) const {
    // Needs n of at least 1, since n - 1 is unsigned. A start at or past the end gives an empty
    // view.
    const std::size_t p = (n - 1) * DimensioneRecordFls;
    return p < bytes_.size() ? bytes_.substr(p) : std::string_view{};
  }

 private:
  std::string_view bytes_;
};

// Columns are 1-based and inclusive; a field that starts past the end reads as 0.
std::int64_t NumeroCaratteri(std::string_view r, std::size_t a, std::size_t b) {
  if (a > r.size()) return 0;
  return LeggiIntero(r.substr(a - 1, b - a + 1));
}

}  // namespace

std::string EsportaFls(const Dati& d) {
  const int n = std::clamp<int>(d.NumCanali, 0, SlotCanali);
  const int m = std::clamp<int>(d.NumTransponder, 0, SlotTransponder);
  std::string out;
  // Room for the three headers, all records and the block, plus one record for the padding of the
  // block's last piece.
  out.reserve(DimensioneRecordFls * static_cast<std::size_t>(n + m + 3) + d.BloccoPreferiti.size() + DimensioneRecordFls);
  AggiungiRecord(out, "[CANALI] " + Zeri(n, 4));
  for (int k = 1; k <= n; ++k) AggiungiRecord(out, Bytes(d.Canali[static_cast<std::size_t>(k)].b.data(), RecordCanale::Dimensione));
  AggiungiRecord(out, "[TRANSPONDERS] " + std::to_string(m));
  for (int k = 1; k <= m; ++k)
    AggiungiRecord(out, Bytes(d.Transponder[static_cast<std::size_t>(k)].Record.b.data(), RecordTransponder::Dimensione));
  const std::string& blocco = d.BloccoPreferiti;
  // The length lets the reader drop the padding: a block of 2488 bytes fills 83 records, or 2490
  // bytes, and the last 2 blanks are not part of it.
  AggiungiRecord(out, "[PREFERITI] " + Zeri(static_cast<std::int64_t>(blocco.size()), 4));
  for (std::size_t p = 0; p < blocco.size(); p += DimensioneRecordFls)
    AggiungiRecord(out, std::string_view(blocco).substr(p, DimensioneRecordFls));
  return out;
}

EsitoFls LeggiFls(std::string_view bytes) {
  EsitoFls e;
  // Refusals return a new result, so a half-filled import never leaves with the message.
  const auto rifiuta = [] {
    EsitoFls r;
    r.Messaggio = MessaggioFlsSconosciuto;
    return r;
  };
  const Records file(bytes);
  ImportFls& imp = e.Import;

  const auto testa = file.Leggi(1);
  if (!testa || testa->compare(0, 9, "[CANALI] ") != 0) return rifiuta();
  const std::int64_t n = NumeroCaratteri(*testa, 10, 13);
  if (n < 1 || n > SlotCanali) return rifiuta();
  imp.NumCanaliFile = static_cast<std::int16_t>(n);
  const auto numN = static_cast<std::size_t>(n);
  // Header plus channels must all be there; the unchecked dereferences in the loop rely on it.
  if (file.Numero() < numN + 1) return rifiuta();
  for (std::size_t k = 1; k <= numN; ++k) {
    const std::string r = *file.Leggi(k + 1);
    std::copy_n(r.begin(), RecordCanale::Dimensione, imp.Canali[k].b.begin());
  }

  // The next record to read. With 3 channels, records 1 to 4 are used and the transponder header
  // is record 5.
  std::size_t prossimo = numN + 2;
  const auto testaTp = file.Leggi(prossimo++);
  if (!testaTp || testaTp->compare(0, 15, "[TRANSPONDERS] ") != 0) return rifiuta();
  const std::int64_t m = NumeroCaratteri(*testaTp, 16, 18);
  if (m < 1 || m > SlotTransponder) return rifiuta();
  imp.NumTransponder = static_cast<std::int16_t>(m);
  const auto numM = static_cast<std::size_t>(m);
  // prossimo already points past the header, so prossimo - 1 is the number of records used so far.
  if (file.Numero() < prossimo - 1 + numM) return rifiuta();
  for (std::size_t k = 1; k <= numM; ++k) {
    const std::string r = *file.Leggi(prossimo++);
    // Only the first 12 of the 30 bytes belong to the transponder; the rest is padding.
    std::copy_n(r.begin(), RecordTransponder::Dimensione, imp.Transponder[k].b.begin());
  }

  const auto testaPref = file.Leggi(prossimo++);
  if (!testaPref || testaPref->compare(0, 12, "[PREFERITI] ") != 0) return rifiuta();
  // The whole rest of the record: a block of 10,000 bytes or more needs a fifth digit.
  const std::int64_t l = NumeroCaratteri(*testaPref, 13, DimensioneRecordFls);
  // Taken from the raw bytes, not from padded records, so the stated length is checked against
  // what the file really holds.
  const std::string_view resto = file.Da(prossimo);
  if (l < 0 || static_cast<std::uint64_t>(l) > resto.size()) return rifiuta();
  imp.BloccoPreferiti = std::string(resto.substr(0, static_cast<std::size_t>(l)));
  return e;
}

void ApplicaImport(Dati& d, const ImportFls& import) {
  d.Canali = import.Canali;
  // Copies the records one by one because assigning whole entries would also have to supply the
  // bouquet names.
  for (std::size_t k = 0; k <= SlotTransponder; ++k) d.Transponder[k].Record = import.Transponder[k];
  d.NumTransponder = import.NumTransponder;
  d.BloccoPreferiti = import.BloccoPreferiti;
}

}  // namespace quorvin
