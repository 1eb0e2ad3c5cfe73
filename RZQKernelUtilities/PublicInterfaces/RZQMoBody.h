#ifndef RZQMoBody_H
#define RZQMoBody_H

#include "VGTBody.h"
#include "VGTDynBooleanType.h"
#include "VGTListPtrVGTBody.h"
#include "VGTIYDNUnknown.h"

class RZQMoBooleanTracker;
class VGTTopData;
class VGTWire;

// Body functions of the library: what kind of body the caller holds, and
// whether a modeler object is sound.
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

  // The boolean of two bodies of one factory under the operator context:
  // 1 union, 2 intersection, 3 removal of the second body from the first.
  // Answers a new body in the first body's factory, which the caller owns:
  // when the modeler hands one of the inputs back (a body cut by one that
  // it does not meet), a copy of it (CopyBody) is answered instead, never
  // the input. The modeler writes the operation's journal into the
  // context's journal, if any. When a tracker is given and the context has
  // a journal and there is a result, the tracker is cleared and filled from
  // that journal; otherwise it keeps what it held.
  // Null for a null or invalid body, a null context, a type the modeler does
  // not know, or a modeler error (caught and dropped).
  static VGTBody* Boolean(VGTTopData* context, VGTBody* first, VGTBody* second, VGTDynBooleanType type,
                          RZQMoBooleanTracker* tracker = nullptr);

  // A new body of the same kind in the body's factory that holds the very
  // domains of the body (shared, not copied), completed. Removing the copy
  // with removal flag 0 leaves the body and its domains as they are. A
  // modeler error while a domain is added drops that domain only; one while
  // the copy is completed leaves it as it is: the copy is answered in both
  // cases. An empty handle for an empty handle or a body in no factory.
  static VGTBody_var CopyBody(const VGTBody_var& body);

  // The chain of booleans over a list: the first body with the second, that
  // result with the third, and so on, each step with the same type. Each
  // step's result replaces the one before, which is removed from its
  // factory (the caller's bodies are never removed); the last result is
  // answered, a new body that the caller owns (a copy when the modeler
  // hands back one of the caller's bodies). Null for a null context, fewer
  // than two bodies, a first body that is null or invalid or in no factory,
  // and when a step fails (a modeler error, or an operator that cannot be
  // made, as for a null or removed later body): the chain then leaves
  // nothing of its own in the factory. The later bodies are not tested
  // beforehand.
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
};

#endif
