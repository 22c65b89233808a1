#pragma once
// The program's whole state: created once at start-up and handed to every screen. Tests build their own.
#include <array>
#include <memory>
#include <string>

#include "core/base/data_context.h"
#include "core/base/line_table.h"
#include "core/startup/navigation_state.h"
#include "core/startup/settings.h"
#include "core/startup/text_slots.h"
#include "core/startup/web_addresses.h"
#include "core/tables/constants.h"
#include "core/tables/content_tables.h"
#include "core/tables/point_masks.h"
#include "core/views/menu/assistant.h"

namespace brujula {

// Entries 1 to 600 of the two report lists, cells of 100 characters.
constexpr std::size_t kReportListEntries = 601;

struct MapState {
  int currentRegion = 1;
  std::array<bool, 20> regionHasPlaces{};  // regions 1 to 19
  // Set by the FP-by-region screen whenever its menus or its centres grid are used; while it is set a
  // click on the university screen's region map only records the region. The university screen clears
  // it when it is created and in its two menu entries that browse by region.
  bool clickGuard = false;
};

struct ProgramState {
  explicit ProgramState(MessageSink& sink) : ctx(sink) {}

  DataContext ctx;  // data folder, messages, StartupFailed, ReadOnlyMedium
  std::string programDir;
  Settings settings;  // LanguageIndex, LanguageFolder, RegionalLanguage
  int screenHeight = 768;
  int fontSizeAdjust = 0;

  LineTable interfaceTexts = MakeLongTextTable();
  TextSlots textSlots;

  std::unique_ptr<PointMasks> masks = std::make_unique<PointMasks>();
  LineTable informaL{kReportListEntries, 100};
  int informaLCount = 0;
  LineTable materiasL{kReportListEntries, 100};
  int materiasLCount = 0;

  MapState map;
  ContentTables content;

  NavigationState navigation;  // who opened which screen, guided mode, a confirmed leave
  AssistantState assistant;    // AssistantStep, shared by every screen that carries the help assistant
  WebAddresses web;            // the configured web pages

  bool startupFailed() const { return ctx.startupFailed; }
  const std::string& languageFolder() const { return settings.languageFolder; }
  // Interface text n (its slot).
  const std::string& text(int n) const { return textSlots(n); }
  // A language-dependent file: LanguageFolder + name.
  std::string languageFile(const std::string& name) const { return settings.languageFolder + name; }
};

}  // namespace brujula
