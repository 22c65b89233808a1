#pragma once
// What the university screen shows for a degree, a place or the other studies: plain lines built from
// the university tables, and the two-column rows of the marks grid made from them. A degree, place or
// name number that points nowhere gives an empty name; nothing reads past a table.
#include <array>
#include <string>
#include <vector>

#include "core/startup/text_slots.h"
#include "core/tables/content_tables.h"

namespace brujula {

// One row of the two-column marks grid.
struct GridRow {
  std::string name;
  std::string mark;
  std::string whole = {};  // the whole name when `name` cuts it to the column; empty when nothing is cut
};

// The universities that teach a degree, grouped by region.
struct DegreeUniversities {
  // Line 1 the heading, line 2 "Not.", then "- region" headings and "<" place + mark lines.
  std::vector<std::string> lines;
  std::array<bool, 20> regionHasPlaces{};  // regions 1..19
  std::array<int, 20> regionFirstLine{};   // the line (1-based) after the region's heading, 0 when none
};
DegreeUniversities DegreeUniversitiesLines(const UniversityTables& u, const TextSlots& texts, int degree);
// The grid of the universities view: row 0 the heading, row 1 "Not." in the marks column, then each line
// split before its last 4 characters.
std::vector<GridRow> DegreeUniversitiesGrid(const DegreeUniversities& view);
// The region's part of the universities view: its heading and its universities (what a click on the
// stars map shows); empty when the region has none.
std::vector<GridRow> DegreeUniversitiesOfRegion(const DegreeUniversities& view, int region);

// The requirements of a degree (empty lines are empty texts).
std::vector<std::string> DegreeRequirementsLines(const UniversityTables& u, const TextSlots& texts, int degree);
// The short form that another screen borrows: the same lines up to the one with interface text 730.
std::vector<std::string> DegreeShortRequirementsLines(const UniversityTables& u, const TextSlots& texts,
                                                      int degree);
// Marks above 11 of a degree: the statistics lines of the requirements (none, one or two).
std::vector<std::string> MarkStatisticsLines(const UniversityTables& u, const TextSlots& texts, int degree);

// The degrees taught at a place, regrouped by branch above 15, then its double degrees.
struct PlaceDegrees {
  std::vector<std::string> lines;
  std::vector<int> lineDegree;  // the degree of each line, 0 for headings and other lines
  std::vector<std::string> lineWhole;  // the whole name a line cuts, empty when it cuts none
};
PlaceDegrees PlaceDegreesLines(const UniversityTables& u, const TextSlots& texts, int place);
// Column 0 the line's first 52 characters, column 1 a blank and its last 4 characters; a name cut there
// keeps its whole text beside it.
std::vector<GridRow> PlaceDegreesGrid(const PlaceDegrees& view);

// A text written in lines of a fixed width (the profiles, the master's text) as the paragraphs it is
// made of, for a view that wraps them to its own width: a line continues the one before it when both
// have the same indentation and the one before neither ends a sentence or heading (".", ":", "?", "!")
// nor is itself a heading ("-" first); blank lines and headings stay lines of their own.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines);

// The branch name of branch b (interface text 514 + b); empty outside 1..5.
std::string BranchName(const TextSlots& texts, int branch);
// The name of region r from its third character (60 characters); as is, or with trailing blanks removed.
std::string RegionName(const UniversityTables& u, int region, bool trimmed);

// What choosing item i (0-based) of the other studies list does.
enum class OtherStudyChoice { SportsDocument, Inert, CoursesPage, TrainingPage, CentresPage, Subjects };
OtherStudyChoice OtherStudyChoiceOf(const UniversityTables& u, int item);
// The subjects block of other study k (1-based): the lines before the first two consecutive entries
// blank in columns 1 to 16, at most 50.
std::vector<std::string> OtherStudySubjectLines(const FpTables& fp, int study);

}  // namespace brujula
