#ifndef VGTHQWTopHiddenSeamCellQuery_H
#define VGTHQWTopHiddenSeamCellQuery_H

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
};

#endif
