/*
 * Turns the text of a computed field into a tree of nodes once, then evaluates that tree for one
 * row at a time. Parsing is a recursive descent: a sum reads operands joined by +, and an operand
 * may be a call whose arguments are sums again. The first failure is remembered while nullopt
 * travels up to parse. Evaluation walks the tree without changing it and gives null, not an error,
 * for what cannot be computed. It reads today's date from the context, so the override reaches it
 * only when the caller fills that from expression_today.
 */
#include "expression.h"

#include "runtime/dw/row_buffer.h"

#include <algorithm>
#include <cctype>

namespace vok::dw {
namespace {

// A default QDate is null and therefore invalid, which stands for "no override" until a date is
// set.
QDate& todayOverride() {
    static QDate date;
    return date;
}

// Used for function names alone, so TODAY() equals today(), while column names keep their case.
// The cast matters because tolower is undefined for negative char values.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

using Node = Expression::Node;

// The deepest tree the parser builds: far beyond any computed field, well within the stack of the
// recursive parse, evaluation and destruction of the tree.
constexpr int kMaxDepth = 200;

// Each reading method starts at m_pos and leaves it just behind what it took. The text is only
// viewed, so it must outlive the parser; the nodes own copies.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    std::optional<Node> parseAll(std::string* error) {
        std::optional<Node> node = sum();
        skipBlanks();
        // A sum simply stops at text it cannot join, so leftovers show up only here: "1 2" ends
        // after the 1 and gives "unexpected text at 3".
        if (node && m_pos != m_text.size())
            fail("unexpected text");
        // The message decides, not the node: the failure just above leaves node filled.
        if (!m_error.empty()) {
            if (error)
                *error = m_error + " at " + std::to_string(m_pos + 1);
            return std::nullopt;
        }
        return node;
    }

private:
    // Builds the tree to the left: 1+2+3 becomes (1+2)+3. A chain thus grows deep without any
    // nesting, so m_nesting bounds the parse and the depth of the nodes bounds the tree. With
    // plain operands, 200 in one chain still pass and the 201st is refused.
    std::optional<Node> sum() {
        if (m_nesting >= kMaxDepth)
            return fail("expression nested too deeply");
        ++m_nesting;
        std::optional<Node> left = operand();
        while (left && peek('+')) {
            ++m_pos;
            std::optional<Node> right = operand();
            if (!right) {
                // Leaves by break, not return, so that m_nesting is lowered again below.
                left.reset();
                break;
            }
            Node add{Node::Kind::Add, {}, {}, {}, std::max(left->depth, right->depth) + 1};
            if (add.depth > kMaxDepth) {
                left = fail("expression nested too deeply");
                break;
            }
            add.args.push_back(std::move(*left));
            add.args.push_back(std::move(*right));
            left = std::move(add);
        }
        --m_nesting;
        return left;
    }

    // The first character alone picks the kind of operand. A sign starts none, so -5 gives
    // "operand expected".
    std::optional<Node> operand() {
        skipBlanks();
        if (m_pos >= m_text.size())
            return fail("operand expected");
        const char c = m_text[m_pos];
        if (c == '"' || c == '\'')
            return stringLiteral(c);
        if (std::isdigit(static_cast<unsigned char>(c)))
            return number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
            return nameOrCall();
        return fail("operand expected");
    }

    std::optional<Node> stringLiteral(char quote) {
        std::string value;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            char c = m_text[m_pos];
            // Tested before the quote, so an escaped quote does not end the string: 'a~'b' gives
            // a'b, and ~~ gives one tilde. The other kind of quote needs no escape.
            if (c == '~' && m_pos + 1 < m_text.size())
                c = m_text[++m_pos];
            else if (c == quote) {
                ++m_pos;
                return Node{Node::Kind::Literal, QString::fromStdString(value), {}, {}};
            }
            value.push_back(c);
        }
        return fail("unterminated string");
    }

    // Takes the whole run of digits and points, even 1.2.3, and leaves the verdict to
    // Decimal::parse.
    std::optional<Node> number() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.'))
            ++m_pos;
        const std::optional<Decimal> value = Decimal::parse(m_text.substr(start, m_pos - start));
        if (!value)
            return fail("bad number");
        return Node{Node::Kind::Literal, *value, {}, {}};
    }

    std::optional<Node> nameOrCall() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
            ++m_pos;
        const std::string name(m_text.substr(start, m_pos - start));
        // A name without a parenthesis is taken as a column unchecked; one the rows do not know
        // becomes null at evaluation.
        if (!peek('('))
            return Node{Node::Kind::Column, {}, name, {}};
        ++m_pos;
        std::vector<Node> args;
        if (!peek(')')) {
            do {
                // From the second pass on, m_pos stands on the comma that peek found.
                if (!args.empty())
                    ++m_pos;
                std::optional<Node> arg = sum();
                if (!arg)
                    return std::nullopt;
                args.push_back(std::move(*arg));
            } while (peek(','));
        }
        if (!peek(')'))
            return fail("')' expected");
        ++m_pos;
        // Name and argument count are matched together after the arguments are read, so string()
        // with none is also reported as an unknown function.
        const std::string function = lower(name);
        if (function == "today" && args.empty())
            return Node{Node::Kind::Today, {}, {}, {}};
        if (function == "string" && (args.size() == 1 || args.size() == 2)) {
            int depth = 0;
            for (const Node& arg : args)
                depth = std::max(depth, arg.depth);
            return Node{Node::Kind::String, {}, {}, std::move(args), depth + 1};
        }
        return fail("unknown function " + name);
    }

    // Moves past blanks even when the answer is false.
    bool peek(char c) {
        skipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == c;
    }
    void skipBlanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    std::nullopt_t fail(std::string message) {
        if (m_error.empty())
            m_error = std::move(message);
        return std::nullopt;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_nesting = 0; // calls of sum() under way
    std::string m_error;
};

// Writes 5 March 2024 with the mask dd.mm.yy as 05.03.24; characters that start no token are
// copied, so a single d stays a d.
QString dateWithMask(const QDate& date, const QString& mask) {
    struct Token {
        const char16_t* letters;
        QString (*write)(const QDate&);
    };
    // The order counts: with yy before yyyy, a four-letter year would come out as 2424 instead of
    // 2024.
    static const Token tokens[] = {
        {u"yyyy", [](const QDate& d) { return QString::number(d.year()).rightJustified(4, u'0'); }},
        {u"yy", [](const QDate& d) { return QString::number(d.year() % 100).rightJustified(2, u'0'); }},
        {u"mm", [](const QDate& d) { return QString::number(d.month()).rightJustified(2, u'0'); }},
        {u"dd", [](const QDate& d) { return QString::number(d.day()).rightJustified(2, u'0'); }},
    };
    QString out;
    for (qsizetype i = 0; i < mask.size();) {
        bool matched = false;
        for (const Token& token : tokens) {
            const QString letters = QString::fromUtf16(token.letters);
            if (mask.mid(i, letters.size()).compare(letters, Qt::CaseInsensitive) == 0) {
                out += token.write(date);
                i += letters.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += mask[i++];
    }
    return out;
}

Value evaluateNode(const Node& node, const ExpressionContext& context) {
    switch (node.kind) {
    case Node::Kind::Literal:
        return node.literal;
    case Node::Kind::Column: {
        const int column = context.rows ? context.rows->columnIndex(node.name) : -1;
        if (column < 0)
            return {};
        const Decimal value = context.rows->item(context.row, column);
        // A null decimal becomes the empty variant, the one form of null that string() tests for.
        return value.isNull() ? Value{} : Value{value};
    }
    case Node::Kind::Today:
        return context.today;
    case Node::Kind::String: {
        Value value = evaluateNode(node.args[0], context);
        const Value mask = node.args.size() > 1 ? evaluateNode(node.args[1], context) : Value{};
        const auto* date = std::get_if<QDate>(&value);
        const auto* maskText = std::get_if<QString>(&mask);
        // The mask applies only to a date with a text mask. A number ignores it, and a date with a
        // null mask falls through to yyyy-MM-dd.
        if (date && maskText)
            return dateWithMask(*date, *maskText);
        if (std::holds_alternative<std::monostate>(value))
            return {};
        if (const auto* number = std::get_if<Decimal>(&value))
            return QString::fromStdString(number->toString());
        if (date)
            return date->toString(u"yyyy-MM-dd");
        return value;
    }
    case Node::Kind::Add: {
        const Value left = evaluateNode(node.args[0], context);
        const Value right = evaluateNode(node.args[1], context);
        // Both sides must have the same type: "a" + 1 is null, "a" + string(1) is text. A null
        // side matches neither pair, and a sum that decimal_add cannot give is null too.
        if (std::holds_alternative<QString>(left) && std::holds_alternative<QString>(right))
            return std::get<QString>(left) + std::get<QString>(right);
        if (std::holds_alternative<Decimal>(left) && std::holds_alternative<Decimal>(right)) {
            const std::optional<Decimal> sum = decimal_add(std::get<Decimal>(left), std::get<Decimal>(right));
            return sum ? Value{*sum} : Value{};
        }
        return {};
    }
    }
    return {};
}

} // namespace

std::optional<Expression> Expression::parse(std::string_view text, std::string* error) {
    std::optional<Node> root = Parser(text).parseAll(error);
    if (!root)
        return std::nullopt;
    return Expression(std::move(*root));
}

Value Expression::evaluate(const ExpressionContext& context) const {
    return evaluateNode(m_root, context);
}

void set_today_override(const QDate& date) {
    todayOverride() = date;
}

QDate expression_today() {
    return todayOverride().isValid() ? todayOverride() : QDate::currentDate();
}

} // namespace vok::dw
