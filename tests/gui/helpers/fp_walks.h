#pragma once
// Walks of the intermediate-grade and higher-grade screens by clicks, the same on both: a title through its
// group, family and title lists, a place from the map down to its centres, and stepping out to the caller.
// Each is false (with a warning saying where it stopped) when a step did not do what it should.
#include <QAbstractButton>
#include <QListWidget>

#include "core/startup/program_state.h"
#include "core/tables/point_masks.h"

namespace brujula::gui {
class FpGradeScreen;
}

namespace brujula::gui::testing {

// From the start: `searchByTitle`, the title's group and family in ListPreFam, the title in `titles`.
bool OpenFpTitleByLists(const ProgramState& state, FpGradeScreen& screen, FpGrade grade,
                        QAbstractButton* searchByTitle, QListWidget* titles, int title);
// From the start: `searchByPlace`, the region on the map, a province with towns, its first town; the print
// button waits for the centres.
bool CentresOfAPlaceByClicks(FpGradeScreen& screen, QAbstractButton* searchByPlace, const PointMasks& masks,
                             int region);
// From the start: `searchByPlace`, the region on the map that holds the province named `province`, that
// province's towns (its name over them), then one step back by Esc or the back button: the provinces show
// again and the province's name is gone from over them, and one more step back leaves it off the map too.
bool BackFromTheTownsOfAProvince(FpGradeScreen& screen, QAbstractButton* searchByPlace, const PointMasks& masks,
                                 const QString& province, bool byEsc);
// Out of the screen step by step (at most `steps`): by Esc, or by `back` while it shows and else `exit`
// (`back` alone when there is no `exit`).
bool LeaveStepByStep(QWidget* screen, bool byEsc, QAbstractButton* back, QAbstractButton* exit, int steps);

}  // namespace brujula::gui::testing
