#pragma once
// The Italian locale of the users' desktops (decimal comma), set for one test the way
// QApplication sets the environment's locale, and the previous one put back afterwards.
#include <clocale>
#include <string>

namespace quorvin {

class LocaleItaliano {
 public:
  LocaleItaliano() : prima_(std::setlocale(LC_ALL, nullptr)) {
    attivo_ = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr && std::localeconv()->decimal_point == std::string(",");
  }
  ~LocaleItaliano() { std::setlocale(LC_ALL, prima_.c_str()); }
  LocaleItaliano(const LocaleItaliano&) = delete;
  LocaleItaliano& operator=(const LocaleItaliano&) = delete;

  // False when the system lacks the locale: the test must fail, scripts/install-deps.sh makes it.
  bool Attivo() const { return attivo_; }

 private:
  std::string prima_;
  bool attivo_ = false;
};

}  // namespace quorvin
