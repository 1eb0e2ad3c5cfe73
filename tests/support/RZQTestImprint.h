#ifndef RZQTestImprint_H
#define RZQTestImprint_H

// The imprint of a tool on a target as the modeler runs it, for the tests of
// its operators and of the compatible tracker.

class VGTBody;
class VGTGeoFactory;
class VGTTopData;

// The intersection wire of the target with the tool (VGTHQWTopIntersect),
// then the target split along it (VGTHQWCompatibleForYDN), both in the
// factory under the context. The split body is the caller's; the wire goes
// to `wire` when asked, else it is removed. Null when either step gives
// nothing or fails.
VGTBody* RZQTestImprint(VGTGeoFactory* factory, VGTTopData& context, VGTBody* target, VGTBody* tool,
                        VGTBody** wire = nullptr);

#endif
