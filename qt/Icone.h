#pragma once
// The program's image list: the picture of each image key of the toolbars.
#include <QIcon>
#include <string>

namespace quorvin {

// Decoded once per key; an unknown key gets a plain file picture.
QIcon IconaImmagine(const std::string& chiave);

}  // namespace quorvin
