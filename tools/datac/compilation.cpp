#include "compilation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/data_context.h"
#include "core/formats/text_writers.h"
#include "core/text/text.h"

namespace brujula::datac {
namespace fs = std::filesystem;

const std::string& TsvRow::operator[](std::size_t i) const {
  static const std::string empty;
  return i < cells.size() ? cells[i] : empty;
}

int TsvTable::column(std::string_view name) const {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

Compilation::Compilation(std::string contentDir) : contentDir_(std::move(contentDir)) {
  if (!contentDir_.empty() && contentDir_.back() != '/') contentDir_ += '/';
}

void Compilation::problem(const std::string& file, int line, const std::string& what) {
  std::string where = "content/" + file;
  if (line > 0) where += ":" + std::to_string(line);
  problems_.push_back(where + ": " + what);
}

bool Compilation::exists(const std::string& file) const {
  std::error_code ec;
  return fs::is_regular_file(contentDir_ + file, ec);
}

std::optional<std::string> Compilation::readText(const std::string& file) {
  std::ifstream in(contentDir_ + file, std::ios::binary);
  if (!in) {
    problem(file, 0, "missing source file");
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

static std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::optional<TsvTable> Compilation::readTsv(const std::string& file, const std::vector<std::string>& requiredColumns) {
  auto text = readText(file);
  if (!text) return std::nullopt;
  TsvTable table;
  table.file = file;
  auto lines = SplitLines(*text);
  bool haveHeader = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("#!", 0) == 0) {
      readDirective(table, line.substr(2), static_cast<int>(i + 1));
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (!haveHeader) {
      table.header = SplitTabs(line);
      table.headerLine = static_cast<int>(i + 1);
      haveHeader = true;
      continue;
    }
    table.rows.push_back(TsvRow{static_cast<int>(i + 1), SplitTabs(line)});
  }
  if (!haveHeader) {
    problem(file, 0, "no header row");
    return std::nullopt;
  }
  bool complete = true;
  for (const auto& name : requiredColumns) {
    if (table.column(name) < 0) {
      problem(file, 1, "missing column '" + name + "'");
      complete = false;
    }
  }
  if (!complete) return std::nullopt;
  return table;
}

void Compilation::readDirective(TsvTable& table, const std::string& text, int line) {
  const std::string directive = TrimBlanks(text);
  if (directive == "translated") {
    table.translated = true;
    return;
  }
  const std::string proper = "proper names:";
  if (directive.rfind(proper, 0) == 0) {
    std::string rest = directive.substr(proper.size());
    std::replace(rest.begin(), rest.end(), ',', '\t');
    for (const auto& column : SplitTabs(rest))
      if (!TrimBlanks(column).empty()) table.properNames.push_back(TrimBlanks(column));
    return;
  }
  problem(table.file, line, "unknown directive '#!" + text + "' (known: '#! translated', '#! proper names: COLUMN, ...')");
}

std::string Compilation::latin1(const std::string& utf8, const std::string& file, int line) {
  Latin1Encoding encoded = Utf8ToLatin1(utf8);
  if (!encoded.ok) problem(file, line, "character that Latin-1 cannot hold");
  return encoded.bytes;
}

void Compilation::output(const std::string& relativePath, std::string bytes) {
  outputs_[relativePath] = std::move(bytes);
}

namespace {
struct NamedStep {
  int order;
  std::string name;
  CompileStep step;
};
std::vector<NamedStep>& Registry() {
  static std::vector<NamedStep> steps;
  return steps;
}
}  // namespace

StepRegistration::StepRegistration(int order, const char* name, CompileStep step) {
  Registry().push_back(NamedStep{order, name, std::move(step)});
}

void RunAllSteps(Compilation& c) {
  auto steps = Registry();
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& s : steps) s.step(c);
}

bool RunStep(Compilation& c, std::string_view name) {
  for (const auto& s : Registry())
    if (s.name == name) {
      s.step(c);
      return true;
    }
  return false;
}

bool WriteOutputs(const Compilation& c, const std::string& outFolder, std::string& error) {
  std::string folder = outFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const fs::path target(folder);
  const fs::path fresh = target.string() + ".new";
  const fs::path old = target.string() + ".old";
  std::error_code ec;
  fs::remove_all(fresh, ec);
  for (const auto& [relative, bytes] : c.outputs()) {
    fs::path p = fresh / relative;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + p.string();
      fs::remove_all(fresh, ec);
      return false;
    }
  }
  fs::create_directories(fresh, ec);
  fs::remove_all(old, ec);
  if (fs::exists(target)) fs::rename(target, old, ec);
  fs::rename(fresh, target, ec);
  if (ec) {
    error = "cannot replace " + target.string() + ": " + ec.message();
    return false;
  }
  fs::remove_all(old, ec);
  return true;
}

}  // namespace brujula::datac
