#include "core/views/university/degree_views.h"

#include <algorithm>
#include <cstdio>

#include "core/readers/record_readers.h"
#include "core/tables/constants.h"
#include "core/tables/links.h"
#include "core/text/text.h"

namespace brujula {
namespace {

constexpr int kBranches = 5;
// Above this many degrees a university's list is regrouped by branch.
constexpr int kUngroupedDegrees = 15;
// Marks up to this byte are left out of the requirements statistics.
constexpr int kLowestCountedMark = 11;

std::size_t Index(int n) { return static_cast<std::size_t>(n); }

std::string Blanks(int n) { return std::string(Index(std::max(n, 0)), ' '); }

int DegreeTotal(const UniversityTables& u) { return std::min(u.DegreeCount, kMaxDegrees); }

int CellLength(const RecordBlock& block, int degree) {
  return std::min(DegreeCellLength(block, degree), static_cast<int>(kDegreeCellValues));
}

// The last 4 characters of a line (all of it when shorter) and what comes before them.
std::string LastFour(const std::string& line) {
  const std::size_t n = Utf8Length(line);
  return n <= 4 ? line : Utf8Mid(line, n - 3, 4);
}
std::string AllButLastFour(const std::string& line) {
  const std::size_t n = Utf8Length(line);
  return n <= 4 ? std::string() : Utf8Left(line, n - 4);
}

std::string SubjectName(const UniversityTables& u, int s) {
  return s >= 1 && s <= u.SubjectCount ? u.SubjectNames[Index(s)] : std::string();
}

// The name of degree d at place p: its new name at the first position of p that has one.
std::string DegreeNameAtPlace(const UniversityTables& u, int degree, int place) {
  if (degree < 1 || degree > DegreeTotal(u)) return {};
  const int n = CellLength(u.DegreePlaces, degree);
  for (int j = 1; j <= n; ++j) {
    if (DegreeCellByte(u.DegreePlaces, degree, j) != place) continue;
    const int variant = DegreeCellByte(u.DegreePlaceNames, degree, j);
    if (variant != 0) return NewDegreeName(u, variant);
  }
  return DegreeName(u, degree);
}

}  // namespace

std::string BranchName(const TextSlots& texts, int branch) {
  return branch >= 1 && branch <= kBranches ? texts(514 + branch) : std::string();
}

std::string RegionName(const UniversityTables& u, int region, bool trimmed) {
  if (region < 1 || region > std::min(u.RegionCount, kRegionCount)) return {};
  const std::string name = Utf8Mid(u.RegionTable[Index(region)], 3, 60);
  return trimmed ? TrimTrailingSpaces(name) : name;
}

DegreeUniversities DegreeUniversitiesLines(const UniversityTables& u, const TextSlots& texts, int degree) {
  DegreeUniversities view;
  view.lines.push_back("-" + Blanks(17) + texts(593));
  view.lines.emplace_back("Not.");
  const std::vector<DegreeAtPlace> places = DegreePlacesOf(u, degree);
  for (int r = 1; r <= kRegionCount; ++r) {
    const std::size_t heading = view.lines.size();
    view.lines.push_back("- " + RegionName(u, r, false));
    for (const DegreeAtPlace& at : places) {
      const int region = at.place >= 1 && at.place <= u.PlaceCount ? u.places.region[Index(at.place)] : 0;
      if (region == r) view.lines.push_back("<" + PadToWidth(PlaceName(u, at.place), 35) + FormatMark(at.mark));
    }
    if (view.lines.size() == heading + 1) {
      view.lines.pop_back();
    } else {
      view.regionHasPlaces[Index(r)] = true;
      view.regionFirstLine[Index(r)] = static_cast<int>(heading) + 2;
    }
  }
  return view;
}

std::vector<GridRow> DegreeUniversitiesGrid(const DegreeUniversities& view) {
  std::vector<GridRow> rows;
  rows.reserve(view.lines.size());
  for (std::size_t k = 0; k < view.lines.size(); ++k) {
    if (k == 0)
      rows.push_back({view.lines[k], {}});
    else if (k == 1)
      rows.push_back({{}, view.lines[k]});
    else
      rows.push_back({AllButLastFour(view.lines[k]), " " + LastFour(view.lines[k])});
  }
  return rows;
}

std::vector<GridRow> DegreeUniversitiesOfRegion(const DegreeUniversities& view, int region) {
  std::vector<GridRow> rows;
  if (region < 1 || region > kRegionCount || !view.regionHasPlaces[Index(region)]) return rows;
  const std::vector<GridRow> all = DegreeUniversitiesGrid(view);
  const std::size_t first = Index(view.regionFirstLine[Index(region)] - 1);  // 0-based row of the first place
  if (first == 0 || first > all.size()) return rows;
  rows.push_back(all[first - 1]);
  for (std::size_t k = first; k < all.size() && all[k].name.rfind('<', 0) == 0; ++k) rows.push_back(all[k]);
  return rows;
}

std::vector<std::string> MarkStatisticsLines(const UniversityTables& u, const TextSlots& texts, int degree) {
  std::vector<std::string> lines;
  if (degree < 1 || degree > DegreeTotal(u)) return lines;
  const int n = CellLength(u.DegreeMarks, degree);
  int m = 0, sum = 0, above50 = 0;
  bool above60 = false;
  for (int j = 1; j <= n; ++j) {
    const int mark = DegreeCellByte(u.DegreeMarks, degree, j);
    if (mark <= kLowestCountedMark) continue;
    ++m;
    sum += mark;
    if (mark > 50) ++above50;
    if (mark > 60) above60 = true;
  }
  if (m == 0) return lines;
  const double average = static_cast<double>(sum) / m;
  if (average < 60) {
    lines.push_back(texts(720));
    if (above60 && static_cast<double>(above50) / m > 0.2) lines.push_back(texts(722));
  } else {
    // One decimal, written with a comma like every mark on the screen.
    char number[32];
    std::snprintf(number, sizeof number, "%3.1f", average / 10);
    std::string shown = number;
    std::replace(shown.begin(), shown.end(), '.', ',');
    lines.push_back(texts(721) + " " + shown);
  }
  return lines;
}

std::vector<std::string> DegreeShortRequirementsLines(const UniversityTables& u, const TextSlots& texts,
                                                      int degree) {
  std::vector<std::string> lines;
  if (degree < 1 || degree > DegreeTotal(u)) return lines;
  lines = {"-" + Blanks(5) + texts(277), "", texts(674)};
  for (std::string& line : MarkStatisticsLines(u, texts, degree)) lines.push_back(std::move(line));
  const int branch = u.DegreeBranch[Index(degree)];
  lines.insert(lines.end(), {"", texts(723), texts(724), BranchName(texts, branch), ""});
  lines.push_back("-" + Blanks(2) + texts(725));
  lines.push_back(texts(726));

  const DegreeFact& facts = u.DegreeFacts[Index(degree)];
  std::vector<int> listed;
  for (int s : facts.Subjects) {
    if (s == kSubjectListEnd) {
      lines.push_back(Blanks(4) + texts(55));
      break;
    }
    if (s > 0) {
      lines.push_back("<" + Blanks(2) + SubjectName(u, s));
      listed.push_back(s);
    }
  }
  lines.emplace_back();

  const auto subject = [&](int s) {
    if (std::find(listed.begin(), listed.end(), s) == listed.end())
      lines.push_back("<" + Blanks(2) + SubjectName(u, s));
  };
  const auto text = [&](int n) { lines.push_back("<" + Blanks(2) + texts(n)); };
  if (branch >= 1 && branch <= kBranches) lines.push_back(texts(727));
  switch (branch) {
    case 1: text(728); break;
    case 2: for (int s : {3, 21, 4, 10, 23}) subject(s); break;
    case 3:
      for (int s : {9, 16, 13, 15, 18}) subject(s);
      text(729);
      text(728);
      break;
    case 4: for (int s : {4, 21, 7, 3, 10, 23, 8, 9}) subject(s); break;
    case 5: for (int s : {19, 11, 4}) subject(s); break;
    default: break;
  }
  lines.emplace_back();
  lines.push_back(texts(730));
  return lines;
}

std::vector<std::string> DegreeRequirementsLines(const UniversityTables& u, const TextSlots& texts, int degree) {
  std::vector<std::string> lines = DegreeShortRequirementsLines(u, texts, degree);
  if (lines.empty()) return lines;
  lines.insert(lines.end(), {texts(731), texts(732), "", "- " + texts(717)});
  for (int n = 711; n <= 715; ++n) lines.push_back(texts(n));
  return lines;
}

PlaceDegrees PlaceDegreesLines(const UniversityTables& u, const TextSlots& texts, int place) {
  struct Taught {
    std::string line;
    int degree;
    std::string name;
  };
  // The whole name when the line shows fewer of its characters than it has.
  const auto wholeIfCut = [](const std::string& name, std::size_t shown) {
    std::string whole = TrimTrailingSpaces(name);
    return Utf8Length(whole) > shown ? whole : std::string();
  };
  std::vector<Taught> taught;
  if (place >= 1) {
    const auto* places = reinterpret_cast<const unsigned char*>(u.DegreePlaces.bytes().data());
    for (int d = 1; d <= DegreeTotal(u); ++d) {
      const int n = CellLength(u.DegreePlaces, d);
      const unsigned char* cell = places + Index(d - 1) * kDegreeCellBytes;
      for (int j = 1; j <= n; ++j) {
        if (cell[j] != place) continue;
        const int variant = DegreeCellByte(u.DegreePlaceNames, d, j);
        const std::string name = variant != 0 ? NewDegreeName(u, variant) : DegreeName(u, d);
        taught.push_back({"<" + PadToWidth(name, 52) + FormatMark(DegreeCellByte(u.DegreeMarks, d, j)), d, name});
      }
    }
  }

  PlaceDegrees view;
  const auto add = [&view](std::string line, int degree, std::string whole = {}) {
    view.lines.push_back(std::move(line));
    view.lineDegree.push_back(degree);
    view.lineWhole.push_back(std::move(whole));
  };
  if (static_cast<int>(taught.size()) > kUngroupedDegrees) {
    for (int b = 1; b <= kBranches; ++b) {
      const std::size_t heading = view.lines.size();
      add("-" + Blanks(3) + BranchName(texts, b) + Blanks(5), 0);
      for (const Taught& t : taught)
        if (u.DegreeBranch[Index(t.degree)] == b) add(t.line, t.degree, wholeIfCut(t.name, 51));
      if (view.lines.size() == heading + 1) {
        view.lines.pop_back();
        view.lineDegree.pop_back();
        view.lineWhole.pop_back();
      }
    }
  } else {
    for (const Taught& t : taught) add(t.line, t.degree, wholeIfCut(t.name, 51));
  }

  const PlaceDoubles doubles = DoubleDegreesOfPlace(u, place);
  if (!doubles.items.empty()) {
    add("", 0);
    add("-" + Blanks(16) + texts(242) + Blanks(5), 0);
    for (const DoubleItem& item : doubles.items) {
      const std::string first = DegreeNameAtPlace(u, item.degree1, place);
      const std::string second = DegreeNameAtPlace(u, item.degree2, place);
      add(PadToWidth(first, 52) + item.note, 0, wholeIfCut(first, 52));
      add(" + " + PadToWidth(second, 48) + Blanks(4), 0, wholeIfCut(second, 48));
      add(Blanks(17) + "-----" + Blanks(5), 0);
    }
  }
  return view;
}

std::vector<GridRow> PlaceDegreesGrid(const PlaceDegrees& view) {
  std::vector<GridRow> rows;
  rows.reserve(view.lines.size());
  for (std::size_t i = 0; i < view.lines.size(); ++i)
    rows.push_back({Utf8Left(view.lines[i], 52), " " + LastFour(view.lines[i]),
                    i < view.lineWhole.size() ? view.lineWhole[i] : std::string()});
  return rows;
}

std::vector<std::string> Paragraphs(const std::vector<std::string>& lines) {
  const auto indent = [](const std::string& line) { return line.find_first_not_of(' '); };
  const auto heading = [&](const std::string& line) {
    const std::size_t i = indent(line);
    return i != std::string::npos && line[i] == '-';
  };
  std::vector<std::string> paragraphs;
  std::size_t lastIndent = 0;
  bool open = false;  // whether the last paragraph takes the next line
  for (const std::string& raw : lines) {
    const std::string line = TrimTrailingSpaces(raw);
    const std::size_t at = indent(line);
    if (at == std::string::npos) {
      paragraphs.emplace_back();
      open = false;
      continue;
    }
    if (open && at == lastIndent && !heading(line)) {
      paragraphs.back() += " " + line.substr(at);
    } else {
      paragraphs.push_back(line);
      lastIndent = at;
    }
    const char end = paragraphs.back().back();
    open = !heading(paragraphs.back()) && end != '.' && end != ':' && end != '?' && end != '!';
  }
  return paragraphs;
}

OtherStudyChoice OtherStudyChoiceOf(const UniversityTables& u, int item) {
  if (item == 2) return OtherStudyChoice::SportsDocument;
  const std::string line = item >= 0 && item < u.OtherStudyCount ? u.OtherStudies[Index(item + 1)] : std::string();
  const std::string start = line.substr(0, 3);
  if (start == "   ") return OtherStudyChoice::Inert;
  if (start == "- 1") return OtherStudyChoice::CoursesPage;
  if (start == "- 2") return OtherStudyChoice::TrainingPage;
  if (start == "- 3") return OtherStudyChoice::CentresPage;
  return OtherStudyChoice::Subjects;
}

std::vector<std::string> OtherStudySubjectLines(const FpTables& fp, int study) {
  std::vector<std::string> lines;
  const BlockTable& blocks = fp.OtherStudySubjects;
  if (study < 1 || Index(study) > blocks.groups()) return lines;
  const auto blank = [&](std::size_t i) { return IsBlank(Columns(blocks.at(Index(study), i), 1, 16)); };
  constexpr std::size_t kMostLines = 50;
  for (std::size_t i = 1; i <= std::min(kMostLines, blocks.cellsPerGroup()); ++i) {
    if (blank(i) && blank(i + 1)) break;
    lines.push_back(blocks.at(Index(study), i));
  }
  return lines;
}

}  // namespace brujula
