#ifndef RZQMoManageBuild_H
#define RZQMoManageBuild_H

#include "RZQUtErrorData.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTBody.h"

class VGTBody;
class VGTSoftwareConfiguration;
class VGTTopData;
class VGTYDNJournalList;

// The context that a chain of modelling operations passes down when one
// operation builds its result through others: the factory and the operator
// context (VGTTopData: software configuration and journal) they run in, an
// error record that reaches every enclosing context, the temporary bodies
// that the outermost context (the root) removes at the end, and the link to
// the enclosing context (the parent).
//
// A nested operation gets its context from Restart: the parent's factory, a
// copy of the parent's operator context of its own and, on request, a
// journal of its own inside the parent's journal.
//
// Ownership. The caller owns every context; a child must not outlive its
// parent (the upward walks follow the parent link). The operator context is
// either borrowed (SetTopDataIn: the caller keeps it) or the context's own
// copy (CopyTopData, Restart), which the context deletes. Journals are use
// counted: a journal that Restart makes is held by the operator context it
// is set in and by the journal it is inserted into, and goes with the last
// of them, so contexts may be destroyed in any order and each journal is
// freed once. The garbage list names bodies; it holds no reference on them.
class RZQMoManageBuild
{
public:
  // No factory, no operator context, an empty error record and garbage
  // list, no parent.
  RZQMoManageBuild();
  // Deletes the operator context when it is the context's own and lets go
  // of the factory. The garbage is not collected: the bodies stay.
  virtual ~RZQMoManageBuild();
  // A copy would own the same operator context twice.
  RZQMoManageBuild(const RZQMoManageBuild&) = delete;
  RZQMoManageBuild& operator=(const RZQMoManageBuild&) = delete;

  void SetGeoFactoryIn(VGTGeoFactory_var factory);
  VGTGeoFactory_var GetGeoFactoryIn() const;

  // Borrows the caller's operator context: the context's own copy, if any,
  // is deleted first, and the given one is not deleted by this context.
  // The context's own copy given back to it stays its own.
  void SetTopDataIn(VGTTopData* topData);
  // Takes a copy of the operator context of its own (null: no operator
  // context) in place of the current one, which is deleted when it was the
  // context's own. The copy is made before that, so the context's own
  // operator context may be given.
  void CopyTopData(VGTTopData* topData);
  VGTTopData* GetTopDataIn() const;
  // The operator context's journal and software configuration; null
  // without an operator context.
  VGTYDNJournalList* GetJournal() const;
  VGTSoftwareConfiguration* GetSoftwareConfiguration() const;

  // The error record of the chain.
  const RZQUtErrorData& GetErrorOut() const;
  RZQUtErrorData* GetErrorData();
  // Assigns the record to this context's error record and to that of every
  // ancestor, the parent first, up to the root.
  void SetErrorOut(const RZQUtErrorData& error);

  // The enclosing context (null for the root). A link that would make the
  // context its own ancestor is refused (the link stays as it was).
  void SetParent(RZQMoManageBuild* parent);
  RZQMoManageBuild* GetParent() const;

  // Garbage: bodies that the root removes from its factory when it collects.
  // Every body goes to the root's list, each body at most once; null bodies
  // are passed over.
  void AddGarbageBody(VGTBody* body);
  void AddGarbageBodies(const VGTListPtrVGTBody& bodies);
  // Takes the body out of this context's list and out of every ancestor's.
  void RemoveGarbageBody(VGTBody* body);
  // The bodies listed by this context, in order.
  const VGTListPtrVGTBody& GetGarbageBodies() const;
  // Removes every body of this context's list from the factory (removal
  // flag 1), in order, and empties the list. Without a factory nothing
  // happens and the list stays. A body that is no longer in the factory
  // (removed already, or its factory closed) is passed over.
  void CollectGarbage();

  // Starts the nested operation's context: the child's parent becomes the
  // parent, its factory the parent's, and its operator context its own copy
  // of the parent's (none when the parent has none). When the parent has an
  // operator context, the child's copy gets a new empty journal of its own:
  //   insertJournal true:  inserted into the parent's journal (the parent's
  //                        operator context first gets a new journal when it
  //                        has none), so that the nested reports form a
  //                        sub-list of the enclosing journal;
  //   insertJournal false: standing apart, made with the parent's software
  //                        configuration.
  // The error records and garbage lists of both stay as they were. The
  // pointer form does nothing when either context is null or both are one.
  static void Restart(RZQMoManageBuild& parent, RZQMoManageBuild& child, bool insertJournal);
  static void Restart(RZQMoManageBuild* parent, RZQMoManageBuild* child, bool insertJournal);
  // Inserts the child's journal into the parent's when the parent's
  // operator context has a journal and the child has an operator context;
  // otherwise nothing.
  static void InsertJournal(RZQMoManageBuild& parent, RZQMoManageBuild& child);

private:
  // The context at the top of the chain.
  RZQMoManageBuild* Root();
  void DeleteOwnTopData();

  VGTGeoFactory_var m_factory;
  VGTTopData* m_topData = nullptr;
  RZQUtErrorData m_errorOut;
  VGTListPtrVGTBody m_garbage;
  RZQMoManageBuild* m_parent = nullptr;
  bool m_ownsTopData = false;
};

#endif
