#pragma once
// Constants that need no file: palette (0x00BBGGRR), font names, picture names, region points.
#include <array>
#include <cstdint>

namespace brujula {

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr Colour ColorRed = 0x000000FF;
constexpr Colour ColorNavy = 0x00800000;
constexpr Colour ColorMaroon = 0x00000080;
constexpr Colour ColorGreen = 0x0050C85A;
constexpr Colour ColorPaleYellow = 0x00C0ECFD;
constexpr Colour ColorCream = 0x00CEEFFF;
constexpr Colour ColorYellow = 0x0074E6FA;
constexpr Colour ColorCoral = 0x005E5AE7;
constexpr Colour ColorWhite = 0x00FFFFFF;
constexpr Colour ColorDarkGreen = 0x00008000;
constexpr Colour ColorSage = 0x00CEDCC0;
constexpr Colour ColorBlue = 0x00FF0000;

constexpr int ColourRed(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int ColourGreen(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColourBlue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr const char* ScreenFontName = "Arial";
constexpr const char* ListFontName = "Arial";

constexpr int SmallScreenLimit = 700;
constexpr int MapLabelWidth = 115;

// Reader widths used by the list files.
constexpr int WidthLists = 60;
constexpr int WidthShortLists = 55;
constexpr int WidthArts = 90;

// The ten pictures loaded at start-up, in loading order; the first three of the maps report a missing file.
enum class SharedPicture { Chica, Parte, Heli, Mapa, Mapac, Mapam, Suelo, Marcod, Marcoi, Marcoar, Count };
constexpr std::array<const char*, 10> kSharedPictureFiles = {
    "chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam", "suelo", "marcod", "marcoi", "marcoar"};
constexpr const char* kImagenFile = "imagen";
constexpr const char* kRotulonFile = "rotulon.bmp";

// Mark positions of the 19 regions on the region map (index 0 unused).
constexpr std::array<int, 20> RegionPointX = {0,   102, 156, 82,  221, 204, 111, 128, 100, 188,
                                              77,  58,  131, 114, 148, 143, 160, 130, 83,  136};
constexpr std::array<int, 20> RegionPointY = {0,  141, 73, 41, 100, 162, 42, 108, 68, 64,
                                              111, 49,  60, 89, 133, 52,  107, 47, 171, 174};
constexpr int kRegionCount = 19;

}  // namespace brujula
