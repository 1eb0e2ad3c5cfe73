#ifndef VGTYDNOperator_H
#define VGTYDNOperator_H

#include <vector>

#include "VGTBaseUnknown.h"
#include "VGTError.h"
#include "VGTGeoFactory.h"
#include "VGTHandle.h"
#include "VGTOperatorError.h"
#include "VGTTopData.h"

#include "VGTBody.h"

// {6C1E5B0A-3F47-4C2B-9E1D-7A0B8F2C4D61}
extern const IID IID_VGTYDNOperator;

// The base of the modeler's operators. An operator is made by its creation
// function (VGTHQWCreate..., VGTYDNCreate...) from a factory, a context and
// its inputs, and comes with one reference, which its caller gives back with
// Release on every path. The caller then calls the option setters, Run, and
// the result query.
//
// Run calls the operator's own computation (DoRun). Whatever goes wrong in
// there leaves the operator as a VGTOperatorError (an OCCT failure is turned
// into one at this boundary; a VGTError raised by the computation passes
// unchanged; other exceptions pass unchanged too), and every object the
// failed run made in the factory is removed again: a failed run leaves the
// factory as it found it.
//
// Results are made in the operator's factory and belong to the caller.
class VGTYDNOperator : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTYDNOperator)

  // The factory results are made in (no reference for the caller).
  VGTGeoFactory* GetFactory() const { return m_factory; }
  // The context the operator runs under: its configuration and the journal
  // it writes into (none when the context has none).
  const VGTTopData& GetTopData() const { return m_context; }

  // Runs the operator once. A second run, a run on a closed factory or a
  // failed computation raises a VGTOperatorError.
  void Run();
  // True once Run has completed without error.
  bool HasRun() const { return m_done; }

  // The operator's result body after a successful run; null before, after
  // a failed run, or for an operator that makes none. `option` is accepted
  // for the modeler's form of the call (1); every value answers the result.
  VGTBody* GetResult(int option = 1) const;

  // The name the operator's errors give it.
  const char* GetOperatorName() const { return m_name; }

protected:
  // `context` is copied (the copy takes its own references); null gives an
  // empty context. `inputs` are named in the error messages.
  VGTYDNOperator(const char* name, VGTGeoFactory* factory, const VGTTopData* context,
                 const std::vector<VGTBody*>& inputs);
  ~VGTYDNOperator() override;

  // The computation. It may call OCCT freely (a Standard_Failure becomes a
  // VGTOperatorError) and reports a result OCCT refused with Fail.
  virtual void DoRun() = 0;
  // Records the result body (made in the factory).
  void SetResult(VGTBody* result) { m_result = result; }
  // Raises a VGTOperatorError: "<name> failed on <inputs>: <what>".
  [[noreturn]] void Fail(const char* what) const;

private:
  const char* m_name;
  VGTGeoFactory_var m_factory;
  VGTTopData m_context;
  std::vector<VGTHandle<VGTBody>> m_inputs;
  VGTBody* m_result = nullptr;
  bool m_ran = false;
  bool m_done = false;
};

VGTDeclareHandle(VGTYDNOperator);

#endif
