#ifndef RZQUtTolerance_H
#define RZQUtTolerance_H

// The application's length tolerances, in millimetres. The model resolution
// is 0.001; the others derive from it.
class RZQUtTolerance
{
public:
  RZQUtTolerance() = default;

  // The smallest length that tells two points apart.
  double ModelResolution() const { return kResolution; }
  double ModelResolutionSq() const { return kResolution * kResolution; }
  // The tolerance of length comparisons.
  double LengthTol() const { return kResolution; }
  double LengthTolSq() const { return kResolution * kResolution; }
  // The chordal tolerance of tessellations (ten resolutions).
  double TessellationTol() const { return 10.0 * kResolution; }
  double TessellationTolSq() const { return TessellationTol() * TessellationTol(); }
  // Absolute numeric tolerance, for values that are not lengths of the model.
  double AbsoluteTol() const { return 1.0e-10; }
  double AbsoluteTolSq() const { return AbsoluteTol() * AbsoluteTol(); }
  // A value under which a number counts as zero.
  double AlmostZero() const { return 1.0e-12; }
  // A length larger than any model (one kilometre and more).
  double ModelSize() const { return 1.0e6; }
  // The start of minimum searches, beyond any length of the model.
  double Infinity() const { return 1.0e10; }

private:
  static constexpr double kResolution = 0.001;
};

#endif
