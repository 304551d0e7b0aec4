#pragma once
// The program's image lists: the picture of each image key of the toolbars, and the trees'
// satellite picture. Pictures come from the desktop's icon theme by their freedesktop names,
// with the Adwaita theme as the fallback.
#include <QIcon>
#include <string>

namespace quorvin {

// The icon theme's name for a toolbar image key; empty for an unknown key.
const char* NomeIconaTema(const std::string& chiave);

// Looked up once per key and decoded only at the sizes it is drawn at. An unknown key, or a
// name no installed theme has, gets the style's plain file picture.
QIcon IconaImmagine(const std::string& chiave);

// Image 1 of the trees' image list.
QIcon IconaSatellite();

}  // namespace quorvin
