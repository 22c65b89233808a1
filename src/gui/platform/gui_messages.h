#pragma once
// The program's messages as the user sees them: a modal message box captioned "Brujula", and the same
// line on standard error so that a failed start can be read in a terminal. A run that nobody watches (the
// installation check) writes the line only, so that a failed start ends at once.
#include <QString>
#include <string>

#include "core/base/messages.h"

class QWidget;

namespace brujula::gui {

class GuiMessageSink : public brujula::MessageSink {
 public:
  explicit GuiMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void setBoxesShown(bool shown) { boxesShown_ = shown; }
  void show(const std::string& message) override;

 private:
  QWidget* parent_;
  bool boxesShown_ = true;
};

// The message as one line: line breaks become blanks.
std::string OneLine(const std::string& message);

}  // namespace brujula::gui
