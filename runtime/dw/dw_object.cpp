/*
 * Looks the name up in the definition on each call instead of keeping a pointer, so a handle
 * survives a change of dataobject and simply fails once the name or the data is gone. A text and a
 * file name share one field, ObjectDef::text, and the kind check keeps them apart.
 */
#include "dw_object.h"

#include "runtime/dw/dw_data.h"

namespace vok::dw {

ObjectDef* DwObject::find(ObjectKind kind) const {
    ObjectDef* o = m_data ? m_data->findObject(m_name) : nullptr;
    return o && o->kind == kind ? o : nullptr;
}

int DwObject::set(ObjectKind kind, const QString& value) {
    ObjectDef* o = find(kind);
    if (!o)
        return -1;
    o->text = value.toStdString();
    emit m_data->definitionChanged();
    return 1;
}

bool DwObject::exists() const {
    return m_data && m_data->findObject(m_name);
}

QString DwObject::text() const {
    const ObjectDef* o = find(ObjectKind::Text);
    return o ? QString::fromStdString(o->text) : QString();
}

int DwObject::setText(const QString& text) {
    return set(ObjectKind::Text, text);
}

QString DwObject::filename() const {
    const ObjectDef* o = find(ObjectKind::Picture);
    return o ? QString::fromStdString(o->text) : QString();
}

int DwObject::setFilename(const QString& fileName) {
    return set(ObjectKind::Picture, fileName);
}

} // namespace vok::dw
