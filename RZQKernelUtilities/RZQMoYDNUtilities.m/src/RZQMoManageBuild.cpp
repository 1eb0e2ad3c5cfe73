#include "RZQMoManageBuild.h"

#include "VGTBody.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

RZQMoManageBuild::RZQMoManageBuild() = default;

RZQMoManageBuild::~RZQMoManageBuild()
{
  DeleteOwnTopData();
}

void RZQMoManageBuild::DeleteOwnTopData()
{
  if (m_ownsTopData)
    delete m_topData;
  m_topData = nullptr;
  m_ownsTopData = false;
}

void RZQMoManageBuild::SetGeoFactoryIn(VGTGeoFactory_var factory)
{
  m_factory = factory;
}

VGTGeoFactory_var RZQMoManageBuild::GetGeoFactoryIn() const
{
  return m_factory;
}

void RZQMoManageBuild::SetTopDataIn(VGTTopData* topData)
{
  // Deleting the own copy first would leave a freed pointer when that copy
  // is the one given.
  if (topData == m_topData)
    return;
  DeleteOwnTopData();
  m_topData = topData;
}

void RZQMoManageBuild::CopyTopData(VGTTopData* topData)
{
  VGTTopData* copy = topData ? new VGTTopData(*topData) : nullptr;
  DeleteOwnTopData();
  m_topData = copy;
  m_ownsTopData = copy != nullptr;
}

VGTTopData* RZQMoManageBuild::GetTopDataIn() const
{
  return m_topData;
}

VGTYDNJournalList* RZQMoManageBuild::GetJournal() const
{
  return m_topData ? m_topData->GetJournal() : nullptr;
}

VGTSoftwareConfiguration* RZQMoManageBuild::GetSoftwareConfiguration() const
{
  return m_topData ? m_topData->GetSoftwareConfiguration() : nullptr;
}

const RZQUtErrorData& RZQMoManageBuild::GetErrorOut() const
{
  return m_errorOut;
}

RZQUtErrorData* RZQMoManageBuild::GetErrorData()
{
  return &m_errorOut;
}

void RZQMoManageBuild::SetErrorOut(const RZQUtErrorData& error)
{
  // Copied first: the record given may be one of the chain's own.
  const RZQUtErrorData record(error);
  for (RZQMoManageBuild* context = this; context; context = context->m_parent)
    context->m_errorOut = record;
}

void RZQMoManageBuild::SetParent(RZQMoManageBuild* parent)
{
  for (const RZQMoManageBuild* ancestor = parent; ancestor; ancestor = ancestor->m_parent)
    if (ancestor == this)
      return;
  m_parent = parent;
}

RZQMoManageBuild* RZQMoManageBuild::GetParent() const
{
  return m_parent;
}

RZQMoManageBuild* RZQMoManageBuild::Root()
{
  RZQMoManageBuild* root = this;
  while (root->m_parent)
    root = root->m_parent;
  return root;
}

void RZQMoManageBuild::AddGarbageBody(VGTBody* body)
{
  RZQMoManageBuild* root = Root();
  if (body && !root->m_garbage.Locate(body))
    root->m_garbage.Append(body);
}

void RZQMoManageBuild::AddGarbageBodies(const VGTListPtrVGTBody& bodies)
{
  // A copy: the list given may be one of the chain's own garbage lists.
  const VGTListPtrVGTBody listed(bodies);
  for (VGTBody* body : listed)
  {
    if (!body)
      continue;
    if (m_parent)
      m_parent->AddGarbageBody(body);
    else if (!m_garbage.Locate(body))
      m_garbage.Append(body);
  }
}

void RZQMoManageBuild::RemoveGarbageBody(VGTBody* body)
{
  for (RZQMoManageBuild* context = this; context; context = context->m_parent)
    context->m_garbage.RemoveValue(body);
}

const VGTListPtrVGTBody& RZQMoManageBuild::GetGarbageBodies() const
{
  return m_garbage;
}

void RZQMoManageBuild::CollectGarbage()
{
  if (!m_factory)
    return;
  // A closed factory has freed its bodies already: only the list is left to
  // empty.
  if (!m_factory->IsNull())
    for (VGTBody* body : m_garbage)
      m_factory->Remove(body, 1);
  m_garbage.RemoveAll();
}

void RZQMoManageBuild::Restart(RZQMoManageBuild& parent, RZQMoManageBuild& child, bool insertJournal)
{
  if (&parent == &child)
    return;
  child.SetParent(&parent);
  if (child.m_parent != &parent)
    return;  // the parent descends from the child: no link, no restart
  child.m_factory = parent.m_factory;
  child.CopyTopData(parent.m_topData);
  if (!parent.m_topData)
    return;
  // Each new journal is held by the operator context it is set in (and by
  // the journal it is inserted into); the creator's use is given up at once.
  VGTYDNJournalList* journal = nullptr;
  if (insertJournal)
  {
    if (!parent.m_topData->GetJournal())
    {
      auto* enclosing = new VGTYDNJournalList;
      parent.m_topData->SetJournal(enclosing);
      enclosing->Release();
    }
    journal = new VGTYDNJournalList;
    child.m_topData->SetJournal(journal);
    parent.m_topData->GetJournal()->InsertJournal(journal);
  }
  else
  {
    journal = new VGTYDNJournalList(parent.m_topData->GetSoftwareConfiguration(), nullptr);
    child.m_topData->SetJournal(journal);
  }
  journal->Release();
}

void RZQMoManageBuild::Restart(RZQMoManageBuild* parent, RZQMoManageBuild* child, bool insertJournal)
{
  if (parent && child)
    Restart(*parent, *child, insertJournal);
}

void RZQMoManageBuild::InsertJournal(RZQMoManageBuild& parent, RZQMoManageBuild& child)
{
  VGTYDNJournalList* enclosing = parent.GetJournal();
  if (enclosing && child.m_topData)
    enclosing->InsertJournal(child.m_topData->GetJournal());
}
