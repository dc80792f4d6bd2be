/*
 * Applies a modify command to the print settings in two phases. The parser walks the text once
 * with the cursor m_pos, looks each path up in kProperties and turns its value into a closure that
 * writes one field. The first error ends the parse with its text, before a field has been written.
 * After a full parse the closures run in the order of the command, so the last setting of a
 * repeated path wins.
 */
#include "modify_command.h"

#include <functional>
#include <optional>
#include <vector>

namespace vok::dw {
namespace {

// yesNo decides which member pointer is used: flag when it is true, number when it is false, and
// the other one stays null. minimum and maximum are inclusive and are read for numbers only.
struct Property {
    const char* path;
    int minimum;
    int maximum;
    bool yesNo;
    int PrintSettings::*number;
    bool PrintSettings::*flag;
};

const Property kProperties[] = {
    {"datawindow.print.margin.left", 0, 100000, false, &PrintSettings::marginLeft, nullptr},
    {"datawindow.print.margin.right", 0, 100000, false, &PrintSettings::marginRight, nullptr},
    {"datawindow.print.margin.top", 0, 100000, false, &PrintSettings::marginTop, nullptr},
    {"datawindow.print.margin.bottom", 0, 100000, false, &PrintSettings::marginBottom, nullptr},
    {"datawindow.print.orientation", 0, 2, false, &PrintSettings::orientation, nullptr},
    {"datawindow.print.preview", 0, 0, true, nullptr, &PrintSettings::preview},
    {"datawindow.print.preview.zoom", 1, 1000, false, &PrintSettings::previewZoom, nullptr},
};

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    // The settings to apply, or nullopt with m_error set.
    std::optional<std::vector<std::function<void(PrintSettings&)>>> parse() {
        std::vector<std::function<void(PrintSettings&)>> settings;
        // Blanks are skipped before the end test, so an empty or all-blank command gives an empty
        // list, which counts as success.
        for (skipBlanks(); m_pos < m_text.size(); skipBlanks()) {
            const qsizetype pathColumn = m_pos;
            const QString path = word(true);
            if (path.isEmpty())
                return fail(pathColumn, "property name expected");
            const Property* property = find(path);
            if (!property)
                return fail(pathColumn, "unknown property '" + path + "'");
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != u'=')
                return fail(m_pos, "'=' expected after '" + path + "'");
            ++m_pos;
            skipBlanks();
            // valueText moves m_pos past the value, so the start is kept for a later range or
            // format error.
            const qsizetype valueColumn = m_pos;
            const std::optional<QString> value = valueText();
            if (!value)
                return std::nullopt;
            auto setter = setterFor(*property, *value);
            if (!setter)
                return fail(valueColumn, "bad value '" + *value + "' for '" + path + "'");
            settings.push_back(std::move(setter));
        }
        return settings;
    }

    const QString& error() const { return m_error; }

private:
    static const Property* find(const QString& path) {
        for (const Property& p : kProperties) {
            if (path.compare(QLatin1String(p.path), Qt::CaseInsensitive) == 0)
                return &p;
        }
        return nullptr;
    }

    // An empty function means the value is refused. The closures capture copies of the member
    // pointer and the value, so they need neither the parser nor the command text later.
    static std::function<void(PrintSettings&)> setterFor(const Property& p, const QString& value) {
        if (p.yesNo) {
            const QString v = value.toLower();
            if (v != "yes" && v != "no" && v != "true" && v != "false")
                return {};
            const bool on = v == "yes" || v == "true";
            return [flag = p.flag, on](PrintSettings& s) { s.*flag = on; };
        }
        bool ok = false;
        // toInt must accept the whole text: "12.5" and numbers too large for int leave ok false.
        const int number = value.toInt(&ok);
        if (!ok || number < p.minimum || number > p.maximum)
            return {};
        return [member = p.number, number](PrintSettings& s) { s.*member = number; };
    }

    // A path also stops at characters such as '-', so "datawindow.print.preview-x=1" reads a known
    // path and then fails because '=' was expected.
    QString word(bool path) {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c.isSpace() || c == u'=' || (path && !(c.isLetterOrNumber() || c == u'_' || c == u'.')))
                break;
            ++m_pos;
        }
        return m_text.mid(start, m_pos - start);
    }

    // Quoted text has no escapes: it ends at the next quote of the same kind. An empty quoted
    // value passes here and is refused by setterFor, while an empty bare value fails at once.
    std::optional<QString> valueText() {
        if (m_pos < m_text.size() && (m_text[m_pos] == u'\'' || m_text[m_pos] == u'"')) {
            const QChar quote = m_text[m_pos];
            const qsizetype start = m_pos + 1;
            const qsizetype end = m_text.indexOf(quote, start);
            if (end < 0)
                return fail(m_pos, "unterminated quote");
            m_pos = end + 1;
            return m_text.mid(start, end - start);
        }
        const qsizetype column = m_pos;
        const QString value = word(false);
        if (value.isEmpty())
            return fail(column, "value expected");
        return value;
    }

    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // position is 0-based and the reported column 1-based. Line breaks count as blanks, so the
    // line is always 1.
    std::nullopt_t fail(qsizetype position, const QString& message) {
        m_error = QString("Line 1 Column %1: %2.").arg(position + 1).arg(message);
        return std::nullopt;
    }

    // Held by reference, so the command must outlive the parser.
    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

QString apply_modify(const QString& command, PrintSettings& settings) {
    Parser parser(command);
    const auto parsed = parser.parse();
    if (!parsed)
        return parser.error();
    for (const auto& set : *parsed)
        set(settings);
    return {};
}

} // namespace vok::dw
