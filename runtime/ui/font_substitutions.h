#pragma once

namespace vok {

// The Windows faces that the program names, served by the fonts of this system: "맑은 고딕"
// by NanumGothic, "돋움체" by NanumGothicCoding, "Tahoma" by DejaVu Sans. Safe to call again.
void install_font_substitutions();

} // namespace vok
