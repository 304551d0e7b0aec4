#pragma once
// Base of the control models: what every control of a form has (visibility, enabled state,
// position in twips, tooltip) and the events common to most of them. The Qt faces mirror a
// model through its observer and turn user input into the "user action" calls below, which
// fire the events; tests call the same user actions without a display.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace quorvin {

// A colour as the original platform stores it: 0x00BBGGRR.
using Colore = std::int32_t;
constexpr Colore RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int Rosso(Colore c) { return c & 0xFF; }
constexpr int Verde(Colore c) { return (c >> 8) & 0xFF; }
constexpr int Blu(Colore c) { return (c >> 16) & 0xFF; }

// Mouse buttons and shift states as handlers receive them.
constexpr int PulsanteSinistro = 1;
constexpr int PulsanteDestro = 2;
constexpr int PulsanteCentrale = 4;
constexpr int ShiftMaiuscole = 1;
constexpr int ShiftCtrl = 2;
constexpr int ShiftAlt = 4;

// Key codes of the key-down events.
namespace Tasto {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Invio = 13;
constexpr int Esc = 27;
constexpr int PaginaSu = 33;
constexpr int PaginaGiu = 34;
constexpr int Fine = 35;
constexpr int Inizio = 36;
constexpr int Sinistra = 37;
constexpr int Su = 38;
constexpr int Destra = 39;
constexpr int Giu = 40;
constexpr int Ins = 45;
constexpr int Canc = 46;
}  // namespace Tasto

// A control asked for something it cannot do (an index out of range, a row that does not
// exist). Handlers with an error trap show what() after their own name.
class ErroreControllo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text of the index failure, shared by the controls that are addressed by index.
inline constexpr const char* IndiceNonValido = "Indice non compreso nell'intervallo";

class Controllo {
 public:
  Controllo() = default;
  virtual ~Controllo() = default;
  // Faces and handlers keep references to a control: it never moves.
  Controllo(const Controllo&) = delete;
  Controllo& operator=(const Controllo&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // Position and size in twips, relative to the control's container.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { Move(v, top_, width_, height_); }
  void SetTop(int v) { Move(left_, v, width_, height_); }
  void SetWidth(int v) { Move(left_, top_, v, height_); }
  void SetHeight(int v) { Move(left_, top_, width_, v); }
  void Move(int left, int top, int width, int height);

  const std::string& ToolTipText() const { return tooltip_; }
  void SetToolTipText(std::string t);

  // Whether the face should give this control the keyboard focus; SetFocus asks it.
  void SetFocus();
  std::uint32_t RichiesteFocus() const { return focus_; }

  // One observer, the control's face: called after any change of what the face shows.
  void ImpostaOsservatore(std::function<void()> f) { osservatore_ = std::move(f); }

  // Events, set by the form that owns the control.
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int pulsante, int shift)> MouseDown;

  // User actions (from the face or a test); nothing happens on a disabled control.
  void Clic();
  void DoppioClic();
  void PremiMouse(int pulsante, int shift = 0);

 protected:
  void Notifica() const {
    if (osservatore_) osservatore_();
  }

 private:
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string tooltip_;
  std::uint32_t focus_ = 0;
  std::function<void()> osservatore_;
};

}  // namespace quorvin
