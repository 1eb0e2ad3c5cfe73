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
// untouched (the operator is released all the same).

#include <initializer_list>
#include <memory>
#include <utility>

#include "RZQMoBody.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTResourceError.h"
#include "VGTTopData.h"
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
  // gives Failed.
  template <class Create, class Use>
  static Outcome Run(Create&& create, Use&& use, bool raiseWhenNotMade = false, const char* file = __FILE__,
                     int line = __LINE__)
  {
    bool made = false;
    const bool ran = YDNTkCompatCtx::Run([&] {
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
    });
    if (!ran)
      return Failed;
    return made ? Ran : NotMade;
  }

private:
  struct Releaser
  {
    void operator()(VGTBaseUnknown* object) const { object->Release(); }
  };
};

#endif
