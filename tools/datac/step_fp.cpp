// Vocational training files: title lists and their facts ("fp", "datfps", "fp2", "datfpm", "fpba"),
// title blocks ("asignafp", "asignagm", "asignaba"), families and family groups ("familias"),
// requirements ("reqfp"), titles by itinerary ("fps"), centres ("lu1"-"lu4", "datluggs", "datluggm",
// "datlugbas") and the Catalonia and Madrid map areas ("comarcas", "comarcasm").
#include <algorithm>
#include <map>
#include <set>

#include "content_common.h"
#include "core/tables/family_icons.h"

namespace brujula::datac {
namespace {

constexpr int kMaxTitleLines = 170;
constexpr int kFactRecords = 200;
constexpr int kFamilies = 26;
constexpr int kGroups = 8;
constexpr int kBasicFamilies = 9;
constexpr int kMaxBasicHeadings = 26;
constexpr std::size_t kCentreLines = 1100;
constexpr std::size_t kTitlesPerCentre = 25;
constexpr int kComarcas = 41;
constexpr int kZones = 28;

// A title list as the other FP sources refer to it.
struct TitleList {
  bool read = false;
  std::map<std::string, int> titleLine;   // code of a title -> its line (or basic title number)
  std::map<std::string, int> headNumber;  // code of a family head -> 1, 2, ...
  std::map<std::string, int> anyLine;     // every code -> its line
  std::set<std::string> names;            // the Castilian names of the titles
  int lines = 0;
};

struct Fp {
  TitleList higher, middle, basic;
  int requirements = -1;
  std::set<std::string> comarcaCodes, zoneCodes;
  bool areasRead = false;
};

std::vector<std::string> Column(const std::vector<Texts>& texts, std::size_t lang) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(t[lang]);
  return out;
}

void CompileRequirements(Compilation& c, Fp& fp) {
  Source s(c, "fp/requirements.tsv", {"number", "text"});
  if (!s.ok()) return;
  s.checkNumbering();
  s.checkCapacity(1100, "requirements");
  std::vector<Texts> lines;
  for (const auto& row : s.rows()) lines.push_back(s.texts(row, "text", 55));
  fp.requirements = static_cast<int>(lines.size());
  OutputPerLanguage(c, "reqfp", [&](std::size_t lang) { return JoinLines(Column(lines, lang)); });
}

// "fp" and "datfps" (higher) or "fp2" and "datfpm" (middle).
// The last step of the intermediate questionnaire lists the titles that name a marked statement: a
// statement no title names would end on an empty list.
void CheckEveryStatementLeadsToATitle(Compilation& c, const std::set<int>& recommended) {
  const ContentFacts& facts = FactsOf(c);
  for (std::size_t n = 1; n <= facts.gmQuestionLines.size(); ++n)
    if (!recommended.contains(static_cast<int>(n)))
      c.problem("guidance/gm_questions.tsv", facts.gmQuestionLines[n - 1],
                "statement " + std::to_string(n) + " leads to no title: no title of fp/middle_titles.tsv names it in questions");
}

void CompileTitleList(Compilation& c, Fp& fp, bool higher) {
  const ContentFacts& facts = FactsOf(c);
  const std::string file = higher ? "fp/higher_titles.tsv" : "fp/middle_titles.tsv";
  std::vector<std::string> columns = {"kind", "code", "name", "professions", "family"};
  if (higher) columns.insert(columns.end(), {"itineraries", "requirements"});
  else columns.push_back("questions");
  Source s(c, file, columns);
  if (!s.ok()) return;
  TitleList& list = higher ? fp.higher : fp.middle;
  s.checkCapacity(kMaxTitleLines, "lines");
  std::vector<Texts> lines;
  std::string records;
  const int fields = higher ? 25 : 7;
  std::set<int> recommended;  // the statements of the intermediate questionnaire the titles name
  for (const auto& row : s.rows()) {
    const int line = static_cast<int>(lines.size()) + 1;
    const std::string kind = s.cell(row, "kind"), code = s.cell(row, "code");
    if (code.empty()) s.problem(row.line, "code is missing");
    else if (!list.anyLine.emplace(code, line).second) s.problem(row.line, "code '" + code + "' is given twice");
    std::vector<int> record(static_cast<std::size_t>(fields), 0);
    if (kind == "family") {
      list.headNumber[code] = static_cast<int>(list.headNumber.size()) + 1;
      Texts name = s.texts(row, "name", 59);
      for (auto& n : name) n = "-" + n;
      lines.push_back(name);
    } else {
      if (kind != "title") s.problem(row.line, "kind must be family or title (found '" + kind + "')");
      list.titleLine[code] = line;
      Texts name = s.texts(row, "name", 60);
      list.names.insert(s.cell(row, "name"));
      if (!name[0].empty() && name[0][0] == '-') s.problem(row.line, "a title name cannot start with '-'");
      lines.push_back(name);
      auto put = [&](const char* column, std::size_t first, std::size_t count, int max, int refCount, const char* what) {
        const auto values = s.numbers(row, column, count, 1, max);
        for (std::size_t k = 0; k < values.size(); ++k) {
          s.refer(row, column, values[k], refCount, what);
          record[first + k] = values[k];
        }
      };
      if (higher) {
        put("itineraries", 0, 4, 13, -1, "interest area");
        put("requirements", 4, 13, 1100, fp.requirements, "requirement");
        put("professions", 17, 6, 250, facts.professions, "profession");
        record[23] = s.number(row, "family", 1, kFamilies);
      } else {
        put("professions", 0, 3, 250, facts.professions, "profession");
        record[3] = s.number(row, "family", 1, kFamilies);
        put("questions", 4, 3, 1100, facts.gmQuestions, "question");
        recommended.insert(record.begin() + 4, record.end());
      }
    }
    for (int v : record) PutInt32(records, v);
  }
  list.lines = static_cast<int>(lines.size());
  list.read = true;
  if (!higher) CheckEveryStatementLeadsToATitle(c, recommended);
  records.resize(static_cast<std::size_t>(kFactRecords * fields * 4), '\0');
  OutputPerLanguage(c, higher ? "fp" : "fp2", [&](std::size_t lang) { return JoinLines(Column(lines, lang)); });
  c.output(higher ? "datfps" : "datfpm", records);
}

void CompileBasicTitles(Compilation& c, Fp& fp) {
  Source families(c, "fp/basic_families.tsv", {"number", "code", "name"});
  Source titles(c, "fp/basic_titles.tsv", {"kind", "code", "letter", "name"});
  if (!families.ok() || !titles.ok()) return;
  families.checkNumbering();
  if (families.rows().size() != kBasicFamilies) families.problem(0, "there must be exactly 9 families");
  titles.checkCapacity(kMaxTitleLines - kBasicFamilies, "titles");
  std::vector<std::pair<std::string, Texts>> lines;
  std::string letters;
  for (const auto& row : families.rows()) {
    const std::string code = families.latin1(row, "code", 4);
    if (code.empty()) families.problem(row.line, "code is missing");
    // The screens and the titles catalogue find a family's titles by the codes of familias.
    if (!code.empty() && code[0] != '0')
      for (const char f : code.substr(0, 3))
        if (FamilyNumber(f) == 0)
          families.problem(row.line, "code '" + code + "': '" + std::string(1, f) + "' is not a code of familias (1-9, A-Q)");
    letters += code.substr(0, 3);
    lines.emplace_back(code, families.texts(row, "name", 56));
  }
  int headings = 0;
  TitleList& list = fp.basic;
  for (const auto& row : titles.rows()) {
    const int number = static_cast<int>(lines.size()) - kBasicFamilies + 1;
    const std::string kind = titles.cell(row, "kind"), code = titles.cell(row, "code");
    const bool heading = kind == "heading";
    if (!heading && kind != "title") titles.problem(row.line, "kind must be title or heading (found '" + kind + "')");
    if (heading && ++headings > kMaxBasicHeadings) titles.problem(row.line, "more than 26 headings");
    if (code.empty()) titles.problem(row.line, "code is missing");
    else if (!list.anyLine.emplace(code, number).second) titles.problem(row.line, "code '" + code + "' is given twice");
    else if (!heading) list.titleLine[code] = number;
    const std::string letter = titles.latin1(row, "letter", 1);
    if (letter.size() != 1 || FamilyNumber(letter[0]) == 0)
      titles.problem(row.line, "letter '" + letter + "' is not the code of a professional family of familias (1-9, A-Q)");
    else if (letters.find(letter) == std::string::npos)
      titles.problem(row.line, "letter '" + letter + "': no family code holds that letter");
    lines.emplace_back(letter + (heading ? "-" : " "), titles.texts(row, "name", 58));
  }
  list.lines = static_cast<int>(lines.size());
  list.read = true;
  OutputPerLanguage(c, "fpba", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      out.push_back(FixedLine().put(1, lines[i].first).put(i < kBasicFamilies ? 5 : 3, lines[i].second[lang]).str());
    return JoinLines(out);
  });
}

// Title blocks: 26 lines per block, a separator and 25 entries (jobs 1-5 and modules 6-25, or 25 modules).
void CompileBlocks(Compilation& c, const std::string& source, const std::string& output, const TitleList& list,
                   bool withJobs, int blocks, int firstBlock) {
  Source s(c, source, withJobs ? std::vector<std::string>{"title", "kind", "text"} : std::vector<std::string>{"title", "text"});
  if (!s.ok() || !list.read) return;
  std::vector<std::array<std::vector<Texts>, 2>> entries(static_cast<std::size_t>(blocks));
  for (const auto& row : s.rows()) {
    const std::string code = s.cell(row, "title");
    auto it = list.anyLine.find(code);
    if (it == list.anyLine.end() || !list.titleLine.count(code)) {
      s.problem(row.line, "title '" + code + "': there is no title with that code");
      continue;
    }
    int part = 1;
    if (withJobs) {
      const std::string kind = s.cell(row, "kind");
      if (kind != "job" && kind != "module") s.problem(row.line, "kind must be job or module (found '" + kind + "')");
      part = kind == "job" ? 0 : 1;
    }
    // A title list with problems of its own (too few basic families) can number a title outside the blocks.
    const int block = it->second - firstBlock;
    if (block < 0 || block >= blocks) {
      s.problem(row.line, "title '" + code + "' has no block of its own");
      continue;
    }
    auto& entry = entries[static_cast<std::size_t>(block)][static_cast<std::size_t>(part)];
    const std::size_t room = !withJobs ? 25 : part == 0 ? 5 : 20;
    if (entry.size() == room) s.problem(row.line, "title '" + code + "' has more than " + std::to_string(room) + (part == 0 ? " jobs" : " modules"));
    else entry.push_back(s.texts(row, "text", 60));
  }
  OutputPerLanguage(c, output, [&](std::size_t lang) {
    std::vector<std::string> out;
    for (int b = 0; b < blocks; ++b) {
      out.push_back("-- " + std::to_string(b + 1));
      const auto& e = entries[static_cast<std::size_t>(b)];
      std::vector<std::string> block;
      if (withJobs) {
        for (std::size_t k = 0; k < 5; ++k) block.push_back(k < e[0].size() ? e[0][k][lang] : "");
        for (std::size_t k = 0; k < 20; ++k) block.push_back(k < e[1].size() ? e[1][k][lang] : "");
      } else {
        for (std::size_t k = 0; k < 25; ++k) block.push_back(k < e[1].size() ? e[1][k][lang] : "");
      }
      out.insert(out.end(), block.begin(), block.end());
    }
    return JoinLines(out);
  });
}

void CompileFamilies(Compilation& c, const Fp& fp) {
  Source families(c, "fp/families.tsv", {"number", "name"});
  Source groups(c, "fp/family_groups.tsv", {"grade", "number", "families", "name"});
  if (!families.ok() || !groups.ok()) return;
  families.checkNumbering();
  if (families.rows().size() != kFamilies) families.problem(0, "there must be exactly 26 families");
  std::vector<std::pair<std::string, Texts>> lines(48);
  const std::string codes = "123456789ABCDEFGHIJKLMNOPQ";
  for (std::size_t k = 0; k < families.rows().size() && k < kFamilies; ++k)
    lines[k] = {codes.substr(k, 1), families.texts(families.rows()[k], "name", 59)};
  std::set<std::pair<bool, int>> seen;
  for (const auto& row : groups.rows()) {
    const std::string grade = groups.cell(row, "grade");
    const bool higher = grade == "higher";
    if (!higher && grade != "middle") {
      groups.problem(row.line, "grade must be middle or higher (found '" + grade + "')");
      continue;
    }
    const int n = groups.number(row, "number", 1, kGroups);
    if (!seen.insert({higher, n}).second) groups.problem(row.line, grade + " group " + std::to_string(n) + " is given twice");
    const TitleList& list = higher ? fp.higher : fp.middle;
    const auto heads = groups.words(row, "families", 3);
    const std::size_t exact = higher ? 3 : 2;
    if (n == 6 && heads.size() != exact)
      groups.problem(row.line, grade + " group 6 lists exactly " + std::to_string(exact) + " families");
    FixedLine head;
    for (std::size_t k = 0; k < 3; ++k) {
      int number = 0;
      if (k < heads.size()) {
        auto it = list.headNumber.find(heads[k]);
        if (it == list.headNumber.end()) {
          if (list.read) groups.problem(row.line, "families: '" + heads[k] + "' is no family of the " + grade + " titles");
        } else if (it->second > 99) {
          groups.problem(row.line, "families: '" + heads[k] + "' is family head " + std::to_string(it->second) + ", past 99");
        } else {
          number = it->second;
        }
      }
      head.put(1 + 2 * k, std::string(1, static_cast<char>('0' + number / 10)) + static_cast<char>('0' + number % 10));
    }
    lines[static_cast<std::size_t>((higher ? 40 : 30) + n - 1)] = {head.str(), groups.texts(row, "name", 54)};
  }
  for (int g = 1; g <= kGroups; ++g)
    for (bool higher : {false, true})
      if (!seen.count({higher, g})) groups.problem(0, std::string(higher ? "higher" : "middle") + " group " + std::to_string(g) + " is missing");
  OutputPerLanguage(c, "familias", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      out.push_back(FixedLine().put(1, lines[i].first).put(i < kFamilies ? 2 : 7, lines[i].second[lang]).str());
    return JoinLines(out);
  });
}

void CompileItineraryTitles(Compilation& c) {
  Source s(c, "fp/itinerary_titles.tsv", {"itineraries", "name"});
  if (!s.ok()) return;
  s.checkCapacity(1100, "titles");
  std::vector<std::pair<std::string, Texts>> lines;
  for (const auto& row : s.rows()) {
    FixedLine marks;
    for (char ch : s.cell(row, "itineraries")) {
      if (ch >= '1' && ch <= '7') marks.put(static_cast<std::size_t>(ch - '0'), std::string(1, ch));
      else if (ch != ' ' && ch != ',') s.problem(row.line, "itineraries are digits 1 to 7");
    }
    lines.emplace_back(marks.str(), s.texts(row, "name", 43));
  }
  OutputPerLanguage(c, "fps", [&](std::size_t lang) {
    std::vector<std::string> out;
    for (const auto& [m, name] : lines) out.push_back(FixedLine().put(1, m).put(8, name[lang]).str());
    return JoinLines(out);
  });
}

void CompileAreas(Compilation& c, Fp& fp) {
  Source comarcas(c, "fp/comarcas.tsv", {"number", "code", "name"});
  Source zones(c, "fp/zones.tsv", {"zone", "code", "name"});
  if (!comarcas.ok() || !zones.ok()) return;
  std::map<int, std::pair<std::string, std::string>> byNumber;
  for (const auto& row : comarcas.rows()) {
    const int n = comarcas.number(row, "number", 1, 1100);
    const std::string code = comarcas.latin1(row, "code", 2);
    if (code.size() != 2) comarcas.problem(row.line, "code must be two characters");
    if (!byNumber.emplace(n, std::make_pair(code, comarcas.latin1(row, "name", n <= kComarcas ? 20 : 30))).second)
      comarcas.problem(row.line, "number " + std::to_string(n) + " is given twice");
    fp.comarcaCodes.insert(code);
  }
  std::vector<std::string> lines;
  int expected = 1;
  for (const auto& [n, entry] : byNumber) {
    if (n != expected) {
      comarcas.problem(0, "number " + std::to_string(expected) + " is missing (comarcas 1 to 41 come first, then districts 42, 43 ...)");
      break;
    }
    ++expected;
    FixedLine line;
    line.put(1, entry.first);
    if (n <= kComarcas) line.putRight(3, 2, n).put(5, entry.second);
    else line.put(3, entry.second);
    lines.push_back(line.str());
  }
  if (expected <= kComarcas) comarcas.problem(0, "the 41 comarcas must all be there");
  c.output("comarcas", JoinLines(lines));

  std::vector<std::string> zoneLines;
  std::map<int, int> perZone;
  for (const auto& row : zones.rows()) {
    const int z = zones.number(row, "zone", 1, kZones);
    const std::string code = zones.latin1(row, "code", 2);
    if (code.size() != 2) zones.problem(row.line, "code must be two characters");
    if (++perZone[z] > 3) zones.problem(row.line, "zone " + std::to_string(z) + " has more than 3 lines");
    if (perZone[z] == 1) fp.zoneCodes.insert(code);
    zoneLines.push_back(FixedLine().put(1, code).putRight(3, 2, z).put(5, zones.latin1(row, "name", 25)).str());
  }
  c.output("comarcasm", JoinLines(zoneLines));
  fp.areasRead = true;
}

void CompileCentres(Compilation& c, const Fp& fp) {
  Source s(c, "fp/centres.tsv", {"province", "town", "centre", "area", "telephone", "higher", "middle", "basic"});
  if (!s.ok()) return;
  std::array<std::vector<std::string>, 4> lists;
  std::array<std::string, 3> places;  // datluggs, datluggm, datlugbas
  for (auto& p : places) p.assign(4 * kCentreLines * 26 * 4, '\0');
  // Where the Catalan (lu4) and Madrid (lu2) lines start and end, for the area codes.
  bool catalonia = false, madrid = false, madridEnded = false;
  const std::array<std::pair<const char*, const TitleList*>, 3> grades = {
      {{"higher", &fp.higher}, {"middle", &fp.middle}, {"basic", &fp.basic}}};
  for (const auto& row : s.rows()) {
    const std::string province = s.cell(row, "province");
    if (ProvincePosition(province) == 0) {
      s.problem(row.line, "province '" + province + "' is not a province code");
      continue;
    }
    const std::size_t list = static_cast<std::size_t>(province[0] - '1');
    const char letter = province[1];
    if (list == 3 && (letter == '5' || letter == 'A')) catalonia = true;
    if (list == 1 && (letter == '8' || letter == 'H') && !madridEnded) madrid = true;
    if (list == 1 && letter == 'D' && !madrid) s.problem(row.line, "a 2D centre must come after the Madrid centres of lu2");
    if (list == 1 && letter == 'D' && madrid) madridEnded = true;
    if (lists[list].size() == kCentreLines) {
      s.problem(row.line, "more centres in lu" + std::to_string(list + 1) + " than the 1100 it holds");
      continue;
    }
    // The town list shows 17 characters (35 in the big provinces, where it takes in the centre's start).
    const std::size_t townWidth = 17;
    const std::string town = s.latin1(row, "town", townWidth);
    const std::string centre = s.latin1(row, "centre", 43 - townWidth);
    const std::string area = s.latin1(row, "area", 1);
    if (!area.empty()) {
      const bool inCatalonia = list == 3 && catalonia, inMadrid = list == 1 && madrid && !madridEnded;
      if (!inCatalonia && !inMadrid) {
        s.problem(row.line, "area is only for Catalan centres of lu4 and Madrid centres of lu2");
      } else if (fp.areasRead) {
        // The program finds the centres of an area by the line's letter and area, after it has read the
        // lu4 lines of letter A as 5 lines and the lu2 lines of letter H as 8 lines.
        char codeLetter = letter;
        if (inCatalonia && letter == 'A') codeLetter = '5';
        if (inMadrid && letter == 'H') codeLetter = '8';
        const std::string code = std::string(1, codeLetter) + area;
        if (!(inCatalonia ? fp.comarcaCodes : fp.zoneCodes).count(code))
          s.problem(row.line, "area '" + area + "': there is no " + (inCatalonia ? "comarca or district" : "zone") +
                                  " with code " + code);
      }
    }
    const std::string phone = s.latin1(row, "telephone", 9);
    lists[list].push_back(FixedLine().put(1, std::string(1, letter)).put(2, town).put(2 + townWidth, centre).put(45, area).put(46, phone).str());
    const std::size_t record = (list * kCentreLines + lists[list].size() - 1) * 26 * 4;
    for (std::size_t g = 0; g < grades.size(); ++g) {
      const auto codes = s.words(row, grades[g].first, kTitlesPerCentre);
      std::string& bytes = places[g];
      std::string count;
      PutInt32(count, static_cast<int>(codes.size()));
      bytes.replace(record, 4, count);
      for (std::size_t k = 0; k < codes.size(); ++k) {
        auto it = grades[g].second->titleLine.find(codes[k]);
        int title = 0;
        if (it != grades[g].second->titleLine.end()) title = it->second;
        else if (grades[g].second->read)
          s.problem(row.line, std::string(grades[g].first) + ": there is no " + grades[g].first + " title with code '" + codes[k] + "'");
        std::string v;
        PutInt32(v, title);
        bytes.replace(record + 4 * (k + 1), 4, v);
      }
    }
  }
  if (!catalonia) s.problem(0, "lu4 needs Catalan centres (province 45 or 4A)");
  if (!madrid || !madridEnded) s.problem(0, "lu2 needs Madrid centres (province 28 ... 2C or 2H) followed later by a 2D centre");
  for (std::size_t n = 0; n < 4; ++n) c.output("lu" + std::to_string(n + 1), JoinLines(lists[n]));
  c.output("datluggs", places[0]);
  c.output("datluggm", places[1]);
  c.output("datlugbas", places[2]);
}

// The LOGSE titles: one still offered (nothing had replaced it) must be among the titles, one an LOE title
// had replaced must not be, and its successor must.
void CompileLogseTitles(Compilation& c, const Fp& fp) {
  Source s(c, "fp/logse_titles.tsv", {"grade", "name", "decree", "replaced by"});
  if (!s.ok() || !fp.higher.read || !fp.middle.read) return;
  for (const auto& row : s.rows()) {
    const std::string grade = s.cell(row, "grade"), name = s.cell(row, "name"), successor = s.cell(row, "replaced by");
    if (grade != "higher" && grade != "middle") {
      s.problem(row.line, "grade must be higher or middle (found '" + grade + "')");
      continue;
    }
    const std::set<std::string>& names = (grade == "higher" ? fp.higher : fp.middle).names;
    const std::string file = grade == "higher" ? "fp/higher_titles.tsv" : "fp/middle_titles.tsv";
    if (s.cell(row, "decree").empty()) s.problem(row.line, "decree is missing");
    if (successor.empty() || successor == "-") {
      if (!names.contains(name)) s.problem(row.line, "'" + name + "' is still offered but is not a title of " + file);
    } else if (!names.contains(successor)) {
      s.problem(row.line, "'" + successor + "', which replaced '" + name + "', is not a title of " + file);
    } else if (successor != name && names.contains(name)) {
      s.problem(row.line, "'" + name + "' had been replaced by '" + successor + "' and cannot be a title of " + file);
    }
  }
}

void CompileFp(Compilation& c) {
  Fp fp;
  CompileRequirements(c, fp);
  CompileTitleList(c, fp, true);
  CompileTitleList(c, fp, false);
  CompileBasicTitles(c, fp);
  CompileLogseTitles(c, fp);
  CompileBlocks(c, "fp/higher_blocks.tsv", "asignafp", fp.higher, false, fp.higher.lines, 1);
  CompileBlocks(c, "fp/middle_blocks.tsv", "asignagm", fp.middle, true, fp.middle.lines, 1);
  CompileBlocks(c, "fp/basic_blocks.tsv", "asignaba", fp.basic, true, fp.basic.lines, 1);
  CompileFamilies(c, fp);
  CompileItineraryTitles(c);
  CompileAreas(c, fp);
  CompileCentres(c, fp);
}

const StepRegistration kFpStep(25, "fp", CompileFp);

}  // namespace
}  // namespace brujula::datac
