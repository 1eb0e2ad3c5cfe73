#ifndef VGTCrvQuinticInterpolation_H
#define VGTCrvQuinticInterpolation_H

#include <memory>

#include "VGTBaseUnknown.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"

class VGTMathSetOfPointsND;
class VGTSoftwareConfiguration;

// The interpolation of a sequence of 3-D points by a NURBS curve of degree
// 5 (lower when there are too few conditions for 5: one less than their
// number), optionally with imposed first and second derivatives at chosen
// points, open or periodic.
//
// Entry i of the point set is reached at parameter t[i]: the caller's
// parameters, strictly increasing, or, without them, the chord lengths
// (t[0] = 0, t[i] = t[i - 1] + |P[i] - P[i - 1]|). Derivatives are with
// respect to these parameters. The condition code of entry i says what is
// imposed there: 0 the point only, 1 the point and its first derivative, 3
// the point, its first and its second derivative; without codes only the
// points are.
//
// A periodic curve (asked by SetPeriodic, or by a point set marked
// periodic) closes on itself: its last entry is its first one again, the
// period is t[n - 1] - t[0], and the curve is periodic (as smooth across
// its start as anywhere else). Conditions given at the last entry count
// only where the first entry has none. The curve runs from t[0] to
// t[n - 1].
//
// The caller holds the operator's reference and gives it back with Remove
// (or Release).
class VGTCrvQuinticInterpolation : public VGTBaseUnknown
{
public:
  // Asks for a periodic curve: 1 when the entries can close (at least 4,
  // the first and the last within the default tolerance's resolution of
  // each other), else 0 and nothing changes.
  int SetPeriodic();

  // How imposed derivatives are scaled before they are imposed, as bits:
  // 1, each first derivative is set to the speed of the parameterisation at
  // its point (the chord through its neighbours over their parameter
  // step), keeping its direction; 2, each second derivative is multiplied
  // by the square of the ratio of that speed to its first derivative's
  // length (the same change of parameter applied to it). 0, the default:
  // derivatives are imposed as given.
  void SetDerivativeScaling(int mode) { m_scaling = mode; }
  // The mode that adds the scaling of first (second) derivatives to the
  // current one: what to set when the derivatives are directions rather
  // than derivatives with respect to the parameters.
  void GetFirstDerivativeScaling(int& mode) const { mode = m_scaling | 1; }
  void GetSecondDerivativeScaling(int& mode) const { mode = m_scaling | 2; }

  // Interpolates. Raises a VGTGeometryError on a second run, for
  // parameters that do not increase (or coincident consecutive points
  // without parameters), for a periodic curve whose entries cannot close,
  // and when the conditions admit no curve (OCCT's solver fails or the
  // curve misses a condition).
  void Run();

  // The curve made by the run, as a curve of the factory owned by the
  // caller (asking twice gives the same curve while it lives); its current
  // limits run from t[0] to t[n - 1]. Null before a successful run, for a
  // null or closed factory. `option` is accepted for the modeler's form of
  // the call (1).
  VGTCurve* GetResult(VGTGeoFactory* factory, int option = 1);

  // Gives back the creator's reference (the modeler's name for Release).
  void Remove() { Release(); }

  // The operator's copy of its inputs and its curve (known to its source
  // only).
  struct Data;

private:
  friend VGTCrvQuinticInterpolation* VGTCreateCrvQuinticInterpolation(VGTSoftwareConfiguration*,
                                                                      const VGTMathSetOfPointsND&, const double*,
                                                                      const VGTMathSetOfPointsND*,
                                                                      const VGTMathSetOfPointsND*, const int*, int);
  explicit VGTCrvQuinticInterpolation(std::unique_ptr<Data> data);
  ~VGTCrvQuinticInterpolation() override;

  std::unique_ptr<Data> m_data;
  int m_scaling = 0;
  bool m_ran = false;
};

// The interpolation operator on copies of the inputs: the points (a set of
// dimension 3, at least 2 entries), the parameters (one per entry, or
// null), the first and second derivatives (sets of dimension 3 with one
// entry per point, or null) and the condition codes (one per point, or
// null). Null for a null configuration, a point set of another dimension
// or of fewer than 2 entries, a derivative set of another dimension or
// size, and codes other than 0, 1 and 3 or that ask for a derivative whose
// set is not given. `skill` is accepted for the modeler's form of the call.
VGTCrvQuinticInterpolation* VGTCreateCrvQuinticInterpolation(VGTSoftwareConfiguration* config,
                                                             const VGTMathSetOfPointsND& points,
                                                             const double* parameters,
                                                             const VGTMathSetOfPointsND* firstDerivatives,
                                                             const VGTMathSetOfPointsND* secondDerivatives,
                                                             const int* codes, int skill = 0);

#endif
