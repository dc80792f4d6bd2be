// The expression parser and evaluator run without a QApplication.
#include "runtime/dw/expression.h"

#include <gtest/gtest.h>

#include <string>

using namespace vok;
using namespace vok::dw;

namespace {

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// Nesting beyond what any computed field needs is refused as a bad expression, never a
// stack overflow, whether it nests calls or chains additions.
TEST(ExpressionDepth, DeepNestingIsRefusedLikeAnyBadExpression) {
    const int deep = 7000;
    const std::string calls = repeated("string(", deep) + "1" + repeated(")", deep);
    const std::string sums = repeated("1 + ", 100000) + "1";
    const std::string unclosed = repeated("string(", deep);
    for (const std::string& text : {calls, sums, unclosed}) {
        std::string error;
        EXPECT_FALSE(Expression::parse(text, &error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

TEST(ExpressionDepth, ModestNestingStillWorks) {
    const int depth = 20;
    const auto nested = Expression::parse(repeated("string(", depth) + "'x'" + repeated(")", depth));
    ASSERT_TRUE(nested);
    EXPECT_EQ(std::get<QString>(nested->evaluate({})), "x");
    const auto sum = Expression::parse(repeated("1 + ", 40) + "1");
    ASSERT_TRUE(sum);
    EXPECT_EQ(std::get<Decimal>(sum->evaluate({})), *Decimal::parse("41"));
}

} // namespace
