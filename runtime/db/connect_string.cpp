#include "connect_string.h"

#include <QStringList>

namespace vok {
namespace {

// Splits at `separator` outside of the open/close pair (quotes in DBParm, braces in ODBC).
QStringList split_outside(const QString& text, QChar separator, QChar open, QChar close) {
    QStringList parts;
    QString current;
    bool inside = false;
    for (const QChar c : text) {
        if (!inside && c == separator) {
            parts << current;
            current.clear();
            continue;
        }
        if (c == open && !inside)
            inside = true;
        else if (c == close && inside)
            inside = false;
        current += c;
    }
    parts << current;
    return parts;
}

std::optional<QString> connect_string_of(const QString& dbparm) {
    for (const QString& entry : split_outside(dbparm, u',', u'\'', u'\'')) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0 || entry.left(eq).trimmed().compare(u"ConnectString", Qt::CaseInsensitive) != 0)
            continue;
        const QString value = entry.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.front() == u'\'' && value.back() == u'\'')
            return value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

QString unbraced(const QString& value) {
    if (value.size() >= 2 && value.front() == u'{' && value.back() == u'}')
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

ConnectStringResult parse_dbparm(const QString& dbparm) {
    const std::optional<QString> connect = connect_string_of(dbparm);
    if (!connect)
        return {std::nullopt, QStringLiteral("The database parameters hold no ConnectString")};
    ConnectSettings settings;
    for (const QString& part : split_outside(*connect, u';', u'{', u'}')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed().toUpper();
        const QString value = unbraced(part.mid(eq + 1));
        if (key == u"DRIVER")
            settings.driver = value;
        else if (key == u"DBQ")
            settings.dbq = value;
        else if (key == u"EXCLUSIVE")
            settings.exclusive = value.trimmed() == u"1";
        else if (key == u"UID")
            settings.uid = value;
        else if (key == u"PWD")
            settings.pwd = value;
    }
    if (settings.dbq.isEmpty())
        return {std::nullopt, QStringLiteral("The connect string names no database file (DBQ)")};
    return {settings, {}};
}

} // namespace vok
