#pragma once
// The Castilian names of the catalogues that change with the language (degrees, FP titles of the three
// grades, certificates, professions and activities), read from the Castilian folder when another language
// is chosen, so that a name typed in Castilian is found too. Only the names are read; a file that is
// missing or short gives fewer names, never a message.
#include <memory>

#include "core/search/search_index.h"
#include "core/tables/content_tables.h"

namespace brujula {

struct ProgramState;

struct CastilianNames {
  UniversityTables university;
  FpTables fp;
  CertificateTables certificates;
  ProfessionsTables professions;
  CastilianCatalogue catalogue() const { return {&university, &fp, &certificates, &professions}; }
};

// Null when the chosen language is Castilian itself (its names are the catalogue's own).
std::unique_ptr<CastilianNames> ReadCastilianNames(const ProgramState& state);

}  // namespace brujula
