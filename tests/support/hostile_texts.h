#pragma once

#include <QString>

#include <vector>

namespace vok::test {

// Texts that must travel as data: quotes, separators, SQL, a very long one, Korean, emoji.
inline std::vector<QString> hostile_texts() {
    return {
        "it's",
        "a;b;c",
        "' ); DROP TABLE User_Info; --",
        "' OR '1'='1",
        "SELECT Pw FROM User_Info",
        QString(10000, u'x'),
        "비밀번호",
        QString::fromUtf8("\xF0\x9F\x90\xAE\xF0\x9F\xA5\xA9"),
    };
}

} // namespace vok::test
