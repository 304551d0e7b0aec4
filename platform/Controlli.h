#pragma once
// The simple controls of the forms: labels, text boxes, buttons, frames, picture boxes,
// combo boxes, list boxes and the option-button and check-box arrays.
#include <memory>
#include <string>
#include <vector>

#include "platform/Controllo.h"
#include "text/NomeFile.h"

namespace quorvin {

class Label : public Controllo {
 public:
  explicit Label(std::string caption = {}) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);

 private:
  std::string caption_;
};

// A frame shown and hidden as a panel; its caption may be empty.
class Frame : public Label {
 public:
  using Label::Label;
};

class CommandButton : public Label {
 public:
  using Label::Label;
};

class PictureBox : public Controllo {};

// Key events shared by the controls that take typing. The handler may set the code to 0 to
// swallow the key.
struct EventiTastiera {
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyDown;
};

class TextBox : public Controllo, public EventiTastiera {
 public:
  explicit TextBox(std::string text = {}) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  // Fires Change when the text differs.
  void SetText(std::string t);
  std::function<void()> Change;

  // The face reports the text the user left in the field.
  void TestoUtente(std::string t) { SetText(std::move(t)); }

 private:
  std::string text_;
};

// Entries of a combo box or list box.
class ElencoVoci {
 public:
  int ListCount() const { return static_cast<int>(voci_.size()); }
  const std::string& List(int i) const;
  // Appends, or inserts before entry `indice` (0..ListCount).
  void AddItem(std::string testo, int indice = -1);
  void Clear();

 protected:
  virtual ~ElencoVoci() = default;
  // `inserita`: the index of the entry inserted, -1 when the list was cleared.
  virtual void VociCambiate(int inserita) = 0;
  std::vector<std::string> voci_;
};

// A combo box with an edit field that accepts any text and a drop-down list.
class ComboBox : public Controllo, public ElencoVoci, public EventiTastiera {
 public:
  const std::string& Text() const { return text_; }
  // The entry equal to the text becomes the selected one, else none.
  void SetText(std::string t);
  // -1 = none; selecting an entry puts its text in the edit field.
  int ListIndex() const { return indice_; }
  void SetListIndex(int i);

  std::function<void()> Change;

  // User actions: a choice from the list (fires Click), the text the user left in the field.
  void Scegli(int i);
  void TestoUtente(std::string t);

 private:
  void VociCambiate(int inserita) override;
  std::string text_;
  int indice_ = -1;
};

// A list box with single or multiple selection.
class ListBox : public Controllo, public ElencoVoci {
 public:
  explicit ListBox(bool multiSelect = false) : multi_(multiSelect) {}
  bool MultiSelect() const { return multi_; }

  // Current entry, -1 = none. Setting it fires Click; with single selection it is also the
  // selected entry.
  int ListIndex() const { return indice_; }
  void SetListIndex(int i);
  bool Selected(int i) const;
  void SetSelected(int i, bool s);
  int SelCount() const;

  // User action: the face reports the selection the user left (keys, mouse, Shift and Ctrl):
  // entry `corrente` is current and, with multiple selection, `selezionate` holds one flag per
  // entry. Fires Click as a choice of the current entry does.
  void SelezioneUtente(int corrente, const std::vector<bool>& selezionate = {});

 private:
  void VociCambiate(int inserita) override;
  bool multi_;
  int indice_ = -1;
  std::vector<char> selezionate_;
};

class OptionButton;
class CheckBox;

// A control array of option buttons: choosing one clears the others; Click gets the index.
class OptionButtons {
 public:
  explicit OptionButtons(const std::vector<std::string>& captions);
  ~OptionButtons();
  int Count() const { return static_cast<int>(pulsanti_.size()); }
  OptionButton& operator[](int i);
  const OptionButton& operator[](int i) const;
  // Index of the chosen button, -1 when none.
  int Scelto() const;
  std::function<void(int index)> Click;

 private:
  friend class OptionButton;
  std::vector<std::unique_ptr<OptionButton>> pulsanti_;
};

class OptionButton : public Label {
 public:
  OptionButton(OptionButtons& gruppo, int indice, std::string caption)
      : Label(std::move(caption)), gruppo_(gruppo), indice_(indice) {}
  bool Value() const { return value_; }
  // True clears the other buttons of the array and fires the array's Click.
  void SetValue(bool v);
  int Index() const { return indice_; }
  // User action: the user picks this button.
  void Scegli();

 private:
  OptionButtons& gruppo_;
  int indice_;
  bool value_ = false;
};

class CheckBoxes {
 public:
  explicit CheckBoxes(const std::vector<std::string>& captions);
  ~CheckBoxes();
  int Count() const { return static_cast<int>(caselle_.size()); }
  CheckBox& operator[](int i);
  const CheckBox& operator[](int i) const;
  std::function<void(int index)> Click;

 private:
  friend class CheckBox;
  std::vector<std::unique_ptr<CheckBox>> caselle_;
};

class CheckBox : public Label {
 public:
  CheckBox(CheckBoxes& gruppo, int indice, std::string caption)
      : Label(std::move(caption)), gruppo_(gruppo), indice_(indice) {}
  bool Value() const { return value_; }
  // A change fires the array's Click.
  void SetValue(bool v);
  // User action: a click toggles the box.
  void Commuta();

 private:
  CheckBoxes& gruppo_;
  int indice_;
  bool value_ = false;
};

}  // namespace quorvin
