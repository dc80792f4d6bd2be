#pragma once

class QByteArray;
class QString;

namespace vok {

// Overwrites the characters of a text that holds a secret, then empties it. A buffer that other
// copies still share is only let go (the last holder's erase overwrites it), and one that
// points at a read-only literal is not ours to write.
void erase_secret(QString& text);
void erase_secret(QByteArray& bytes);

} // namespace vok
