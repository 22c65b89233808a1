#pragma once
// The menu's own pictures, drawn in code: the girl who walks across the door wall and talks on the help
// panels (ImageList1), the door opening (ImageListPuerta) and the speech bubble.
#include <QImage>
#include <vector>

namespace brujula::gui {

// Eight frames of 56 x 168 on a transparent ground: frames 0 to 5 are a walking step, 6 and 7 the
// girl standing and waving; her mouth is open on every other frame so that she seems to talk.
std::vector<QImage> DrawWalkingFrames();
// Eight frames of 56 x 168: a door in its frame, closed in frame 0 and opening wider in each next one.
std::vector<QImage> DrawDoorFrames();
// The speech bubble (195 x 140): a rounded white balloon whose tail points down to the left.
QImage DrawSpeechBubble();

}  // namespace brujula::gui
