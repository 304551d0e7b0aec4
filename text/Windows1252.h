#pragma once
// The program's 8-bit texts are Windows-1252. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same code, so that every byte
// goes to a character and back: a name edited in the grid keeps its bytes.

namespace quorvin {

char16_t CarattereWindows1252(unsigned char byte);

// The byte of a character; false, and `byte` untouched, for a character outside the code page.
bool ByteWindows1252(char32_t carattere, char& byte);

}  // namespace quorvin
