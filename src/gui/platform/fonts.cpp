#include "gui/platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace brujula::gui {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Liberation Sans"});
}

}  // namespace brujula::gui
