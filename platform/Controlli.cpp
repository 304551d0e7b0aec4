/*
 * Implements the value side of the controls: each setter stores the new state, calls the observer
 * through Notifica and fires the events that go with it. User actions check Enabled and then take
 * the same setters, so a handler runs alike for a user's choice and one made by code. The lists
 * share ElencoVoci, which changes voci_ first and then calls VociCambiate so that the derived
 * class can bring its index and flags into line.
 */
#include "platform/Controlli.h"

#include <algorithm>

namespace quorvin {

void Label::SetCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  Notifica();
}

// ---- TextBox

void TextBox::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Notifica();
  if (Change) Change();
}

// ---- entries

const std::string& ElencoVoci::List(int i) const {
  if (i < 0 || i >= ListCount()) throw ErroreControllo(IndiceNonValido);
  return voci_[static_cast<std::size_t>(i)];
}

void ElencoVoci::AddItem(std::string testo, int indice) {
  // A negative index appends. With 3 entries, index 3 also appends and 4 throws.
  if (indice < 0) indice = ListCount();
  if (indice > ListCount()) throw ErroreControllo(IndiceNonValido);
  voci_.insert(voci_.begin() + indice, std::move(testo));
  VociCambiate(indice);
}

void ElencoVoci::Clear() {
  voci_.clear();
  VociCambiate(-1);
}

// ---- ComboBox

void ComboBox::SetText(std::string t) {
  // Among equal entries the first one is selected.
  int trovata = -1;
  for (int i = 0; i < ListCount(); ++i) {
    if (voci_[static_cast<std::size_t>(i)] == t) {
      trovata = i;
      break;
    }
  }
  const bool cambiato = t != text_;
  // The text can be the same while the index is not: typing "X", adding an entry "X" and setting
  // "X" again selects the entry, without firing Change.
  if (!cambiato && trovata == indice_) return;
  text_ = std::move(t);
  indice_ = trovata;
  Notifica();
  if (cambiato && Change) Change();
}

// Click fires even if the entry was already selected, while Change needs a different text. An
// index of -1 leaves the text in the field.
void ComboBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw ErroreControllo(IndiceNonValido);
  indice_ = i;
  if (i >= 0 && text_ != voci_[static_cast<std::size_t>(i)]) {
    text_ = voci_[static_cast<std::size_t>(i)];
    if (Change) Change();
  }
  Notifica();
  if (Click) Click();
}

void ComboBox::Scegli(int i) {
  if (Enabled()) SetListIndex(i);
}

void ComboBox::TestoUtente(std::string t) {
  if (Enabled()) SetText(std::move(t));
}

// An entry inserted at or before the selected one pushes it down: with entry 2 selected, inserting
// at 1 makes it 3. Clearing the list keeps the edit text.
void ComboBox::VociCambiate(int inserita) {
  if (inserita < 0) indice_ = -1;
  else if (indice_ >= inserita) ++indice_;
  Notifica();
}

// ---- ListBox

void ListBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw ErroreControllo(IndiceNonValido);
  indice_ = i;
  // With multiple selection the current entry and the flags are independent, so moving the former
  // leaves the latter alone.
  if (!multi_) {
    std::fill(selezionate_.begin(), selezionate_.end(), char{0});
    if (i >= 0) selezionate_[static_cast<std::size_t>(i)] = 1;
  }
  Notifica();
  if (Click) Click();
}

bool ListBox::Selected(int i) const {
  if (i < 0 || i >= ListCount()) throw ErroreControllo(IndiceNonValido);
  return selezionate_[static_cast<std::size_t>(i)] != 0;
}

void ListBox::SetSelected(int i, bool s) {
  if (i < 0 || i >= ListCount()) throw ErroreControllo(IndiceNonValido);
  if (!multi_) {
    if (s) {
      // In single selection, selecting goes through SetListIndex and so fires Click; deselecting,
      // or any change in multiple selection, does not.
      SetListIndex(i);
    } else if (indice_ == i) {
      selezionate_[static_cast<std::size_t>(i)] = 0;
      indice_ = -1;
      Notifica();
    }
    return;
  }
  selezionate_[static_cast<std::size_t>(i)] = s ? 1 : 0;
  Notifica();
}

int ListBox::SelCount() const {
  int n = 0;
  for (char s : selezionate_) n += s != 0 ? 1 : 0;
  return n;
}

void ListBox::SelezioneUtente(int corrente, const std::vector<bool>& selezionate) {
  // A report that doesn't fit the list is ignored here, where the setters would throw.
  if (!Enabled() || corrente < -1 || corrente >= ListCount()) return;
  // Flags missing at the end count as unselected: 2 flags for 4 entries clear entries 2 and 3.
  if (multi_)
    for (std::size_t i = 0; i < selezionate_.size(); ++i)
      selezionate_[i] = i < selezionate.size() && selezionate[i] ? 1 : 0;
  SetListIndex(corrente);
}

void ListBox::VociCambiate(int inserita) {
  if (inserita < 0) {
    selezionate_.clear();
    indice_ = -1;
  } else {
    // Keeps one flag per entry, at the same index as in voci_; the new entry starts unselected.
    selezionate_.insert(selezionate_.begin() + inserita, char{0});
    if (indice_ >= inserita) ++indice_;
  }
  Notifica();
}

// ---- option buttons and check boxes

OptionButtons::OptionButtons(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    pulsanti_.push_back(std::make_unique<OptionButton>(*this, static_cast<int>(i), captions[i]));
}
OptionButtons::~OptionButtons() = default;

OptionButton& OptionButtons::operator[](int i) {
  if (i < 0 || i >= Count()) throw ErroreControllo(IndiceNonValido);
  return *pulsanti_[static_cast<std::size_t>(i)];
}
const OptionButton& OptionButtons::operator[](int i) const {
  if (i < 0 || i >= Count()) throw ErroreControllo(IndiceNonValido);
  return *pulsanti_[static_cast<std::size_t>(i)];
}

int OptionButtons::Scelto() const {
  for (const auto& p : pulsanti_)
    if (p->Value()) return p->Index();
  return -1;
}

void OptionButton::SetValue(bool v) {
  if (!v) {
    if (value_) {
      value_ = false;
      Notifica();
    }
    return;
  }
  // The others are cleared before this button is set, so an observer called in between never sees
  // two chosen.
  for (auto& altro : gruppo_.pulsanti_) {
    if (altro.get() != this && altro->value_) {
      altro->value_ = false;
      altro->Notifica();
    }
  }
  const bool cambiato = !value_;
  value_ = true;
  if (cambiato) Notifica();
  // Picking the button that is already chosen still fires Click, unlike a check box set to the
  // value it has.
  if (gruppo_.Click) gruppo_.Click(indice_);
}

void OptionButton::Scegli() {
  if (Enabled()) SetValue(true);
}

CheckBoxes::CheckBoxes(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    caselle_.push_back(std::make_unique<CheckBox>(*this, static_cast<int>(i), captions[i]));
}
CheckBoxes::~CheckBoxes() = default;

CheckBox& CheckBoxes::operator[](int i) {
  if (i < 0 || i >= Count()) throw ErroreControllo(IndiceNonValido);
  return *caselle_[static_cast<std::size_t>(i)];
}
const CheckBox& CheckBoxes::operator[](int i) const {
  if (i < 0 || i >= Count()) throw ErroreControllo(IndiceNonValido);
  return *caselle_[static_cast<std::size_t>(i)];
}

void CheckBox::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  Notifica();
  if (gruppo_.Click) gruppo_.Click(indice_);
}

void CheckBox::Commuta() {
  if (Enabled()) SetValue(!value_);
}

}  // namespace quorvin
