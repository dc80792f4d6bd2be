#include "connect_string.h"

#include <QList>
#include <QStringView>

#include <utility>

namespace vok {
namespace {

// The parse works on views of the caller's text: none of its steps makes a copy of the password
// that would stay in freed memory. Only the settings it returns own their texts.

// Splits at `separator` outside of the open/close pair (quotes in DBParm, braces in ODBC).
QList<QStringView> split_outside(QStringView text, QChar separator, QChar open, QChar close) {
    QList<QStringView> parts;
    qsizetype begin = 0;
    bool inside = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!inside && c == separator) {
            parts << text.sliced(begin, i - begin);
            begin = i + 1;
        } else if (c == open && !inside) {
            inside = true;
        } else if (c == close && inside) {
            inside = false;
        }
    }
    parts << text.sliced(begin);
    return parts;
}

// The view without its first and last character when they are `open` and `close`.
QStringView without_pair(QStringView value, QChar open, QChar close) {
    if (value.size() >= 2 && value.front() == open && value.back() == close)
        return value.sliced(1, value.size() - 2);
    return value;
}

std::optional<QStringView> connect_string_of(QStringView dbparm) {
    for (const QStringView entry : split_outside(dbparm, u',', u'\'', u'\'')) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0 || entry.left(eq).trimmed().compare(u"ConnectString", Qt::CaseInsensitive) != 0)
            continue;
        return without_pair(entry.sliced(eq + 1).trimmed(), u'\'', u'\'');
    }
    return std::nullopt;
}

} // namespace

ConnectStringResult parse_dbparm(const QString& dbparm) {
    const std::optional<QStringView> connect = connect_string_of(dbparm);
    if (!connect)
        return {std::nullopt, QStringLiteral("The database parameters hold no ConnectString")};
    ConnectSettings settings;
    for (const QStringView part : split_outside(*connect, u';', u'{', u'}')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QStringView key = part.left(eq).trimmed();
        const QStringView value = without_pair(part.sliced(eq + 1), u'{', u'}');
        const auto is = [key](QStringView name) { return key.compare(name, Qt::CaseInsensitive) == 0; };
        if (is(u"DRIVER"))
            settings.driver = value.toString();
        else if (is(u"DBQ"))
            settings.dbq = value.toString();
        else if (is(u"EXCLUSIVE"))
            settings.exclusive = value.trimmed() == u"1";
        else if (is(u"UID"))
            settings.uid = value.toString();
        else if (is(u"PWD"))
            settings.pwd = value.toString();
    }
    if (settings.dbq.isEmpty())
        return {std::nullopt, QStringLiteral("The connect string names no database file (DBQ)")};
    return {std::move(settings), {}};
}

} // namespace vok
