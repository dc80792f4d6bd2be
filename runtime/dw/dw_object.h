#pragma once

#include "runtime/dw/dw_definition.h"

#include <QPointer>
#include <QString>

namespace vok::dw {

class DwData;

// One object of a control's definition, reached by its name: the object tree of the control.
// Setters return 1, or -1 when the object does not exist or is not of the attribute's kind.
class DwObject {
public:
    bool exists() const;
    // `text` of a Text object; a null string is stored as the empty text.
    QString text() const;
    int setText(const QString& text);
    // `filename` of a Picture object, kept as given (Windows separators allowed).
    QString filename() const;
    int setFilename(const QString& fileName);

private:
    friend class DwData;
    DwObject(DwData* data, QString name) : m_data(data), m_name(std::move(name)) {}
    ObjectDef* find(ObjectKind kind) const;
    int set(ObjectKind kind, const QString& value);

    QPointer<DwData> m_data;
    QString m_name;
};

} // namespace vok::dw
