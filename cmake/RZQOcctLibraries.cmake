# OCCT's toolkits the platform layer computes with (shared by the main build
# and the fuzzer's own project).
set(RZQ_OCCT_LIBRARIES
  TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO
  TKShHealing TKBool TKHLR TKFillet TKOffset TKFeat TKMesh)
