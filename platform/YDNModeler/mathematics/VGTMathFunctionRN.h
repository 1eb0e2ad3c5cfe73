#ifndef VGTMathFunctionRN_H
#define VGTMathFunctionRN_H

#include "VGTMathAttrList.h"
#include "VGTMathIntervalND.h"
#include "VGTMathSetOfPointsND.h"

class VGTSoftwareConfiguration;
class VGTTolerance;

// What a minimisation reports.
enum VGTMathDiagnostic
{
  VGTMathOK = 0,                // every run converged
  VGTMathBadInput = 1,          // the domain or the start points do not fit the function
  VGTMathConstantFunction = 2,  // the function does not change around the start point
  VGTMathNoConvergence = 3,     // the solver failed before it converged
  VGTMathMaxIteration = 7       // the solver stopped at its iteration limit
};

// A real function of n variables, and its minimisation.
//
// A derived class gives the value (Eval) and a copy of itself (Duplicate);
// the base class gives the first derivatives by central differences, which
// a derived class may replace by exact ones. Objects are made with new and
// destroyed with delete through this base.
class VGTMathFunctionRN
{
public:
  // A function of `numberOfVariables` variables (at least 1). The software
  // configuration and the tolerance object are kept as given (both may be
  // null); the function reads neither.
  explicit VGTMathFunctionRN(int numberOfVariables, VGTSoftwareConfiguration* config = nullptr,
                             const VGTTolerance* tolerance = nullptr);
  virtual ~VGTMathFunctionRN();

  // The class name, and whether `className` names this class or a base.
  virtual const char* IsA() const;
  virtual bool IsAKindOf(const char* className) const;

  virtual int GetNumberOfVariables() const;

  // A new function object equal to this one (delete it when done). A deep
  // duplicate also copies what the function refers to; the base class's
  // is the plain duplicate.
  virtual VGTMathFunctionRN* Duplicate() const = 0;
  virtual VGTMathFunctionRN* DeepDuplicate() const;

  // The value at x[0 .. n - 1].
  virtual double Eval(const double* x) const = 0;
  // The gradient at x into gradient[0 .. n - 1]: central differences of
  // Eval with a step of 1e-8 times max(1, |x_i|) along each variable.
  virtual void EvalFirstDeriv(const double* x, double* gradient) const;

  // Minimises the function over `domain` (a point outside is read at its
  // nearest point of the domain) from start points, and writes the
  // solutions into `points` (emptied first; the dimension of both must be
  // the function's number of variables, else VGTMathBadInput and the set is
  // left as it was).
  //
  // Attributes (a switch is on at value 1; a null list has none on):
  //   "MinimizeWithInits"  start from each point of `points`, in order;
  //                        off, or with no point, from the domain's middle
  //                        (0 along a free variable);
  //   "BFGS"               run OCCT's math_BFGS on the central-difference
  //                        gradient (EvalFirstDeriv); off, the derivative-
  //                        free math_Powell;
  //   "KeepBestSol"        hand back the best solution only: a later
  //                        solution replaces an earlier one only when it
  //                        is lower by more than a millionth of its value,
  //                        so that of solutions the solvers cannot tell
  //                        apart the first is kept; off, one solution per
  //                        start, in start order.
  // A run's solution is the best point at which the function was read
  // during that run, so that it is never worse than its start. Where the
  // gradient's search stops at a point from which a step either way along
  // some variable is lower (a kink of the function), math_Powell goes on
  // from that point.
  //
  // Answers the diagnostic of the best run: VGTMathOK when it converged,
  // VGTMathConstantFunction when the function takes the same value at its
  // start and one step either way along each variable (the start is then
  // its solution), VGTMathMaxIteration when it stopped at the iteration
  // limit, VGTMathNoConvergence when the solver failed.
  virtual VGTMathDiagnostic Minimize(const VGTMathIntervalND& domain, VGTMathSetOfPointsND& points,
                                     const VGTMathAttrList* attributes,
                                     VGTSoftwareConfiguration* config = nullptr) const;

  VGTSoftwareConfiguration* GetSoftwareConfiguration() const { return m_config; }
  const VGTTolerance* GetTolerance() const { return m_tolerance; }

protected:
  VGTMathFunctionRN(const VGTMathFunctionRN&) = default;
  VGTMathFunctionRN& operator=(const VGTMathFunctionRN&) = delete;

private:
  int m_numberOfVariables;
  VGTSoftwareConfiguration* m_config;
  const VGTTolerance* m_tolerance;
};

#endif
