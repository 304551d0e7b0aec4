/*
 * Builds the main window's widgets over the form's model and keeps the two in step. The
 * constructor makes the menu bar and the area first, then lets the form's observer drive
 * ApplicaFinestra, which copies caption and visibility and ends in ApplicaDialogo. While the model
 * names a frame as active dialog, ApplicaDialogo disables the rest and eventFilter drops input
 * meant for it; both rely on dialogo_modello_ and dialogo_. Views and panels that start hidden are
 * built at their first showing, through Pigra and NuovoFrame. Resizing and closing are passed to
 * the form, which decides whether a close is accepted.
 */
#include "qt/FinestraPrincipale.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "qt/ControlliQt.h"
#include "qt/Icone.h"
#include "qt/MenuQt.h"
#include "qt/Protetto.h"
#include "qt/Testo1252.h"
#include "qt/VistaAlbero.h"
#include "qt/VistaGriglia.h"

namespace quorvin {

namespace {

// In points: PixelDaPunti makes it 8.25 * 96 / 72 = 11 pixels.
constexpr double PuntiListaCanali = 8.25;

}  // namespace

FinestraPrincipale::FinestraPrincipale(CopiaTCSTPT& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  // A close only hides the window; the object lives on until its owner destroys it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  CarattereDelDisegno(*this);
  std::vector<MenuItem*> menu(form_.BarraMenu.Voci().begin(), form_.BarraMenu.Voci().end());
  CostruisciBarraMenu(*menuBar(), menu);
  // Must come before the observer is set and ApplicaFinestra runs, since a waiting frame makes
  // them use toolbar_ and the boxes in frame_.
  CostruisciArea();
  setCentralWidget(area_);
  // The window mirrors its model: caption, shown or hidden, and the frame that waits.
  form_.Finestra.ImpostaOsservatore([this] { ApplicaFinestra(); });
  // The model's size covers the area below the menu bar, so the bar's height is added: 9000 twips
  // high gives 600 pixels plus the bar.
  resize(Pixel(form_.Finestra.Width()), Pixel(form_.Finestra.Height()) + menuBar()->sizeHint().height());
  ApplicaFinestra();
  // Installed on the application, the filter also sees events of widgets built later, such as the
  // contents of a panel.
  qApp->installEventFilter(this);
}

FinestraPrincipale::~FinestraPrincipale() {
  qApp->removeEventFilter(this);
  // The observer holds `this` and the form is not owned here, so a later change of the model must
  // not find it.
  form_.Finestra.ImpostaOsservatore({});
}

// Makes the view now if its model is visible, otherwise at its first showing. `vista` must be a
// member of the window: the stored function keeps a reference to it and fills it after this call
// has returned.
template <typename Vista, typename Modello>
void FinestraPrincipale::Pigra(Modello& modello, Vista*& vista) {
  auto crea = [this, &modello, &vista] {
    // Two changes of a visible model before the event loop runs queue this twice; the second run
    // must not make another view.
    if (vista) return;
    vista = new Vista(modello, area_);
    Registra(vista, modello);
    // Under the panels and dialog frames that may lie over it.
    vista->lower();
    // A view born while a frame waits missed the disabling done by ApplicaDialogo.
    if (dialogo_modello_) vista->setEnabled(false);
  };
  if (modello.Visible()) {
    crea();
    return;
  }
  CreaAllaPrimaVisita(this, modello, crea);
}

// Makes the box of a frame and enters the pair in frame_, where ApplicaDialogo looks up the box of
// the waiting frame. Without `contenuto` the caller fills the box at once; with it, the box stays
// empty until the frame is first visible.
QGroupBox* FinestraPrincipale::NuovoFrame(Frame& frame, QWidget* padre, std::function<void(QGroupBox*)> contenuto) {
  auto* g = new QGroupBox(padre);
  frame_.emplace_back(&frame, g);
  if (!contenuto) {
    LegaFrame(*g, frame);
    return g;
  }
  // Shared because std::function may copy the lambda: all copies must see the same flag.
  auto costruito = std::make_shared<bool>(false);
  LegaFrame(*g, frame, [g, &frame, costruito, contenuto = std::move(contenuto)] {
    if (*costruito || !frame.Visible()) return;
    *costruito = true;
    // The flag is already set, so a refresh of the frame raised during the building does not add
    // the widgets twice.
    contenuto(g);
  });
  return g;
}

void FinestraPrincipale::CostruisciArea() {
  area_ = new QWidget(this);
  // Lambdas below that capture `f` by reference refer to the form itself, not to this local name,
  // so they can run after this method has returned.
  auto& f = form_;

  toolbar_ = new QToolBar(area_);
  toolbar_->setIconSize(QSize(20, 20));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  CostruisciToolbar(*toolbar_, f.Toolbar1, IconaImmagine);
  toolbar_->setGeometry(Pixel(f.Toolbar1.Left()), Pixel(f.Toolbar1.Top()), Pixel(f.Toolbar1.Width()),
                        Pixel(f.Toolbar1.Height()));

  auto* text1 = new QLineEdit(area_);
  text1->setReadOnly(true);
  LegaTextBox(*text1, f.Text1);
  Registra(text1, f.Text1);

  griglia_ = new VistaGriglia(f.Griglia, area_);
  Registra(griglia_, f.Griglia);
  albero2_ = new VistaAlbero(f.TreeView2, area_);
  Registra(albero2_, f.TreeView2);
  // The channel tree and the staging grid are hidden until a view asks for them.
  Pigra(f.TreeView1, albero1_);
  Pigra(f.GrigliaSDX, grigliaSDX_);
  auto* label11 = new QLabel(area_);
  LegaLabel(*label11, f.Label11);
  Registra(label11, f.Label11);

  // The editors are placed in the window's twips over a cell of the grid: they live in the
  // grid's viewport, at that cell.
  auto sopraGriglia = [this, &f](int left, int top, int width, int height) {
    // Window twips become grid twips: with the grid at left 300, an editor at left 1500 is asked
    // for at 1200.
    return griglia_->RettangoloDaTwip(left - f.Griglia.Left(), top - f.Griglia.Top(), width, height);
  };
  auto* text4 = new QLineEdit(griglia_->viewport());
  LegaTextBox(*text4, f.Text4, sopraGriglia);
  // The combo box editor is hidden until a press on a cell first opens it.
  auto combo1 = [this, &f, sopraGriglia] {
    // No member records the combo box, so a direct child of that type in the viewport means it is
    // already made. No other QComboBox may be put there directly.
    if (griglia_->viewport()->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) return;
    LegaComboBox(*new QComboBox(griglia_->viewport()), f.Combo1, sopraGriglia);
  };
  if (f.Combo1.Visible()) combo1();
  else CreaAllaPrimaVisita(this, f.Combo1, combo1);

  auto* barra = new QWidget(area_);
  LegaControllo(*barra, f.ProgressBar1);

  // Option panels of the start screen.
  const std::pair<Frame*, OptionButtons*> opzioni[] = {
      {&f.Frame1, &f.QuantiCanali}, {&f.Frame3, &f.FlashScrittura}, {&f.DefinisciSRDef, &f.SRDef}};
  for (const auto& [frame, pulsanti] : opzioni) {
    QGroupBox* g = NuovoFrame(*frame, area_);
    Registra(g, *frame);
    // Qt by default makes radio buttons under one parent exclude each other, so each set needs a
    // box of its own; two sets in one box would clear each other's choice.
    for (int i = 0; i < pulsanti->Count(); ++i) LegaOpzione(*new QRadioButton(g), (*pulsanti)[i]);
  }

  auto pulsante = [](CommandButton& b, QWidget* padre) { LegaPulsante(*new QPushButton(padre), b); };

  // Dialogs and panels are hidden at start: their contents are built when first shown.
  NuovoFrame(f.FrameErrori, area_, [&f, pulsante](QGroupBox* g) {
    LegaListBox(*new QListWidget(g), f.ListaErrori);
    pulsante(f.Command7, g);
  });
  NuovoFrame(f.SelezioneStampa, area_, [this, &f, pulsante](QGroupBox* g) {
    for (int i = 0; i < f.Option4.Count(); ++i) LegaOpzione(*new QRadioButton(g), f.Option4[i]);
    // Inner frames enter frame_ only when the outer panel is first built.
    QGroupBox* frame5 = NuovoFrame(f.Frame5, g);
    LegaLabel(*new QLabel(frame5), f.Label8);
    LegaTextBox(*new QLineEdit(frame5), f.Text3);
    LegaLabel(*new QLabel(frame5), f.Label9);
    LegaTextBox(*new QLineEdit(frame5), f.Text8);
    QGroupBox* frame11 = NuovoFrame(f.Frame11, g);
    for (int i = 0; i < f.Option5.Count(); ++i) LegaOpzione(*new QRadioButton(frame11), f.Option5[i]);
    LegaLabel(*new QLabel(g), f.Label10);
    LegaTextBox(*new QLineEdit(g), f.Text9);
    pulsante(f.Command5, g);
    pulsante(f.Command6, g);
  });
  NuovoFrame(f.FinestraSDX, area_, [&f, pulsante](QGroupBox* g) {
    LegaLabel(*new QLabel(g), f.Label7);
    LegaComboBox(*new QComboBox(g), f.Combo3);
    pulsante(f.Scarica, g);
    pulsante(f.Annulla3, g);
  });
  NuovoFrame(f.Frame8, area_, [this, &f, pulsante](QGroupBox* g) {
    QGroupBox* frame9 = NuovoFrame(f.Frame9, g);
    for (int i = 0; i < f.Option2.Count(); ++i) LegaOpzione(*new QRadioButton(frame9), f.Option2[i]);
    LegaLabel(*new QLabel(frame9), f.Label1);
    LegaComboBox(*new QComboBox(frame9), f.Combo2);
    QGroupBox* frame10 = NuovoFrame(f.Frame10, g);
    for (int i = 0; i < f.Option3.Count(); ++i) LegaOpzione(*new QRadioButton(frame10), f.Option3[i]);
    for (CheckBoxes* c : {&f.Check8, &f.Check7, &f.Check6, &f.Check5}) LegaCasella(*new QCheckBox(g), (*c)[0]);
    pulsante(f.Command3, g);
    pulsante(f.Command4, g);
  });
  NuovoFrame(f.RiorganizzaLista, area_, [&f, pulsante](QGroupBox* g) {
    for (Label* l : {&f.Label17, &f.Label18, &f.Label19}) LegaLabel(*new QLabel(g), *l);
    for (TextBox* t : {&f.Text5, &f.Text6, &f.Text7}) LegaTextBox(*new QLineEdit(g), *t);
    for (int i = 0; i < f.Check4.Count(); ++i) LegaCasella(*new QCheckBox(g), f.Check4[i]);
    pulsante(f.Continua, g);
    pulsante(f.Annulla2, g);
  });
  NuovoFrame(f.Frame4, area_, [this, &f](QGroupBox* g) {
    QGroupBox* frame6 = NuovoFrame(f.Frame6, g);
    for (int i = 0; i < f.Option1.Count(); ++i) LegaOpzione(*new QRadioButton(frame6), f.Option1[i]);
  });
  Registra(NuovoFrame(f.Frame7, area_, [&f, pulsante](QGroupBox* g) {
             auto* lista = new QListWidget(g);
             // White bold Courier New 8.25 pt on blue, in pixels as the window's own font.
             QFont carattere(QStringLiteral("Courier New"));
             carattere.setStyleHint(QFont::TypeWriter);
             carattere.setBold(true);
             carattere.setPixelSize(PixelDaPunti(PuntiListaCanali));
             lista->setFont(carattere);
             QPalette colori = lista->palette();
             colori.setColor(QPalette::Base, QColor(0, 0, 255));
             colori.setColor(QPalette::Text, QColor(255, 255, 255));
             lista->setPalette(colori);
             LegaListBox(*lista, f.ListaCanali);
             pulsante(f.Command1, g);
             pulsante(f.Command2, g);
           }),
           f.Frame7);
  Registra(NuovoFrame(f.Frame2, area_, [&f](QGroupBox* g) {
             for (Label* l : {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label12, &f.NomeOutput})
               LegaLabel(*new QLabel(g), *l);
             for (TextBox& t : f.Text2) {
               auto* e = new QLineEdit(g);
               // Stops typing only; the text can still be set from the model.
               e->setReadOnly(true);
               LegaTextBox(*e, t);
             }
           }),
           f.Frame2);
  Registra(NuovoFrame(f.Circa, area_, [&f](QGroupBox* g) {
             auto* immagine = new QLabel(g);
             immagine->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
             // Bound as a plain control, not as a label: a QLabel shows either a pixmap or a text,
             // and setting a text would drop the icon.
             LegaControllo(*immagine, f.Picture1);
             auto* label6 = new QLabel(g);
             label6->setWordWrap(true);
             LegaLabel(*label6, f.Label6);
           }),
           f.Circa);

  // Panels and dialogs lie over the grid.
  for (const auto& [frame, widget] : frame_)
    if (widget->parentWidget() == area_) widget->raise();
}

// Screen position for a window of this size just under the toolbar, its right edge on this
// window's right edge.
QPoint FinestraPrincipale::PostoSottoLaBarra(const QSize& dimensione) const {
  const int sotto = toolbar_->mapToGlobal(QPoint(0, toolbar_->height())).y();
  int x = mapToGlobal(QPoint(width(), 0)).x() - dimensione.width();
  if (const QScreen* s = screen()) {
    const QRect schermo = s->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1279, a window
    // 400 wide under a right edge at 1300 moves from 900 to 880. If it is wider than the screen,
    // the left limit wins.
    x = std::max(schermo.left(), std::min(x, schermo.right() + 1 - dimensione.width()));
  }
  return QPoint(x, sotto);
}

void FinestraPrincipale::ApplicaFinestra() {
  setWindowTitle(DaWindows1252(form_.Finestra.Caption()));
  // The observer also runs for other changes, such as the caption, so visibility is touched only
  // when it differs.
  if (form_.Finestra.Visible() != isVisible()) setVisible(form_.Finestra.Visible());
  ApplicaDialogo();
}

void FinestraPrincipale::ApplicaDialogo() {
  const Frame* attivo = form_.Finestra.DialogoAttivo();
  // The same frame as before, or still none, leaves the enabled states as they are.
  if (attivo == dialogo_modello_) return;
  dialogo_modello_ = attivo;
  // Stays null if the active frame has no box in frame_; eventFilter then drops input for the
  // whole window.
  dialogo_ = nullptr;
  for (const auto& [frame, widget] : frame_)
    if (frame == attivo) dialogo_ = widget;
  menuBar()->setEnabled(attivo == nullptr);
  toolbar_->setEnabled(attivo == nullptr && form_.Toolbar1.Enabled());
  // Once no frame waits, each widget returns to its own model's state, so one disabled by the
  // program stays disabled.
  for (const auto& [widget, modello] : principali_) widget->setEnabled(attivo == nullptr && modello->Enabled());
  if (dialogo_) {
    // The loop above may have just disabled this box, if it is also one of principali_.
    dialogo_->setEnabled(true);
    dialogo_->raise();
  }
}

// Returning true ends the event here; false lets it go on to its widget.
bool FinestraPrincipale::eventFilter(QObject* oggetto, QEvent* e) {
  // While a frame waits as a dialog, input to the rest of this window goes nowhere.
  if (dialogo_modello_ == nullptr || !oggetto->isWidgetType()) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Shortcut: {
      auto* w = static_cast<QWidget*>(oggetto);
      // Other top-level windows keep their input, among them the popup list of a combo box inside
      // the waiting frame.
      if (w->window() != this) return false;
      return dialogo_ == nullptr || !(w == dialogo_ || dialogo_->isAncestorOf(w));
    }
    default:
      return false;
  }
}

void FinestraPrincipale::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The form gets the size of the area, without the menu bar: 800 x 600 pixels arrive as 12000 x
  // 9000 twips.
  Protetto([&] { form_.Ridimensiona(Twip(area_->width()), Twip(area_->height())); });
}

void FinestraPrincipale::closeEvent(QCloseEvent* e) {
  // The form decides: it ends the program now, or after the handler that waits.
  Protetto([&] { form_.Form_Unload(); });
  // Asked only after Form_Unload has returned; while it is false the close is refused and the
  // window stays open.
  if (form_.Chiuso())
    e->accept();
  else
    e->ignore();
}

}  // namespace quorvin
