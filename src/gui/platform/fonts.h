#pragma once

namespace brujula::gui {

// Maps the font names the screens use ("Arial", "Times New Roman", "Courier New", "Comic Sans MS") to
// the metric-compatible free fonts, so a name that fontconfig does not know still gets the right shapes.
void InstallFontSubstitutes();

}  // namespace brujula::gui
