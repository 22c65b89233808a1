// The maps, pictures and documents of the data folder, compiled from the real content/.
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "compilation.h"
#include "fixtures/temp_folder.h"
#include "core/tables/constants.h"
#include "core/tables/point_masks.h"
#include "maps_raster.h"
#include "pictures_steps.h"

namespace brujula::datac {
namespace {

QImage Picture(const Compilation& c, const std::string& file) {
  const std::string& bytes = c.outputs().at(file);
  return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
}

int BmpBitsPerPixel(const std::string& bytes) {
  return static_cast<unsigned char>(bytes.at(28)) | (static_cast<unsigned char>(bytes.at(29)) << 8);
}

class CompiledContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    compiled_ = new Compilation(BRUJULA_CONTENT_DIR);
    CompileMaps(*compiled_);
    CompilePictures(*compiled_);
    CompileDocuments(*compiled_);
    if (compiled_->ok() && compiled_->outputs().count("puntos3")) BuildPointMasks(compiled_->outputs().at("puntos3"), masks_);
    // BRUJULA_LOOK_AT=folder writes PNG copies of the pictures and the documents there, to look at them.
    if (const char* folder = std::getenv("BRUJULA_LOOK_AT")) {
      for (const auto& [file, bytes] : compiled_->outputs()) {
        const std::string path = std::string(folder) + "/" + std::filesystem::path(file).filename().string();
        if (file.size() > 4 && file.substr(file.size() - 4) == ".pdf") std::ofstream(path, std::ios::binary) << bytes;
        else if (file != "puntos3") Picture(*compiled_, file).save(QString::fromStdString(path + ".png"), "PNG");
      }
    }
  }
  static void TearDownTestSuite() { delete compiled_; }
  static const Compilation& c() { return *compiled_; }
  static Compilation* compiled_;
  static PointMasks masks_;
};
Compilation* CompiledContent::compiled_ = nullptr;
PointMasks CompiledContent::masks_;

std::uint8_t MaskOf(const PointMasks& masks, const std::string& picture, int x, int y) {
  if (picture == "mapa") return masks.mapa.at(x, y);
  if (picture == "mapac") return masks.mapac.at(x, y);
  return masks.mapam.at(x, y);
}

TEST_F(CompiledContent, CompilesWithoutProblems) {
  EXPECT_EQ(c().problems(), std::vector<std::string>{});
  ASSERT_EQ(c().outputs().count("puntos3"), 1u);
  EXPECT_EQ(c().outputs().at("puntos3").size(), std::size_t{714864});
}

// Each region's mark, and the pixels around it, must hit the region itself.
TEST_F(CompiledContent, EveryRegionPointLiesInsideItsRegion) {
  for (int n = 1; n <= kRegionCount; ++n) {
    const int x = RegionPointX[static_cast<std::size_t>(n)], y = RegionPointY[static_cast<std::size_t>(n)];
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(masks_.mapa.at(x + dx, y + dy), n) << "region " << n << " at " << x + dx << "," << y + dy;
  }
}

// What the user sees under the pointer is what the mask answers: every pixel of an area is drawn in
// that area's fill or edge colour, and no other pixel uses an area colour.
TEST_F(CompiledContent, MasksAgreeWithThePicturesPixelForPixel) {
  for (const auto& kind : kMapKinds) {
    SCOPED_TRACE(kind.picture);
    std::map<QRgb, int> areaOfColour;
    for (int a = 1; a <= kind.areaCount; ++a) {
      for (QRgb colour : {AreaFillColour(a), AreaEdgeColour(a)}) {
        EXPECT_TRUE(areaOfColour.emplace(colour, a).second) << "area " << a << " shares a colour";
      }
    }
    const QImage image = Picture(c(), kind.picture);
    ASSERT_EQ(image.width(), kind.width);
    ASSERT_EQ(image.height(), kind.height);
    std::set<int> present;
    int mismatches = 0;
    for (int x = 1; x <= kind.width; ++x) {
      for (int y = 1; y <= kind.height; ++y) {
        const int area = MaskOf(masks_, kind.picture, x, y);
        present.insert(area);
        const QRgb colour = image.pixel(x - 1, y - 1) & 0xFFFFFF;
        auto found = areaOfColour.find(qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
        const int drawn = found == areaOfColour.end() ? 0 : found->second;
        if (drawn != area && ++mismatches <= 5) ADD_FAILURE() << "pixel " << x << "," << y << ": mask " << area << ", drawn " << drawn;
      }
    }
    std::set<int> expected;
    for (int a = 0; a <= kind.areaCount; ++a) expected.insert(a);
    EXPECT_EQ(present, expected);
  }
}

TEST_F(CompiledContent, PicturesAre24BitBitmapsOfTheirSizes) {
  std::vector<PictureSize> all(kPictureSizes.begin(), kPictureSizes.end());
  for (const auto& kind : kMapKinds) all.push_back({kind.picture, kind.width, kind.height});
  for (const auto& want : all) {
    SCOPED_TRACE(want.file);
    ASSERT_EQ(c().outputs().count(want.file), 1u);
    const std::string& bytes = c().outputs().at(want.file);
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(BmpBitsPerPixel(bytes), 24);
    const QImage image = Picture(c(), want.file);
    EXPECT_EQ(image.width(), want.width);
    EXPECT_EQ(image.height(), want.height);
  }
}

TEST_F(CompiledContent, DocumentsAreOnePagePdfs) {
  for (const char* file : kDocumentFiles) {
    SCOPED_TRACE(file);
    ASSERT_EQ(c().outputs().count(file), 1u);
    const std::string& bytes = c().outputs().at(file);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/Count 1"), std::string::npos);
  }
}

// Layout of "puntos3": the three columns of x follow one another, 636 values per x.
TEST(PointMaskRecord, ColumnsOfTheThreeMapsFollowEachOtherPerX) {
  AreaGrid mapa{281, 196, std::vector<std::uint8_t>(281 * 196, 0)};
  AreaGrid mapac{281, 220, std::vector<std::uint8_t>(281 * 220, 0)};
  AreaGrid mapam{281, 220, std::vector<std::uint8_t>(281 * 220, 0)};
  mapa.cells[0] = 5;                       // pixel (0,0): value 1 of group 1
  mapac.cells[9] = 7;                      // pixel (9,0): value 197 of group 10
  mapam.cells[219 * 281 + 280] = 28;       // pixel (280,219): value 636 of group 281
  const std::string record = EncodePointMasks(mapa, mapac, mapam);
  ASSERT_EQ(record.size(), std::size_t{714864});
  auto value = [&](int x, int k) {
    const std::size_t at = (static_cast<std::size_t>(x - 1) * 636 + static_cast<std::size_t>(k - 1)) * 4;
    return static_cast<unsigned char>(record[at]) | static_cast<unsigned char>(record[at + 1]) << 8 |
           static_cast<unsigned char>(record[at + 2]) << 16 | static_cast<unsigned char>(record[at + 3]) << 24;
  };
  EXPECT_EQ(value(1, 1), 5);
  EXPECT_EQ(value(10, 197), 7);
  EXPECT_EQ(value(281, 636), 28);
  EXPECT_EQ(value(10, 417), 0);
}

// Pixels belong to an area when their centre is inside: a square from 1 to 3 covers pixels 1 and 2.
TEST(MapRaster, PixelCentresDecideAndHolesStayEmpty) {
  MapSource source;
  source.areas.push_back(MapArea{1, "square", 1, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}});
  source.areas.push_back(MapArea{2, "ring", 2, {{{4, 0}, {9, 0}, {9, 5}, {4, 5}}, {{5, 1}, {8, 1}, {8, 4}, {5, 4}}}});
  const AreaGrid grid = RasteriseAreas(source, 10, 6);
  std::string rows;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) rows += static_cast<char>('0' + grid.at(x, y));
    rows += '\n';
  }
  EXPECT_EQ(rows,
            "0000222220\n"
            "0110200020\n"
            "0110200020\n"
            "0000200020\n"
            "0000222220\n"
            "0000000000\n");
}

constexpr const char* kArea2 = "area 2 Two\nring\n5 5\n6 5\n6 6\n";

class MapSourceProblems : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(MapSourceProblems, AreReportedAtTheirLine) {
  fixtures::TempFolder dir;
  // Every case but the missing-area one also holds a good area 2, so only its own fault shows.
  const std::string text = GetParam().first;
  dir.write("maps/test.txt", text + (text.find("area 2") == std::string::npos ? kArea2 : ""));
  Compilation c(dir.path());
  const MapKind kind{"maps/test.txt", "test", 10, 10, 2};
  EXPECT_FALSE(ReadMapSource(c, kind).has_value());
  EXPECT_EQ(c.problems(), std::vector<std::string>{GetParam().second});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapSourceProblems,
    ::testing::Values(
        std::pair{"area 1 One\nring\n1 1\n2 1\n2 2\narea 3 Three\n", "content/maps/test.txt:6: area number 3 is not between 1 and 2"},
        std::pair{"1 1\narea 1 One\nring\n1 1\n2 1\n2 2\n", "content/maps/test.txt:1: vertex before any ring"},
        std::pair{"area 1 One\nring\n1 x\n2 1\n2 2\n3 3\n", "content/maps/test.txt:3: expected a vertex 'x y'"},
        std::pair{"area 1 One\nring\n1 1\n2 1\n2 40\n2 2\n", "content/maps/test.txt:5: vertex outside the 10 x 10 picture"},
        std::pair{"area 1 One\nring\n1 1\n2 1\n", "content/maps/test.txt:1: area 1 has a ring of fewer than 3 vertices"},
        std::pair{"area 2 Two\nring\n1 1\n2 1\n2 2\n", "content/maps/test.txt: area 1 is missing"},
        std::pair{"area 1 One\nring\n1 1\n2 1\n2 2\narea 1 Again\n", "content/maps/test.txt:6: area 1 appears twice"}),
    // Stable case names: the default ones would print the texts' addresses.
    [](const ::testing::TestParamInfo<std::pair<const char*, const char*>>& param) {
      return "Case" + std::to_string(param.index);
    });

}  // namespace
}  // namespace brujula::datac
