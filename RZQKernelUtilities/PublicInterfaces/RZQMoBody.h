#ifndef RZQMoBody_H
#define RZQMoBody_H

#include "VGTBody.h"
#include "VGTDynBooleanType.h"
#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTListPtrVGTIYDNObject.h"
#include "VGTIYDNUnknown.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTListPtrVGTVertex.h"
#include "VGTListPtrVGTWire.h"
#include "VGTRawCollint.h"
#include "VGTYDNBodyCheckMode.h"

class RZQMoBooleanTracker;
class VGTBody;
class VGTDomain;
class VGTEdge;
class VGTFace;
class VGTGeoFactory;
class VGTMathPlane;
class VGTMathTransformation;
class VGTSoftwareConfiguration;
class VGTTopData;
class VGTWire;
class VGTYDNJournalList;

// Body functions of the library: what kind of body the caller holds, and
// whether a modeler object is sound; booleans, copies, clones, images by a
// transformation and combinations of bodies.
class RZQMoBody
{
public:
  // The kind of a body.
  enum BodyType
  {
    UnknownBody = 0, // null or invalid, no counted domain, or no dimension 1 to 3
    WireBody = 1,    // of dimension 1
    SheetBody = 2,   // of dimension 2
    SolidBody = 3,   // of dimension 3
    MixedBody = 4    // not of one dimension
  };

  // The kind of the body. UnknownBody for a null body, a body that fails
  // IsValidObject, and a body none of whose domains counts: a domain counts
  // when it is a wire, a shell, or a lump one of whose volumes is bounded
  // by a shell. Otherwise the modeler's dimension of the body decides:
  // MixedBody when the body is not of one dimension, else the kind of
  // dimension 3, 2 or 1, and UnknownBody for any other dimension.
  static BodyType Type(VGTBody* body);
  // 1 when the body is a sheet (SheetBody), else 0.
  static unsigned char IsSheet(VGTBody* body);
  // 1 when the body is a solid (SolidBody), else 0.
  static unsigned char IsSolid(VGTBody* body);

  // 1 when the body holds a shell: a shell domain, or a shell that bounds a
  // volume of a lump domain, the first such shell in domain order deciding.
  // With closedOnly not 0, the answer is that first shell's closed flag, so
  // an open first shell gives 0 even when a later one is closed. 0 for a
  // null body and a body without domains.
  static unsigned char IsShell(VGTBody* body, unsigned char closedOnly);

  // 1 when the body's first domain is a wire and, unless
  // allowSeveralDomains is set, the body has no other domain. `closed`,
  // when given, is set to 0 first and then gets the wire's closed flag.
  // 0 for a null body.
  static unsigned char IsWire(VGTBody* body, unsigned char* closed = nullptr, bool allowSeveralDomains = false);
  // The wire of such a body (the body's own), else null; `closed` as for
  // IsWire.
  static VGTWire* GetWire(VGTBody* body, unsigned char* closed = nullptr, bool allowSeveralDomains = false);

  // Whether the modeler finds the object valid (alive, completed, in its
  // factory). False for null. A modeler error raised by the test is caught
  // and dropped, and gives false.
  static bool IsValidObject(VGTIYDNUnknown* object);

  // Writes clones of the bodies into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTBody& objects, const char* path);
  static int Save(VGTBody* object, const char* path);

  // ---- booleans and copies

  // The boolean of two bodies under the operator context: 1 union,
  // 2 intersection, 3 removal of the second body from the first. A second
  // body of another factory is cloned into the first body's factory for
  // the run, and the clone removed after it.
  // Answers a new body in the first body's factory, which the caller owns:
  // when the modeler hands one of the inputs back (a body cut by one that
  // it does not meet), a copy of it (CopyBody) is answered instead, never
  // the input. The modeler writes the operation's journal into the
  // context's journal, if any. When a tracker is given and the context has
  // a journal and there is a result, the tracker is cleared and filled from
  // the items this boolean wrote alone (a clone's cells named as the
  // caller's); otherwise it keeps what it held.
  // Null for a null or invalid body, a null context, a type the modeler does
  // not know, or a modeler error (caught; its message, or the operator that
  // could not be made, goes to the debug output as one line naming
  // RZQMoBody::Boolean).
  static VGTBody* Boolean(VGTTopData* context, VGTBody* first, VGTBody* second, VGTDynBooleanType type,
                          RZQMoBooleanTracker* tracker = nullptr);

  // A new body of the same kind in the body's factory that holds the very
  // domains of the body (shared, not copied), completed. Removing the copy
  // with removal flag 0 leaves the body and its domains as they are. A
  // modeler error while a domain is added drops that domain only; one while
  // the copy is completed leaves it as it is: the copy is answered in both
  // cases. An empty handle for an empty handle or a body in no factory.
  static VGTBody_var CopyBody(const VGTBody_var& body);

  // --- New bodies from a body: empty ones, clones, images by a
  // transformation, and combinations of the domains of several bodies.
  // Every body returned belongs to the caller (remove it from its factory);
  // the inputs are never changed. Modeler errors are caught and dropped
  // inside each operation: the result is then what was read before the
  // error, else null.

  // A new empty body of the same kind as the body, in its factory, not
  // completed. Null for a null body (or one no longer in a factory).
  static VGTBody* CreateBody(VGTBody* body);

  // A clone of the body into the factory (the body's own when null) made by
  // the modeler's clone manager: a new body on new cells and geometry. With
  // a journal, the manager reports everything it copied (the body, then each
  // of its cells, source first and image last) with items of the journal
  // type, and then each laminar edge of the body once more on its own. Null
  // for a null body, no factory, or a clone that could not be made.
  static VGTBody* Clone(VGTBody* body, VGTYDNJournalList* journal, VGTGeoFactory* factory, int journalType);
  // A clone as above, for a valid body (IsValidObject), reported with one
  // creation report (type 21) of the whole copy when a journal is given.
  // `images` is emptied and gets, for each entry of `objects`, its image in
  // the clone (a cell of the body gives its copy), null for a null entry or
  // an object without image. Null, with `images` untouched, for a null or
  // invalid body or no factory.
  static VGTBody* Clone(VGTBody* body, VGTGeoFactory* factory, VGTYDNJournalList* journal,
                        const VGTListPtrVGTIYDNObject& objects, VGTListPtrVGTIYDNObject& images);
  // A clone of a valid body into its own factory, with its report into the
  // journal (items of the journal type: the whole copy, then each laminar
  // edge on its own, GetLaminarEdges). When both cell lists are given, the
  // image of each listed cell is appended to `images` (not emptied first;
  // null for a cell without image). Null without a journal, for a null or
  // invalid body or one without factory, and when no clone was made.
  static VGTBody* DeepCopy(VGTBody* body, VGTYDNJournalList* journal, int journalType, VGTListPtrVGTCell* cells,
                           VGTListPtrVGTCell* images);

  // The image of a valid body by the transformation, made by the modeler's
  // transformation manager (mode 10) in the factory (the body's own when
  // null): a new body on new cells. `images` is emptied and gets, for each
  // entry of `objects`, its image (a cell of the body gives its image),
  // null for a null entry or an object without image. Null, with `images`
  // untouched, when the configuration, the body or the transformation is
  // null, the body is invalid or in no factory.
  static VGTBody* TransformBody(VGTSoftwareConfiguration* config, VGTBody* body,
                                const VGTMathTransformation* transformation, const VGTListPtrVGTIYDNObject& objects,
                                VGTListPtrVGTIYDNObject& images, VGTGeoFactory* factory = nullptr);
  // The image of the body as above, in the manager's mode 50 when `mode50`
  // is set, else 10; the body is not tested for validity. Null when the
  // configuration, the body or the transformation is null, or there is no
  // factory (neither given nor the body's).
  static VGTBody* TransformBody(VGTSoftwareConfiguration* config, VGTBody* body,
                                const VGTMathTransformation* transformation, VGTGeoFactory* factory,
                                bool mode50 = false);

  // A new body holding the domains of the bodies, in list order and each
  // body's domain order, without any boolean: the domains are shared, not
  // copied. The result is made in the factory of the first non-null body,
  // of the kind of the first body that gives it a domain, and completed. A
  // body of another factory is cloned into that factory first; the clone
  // lends its domains and is removed afterwards (the domains stay with the
  // result). Null entries are passed over; a domain that the modeler
  // refuses is left out. A list of exactly one body gives its CopyBody
  // copy (an empty body for one without domains; null for a null entry).
  // Otherwise null for an empty list, a first non-null body in no factory,
  // bodies without domains, or a result that cannot be made. The
  // configuration is not used.
  static VGTBody* Combine(VGTSoftwareConfiguration* config, VGTListPtrVGTBody& bodies);
  // The combination of two bodies (first, second). With both given: their
  // list combination; with `removeInputs`, both are then removed from their
  // factories (flag 0), whether a result was made or not. With one given
  // (the first looked at before the second) and `acceptOne`: that body
  // itself when `removeInputs` is set (neither copied nor removed), else a
  // copy of it. Otherwise null, and with `removeInputs` the given body is
  // removed.
  static VGTBody* Combine(VGTSoftwareConfiguration* config, VGTBody* first, VGTBody* second, bool removeInputs,
                          bool acceptOne);
  // A list of exactly one body in the application's performance mode
  // (RZQUtTraceTime::ActivateFeatureSetPerformance): `result` gets that body
  // itself, and the answer is false. Otherwise `result` gets the list
  // combination (null when none was made) and the answer is true.
  static bool Combine(VGTSoftwareConfiguration* config, VGTListPtrVGTBody& bodies, VGTBody*& result);

  // Appends the body's laminar edges (RZQMoEdge::IsLaminar: those with
  // exactly one face in the body), in the body's order of edges, to `edges`
  // (not emptied first), and answers the list's size. 0, with the list
  // untouched, for a null body, one that fails IsValidObject, or one in no
  // factory.
  static int GetLaminarEdges(VGTBody* body, VGTListPtrVGTCell& edges);

  // ---- chains of booleans
  // A later body of another factory than the first is cloned into the
  // first's factory for its step, and the clone removed after it. A failed
  // step writes its message to the debug output, one line naming the
  // operation.

  // The chain of booleans over a list: the first body with the second, that
  // result with the third, and so on, each step with the same type. Each
  // step's result replaces the one before, which is removed from its
  // factory (the caller's bodies are never removed); the last result is
  // answered, a new body that the caller owns (a copy when the modeler
  // hands back one of the caller's bodies). Null for a null context, fewer
  // than two bodies, a first body that is null or invalid or in no factory,
  // and when a step fails (a modeler error, or an operator that cannot be
  // made, as for a null or removed later body): the chain then leaves
  // nothing of its own in the factory. A later body that is given but is
  // not valid (removed, or not completed) is refused beforehand, as the
  // boolean of two bodies refuses it: null, and nothing is computed.
  static VGTBody* Boolean(VGTTopData* context, VGTDynBooleanType type, VGTListPtrVGTBody& bodies);

  // The chain of the tools on a body: the body with the first tool, that
  // result with the next, and so on, as the chain over a list; null and
  // invalid tools are passed over. The body itself when no tool is applied;
  // otherwise the last result. Null for a null context, a null, invalid or
  // factory-less body, an empty tool list, and a failed step.
  static VGTBody* Boolean(VGTTopData* context, VGTDynBooleanType type, VGTBody* body, VGTListPtrVGTBody& tools);

  // The union of the bodies, one after the other into the first. A step
  // whose union fails or gives nothing leaves the union so far as it was
  // and passes the body over; a step that succeeds appends to `merged` the
  // union so far and the body, in that order (the unions made on the way
  // are not removed: the caller finds them in `merged`). A handle on the
  // last union, which is the first body itself when nothing merged; an
  // empty handle for an empty list, a null context or a null first body.
  static VGTBody_var BooleanMerge(VGTListPtrVGTBody& bodies, VGTTopData* context, VGTListPtrVGTBody& merged);

  // ---- split faces of an imprint

  // One face of each pair of pieces that a split made from one surface.
  // For every pair (i, j), i < j, of entries of `faces` that are faces on
  // the same surface object, both are noted as paired, and each edge they
  // share (in face i's order) is appended to `edges`; for each shared
  // edge, when neither face is in `selected` yet, face i is appended when
  // the edge's side in it is 1, else face j. Then every face of the list
  // that was in no pair is appended, in list order. `selected` and `edges`
  // are appended to, not emptied; `faces` is left as it was; null entries
  // and cells that are not faces are passed over.
  static void SelectSplitFacesBySide(VGTListPtrVGTFace& faces, VGTListPtrVGTFace& selected, VGTListPtrVGTEdge& edges);

  // ---- Discs and intersections (the forms that face slicing runs)
  //
  // A flat disc in the plane: a new sheet body in the factory, bounded by
  // the circle of the radius centred on the plane's origin. With a positive
  // thickness the modeler's thick-surface operator is to make it a slab
  // centred on the plane; this platform has no such operator yet, so a
  // positive thickness gives the flat disc, as it does whenever that
  // operator cannot be made. The circle and the wire made on the way are
  // removed again. Null for a null factory or configuration, and for a
  // radius that is not above the factory's resolution.
  static VGTBody* MakeDisc(VGTSoftwareConfiguration* config, VGTGeoFactory* factory, const VGTMathPlane& plane,
                           double radius, double thickness);

  // Where the two bodies meet, as a new body in the first one's factory
  // that the caller owns: the common volume of two solids (the dynamic
  // boolean's intersection), else the modeler's topological intersection
  // (section edges where sheets cross, vertices where edges pierce faces);
  // a copy (CopyBody) when the common volume is one of the solids itself.
  // Null for a null body or configuration, when the bodies do not meet,
  // and when the modeler fails (its error is dropped). The bodies are not
  // validity-tested.
  static VGTBody* Intersect(VGTSoftwareConfiguration* config, VGTBody* first, VGTBody* second);

  // ---- Body checks and topology queries
  // None of them changes the body.

  // The modeler's body checker (VGTIYDNBodyChecker) on a valid body, in
  // `mode`, with the checks 1 and 2 (topology and geometry; mode
  // VGTYDNBodyCheckFull only), then 31 (closed shells and orientation) and
  // 33 (self-interference), under a context on the configuration without
  // journal. Answers 1 for a body that passes every check; for one that
  // fails, 1 plus the number of the checker's diagnostics (so at least 2:
  // one diagnostic is never mistaken for a pass). 0 for a body that fails
  // IsValidObject, a null configuration, and when the checker cannot be
  // made; a modeler error is caught and dropped, leaving the count reached.
  static int CheckBody(VGTSoftwareConfiguration* config, VGTBody* body, VGTYDNBodyCheckMode mode);
  // CheckBody in mode VGTYDNBodyCheckFull, only while the debug switch "YDN
  // Body Check" is on; -1 while it is off (the body is not touched), for a
  // null body, and after a modeler error.
  static int DebugCheck(VGTSoftwareConfiguration* config, VGTBody* body);

  // Whether the set of faces meets the rest of the body smoothly: every
  // edge of the body that bounds one of the faces and one face of the body
  // not in the list must be smooth between those two (the modeler's
  // convexity query under the context, sharpness 0 within `angle`, in
  // radians). False for an empty handle or face list, and at the first edge
  // that is not smooth. Modeler errors pass to the caller.
  static bool CheckBndrySmoothness(VGTBody_var body, VGTTopData& context, VGTListPtrVGTFace& faces, double angle);

  // Whether the body's first shell is closed: the domains in order, a
  // lump answered by the first shell bounding one of its volumes, a shell
  // domain by itself, wires and vertex domains passed over. 0 for a null
  // body and when no shell is met.
  static unsigned char HasClosedShell(VGTBody* body);
  // Whether the face is one of the body's faces; false for null.
  static bool HasFace(VGTBody* body, VGTFace* face);
  // IsValidObject of the body; false for an empty handle.
  static bool IsValid(const VGTBody_var& body);

  // The boundary of a one-domain sheet walked from one of its laminar edges
  // (with its face, which may be null: the edge's only face then) until the
  // walk comes back to it; `direction` walks the other way round. One entry
  // per boundary edge, in walk order, the given edge first, is appended to
  // each list: the edge, its start vertex in the walk, its orientation in
  // the walk (1 along the edge, -1 against it) and its face. 0; 0x80004005,
  // with the lists untouched, for a missing body or edge, a body that is not
  // a sheet of one domain, an edge that is not laminar in it, a face that is
  // not the edge's, and a walk that fails or never comes back.
  static HRESULT GetSheetBoundaryEdges(VGTBody* body, VGTEdge* edge, VGTFace* face, bool direction,
                                       VGTListPtrVGTEdge& edges, VGTListPtrVGTVertex& vertices,
                                       VGTRawCollint& orientations, VGTListPtrVGTFace& faces);

  // The body's wire domains, in domain order, into `wires` (emptied
  // first); answers their number (0 for a null body).
  static int GetWires(VGTBody* body, VGTListPtrVGTWire& wires);

  // The edges of a body of exactly one domain, a wire, run end to end with
  // their orientations along the run (1 or -1), into the lists (emptied
  // first); `closed`, when given, gets the wire's closed flag (0 first).
  // The wire's own order is kept when it runs end to end; a wire whose
  // edges are held out of order is put in chain order. False for a null
  // body, a body that is not one wire, and at an edge whose orientation in
  // the wire is not determined (the edges read before it stay in the lists).
  static unsigned char GetWireOrderedEdgesWithOrientation(VGTBody* body, VGTListPtrVGTEdge& edges,
                                                          VGTRawCollint& orientations,
                                                          unsigned char* closed = nullptr);

  // The body's domains counted by kind: a wire domain is a wire, a shell
  // domain a sheet, a lump a solid when the first shell bounding one of its
  // volumes is closed, a sheet when it is open (a lump without shell and a
  // vertex domain are not counted). All 0 for a null or invalid body.
  static void QueryBody(VGTBody* body, int& wires, int& sheets, int& solids);

  // ---- Bodies from domains and cells
  //
  // The domains and cells a body made here holds are the inputs' own, not
  // copies (but for InvertBodyDomains); the body is new in the first
  // input's factory, completed, and the caller's. Every refusal and failure
  // leaves the factory as it was.
  //
  // A new body named "Unknown" in the domain's factory holding the domain.
  // Null for a null or invalid domain (IsValidObject), and when the modeler
  // fails (its error is dropped).
  static VGTBody* MakeBody(VGTDomain* domain);
  // A new body holding the valid domains of the list, in order: null and
  // invalid domains are passed over, and so is a domain the modeler refuses
  // (one of another factory). Null for an empty list or a first domain that
  // is null or invalid. A modeler error while the body is completed reaches
  // the caller.
  static VGTBody* MakeBody(VGTListPtrVGTDomain& domains);
  // The lumps of the bodies (and their shells with `shells`, their wires
  // with `wires`) gathered into one new body of the first one's kind. One
  // body: a handle on that very body. An empty handle for an empty list, a
  // first body that is null, invalid or in no factory, a null body or null
  // domain anywhere in the list, and when nothing was gathered. A domain the
  // modeler refuses is passed over.
  static VGTBody_var AddLumps(VGTListPtrVGTBody& bodies, unsigned char shells, unsigned char wires);
  // The cells made into new domains of the body by the modeler's
  // create-domains operator under the context (VGTHQWTopCreateDomains: faces
  // that hang together one shell, edges one wire, with the modeler's
  // orientations). 1 when the operator ran, 0 for a null body or context,
  // an empty list, an operator not made and a run that failed (the body is
  // then as it was).
  static unsigned char AddToDomain(VGTBody* body, VGTListPtrVGTCell& cells, VGTTopData* context);
  // A new shell added to the body holding the faces of the shell domain
  // with their orientations in it: the very faces, shared. False, with the
  // body as it was, for a null body or domain, an invalid body, a domain
  // that is no shell, and when the modeler refuses the new shell.
  static bool CopyShell(VGTBody* body, VGTDomain* domain);
  // The solid bounded by the body's closed skin (the modeler's close
  // operator under the context): a new body whose volume is bounded by the
  // body's very shells and faces. The deciding shell is the first one met
  // in the body's domains (a lump's through its volumes); when it is open,
  // or there is none, the operator runs only with `force` (and fails on an
  // open shell). Null for a null body or context, an invalid body, an open
  // or missing shell without `force`, and a failed operator (its error is
  // dropped).
  static VGTBody* CloseShell(VGTBody* body, VGTTopData* context, bool force);
  // A copy of the body (the modeler's copy operator with option 1: new
  // cells and geometry) with every domain turned over (VGTDomain::Invert):
  // the copy's faces look inward. The body stays as it was. An empty handle
  // for a null body or context, an invalid body or one in no factory. A
  // modeler error reaches the caller, the copy removed first.
  static VGTBody_var InvertBodyDomains(VGTTopData* context, VGTBody* body);
  // The same under a context of the configuration without journal.
  static VGTBody_var InvertBodyDomains(VGTSoftwareConfiguration* config, VGTBody* body);
  // The skin of a solid: a new body holding, as shells of its own, the
  // shells that bound the solid's volumes (CopyShell) and its other shell
  // and wire domains, without a volume. Null for a null or invalid body, a
  // body of a dimension other than 3, and when nothing was copied. The
  // context is not used.
  static VGTBody* RemoveVolume(VGTTopData* context, VGTBody* body);
};

#endif
