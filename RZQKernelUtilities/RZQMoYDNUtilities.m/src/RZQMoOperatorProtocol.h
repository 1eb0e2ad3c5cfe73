#ifndef RZQMoOperatorProtocol_H
#define RZQMoOperatorProtocol_H

// The steps every library operation takes to run one of the modeler's
// operators. Internal to the library (not installed): the body operations
// include it from their sources.
//
//   if (!RZQMoOperatorProtocol::AreValid({first, second}) || !config) return nullptr;
//   VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(first);
//   RZQMoOperatorProtocol::Context context(config);   // or (VGTTopData*), or
//                                                     // JournalledContext(config)
//   VGTBody* result = nullptr;
//   RZQMoOperatorProtocol::Run(
//       [&] { return VGTHQWCreateSomething(factory, context.Get(), first, second); },
//       [&](VGTHQWSomething& op) { op.SetOption(...); op.Run(); result = op.GetResult(1); });
//
// The creation and the use run inside the modeler's try context: a modeler
// error raised there is caught, its message read and the error dropped, and
// the operation goes on with what it had (a result not taken stays null).
// The operator is released on every path. An error raised while the caught
// one is handled reaches the caller; errors that are not the modeler's pass
// untouched (the operator is released all the same). Given the name of the
// operation, Run writes a caught message, or the operator that could not be
// made, to the debug output: one line naming the operation.

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "RZQMoBody.h"
#include "RZQUtOutputDebugString.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTResourceError.h"
#include "VGTTopData.h"
#include "RZQMoGeometryUtilities.h"
#include "VGTCell.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTIYDNObject.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "YDNTkCompatCtx.h"

class VGTSoftwareConfiguration;

class RZQMoOperatorProtocol
{
public:
  // How a run went.
  enum Outcome
  {
    Ran = 0,     // the operator was made and used without a modeler error
    NotMade = 1, // the creation function gave null
    Failed = 2   // a modeler error was caught
  };

  // Every body is non-null and passes RZQMoBody::IsValidObject.
  static bool AreValid(std::initializer_list<VGTBody*> bodies)
  {
    for (VGTBody* body : bodies)
    {
      if (!body || !RZQMoBody::IsValidObject(body))
        return false;
    }
    return true;
  }

  // The factory of the modeler object (a body, a cell, a curve, a surface;
  // no reference for the caller); null for null or an object in no factory
  // (a removed one).
  static VGTGeoFactory* FactoryOf(const VGTIYDNObject* object)
  {
    return object ? static_cast<VGTGeoFactory*>(object->GetContainer(1, 8)) : nullptr;
  }

  // The operator context of an operation: a configuration is wrapped in a
  // context of its own without journal; a context is passed on unchanged
  // (its journal, if any, receives the operation's journal).
  class Context
  {
  public:
    explicit Context(VGTSoftwareConfiguration* configuration) : m_local(configuration), m_context(&m_local) {}
    explicit Context(VGTTopData* context) : m_context(context) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    VGTTopData* Get() const { return m_context; }

  private:
    VGTTopData m_local;
    VGTTopData* m_context;
  };

  // The context of an operation whose journal is its own: the configuration
  // and a fresh journal, which ends with the context.
  class JournalledContext
  {
  public:
    explicit JournalledContext(VGTSoftwareConfiguration* configuration) : m_context(configuration)
    {
      VGTYDNJournalList* journal = new VGTYDNJournalList(configuration);
      m_context.SetJournal(journal);
      journal->Release();
    }
    JournalledContext(const JournalledContext&) = delete;
    JournalledContext& operator=(const JournalledContext&) = delete;
    VGTTopData* Get() { return &m_context; }

  private:
    VGTTopData m_context;
  };

  // Creates the operator with `create` (which answers a new operator with
  // one reference, or null), hands it to `use`, and releases it. A null
  // operator gives NotMade, or, with `raiseWhenNotMade`, a VGTResourceError
  // 0x20001 (at file and line) raised and caught inside the context, which
  // gives Failed. With an `operation` name, a caught message and an
  // operator not made are written to the debug output (Report).
  template <class Create, class Use>
  static Outcome Run(Create&& create, Use&& use, bool raiseWhenNotMade = false, const char* file = __FILE__,
                     int line = __LINE__, const char* operation = nullptr)
  {
    bool made = false;
    const bool ran = YDNTkCompatCtx::Run(
      [&] {
        auto* created = std::forward<Create>(create)();
        std::unique_ptr<std::remove_pointer_t<decltype(created)>, Releaser> held(created);
        if (!held)
        {
          if (raiseWhenNotMade)
            VGTError::Throw(new VGTResourceError(VGTResourceError::OperatorNotCreated, file, line));
          return;
        }
        made = true;
        std::forward<Use>(use)(*held);
      },
      [&](VGTXHContextCxx& caught) {
        const VGTUnicodeString message = caught.GetMessage();
        caught.Flush();
        Report(operation, message.CastToCharPtr());
      });
    if (!ran)
      return Failed;
    if (!made)
      Report(operation, "the modeler's operator could not be made");
    return made ? Ran : NotMade;
  }

  // Writes "<operation>: <what>" as one line to the debug output; nothing
  // without an operation name.
  static void Report(const char* operation, const char* what)
  {
    if (!operation)
      return;
    std::string line = std::string(operation) + ": " + (what && *what ? what : "a modeler error");
    for (char& c : line)
      if (c == '\n' || c == '\r')
        c = ' ';
    line += '\n';
    RZQUtOutputDebugString(line.c_str());
  }

  // An input of another factory than the operation's: cloned into the
  // operation's factory for the run (RZQMoBody::Clone), and the clone
  // removed when this ends. An input of the operation's factory, or one
  // whose clone fails, is used as it is (the modeler then refuses it).
  class Input
  {
  public:
    Input(VGTBody* body, VGTGeoFactory* factory) : m_body(body)
    {
      if (!body || !factory || FactoryOf(body) == factory)
        return;
      VGTListPtrVGTIYDNObject cells;
      for (int dimension = 0; dimension <= 3; ++dimension)
      {
        VGTListPtrVGTCell some;
        body->GetAllCells(some, dimension);
        for (VGTCell* cell : some)
          cells.Append(cell);
      }
      VGTListPtrVGTIYDNObject images;
      m_clone = RZQMoBody::Clone(body, factory, nullptr, cells, images);
      for (int i = 1; m_clone && i <= cells.Size() && i <= images.Size(); ++i)
        if (images[i])
          m_originals[images[i]] = cells[i];
    }
    ~Input()
    {
      if (!m_clone)
        return;
      VGTListPtrVGTBody clones;
      clones.Append(m_clone);
      RZQMoGeometryUtilities::RemoveBodies(clones);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The body the operator runs on: the clone, else the caller's body.
    VGTBody* Get() const { return m_clone ? m_clone : m_body; }
    // The caller's cell for a cell of the clone; null for any other object.
    VGTIYDNObject* OriginalOf(VGTIYDNObject* object) const
    {
      const auto found = m_originals.find(object);
      return found == m_originals.end() ? nullptr : found->second;
    }

  private:
    VGTBody* m_body;
    VGTBody* m_clone = nullptr;
    std::unordered_map<VGTIYDNObject*, VGTIYDNObject*> m_originals;
  };

  // The items that one operation appends to a context's journal, for the
  // tracker of that operation alone: the journal's length is marked before
  // the operation runs, and Items() gives a new journal (one use, the
  // caller's) holding copies of the active items appended since, with their
  // first objects that are cells of a cloned input renamed to the caller's
  // cells. The context's journal keeps its items. Null without journal.
  class JournalMark
  {
  public:
    explicit JournalMark(VGTTopData* context)
      : m_journal(context ? context->GetJournal() : nullptr), m_from(m_journal ? m_journal->GetNumberOfReports() : 0)
    {
    }

    VGTYDNJournalList* Items(std::initializer_list<const Input*> inputs) const
    {
      if (!m_journal)
        return nullptr;
      auto* items = new VGTYDNJournalList(m_journal->GetSoftwareConfiguration());
      for (int i = m_from + 1; i <= m_journal->GetNumberOfReports(); ++i)
      {
        VGTYDNJournalItem* item = m_journal->GetReport(i)->CastToReportItem();
        if (!item || !item->IsActive())
          continue;
        VGTListPtrVGTGeometry firsts;
        for (VGTGeometry* first : item->GetFirstObjs())
        {
          VGTGeometry* named = first;
          for (const Input* input : inputs)
            if (VGTIYDNObject* original = input->OriginalOf(first))
              named = static_cast<VGTGeometry*>(original);
          firsts.Append(named);
        }
        items->Report(item->GetType(), firsts, item->GetLastObjs(), item->GetAssociatedInfo());
      }
      return items;
    }

  private:
    VGTYDNJournalList* m_journal;
    int m_from;
  };

private:
  struct Releaser
  {
    void operator()(VGTBaseUnknown* object) const { object->Release(); }
  };
};

#endif
