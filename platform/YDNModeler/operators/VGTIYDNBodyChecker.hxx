#ifndef VGTIYDNBodyChecker_HXX
#define VGTIYDNBodyChecker_HXX

// Platform-internal: the OCCT set-up that the body checker's
// self-interference check runs, for code that must run the same analysis
// (its benchmark runs it bare, beside the checker).

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <TopoDS_Shape.hxx>

// Sets up the analyzer to look at the shape for self-interference only
// (every other test of the analyzer off), sequentially; it stops at the
// first fault found when stopOnFirst holds. The caller runs Perform.
inline void VGTSetUpSelfInterferenceAnalyzer(BOPAlgo_ArgumentAnalyzer& analyzer, const TopoDS_Shape& shape,
                                             bool stopOnFirst)
{
  analyzer.SetShape1(shape);
  analyzer.ArgumentTypeMode() = Standard_False;
  analyzer.SelfInterMode() = Standard_True;
  analyzer.SmallEdgeMode() = Standard_False;
  analyzer.RebuildFaceMode() = Standard_False;
  analyzer.TangentMode() = Standard_False;
  analyzer.MergeVertexMode() = Standard_False;
  analyzer.MergeEdgeMode() = Standard_False;
  analyzer.ContinuityMode() = Standard_False;
  analyzer.CurveOnSurfaceMode() = Standard_False;
  analyzer.StopOnFirstFaulty() = stopOnFirst ? Standard_True : Standard_False;
  analyzer.SetRunParallel(Standard_False);
}

#endif
