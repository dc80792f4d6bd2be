#pragma once

#include "runtime/dw/dw_value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vok::dw {

class RowBuffer;

struct ExpressionContext {
    const RowBuffer* rows = nullptr;
    int row = 0;
    QDate today;
};

// An expression of a computed field: string literals in double or single quotes (~ escapes the
// next character), whole or decimal numbers, column names, `+` (joins strings, adds numbers),
// and the functions today() and string(value [, mask]), mask letters yyyy, yy, mm and dd.
class Expression {
public:
    // nullopt with a reason in `error` when the text is not such an expression.
    static std::optional<Expression> parse(std::string_view text, std::string* error = nullptr);
    // Null when an operand is null or does not fit the operation. Its recursion is bounded by the
    // depth limit of parse.
    Value evaluate(const ExpressionContext& context) const;

    struct Node {
        enum class Kind { Literal, Column, Today, String, Add };
        Kind kind = Kind::Literal;
        Value literal;
        std::string name;
        std::vector<Node> args;
        int depth = 1; // levels of the tree from this node down; parse limits it
    };

private:
    explicit Expression(Node root) : m_root(std::move(root)) {}
    Node m_root;
};

// The date today() gives; tests set a fixed one, a null date goes back to the clock.
void set_today_override(const QDate& date);
QDate expression_today();

} // namespace vok::dw
