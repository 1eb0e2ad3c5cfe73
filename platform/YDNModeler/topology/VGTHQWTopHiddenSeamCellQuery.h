#ifndef VGTHQWTopHiddenSeamCellQuery_H
#define VGTHQWTopHiddenSeamCellQuery_H

class VGTBody;
class VGTCell;
class VGTGeoFactory;

// The hidden-seam switch of a factory: once set, the factory's seam edges
// count as hidden for the queries that ask about them. Off in a new
// factory; there is no way to turn it off again.
class VGTHQWTopHiddenSeamCellQuery
{
public:
  // Whether the switch is on; false for null and for a closed factory.
  static bool IsActive(VGTGeoFactory* factory);
  // Turns the switch on; null and closed factories are ignored.
  static void SetActive(VGTGeoFactory* factory);

  // Whether the cell is a hidden seam of the body: while the switch of the
  // body's factory is on, an edge of the body that is a seam of one of the
  // body's faces (it bounds that face twice), or one that divides a closed
  // face: while the switch is on, a shape brought into the factory
  // (VGTMakeBodyFromShape) has each face that closes on itself divided into
  // halves (ShapeUpgrade_ShapeDivideClosed), and the edges between the two
  // halves are marked; the pieces and images of a marked edge that the
  // compatible operator makes are marked too. False for null, for a cell
  // that is not one of the body's edges and while the switch is off.
  static bool IsHiddenSeamCell(VGTBody* body, VGTCell* cell);
};

#endif
