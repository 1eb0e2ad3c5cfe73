#ifndef VGTGeometricType_H
#define VGTGeometricType_H

// The type codes of the modeler's objects, as the type test
// (VGTGeometry::IsATypeOf) takes them. The kinds form a tree: an object is of
// its own kind and of every kind above it (a cylinder is also an elementary
// surface, a surface and a piece of geometry). A plane is not an elementary
// surface.
//
//   geometry
//   ├── point
//   ├── law (a function of one parameter)
//   ├── curve ── conic (circle, ellipse), edge curve, line, NURBS curve,
//   │            p-curve (p-circle, p-ellipse, p-line)
//   ├── surface ── elementary (cylinder, sphere, cone, torus), draft, fillet,
//   │              NURBS surface, offset, plane, revolution
//   └── topology ── body, cell (vertex, edge, face, volume),
//                   domain (vertex domain, loop, wire, shell, lump)
//
// The codes of the leaves are the modeler's; the codes of the inner kinds
// that have none of their own (geometry, point, law, curve, surface,
// topology, cell, domain, volume) are this platform's. The low hexadecimal digit is
// the depth of the kind in the tree.

inline constexpr unsigned int VGTGeometryType = 0x01000001;
inline constexpr unsigned int VGTPointType = 0x02000002;
inline constexpr unsigned int VGTLawType = 0x0b000002;

inline constexpr unsigned int VGTCurveType = 0x03000002;
inline constexpr unsigned int VGTConicType = 0x03300003;
inline constexpr unsigned int VGTCircleType = 0x03310004;
inline constexpr unsigned int VGTEllipseType = 0x03320004;
inline constexpr unsigned int VGTEdgeCurveType = 0x03400003;
inline constexpr unsigned int VGTLineType = 0x03500003;
inline constexpr unsigned int VGTNurbsCurveType = 0x03600003;
inline constexpr unsigned int VGTPCurveType = 0x03700003;
inline constexpr unsigned int VGTPCircleType = 0x03710004;
inline constexpr unsigned int VGTPEllipseType = 0x03730004;
inline constexpr unsigned int VGTPLineType = 0x03740004;

inline constexpr unsigned int VGTSurfaceType = 0x06000003;
inline constexpr unsigned int VGTDraftSurfaceType = 0x06040004;
inline constexpr unsigned int VGTElementarySurfaceType = 0x06050004;
inline constexpr unsigned int VGTCylinderType = 0x06051005;
inline constexpr unsigned int VGTSphereType = 0x06052005;
inline constexpr unsigned int VGTConeType = 0x06053005;
inline constexpr unsigned int VGTTorusType = 0x06054005;
inline constexpr unsigned int VGTFilletSurfaceType = 0x06060004;
inline constexpr unsigned int VGTNurbsSurfaceType = 0x06070004;
inline constexpr unsigned int VGTOffsetSurfaceType = 0x06080004;
inline constexpr unsigned int VGTPlaneType = 0x06090004;
inline constexpr unsigned int VGTRevolutionSurfaceType = 0x060a0004;

inline constexpr unsigned int VGTTopologyType = 0x08000003;
inline constexpr unsigned int VGTBodyType = 0x08000004;
inline constexpr unsigned int VGTCellType = 0x08010004;
inline constexpr unsigned int VGTVertexType = 0x08010005;
inline constexpr unsigned int VGTEdgeType = 0x08011005;
inline constexpr unsigned int VGTFaceType = 0x08012005;
inline constexpr unsigned int VGTVolumeType = 0x08013005;
inline constexpr unsigned int VGTDomainType = 0x08100004;
inline constexpr unsigned int VGTVertexDomainType = 0x08103005;
inline constexpr unsigned int VGTLoopType = 0x08112005;
inline constexpr unsigned int VGTWireType = 0x08113005;
inline constexpr unsigned int VGTShellType = 0x08123005;
inline constexpr unsigned int VGTLumpType = 0x08133005;

// The kind directly above `type` in the tree; 0 for geometry itself and for
// a code that names no kind of the tree.
unsigned int VGTGetParentType(unsigned int type);

// True when an object of kind `kind` is of kind `type`: `type` is `kind` or
// a kind above it.
bool VGTIsATypeOf(unsigned int kind, unsigned int type);

#endif
