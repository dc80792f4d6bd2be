/*
 * Keeps one shared set of texts, built with its defaults on first use.
 */
#include "runtime_texts.h"

namespace vok {
namespace {

RuntimeTexts& texts() {
    static RuntimeTexts t;
    return t;
}

} // namespace

void set_runtime_texts(const RuntimeTexts& t) {
    texts() = t;
}

const RuntimeTexts& runtime_texts() {
    return texts();
}

} // namespace vok
