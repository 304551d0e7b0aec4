#include "qt/ControlliQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "qt/Protetto.h"
#include "qt/Testo1252.h"

namespace quorvin {

void SegnalaEccezione(const char* descrizione) { std::fprintf(stderr, "quorvin: %s\n", descrizione); }

namespace {

// Runs a function on the events of the object it is installed on; a true result keeps the event
// from that object. Its parent, the bound widget, deletes it.
class FiltroEventi : public QObject {
 public:
  FiltroEventi(QObject* padre, std::function<bool(QEvent*)> f) : QObject(padre), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    bool consumato = false;
    Protetto([&] { consumato = f_(e); });
    return consumato;
  }

 private:
  std::function<bool(QEvent*)> f_;
};

// Clicks, double clicks and presses of a widget that does not report them itself.
void FiltraMouse(QWidget& w, Controllo& c) {
  w.installEventFilter(new FiltroEventi(&w, [&c](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      c.PremiMouse(PulsanteQt(m->button()), ShiftQt(m->modifiers()));
    } else if (e->type() == QEvent::MouseButtonRelease) {
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) c.Clic();
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      c.DoppioClic();
    }
    return false;
  }));
}

// KeyDown and KeyPress of a text field; a key the handler swallows never reaches the field,
// a character it changes is typed changed.
void FiltraTasti(QWidget& w, QLineEdit* campo, EventiTastiera& t, const Controllo& c) {
  w.installEventFilter(new FiltroEventi(&w, [&t, &c, campo](QEvent* e) {
    if (e->type() != QEvent::KeyPress || !c.Enabled()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (const int codice = CodiceTasto(k->key()); codice != 0 && t.KeyDown) {
      // The handler can change the code: setting it to 0 swallows the key, while any other new
      // value is ignored.
      int kc = codice;
      t.KeyDown(kc, ShiftQt(k->modifiers()));
      if (kc == 0) return true;
    }
    const std::string testo = AWindows1252(k->text());
    if (testo.size() != 1 || !t.KeyPress) return false;
    const int originale = static_cast<unsigned char>(testo[0]);
    int a = originale;
    t.KeyPress(a);
    if (a == 0) return true;
    // If the handler turns 97 into 65, "A" is inserted and the original key consumed. A change to
    // a non-zero code outside 32 to 255 lets the original character through.
    if (a != originale && a >= 32 && a <= 255 && campo != nullptr) {
      campo->insert(DaWindows1252(std::string(1, static_cast<char>(a))));
      return true;
    }
    return false;
  }));
}

}  // namespace

// Digits, letters and function keys are mapped by their distance from the first of their run:
// Key_F5 gives 112 + 4 = 116. Letters give one code whatever the Shift state. A result of 0 makes
// FiltraTasti skip KeyDown.
int CodiceTasto(int t) {
  if (t >= Qt::Key_0 && t <= Qt::Key_9) return 48 + (t - Qt::Key_0);
  if (t >= Qt::Key_A && t <= Qt::Key_Z) return 65 + (t - Qt::Key_A);
  if (t >= Qt::Key_F1 && t <= Qt::Key_F12) return 112 + (t - Qt::Key_F1);
  switch (t) {
    case Qt::Key_Backspace: return Tasto::Backspace;
    case Qt::Key_Tab: return Tasto::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Tasto::Invio;
    case Qt::Key_Escape: return Tasto::Esc;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return Tasto::PaginaSu;
    case Qt::Key_PageDown: return Tasto::PaginaGiu;
    case Qt::Key_End: return Tasto::Fine;
    case Qt::Key_Home: return Tasto::Inizio;
    case Qt::Key_Left: return Tasto::Sinistra;
    case Qt::Key_Up: return Tasto::Su;
    case Qt::Key_Right: return Tasto::Destra;
    case Qt::Key_Down: return Tasto::Giu;
    case Qt::Key_Insert: return Tasto::Ins;
    case Qt::Key_Delete: return Tasto::Canc;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
  }
}

int PulsanteQt(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return PulsanteSinistro;
    case Qt::RightButton: return PulsanteDestro;
    case Qt::MiddleButton: return PulsanteCentrale;
    default: return 8;
  }
}

int ShiftQt(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? ShiftMaiuscole : 0) | ((m & Qt::ControlModifier) ? ShiftCtrl : 0) |
         ((m & Qt::AltModifier) ? ShiftAlt : 0);
}

void CarattereDelDisegno(QWidget& finestra) {
  QFont carattere = finestra.font();
  carattere.setPixelSize(AltezzaCarattere);
  finestra.setFont(carattere);
}

void LegaControllo(QWidget& widget, Controllo& controllo, std::function<void()> altro, Collocazione posto) {
  QPointer<QWidget> w(&widget);
  auto focus = std::make_shared<std::uint32_t>(controllo.RichiesteFocus());
  auto applica = [w, &controllo, focus, altro = std::move(altro), posto = std::move(posto)] {
    QWidget* p = w.data();
    if (p == nullptr) return;
    p->setEnabled(controllo.Enabled());
    p->setToolTip(DaWindows1252(controllo.ToolTipText()));
    if (controllo.Width() > 0 || controllo.Height() > 0) {
      if (posto)
        p->setGeometry(posto(controllo.Left(), controllo.Top(), controllo.Width(), controllo.Height()));
      else
        p->setGeometry(Pixel(controllo.Left()), Pixel(controllo.Top()), Pixel(controllo.Width()),
                       Pixel(controllo.Height()));
    }
    if (altro) altro();
    if (QWidget* q = w.data()) q->setVisible(controllo.Visible());
    // Given once the handler that asked has returned: a message box may still be open.
    if (*focus != controllo.RichiesteFocus()) {
      *focus = controllo.RichiesteFocus();
      if (controllo.Visible()) QTimer::singleShot(0, w, [w] { if (w) w->setFocus(Qt::OtherFocusReason); });
    }
  };
  applica();
  controllo.ImpostaOsservatore(std::move(applica));
}

void LegaLabel(QLabel& widget, Label& label) {
  widget.setTextFormat(Qt::PlainText);
  // A label lying over another control hides it, as on the original desktop.
  widget.setAutoFillBackground(true);
  QPointer<QLabel> w(&widget);
  LegaControllo(widget, label, [w, &label] { w->setText(DaWindows1252(label.Caption())); });
  FiltraMouse(widget, label);
}

void LegaFrame(QGroupBox& widget, Frame& frame, std::function<void()> contenuto) {
  // Panels and dialog frames lie over the grid and the option panels: what is under them must
  // not show through.
  widget.setAutoFillBackground(true);
  QPointer<QGroupBox> w(&widget);
  LegaControllo(widget, frame, [w, &frame, contenuto = std::move(contenuto)] {
    w->setTitle(DaWindows1252(frame.Caption()));
    if (contenuto) contenuto();
  });
  FiltraMouse(widget, frame);
}

void LegaPulsante(QPushButton& widget, CommandButton& pulsante) {
  QPointer<QPushButton> w(&widget);
  LegaControllo(widget, pulsante, [w, &pulsante] { w->setText(DaWindows1252(pulsante.Caption())); });
  QObject::connect(&widget, &QPushButton::clicked, &widget, [&pulsante] { Protetto([&] { pulsante.Clic(); }); });
}

void LegaTextBox(QLineEdit& widget, TextBox& testo, Collocazione posto) {
  QPointer<QLineEdit> w(&widget);
  LegaControllo(widget, testo, [w, &testo] {
    const QString t = DaWindows1252(testo.Text());
    if (w->text() != t) w->setText(t);
  }, std::move(posto));
  QObject::connect(&widget, &QLineEdit::textEdited, &widget,
                   [&testo](const QString& t) { Protetto([&] { testo.TestoUtente(AWindows1252(t)); }); });
  FiltraTasti(widget, &widget, testo, testo);
}

void LegaComboBox(QComboBox& widget, ComboBox& combo, Collocazione posto) {
  widget.setEditable(true);
  widget.setInsertPolicy(QComboBox::NoInsert);
  widget.setCompleter(nullptr);
  QPointer<QComboBox> w(&widget);
  auto sincronizzo = std::make_shared<bool>(false);
  LegaControllo(widget, combo, [w, &combo, sincronizzo] {
    *sincronizzo = true;
    bool uguali = w->count() == combo.ListCount();
    for (int i = 0; uguali && i < combo.ListCount(); ++i) uguali = w->itemText(i) == DaWindows1252(combo.List(i));
    if (!uguali) {
      w->clear();
      for (int i = 0; i < combo.ListCount(); ++i) w->addItem(DaWindows1252(combo.List(i)));
    }
    w->setCurrentIndex(combo.ListIndex());
    const QString t = DaWindows1252(combo.Text());
    if (w->currentText() != t) w->setEditText(t);
    *sincronizzo = false;
  }, std::move(posto));
  QObject::connect(&widget, qOverload<int>(&QComboBox::activated), &widget, [&combo, sincronizzo](int i) {
    if (!*sincronizzo) Protetto([&] { combo.Scegli(i); });
  });
  QObject::connect(widget.lineEdit(), &QLineEdit::textEdited, &widget, [&combo, sincronizzo](const QString& t) {
    if (!*sincronizzo) Protetto([&] { combo.TestoUtente(AWindows1252(t)); });
  });
  // The keys reach the combo box itself (its field only takes what the box hands on), so the
  // handlers hear them there.
  FiltraTasti(widget, widget.lineEdit(), combo, combo);
}

void LegaListBox(QListWidget& widget, ListBox& lista) {
  widget.setSelectionMode(lista.MultiSelect() ? QAbstractItemView::MultiSelection
                                              : QAbstractItemView::SingleSelection);
  QPointer<QListWidget> w(&widget);
  auto sincronizzo = std::make_shared<bool>(false);
  auto programmato = std::make_shared<bool>(false);
  // Entries are compared and rebuilt once per return to the event loop: producers add
  // thousands one by one.
  auto voci = [w, &lista, sincronizzo, programmato] {
    *programmato = false;
    if (!w) return;
    *sincronizzo = true;
    bool uguali = w->count() == lista.ListCount();
    for (int i = 0; uguali && i < lista.ListCount(); ++i) uguali = w->item(i)->text() == DaWindows1252Visibile(lista.List(i));
    if (!uguali) {
      w->clear();
      for (int i = 0; i < lista.ListCount(); ++i) w->addItem(DaWindows1252Visibile(lista.List(i)));
      // New entries are shown from their top; otherwise the list stays where the user scrolled
      // it (a current entry the program sets is brought into view by the view itself).
      w->scrollToTop();
    }
    for (int i = 0; i < lista.ListCount(); ++i) w->item(i)->setSelected(lista.Selected(i));
    if (lista.ListIndex() >= 0)
      w->setCurrentRow(lista.ListIndex(), lista.MultiSelect() ? QItemSelectionModel::NoUpdate
                                                              : QItemSelectionModel::ClearAndSelect);
    *sincronizzo = false;
  };
  LegaControllo(widget, lista, [w, voci, programmato] {
    if (*programmato) return;
    *programmato = true;
    QTimer::singleShot(0, w, voci);
  });
  voci();
  widget.viewport()->installEventFilter(new FiltroEventi(&widget, [&lista](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      lista.PremiMouse(PulsanteQt(m->button()), ShiftQt(m->modifiers()));
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      lista.DoppioClic();
    }
    return false;
  }));
  // Whatever moved the selection (a click, the arrow keys, Shift or Ctrl with the mouse), the
  // model takes what the list shows, once the list is done with the event: Qt moves the current
  // entry and the selection one after the other.
  auto adotta = [w, &lista, sincronizzo] {
    // Entries the list does not show yet: the model is ahead, and the refill shows its selection.
    if (*sincronizzo || !w || w->count() != lista.ListCount()) return;
    std::vector<bool> selezionate(static_cast<std::size_t>(w->count()));
    for (int i = 0; i < w->count(); ++i) selezionate[static_cast<std::size_t>(i)] = w->item(i)->isSelected();
    const int corrente = w->currentRow();
    bool uguali = corrente == lista.ListIndex();
    for (int i = 0; uguali && lista.MultiSelect() && i < w->count(); ++i)
      uguali = selezionate[static_cast<std::size_t>(i)] == lista.Selected(i);
    if (!uguali) Protetto([&] { lista.SelezioneUtente(corrente, selezionate); });
  };
  auto da_adottare = std::make_shared<bool>(false);
  auto programma = [w, sincronizzo, da_adottare, adotta] {
    if (*sincronizzo || *da_adottare) return;
    *da_adottare = true;
    QTimer::singleShot(0, w, [da_adottare, adotta] {
      *da_adottare = false;
      adotta();
    });
  };
  QObject::connect(&widget, &QListWidget::itemSelectionChanged, &widget, programma);
  QObject::connect(&widget, &QListWidget::currentRowChanged, &widget, programma);
}

void LegaOpzione(QRadioButton& widget, OptionButton& opzione) {
  // Qt would otherwise uncheck sibling buttons by itself; here the models decide which option is
  // set.
  widget.setAutoExclusive(false);
  QPointer<QRadioButton> w(&widget);
  auto aggiorna = [w, &opzione] {
    w->setText(DaWindows1252(opzione.Caption()));
    w->setChecked(opzione.Value());
  };
  LegaControllo(widget, opzione, aggiorna);
  QObject::connect(&widget, &QRadioButton::clicked, &widget, [&opzione, aggiorna] {
    Protetto([&] { opzione.Scegli(); });
    // Qt checks the button before it emits clicked, so the widget is set again from the model,
    // which may hold another value.
    aggiorna();
  });
}

void LegaCasella(QCheckBox& widget, CheckBox& casella) {
  QPointer<QCheckBox> w(&widget);
  auto aggiorna = [w, &casella] {
    w->setText(DaWindows1252(casella.Caption()));
    w->setChecked(casella.Value());
  };
  LegaControllo(widget, casella, aggiorna);
  QObject::connect(&widget, &QCheckBox::clicked, &widget, [&casella, aggiorna] {
    Protetto([&] { casella.Commuta(); });
    // As with the option button, the click has already flipped the box; the model's value after
    // Commuta wins.
    aggiorna();
  });
}

}  // namespace quorvin
