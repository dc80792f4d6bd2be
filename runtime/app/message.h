#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace vok {

// The platform's message object: open_with_parm leaves its parameter here, where the opened
// window's open event reads it.
class Message {
public:
    QObject* powerObjectParm() const { return m_powerObjectParm.data(); }
    void setPowerObjectParm(QObject* parm) { m_powerObjectParm = parm; }
    QString stringParm() const { return m_stringParm; }
    void setStringParm(const QString& parm) { m_stringParm = parm; }
    double doubleParm() const { return m_doubleParm; }
    void setDoubleParm(double parm) { m_doubleParm = parm; }

private:
    QPointer<QObject> m_powerObjectParm;
    QString m_stringParm;
    double m_doubleParm = 0;
};

} // namespace vok
