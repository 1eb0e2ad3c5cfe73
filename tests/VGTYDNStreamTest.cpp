// Stream files of the modeler: a saved factory loads back with the same
// objects, saving changes nothing, and a file that is truncated, damaged,
// garbage, empty, missing or inconsistent is refused with a stream error
// before OCCT reads a byte of it (or, for shapes that do not match their
// records, right after). The fuzzer's entry reaches the parser.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Geom_Line.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTSurface.h"
#include "VGTYDNStream.h"
#include "VGTYDNStreamError.h"
#include "VGTYDNStreamFormat.hxx"
#include "fuzz/VGTYDNStreamFuzzEntry.h"
#include "fuzz/VGTYDNStreamSamples.h"

namespace
{
namespace Format = VGTYDNStreamFormat;
using Bytes = std::vector<unsigned char>;

// The process id keeps test processes that run at the same time from sharing a file. Within one
// process the same name gives the same path, so the tests remove their files when done.
std::string TempPath(const std::string& name)
{
  return ::testing::TempDir() + "VGTYDNStreamTest_" + std::to_string(::getpid()) + "_" + name;
}

// A file that cannot be opened gives an empty vector, not an error, so a failed save shows up
// later as wrong bytes.
Bytes FileBytes(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
  // The stream closes at the end of the function, so the bytes are in the file before a caller
  // lets the loader open it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Saves the factory to the path with the stream and the arguments the
// library uses, and answers the file's bytes.
Bytes Save(VGTGeoFactory* factory, const std::string& path)
{
  {
    // The block ends the stream's life before the file is read back; read earlier, the bytes might
    // be incomplete. The type 11, the flag 0 and the null implementation are the values that the
    // stream's constructor accepts in these tests.
    VGTYDNStream stream(path.c_str(), 11, 0, nullptr);
    VGTSaveYDNContainer(&stream, factory);
  }
  return FileBytes(path);
}

struct Refusal
{
  std::string kind;     // the error's kind; empty when the file was loaded
  std::string message;  // what the error says
  // This separates a refusal by the loader's own checks from one made after the shapes were read.
  bool parsed = false;  // whether OCCT was handed the payload
};

// Loads the file at the path, which the loader must refuse.
Refusal LoadRefusal(const std::string& path)
{
  Refusal refusal;
  // The counter runs on through the whole process, so only its change across this one load says
  // whether the payload was read.
  const long reads = VGTYDNStreamInternals::PayloadReads();
  try
  {
    // If the load succeeds against expectation, the factory is closed and the kind stays empty,
    // which makes the caller's comparison with the error's kind fail.
    VGTCloseYDNContainer(VGTLoadYDNContainer(path.c_str()));
  }
  catch (VGTError* error)
  {
    // Both texts are copied into strings before Flush gives the error up.
    refusal.kind = error->GetErrorKind();
    refusal.message = error->GetNLSMessage().CastToCharPtr();
    Flush(error);
  }
  refusal.parsed = VGTYDNStreamInternals::PayloadReads() != reads;
  return refusal;
}

// The same for the bytes written to a file.
Refusal LoadRefusal(const Bytes& bytes)
{
  // The loader takes a path, so the bytes go through a temporary file. Each call reuses the name
  // and removes the file, which keeps the thousands of damaged files of the flip test from piling
  // up.
  const std::string path = TempPath("refused.nydn");
  WriteFile(path, bytes);
  Refusal refusal = LoadRefusal(path);
  std::remove(path.c_str());
  return refusal;
}

// The phrase need only occur in the message, so a test can name the check that must refuse without
// fixing the whole wording.
void ExpectRefusedBeforeOCCT(const Refusal& refusal, const std::string& phrase)
{
  EXPECT_EQ(refusal.kind, "VGTYDNStreamError");
  EXPECT_NE(refusal.message.find(phrase), std::string::npos) << refusal.message;
  EXPECT_FALSE(refusal.parsed);
}

// What an object of a factory answers: tag, kind, limits, and points at
// parameters spread over its current limits (cut to [-10, 10]).
struct ObjectState
{
  int tag = 0;
  unsigned int type = 0;
  // A curve fills the first four: low, high, maximum low and maximum high. A surface fills all
  // eight, the current limits before the maximum ones. For other objects they stay zero and
  // compare equal.
  double limits[8] = {};
  std::vector<VGTMathPoint> points;
};

// Cutting the range keeps the points of unbounded geometry at sizes where a comparison with a
// tolerance still means something. An infinite range becomes [-10, 10], and t = 0.3 gives -4. The
// limits have to overlap [-10, 10], otherwise low ends up above high.
double Spread(double low, double high, double t)
{
  low = std::max(low, -10.0);
  high = std::min(high, 10.0);
  return low + (high - low) * t;
}

std::vector<ObjectState> StateOf(VGTGeoFactory* factory)
{
  const double fractions[] = {0.0, 0.3, 0.5, 0.8, 1.0};
  std::vector<ObjectState> states;
  // Next with null gives the first object, and each object leads to the following one, so the
  // states stand in the factory's order. ExpectSameState compares by position and depends on it.
  for (VGTIYDNObject* object = factory->Next(nullptr, VGTGeometryType); object;
       object = factory->Next(object, VGTGeometryType))
  {
    auto* geometry = static_cast<VGTGeometry*>(object);
    ObjectState state;
    state.tag = geometry->GetTag();
    state.type = geometry->GetTypeCode();
    // The casts sort the object by what it is, independently of its type code. An object that is
    // neither point, curve nor surface keeps its tag and type code only.
    if (auto* point = dynamic_cast<VGTPoint*>(geometry))
      state.points.push_back(point->GetMathPoint());
    if (auto* curve = dynamic_cast<VGTCurve*>(geometry))
    {
      VGTCrvLimits limits, maxLimits;
      curve->GetLimits(limits);
      curve->GetMaxLimits(maxLimits);
      const double values[] = {limits.GetLow().GetParam(), limits.GetHigh().GetParam(),
                               maxLimits.GetLow().GetParam(), maxLimits.GetHigh().GetParam()};
      std::copy(std::begin(values), std::end(values), state.limits);
      for (double t : fractions)
        state.points.push_back(curve->EvalPoint(VGTCrvParam(Spread(values[0], values[1], t))));
    }
    if (auto* surface = dynamic_cast<VGTSurface*>(geometry))
    {
      VGTSurLimits limits, maxLimits;
      surface->GetLimits(limits);
      surface->GetMaxLimits(maxLimits);
      double* values = state.limits;
      // The order is low u, low v, high u, high v. The spread below therefore pairs values 0 and 2
      // for u and 1 and 3 for v, which gives 5 x 5 = 25 points for a surface.
      limits.GetExtremities(values[0], values[1], values[2], values[3]);
      maxLimits.GetExtremities(values[4], values[5], values[6], values[7]);
      for (double s : fractions)
        for (double t : fractions)
          state.points.push_back(
            surface->EvalPoint(VGTSurParam(Spread(values[0], values[2], s), Spread(values[1], values[3], t))));
    }
    states.push_back(state);
  }
  return states;
}

void ExpectSameState(const std::vector<ObjectState>& actual, const std::vector<ObjectState>& expected)
{
  // Unequal counts end the helper here, before the loop would index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
  {
    SCOPED_TRACE("object " + std::to_string(i + 1));
    EXPECT_EQ(actual[i].tag, expected[i].tag);
    EXPECT_EQ(actual[i].type, expected[i].type);
    // Limits must come back exactly, because the file keeps them as numbers of their own. The
    // points below are evaluated from the geometry and get a tolerance.
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(actual[i].limits[k], expected[i].limits[k]) << "limit " << k;
    ASSERT_EQ(actual[i].points.size(), expected[i].points.size());
    for (std::size_t k = 0; k < actual[i].points.size(); ++k)
      RZQExpectNear(actual[i].points[k], expected[i].points[k]);
  }
}

// A factory loaded from the bytes, closed at the end of the scope.
class LoadedFactory
{
public:
  // When the loader refuses the file, its error leaves the constructor and the destructor does not
  // run, so there is no factory to close.
  explicit LoadedFactory(const std::string& path) : m_factory(VGTLoadYDNContainer(path.c_str())) {}
  ~LoadedFactory() { VGTCloseYDNContainer(m_factory); }
  VGTGeoFactory* operator->() const { return m_factory; }
  // This conversion lets the object go straight into the helpers that take a factory, and into
  // ASSERT_TRUE.
  operator VGTGeoFactory*() const { return m_factory; }

private:
  VGTGeoFactory* m_factory;
};

// Gives null both when no object has the tag and when the one that has it is of another kind, so a
// single ASSERT_TRUE in a test covers both.
template <class Kind>
Kind* ObjectOfTag(VGTGeoFactory* factory, int tag)
{
  for (VGTIYDNObject* object = factory->Next(nullptr, VGTGeometryType); object;
       object = factory->Next(object, VGTGeometryType))
    if (static_cast<VGTGeometry*>(object)->GetTag() == tag)
      return dynamic_cast<Kind*>(object);
  return nullptr;
}

// The bytes of a new factory filled by the function and saved.
Bytes SavedFill(void (*fill)(VGTGeoFactory*))
{
  RZQTestFactory factory;
  fill(factory);
  const std::string path = TempPath("filled.nydn");
  Bytes saved = Save(factory, path);
  std::remove(path.c_str());
  return saved;
}

// The saved sample (VGTYDNStreamFillSample) as bytes, shared by the tests
// of damaged files.
const Bytes& SampleFile()
{
  // Built at the first call and kept for the whole run. Tests that damage the file must work on a
  // copy, which the const reference enforces.
  static const Bytes bytes = SavedFill(VGTYDNStreamFillSample);
  return bytes;
}

// The file of the two boxes (VGTYDNStreamFillBodies): 2 bodies and their
// 54 cells.
const Bytes& BodiesFile()
{
  static const Bytes bytes = SavedFill(VGTYDNStreamFillBodies);
  return bytes;
}

// The files the damage tests spoil: one of bare geometry, one of bodies.
struct StoredFile
{
  const char* what;
  // A reference is enough, because the bytes are function statics that outlive the list.
  const Bytes& bytes;
  // The truncation test works out from this where the table ends and the payload begins, so it has
  // to match what the fill functions make.
  std::size_t count;  // its objects
};

std::vector<StoredFile> StoredFiles()
{
  return {{"the sample", SampleFile(), 5}, {"two bodies", BodiesFile(), 56}};
}

// The sample's records and payload, to re-encode with changes (a sound
// checksum over unsound content).
struct SampleParts
{
  std::vector<Format::Entry> entries;
  std::string payload;
};

SampleParts SampleContent()
{
  const Bytes& bytes = SampleFile();
  // Check gives the decoded records together with the payload's offset and length, so the test
  // needs no copy of the file's layout.
  const Format::Layout layout = Format::Check(bytes.data(), bytes.size());
  return SampleParts{layout.entries, std::string(bytes.begin() + layout.payloadOffset,
                                                 bytes.begin() + layout.payloadOffset + layout.payloadLength)};
}

// The BinTools form of the shape, as the writer makes a payload.
std::string PayloadOf(const TopoDS_Shape& shape)
{
  std::ostringstream stream;
  // The two false arguments leave triangulations and their normals out of the shape data.
  BinTools::Write(shape, stream, Standard_False, Standard_False, BinTools_FormatVersion_VERSION_4);
  return stream.str();
}
}  // namespace

TEST(VGTYDNStreamTest, SavedFactoryLoadsBackWithTheSameObjects)
{
  const struct
  {
    const char* what;
    void (*fill)(VGTGeoFactory*);
    int count;
  } cases[] = {
    {"line, circle, NURBS curve, cylinder, plane", VGTYDNStreamFillSample, 5},
    {"point, trimmed circle, Bezier surface", VGTYDNStreamFillOthers, 3},
    {"no object", [](VGTGeoFactory*) {}, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    c.fill(factory);
    const std::string path = TempPath("roundtrip.nydn");
    Save(factory, path);
    LoadedFactory loaded(path);
    ASSERT_TRUE(loaded);
    // Without this, a loader that handed back the living factory would pass the comparison of
    // states below.
    EXPECT_NE(static_cast<VGTGeoFactory*>(loaded), static_cast<VGTGeoFactory*>(factory));
    const std::vector<ObjectState> state = StateOf(loaded);
    // The count from the table guards against a fill that made nothing: two empty factories would
    // compare equal.
    EXPECT_EQ(state.size(), std::size_t(c.count));
    ExpectSameState(state, StateOf(factory));
    std::remove(path.c_str());
  }
}

TEST(VGTYDNStreamTest, LoadedSampleAnswersHandValues)
{
  RZQTestFactory factory;
  VGTYDNStreamFillSample(factory);
  const std::string path = TempPath("hand.nydn");
  Save(factory, path);
  LoadedFactory loaded(path);
  ASSERT_TRUE(loaded);

  VGTLine* line = ObjectOfTag<VGTLine>(loaded, 1);
  ASSERT_TRUE(line);
  // The expected values are worked out by hand, not taken from the saved factory, so an error
  // shared by saving and loading cannot hide. Going back 2.5 along (0.6, 0.8, 0) from (2.5, 4, 3)
  // leads to the start (1, 2, 3).
  RZQExpectNear(line->EvalPoint(VGTCrvParam(2.5)), VGTMathPoint(2.5, 4, 3));
  RZQExpectNear(line->GetDirection(), VGTMathVector(0.6, 0.8, 0));
  VGTCrvLimits limits;
  line->GetLimits(limits);
  EXPECT_EQ(limits.GetHigh().GetParam(), 5.0);
  line->GetMaxLimits(limits);
  // The current limits end with the segment at 5, but the line can still be extended to the
  // factory's infinity after loading. Both pairs of limits have to survive on their own.
  EXPECT_EQ(limits.GetLow().GetParam(), -loaded->GetInfinite());

  VGTCircle* circle = ObjectOfTag<VGTCircle>(loaded, 2);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 2.0, 1e-12);
  RZQExpectNear(circle->EvalPoint(VGTCrvParam(M_PI / 2)), VGTMathPoint(0, 2, 1));
  circle->GetMaxLimits(limits);
  // The maximum range ends one full turn after 0.5, not at 2 pi, so the start of the circle's
  // range must come through the file too.
  EXPECT_NEAR(limits.GetHigh().GetParam(), 0.5 + 2 * M_PI, 1e-12);

  VGTNurbsCurve* nurbs = ObjectOfTag<VGTNurbsCurve>(loaded, 3);
  ASSERT_TRUE(nurbs);
  EXPECT_TRUE(nurbs->IsRational());
  // The middle of a rational quarter circle lies exactly on the unit circle. If the weights were
  // lost, the point would move off it.
  RZQExpectNear(nurbs->EvalPoint(VGTCrvParam(0.5)), VGTMathPoint(std::sqrt(0.5), std::sqrt(0.5), 0));
  RZQExpectNear(nurbs->EvalPoint(VGTCrvParam(1.0)), VGTMathPoint(0, 1, 0));

  VGTSurface* cylinder = ObjectOfTag<VGTSurface>(loaded, 4);
  ASSERT_TRUE(cylinder);
  EXPECT_EQ(cylinder->GetTypeCode(), VGTCylinderType);
  RZQExpectNear(cylinder->EvalPoint(VGTSurParam(0, 2)), VGTMathPoint(2, 3, -1));
  RZQExpectNear(cylinder->EvalPoint(VGTSurParam(M_PI / 2, 0)), VGTMathPoint(0, 0, 2));
  VGTSurLimits box;
  cylinder->GetLimits(box);
  double lowU, lowV, highU, highV;
  box.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_EQ(lowV, -2.0);
  EXPECT_EQ(highV, 7.0);

  VGTPlane* plane = ObjectOfTag<VGTPlane>(loaded, 5);
  ASSERT_TRUE(plane);
  RZQExpectNear(plane->EvalPoint(VGTSurParam(1, 2)), VGTMathPoint(-2, 1, 5));
  plane->GetLimits(box);
  box.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_EQ(lowU, -3.0);
  EXPECT_EQ(highV, 6.0);
  std::remove(path.c_str());
}

TEST(VGTYDNStreamTest, TagsAndResolutionAreKept)
{
  // Tags 1 to 3 made, the second removed: the file holds tags 1 and 3.
  RZQTestFactory factory(0.01);
  factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  VGTLine* removed = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 1, 0));
  factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 1));
  // Removing the second line leaves a gap in the tags. A loader that numbered the objects afresh
  // would give the third line the tag 2.
  ASSERT_TRUE(factory->Remove(removed));
  const std::string path = TempPath("tags.nydn");
  Save(factory, path);

  LoadedFactory loaded(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetResolution(), 0.01);
  const std::vector<ObjectState> state = StateOf(loaded);
  ASSERT_EQ(state.size(), 2u);
  EXPECT_EQ(state[0].tag, 1);
  EXPECT_EQ(state[1].tag, 3);
  // The last sampled point belongs to the fraction 1.0, the end of the line, which shows that tag
  // 3 came back with its own geometry.
  RZQExpectNear(state[1].points.back(), VGTMathPoint(0, 0, 1));
  // The next object of the loaded factory comes after the kept tags.
  EXPECT_EQ(loaded->CreatePoint(0, 0, 0)->GetTag(), 4);
  std::remove(path.c_str());
}

TEST(VGTYDNStreamTest, SavingLeavesTheFactoryUnchangedAndItStillCloses)
{
  // Made without the closing test helper, because the test itself closes the factory while the
  // stream is still alive.
  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTYDNStreamFillSample(factory);
  VGTYDNStreamFillOthers(factory);
  const std::vector<ObjectState> before = StateOf(factory);
  VGTCurve* circle = ObjectOfTag<VGTCurve>(factory, 2);
  VGTSurface* cylinder = ObjectOfTag<VGTSurface>(factory, 4);
  // The handles are kept so that the test can tell whether saving replaced an object's OCCT
  // geometry with an equal copy, which the sampled points alone would not show.
  const Handle(Geom_Curve) circleGeometry = VGTGeomCurveOf(circle);
  const Handle(Geom_Surface) cylinderGeometry = VGTGeomSurfaceOf(cylinder);
  // This reference keeps the cylinder's object in memory beyond the closing of its factory, so
  // that IsNull can still be asked of it below.
  VGTGeometry_var held(cylinder);

  // The library's order: open the stream, write the factory, close the
  // factory, and only then let the stream go.
  const std::string path = TempPath("unchanged.nydn");
  auto* stream = new VGTYDNStream(path.c_str(), 11, 0, nullptr);
  VGTSaveYDNContainer(stream, factory);
  EXPECT_TRUE(stream->IsWritten());
  ExpectSameState(StateOf(factory), before);
  EXPECT_EQ(VGTGeomCurveOf(circle), circleGeometry);
  EXPECT_EQ(VGTGeomSurfaceOf(cylinder), cylinderGeometry);
  // Making a curve from geometry that the factory already holds answers the existing object.
  // Saving must not have disturbed that link.
  EXPECT_EQ(VGTMakeCurveFromGeom(factory, circleGeometry), circle);
  VGTCloseYDNContainer(factory);
  EXPECT_TRUE(held->IsNull());
  // The stream goes after the factory it was written from, so its end must not need that factory.
  // The file is loaded only after this.
  delete stream;

  LoadedFactory loaded(path);
  ASSERT_TRUE(loaded);
  // The states hold copied values, so they can still be compared although the factory they came
  // from is closed.
  ExpectSameState(StateOf(loaded), before);
  std::remove(path.c_str());
}

TEST(VGTYDNStreamTest, TruncatedFilesAreRefusedBeforeOCCT)
{
  for (const StoredFile& stored : StoredFiles())
  {
    SCOPED_TRACE(stored.what);
    const Bytes& file = stored.bytes;
    const std::size_t size = file.size();
    // The table holds one record of fixed size per object, right after the header, so the payload
    // starts here.
    const std::size_t payload = Format::HeaderSize + stored.count * Format::RecordSize;
    const std::string declares = "declares " + std::to_string(stored.count) + " objects";
    const struct
    {
      const char* what;
      std::size_t length;
      // The phrase follows from what still fits. The header's 40 bytes and the checksum's 8 make
      // the smallest stream, 48. Cut at the payload's start, the file is 8 bytes too short for
      // table and checksum, so the number of objects is blamed. Longer pieces hold the table and
      // fail on the payload's declared length.
      std::string phrase;
    } cases[] = {
      {"nothing left", 0, "empty"},
      {"one byte", 1, "fewer than the 48"},
      {"in the header", 20, "fewer than the 48"},
      {"one byte short of the shortest stream", 47, "fewer than the 48"},
      {"the header alone", 48, declares},
      {"in the table", Format::HeaderSize + 2 * Format::RecordSize + 3, declares},
      {"at the payload", payload, declares},
      {"in the payload", payload + (size - payload) / 2, "declares a payload"},
      {"in the checksum", size - 3, "declares a payload"},
      {"one byte short", size - 1, "declares a payload"},
    };
    for (const auto& c : cases)
    {
      SCOPED_TRACE(c.what);
      ExpectRefusedBeforeOCCT(LoadRefusal(Bytes(file.begin(), file.begin() + c.length)), c.phrase);
    }
    // A byte too many is refused the same way.
    Bytes longer = file;
    // The declared length has to match exactly. A surplus byte is no more accepted than a missing
    // one.
    longer.push_back(0);
    ExpectRefusedBeforeOCCT(LoadRefusal(longer), "declares a payload");
  }
}

TEST(VGTYDNStreamTest, EveryFlippedByteIsRefusedBeforeOCCT)
{
  for (const StoredFile& stored : StoredFiles())
  {
    SCOPED_TRACE(stored.what);
    const Bytes& file = stored.bytes;
    // What the loader says for a flip in each field; a flip that the fields
    // allow is caught by the checksum.
    const struct
    {
      // The end is exclusive: byte 8 already belongs to the format version. The fields must stand
      // in rising order for the search below.
      std::size_t end;  // the field's bytes end here
      // The count's phrase is only "declares", since a flip there can fail in two ways. Turning 5
      // into 4 leaves a table that fits, and then the payload's length is wrong.
      const char* phrase;
    } fields[] = {
      {8, "format name"},
      {12, "format version"},
      {16, "stream type"},
      {20, "BinTools format version"},
      {24, "declares"},
      {32, "checksum"},  // the resolution
      {40, "declares a payload"},
      {file.size(), "checksum"},  // table, payload and the checksum itself
    };
    // Declared outside the loop because the offset only grows, so the search for the field goes on
    // from where it stopped.
    std::size_t field = 0;
    for (std::size_t at = 0; at < file.size(); ++at)
    {
      while (at >= fields[field].end)
        ++field;
      // One mask changes all bits of the byte, the other only the lowest, the smallest change a
      // byte can have.
      for (unsigned char mask : {0xff, 0x01})
      {
        SCOPED_TRACE("byte " + std::to_string(at) + " xor " + std::to_string(mask));
        Bytes damaged = file;
        damaged[at] ^= mask;
        ExpectRefusedBeforeOCCT(LoadRefusal(damaged), fields[field].phrase);
        // One failure ends the test; otherwise a single fault in the loader could be reported
        // again for each remaining byte of the files.
        if (HasFailure())
          return;
      }
    }
  }
}

TEST(VGTYDNStreamTest, GarbageAndEmptyFilesAreRefusedBeforeOCCT)
{
  // The fixed seed gives the same garbage in each run, so a failure can be repeated.
  std::mt19937 random(7);
  // The start is taken by value, so the shared file stays untouched while the random bytes are
  // added to the copy.
  auto garbage = [&](Bytes bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      bytes.push_back(static_cast<unsigned char>(random()));
    return bytes;
  };
  const Bytes& file = BodiesFile();
  const Bytes name(Format::Name, Format::Name + sizeof Format::Name);
  // Each case gets one check further than the one that stops plain garbage. The last has a sound
  // header and the full length of the file, so all declared sizes agree and only the checksum can
  // tell.
  const struct
  {
    const char* what;
    Bytes bytes;
    const char* phrase;
  } cases[] = {
    {"an empty file", Bytes(), "empty"},
    {"a line of text", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}, "fewer than the 48"},
    {"zeros", Bytes(4096, 0), "format name"},
    {"random bytes", garbage(Bytes(), 5000), "format name"},
    {"the format name, then random bytes", garbage(name, 5000), "format version"},
    {"a header of bodies, then random bytes", garbage(Bytes(file.begin(), file.begin() + Format::HeaderSize),
                                                       file.size() - Format::HeaderSize),
     "checksum"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    ExpectRefusedBeforeOCCT(LoadRefusal(c.bytes), c.phrase);
  }
}

TEST(VGTYDNStreamTest, PathsThatAreNoReadableFileAreRefused)
{
  const std::string directory = TempPath("directory");
  ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
  // Opening a FIFO for reading would wait for a writer for ever.
  const std::string fifo = TempPath("fifo");
  // The loader must look at the kind of the path before opening it. If it did not, this test would
  // hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct
  {
    const char* what;
    std::string path;
    const char* phrase;
  } cases[] = {
    {"a missing file", TempPath("missing.nydn"), "does not exist"},
    {"a directory", directory, "not a regular file"},
    {"a FIFO", fifo, "not a regular file"},
    {"an empty path", "", "no path"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const Refusal refusal = LoadRefusal(c.path);
    ExpectRefusedBeforeOCCT(refusal, c.phrase);
    // rfind with the position 0 asks whether the message starts with the text. The user has to see
    // which path was refused, even an empty one.
    EXPECT_EQ(refusal.message.rfind("cannot load the stream '" + c.path + "': ", 0), 0u) << refusal.message;
  }
  EXPECT_EQ(RZQTestModelerErrorKind([] { VGTLoadYDNContainer(nullptr); }), "VGTYDNStreamError");
  ::rmdir(directory.c_str());
  std::remove(fifo.c_str());
}

TEST(VGTYDNStreamTest, UnsoundRecordsAreRefusedBeforeOCCT)
{
  const SampleParts sample = SampleContent();
  const double nan = std::nan("");
  const struct
  {
    const char* what;
    // The changes are plain function pointers, so their lambdas cannot capture. The resolution and
    // the value that is not a number are passed as arguments for that reason.
    void (*change)(std::vector<Format::Entry>&, double&, double);
    // Tags must rise strictly from above 0. Setting the second tag to 9 is therefore reported at
    // object 3, whose tag 3 is no longer above the one before it.
    const char* phrase;
  } cases[] = {
    {"entry kind 0", [](auto& e, double&, double) { e[0].kind = Format::EntryKind(0); }, "unknown entry kind 0"},
    {"entry kind 6", [](auto& e, double&, double) { e[4].kind = Format::EntryKind(6); }, "unknown entry kind 6"},
    {"a curve with a surface's type code", [](auto& e, double&, double) { e[0].typeCode = VGTPlaneType; },
     "which its entry kind 2 cannot hold"},
    {"a surface with a curve's type code", [](auto& e, double&, double) { e[3].typeCode = VGTLineType; },
     "which its entry kind 3 cannot hold"},
    {"a type code of no kind", [](auto& e, double&, double) { e[1].typeCode = 0x12345678; }, "cannot hold"},
    {"tag 0", [](auto& e, double&, double) { e[0].tag = 0; }, "tag 0, not above 0"},
    {"a negative tag", [](auto& e, double&, double) { e[0].tag = -4; }, "not above 0"},
    {"a tag repeated", [](auto& e, double&, double) { e[2].tag = e[1].tag; }, "not above 2"},
    {"tags out of order", [](auto& e, double&, double) { e[1].tag = 9; }, "object 3 of the table has the tag 3"},
    {"a limit not a number", [](auto& e, double&, double n) { e[1].values[1] = n; }, "not a finite number"},
    {"an infinite limit", [](auto& e, double&, double) { e[4].values[7] = HUGE_VAL; }, "not a finite number"},
    {"a value where a curve has none", [](auto& e, double&, double) { e[0].values[5] = 1.0; },
     "a value where none belongs"},
    {"a point with a value",
     [](auto& e, double&, double) { e[0] = Format::Entry{Format::EntryKind::Point, VGTPointType, 1, {0, 0, 0, 2}}; },
     "a value where none belongs"},
    {"resolution 0", [](auto&, double& r, double) { r = 0.0; }, "resolution"},
    {"resolution not a number", [](auto&, double& r, double n) { r = n; }, "resolution"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<Format::Entry> entries = sample.entries;
    double resolution = 0.001;
    c.change(entries, resolution, nan);
    // Encode computes a checksum that fits the changed records, so the refusal has to come from
    // the checks of the records and not from the checksum.
    ExpectRefusedBeforeOCCT(LoadRefusal(Format::Encode(resolution, entries, sample.payload)), c.phrase);
  }

  // Header fields the writer never changes, with a sound checksum.
  const struct
  {
    const char* what;
    // The offset of the field's lowest byte, which comes first in the file, so replacing this one
    // byte sets the small number as a whole.
    std::size_t at;
    unsigned char value;
    const char* phrase;
  } fields[] = {
    {"format version 2", 8, 2, "format version 2"},
    {"stream type 12", 12, 12, "stream type 12"},
    {"BinTools version 0", 16, 0, "BinTools format version 0"},
    {"BinTools version 5", 16, 5, "BinTools format version 5"},
  };
  for (const auto& c : fields)
  {
    SCOPED_TRACE(c.what);
    Bytes bytes = SampleFile();
    bytes[c.at] = c.value;
    // The checksum covers all bytes except its own last 8. It has to be computed after the field
    // is changed and is stored lowest byte first.
    const std::uint64_t checksum = Format::Checksum(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i)
      bytes[bytes.size() - 8 + i] = static_cast<unsigned char>(checksum >> (8 * i));
    ExpectRefusedBeforeOCCT(LoadRefusal(bytes), c.phrase);
  }
}

TEST(VGTYDNStreamTest, ShapesThatDoNotMatchTheirRecordsAreRefused)
{
  const SampleParts sample = SampleContent();
  BRep_Builder builder;
  TopoDS_Vertex vertex;
  builder.MakeVertex(vertex, gp_Pnt(1, 2, 3), 1e-7);
  const Format::Entry point{Format::EntryKind::Point, VGTPointType, 1, {}};
  // One edge twice: two records whose geometry is one OCCT curve.
  TopoDS_Edge edge;
  builder.MakeEdge(edge, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1e-7);
  // The range has to agree with the limits 0 and 1 in the records below, so that only the shared
  // curve is left to object to.
  builder.Range(edge, 0.0, 1.0);
  TopoDS_Compound twice;
  builder.MakeCompound(twice);
  builder.Add(twice, edge);
  // Both children are the same edge. Two records over it would need two objects on one geometry,
  // and the second is refused.
  builder.Add(twice, edge);
  const Format::Entry lines[] = {{Format::EntryKind::Curve, VGTLineType, 1, {0, 1, 0, 1}},
                                 {Format::EntryKind::Curve, VGTLineType, 2, {0, 1, 0, 1}}};
  // Cell records carry no limits; their values stay zero, since a value where none belongs would
  // be refused before the shapes are read.
  const Format::Entry cells[] = {{Format::EntryKind::Cell, VGTEdgeType, 1, {}},
                                 {Format::EntryKind::Cell, VGTEdgeType, 2, {}}};

  // The records change while the payload stays as it was saved, so each case sets a sound table
  // against shapes that do not fit it.
  auto changed = [&](void (*change)(std::vector<Format::Entry>&)) {
    std::vector<Format::Entry> entries = sample.entries;
    change(entries);
    return Format::Encode(0.001, entries, sample.payload);
  };
  const struct
  {
    const char* what;
    Bytes bytes;
    const char* phrase;
  } cases[] = {
    {"a curve record over a face",
     changed([](auto& e) { e[4] = Format::Entry{Format::EntryKind::Curve, VGTLineType, 5, {0, 1, 0, 1}}; }),
     "object 5 (tag 5) of type code 0x3500003 does not have the shape type"},
    {"a line's type code on a circle", changed([](auto& e) { e[1].typeCode = VGTLineType; }),
     "saved with the type code 0x3500003 but its geometry makes one of 0x3310004"},
    {"a vertex cell over an edge",
     changed([](auto& e) { e[0] = Format::Entry{Format::EntryKind::Cell, VGTVertexType, 1, {}}; }),
     "object 1 (tag 1) of type code 0x8010005 does not have the shape type"},
    {"a body over an edge", changed([](auto& e) { e[0] = Format::Entry{Format::EntryKind::Body, VGTBodyType, 1, {}}; }),
     "object 1 (tag 1) of type code 0x8000004 does not have the shape type"},
    {"an edge cell twice", Format::Encode(0.001, {cells[0], cells[1]}, PayloadOf(twice)),
     "object 2 (tag 2) cannot be made, or its geometry is another object's"},
    {"a record too few", changed([](auto& e) { e.pop_back(); }), "more shapes than the table has objects"},
    {"a record too many",
     changed([](auto& e) { e.push_back(Format::Entry{Format::EntryKind::Point, VGTPointType, 6, {}}); }),
     "the shapes of 5 objects, the table 6"},
    {"bytes after the shapes", Format::Encode(0.001, sample.entries, sample.payload + "tail"), "do not fill its"},
    {"a vertex, not a compound", Format::Encode(0.001, {point}, PayloadOf(vertex)), "does not hold the compound"},
    {"one curve for two records", Format::Encode(0.001, {lines[0], lines[1]}, PayloadOf(twice)),
     "object 2 (tag 2) cannot be made, or its geometry is another object's"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const Refusal refusal = LoadRefusal(c.bytes);
    EXPECT_EQ(refusal.kind, "VGTYDNStreamError");
    EXPECT_NE(refusal.message.find(c.phrase), std::string::npos) << refusal.message;
    // The opposite of the earlier tests: the table is sound by itself, so the disagreement can
    // show only after OCCT has read the shapes.
    EXPECT_TRUE(refusal.parsed);
  }
}

TEST(VGTYDNStreamTest, StreamRefusesWhatItCannotWrite)
{
  const std::string path = TempPath("refusals.nydn");
  // Its address serves as an implementation that is not null.
  int implementation = 0;
  const struct
  {
    const char* what;
    const char* path;
    int type;
    int flag;
    void* implementation;
    const char* phrase;
  } cases[] = {
    {"a null path", nullptr, 11, 0, nullptr, "needs the path"},
    {"an empty path", "", 11, 0, nullptr, "needs the path"},
    {"stream type 12", path.c_str(), 12, 0, nullptr, "stream type 12"},
    {"flag 1", path.c_str(), 11, 1, nullptr, "flag 1"},
    {"an implementation", path.c_str(), 11, 0, &implementation, "no stream implementation"},
    {"a directory that does not exist", "/nonexistent-directory/file.nydn", 11, 0, nullptr, "for writing"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string message;
    try
    {
      VGTYDNStream stream(c.path, c.type, c.flag, c.implementation);
    }
    catch (VGTYDNStreamError* error)
    {
      message = error->GetNLSMessage().CastToCharPtr();
      Flush(error);
    }
    EXPECT_NE(message.find(c.phrase), std::string::npos) << message;
  }

  RZQTestFactory factory;
  VGTYDNStreamFillSample(factory);
  VGTGeoFactory* closed = VGTCreateYDNContainer();
  // The reference keeps the factory object in memory after it is closed, so the save below meets a
  // closed factory and not a dangling pointer.
  VGTGeoFactory_var closedHeld(closed);
  VGTCloseYDNContainer(closed);
  {
    VGTYDNStream stream(path.c_str(), 11, 0, nullptr);
    EXPECT_EQ(RZQTestModelerErrorKind([&] { VGTSaveYDNContainer(nullptr, factory); }), "VGTYDNStreamError");
    EXPECT_EQ(RZQTestModelerErrorKind([&] { VGTSaveYDNContainer(&stream, nullptr); }), "VGTYDNStreamError");
    EXPECT_EQ(RZQTestModelerErrorKind([&] { VGTSaveYDNContainer(&stream, closed); }), "VGTYDNStreamError");
    // The refused saves must not use the stream up: it still has to take its one factory on the
    // next line.
    EXPECT_FALSE(stream.IsWritten());
    VGTSaveYDNContainer(&stream, factory);
    // A stream holds one factory.
    EXPECT_EQ(RZQTestModelerErrorKind([&] { VGTSaveYDNContainer(&stream, factory); }), "VGTYDNStreamError");
  }
  LoadedFactory loaded(path);
  // The sample's 5 objects show that neither the refused saves nor the second one added to the
  // file.
  EXPECT_EQ(StateOf(loaded).size(), 5u);

  // A stream opened and never written leaves an empty file.
  {
    // The path still holds the sample from above. Opening the stream alone must cut it to nothing,
    // and the loader then refuses the file as empty.
    VGTYDNStream stream(path.c_str(), 11, 0, nullptr);
  }
  ExpectRefusedBeforeOCCT(LoadRefusal(path), "empty");
  std::remove(path.c_str());
}

TEST(VGTYDNStreamTest, ChecksumIsTheCrc64OfXz)
{
  const unsigned char check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // The expected number is the published check value of CRC-64/XZ for the nine digits, so the
  // checksum is tied to a known algorithm and not only to itself.
  EXPECT_EQ(Format::Checksum(check, sizeof check), 0x995dc9bbdf1939faull);
  EXPECT_EQ(Format::Checksum(check, 0), 0u);
}

TEST(VGTYDNStreamTest, FuzzEntryReachesTheParser)
{
  // The sample saved by the writer goes through the whole loader; damage
  // stops it before OCCT, and the sealed pass reaches the record checks.
  const Bytes& file = SampleFile();
  Bytes payloadDamaged = file;
  // The offset passes the header and the sample's five records and lands 100 bytes into the
  // payload, where no check before the checksum looks.
  payloadDamaged[Format::HeaderSize + 5 * Format::RecordSize + 100] ^= 0x10;
  Bytes recordDamaged = file;
  // No entry kind has the number 9. The sealed pass mends the checksum but not this, so it stops
  // at the record checks.
  recordDamaged[Format::HeaderSize] = 9;  // the first record's entry kind
  const struct
  {
    const char* what;
    Bytes bytes;
    // The number of objects loaded, or -1 when the bytes were refused.
    int loaded;
    bool parsed;
    // Whether the pass with a mended checksum got through the record checks. Payload damage leaves
    // the records sound, so that case is refused as it stands but still true here.
    bool sealedChecked;
  } cases[] = {
    {"the sample", file, 5, true, true},
    {"a byte of the payload changed", payloadDamaged, -1, false, true},
    {"an entry kind changed", recordDamaged, -1, false, false},
    {"a few bytes", Bytes{1, 2, 3}, -1, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const VGTYDNStreamFuzzOutcome outcome = VGTYDNStreamFuzzOne(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(outcome.loaded, c.loaded);
    EXPECT_EQ(outcome.parsed, c.parsed);
    EXPECT_EQ(outcome.sealedChecked, c.sealedChecked);
  }
}

// A bare surface that stands on a box face's own OCCT surface comes back as
// the surface of the loaded face, whether it was made before the body or
// after it.
TEST(VGTYDNStreamTest, ASurfaceOfABodysFaceIsTheLoadedFacesSurface)
{
  for (bool surfaceFirst : {true, false})
  {
    SCOPED_TRACE(surfaceFirst ? "surface first" : "body first");
    RZQTestFactory factory;
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
    const TopoDS_Face occtFace = TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current());
    TopLoc_Location location;
    // This overload gives the face's stored surface and its location apart, without making a moved
    // copy. Only with that very surface do the bare surface and the face share one OCCT object.
    const Handle(Geom_Surface) geometry = BRep_Tool::Surface(occtFace, location);
    VGTSurface* surface = surfaceFirst ? VGTMakeSurfaceFromGeom(factory, geometry, location) : nullptr;
    VGTBody* body = VGTMakeBodyFromShape(factory, box);
    if (!surfaceFirst)
      surface = VGTMakeSurfaceFromGeom(factory, geometry, location);
    VGTListPtrVGTCell faces;
    body->GetAllCells(faces, 2);
    // The list counts from 1, and its first face is taken to be the one the explorer gave first.
    // The tags are noted because the loaded factory has other objects, found again by these
    // numbers.
    const int faceTag = faces[1]->GetTag(), surfaceTag = surface->GetTag();

    const std::string path = TempPath("face-surface.nydn");
    const Bytes bytes = Save(factory, path);
    std::remove(path.c_str());
    std::map<int, VGTGeometry*> saved;
    // Loading from memory through the internal entry also fills the map from each tag in the file
    // to the object made for it, which the public loader does not hand out.
    VGTGeoFactory* loaded = VGTYDNStreamInternals::Load(bytes.data(), bytes.size(), &saved);
    // A tag missing from the map yields null here, and the cast of null is null, so the assertion
    // below catches both a lost face and one of the wrong kind.
    auto* face = dynamic_cast<VGTFace*>(saved[faceTag]);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(saved[surfaceTag], nullptr);
    // The pointers are compared, not the geometry: an equal plane in a second object would not do.
    EXPECT_EQ(face->GetSurface(), saved[surfaceTag]);
    EXPECT_EQ(saved[surfaceTag]->GetTypeCode(), VGTPlaneType);
    VGTCloseYDNContainer(loaded);
  }
}
