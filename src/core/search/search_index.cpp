/*
 * Turns the loaded catalogue tables into one list of searchable names and answers typed queries
 * against it. Each table is walked in turn: an item gets an entry, then the names that lead to it.
 * Folded names lie end to end in one pool, and words and keys hold offsets into it, which stay
 * valid when the pool grows. A query is folded the same way, each matching entry is ranked by its
 * best name, and the hits are grouped by kind.
 */
#include "core/search/search_index.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "core/readers/record_readers.h"
#include "core/search/search_text.h"
#include "core/startup/program_state.h"
#include "core/startup/text_slots.h"
#include "core/tables/links.h"
#include "core/views/fp/fp_places.h"
#include "core/text/text.h"

namespace brujula {
namespace {

constexpr const char* kSeparator = " \xC2\xB7 ";  // " · "

// n has to be zero or more: -1 would wrap to the largest std::size_t.
std::size_t Index(int n) { return static_cast<std::size_t>(n); }

std::string Trimmed(std::string_view text) { return TrimBlanks(text); }

// "42 universidades", "1 universidad"; nothing for 0.
std::string Counted(int n, const std::string& one, const std::string& many) {
  // The empty string makes Describe leave the part out together with its separator.
  if (n <= 0) return {};
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Parts joined by " · ", the empty ones left out.
std::string Describe(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    // The separator waits until something is written, so "Grado", "" and "3 centros" give "Grado ·
    // 3 centros".
    if (!out.empty()) out += kSeparator;
    out += part;
  }
  return out;
}

// The length byte can say up to 255 but a cell has 100 value bytes, so a larger length is cut to
// 100.
int PlacesOfDegree(const UniversityTables& u, int d) {
  return std::clamp(DegreeCellLength(u.DegreePlaces, d), 0, static_cast<int>(kDegreeCellValues));
}

// Bounds the degree loops whatever count was read; a zero or negative count means no pass at all.
int DegreeLimit(const UniversityTables& u) { return std::clamp(u.DegreeCount, 0, kMaxDegrees); }

// Branches are numbered 1 to 5; another number gives an empty name, which Describe drops.
std::string BranchName(const SearchLabels& labels, int branch) {
  return branch >= 1 && branch <= 5 ? labels.branches[Index(branch)] : std::string();
}

// One entry per named degree, found by its name, its other names and, when castilian is given, the
// Castilian name with the same number. Both tables must therefore list the degrees in the same
// order. The target keeps the table number d, so a skipped blank name does not renumber the
// degrees after it.
void AddDegrees(SearchIndex& index, const UniversityTables& u, const SearchLabels& labels,
                const UniversityTables* castilian) {
  for (int d = 1; d <= DegreeLimit(u); ++d) {
    const std::string name = Trimmed(DegreeName(u, d));
    if (name.empty()) continue;
    const int places = PlacesOfDegree(u, d);
    index.addEntry({{SearchKind::Degree, d, 0, FpGrade::Higher, 0}, name,
                    Describe({labels.degree, BranchName(labels, u.DegreeFacts[Index(d)].Branch),
                              Counted(places, labels.universityOne, labels.universityMany)})});
    // The current name goes first and unshown: a hit on it needs no other name beside it, and a
    // variant that folds to the same text is then dropped by addName.
    index.addName(name, false);
    for (int variant : u.DegreeNameVariants[Index(d)]) index.addName(Trimmed(NewDegreeName(u, variant)), true);
    if (castilian && d <= DegreeLimit(*castilian)) {
      index.addName(Trimmed(DegreeName(*castilian, d)), true);
      for (int variant : castilian->DegreeNameVariants[Index(d)])
        index.addName(Trimmed(NewDegreeName(*castilian, variant)), true);
    }
  }
}

// Every pair of degrees some university offers as a double degree, once, in the order first met.
void AddDoubleDegrees(SearchIndex& index, const UniversityTables& u, const SearchLabels& labels,
                      const UniversityTables* castilian) {
  struct Pair {
    int first = 0;
    int second = 0;
    int universities = 0;
  };
  std::vector<Pair> pairs;
  // From a pair's key to its position in pairs: the map finds repeats while the vector keeps the
  // order.
  std::unordered_map<int, std::size_t> seen;
  const int groups = std::min(u.DoubleGroupCount, static_cast<int>(u.doubles.groups.size()) - 1);
  for (int g = 1; g <= groups; ++g) {
    const DoubleGroup& group = u.doubles.groups[Index(g)];
    const int items = std::clamp(group.itemCount, 0, kDoubleItems);
    for (int k = 1; k <= items; ++k) {
      const DoubleItem& item = group.items[Index(k)];
      // Degree 0 stands for a code that was unknown or not a number, so such an item makes no
      // pair. The upper bound also keeps the key below unique.
      if (item.degree1 < 1 || item.degree2 < 1 || item.degree1 > kMaxDegrees || item.degree2 > kMaxDegrees) continue;
      // degree2 is at most kMaxDegrees, so two different pairs cannot share a key. With M =
      // kMaxDegrees + 1, the pair (3, 7) gives 3M + 7 and (7, 3) gives 7M + 3: the two orders are
      // separate pairs.
      const int key = item.degree1 * (kMaxDegrees + 1) + item.degree2;
      // pairs.size() is the position the pair takes if it is new; for a known pair try_emplace
      // leaves the stored position alone.
      auto [it, inserted] = seen.try_emplace(key, pairs.size());
      if (inserted) pairs.push_back({item.degree1, item.degree2, 0});
      ++pairs[it->second].universities;
    }
  }
  auto pairName = [](const UniversityTables& t, const Pair& p) {
    const std::string a = Trimmed(DegreeName(t, p.first));
    const std::string b = Trimmed(DegreeName(t, p.second));
    // One missing name empties the whole, so half a title such as "Derecho + " is not offered: the
    // entry is skipped, or the Castilian name is ignored by addName.
    return a.empty() || b.empty() ? std::string() : a + " + " + b;
  };
  for (const Pair& p : pairs) {
    const std::string name = pairName(u, p);
    if (name.empty()) continue;
    // The second number is at least 1 here and 0 for a single degree, although both have the same
    // kind.
    index.addEntry({{SearchKind::Degree, p.first, p.second, FpGrade::Higher, 0}, name,
                    Describe({labels.doubleDegree, Counted(p.universities, labels.universityOne, labels.universityMany)})});
    index.addName(name, false);
    if (castilian) index.addName(pairName(*castilian, p), true);
  }
}

void AddUniversities(SearchIndex& index, const UniversityTables& u, const SearchLabels& labels) {
  // Turns the degree table round: each place byte of each degree adds one to that place's slot, so
  // a single pass counts the degrees of all universities. Slot 0 is not read afterwards.
  std::array<int, kMaxListedPlace + 1> degrees{};
  for (int d = 1; d <= DegreeLimit(u); ++d) {
    const int n = PlacesOfDegree(u, d);
    for (int j = 1; j <= n; ++j) ++degrees[Index(DegreeCellByte(u.DegreePlaces, d, j))];
  }
  const int places = std::min(u.PlaceCount, kMaxListedPlace);
  for (int p = 1; p <= places; ++p) {
    const std::string name = Trimmed(PlaceName(u, p));
    if (name.empty()) continue;
    // The same table goes on with the provinces after the regions, so a number above kRegionCount
    // must not be looked up as a region; it leaves the part empty.
    const int region = u.places.region[Index(p)];
    const std::string regionName =
        region >= 1 && region <= std::min(u.RegionCount, kRegionCount) ? Trimmed(Utf8Mid(u.RegionTable[Index(region)], 3, 53))
                                                                        : std::string();
    index.addEntry({{SearchKind::University, p, 0, FpGrade::Higher, 0}, name,
                    Describe({labels.university, regionName, Counted(degrees[Index(p)], labels.degreeOne, labels.degreeMany)})});
    index.addName(name, false);
  }
}

// Each grade has four blocks of centre records, which CentresPerTitle adds together.
const std::array<RecordBlock, 4>& GradeBlocks(const FpTables& fp, FpGrade grade) {
  return grade == FpGrade::Higher ? fp.HigherPlaceTitles : grade == FpGrade::Middle ? fp.MiddlePlaceTitles : fp.BasicPlaceTitles;
}

// A 32-bit little-endian number of a record block; the caller stays inside the block.
int Int32At(const unsigned char* bytes, std::size_t offset) {
  // Built byte by byte, so neither alignment nor the machine's byte order matters: 2C 01 00 00
  // gives 44 + 256 = 300. The shifts are done unsigned because the top byte may set the sign bit.
  return static_cast<int>(static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// How many centres offer each title of a grade (titles are counted once per centre line).
std::vector<int> CentresPerTitle(const FpTables& fp, FpGrade grade) {
  std::vector<int> counts(kMaxTitleLines + 1, 0);
  for (const RecordBlock& block : GradeBlocks(fp, grade)) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.bytes().data());
    // The division drops a partial record at the end of a block.
    const int records = static_cast<int>(std::min<std::size_t>(kCentreRecords, block.size() / kCentreRecordBytes));
    for (int m = 0; m < records; ++m) {
      const std::size_t base = Index(m) * kCentreRecordBytes;
      // The first number of a record says how many title numbers follow, and title k is at base +
      // 4k, so the third is 12 bytes in. The clamp stops a bad count from running past the
      // record's fields.
      const int n = std::clamp(Int32At(bytes, base), 0, kCentreFields - 1);
      for (int k = 1; k <= n; ++k) {
        const int title = Int32At(bytes, base + Index(k) * 4);
        if (title >= 1 && title <= kMaxTitleLines) ++counts[Index(title)];
      }
    }
  }
  return counts;
}

// Handles the higher and middle grades. A grade other than Higher takes the middle list, so basic
// titles have to go through AddBasicTitles, whose lines have another shape.
void AddTitleList(SearchIndex& index, const FpTables& fp, FpGrade grade, const std::string& gradeLabel,
                  const SearchLabels& labels, const FpTables* castilian) {
  const TitleList& list = grade == FpGrade::Higher ? fp.HigherTitles : fp.MiddleTitles;
  const TitleList* castilianList =
      castilian ? (grade == FpGrade::Higher ? &castilian->HigherTitles : &castilian->MiddleTitles) : nullptr;
  const std::vector<int> centres = CentresPerTitle(fp, grade);
  std::string head;
  const int count = std::min(list.Count, kMaxTitleLines);
  // k counts lines, headings and blanks included, because the centre counts, the title facts and
  // the Castilian list are all looked up by line number.
  for (int k = 1; k <= count; ++k) {
    const std::string& line = list.Titles[Index(k)];
    if (!line.empty() && line[0] == '-') {
      // Both "-Sanidad" and "-|Sanidad" give "Sanidad"; the size test covers a line that is only a
      // dash, which gives an empty heading.
      head = Trimmed(std::string_view(line).substr(line.size() > 1 && line[1] == '|' ? 2 : 1));
      continue;
    }
    const std::string name = Trimmed(line);
    if (name.empty()) continue;
    const int family = grade == FpGrade::Higher ? HigherTitleFact(fp, k, 24) : MiddleTitleFact(fp, k, 4);
    std::string familyName = Trimmed(FamilyName(fp, family));
    // A title whose family has no name takes the latest heading above it; before the first heading
    // this is empty too and is left out.
    if (familyName.empty()) familyName = head;
    index.addEntry({{SearchKind::FpTitle, k, static_cast<int>(grade), grade, 0}, name,
                    Describe({gradeLabel, familyName, Counted(centres[Index(k)], labels.centreOne, labels.centreMany)})});
    index.addName(name, false);
    if (castilianList) index.addName(Trimmed(TitleName(*castilianList, k)), true);
  }
}

// The basic family a title's letter belongs to: the first whose code holds the letter among its first three
// characters.
std::string BasicFamilyName(const FpTables& fp, char letter) {
  for (int f = 1; f <= kBasicFamilies; ++f) {
    const std::string& code = fp.BasicFamilies[Index(f)].code;
    // Later characters of the code do not count: with "ABX9" the letter X matches and 9 does not.
    // A shorter code is compared as far as it goes.
    if (code.substr(0, 3).find(letter) != std::string::npos) return Trimmed(fp.BasicFamilies[Index(f)].name);
  }
  return {};
}

void AddBasicTitles(SearchIndex& index, const FpTables& fp, const SearchLabels& labels, const FpTables* castilian) {
  const std::vector<int> centres = CentresPerTitle(fp, FpGrade::Basic);
  const int count = std::min(fp.BasicTitleCount, kMaxTitleLines);
  for (int t = 1; t <= count; ++t) {
    const std::string& line = fp.BasicTitles[Index(t)];
    // The first character is the family letter and the name starts at the third. A dash in second
    // place marks a line that is not a title, and an empty line padded with blanks is caught by
    // the test for a leading blank.
    if (line.size() < 3 || line[1] == '-' || line[0] == ' ') continue;
    const std::string name = Trimmed(Utf8Mid(line, 3, 58));
    if (name.empty()) continue;
    index.addEntry({{SearchKind::FpTitle, t, static_cast<int>(FpGrade::Basic), FpGrade::Basic, 0}, name,
                    Describe({labels.basic, BasicFamilyName(fp, line[0]),
                              Counted(centres[Index(t)], labels.centreOne, labels.centreMany)})});
    index.addName(name, false);
    // The line number pairs the two languages; a shorter Castilian list gives no extra name for
    // the lines it lacks.
    if (castilian && t <= castilian->BasicTitleCount)
      index.addName(Trimmed(Utf8Mid(castilian->BasicTitles[Index(t)], 3, 58)), true);
  }
}

// The catalogue code that opens a certificate's description ("SSCS0208"): letters and digits, both.
std::string CertificateCode(std::string_view description) {
  const std::string text = Trimmed(description);
  // With no separator find_first_of gives npos, and min turns that into the whole text. "SSCS0208:
  // Atención" is cut at the colon to "SSCS0208".
  const std::size_t end = std::min(text.find_first_of(" .:;,-"), text.size());
  const std::string word = text.substr(0, end);
  bool letter = false;
  bool digit = false;
  for (char c : word) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      letter = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else
      return {};
  }
  // "Curso" has no digit, "2020" no letter and "A1" is too short, so an ordinary first word is not
  // taken for a code.
  return letter && digit && word.size() >= 4 ? word : std::string();
}

void AddCertificates(SearchIndex& index, const CertificateTables& c, const SearchLabels& labels,
                     const CertificateTables* castilian) {
  const int count = std::min(c.CertificateCount, static_cast<int>(c.Certificates.entries()) - 1);
  for (int n = 1; n <= count; ++n) {
    const std::string& line = c.Certificates[Index(n)];
    // Like the basic titles, except that the name starts right after the letter, at the second
    // character.
    if (line.size() < 2 || line[1] == '-' || line[0] == ' ') continue;
    const std::string name = Trimmed(Utf8Mid(line, 2, 59));
    if (name.empty()) continue;
    std::string family;
    // Stops at the first family with this letter and a name; a match without a name lets the
    // search go on.
    for (int f = 1; f <= kCertificateFamilies && family.empty(); ++f) {
      const std::string letters = TrimTrailingSpaces(c.Families[Index(f)].letters);
      if (letters.find(line[0]) != std::string::npos) family = Trimmed(c.Families[Index(f)].name);
    }
    // The facts line shares the certificate's number: three characters of hours from position 4,
    // and from position 8 the description, which may open with the code.
    const std::string& facts = c.CertificateHours[Index(n)];
    const std::string code = CertificateCode(Utf8Mid(facts, 8, 83));
    const std::string hours = Trimmed(Utf8Mid(facts, 4, 3));
    index.addEntry({{SearchKind::Certificate, n, 0, FpGrade::Higher, 0}, name,
                    Describe({code.empty() ? labels.certificate : labels.certificate + " " + code, family,
                              hours.empty() ? std::string() : hours + " " + labels.hours})});
    index.addName(name, false);
    // Makes the code itself searchable. It is not marked as shown because the description already
    // carries it.
    if (!code.empty()) index.addName(code, false);
    if (castilian && n <= castilian->CertificateCount)
      index.addName(Trimmed(Utf8Mid(castilian->Certificates[Index(n)], 2, 59)), true);
  }
}

// Professions and activities share one kind; the target's second number, 0 or 1, says which table
// n belongs to.
void AddProfessions(SearchIndex& index, const ProfessionsTables& p, const SearchLabels& labels,
                    const ProfessionsTables* castilian) {
  const int professions = std::min(p.ProfessionCount, static_cast<int>(p.Professions.size()) - 1);
  for (int n = 1; n <= professions; ++n) {
    const std::string name = Trimmed(p.Professions[Index(n)].name);
    if (name.empty()) continue;
    const ProfessionStudies studies = StudiesOfProfession(p, n);
    // A sum over the three lists of studies; with none, Counted gives nothing and the label stands
    // alone.
    const int count = static_cast<int>(studies.degrees.size() + studies.higherTitles.size() + studies.middleTitles.size());
    index.addEntry({{SearchKind::Profession, n, 0, FpGrade::Higher, 0}, name,
                    Describe({labels.profession, Counted(count, labels.studyOne, labels.studyMany)})});
    index.addName(name, false);
    if (castilian && n < static_cast<int>(castilian->Professions.size()))
      index.addName(Trimmed(castilian->Professions[Index(n)].name), true);
  }
  const int activities = std::min(p.ActivityCount, static_cast<int>(p.Activities.size()) - 1);
  for (int n = 1; n <= activities; ++n) {
    const std::string name = Trimmed(p.Activities[Index(n)].name);
    if (name.empty()) continue;
    index.addEntry({{SearchKind::Profession, n, 1, FpGrade::Higher, 0}, name, labels.activity});
    index.addName(name, false);
    if (castilian && n < static_cast<int>(castilian->Activities.size()))
      index.addName(Trimmed(castilian->Activities[Index(n)].name), true);
  }
}

// Towns: the distinct town names of each province's centre lines, with the number of centres in each.
void AddTowns(SearchIndex& index, const UniversityTables& u, const SearchLabels& labels) {
  struct Town {
    int position = 0;
    int file = 0;
    // The first centre met for the town; with file it forms the target, so an entry leads to a
    // real line of a place list.
    int firstLine = 0;
    int centres = 0;
    std::string name;
  };
  // The province position of each (place list file, letter).
  std::array<int, (kPlaceListFiles + 1) * 256> positionOf{};
  for (int position = 2; position <= kProvincePositions; ++position) {
    const std::string code = ProvinceCodes[Index(position)];
    if (code.size() != 2) continue;
    // A code is the digit of its place list file and the province's letter: "1B" goes to 1 * 256 +
    // 66 = 322. The digit may not exceed kPlaceListFiles, or the index would leave the array.
    // Slots left at 0 mean no province, which is possible because positions start at 2.
    positionOf[Index(code[0] - '0') * 256 + static_cast<unsigned char>(code[1])] = position;
  }
  std::vector<Town> towns;
  std::unordered_map<std::string, std::size_t> seen;
  for (int file = 1; file <= kPlaceListFiles; ++file) {
    const LineTable& list = u.PlaceLists[Index(file - 1)];
    const int count = std::min(u.PlaceListCounts[Index(file - 1)], kCentreRecords);
    for (int m = 1; m <= count; ++m) {
      const std::string& line = list[Index(m)];
      if (line.size() < 2) continue;
      const int position = positionOf[Index(file) * 256 + static_cast<unsigned char>(line[0])];
      if (position == 0) continue;
      // The width of the town name depends on the province: 35 characters in some, 17 in the
      // others. Reading the wrong width would cut names or take in the text that follows.
      const bool longName = IsLongNameProvince(ProvinceCodes[Index(position)]);
      std::string name = Trimmed(Utf8Mid(line, 2, longName ? 35 : 17));
      if (name.empty()) continue;
      // The province is part of the key, so towns of the same name in two provinces stay apart.
      // The key is a copy made here, before name is moved into the new Town.
      auto [it, inserted] = seen.try_emplace(std::to_string(position) + "\t" + name, towns.size());
      if (inserted) towns.push_back({position, file, m, 0, std::move(name)});
      ++towns[it->second].centres;
    }
  }
  // Towns are listed in the order of the provinces, then of their first centre.
  std::stable_sort(towns.begin(), towns.end(), [](const Town& a, const Town& b) { return a.position < b.position; });
  for (const Town& t : towns) {
    // Position 2, the first in use, gives kRegionCount + 1, the line just after the regions.
    const int provinceLine = kRegionCount - 1 + t.position;  // "comunida" lists the provinces from line 20
    const std::string province = provinceLine <= u.RegionCount ? Trimmed(Utf8Mid(u.RegionTable[Index(provinceLine)], 3, 53))
                                                               : std::string();
    index.addEntry({{SearchKind::Town, t.firstLine, t.file, FpGrade::Higher, t.position}, t.name,
                    Describe({labels.town, province, Counted(t.centres, labels.centreOne, labels.centreMany)})});
    index.addName(t.name, false);
  }
}

}  // namespace

// The slot numbers are fixed places in the text file, so a label moved there has to be moved here
// as well.
SearchLabels SearchLabelsFromTexts(const TextSlots& texts) {
  SearchLabels l;
  l.degree = texts(929);
  l.doubleDegree = texts(930);
  l.universityOne = texts(931);
  l.universityMany = texts(932);
  l.university = texts(933);
  l.degreeOne = texts(934);
  l.degreeMany = texts(935);
  l.higher = texts(936);
  l.middle = texts(937);
  l.basic = texts(938);
  l.certificate = texts(939);
  l.hours = texts(940);
  l.profession = texts(941);
  l.activity = texts(942);
  l.studyOne = texts(943);
  l.studyMany = texts(944);
  l.town = texts(945);
  l.centreOne = texts(946);
  l.centreMany = texts(947);
  // Slots 515 to 519 become branches 1 to 5. Trimming turns a blank slot into an empty string,
  // which Describe can then leave out.
  for (int b = 1; b <= 5; ++b) l.branches[Index(b)] = TrimTrailingSpaces(texts(514 + b));
  return l;
}

// Estimates only: one name, four words and 24 bytes of folded text per entry. For 8192 entries
// that is 32768 words and 196608 bytes; going beyond them just makes the vectors grow.
void SearchIndex::reserve(std::size_t entries) {
  entries_.reserve(entries);
  keys_.reserve(entries);
  words_.reserve(entries * 4);
  pool_.reserve(entries * 24);
}

// Gives the entry's position from 0, the number Find reports in its hits. Names added from now on
// belong to this entry until the next call.
int SearchIndex::addEntry(SearchEntry entry) {
  entries_.push_back(std::move(entry));
  return size() - 1;
}

// Adds a name to the latest entry and does nothing when there is none. All names of an entry must
// be added before the next addEntry, since Find expects its keys side by side. With shown, the
// name as written is kept too, for display when the hit came through it.
void SearchIndex::addName(std::string_view name, bool shown) {
  if (entries_.empty()) return;
  const std::string folded = FoldForSearch(name, language_);
  if (folded.empty()) return;
  const auto entry = static_cast<std::uint32_t>(entries_.size() - 1);
  // A name that folds like one the entry has already adds nothing.
  for (auto k = keys_.rbegin(); k != keys_.rend() && k->entry == entry; ++k)
    if (std::string_view(pool_).substr(k->begin, k->length) == folded) return;
  Key key;
  key.entry = entry;
  key.begin = static_cast<std::uint32_t>(pool_.size());
  key.length = static_cast<std::uint32_t>(folded.size());
  key.firstWord = static_cast<std::uint32_t>(words_.size());
  std::size_t start = 0;
  while (start < folded.size()) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    // Offsets count from the start of the pool, not of the name. With 100 bytes in the pool,
    // "grado en fisica" gives the words (100, 5), (106, 2) and (109, 6); this holds because the
    // text is appended below before anything else is.
    words_.push_back({key.begin + static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)});
    start = end + 1;
  }
  key.wordCount = static_cast<std::uint32_t>(words_.size()) - key.firstWord;
  if (shown) {
    key.shown = static_cast<std::int32_t>(alsoCalled_.size());
    alsoCalled_.emplace_back(name);
  }
  pool_ += folded;
  keys_.push_back(key);
}

// True when every query word begins some word of this one name, in whatever order: "info inge"
// matches "ingenieria informatica". Words are not gathered across two names of an entry, and one
// name word may serve several query words.
bool SearchIndex::Matches(const Key& key, const std::vector<std::string_view>& words) const {
  const char* pool = pool_.data();
  for (std::string_view w : words) {
    bool found = false;
    for (std::uint32_t k = key.firstWord; k < key.firstWord + key.wordCount && !found; ++k) {
      const Word& word = words_[k];
      // The length test comes first, so memcmp does not read beyond the name's word.
      found = word.length >= w.size() && std::memcmp(pool + word.begin, w.data(), w.size()) == 0;
    }
    if (!found) return false;
  }
  return true;
}

// A query that folds to nothing gives empty results. The words are views into folded, which
// therefore has to stay unchanged until the end.
SearchResults SearchIndex::Find(std::string_view query, std::size_t perGroup) const {
  SearchResults results;
  const std::string folded = FoldForSearch(query, language_);
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < folded.size();) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    const std::string_view w = std::string_view(folded).substr(start, end - start);
    // A repeated word would only repeat the same test.
    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    start = end + 1;
  }
  if (words.empty()) return results;
  // The longest word first: it rules out most names soonest.
  std::stable_sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) { return a.size() > b.size(); });

  struct Found {
    int rank;
    std::uint32_t entry;
    std::int32_t shown;
  };
  std::array<std::vector<Found>, kSearchKinds> found;
  const std::string_view pool(pool_);
  // No step here: the inner loop moves i past all keys of the entry, and it takes at least one
  // since the first key matches itself.
  for (std::size_t i = 0; i < keys_.size();) {
    const std::uint32_t entry = keys_[i].entry;
    // 3 means no name matched; real ranks are 0 to 2.
    int best = 3;
    std::int32_t shown = -1;
    for (; i < keys_.size() && keys_[i].entry == entry; ++i) {
      const Key& key = keys_[i];
      if (!Matches(key, words)) continue;
      const std::string_view text = pool.substr(key.begin, key.length);
      // For "fisica", the name "fisica" ranks 0, "fisica y quimica" 1 and "ingenieria fisica" 2.
      // The whole folded query is compared, in the order typed, not the words sorted by length.
      const int rank = text == folded ? 0 : text.substr(0, folded.size()) == folded ? 1 : 2;
      // Strictly less, so on a tie the name added first wins; that is the current name, and no
      // other name is shown without need.
      if (rank < best) {
        best = rank;
        shown = key.shown;
      }
    }
    if (best < 3) found[static_cast<std::size_t>(entries_[entry].target.kind)].push_back({best, entry, shown});
  }
  for (std::size_t kind = 0; kind < kSearchKinds; ++kind) {
    std::vector<Found>& hits = found[kind];
    if (hits.empty()) continue;
    // Stable, so hits of equal rank keep the order in which the entries were added.
    std::stable_sort(hits.begin(), hits.end(), [](const Found& a, const Found& b) { return a.rank < b.rank; });
    SearchGroup group;
    group.kind = static_cast<SearchKind>(kind);
    // Counts all hits, not just those listed: 30 hits with perGroup 5 give a count of 30 and five
    // hits, and the total also grows by 30.
    group.count = static_cast<int>(hits.size());
    for (std::size_t h = 0; h < hits.size() && h < perGroup; ++h)
      group.hits.push_back({static_cast<int>(hits[h].entry),
                            hits[h].shown >= 0 ? alsoCalled_[static_cast<std::size_t>(hits[h].shown)] : std::string()});
    results.total += group.count;
    results.groups.push_back(std::move(group));
  }
  return results;
}

// The order of the calls decides ties inside a kind: single degrees come before double ones, and
// higher titles before middle and basic. A null Castilian table just adds no names. Universities
// and towns take none.
SearchIndex BuildSearchIndex(const ContentTables& tables, const SearchLabels& labels, int language,
                             const CastilianCatalogue& castilian) {
  SearchIndex index;
  // Must come before the first name, because addName folds with this language and Find folds the
  // query with the same one.
  index.setLanguage(language);
  index.reserve(8192);
  AddDegrees(index, tables.university, labels, castilian.university);
  AddDoubleDegrees(index, tables.university, labels, castilian.university);
  AddUniversities(index, tables.university, labels);
  AddTitleList(index, tables.fp, FpGrade::Higher, labels.higher, labels, castilian.fp);
  AddTitleList(index, tables.fp, FpGrade::Middle, labels.middle, labels, castilian.fp);
  AddBasicTitles(index, tables.fp, labels, castilian.fp);
  AddCertificates(index, tables.certificates, labels, castilian.certificates);
  AddProfessions(index, tables.professions, labels, castilian.professions);
  AddTowns(index, tables.university, labels);
  return index;
}

// Takes labels and folding language from the same state, so descriptions and names agree.
SearchIndex BuildSearchIndex(const ProgramState& state, const CastilianCatalogue& castilian) {
  return BuildSearchIndex(state.content, SearchLabelsFromTexts(state.textSlots), state.settings.languageIndex, castilian);
}

}  // namespace brujula
