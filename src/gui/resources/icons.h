#pragma once
// The screens' icon sets, drawn in code: flat colours on a rounded pastel tile, one pictogram each.
// Every set is drawn once, on first use, and kept for the rest of the run.
#include <QPixmap>

namespace brujula::gui {

inline constexpr int kMenuIconSize = 30;        // the main menu's icon list, icons 0 to 43
inline constexpr int kMenuIconCount = 44;
inline constexpr int kUniversityIconSize = 16;  // the university screen's icon set
inline constexpr int kBranchPictureSize = 40;   // the branch pictures of the degrees column
inline constexpr int kBranchPictureCount = 6;

// Icon n of the main menu's list (professional families, interest areas, 43 = back).
// Any other number gives a null pixmap.
const QPixmap& MenuIcon(int n);

// The university screen's icons: 1 tree child node, 2 the same node selected, 3 bullet,
// 5 university mark. Any other number gives a null pixmap.
const QPixmap& UniversityIcon(int n);

// Branch picture n (0 to 5): 0 arts and humanities, 1 social and legal sciences, 2 health
// sciences, 3 all grouped degrees, 4 engineering and architecture, 5 sciences.
// Any other number gives a null pixmap.
const QPixmap& BranchPicture(int n);

}  // namespace brujula::gui
