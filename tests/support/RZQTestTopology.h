#ifndef RZQTestTopology_H
#define RZQTestTopology_H

// Reading the modeler's topology in tests.

#include <vector>

class VGTBody;
class VGTCell;
class VGTGeoFactory;

// The body's cells of the dimension, in the body's order.
std::vector<VGTCell*> RZQTestCellsOf(const VGTBody* body, int dimension);
// How many live objects of the kind the factory walks.
int RZQTestCountOf(VGTGeoFactory* factory, unsigned int type);

#endif
