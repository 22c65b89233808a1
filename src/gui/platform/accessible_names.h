#pragma once
// What a screen reader reads where Qt's own reading misleads on Linux: a combo box is read by the name it
// is given ("Materia 1") with its choice as its value, not by its choice alone; a grid whose row or column
// header is hidden does not read the numbers Qt writes in the hidden header.
namespace brujula::gui {

// Installs the readings for the whole run (once; later calls do nothing).
void InstallAccessibleReadings();

}  // namespace brujula::gui
