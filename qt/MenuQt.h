#pragma once
// Menus and the toolbar built from their models and kept in step with them: caption, check
// mark, enabled and visible state follow the model live; choosing an action calls the model's
// user action. The check mark is the model's: Qt's own toggling is undone after the handler.
#include <QIcon>
#include <functional>
#include <string>
#include <vector>

#include "platform/Menu.h"

class QMenuBar;
class QMenu;
class QToolBar;
class QAction;
class QWidget;

namespace quorvin {

// One entry of the bar per top-level item: a menu when it has items, else an action (as
// "&About").
void CostruisciBarraMenu(QMenuBar& barra, const std::vector<MenuItem*>& menu);
// A menu of the item's submenu; owned by `padre`.
QMenu* CostruisciMenu(MenuItem& voce, QWidget* padre);

// The toolbar's buttons as actions, with the icons for their image keys (without it each
// button shows an icon drawn from its key's initials).
void CostruisciToolbar(QToolBar& barra, Toolbar& modello,
                       std::function<QIcon(const std::string& image)> icone = {});

}  // namespace quorvin
