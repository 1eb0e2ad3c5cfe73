#ifndef VGTIHQWTopExtrude_H
#define VGTIHQWTopExtrude_H

#include <vector>

#include "VGTError.h"
#include "VGTYDNOperator.h"

// A note the extrusion operators give about their input when they are made:
// the operator runs all the same, and the caller decides whether to go on.
// Its code says what was noted (the codes below); the message says it in
// words.
class VGTHQWTopExtrudeDiagnostic : public VGTError
{
  VGT_DECLARE_ERROR_KIND(VGTHQWTopExtrudeDiagnostic)

public:
  // The direction of a prism is not along the normal of a planar face of
  // its profile: the prism is oblique.
  static constexpr unsigned int ObliqueDirection = 27;
  // The extent runs backwards (a prism's end before its start, a negative
  // revolution angle): the first cap is where the extent starts all the
  // same.
  static constexpr unsigned int ReversedExtent = 7011;

  VGTHQWTopExtrudeDiagnostic(unsigned int code, const VGTUnicodeString& message, const char* file, int line)
    : VGTError(message, file, line), m_code(code)
  {
    SetSeverity(1);
  }
  unsigned int GetCode() const { return m_code; }

private:
  unsigned int m_code;
};

// The base of the extrusion operators (prism, revolution): a profile body
// (a wire or a sheet) swept into a new body. What they share is their
// diagnostics and their journal.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter): the deletion of every cell of the
// profile (the result is built on a copy, so no profile cell is in it); the
// creation of the first cap (the profile at the start of the extent) from
// the profile face with an info numbered 1, and of the last cap (at its
// end) with an info numbered 2; the creation of each cap edge and vertex
// from its profile edge or vertex, with the info of its cap; of each
// lateral face from the profile edge it was swept from, and of each lateral
// edge from the profile vertex it was swept from, without info; the
// creation of the volume, without first objects.
class VGTIHQWTopExtrude : public VGTYDNOperator
{
public:
  // The diagnostics given when the operator was made, in the order given:
  // `errors` becomes a new array of `count` errors, each with a reference of
  // its own for the caller; null with a count of 0 when there is none. The
  // caller gives the array back with FreeDiagnostics.
  void GetDiagnostics(VGTError**& errors, int& count) const;
  // Releases every error of the array (null entries are passed over) and
  // frees the array. Null is accepted.
  static void FreeDiagnostics(VGTError** errors, int count);

  VGTBody* GetProfile() const { return m_profile; }

protected:
  VGTIHQWTopExtrude(const char* name, VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile);
  ~VGTIHQWTopExtrude() override;
  void AddDiagnostic(unsigned int code, const char* message);

private:
  VGTBody_var m_profile;
  std::vector<VGTHQWTopExtrudeDiagnostic*> m_diagnostics;  // one reference each
};

#endif
