#include "core/base/data_context.h"

#include <filesystem>
#include <fstream>

namespace brujula {
namespace {

// A data file emptied to 0 bytes is as unusable as a missing one: every reader treats it as missing, so
// it gives that file's own missing-file message (or its silence) rather than blank tables.
bool IsPresentDataFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  return !ec && size > 0;
}

}  // namespace

std::string DataContext::resolve(std::string_view relative) const {
  if (!relative.empty() && relative.front() == '/') return std::string(relative);
  return dataFolder + std::string(relative);
}

bool DataContext::exists(std::string_view relative) const { return IsPresentDataFile(resolve(relative)); }

std::optional<std::string> DataContext::readBytes(std::string_view relative) const {
  const std::string path = resolve(relative);
  if (!IsPresentDataFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the whole file; the size is only a hint, the read ends where the file ends.
  std::error_code ec;
  const auto hint = std::filesystem::file_size(path, ec);
  std::string bytes;
  if (!ec) bytes.reserve(static_cast<std::size_t>(hint));
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> DataContext::readLines(std::string_view relative) const {
  auto bytes = readBytes(relative);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

void AppendInt32LE(std::string& bytes, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace brujula
