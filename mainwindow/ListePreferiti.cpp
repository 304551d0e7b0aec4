/*
 * Keeps eight list boxes and their captions equal to the working copy in dati_.Preferiti, and
 * carries the user's edits into that copy and the favourites block. A mouse press picks the
 * current list, on which the toolbar keys then act. Insert, delete and move change the copy first
 * and end in Salva, which updates the block and redraws that one list; a rename writes caption,
 * copy and block itself. MettiInPasso picks up changes made elsewhere.
 */
#include "mainwindow/ListePreferiti.h"

#include <algorithm>
#include <exception>

#include "data/Numeri.h"
#include "data/Preferiti.h"
#include "data/Testo.h"

namespace quorvin {

namespace {

constexpr const char* TooltipPrimaLista =
    "DEL per eliminare il CANALE selezionato e INS per aggiungere un  nuovo CANALE alla lista";
constexpr const char* TooltipAltreListe = "Cliccare sul canale da eliminare";

std::size_t K(int k) { return static_cast<std::size_t>(k); }

}  // namespace

ListePreferiti::ListePreferiti(Dati& dati, Servizi& servizi, MenuItem& VisualizzaPreferiti)
    : dati_(dati), servizi_(servizi), VisualizzaPreferiti_(VisualizzaPreferiti) {
  for (int k = 0; k < 8; ++k) {
    // Four lists to a row: k = 5 falls in column 1 of the second row, so left is 2400 and top
    // 4320, with its label at 3960.
    const int left = SinistraLista[K(k % 4)];
    const int top = CimaLista[K(k / 4)];
    List1[K(k)].Move(left, top, LarghezzaLista, AltezzaLista);
    List1[K(k)].SetToolTipText(k == 0 ? TooltipPrimaLista : TooltipAltreListe);
    Label1[K(k)].Move(left, top - 360, LarghezzaLista, AltezzaEtichetta);
    List1[K(k)].MouseDown = [this, k](int pulsante, int shift) { List1_MouseDown(k, pulsante, shift); };
    // The user's selection is the working copy's too.
    List1[K(k)].Click = [this, k] { dati_.Preferiti.ListIndex[K(k)] = List1[K(k)].ListIndex(); };
    Label1[K(k)].Click = [this, k] { Label1_Click(k); };
  }
  Toolbar1.Aggiungi("In Alto", "Sposta in alto", "ARW06UP");
  Toolbar1.Aggiungi("In Basso", "Sposta in basso", "ARW06DN");
  Toolbar1.Aggiungi("Inserisci", "Inserisci canale preferito", "ARW06LT");
  Toolbar1.Aggiungi("Delete", "Delete", "Delete");
  Toolbar1.ButtonClick = [this](const std::string& key) { Toolbar1_ButtonClick(key); };
  MostraListe();
}

void ListePreferiti::MostraLista(int k) {
  ListBox& lista = List1[K(k)];
  const auto& voci = dati_.Preferiti.List1[K(k)];
  const int selezione = dati_.Preferiti.ListIndex[K(k)];
  lista.Clear();
  for (const std::string& v : voci) lista.AddItem(v);
  // An index the list does not have becomes no selection: with three entries, 2 stays and 3 gives
  // -1.
  lista.SetListIndex(selezione >= 0 && selezione < lista.ListCount() ? selezione : -1);
}

void ListePreferiti::MostraListe() {
  caricata_ = true;
  for (int k = 0; k < 8; ++k) {
    MostraLista(k);
    Label1[K(k)].SetCaption(dati_.Preferiti.Label1[K(k)]);
  }
}

bool ListePreferiti::InPasso() const {
  for (int k = 0; k < 8; ++k) {
    const ListBox& lista = List1[K(k)];
    const auto& voci = dati_.Preferiti.List1[K(k)];
    if (Label1[K(k)].Caption() != dati_.Preferiti.Label1[K(k)]) return false;
    if (lista.ListCount() != static_cast<int>(voci.size())) return false;
    for (int i = 0; i < lista.ListCount(); ++i)
      if (lista.List(i) != voci[K(i)]) return false;
    const int selezione = dati_.Preferiti.ListIndex[K(k)];
    // Must apply the same range rule as MostraLista: a stored index of 5 over three entries shows
    // as -1, and a plain comparison would report a difference, and redraw, every time.
    if (lista.ListIndex() != (selezione >= 0 && selezione < lista.ListCount() ? selezione : -1)) return false;
  }
  return true;
}

void ListePreferiti::MettiInPasso() {
  if (caricata_ && !InPasso()) MostraListe();
}

void ListePreferiti::Show() {
  visibile_ = true;
  // Nothing is filled here: after Unload the controls are empty, and this flag lets the next
  // MettiInPasso see the difference and load them.
  caricata_ = true;
  if (osservatore_) osservatore_();
}

void ListePreferiti::Hide() {
  visibile_ = false;
  if (osservatore_) osservatore_();
}

void ListePreferiti::Unload() {
  Form_Unload();
  visibile_ = false;
  caricata_ = false;
  ListaCorrente = 0;
  // The list boxes go with the window; the working copy stays, as the block keeps what was saved.
  for (int k = 0; k < 8; ++k) {
    List1[K(k)].Clear();
    Label1[K(k)].SetCaption({});
  }
  if (osservatore_) osservatore_();
  // Comes last because the owner may discard the window in this call; no member may be touched
  // after it.
  if (Scaricata) Scaricata();
}

void ListePreferiti::List1_MouseDown(int Index, int /*Button*/, int /*Shift*/) {
  if (Index >= 0 && Index <= 7) ListaCorrente = static_cast<std::int16_t>(Index);
}

void ListePreferiti::Label1_Click(int Index) {
  if (Index < 0 || Index > 7) return;
  Label& etichetta = Label1[K(Index)];
  const std::string risposta = servizi_.InputBox("Nuova descrizione per " + etichetta.Caption());
  if (risposta.empty()) return;
  const std::string nome = Trim(risposta);
  etichetta.SetCaption(nome);
  dati_.Preferiti.Label1[K(Index)] = nome;
  // The block keeps eight bytes of the name, NUL-padded; an empty block stays empty.
  std::string& blocco = dati_.BloccoPreferiti;
  const long long p = PosizioneNomePreferiti(blocco.size(), Index);
  for (long long i = 0; i < 8; ++i) {
    const long long q = p + i;
    // Bytes that would fall outside the block are skipped, so its size never changes. A name "RAI"
    // writes three letters and five NULs, which also wipes the rest of a longer old name.
    if (q < 0 || q >= static_cast<long long>(blocco.size())) continue;
    blocco[static_cast<std::size_t>(q)] = i < static_cast<long long>(nome.size()) ? nome[static_cast<std::size_t>(i)] : '\0';
  }
}

void ListePreferiti::Toolbar1_ButtonClick(const std::string& Key) {
  const int L = std::clamp<int>(ListaCorrente, 0, 7);
  const ListBox& lista = List1[K(L)];
  const int p = lista.ListIndex();
  // Without a selection only an insertion into an empty list goes on; it carries p = -1, which
  // Inserisci clamps to position 0.
  if (p < 0 && !(lista.ListCount() == 0 && Key == "Inserisci")) {
    servizi_.MsgBox(MessaggioSelezione);
    return;
  }
  try {
    if (Key == "Delete")
      Elimina(L, p);
    else if (Key == "Inserisci")
      Inserisci(L, p);
    else if (Key == "In Basso")
      Sposta(L, p, +1);
    else if (Key == "In Alto")
      Sposta(L, p, -1);
  } catch (const std::exception&) {
    // A failing step is skipped; the lists stay as the last completed step left them.
  }
}

// Callers change the entries of list k beforehand. The selection is stored before MostraLista
// runs, since that reads it from the working copy.
void ListePreferiti::Salva(int k, int selezione) {
  SalvaListaPreferiti(dati_, k);
  dati_.Preferiti.ListIndex[K(k)] = selezione;
  MostraLista(k);
}

void ListePreferiti::Elimina(int L, int p) {
  auto& voci = dati_.Preferiti.List1[K(L)];
  if (p < 0 || p >= static_cast<int>(voci.size())) return;
  const std::string& voce = voci[K(p)];
  // Drops the four characters of the number and keeps the space after it: "0012 RAI" gives " RAI".
  // The min keeps substr from throwing on an entry shorter than four characters.
  const std::string domanda = "Sei sicuro di voler eliminare" + voce.substr(std::min<std::size_t>(4, voce.size())) +
                              "\r" + "dalla lista " + Label1[K(L)].Caption();
  if (servizi_.MsgBox(domanda, Pulsanti::SiNo, "Eliminazione canale") != Risposta::Si) return;
  voci.erase(voci.begin() + p);
  const int n = static_cast<int>(voci.size());
  // The entry that moves up into the gap is selected, or the new last one: deleting index 2 of
  // three entries selects 1.
  Salva(L, n == 0 ? -1 : std::min(p, n - 1));
}

void ListePreferiti::Inserisci(int L, int p) {
  auto& voci = dati_.Preferiti.List1[K(L)];
  if (voci.size() >= static_cast<std::size_t>(VociListaPreferiti)) {
    servizi_.MsgBox(MessaggioListaPiena);
    return;
  }
  const std::string risposta = Maiuscolo(servizi_.InputBox("Numero canale da inserire"));
  const double n = LeggiNumero(risposta);
  const int massimo = std::min<int>(dati_.NumCanali, SlotCanali);
  // The range is tested before rounding; as both limits are whole numbers, rounding cannot leave
  // it. With a maximum of 100, 100.4 is refused, while 2.5 is accepted as channel 2.
  if (n < 1 || n > massimo) {
    servizi_.MsgBox(MessaggioNumero);
    return;
  }
  // The entry names the channel that was read, whatever else the answer held.
  const int m = static_cast<int>(ArrotondaPari(n));
  const int posizione = std::clamp(p, 0, static_cast<int>(voci.size()));
  voci.insert(voci.begin() + posizione, Zeri(m, 4) + " " + dati_.Canali[K(m)].Nome());
  Salva(L, posizione);
}

void ListePreferiti::Sposta(int L, int p, int verso) {
  auto& voci = dati_.Preferiti.List1[K(L)];
  const int q = p + verso;
  if (p < 0 || q < 0 || q >= static_cast<int>(voci.size())) return;
  std::string voce = std::move(voci[K(p)]);
  voci.erase(voci.begin() + p);
  // Position q holds for both directions, because it is the index wanted once the entry is out:
  // moving A down in A B C leaves B C, and inserting at 1 gives B A C.
  voci.insert(voci.begin() + q, std::move(voce));
  Salva(L, q);
}

void ListePreferiti::Form_DblClick() {
  VisualizzaPreferiti_.SetChecked(false);
  Unload();
}

void ListePreferiti::Form_Unload() { VisualizzaPreferiti_.SetChecked(false); }

}  // namespace quorvin
