#include "VGTMathFunctionRN.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <Standard_Failure.hxx>
#include <math_BFGS.hxx>
#include <math_Matrix.hxx>
#include <math_MultipleVarFunctionWithGradient.hxx>
#include <math_Powell.hxx>
#include <math_Vector.hxx>

namespace
{
// Relative change of the value under which OCCT's solvers stop, their
// iteration limit, and the relative step of the central differences.
constexpr double sValueTolerance = 1.0e-13;
constexpr int sIterationLimit = 200;
constexpr double sDifferenceStep = 1.0e-8;
// How many difference steps away a constant function is probed: far enough
// to step over the rounding of its value.
constexpr double sPlateauSteps = 1.0e3;

double StepAlong(double coordinate)
{
  return sDifferenceStep * std::max(1.0, std::fabs(coordinate));
}

// The function as OCCT's solvers see it: 1-based vectors, read at the
// nearest point of the domain, remembering the best point read.
class SolverFunction : public math_MultipleVarFunctionWithGradient
{
public:
  SolverFunction(const VGTMathFunctionRN& function, const VGTMathIntervalND& domain)
    : m_function(function), m_domain(domain), m_n(function.GetNumberOfVariables()),
      m_x(static_cast<std::size_t>(m_n)), m_gradient(static_cast<std::size_t>(m_n)),
      m_best(static_cast<std::size_t>(m_n))
  {
  }

  Standard_Integer NbVariables() const override { return m_n; }

  Standard_Boolean Value(const math_Vector& X, Standard_Real& F) override
  {
    Load(X);
    F = Read(m_x.data());
    return std::isfinite(F);
  }
  Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override
  {
    Load(X);
    m_function.EvalFirstDeriv(m_x.data(), m_gradient.data());
    for (int i = 0; i < m_n; ++i)
      G(G.Lower() + i) = m_gradient[static_cast<std::size_t>(i)];
    return std::all_of(m_gradient.begin(), m_gradient.end(), [](double g) { return std::isfinite(g); });
  }
  Standard_Boolean Values(const math_Vector& X, Standard_Real& F, math_Vector& G) override
  {
    return Value(X, F) && Gradient(X, G);
  }

  // Reads the function at x (n coordinates, already in the domain).
  double Read(const double* x)
  {
    const double value = m_function.Eval(x);
    if (std::isfinite(value) && value < m_bestValue)
    {
      m_bestValue = value;
      std::copy(x, x + m_n, m_best.begin());
    }
    return value;
  }

  void Restart() { m_bestValue = std::numeric_limits<double>::infinity(); }
  double BestValue() const { return m_bestValue; }
  const std::vector<double>& Best() const { return m_best; }

  // The point nearest to x in the domain.
  void Clamp(std::vector<double>& x) const
  {
    for (int i = 0; i < m_n; ++i)
      x[static_cast<std::size_t>(i)] =
        std::clamp(x[static_cast<std::size_t>(i)], m_domain.GetLow(i), m_domain.GetHigh(i));
  }

private:
  void Load(const math_Vector& X)
  {
    for (int i = 0; i < m_n; ++i)
      m_x[static_cast<std::size_t>(i)] = X(X.Lower() + i);
    Clamp(m_x);
  }

  const VGTMathFunctionRN& m_function;
  const VGTMathIntervalND& m_domain;
  int m_n;
  std::vector<double> m_x;
  std::vector<double> m_gradient;
  std::vector<double> m_best;
  double m_bestValue = std::numeric_limits<double>::infinity();
};

// math_BFGS keeps its status to itself but for derived classes.
class StatusBFGS : public math_BFGS
{
public:
  using math_BFGS::math_BFGS;
  bool StoppedAtLimit() const { return TheStatus == math_TooManyIterations; }
};

struct Run
{
  std::vector<double> solution;
  double value = std::numeric_limits<double>::infinity();
  VGTMathDiagnostic diagnostic = VGTMathNoConvergence;
};

// How the function's values one step either way along every variable
// compare with its value at x (already read): all equal, none lower, or
// some lower.
enum class Around
{
  Constant,
  NoneLower,
  SomeLower
};

Around CompareAround(SolverFunction& solver, std::vector<double> x, double value, double stepFactor)
{
  bool constant = true;
  for (std::size_t i = 0; i < x.size(); ++i)
  {
    const double at = x[i];
    for (const double side : {-1.0, 1.0})
    {
      x[i] = at + side * stepFactor * StepAlong(at);
      solver.Clamp(x);
      const double probe = solver.Read(x.data());
      if (probe < value)
        return Around::SomeLower;
      constant = constant && probe == value;
      x[i] = at;
    }
  }
  return constant ? Around::Constant : Around::NoneLower;
}

VGTMathDiagnostic RunPowell(SolverFunction& solver, const math_Vector& origin)
{
  const int n = solver.NbVariables();
  math_Matrix directions(1, n, 1, n, 0.0);
  for (int i = 1; i <= n; ++i)
    directions(i, i) = 1.0;
  math_Powell solverPowell(solver, sValueTolerance, sIterationLimit);
  solverPowell.Perform(solver, origin, directions);
  // math_Powell does not tell an iteration limit from other failures.
  return solverPowell.IsDone() ? VGTMathOK : VGTMathNoConvergence;
}

// Whether a solution of value `value` beats one of value `best`: it must
// be lower by more than a millionth of the value, so that of solutions that
// differ only by the solvers' noise the first is kept.
constexpr double sBetterBy = 1.0e-6;

bool IsBetter(double value, double best)
{
  return value < best - sBetterBy * std::fabs(best);
}

Run MinimizeFrom(SolverFunction& solver, const VGTMathIntervalND& domain, std::vector<double> start, bool bfgs)
{
  const int n = solver.NbVariables();
  Run run;
  solver.Restart();
  solver.Clamp(start);
  const double startValue = solver.Read(start.data());
  if (std::isfinite(startValue) && CompareAround(solver, start, startValue, sPlateauSteps) == Around::Constant)
  {
    run.solution = start;
    run.value = startValue;
    run.diagnostic = VGTMathConstantFunction;
    return run;
  }
  math_Vector origin(1, n);
  for (int i = 0; i < n; ++i)
    origin(i + 1) = start[static_cast<std::size_t>(i)];
  try
  {
    if (bfgs)
    {
      math_Vector low(1, n), high(1, n);
      for (int i = 0; i < n; ++i)
      {
        low(i + 1) = domain.GetLow(i);
        high(i + 1) = domain.GetHigh(i);
      }
      StatusBFGS solverBFGS(n, sValueTolerance, sIterationLimit);
      solverBFGS.SetBoundary(low, high);
      solverBFGS.Perform(solver, origin);
      run.diagnostic = solverBFGS.IsDone()          ? VGTMathOK
                       : solverBFGS.StoppedAtLimit() ? VGTMathMaxIteration
                                                     : VGTMathNoConvergence;
      if (run.diagnostic != VGTMathMaxIteration && std::isfinite(solver.BestValue()))
      {
        // On a function with kinks the gradient's line search stops short:
        // it fails at a kink, or reports convergence on a ridge. Where no
        // step either way from the best point is lower, that point is the
        // minimum; elsewhere the derivative-free search goes on from it.
        const std::vector<double> best = solver.Best();
        if (CompareAround(solver, best, solver.BestValue(), 1.0) != Around::SomeLower)
          run.diagnostic = VGTMathOK;
        else
        {
          for (int i = 0; i < n; ++i)
            origin(i + 1) = solver.Best()[static_cast<std::size_t>(i)];
          run.diagnostic = RunPowell(solver, origin);
        }
      }
    }
    else
      run.diagnostic = RunPowell(solver, origin);
  }
  catch (const Standard_Failure&)
  {
    run.diagnostic = VGTMathNoConvergence;
  }
  run.solution = solver.Best();
  run.value = solver.BestValue();
  if (!std::isfinite(run.value))
  {
    run.solution = start;
    run.diagnostic = VGTMathNoConvergence;
  }
  return run;
}
}  // namespace

VGTMathFunctionRN::VGTMathFunctionRN(int numberOfVariables, VGTSoftwareConfiguration* config,
                                     const VGTTolerance* tolerance)
  : m_numberOfVariables(numberOfVariables > 0 ? numberOfVariables : 1), m_config(config), m_tolerance(tolerance)
{
}

VGTMathFunctionRN::~VGTMathFunctionRN() = default;

const char* VGTMathFunctionRN::IsA() const
{
  return "VGTMathFunctionRN";
}

bool VGTMathFunctionRN::IsAKindOf(const char* className) const
{
  return className && (std::strcmp(className, IsA()) == 0 || std::strcmp(className, "VGTMathFunctionRN") == 0);
}

int VGTMathFunctionRN::GetNumberOfVariables() const
{
  return m_numberOfVariables;
}

VGTMathFunctionRN* VGTMathFunctionRN::DeepDuplicate() const
{
  return Duplicate();
}

// OCCT's solvers take the gradient from the function; OCCT has no
// finite-difference gradient of its own to hand them. Functions of a few
// variables are probed on the stack, so that a gradient allocates nothing.
void VGTMathFunctionRN::EvalFirstDeriv(const double* x, double* gradient) const
{
  constexpr int onStack = 16;
  double stackProbe[onStack];
  std::vector<double> heapProbe;
  double* probe = stackProbe;
  if (m_numberOfVariables > onStack)
  {
    heapProbe.resize(static_cast<std::size_t>(m_numberOfVariables));
    probe = heapProbe.data();
  }
  std::copy(x, x + m_numberOfVariables, probe);
  for (int i = 0; i < m_numberOfVariables; ++i)
  {
    const double h = StepAlong(x[i]);
    probe[i] = x[i] + h;
    const double above = Eval(probe);
    probe[i] = x[i] - h;
    const double below = Eval(probe);
    probe[i] = x[i];
    gradient[i] = (above - below) / (2.0 * h);
  }
}

VGTMathDiagnostic VGTMathFunctionRN::Minimize(const VGTMathIntervalND& domain, VGTMathSetOfPointsND& points,
                                              const VGTMathAttrList* attributes, VGTSoftwareConfiguration*) const
{
  const int n = m_numberOfVariables;
  if (domain.GetDimension() != n || points.GetDimension() != n)
    return VGTMathBadInput;
  const bool withInits = attributes && attributes->IsOn("MinimizeWithInits");
  const bool bfgs = attributes && attributes->IsOn("BFGS");
  const bool keepBest = attributes && attributes->IsOn("KeepBestSol");

  std::vector<std::vector<double>> starts;
  if (withInits)
    for (int p = 0; p < points.GetNumberOfPoints(); ++p)
      starts.emplace_back(points.GetPoint(p), points.GetPoint(p) + n);
  if (starts.empty())
  {
    std::vector<double> middle(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
      const double low = domain.GetLow(i), high = domain.GetHigh(i);
      middle[static_cast<std::size_t>(i)] =
        low > -VGTMathInfinite && high < VGTMathInfinite ? 0.5 * (low + high) : std::clamp(0.0, low, high);
    }
    starts.push_back(middle);
  }

  SolverFunction solver(*this, domain);
  std::vector<Run> runs;
  std::size_t best = 0;
  for (const std::vector<double>& start : starts)
  {
    runs.push_back(MinimizeFrom(solver, domain, start, bfgs));
    if (IsBetter(runs.back().value, runs[best].value))
      best = runs.size() - 1;
  }

  points.RemoveAllPoints();
  if (keepBest)
    points.AddPoint(runs[best].solution.data());
  else
    for (const Run& run : runs)
      points.AddPoint(run.solution.data());
  return runs[best].diagnostic;
}
