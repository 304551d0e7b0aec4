/*
 * Builds Qt menus, menu bar entries and toolbar buttons from the program's own models and ties the
 * two together in both directions. An observer set on the model copies its state onto the Qt side,
 * and a triggered action calls back into the model through Protetto. Submenus come from recursion
 * between CostruisciMenu and Riempi. The actions keep plain pointers or references to their
 * models, so the models must outlive the menus and the toolbar.
 */
#include "qt/MenuQt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>

#include "qt/Protetto.h"
#include "qt/Testo1252.h"

namespace quorvin {

namespace {

void Rispecchia(QAction& a, const MenuItem& voce) {
  a.setText(DaWindows1252(voce.Caption()));
  // Checkable only while checked: an unchecked item shows no box, as in the original menus.
  a.setCheckable(voce.Checked());
  // Only a checkable action can show a check, so this has to follow setCheckable.
  a.setChecked(voce.Checked());
  a.setEnabled(voce.Enabled());
  a.setVisible(voce.Visible());
}

void Lega(QAction& a, MenuItem& voce) {
  // The observer stays with the item and may outlive the action; the QPointer turns null when Qt
  // deletes the action, and later notices then do nothing.
  QPointer<QAction> p(&a);
  voce.ImpostaOsservatore([p, &voce] {
    if (p) Rispecchia(*p, voce);
  });
  Rispecchia(a, voce);
}

void Riempi(QMenu& menu, MenuItem& voce) {
  for (MenuItem* figlio : voce.Voci()) {
    if (figlio == nullptr) {
      menu.addSeparator();
    } else if (!figlio->Voci().empty()) {
      menu.addMenu(CostruisciMenu(*figlio, &menu));
    } else {
      QAction* a = menu.addAction(QString());
      Lega(*a, *figlio);
      QObject::connect(a, &QAction::triggered, a, [a, figlio] {
        Protetto([&] { figlio->Scegli(); });
        // Needed even when the handler changed nothing in the model: Qt has toggled a checkable
        // action before it emits triggered.
        Rispecchia(*a, *figlio);
      });
    }
  }
}

QIcon IconaDi(const std::string& chiave) {
  QPixmap pix(24, 24);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(70, 110, 170));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(1, 1, 22, 22, 4, 4);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(pix.rect(), Qt::AlignCenter, DaWindows1252(chiave.substr(0, 2)));
  return QIcon(pix);
}

}  // namespace

QMenu* CostruisciMenu(MenuItem& voce, QWidget* padre) {
  auto* menu = new QMenu(padre);
  Lega(*menu->menuAction(), voce);
  Riempi(*menu, voce);
  return menu;
}

void CostruisciBarraMenu(QMenuBar& barra, const std::vector<MenuItem*>& menu) {
  for (MenuItem* voce : menu) {
    if (!voce->Voci().empty()) {
      barra.addMenu(CostruisciMenu(*voce, &barra));
      continue;
    }
    QAction* a = barra.addAction(QString());
    Lega(*a, *voce);
    QObject::connect(a, &QAction::triggered, a, [a, voce] {
      Protetto([&] { voce->Scegli(); });
      Rispecchia(*a, *voce);
    });
  }
}

void CostruisciToolbar(QToolBar& barra, Toolbar& modello, std::function<QIcon(const std::string&)> icone) {
  QPointer<QToolBar> b(&barra);
  auto costruisci = [b, &modello, icone] {
    if (!b) return;
    // Rebuilt only when the buttons change; a change of the bar's own state keeps them.
    const auto azioni = b->actions();
    // Buttons are compared by number and by key, in order: action i holds the key of model button
    // i + 1, since the model counts from 1.
    bool uguali = azioni.size() == modello.Count();
    for (int i = 0; uguali && i < modello.Count(); ++i)
      uguali = azioni[i]->data().toString() == DaWindows1252(modello.Button(i + 1).Key);
    if (!uguali) {
      // The actions are complete before the bar sees them: it lays its buttons out once.
      b->clear();
      QList<QAction*> nuove;
      for (int i = 1; i <= modello.Count(); ++i) {
        const PulsanteToolbar& p = modello.Button(i);
        auto* a = new QAction(icone ? icone(p.Image) : IconaDi(p.Key), DaWindows1252(p.Key), b);
        a->setData(DaWindows1252(p.Key));
        a->setToolTip(DaWindows1252(p.ToolTipText));
        // Copied because p refers into the model, whose buttons may be different by the time of
        // the click.
        const std::string chiave = p.Key;
        QObject::connect(a, &QAction::triggered, a, [&modello, chiave] { Protetto([&] { modello.Premi(chiave); }); });
        nuove << a;
      }
      b->addActions(nuove);
    }
    b->setEnabled(modello.Enabled());
    b->setVisible(modello.Visible());
  };
  barra.setToolButtonStyle(Qt::ToolButtonIconOnly);
  costruisci();
  modello.ImpostaOsservatore(costruisci);
}

}  // namespace quorvin
