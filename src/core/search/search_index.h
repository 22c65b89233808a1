#pragma once
// Search everything: one index of the names the catalogues hold (degrees with their other and double
// names, universities, FP titles of the three grades, certificates with their codes, professions and
// activities, towns with FP centres), built once from the loaded tables, and the matching of a typed
// query against it. Every word of the query must begin a word of a name, in any order; an exact name
// comes first, then names that begin with the query, then the rest, each in catalogue order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/content_tables.h"

namespace brujula {

struct ProgramState;
class TextSlots;

// The groups of results, in the order they are shown.
enum class SearchKind { Degree, University, FpTitle, Certificate, Profession, Town };
constexpr std::size_t kSearchKinds = 6;

// What a result opens.
struct SearchTarget {
  SearchKind kind = SearchKind::Degree;
  // Degree d; place p; the title's line in its grade's list; certificate line; profession or activity
  // number; a town's first centre line.
  int number = 0;
  // Degree: the second degree of a double degree (0 for a degree). FpTitle: the grade. Profession: 0 for
  // a profession, 1 for an activity. Town: its place list file (1-4).
  int detail = 0;
  FpGrade grade = FpGrade::Higher;
  // Town: the province's position in ProvinceCodes.
  int province = 0;
};

struct SearchEntry {
  SearchTarget target;
  std::string name;         // as shown
  std::string description;  // a few words saying what it is
};

struct SearchHit {
  int entry = 0;
  // The other name it was found by (a degree's name at some universities, a Castilian name), or empty.
  std::string alsoCalled;
};

struct SearchGroup {
  SearchKind kind = SearchKind::Degree;
  int count = 0;                // every hit of the kind
  std::vector<SearchHit> hits;  // the first of them, at most the limit asked for
};

struct SearchResults {
  std::vector<SearchGroup> groups;  // only kinds with hits, in SearchKind order
  int total = 0;
  bool empty() const { return total == 0; }
};

// The words the descriptions are made of, in the interface language.
struct SearchLabels {
  std::string degree, doubleDegree, university, higher, middle, basic, certificate, profession, activity, town;
  std::string universityOne, universityMany, degreeOne, degreeMany, centreOne, centreMany, hours, studyOne,
      studyMany;
  std::array<std::string, 6> branches;  // 1-5
};
SearchLabels SearchLabelsFromTexts(const TextSlots& texts);

// Castilian names of the language-dependent catalogues, found too when another language is chosen: the
// same tables read from the Castilian folder (empty tables add nothing).
struct CastilianCatalogue {
  const UniversityTables* university = nullptr;
  const FpTables* fp = nullptr;
  const CertificateTables* certificates = nullptr;
  const ProfessionsTables* professions = nullptr;
};

class SearchIndex {
 public:
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  // At most `perGroup` hits are kept in each group; the counts are the whole.
  SearchResults Find(std::string_view query, std::size_t perGroup = kNoLimit) const;
  const SearchEntry& entry(int n) const { return entries_[static_cast<std::size_t>(n)]; }
  int size() const { return static_cast<int>(entries_.size()); }
  int language() const { return language_; }

  // Building: entries in catalogue order, each with its names.
  void setLanguage(int language) { language_ = language; }
  void reserve(std::size_t entries);
  int addEntry(SearchEntry entry);
  // A name of the entry just added; `shown` is what a hit found by it says (empty for the entry's own).
  void addName(std::string_view name, bool shown);

 private:
  struct Key {
    std::uint32_t entry = 0;
    std::uint32_t begin = 0;  // the folded text in pool_
    std::uint32_t length = 0;
    std::uint32_t firstWord = 0;  // in words_
    std::uint32_t wordCount = 0;
    std::int32_t shown = -1;  // in alsoCalled_
  };
  struct Word {
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
  };
  bool Matches(const Key& key, const std::vector<std::string_view>& words) const;

  int language_ = 0;
  std::vector<SearchEntry> entries_;
  std::vector<Key> keys_;
  std::vector<Word> words_;
  std::string pool_;
  std::vector<std::string> alsoCalled_;
};

SearchIndex BuildSearchIndex(const ContentTables& tables, const SearchLabels& labels, int language,
                             const CastilianCatalogue& castilian = {});
// From the program's loaded tables and interface texts.
SearchIndex BuildSearchIndex(const ProgramState& state, const CastilianCatalogue& castilian = {});

}  // namespace brujula
