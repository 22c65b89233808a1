#pragma once
// The installation check of --check-start: once the main menu has been painted for the first time, the
// shown windows and the texts of their shown labels go to standard output and the program quits through
// its normal end.
#include <iosfwd>

class QWidget;

namespace brujula::gui {

// One line "shown NAME" per visible window, then "NAME<TAB>LABEL<TAB>text" per visible, named label.
void ReportShownWindows(std::ostream& out);
// Reports once `window` has been painted (or after two seconds on a display that never paints it).
void ScheduleStartCheck(QWidget* window);

}  // namespace brujula::gui
