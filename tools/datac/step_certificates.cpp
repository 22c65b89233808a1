// Professional certificates: "certifica" (families, groups, certificates) and "certificah"
// (requirements, then one line per entry of "certifica" with codes, hours and description).
#include <set>

#include "content_common.h"
#include "core/tables/family_icons.h"

namespace brujula::datac {
namespace {

constexpr std::size_t kFamilies = 9;
constexpr std::size_t kEntries = 250 - kFamilies;  // the hours table holds lines 0 to 250

void CompileCertificates(Compilation& c) {
  Source families(c, "certificates/families.tsv", {"number", "groups", "name"});
  Source requirements(c, "certificates/requirements.tsv", {"number", "code", "text"});
  Source entries(c, "certificates/certificates.tsv", {"kind", "group", "name", "requirements", "hours", "description"});
  if (!families.ok() || !requirements.ok() || !entries.ok()) return;

  std::vector<std::string> certifica(kLanguageCount), certificah(kLanguageCount);
  std::vector<std::vector<std::string>> named(kLanguageCount), hours(kLanguageCount);
  families.checkNumbering();
  requirements.checkNumbering();
  if (families.rows().size() != kFamilies) families.problem(0, "there must be exactly 9 families");
  if (requirements.rows().size() != kFamilies) requirements.problem(0, "there must be exactly 9 requirements");
  entries.checkCapacity(kEntries, "entries");

  std::string letters;
  for (const auto& row : families.rows()) {
    const std::string groups = families.latin1(row, "groups", 8);
    if (groups.find(' ') != std::string::npos) families.problem(row.line, "groups are letters written together");
    // Group letters are the codes of familias, so that the titles catalogue lists each certificate under
    // its own professional family; a letter of two families would list its groups under both.
    for (const char g : groups) {
      if (g != ' ' && FamilyNumber(g) == 0)
        families.problem(row.line, "group '" + std::string(1, g) + "' is not a code of familias (1-9, A-Q)");
      else if (letters.find(g) != std::string::npos)
        families.problem(row.line, "group '" + std::string(1, g) + "' belongs to another family too");
    }
    letters += groups;
    const Texts name = families.texts(row, "name", 52);
    for (std::size_t l = 0; l < kLanguageCount; ++l) named[l].push_back(FixedLine().put(1, groups).put(9, name[l]).str());
  }
  std::string codes;
  for (const auto& row : requirements.rows()) {
    const std::string code = requirements.latin1(row, "code", 1);
    if (code.size() != 1 || code == " ") requirements.problem(row.line, "code must be one character");
    codes += code;
    const Texts text = requirements.texts(row, "text", 28);
    for (std::size_t l = 0; l < kLanguageCount; ++l) hours[l].push_back(FixedLine().put(1, code).put(2, text[l]).str());
  }
  std::set<char> groupLetters;
  for (const auto& row : entries.rows()) {
    const std::string kind = entries.cell(row, "kind");
    const bool group = kind == "group";
    if (!group && kind != "certificate") entries.problem(row.line, "kind must be group or certificate");
    const std::string letter = entries.latin1(row, "group", 1);
    if (letter.size() != 1 || letters.find(letter) == std::string::npos)
      entries.problem(row.line, "group '" + entries.cell(row, "group") + "': no family has that group letter");
    else if (group && !groupLetters.insert(letter[0]).second)
      // The screen lists every certificate of a letter under each group line of that letter.
      entries.problem(row.line, "group '" + letter + "' has a group line already");
    const Texts name = entries.texts(row, "name", group ? 58 : 59);
    if (!group && !name[0].empty() && name[0][0] == '-') entries.problem(row.line, "a certificate name cannot start with '-'");
    FixedLine detail;
    if (!group) {
      std::string req;
      for (const auto& w : entries.words(row, "requirements", 3)) {
        if (w.size() != 1 || codes.find(w) == std::string::npos)
          entries.problem(row.line, "requirements: there is no requirement with code '" + w + "'");
        req += w.substr(0, 1);
      }
      detail.put(1, req).putRight(4, 3, entries.number(row, "hours", 0, 999));
    }
    const Texts description = entries.texts(row, "description", 83);
    for (std::size_t l = 0; l < kLanguageCount; ++l) {
      named[l].push_back(FixedLine().put(1, letter).put(2, group ? "-" + name[l] : name[l]).str());
      FixedLine h = detail;
      if (!group) h.put(8, description[l]);
      hours[l].push_back(h.str());
    }
  }
  OutputPerLanguage(c, "certifica", [&](std::size_t l) { return JoinLines(named[l]); });
  OutputPerLanguage(c, "certificah", [&](std::size_t l) { return JoinLines(hours[l]); });
}

const StepRegistration kCertificatesStep(23, "certificates", CompileCertificates);

}  // namespace
}  // namespace brujula::datac
