#pragma once
// Shared tools of the content steps: checked access to the cells of a TSV source, texts in the four
// languages, fixed-column lines, Latin-1 line files and per-language prose files.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "compilation.h"
#include "languages.h"

namespace brujula::datac {

constexpr std::size_t kLanguageCount = kLanguages.size();
// A language cell holding only this keeps the Castilian text on purpose.
constexpr std::string_view kSameAsCastilian = "=";
// Latin-1 texts in the order of kLanguages (entry 0: Castilian).
using Texts = std::array<std::string, kLanguageCount>;

// Province codes at positions 2-65 (entry 0 and position 1 are empty).
extern const std::array<const char*, 66> kProvinceCodes;
// Position of a code in kProvinceCodes, 0 when it is none.
int ProvincePosition(std::string_view code);

// A TSV source being compiled. Every accessor reports a bad cell at its line and returns a safe value.
class Source {
 public:
  Source(Compilation& c, std::string file, const std::vector<std::string>& required);
  bool ok() const { return table_.has_value(); }
  const std::vector<TsvRow>& rows() const;
  const std::string& file() const { return file_; }
  Compilation& compilation() { return c_; }
  void problem(int line, const std::string& what) { c_.problem(file_, line, what); }

  bool has(std::string_view column) const;
  // The raw UTF-8 cell, trimmed of blanks at both ends ("" when the column is absent).
  std::string cell(const TsvRow& row, std::string_view column) const;
  // The cell in Latin-1, at most `width` characters.
  // cellBytes (when not 0): the UTF-8 bytes the program keeps of this text.
  std::string latin1(const TsvRow& row, std::string_view column, std::size_t width, std::size_t cellBytes = 0);
  // The text in the four languages: columns "name", "name catVal", ... A cell "=" keeps the Castilian text.
  // In a source marked translated every language cell must be filled; elsewhere an empty one takes
  // Castilian. A proper-name column is the Castilian text in every language.
  Texts texts(const TsvRow& row, std::string_view column, std::size_t width, std::size_t cellBytes = 0);
  // A whole number from min to max; an empty cell gives `empty` when allowed (emptyAllowed).
  int number(const TsvRow& row, std::string_view column, int min, int max, bool emptyAllowed = false, int empty = 0);
  // Numbers separated by blanks or commas; "" or "-" is none.
  std::vector<int> numbers(const TsvRow& row, std::string_view column, std::size_t maxCount, int min, int max);
  // Words separated by blanks or commas; "" or "-" is none.
  std::vector<std::string> words(const TsvRow& row, std::string_view column, std::size_t maxCount);
  // The column "number" must run 1, 2, 3 ... in row order; false (with a problem) when it does not.
  bool checkNumbering(std::string_view column = "number");
  // A reference to line `value` of a list of `count` lines (count < 0: not checked).
  bool refer(const TsvRow& row, std::string_view column, int value, int count, const std::string& what);
  // At most `capacity` rows.
  bool checkCapacity(std::size_t capacity, const std::string& what);

 private:
  Compilation& c_;
  std::string file_;
  std::optional<TsvTable> table_;
  std::set<std::string> reportedMissing_;
};

// A line of fixed columns, filled with blanks between fields.
class FixedLine {
 public:
  // Writes Latin-1 text starting at 1-based column `column`.
  FixedLine& put(std::size_t column, std::string_view text);
  // Writes a number right-aligned in `width` columns.
  FixedLine& putRight(std::size_t column, std::size_t width, long long value);
  // The line without trailing blanks (every reader pads its lines again).
  std::string str() const;

 private:
  std::string text_;
};

// A number right-aligned in `width` characters.
std::string RightAligned(long long value, std::size_t width);

// Latin-1 lines joined with CR LF, the line end of the data folder.
std::string JoinLines(const std::vector<std::string>& lines);

// Adds LANG/name for every language, taking line texts from `build(languageIndex)`.
template <typename Build>
void OutputPerLanguage(Compilation& c, const std::string& name, Build build) {
  for (std::size_t i = 0; i < kLanguageCount; ++i) c.output(std::string(kLanguages[i].folder) + "/" + name, build(i));
}

// A prose source with its language variants: dir/x.txt and dir/x.LANG.txt. Lines are Latin-1.
struct Prose {
  std::array<std::string, kLanguageCount> file;               // source file used by each language
  std::array<std::vector<std::string>, kLanguageCount> lines;  // Latin-1 lines
};
// Whether line n of the Castilian lines is a record the program reads (a marker, a centre): such a line
// is the same in every language.
using ProseFixedLine = std::function<bool(std::size_t n, const std::vector<std::string>& castilian)>;
// Reads base (e.g. "university/master.txt") and its variants; nullopt when the base is missing. When one
// variant exists every one must, with as many lines as the base and its fixed lines as they are.
std::optional<Prose> ReadProse(Compilation& c, const std::string& base, const ProseFixedLine& fixed = {});

// What one content step tells the later ones, so that references between sources are checked.
// A count of -1 means the source could not be read: references into it are not checked again.
struct ContentFacts {
  int professions = -1;
  int shortStatements = -1;
  bool activitiesKnown = false;
  std::vector<std::string> activityCodes;
  int itineraryLines = -1;
  int questions = -1;
  int gmQuestions = -1;
  std::vector<int> gmQuestionLines;  // the source line of statement n at n - 1
  int qualities = -1;
  int interests = -1;
};
// The facts of this compilation; the first content step resets them.
ContentFacts& FactsOf(const Compilation& c);
void ResetFacts(const Compilation& c);

// Appends a little-endian int32.
void PutInt32(std::string& bytes, std::int32_t value);

}  // namespace brujula::datac
