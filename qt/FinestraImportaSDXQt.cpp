/*
 * Binds a fixed-size dialog's widgets to the controls of its model, so that texts, states and
 * places come from the model and user input goes back to it. Esc and the title bar both end in the
 * model's Form_Unload. The observer set by the constructor then shows or hides the dialog to match
 * Visible().
 */
#include "qt/FinestraImportaSDXQt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "qt/ControlliQt.h"
#include "qt/Protetto.h"
#include "qt/Testo1252.h"

namespace quorvin {

FinestraImportaSDXQt::FinestraImportaSDXQt(quib_frm1& modello, QWidget* padre)
    : QDialog(padre), modello_(modello) {
  setWindowTitle(DaWindows1252(quib_frm1::Titolo));
  CarattereDelDisegno(*this);
  setFixedSize(Pixel(quib_frm1::LarghezzaInterna), Pixel(quib_frm1::AltezzaInterna));

  LegaLabel(*new QLabel(this), modello_.Label1);
  codici_ = new QListWidget(this);
  LegaListBox(*codici_, modello_.List1);
  LegaLabel(*new QLabel(this), modello_.Label2);
  satellite_ = new QComboBox(this);
  LegaComboBox(*satellite_, modello_.Combo1);
  auto* tipo = new QGroupBox(this);
  LegaFrame(*tipo, modello_.Frame1);
  for (int i = 0; i < 3; ++i) {
    tipi_[static_cast<std::size_t>(i)] = new QCheckBox(tipo);
    LegaCasella(*tipi_[static_cast<std::size_t>(i)], modello_.Check1[i]);
  }
  for (CheckBox* c : {&modello_.Check3[0], &modello_.Chkfiltra[0], &modello_.CkLista[0]})
    LegaCasella(*new QCheckBox(this), *c);
  importa_ = new QPushButton(this);
  LegaPulsante(*importa_, modello_.Command1);
  annulla_ = new QPushButton(this);
  LegaPulsante(*annulla_, modello_.cmdAnnulla);

  QPointer<FinestraImportaSDXQt> io(this);
  auto segui = [io, this] {
    if (!io) return;
    if (modello_.Visible()) {
      show();
      raise();
      activateWindow();
    } else {
      hide();
    }
  };
  modello_.ImpostaOsservatore(segui);
  // Run once by hand, so a model that is already visible gets its dialog without waiting for its
  // next change.
  segui();
}

// The model is only referenced here and its observer holds `this`, so it must be emptied before
// the dialog goes.
FinestraImportaSDXQt::~FinestraImportaSDXQt() { modello_.ImpostaOsservatore({}); }

void FinestraImportaSDXQt::closeEvent(QCloseEvent* e) {
  // The model decides and hides the dialog; a close is never refused.
  Protetto([&] { modello_.Form_Unload(); });
  e->accept();
}

// QDialog::reject() is not called: hiding is left to the observer.
void FinestraImportaSDXQt::reject() {
  Protetto([&] { modello_.Form_Unload(); });
}

}  // namespace quorvin
