// The road of one request: two solids united by the library's boolean,
// with a tracker that then tells, for every face of the inputs, which faces
// of the result it became; the result is saved to a modeler stream file.
//
//   RZQMoBooleanExample [file]      (default: RZQMoBooleanExample.NYDN in
//                                    the system's temporary directory)
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "RZQMoBody.h"
#include "RZQMoBooleanTracker.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTPlane.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopSolidCuboid.h"

namespace
{
// A box between two corners, made by the modeler's cuboid operator.
VGTBody* MakeBox(VGTGeoFactory* factory, VGTTopData* context, const VGTMathPoint& low, const VGTMathPoint& high)
{
  VGTYDNTopSolidCuboid* cuboid = VGTYDNTopCreateSolidCuboid(factory, context, low, high);
  cuboid->Run();
  VGTBody* box = cuboid->GetResult(1);
  cuboid->Release();
  return box;
}

// "x = 10" for a face on a plane across an axis, else the face's tag.
std::string Describe(VGTCell* cell)
{
  auto* face = static_cast<VGTFace*>(cell);
  VGTSurface* surface = face->GetSurface();
  if (surface && surface->IsATypeOf(VGTPlaneType))
  {
    const VGTMathPlane plane = static_cast<VGTPlane*>(surface)->GetMathPlane();
    const VGTMathDirection normal = plane.GetNormal();
    const VGTMathPoint& origin = plane.GetOrigin();
    const double along[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
    const double at[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
    for (int axis = 0; axis < 3; ++axis)
      if (std::abs(std::abs(along[axis]) - 1.0) < 1.0e-9)
      {
        char text[32];
        std::snprintf(text, sizeof text, "%c = %g", "xyz"[axis], at[axis]);
        return text;
      }
  }
  return "face #" + std::to_string(cell->GetTag());
}

std::string Tags(const VGTListPtrVGTCell& cells)
{
  std::string text;
  for (int i = 1; i <= cells.Size(); ++i)
    text += " #" + std::to_string(cells[i]->GetTag());
  return text;
}

// What the tracker says each face of the body became in the result.
void PrintFaces(const char* name, VGTBody* body, VGTBody* result, RZQMoBooleanTracker& tracker)
{
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  for (int i = 1; i <= faces.Size(); ++i)
  {
    VGTCell* face = faces[i];
    VGTListPtrVGTCell pieces, image, absorbers;
    tracker.GetChild(RZQMoBooleanTracker::Subdivided, face, pieces);
    tracker.GetChild(RZQMoBooleanTracker::Modified, face, image);
    tracker.GetChild(RZQMoBooleanTracker::Absorbed, face, absorbers);
    std::string fate;
    if (pieces.Size() > 0)
      fate = "cut into " + std::to_string(pieces.Size()) + " faces:" + Tags(pieces);
    else if (image.Size() > 0 && image[1] == face)
      fate = "kept as it was:" + Tags(image);
    else if (image.Size() > 0)
      fate = "changed into" + Tags(image);
    else if (absorbers.Size() > 0)
      fate = "merged into" + Tags(absorbers);
    else
      fate = result->Contains(face) ? "kept as it was" : "gone";
    std::printf("  %-6s face %-7s (#%-3d) -> %s\n", name, Describe(face).c_str(), face->GetTag(), fate.c_str());
  }
}
}  // namespace

int main(int argc, char** argv)
{
  const std::string path = argc > 1 ? argv[1]
                                    : (std::filesystem::temp_directory_path() / "RZQMoBooleanExample.NYDN").string();

  VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
  VGTSoftwareConfiguration* configuration = VGTCreateSoftwareConfiguration();
  // The operator context: the modeler writes the boolean's journal into its
  // journal, and the tracker reads it from there.
  VGTYDNJournalList* journal = new VGTYDNJournalList(configuration);
  VGTTopData context(configuration, journal);
  journal->Release();

  VGTBody* cube = MakeBox(factory, nullptr, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 10, 10));
  VGTBody* plate = MakeBox(factory, nullptr, VGTMathPoint(-5, 4, -5), VGTMathPoint(15, 6, 15));
  std::printf("The road of one request: RZQMoBody::Boolean(context, cube, plate, union, tracker)\n\n");
  std::printf("  cube:  the box from (0, 0, 0) to (10, 10, 10)\n");
  std::printf("  plate: the box from (-5, 4, -5) to (15, 6, 15), through the cube\n\n");

  RZQMoBooleanTracker tracker;
  VGTBody* result = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion, &tracker);
  if (!result)
  {
    std::printf("The union failed.\n");
    return 1;
  }
  // Faces that the boolean left alone are entered as their own images.
  tracker.AddUnchangedToModify();

  VGTListPtrVGTCell resultFaces;
  result->GetAllCells(resultFaces, 2);
  std::printf("The union is a new body (#%d) with %d faces; the journal holds %d reports.\n",
              result->GetTag(), resultFaces.Size(), journal->GetNumberOfReports());
  std::printf("What the tracker says became of each input face:\n");
  PrintFaces("cube", cube, result, tracker);
  PrintFaces("plate", plate, result, tracker);

  VGTListPtrVGTCell parents;
  for (int i = 1; i <= resultFaces.Size() && parents.Size() == 0; ++i)
  {
      tracker.GetParent(RZQMoBooleanTracker::SubdividedReversed, resultFaces[i], parents);
      if (parents.Size() > 0)
        std::printf("And back: result face #%d is a piece of the %s's face %s.\n", resultFaces[i]->GetTag(),
                    cube->Contains(parents[1]) ? "cube" : "plate", Describe(parents[1]).c_str());
  }

  const bool saved = RZQMoBody::Save(result, path.c_str()) == 1;
  std::printf("\nThe result %s %s\n", saved ? "is saved to" : "could not be saved to", path.c_str());

  // The caller owns the result; the inputs are left as they were.
  factory->Remove(result, 1);
  configuration->Release();
  VGTCloseYDNContainer(factory);
  return saved ? 0 : 1;
}
