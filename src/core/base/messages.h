#pragma once
// Where the program's messages go: the GUI shows a message box (and writes the line to standard error);
// tests record them.
#include <string>
#include <vector>

namespace brujula {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void show(const std::string& message) = 0;
};

class RecordingSink : public MessageSink {
 public:
  void show(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// The one wording of a missing (or unreadable, or short) data file.
std::string MissingFileMessage(const std::string& path);

}  // namespace brujula
