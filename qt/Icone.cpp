#include "qt/Icone.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <map>
#include <utility>

namespace quorvin {

namespace {

// Each picture says what its key does; no two keys of one toolbar share a picture.
constexpr std::pair<const char*, const char*> NomiTema[] = {
    {"Open", "document-open"},
    {"Save", "document-save"},
    {"CRDFLE08", "preferences-desktop-display"},  // channel view
    {"CRDFLE07", "network-transmit-receive"},     // transponder view
    {"Copy", "edit-copy"},
    {"Paste", "edit-paste"},
    {"Cut", "edit-cut"},
    {"Delete", "edit-delete"},
    {"Sum", "accessories-calculator"},  // recount of the channels per transponder
    {"POINT03", "go-jump"},
    {"Find", "edit-find"},
    {"Print", "document-print"},
    {"EARTH", "web-browser"},
    {"SAT1", "folder-open"},    // open an SDX file
    {"CLIP04", "list-add"},     // copy SDX channels into the list
    {"EYE1", "system-search"},  // search the SDX list
    {"MSGBOX01", "application-exit"},
    {"ARW06UP", "go-up"},
    {"ARW06DN", "go-down"},
    {"ARW06LT", "go-previous"},
};

QIcon DalTema(const char* nome) {
  // The desktop's theme first; where it lacks a name, the theme our install script brings.
  static const bool ripiego = [] {
    // Platforms without a desktop (offscreen) know neither the theme folders nor a theme.
    QStringList cartelle = QIcon::themeSearchPaths();
    for (const QString& c :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
      if (!cartelle.contains(c)) cartelle << c;
    QIcon::setThemeSearchPaths(cartelle);
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    // "hicolor" is the base every theme inherits: a desktop that names it has no theme of its own.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)ripiego;
  QIcon icona = nome != nullptr ? QIcon::fromTheme(QString::fromLatin1(nome)) : QIcon();
  if (icona.isNull()) icona = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  return icona;
}

}  // namespace

const char* NomeIconaTema(const std::string& chiave) {
  for (const auto& [k, nome] : NomiTema)
    if (chiave == k) return nome;
  return "";
}

QIcon IconaImmagine(const std::string& chiave) {
  static std::map<std::string, QIcon> gia;
  if (auto it = gia.find(chiave); it != gia.end()) return it->second;
  const char* nome = NomeIconaTema(chiave);
  return gia[chiave] = DalTema(*nome != '\0' ? nome : nullptr);
}

QIcon IconaSatellite() {
  static const QIcon icona = DalTema("network-wireless");
  return icona;
}

}  // namespace quorvin
