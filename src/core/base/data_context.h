#pragma once
// What every reader needs: the data folder that relative paths are opened in, where messages go,
// the start-up failure flag and the read-only flag of the medium.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/messages.h"

namespace brujula {

class DataContext {
 public:
  explicit DataContext(MessageSink& sink) : sink_(&sink) {}

  // Folder that relative data paths are opened in, ending with a separator (empty: the working directory).
  std::string dataFolder;
  bool startupFailed = false;
  bool readOnlyMedium = false;

  std::string resolve(std::string_view relative) const;
  // A file of 0 bytes counts as missing here and in the two readers below.
  bool exists(std::string_view relative) const;

  void show(const std::string& message) const { sink_->show(message); }
  // A line on standard error only.
  void note(const std::string& line) const { sink_->note(line); }
  // Shows the message and sets the start-up failure flag.
  void fail(const std::string& message) {
    sink_->show(message);
    startupFailed = true;
  }
  void failMissing(const std::string& path) { fail(MissingFileMessage(path)); }

  // The lines of a text file without their line ends (CR LF, LF or CR); nullopt when it cannot be opened
  // or is empty.
  std::optional<std::vector<std::string>> readLines(std::string_view relative) const;
  // The whole file as bytes; nullopt when it cannot be opened or is empty.
  std::optional<std::string> readBytes(std::string_view relative) const;

  MessageSink& sink() const { return *sink_; }

 private:
  MessageSink* sink_;
};

// Splits text into lines the way a text-file reader does: CR LF, LF and a lone CR end a line;
// a final line without an end still counts, an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// 32-bit little-endian integer at byte offset `at`; 0 past the end.
inline std::int32_t ReadInt32LE(std::string_view bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return 0;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}
void AppendInt32LE(std::string& bytes, std::int32_t value);

}  // namespace brujula
