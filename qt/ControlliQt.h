#pragma once
// Qt faces of the simple controls: each Lega... call makes a widget mirror its model (caption,
// text, entries, state, visibility, enabled state, position in twips at 15 twips per pixel,
// tooltip) and turns the user's input into the model's user actions. Texts from the program
// are shown as plain text. The model keeps one face: binding it again replaces the first.
#include <QWidget>
#include <functional>

#include "platform/Controlli.h"
#include "platform/Grid.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QLineEdit;
class QComboBox;
class QListWidget;
class QRadioButton;
class QCheckBox;

namespace quorvin {

// Pixels of a length in twips, and back.
constexpr int Pixel(int twips) { return twips / TwipPerPixel; }
constexpr int Twip(int pixel) { return pixel * TwipPerPixel; }
// A design's point size as pixels at the twips' 96 pixels an inch: a font in points would grow
// with the desktop's dots per inch inside boxes laid out in pixels.
constexpr int PixelDaPunti(double punti) { return static_cast<int>(punti * 96.0 / 72.0 + 0.5); }

// Pixel size of the font a window laid out in twips is drawn for.
constexpr int AltezzaCarattere = 12;
// Gives a window laid out in twips that font, in pixels too: a larger desktop font would cut
// the labels, options and buttons of its design.
void CarattereDelDisegno(QWidget& finestra);

// Where a model's rectangle in twips lies in its widget's parent. Without one, 15 twips a pixel
// from the parent's corner; an editor inside a grid maps the grid's twips to its cells.
using Collocazione = std::function<QRect(int left, int top, int width, int height)>;

// Visible, Enabled, ToolTipText, and the geometry once the model has a size. `altro` runs after
// each refresh, for what the particular control adds.
void LegaControllo(QWidget& widget, Controllo& controllo, std::function<void()> altro = {},
                   Collocazione posto = {});

void LegaLabel(QLabel& widget, Label& label);
// `contenuto` runs at every change of the frame before it is shown or hidden: a face can build
// the frame's contents the first time it becomes visible.
void LegaFrame(QGroupBox& widget, Frame& frame, std::function<void()> contenuto = {});
void LegaPulsante(QPushButton& widget, CommandButton& pulsante);
void LegaTextBox(QLineEdit& widget, TextBox& testo, Collocazione posto = {});
void LegaComboBox(QComboBox& widget, ComboBox& combo, Collocazione posto = {});
void LegaListBox(QListWidget& widget, ListBox& lista);
void LegaOpzione(QRadioButton& widget, OptionButton& opzione);
void LegaCasella(QCheckBox& widget, CheckBox& casella);

// The key code the handlers expect for a Qt key, 0 when there is none.
// For a face made only when its model is first shown: `crea` runs once the handler that shows the
// model has returned (the face it makes then takes the model's observer over). Nothing runs
// once `contesto` is gone.
template <typename Modello>
void CreaAllaPrimaVisita(QObject* contesto, Modello& modello, std::function<void()> crea) {
  modello.ImpostaOsservatore([contesto, &modello, crea = std::move(crea)] {
    if (modello.Visible()) QMetaObject::invokeMethod(contesto, crea, Qt::QueuedConnection);
  });
}

int CodiceTasto(int tastoQt);
int ShiftQt(Qt::KeyboardModifiers m);
// Mouse button as the handlers receive it.
int PulsanteQt(Qt::MouseButton b);

}  // namespace quorvin
