// The trees of full lists with many empty bouquets: CaricaTP's pruning leaves what removing the
// nodes one by one, looking at each freed index again, leaves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/Numeri.h"
#include "mainwindow/Alberi.h"
#include "support/ListaPiena.h"

namespace quorvin {
namespace {

// A node as CaricaTP added it, caught from the tree's changes before the pruning.
struct Aggiunta {
  // Padre is the parent's key and is empty for a root. The parent's index would not do, because
  // pruning shifts indices.
  std::string Padre, Chiave, Testo;
  int Immagine = 0;
};

// Records the nodes through the tree's observer for as long as it lives. The destructor takes the
// observer off again, since the callback captures this. The tree must outlive the recorder.
class Registro {
 public:
  explicit Registro(TreeView& t) : t_(t) {
    t.ImpostaOsservatoreAlbero([this](const CambioAlbero& c) { Ricevi(c); });
  }
  ~Registro() { t_.ImpostaOsservatoreAlbero({}); }
  const std::vector<Aggiunta>& Aggiunte() const { return aggiunte_; }

 private:
  // An empty tree starts a new recording, and a count one above the recorded size is an addition
  // at the end. Any other structural change means pruning has begun. From then on potato_ blocks
  // recording until the tree is emptied again.
  void Ricevi(const CambioAlbero& c) {
    if (c.Cosa & CambioAlbero::Struttura) {
      const int n = t_.Count();
      if (n == 0) {
        aggiunte_.clear();
        potato_ = false;
      } else if (!potato_ && n == static_cast<int>(aggiunte_.size()) + 1) {
        const int p = t_.Parent(n);
        aggiunte_.push_back({p ? t_.Key(p) : std::string(), t_.Key(n), t_.Text(n)});
      } else {
        potato_ = true;
      }
    }
    // The image is set after the node is added and arrives as a separate change, so it is written
    // into the existing entry. Index i belongs to element i - 1.
    if ((c.Cosa & CambioAlbero::Nodo) && !potato_ && c.Indice >= 1 && c.Indice <= static_cast<int>(aggiunte_.size()))
      aggiunte_[static_cast<std::size_t>(c.Indice - 1)].Immagine = t_.Image(c.Indice);
  }
  TreeView& t_;
  std::vector<Aggiunta> aggiunte_;
  bool potato_ = false;
};

bool Prefisso(std::string_view t, std::initializer_list<std::string_view> prefissi) {
  for (std::string_view p : prefissi)
    if (t.substr(0, p.size()) == p) return true;
  // A channel label such as "0007 Sette" starts with its number, so the first four characters read
  // as 7 and the node stays. substr cuts at the end of a shorter text and does not throw.
  return LeggiNumero(t.substr(0, 4)) > 0;
}

bool Resta2(std::string_view t) {
  return Prefisso(t, {"TP=", "Freq =", "TID =", "NID =", "Canali =", "SR =", "FEC =", "Pol =", "22KHz ="});
}
bool Resta1(std::string_view t) { return Prefisso(t, {"SID", "VPID", "APID", "AECM", "VECM", "PCR"}); }

// The added nodes again, pruned one node at a time, then childful nodes made bold.
void Riferimento(const std::vector<Aggiunta>& aggiunte, bool (*resta)(std::string_view), TreeView& r) {
  for (const Aggiunta& a : aggiunte) {
    const EsitoNodo e = a.Padre.empty() ? r.Add(a.Chiave, a.Testo) : r.Add(a.Padre, Relazione::Figlio, a.Chiave, a.Testo);
    ASSERT_TRUE(e) << a.Chiave << " " << a.Testo;
    r.SetImage(e.Indice, a.Immagine);
  }
  const int n = r.Count();
  for (int i = 1; i <= n && i <= r.Count();) {
    if (r.Children(i) == 0 && !resta(r.Text(i))) {
      r.RimuoviNodi({i});
      continue;
    }
    ++i;
  }
  for (int i = 1; i <= r.Count(); ++i)
    if (r.Children(i) > 0) r.SetBold(i, true);
}

std::vector<std::string> Forma(const TreeView& t) {
  std::vector<std::string> v;
  for (int i = 1; i <= t.Count(); ++i) {
    const int p = t.Parent(i);
    // Compared with a bare list of keys, this also catches a wrong row, bold state or image.
    v.push_back((p ? t.Key(p) : std::string()) + "|" + t.Key(i) + "|" + t.Text(i) + "|" + std::to_string(t.Riga(i)) +
                (t.Bold(i) ? "|bold" : "") + "|" + std::to_string(t.Image(i)));
  }
  return v;
}

TEST(PotaturaAlberi, ComeLaRimozioneNodoPerNodoSuListePieneConBouquetVuoti) {
  std::vector<std::string> senza1, senza2;
  for (const int vuoti : {0, 20, 160}) {
    SCOPED_TRACE(vuoti);
    const auto d = prova::ListaPiena(vuoti);
    TreeView t1, t2;
    std::vector<Aggiunta> aggiunte1, aggiunte2;
    {
      Registro r1(t1), r2(t2);
      CaricaTP(*d, t1, t2);
      (void)t1.Count();  // the channel tree is finished at its first read
      aggiunte1 = r1.Aggiunte();
      aggiunte2 = r2.Aggiunte();
    }
    TreeView atteso1, atteso2;
    Riferimento(aggiunte1, Resta1, atteso1);
    Riferimento(aggiunte2, Resta2, atteso2);
    EXPECT_EQ(Forma(t1), Forma(atteso1));
    EXPECT_EQ(Forma(t2), Forma(atteso2));
    // The empty bouquets went from both trees; what stays is the same for every count of them.
    EXPECT_GE(aggiunte1.size() - static_cast<std::size_t>(t1.Count()), static_cast<std::size_t>(vuoti));
    EXPECT_GE(aggiunte2.size() - static_cast<std::size_t>(t2.Count()), static_cast<std::size_t>(vuoti));
    EXPECT_GT(t1.Count(), 20000);
    EXPECT_GT(t2.Count(), 6000);
    if (vuoti == 0) {
      senza1 = Forma(t1);
      senza2 = Forma(t2);
    } else {
      EXPECT_EQ(Forma(t1), senza1);
      EXPECT_EQ(Forma(t2), senza2);
    }
  }
}

}  // namespace
}  // namespace quorvin
