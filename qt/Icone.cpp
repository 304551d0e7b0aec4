/*
 * Turns an image key into one of the application style's standard icons and remembers the result,
 * so the table is searched once per key. It needs a running QApplication, which supplies the
 * style.
 */
#include "qt/Icone.h"

#include <QApplication>
#include <QStyle>
#include <map>
#include <utility>

namespace quorvin {

QIcon IconaImmagine(const std::string& chiave) {
  static std::map<std::string, QIcon> gia;
  if (auto it = gia.find(chiave); it != gia.end()) return it->second;
  static const std::pair<const char*, QStyle::StandardPixmap> immagini[] = {
      {"Open", QStyle::SP_DialogOpenButton},      {"Save", QStyle::SP_DialogSaveButton},
      {"CRDFLE08", QStyle::SP_FileDialogListView}, {"CRDFLE07", QStyle::SP_FileDialogDetailedView},
      {"Copy", QStyle::SP_FileDialogNewFolder},    {"Paste", QStyle::SP_ArrowDown},
      {"Cut", QStyle::SP_DialogDiscardButton},     {"Delete", QStyle::SP_TrashIcon},
      {"Sum", QStyle::SP_BrowserReload},           {"POINT03", QStyle::SP_ArrowRight},
      {"Find", QStyle::SP_FileDialogContentsView}, {"Print", QStyle::SP_DriveFDIcon},
      {"EARTH", QStyle::SP_DriveNetIcon},          {"SAT1", QStyle::SP_DirOpenIcon},
      {"CLIP04", QStyle::SP_FileLinkIcon},         {"EYE1", QStyle::SP_FileDialogInfoView},
      {"MSGBOX01", QStyle::SP_DialogCloseButton},  {"ARW06UP", QStyle::SP_ArrowUp},
      {"ARW06DN", QStyle::SP_ArrowDown},           {"ARW06LT", QStyle::SP_ArrowLeft},
  };
  // Kept when no entry matches, so an unknown key still gives a usable icon.
  QStyle::StandardPixmap p = QStyle::SP_FileIcon;
  // Keys are compared whole and with case: "Open" matches, "open" does not.
  for (const auto& [k, v] : immagini)
    if (chiave == k) p = v;
  // The fallback is stored too, so an unknown key is not searched for again.
  return gia[chiave] = QApplication::style()->standardIcon(p);
}

}  // namespace quorvin
