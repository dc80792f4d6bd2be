#include "erase_secret.h"

#include <QByteArray>
#include <QString>

#include <string.h>

namespace vok {

// A capacity of zero means literal or empty data.
void erase_secret(QString& text) {
    if (text.isDetached() && text.capacity() > 0)
        explicit_bzero(const_cast<QChar*>(text.constData()), std::size_t(text.size()) * sizeof(QChar));
    text = QString();
}

void erase_secret(QByteArray& bytes) {
    if (bytes.isDetached() && bytes.capacity() > 0)
        explicit_bzero(const_cast<char*>(bytes.constData()), std::size_t(bytes.size()));
    bytes = QByteArray();
}

} // namespace vok
